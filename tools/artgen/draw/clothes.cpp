/*
 * Draws hats, face items, garments and tail items as vector shapes, picked by a small integer id.
 * Hats and face items are written in head coordinates and moved into place by a HeadFrame, while
 * tail items are written around a knot at (0, 0) and then scaled and turned. Garments have no
 * fixed coordinates: they take an outline, measure its box and fit cloth and trimmings to it, so
 * one design serves many body shapes. Later shapes cover earlier ones, so the order of the drawing
 * calls is part of each design.
 */
#include "draw/clothes.h"

#include <cmath>

#include "draw/palette.h"

namespace art {

namespace {

// The position in each table is the id that the matching draw function switches on, so both must
// change together. Ids are separate per kind: "disco" is 3 as a hat but 1 as a garment.
const char* kHats[kHatCount] = {"astronauta", "chifreBode", "chifre", "disco",     "gaucho",
                                "grego",      "mexicano",   "pirata", "pizzaiolo", "viking"};
const char* kFaces[kFaceCount] = {"bigode", "tapaOlho"};
const char* kBodies[kBodyCount] = {"astronauta", "disco",  "gaucho",    "grego",
                                   "mexicano",   "pirata", "pizzaiolo", "viking"};
const char* kTails[kTailCount] = {"gravataAzul", "gravataVermelha", "lacoAzul", "lacoVermelho",
                                  "sino"};

// Clipping can leave nothing of a shape; fewer than three points draw nothing, so callers pass
// clip results on without checking them.
void poly(Svg& svg, const Poly& p, const Style& s) {
    if (p.size() >= 3) svg.path(closedPath(p), s);
}

// For a box from (0, 0) to (100, 100) the triangle is (55, 140), (140, 20), (140, 140). Its
// slanted side meets the bottom edge near x = 83 and the right edge near y = 76, so just that
// corner darkens. The 40 units of overrun keep the other two sides outside the garment.
void shade(Svg& svg, const Poly& area, double x0, double y0, double x1, double y1) {
    // The garment's own soft shade: its lower-right part, under a diagonal.
    Poly cut = {
        {x0 + (x1 - x0) * 0.55, y1 + 40}, {x1 + 40, y0 + (y1 - y0) * 0.2}, {x1 + 40, y1 + 40}};
    poly(svg, clipConvex(area, cut), filled(pal::kInk, 0.12));
}

struct Box {
    double x0, y0, x1, y1;
    double w() const { return x1 - x0; }
    double h() const { return y1 - y0; }
    double cx() const { return (x0 + x1) / 2; }
};

// Starts from an inside-out box so that the first point sets all four sides. An empty polygon
// returns that inside-out box, with negative width and height, so the area needs points.
Box bounds(const Poly& p) {
    Box b{1e9, 1e9, -1e9, -1e9};
    for (P q : p) {
        b.x0 = std::min(b.x0, q.x);
        b.y0 = std::min(b.y0, q.y);
        b.x1 = std::max(b.x1, q.x);
        b.y1 = std::max(b.y1, q.y);
    }
    return b;
}

// Paints stripes from the top down, cycling through the colours; an empty string leaves a gap
// where the cloth shows. The width must be positive and the list must not be empty, or the loop
// never ends or divides by zero.
void bands(Svg& svg, const Poly& area, const Box& b, double width,
           const std::vector<std::string>& colours, double slope = 0) {
    int i = 0;
    // The cycle starts 60 above the box, which leaves room for sloped stripes but also shifts the
    // pattern. With width 8 and two colours, stripe 7 covers -4 to 4 relative to the top and takes
    // the second colour, and stripe 8 covers 4 to 12 and takes the first.
    for (double y = b.y0 - 60; y < b.y1 + 60; y += width, ++i) {
        const std::string& c = colours[i % colours.size()];
        if (c.empty()) continue;
        Poly band = {{b.x0 - 10, y},
                     {b.x1 + 10, y + slope},
                     {b.x1 + 10, y + slope + width},
                     {b.x0 - 10, y + width}};
        poly(svg, clipConvex(area, band), filled(c));
    }
}

// A four-pointed star: each side uses the centre as its control point, which pulls the curve
// inwards between the tips.
void sparkle(Svg& svg, double x, double y, double r, const std::string& c) {
    svg.path(Path()
                 .M(x, y - r)
                 .Q(x, y, x + r, y)
                 .Q(x, y, x, y + r)
                 .Q(x, y, x - r, y)
                 .Q(x, y, x, y - r)
                 .Z(),
             filled(c));
}

// ---- hats, in head coordinates (head centre at 0,0; top of the head at y = -54) ----

void hatAstronaut(Svg& svg) {
    svg.circle(0, -6, 86, filled("#BFE3F5", 0.28));
    // The ink ring is 12 wide and the light ring over it 6, so 3 units of ink remain on either
    // side as an outline. The same trick outlines the afro's headband and the eye patch's strap.
    svg.circle(0, -6, 86, stroked(pal::kInk, 12));
    svg.circle(0, -6, 86, stroked("#E8EEF3", 6));
    svg.path(Path().M(-56, -58).A(78, 78, 0, 0, 1, -6, -84), stroked(pal::kWhite, 7, 0.8));
    svg.circle(-64, -36, 4, filled(pal::kWhite, 0.8));
    svg.line(0, -92, 0, -114, stroked(pal::kInk, 5));
    svg.circle(0, -118, 8, inked(pal::kRed, 4));
    // Drawn last so that the collar hides the lower part of the helmet ring, which reaches down to
    // y = 80.
    svg.rect(-70, 58, 140, 16, 8, inked("#C9D3DC", 5));
}

void hatGoat(Svg& svg) {
    // The points describe the horn at negative x for m = 1; m = -1 mirrors it by flipping the sign
    // of every x.
    for (double m : {1.0, -1.0}) {
        Path p;
        p.M(-18 * m, -50)
            .C(-30 * m, -96, -86 * m, -104, -98 * m, -64)
            .C(-102 * m, -44, -88 * m, -30, -78 * m, -42)
            .C(-80 * m, -70, -50 * m, -80, -40 * m, -44)
            .Z();
        svg.path(p, inked("#E0CFAE"));
        // Four ridges placed along a sine arch that roughly follows the horn. For m = 1 the first
        // has t = 0.25 and starts near (-38.5, -81.5).
        for (int k = 0; k < 4; ++k) {
            double t = 0.25 + k * 0.17;
            double x = -22 * m - 66 * m * t, y = -56 - 36 * std::sin(t * kPi);
            svg.line(x, y, x - 8 * m, y + 10, stroked(pal::kInk, 3, 0.6));
        }
    }
}

void hatHorns(Svg& svg) {
    for (double m : {1.0, -1.0}) {
        Path p;
        p.M(-16 * m, -52)
            .C(-18 * m, -80, -28 * m, -104, -46 * m, -118)
            .C(-40 * m, -90, -44 * m, -66, -42 * m, -46)
            .Z();
        svg.path(p, inked(pal::kRed));
        svg.path(Path().M(-24 * m, -58).C(-26 * m, -80, -32 * m, -96, -42 * m, -108),
                 stroked(pal::kWhite, 3, 0.5));
    }
}

void hatAfro(Svg& svg) {
    Poly blob;
    // Runs over the upper half turn, since y grows downwards and the sine is negative from pi to
    // two pi. The radius alternates between 90 and 100 to make the bumps: the first point is
    // (-94.5, -28), the last (105, -28). The two points added afterwards close the hair across the
    // forehead.
    for (int i = 0; i < 22; ++i) {
        double a = kPi + kPi * i / 21.0;
        double r = (i % 2) ? 100 : 90;
        blob.push_back({r * std::cos(a) * 1.05, -28 + r * 0.82 * std::sin(a)});
    }
    blob.push_back({70, -14});
    blob.push_back({-70, -14});
    svg.path(smoothPath(blob), inked("#4A2F27"));
    for (int i = 0; i < 6; ++i) {
        double a = kPi * (1.15 + 0.14 * i);
        svg.circle(70 * std::cos(a), -30 + 58 * std::sin(a), 8, filled("#6B463A"));
    }
    svg.path(Path().M(-66, -36).Q(0, -62, 66, -36), stroked(pal::kInk, 16));
    svg.path(Path().M(-66, -36).Q(0, -62, 66, -36), stroked("#E85D9B", 10));
    sparkle(svg, 40, -60, 12, pal::kGold);
    sparkle(svg, -48, -84, 8, pal::kWhite);
}

void hatGaucho(Svg& svg) {
    svg.path(Path().M(-40, -52).L(-34, -104).Q(0, -112, 34, -104).L(40, -52).Z(), inked("#3A3232"));
    svg.rect(-38, -66, 76, 12, 0, filled(pal::kRed));
    svg.ellipse(0, -52, 90, 14, inked("#3A3232"));
    svg.path(Path().M(-60, -46).Q(-70, 10, -56, 40), stroked(pal::kInk, 3));
    svg.path(Path().M(60, -46).Q(70, 10, 56, 40), stroked(pal::kInk, 3));
}

void hatLaurel(Svg& svg) {
    for (double m : {1.0, -1.0}) {
        for (int i = 0; i < 7; ++i) {
            // Seven leaves climb from 200 to 269 degrees on an ellipse around the head, from about
            // (-66, -27) to the top centre.
            double a = (200 + i * 11.5) * kPi / 180;
            double x = 70 * std::cos(a) * m, y = -6 + 60 * std::sin(a);
            // A mirrored leaf needs 180 degrees minus the angle of its partner: the first leaf
            // turns by -40 on one side and 220 on the other, so both point up and inwards.
            double rot = (i * 11.5 - 40) * m + (m < 0 ? 180 : 0);
            svg.push(translate(x, y) + " " + rotate(rot));
            svg.path(Path().M(0, 0).Q(10, -9, 22, 0).Q(10, 9, 0, 0).Z(), inked("#9DB35A", 3.5));
            svg.pop();
        }
    }
    // Covers the place where the two rows of leaves meet.
    svg.circle(0, -62, 7, inked(pal::kGold, 3.5));
}

void hatSombrero(Svg& svg) {
    svg.ellipse(0, -50, 118, 24, inked("#E8C170"));
    svg.path(Path().M(-116, -50).Q(0, -10, 116, -50), stroked("#D1495B", 5));
    // The crown comes after the brim and its trim so that it hides the part of the brim behind it.
    svg.path(Path().M(-42, -54).C(-42, -132, 42, -132, 42, -54).Z(), inked("#E8C170"));
    Path zig;
    zig.M(-40, -70);
    // Steps 10 units right each time, alternating between -80 and -70. Eight steps end at (40,
    // -70), level with the start, giving four peaks.
    for (int i = 0; i < 8; ++i) zig.L(-40 + 10 * (i + 1), i % 2 ? -70 : -80);
    svg.path(zig, stroked("#5B8E7D", 5));
    svg.path(Path().M(-41, -60).Q(0, -52, 41, -60), stroked("#D1495B", 6));
    svg.path(Path().M(-30, -108).Q(0, -120, 22, -110), stroked(pal::kWhite, 4, 0.5));
}

void hatPirate(Svg& svg) {
    Path p;
    p.M(-88, -46)
        .Q(-60, -22, 0, -40)
        .Q(60, -22, 88, -46)
        .Q(54, -118, 0, -106)
        .Q(-54, -118, -88, -46)
        .Z();
    svg.path(p, inked("#2F2A33"));
    svg.path(Path().M(-80, -50).Q(-58, -32, 0, -48).Q(58, -32, 80, -50), stroked(pal::kGold, 4));
    svg.line(-12, -62, 12, -82, stroked(pal::kWhite, 4));
    svg.line(12, -62, -12, -82, stroked(pal::kWhite, 4));
    svg.circle(0, -78, 9, filled(pal::kWhite));
    svg.circle(-3, -78, 2.2, filled("#2F2A33"));
    svg.circle(3, -78, 2.2, filled("#2F2A33"));
}

void hatChef(Svg& svg) {
    Poly puff;
    // Each of the five lobes adds an outer point and, about half a step further round, a point on
    // a smaller ellipse. The smoothed curve dips there, which separates the puffs. The two points
    // at y = -62 end up behind the band drawn next.
    for (int i = 0; i < 5; ++i) {
        double a = kPi * (1.05 + 0.225 * i);
        puff.push_back({52 * std::cos(a), -88 + 34 * std::sin(a)});
        puff.push_back({44 * std::cos(a + 0.11 * kPi), -88 + 24 * std::sin(a + 0.11 * kPi)});
    }
    puff.push_back({40, -62});
    puff.push_back({-40, -62});
    svg.path(smoothPath(puff), inked(pal::kWhite));
    svg.path(Path().M(-42, -46).L(-40, -68).Q(0, -74, 40, -68).L(42, -46).Q(0, -40, -42, -46).Z(),
             inked("#F3EEE6"));
    svg.path(Path().M(-18, -84).Q(-10, -104, 4, -108), stroked("#D8D0C4", 4));
}

void hatViking(Svg& svg) {
    // Horns go first so that the dome covers their roots and they seem to grow from behind it.
    for (double m : {1.0, -1.0}) {
        Path horn;
        horn.M(-52 * m, -62)
            .C(-80 * m, -64, -96 * m, -90, -92 * m, -122)
            .C(-78 * m, -100, -66 * m, -92, -44 * m, -84)
            .Z();
        svg.path(horn, inked("#F3EAD7"));
    }
    svg.path(Path().M(-64, -42).C(-64, -120, 64, -120, 64, -42).Z(), inked("#A7B1BC"));
    svg.path(Path().M(-40, -60).C(-36, -90, -10, -100, 8, -100), stroked(pal::kWhite, 5, 0.5));
    svg.rect(-68, -50, 136, 14, 7, inked("#C48A5A", 5));
    for (int i = -2; i <= 2; ++i) svg.circle(i * 24, -43, 3.5, filled(pal::kGold));
    // The nose guard is drawn over the band and hides the middle rivet at x = 0.
    svg.rect(-6, -52, 12, 34, 5, inked("#A7B1BC", 4));
}

// ---- face items ----

void moustache(Svg& svg) {
    // Both halves begin and end at x = 0, so they meet under the nose without a gap.
    for (double m : {1.0, -1.0}) {
        Path p;
        p.M(0, 24)
            .C(-10 * m, 16, -30 * m, 16, -38 * m, 28)
            .C(-44 * m, 36, -52 * m, 30, -50 * m, 22)
            .C(-46 * m, 40, -24 * m, 40, 0, 30)
            .Z();
        svg.path(p, inked("#4A3426", 4));
    }
}

void eyePatch(Svg& svg) {
    svg.path(Path().M(-62, -26).L(14, -10), stroked(pal::kInk, 10));
    svg.path(Path().M(-62, -26).L(14, -10), stroked("#2F2A33", 5));
    svg.path(Path().M(36, 8).L(64, 14), stroked(pal::kInk, 10));
    svg.path(Path().M(36, 8).L(64, 14), stroked("#2F2A33", 5));
    // Drawn after both strap pieces to overlap their inner ends; the strap then seems to pass
    // behind the patch.
    svg.ellipse(24, 3, 17, 15, inked("#2F2A33", 4));
    svg.path(Path().M(14, -4).Q(22, -9, 30, -6), stroked(pal::kWhite, 3, 0.35));
}

// ---- garments ----

void garment(Svg& svg, int id, const Poly& area) {
    // Positions below come from this box, as fractions of its size or fixed distances from its
    // edges and centre. Shapes passed through clipConvex stop at the outline, but circles, rects
    // and paths drawn straight on svg do not, so new trimmings must be placed to fall inside.
    Box b = bounds(area);
    double cx = b.cx();
    switch (id) {
        case 0: {  // astronaut suit
            poly(svg, area, filled("#EEF2F6"));
            // One stripe in four is painted, so they repeat every 56 units; the first inside the
            // garment lies 38 to 52 below its top.
            bands(svg, area, b, 14, {"", "", "", "#C9D3DC"});
            svg.rect(cx - 16, b.y0 + b.h() * 0.4, 32, 18, 4, inked("#8EA0B3", 3));
            svg.circle(cx - 8, b.y0 + b.h() * 0.4 + 9, 3, filled(pal::kRed));
            svg.circle(cx, b.y0 + b.h() * 0.4 + 9, 3, filled(pal::kGold));
            svg.circle(cx + 8, b.y0 + b.h() * 0.4 + 9, 3, filled(pal::kBlue));
            svg.circle(b.x0 + b.w() * 0.22, b.y0 + b.h() * 0.35, 7, inked(pal::kBlue, 3));
            break;
        }
        case 1: {  // disco shirt
            poly(svg, area, filled("#8E5BB5"));
            // A fixed scatter, the same on every run. The multiplier 37 leaves remainder 1 by 9,
            // so x moves evenly from 10% to 90% of the width, while 53 leaves 4 by 7, so the
            // heights jump about: 0, 4, 1, 5 and so on in sixths of the range.
            for (int i = 0; i < 9; ++i) {
                double x = b.x0 + b.w() * (0.1 + 0.8 * ((i * 37) % 9) / 8.0);
                double y = b.y0 + b.h() * (0.2 + 0.7 * ((i * 53) % 7) / 6.0);
                sparkle(svg, x, y, 5, pal::kGold);
            }
            poly(svg,
                 clipConvex(area, {{cx - 2, b.y0}, {cx - 30, b.y0}, {cx - 6, b.y0 + b.h() * 0.55}}),
                 inked(pal::kWhite, 3));
            poly(svg,
                 clipConvex(area, {{cx + 2, b.y0}, {cx + 6, b.y0 + b.h() * 0.55}, {cx + 30, b.y0}}),
                 inked(pal::kWhite, 3));
            break;
        }
        case 2: {  // gaucho poncho with a neck scarf
            poly(svg, area, filled("#B8433F"));
            // Three painted stripes follow four gaps, so a light, dark, light group covers 17 to
            // 38 below the top and repeats every 49 units.
            bands(svg, area, b, 7, {"", "", "", "", "#F3EAD7", "#2F2A33", "#F3EAD7"});
            svg.path(Path().M(cx - 18, b.y0 + 6).L(cx + 18, b.y0 + 6).L(cx, b.y0 + 30).Z(),
                     inked(pal::kWhite, 3.5));
            svg.circle(cx, b.y0 + 8, 5, inked(pal::kWhite, 3));
            break;
        }
        case 3: {  // greek toga with a golden hem
            poly(svg, area, filled("#FBF5EA"));
            Poly sash = {{b.x0 - 10, b.y1 - 10},
                         {b.x0 - 10, b.y1 + 20},
                         {b.x1 + 10, b.y0 + 10},
                         {b.x1 + 10, b.y0 - 20}};
            poly(svg, clipConvex(area, sash), filled("#EADFCB"));
            // The gold strip runs between the same corners as the sash but is 10 high against the
            // sash's 30, so it lies within it and has to be painted after it.
            Poly hem = {{b.x0 - 10, b.y1 - 4},
                        {b.x0 - 10, b.y1 + 6},
                        {b.x1 + 10, b.y0 + 6},
                        {b.x1 + 10, b.y0 - 4}};
            poly(svg, clipConvex(area, hem), filled(pal::kGold));
            svg.circle(b.x1 - b.w() * 0.25, b.y0 + b.h() * 0.28, 5, inked(pal::kGold, 3));
            break;
        }
        case 4:  // mexican serape
            poly(svg, area, filled("#E85D5D"));
            // The list has no gaps, so the stripes cover the cloth; the slope lifts their right
            // ends by 6.
            bands(svg, area, b, 8,
                  {"#E85D5D", "#F2C14E", "#5B8E7D", "#F2C14E", "#4A7FB5", "#F29C9C"}, -6);
            break;
        case 5: {  // pirate: striped shirt under a waistcoat
            poly(svg, area, filled(pal::kWhite));
            bands(svg, area, b, 8, {"#D1495B", ""});
            // Each panel covers 30% of the width and leaves the middle 40% of the striped shirt
            // showing. The extra 5 units reach past the box so that the garment's own outline
            // forms the outer edge.
            poly(svg, clipConvex(area, rectPoly(b.x0 - 5, b.y0 - 5, b.w() * 0.3 + 5, b.h() + 10)),
                 filled("#6B3E2E"));
            poly(svg,
                 clipConvex(area,
                            rectPoly(b.x1 - b.w() * 0.3, b.y0 - 5, b.w() * 0.3 + 5, b.h() + 10)),
                 filled("#6B3E2E"));
            svg.rect(b.x0, b.y1 - 14, b.w(), 8, 0, filled("#2F2A33"));
            svg.rect(cx - 6, b.y1 - 16, 12, 12, 2, inked(pal::kGold, 2.5));
            break;
        }
        case 6: {  // pizza chef jacket with a red scarf
            poly(svg, area, filled(pal::kWhite));
            for (int r = 0; r < 3; ++r) {
                double y = b.y0 + b.h() * (0.4 + 0.2 * r);
                svg.circle(cx - 10, y, 3.5, inked("#DAD2C6", 2));
                svg.circle(cx + 10, y, 3.5, inked("#DAD2C6", 2));
            }
            svg.path(Path()
                         .M(cx - 24, b.y0 + 4)
                         .Q(cx, b.y0 + 18, cx + 24, b.y0 + 4)
                         .L(cx + 6, b.y0 + 26)
                         .L(cx - 6, b.y0 + 26)
                         .Z(),
                     inked(pal::kRed, 3.5));
            break;
        }
        case 7: {  // viking: leather with a fur collar
            poly(svg, area, filled("#7A5233"));
            bands(svg, area, b, 10, {"", "", "", "", "#6A462B"});
            Poly fur;
            // The fur's straight lower edge sits at 38% of the height; the seven ellipses centred
            // on that line turn it into a scalloped one, reaching 6 units further down.
            Poly top = clipConvex(area, rectPoly(b.x0 - 5, b.y0 - 5, b.w() + 10, b.h() * 0.38 + 5));
            poly(svg, top, filled("#D8CFC4"));
            for (int i = 0; i < 7; ++i) {
                double x = b.x0 + b.w() * (i + 0.5) / 7;
                poly(svg, clipConvex(ellipsePoly(x, b.y0 + b.h() * 0.38, 7, 6), area),
                     filled("#D8CFC4"));
            }
            svg.circle(cx, b.y0 + b.h() * 0.56, 6, inked(pal::kGold, 3));
            break;
        }
        // An unknown id paints no cloth, yet the shade and outline below are still drawn.
        default:
            break;
    }
    shade(svg, area, b.x0, b.y0, b.x1, b.y1);
    // The outline comes last, without a fill, so that it covers the cut edges of the stripes and
    // panels.
    poly(svg, area, inked("none"));
}

// ---- tail items, drawn at the knot with the tail running along local y ----

void ribbon(Svg& svg, const std::string& colour) {
    svg.rect(-13, -5, 26, 10, 4, inked(colour, 4));
}

// The blade hangs from the origin along local y and turns by bladeAngle on top of the rotation
// already in force, so it can point elsewhere than the ribbon.
void tie(Svg& svg, const std::string& colour, double bladeAngle) {
    std::string dark = darker(colour, 0.25);
    svg.push(rotate(bladeAngle));
    svg.path(Path().M(-5, 4).L(5, 4).L(10, 34).L(0, 44).L(-10, 34).Z(), inked(colour, 4));
    svg.line(-7, 16, 7, 24, stroked(dark, 3));
    svg.line(-8, 28, 8, 34, stroked(dark, 3));
    svg.pop();
}

void bow(Svg& svg, const std::string& colour) {
    svg.path(Path().M(0, 0).C(-10, -18, -34, -14, -30, 0).C(-34, 14, -10, 18, 0, 0).Z(),
             inked(colour, 4));
    svg.path(Path().M(0, 0).C(10, -18, 34, -14, 30, 0).C(34, 14, 10, 18, 0, 0).Z(),
             inked(colour, 4));
    svg.path(Path().M(-4, 4).L(-14, 24).L(-6, 22).Z(), inked(colour, 3));
    svg.path(Path().M(4, 4).L(14, 24).L(6, 22).Z(), inked(colour, 3));
    // The knot goes over the point where both loops and both ends meet.
    svg.circle(0, 0, 7, inked(darker(colour, 0.15), 4));
    svg.path(Path().M(-24, -4).Q(-18, -10, -10, -8), stroked(pal::kWhite, 3, 0.5));
}

void bell(Svg& svg, double hangAngle) {
    // The ribbon stays in the tail's frame; just the bell is turned by hangAngle.
    ribbon(svg, pal::kRed);
    svg.push(rotate(hangAngle));
    svg.path(Path().M(-14, 24).C(-14, 6, 14, 6, 14, 24).L(18, 30).L(-18, 30).Z(),
             inked(pal::kGold, 4));
    svg.circle(0, 10, 4, inked(pal::kGold, 3));
    svg.circle(0, 31, 4, filled(pal::kInk));
    svg.path(Path().M(-8, 22).Q(-7, 14, -2, 12), stroked(pal::kWhite, 3, 0.6));
    svg.pop();
}

}  // namespace

// The four name functions index their tables directly, so the id must be from 0 to the count less
// one. The draw functions instead ignore ids they do not know.
const char* hatName(int id) {
    return kHats[id];
}
const char* faceName(int id) {
    return kFaces[id];
}
const char* bodyName(int id) {
    return kBodies[id];
}
const char* tailName(int id) {
    return kTails[id];
}

// The frame carries head coordinates to the canvas, so one drawing fits any head. With kSleepHead
// the top of the head, y = -54, lands at 186 - 54 * 0.85 = 140.1.
void drawHat(Svg& svg, int id, const HeadFrame& at) {
    svg.push(at.transform());
    switch (id) {
        case 0:
            hatAstronaut(svg);
            break;
        case 1:
            hatGoat(svg);
            break;
        case 2:
            hatHorns(svg);
            break;
        case 3:
            hatAfro(svg);
            break;
        case 4:
            hatGaucho(svg);
            break;
        case 5:
            hatLaurel(svg);
            break;
        case 6:
            hatSombrero(svg);
            break;
        case 7:
            hatPirate(svg);
            break;
        case 8:
            hatChef(svg);
            break;
        case 9:
            hatViking(svg);
            break;
        default:
            break;
    }
    svg.pop();
}

void drawFaceItem(Svg& svg, int id, const HeadFrame& at) {
    svg.push(at.transform());
    if (id == 0) moustache(svg);
    if (id == 1) eyePatch(svg);
    svg.pop();
}

void drawGarment(Svg& svg, int id, const Poly& area) {
    garment(svg, id, area);
}

void drawTailItem(Svg& svg, int id, P knot, double angle, bool lying) {
    svg.push(translate(knot.x, knot.y) + " " + scale(lying ? 0.9 : 1.2));
    // Later turns add to this one, so subtracting the angle in hang cancels it. On a standing tail
    // at 160 degrees hang is -160 and a blade points straight down; on a sleeping tail at 32 it is
    // 28, which totals 60. Bows take no hang angle and stay aligned with the tail.
    svg.push(rotate(angle));
    // Blades and bells hang down on a standing cat and lie along the floor on a sleeping one.
    double hang = (lying ? 60 : 0) - angle;
    switch (id) {
        case 0:
            ribbon(svg, "#4A7FB5");
            tie(svg, "#4A7FB5", hang);
            break;
        case 1:
            ribbon(svg, "#D1495B");
            tie(svg, "#D1495B", hang);
            break;
        case 2:
            bow(svg, "#4A7FB5");
            break;
        case 3:
            bow(svg, "#D1495B");
            break;
        case 4:
            bell(svg, hang);
            break;
        default:
            break;
    }
    // Two pops match the two pushes above; an unknown id reaches them too, so the group nesting
    // stays balanced.
    svg.pop();
    svg.pop();
}

// Maps fractions of the given rectangle to a closed shirt outline, starting at the left collar
// point and going round by the right sleeve. Left and right fractions add up to 1, as 0.36 and
// 0.64 do, which keeps it symmetrical. In a 100 x 100 box at the origin the neckline dips from
// (36, 0) to (50, 10).
Poly shirtShape(double x, double y, double w, double h) {
    auto X = [&](double f) { return x + w * f; };
    auto Y = [&](double f) { return y + h * f; };
    return {{X(0.36), Y(0)},    {X(0.5), Y(0.1)},   {X(0.64), Y(0)},  {X(0.98), Y(0.2)},
            {X(0.86), Y(0.44)}, {X(0.76), Y(0.38)}, {X(0.78), Y(1)},  {X(0.22), Y(1)},
            {X(0.24), Y(0.38)}, {X(0.14), Y(0.44)}, {X(0.02), Y(0.2)}};
}

}  // namespace art
