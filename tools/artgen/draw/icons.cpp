/*
 * Paints the coin, the ruby and the booster pack into an Svg owned by the caller, at the place and
 * size the caller gives. Shapes are added back to front, so a later call covers an earlier one and
 * the order of calls is part of the picture. The coin and the ruby scale every measure from a
 * design radius of 40, while the pack mixes fractions of its box with fixed margins.
 */
#include "draw/icons.h"

#include <cmath>

#include "draw/cat.h"
#include "draw/geom.h"
#include "draw/palette.h"

namespace art {

void drawCoin(Svg& svg, double cx, double cy, double r) {
    double k = r / 40;
    svg.ellipse(cx + 3 * k, cy + 4 * k, r, r, filled(pal::kInk, 0.18));
    svg.circle(cx, cy, r, inked(pal::kCoin, 6 * k));
    svg.circle(cx, cy, r * 0.72, stroked(darker(pal::kCoin, 0.2), 4 * k));
    // A paw print on the coin.
    svg.ellipse(cx, cy + 6 * k, 11 * k, 9 * k, filled(darker(pal::kCoin, 0.25)));
    for (int i = 0; i < 4; ++i) {
        // Four toes at -150, -110, -70 and -30 degrees. Because y grows downwards, negative angles
        // lie above the pad, and the set is symmetric about -90.
        double a = (-150 + i * 40) * kPi / 180;
        svg.circle(cx + 15 * k * std::cos(a), cy + 6 * k + 17 * k * std::sin(a), 4.5 * k,
                   filled(darker(pal::kCoin, 0.25)));
    }
    svg.path(Path()
                 .M(cx - r * 0.62, cy - r * 0.3)
                 .A(r * 0.7, r * 0.7, 0, 0, 1, cx - r * 0.2, cy - r * 0.66),
             stroked(pal::kWhite, 4 * k, 0.7));
}

void drawRuby(Svg& svg, double cx, double cy, double r) {
    double k = r / 40;
    auto X = [&](double v) { return cx + v * k; };
    auto Y = [&](double v) { return cy + v * k; };
    svg.path(Path()
                 .M(X(-36), Y(-10))
                 .L(X(-20), Y(-30))
                 .L(X(20), Y(-30))
                 .L(X(36), Y(-10))
                 .L(X(0), Y(34))
                 .Z(),
             inked(pal::kRuby, 6 * k));
    svg.path(Path()
                 .M(X(-36), Y(-10))
                 .L(X(36), Y(-10))
                 .M(X(-20), Y(-30))
                 .L(X(-10), Y(-10))
                 .L(X(0), Y(34))
                 .L(X(10), Y(-10))
                 .L(X(20), Y(-30)),
             stroked(darker(pal::kRuby, 0.25), 3 * k));
    // Painted after the facet lines, so it hides the inner half of the two lines that border it.
    svg.path(Path().M(X(-10), Y(-10)).L(X(10), Y(-10)).L(X(0), Y(34)).Z(),
             filled(lighter(pal::kRuby, 0.25)));
    svg.path(Path().M(X(-22), Y(-16)).L(X(-14), Y(-24)), stroked(pal::kWhite, 4 * k, 0.8));
}

void drawBooster(Svg& svg, double x, double y, double w, double h, bool gold) {
    std::string body = gold ? pal::kGold : pal::kPrimary;
    std::string edge = gold ? pal::kGoldEdge : pal::kInk;
    std::string band = gold ? "#F6E3A3" : pal::kSecondary;
    std::string g = svg.linear(x, y, x + w, y + h,
                               {{0, lighter(body, 0.25)}, {0.5, body}, {1, darker(body, 0.15)}});
    // Crimped ends: zigzag top and bottom.
    Path p;
    int teeth = 10;
    // Each tooth is a peak at its half step and a valley at its full step. With w 196 the first
    // peak is at x + 9.8 and the first valley at x + 19.6. The bottom runs right to left, so that
    // Z closes the outline along the left side.
    p.M(x, y + 12);
    for (int i = 0; i < teeth; ++i)
        p.L(x + w * (i + 0.5) / teeth, y).L(x + w * (i + 1.0) / teeth, y + 12);
    p.L(x + w, y + h - 12);
    for (int i = teeth - 1; i >= 0; --i)
        p.L(x + w * (i + 0.5) / teeth, y + h).L(x + w * i / teeth, y + h - 12);
    p.Z();
    Style s = inked(g);
    s.stroke = edge;
    svg.path(p, s);
    svg.rect(x + 6, y + 24, w - 12, 14, 0, filled(darker(body, 0.2), 0.6));
    svg.rect(x + 6, y + h - 38, w - 12, 14, 0, filled(darker(body, 0.2), 0.6));
    svg.rect(x + w * 0.12, y + h * 0.22, w * 0.76, h * 0.5, 18, inked(band, 5));
    // The pack shows a cat face and three cards fanned behind it.
    double cx = x + w / 2, cy = y + h * 0.47;
    // The cards turn by -16, 0 and 16 degrees about a point just below their lower edge, which
    // makes them spread like a hand. Every push needs its pop, or the turn would carry over to the
    // head and star.
    for (int i = -1; i <= 1; ++i) {
        svg.push(rotate(i * 16, cx, cy + h * 0.2));
        svg.rect(cx - w * 0.16, cy - h * 0.16, w * 0.32, h * 0.3, 6,
                 inked(i == 0 ? pal::kSheet : lighter(band, 0.4), 4));
        svg.pop();
    }
    drawHead(svg, coat(gold ? 3 : 1), Face{Eyes::Happy, Mouth::Open, true, false, ""},
             {cx, cy + 4, 0, w / 420});
    Poly star;
    for (int i = 0; i < 10; ++i) {
        double a = (-90 + 36 * i) * kPi / 180, r = i % 2 ? 7 : 16;
        star.push_back({x + w * 0.8 + r * std::cos(a), y + h * 0.14 + r * std::sin(a)});
    }
    svg.path(closedPath(star), inked(pal::kWhite, 3));
    svg.path(Path().M(x + w * 0.14, y + h * 0.8).L(x + w * 0.14, y + h * 0.3),
             stroked(pal::kWhite, 6, 0.35));
}

}  // namespace art
