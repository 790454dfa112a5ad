/*
 * Draws the interface pictures, the flags and the vehicles as SVG text. Each picture function
 * builds its own canvas, paints it from back to front in fixed coordinates and returns the
 * finished string, so the functions share no state and may run in any order. The coin, ruby and
 * pack are only placed here and leave the painting to the icon helpers. addInterface puts the
 * functions themselves in the catalog, not their output.
 */
#include <cmath>

#include "draw/catalog.h"
#include "draw/geom.h"
#include "draw/icons.h"
#include "draw/palette.h"
#include "draw/svg.h"

namespace art {

namespace {

// Ten corners 36 degrees apart, alternating between the outer radius r1 and the inner radius r2.
// Starting at -90 degrees puts the first tip straight up, at (cx, cy - r1).
Poly starPoly(double cx, double cy, double r1, double r2) {
    Poly p;
    for (int i = 0; i < 10; ++i) {
        double a = (-90 + 36 * i) * kPi / 180, r = i % 2 ? r2 : r1;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return p;
}

std::string coin() {
    Svg svg(96);
    // Radius 40 plus half of the 6 wide outline reaches 43 from the centre, so the coin spans 3 to
    // 89. The spare room at the right and bottom takes the shadow, which ends at 89 and 90.
    drawCoin(svg, 46, 46, 40);
    return svg.str();
}

std::string ruby() {
    Svg svg(96);
    svg.ellipse(50, 86, 30, 6, filled(pal::kInk, 0.18));
    drawRuby(svg, 48, 46, 40);
    return svg.str();
}

std::string booster(bool gold) {
    Svg svg(220, 320, 220, 320);
    drawBooster(svg, 12, 8, 196, 304, gold);
    return svg.str();
}

std::string timeReady() {
    Svg svg(220, 72, 220, 72);
    // The corner radius is half the height of 64, which turns both ends into half circles.
    svg.rect(4, 4, 212, 64, 32, inked("#78C87F"));
    svg.rect(16, 12, 188, 14, 7, filled(pal::kWhite, 0.3));
    // The tick keeps clear of the pill's outline on every side.
    svg.circle(180, 36, 16, inked(pal::kWhite, 4));
    // The farthest point of the tick is about 10.9 from the disc's centre. With half its stroke it
    // reaches 13.4, inside the 14 left white by the disc's outline.
    svg.path(Path().M(172, 36).L(178.4, 42.4).L(188.8, 29.6), stroked("#4E9A56", 5));
    return svg.str();
}

std::string flagUs() {
    Svg svg(150, 100, 150, 100);
    svg.rect(3, 3, 144, 94, 8, filled(pal::kWhite));
    // Only the even stripes are painted, seven of the thirteen; the others are the white base
    // showing through. Writing 94.0 keeps the division from truncating.
    for (int i = 0; i < 13; i += 2) {
        double y = 3 + 94.0 * i / 13;
        svg.rect(3, y, 144, 94.0 / 13 + 0.3, 0, filled("#C8384B"));
    }
    svg.rect(3, 3, 64, 94.0 * 7 / 13, 0, filled("#2F4A8A"));
    // Rows alternate between six and five stars, 5 * 6 + 4 * 5 = 50 in total. The short rows shift
    // by 5.3, half the column step, to sit between their neighbours.
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < (r % 2 ? 5 : 6); ++c) {
            double x = 9 + c * 10.6 + (r % 2 ? 5.3 : 0), y = 8 + r * 5.4;
            svg.path(closedPath(starPoly(x, y, 2.6, 1.1)), filled(pal::kWhite));
        }
    // A fill of "none" leaves the flag visible and adds only the outline, which has to come last
    // to lie over the stripes' ends.
    svg.rect(3, 3, 144, 94, 8, inked("none", 5));
    return svg.str();
}

std::string flagBrazil() {
    Svg svg(150, 105, 150, 105);
    svg.rect(3, 3, 144, 99, 8, filled("#3E9A4F"));
    svg.path(Path().M(75, 12).L(138, 52.5).L(75, 93).L(12, 52.5).Z(), filled("#F2C94C"));
    svg.circle(75, 52.5, 25, filled("#2F4A8A"));
    // Nothing clips the band to the disc, so its ends are placed by hand near the rim: (51, 47) is
    // about 24.6 from the centre of a disc of radius 25.
    svg.path(Path().M(51, 47).Q(75, 40, 99, 58).L(98, 63).Q(75, 46, 52, 53).Z(),
             filled(pal::kWhite));
    for (P q : std::vector<P>{{66, 62}, {74, 66}, {84, 60}, {70, 70}, {80, 70}, {88, 66}})
        svg.path(closedPath(starPoly(q.x, q.y, 2.2, 0.9)), filled(pal::kWhite));
    svg.rect(3, 3, 144, 99, 8, inked("none", 5));
    return svg.str();
}

std::string plane() {
    Svg svg(320, 200, 320, 200);
    // The far wing and tail fin come before the body, which hides their roots; the near wing comes
    // after it.
    svg.path(Path().M(110, 112).L(40, 60).L(70, 58).L(150, 104).Z(), inked("#4A7FB5"));  // far wing
    svg.path(Path().M(36, 120).L(14, 76).L(38, 78).L(70, 118).Z(), inked("#D1495B"));    // tail fin
    svg.path(Path()
                 .M(30, 122)
                 .C(40, 100, 200, 92, 260, 110)
                 .C(292, 120, 292, 150, 260, 156)
                 .C(200, 168, 60, 160, 30, 122)
                 .Z(),
             inked("#EEF2F6"));
    svg.path(Path().M(44, 136).C(120, 150, 220, 150, 282, 140), stroked("#D1495B", 8));
    svg.path(Path().M(120, 130).L(70, 186).L(110, 186).L(190, 132).Z(),
             inked("#4A7FB5"));  // near wing
    svg.circle(230, 124, 10, inked("#8EC5E8", 4));
    svg.circle(200, 122, 10, inked("#8EC5E8", 4));
    // The body's curve reaches furthest right at x 284, so the hub starts exactly at the nose.
    svg.rect(284, 126, 10, 14, 3, inked(pal::kInk, 3));
    svg.ellipse(298, 132, 6, 40, inked(pal::kDisabled, 4));
    // The open cockpit where the cat rides.
    svg.path(Path().M(110, 106).Q(140, 88, 170, 104), stroked("#2F2A33", 8));
    return svg.str();
}

std::string rocket() {
    Svg svg(160, 300, 160, 300);
    svg.path(Path().M(56, 250).L(60, 278).Q(80, 300, 100, 278).L(104, 250).Z(), inked("#F9D25B"));
    svg.path(Path().M(64, 250).L(70, 268).Q(80, 280, 90, 268).L(96, 250).Z(), filled("#F08A3C"));
    // The sign mirrors the fin about x 80: the tip is at 18 for 1.0 and at 142 for -1.0. The hull
    // is painted next and covers the inner edges.
    for (double m : {1.0, -1.0})
        svg.path(Path().M(80 - 34 * m, 190).L(80 - 62 * m, 250).L(80 - 34 * m, 244).Z(),
                 inked(pal::kRed));
    svg.path(
        Path().M(80, 10).C(130, 50, 120, 180, 114, 250).L(46, 250).C(40, 180, 30, 50, 80, 10).Z(),
        inked(pal::kWhite));
    svg.path(Path().M(80, 10).C(100, 26, 110, 46, 114, 64).L(46, 64).C(50, 46, 60, 26, 80, 10).Z(),
             inked(pal::kRed));
    svg.circle(80, 120, 26, inked("#8EC5E8", 6));
    svg.path(Path().M(66, 110).Q(70, 100, 80, 98), stroked(pal::kWhite, 5, 0.7));
    svg.path(Path().M(100, 80).L(102, 230), stroked(pal::kInk, 6, 0.12));
    return svg.str();
}

std::string balloon() {
    Svg svg(240, 320, 240, 320);
    const char* stripes[3] = {"#D1495B", pal::kGold, "#5B8E7D"};
    svg.path(
        Path().M(120, 8).C(220, 8, 230, 130, 160, 200).L(80, 200).C(10, 130, 20, 8, 120, 8).Z(),
        inked(stripes[0]));
    // Starts at 1 because stripes[0] already fills the whole envelope. The half width w is 44 and
    // then 16, so each band leaves the wider one visible on both sides.
    for (int i = 1; i < 3; ++i) {
        double w = 72 - i * 28;
        svg.path(Path()
                     .M(120, 10)
                     .C(120 + w, 20, 120 + w * 1.2, 130, 120 + w * 0.5, 198)
                     .L(120 - w * 0.5, 198)
                     .C(120 - w * 1.2, 130, 120 - w, 20, 120, 10)
                     .Z(),
                 filled(stripes[i]));
    }
    // The same envelope again, outline only, since the bands reach to its top and bottom and would
    // otherwise cut into the line there.
    svg.path(
        Path().M(120, 8).C(220, 8, 230, 130, 160, 200).L(80, 200).C(10, 130, 20, 8, 120, 8).Z(),
        inked("none"));
    svg.path(Path().M(60, 60).Q(70, 30, 100, 24), stroked(pal::kWhite, 7, 0.5));
    svg.path(Path().M(84, 200).L(88, 250).M(156, 200).L(152, 250), stroked(pal::kInk, 4));
    svg.rect(76, 246, 88, 54, 10, inked("#C48A5A"));
    svg.path(Path().M(80, 264).L(160, 264).M(80, 282).L(160, 282), stroked("#8A5A3B", 4));
    return svg.str();
}

}  // namespace

void addInterface(Catalog& out) {
    const std::string s = "interface";
    out.push_back({"Sprites/UI/Coin", s, coin});
    out.push_back({"Sprites/UI/rubyIcon", s, ruby});
    // booster takes an argument, so a lambda fixes the choice of pack and gives the entry the same
    // no-argument form as the others.
    out.push_back({"Sprites/UI/BoosterSprites/BoosterComum", s, [] { return booster(false); }});
    out.push_back({"Sprites/UI/BoosterSprites/BoosterGold", s, [] { return booster(true); }});
    out.push_back({"Sprites/UI/V2Buscas/BBTimeReady", s, timeReady});
    out.push_back({"Sprites/Flag/US", s, flagUs});
    out.push_back({"Sprites/Flag/Brazil", s, flagBrazil});
    out.push_back({"Sprites/PlaneVehicle", "vehicles", plane});
    out.push_back({"Sprites/fogueteVehicle", "vehicles", rocket});
    out.push_back({"Sprites/BallVehicle", "vehicles", balloon});
}

}  // namespace art
