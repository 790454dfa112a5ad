/*
 * Draws the frames, covers and backgrounds of the cards as SVG text and enters them in the
 * catalogue. Each picture starts on an empty canvas of the same card size, adds its shapes from
 * back to front and returns the finished text. Later shapes cover earlier ones, so the order of
 * the calls is part of the drawing. addCardFrames stores a name and a function for each picture,
 * and the drawing happens when that function is called.
 */
#include <cmath>

#include "draw/cards.h"
#include "draw/cat.h"
#include "draw/catalog.h"
#include "draw/icons.h"
#include "draw/palette.h"

namespace art {

namespace {

// A frame lies over the card picture: a border and a name plate, with the picture area left
// open. The plate holds the card's name and number, which the game writes over it.
void frameBorder(Svg& svg, const std::string& colour, const std::string& edge) {
    // The same outline is stroked twice. The 16 wide edge goes first and the 8 wide colour over
    // its middle, which leaves 4 units of edge visible on both sides; in the opposite order the
    // edge would hide the colour.
    svg.rect(6, 6, 188, 288, 14, stroked(edge, 16));
    svg.rect(6, 6, 188, 288, 14, stroked(colour, 8));
}

void namePlate(Svg& svg, const std::string& colour, const std::string& edge) {
    Style s = inked(colour, 5);
    // Replaces the outline that inked sets, so the plate's edge matches the border around it.
    s.stroke = edge;
    svg.rect(14, 212, 172, 74, 12, s);
    // Centred on x = 100 (74 + 52 / 2) and reaching from y = 200 to 222, it overlaps the plate's
    // top at 212 and must come after it to cover that line.
    svg.rect(74, 200, 52, 22, 11, s);  // the number tab
}

std::string cardFrame(bool legend) {
    Svg svg(kCardW, kCardH, kCardVbW, kCardVbH);
    std::string colour = legend ? pal::kGold : pal::kSheet,
                edge = legend ? pal::kGoldEdge : pal::kInk;
    frameBorder(svg, colour, edge);
    namePlate(svg, legend ? "#FFF3D1" : pal::kSheet, edge);
    // Four studs in the corners of the picture area. The lower pair sits at y = 196, just above
    // the name plate, and not at the foot of the card.
    for (double x : {20.0, 180.0})
        for (double y : {20.0, 196.0})
            svg.circle(x, y, 5, inked(legend ? pal::kWhite : pal::kPrimary, 3));
    if (legend) {
        Poly star;
        for (int i = 0; i < 10; ++i) {
            // Ten points, 36 degrees apart, with radius 18 on even turns and 8 on odd ones, make a
            // five-pointed star. It starts at -90 because y grows downwards, so the first point is
            // straight up. For i = 1 the angle is -54 and the point is about (104.7, 3.5).
            double a = (-90 + 36 * i) * kPi / 180, r = i % 2 ? 8 : 18;
            star.push_back({100 + r * std::cos(a), 10 + r * std::sin(a)});
        }
        svg.path(closedPath(star), inked(pal::kGold, 4));
    }
    return svg.str();
}

// A whole card face for the cards that hide or replace the picture.
void cardFace(Svg& svg, const std::string& top, const std::string& bottom) {
    // The gradient runs straight down from y = 0 to 300, from the top colour to the bottom one.
    svg.rect(0, 0, kCardVbW, kCardVbH, 14,
             filled(svg.linear(0, 0, 0, 300, {{0, top}, {1, bottom}})));
}

std::string cardBlack() {
    Svg svg(kCardW, kCardH, kCardVbW, kCardVbH);
    cardFace(svg, "#4A4260", "#2E2A3B");
    Svg* s = &svg;
    // Shrinks the cat to 0.7 and moves it so that its point (128, kFloorY) lands on (100, 200):
    // 128 * 0.7 is 89.6, and the shift adds the missing 10.4.
    s->push(translate(100 - 128 * 0.7, 200 - kFloorY * 0.7) + " " + scale(0.7), 0.55);
    Coat shadow = coat(2);
    // Base, inner ear, eye and nose share one dark colour, so the cat reads as a silhouette. The
    // tail is drawn first, then the body and the head over it.
    shadow.base = "#221F2C";
    shadow.innerEar = "#221F2C";
    shadow.eye = "#221F2C";
    shadow.nose = "#221F2C";
    drawStandingTail(svg, shadow);
    drawStandingBody(svg, shadow);
    drawHead(svg, shadow, Face{Eyes::Closed, Mouth::Flat, false, false, ""}, kStandHead);
    // Ends the shift and scale begun by push, so the question mark below is placed in plain card
    // units.
    s->pop();
    // A question mark: the two curves form the hook and the stem, and the last stroke, just 2
    // units long, is the dot.
    svg.path(Path()
                 .M(80, 76)
                 .C(80, 50, 120, 50, 120, 76)
                 .C(120, 94, 100, 94, 100, 112)
                 .M(100, 132)
                 .L(100, 134),
             stroked(pal::kSheet, 12, 0.9));
    frameBorder(svg, "#5D5476", pal::kInk);
    namePlate(svg, "#5D5476", pal::kInk);
    return svg.str();
}

std::string cardChain() {
    Svg svg(kCardW, kCardH, kCardVbW, kCardVbH);
    cardFace(svg, "#9A9AA6", "#6C6C7A");
    Style link = stroked("#C9CDD6", 10);
    // Dashes of 14 with gaps of 8 over a wider dark line look like separate links of a chain.
    link.dash = "14 8";
    for (int i = 0; i < 2; ++i) {
        // The sign mirrors the diagonal around x = 100: -1 runs from (210, 20) to (-10, 280) and 1
        // from (-10, 20) to (210, 280). They cross at (100, 150), behind the padlock.
        double m = i ? 1 : -1;
        svg.path(Path().M(100 - 110 * m, 20).L(100 + 110 * m, 280), stroked(pal::kInk, 16));
        svg.path(Path().M(100 - 110 * m, 20).L(100 + 110 * m, 280).str(), link);
    }
    // The padlock; its body leaves room for the group number the game writes on it.
    svg.path(Path().M(70, 128).L(70, 104).C(70, 70, 130, 70, 130, 104).L(130, 128),
             stroked(pal::kInk, 18));
    // The same bow again at half the width, leaving 4.5 units of dark outline on each side.
    svg.path(Path().M(70, 128).L(70, 104).C(70, 70, 130, 70, 130, 104).L(130, 128),
             stroked("#C9CDD6", 9));
    // The body starts at y = 122 and is drawn after the bow, so it covers the bow's ends at 128.
    svg.rect(52, 122, 96, 84, 16, inked(pal::kCoin));
    svg.circle(100, 164, 28, filled(pal::kSheet));
    frameBorder(svg, "#B8ADA3", pal::kInk);
    return svg.str();
}

std::string cardWhite() {
    Svg svg(kCardW, kCardH, kCardVbW, kCardVbH);
    svg.rect(4, 4, 192, 292, 14, inked(pal::kWhite));
    Style dash = stroked(pal::kDisabled, 4);
    dash.dash = "10 8";
    svg.rect(20, 20, 160, 260, 10, dash);
    // A plus sign made of two strokes that cross at (100, 150).
    svg.path(Path().M(100, 120).L(100, 180).M(70, 150).L(130, 150), stroked(pal::kDisabled, 10));
    return svg.str();
}

// The kind indexes both colour tables and picks the picture, so it must be 0 for the ruby, 1 for
// the booster or 2 for the coin.
std::string prizeCard(int kind) {
    Svg svg(kCardW, kCardH, kCardVbW, kCardVbH);
    const char* tops[3] = {"#F7B7A3", "#FFD98E", "#FFE7A8"};
    const char* bottoms[3] = {"#D1495B", "#F4A259", "#EDAE49"};
    cardFace(svg, tops[kind], bottoms[kind]);
    // A step of 2 over twelve parts draws every second wedge: six rays of 30 degrees with equal
    // gaps. For i = 2 the ray spans 60 to 90 degrees. They start at (100, 104), the centre of the
    // ruby and the coin.
    for (int i = 0; i < 12; i += 2) {
        double a0 = 2 * kPi * i / 12, a1 = 2 * kPi * (i + 1) / 12;
        svg.path(Path()
                     .M(100, 104)
                     .L(100 + 220 * std::cos(a0), 104 + 220 * std::sin(a0))
                     .L(100 + 220 * std::cos(a1), 104 + 220 * std::sin(a1))
                     .Z(),
                 filled(pal::kWhite, 0.18));
    }
    if (kind == 0) drawRuby(svg, 100, 104, 62);
    if (kind == 1) drawBooster(svg, 56, 30, 88, 150, false);
    if (kind == 2) drawCoin(svg, 100, 104, 60);
    frameBorder(svg, pal::kSheet, pal::kInk);
    namePlate(svg, pal::kSheet, pal::kInk);
    return svg.str();
}

// The themed album pages: a simpler mount, and the legendary spot's golden background.
std::string pageFrame(bool gold) {
    Svg svg(kCardW, kCardH, kCardVbW, kCardVbH);
    std::string c = gold ? pal::kGold : "#C48A5A", edge = gold ? pal::kGoldEdge : pal::kInk;
    // Two strokes as in frameBorder, here 18 and 10 wide, which again leaves 4 units of edge on
    // both sides.
    svg.rect(8, 8, 184, 284, 10, stroked(edge, 18));
    svg.rect(8, 8, 184, 284, 10, stroked(c, 10));
    // Diamonds centred on the four corners of the frame's outline, drawn after it so that they
    // cover the joints.
    for (double x : {8.0, 192.0})
        for (double y : {8.0, 292.0})
            svg.path(Path().M(x - 14, y).L(x, y - 14).L(x + 14, y).L(x, y + 14).Z(),
                     inked(gold ? pal::kWhite : pal::kSheet, 3));
    Style s = inked(gold ? "#FFF3D1" : pal::kSheet, 5);
    s.stroke = edge;
    svg.rect(18, 222, 164, 62, 10, s);
    return svg.str();
}

std::string goldBackground() {
    Svg svg(kCardW, kCardH, kCardVbW, kCardVbH);
    svg.rect(
        0, 0, kCardVbW, kCardVbH, 14,
        filled(svg.radial(100, 120, 200, {{0, "#FFF3C4"}, {0.5, pal::kGold}, {1, "#C99A2E"}})));
    // Eight rays of 22.5 degrees with equal gaps, from the same centre as the gradient so that the
    // light seems to come from one spot.
    for (int i = 0; i < 16; i += 2) {
        double a0 = 2 * kPi * i / 16, a1 = 2 * kPi * (i + 1) / 16;
        svg.path(Path()
                     .M(100, 120)
                     .L(100 + 240 * std::cos(a0), 120 + 240 * std::sin(a0))
                     .L(100 + 240 * std::cos(a1), 120 + 240 * std::sin(a1))
                     .Z(),
                 filled(pal::kWhite, 0.15));
    }
    return svg.str();
}

// Turns a plain function without arguments into the type the catalogue entries take; drawings that
// need an argument are wrapped in a lambda instead.
std::function<std::string()> fixed(std::string (*f)()) {
    return f;
}

}  // namespace

// Appends to the list and leaves what is already in it alone. The lambdas fix the variant of each
// shared drawing, and prizeCard gets only the kinds 0 to 2 here.
void addCardFrames(Catalog& out) {
    const std::string s = "card frames";
    out.push_back({"CardsFrames/CardFrameV2", s, [] { return cardFrame(false); }});
    out.push_back({"CardsFrames/CardFrameV2Legend", s, [] { return cardFrame(true); }});
    out.push_back({"CardsFrames/FrameComum", s, [] { return pageFrame(false); }});
    out.push_back({"CardsFrames/FrameGold", s, [] { return pageFrame(true); }});
    out.push_back({"CardsFrames/FrameBGGold", s, fixed(goldBackground)});
    out.push_back({"Sprites/CardBlack", s, fixed(cardBlack)});
    out.push_back({"Sprites/CardChain", s, fixed(cardChain)});
    out.push_back({"Sprites/CardWhite", s, fixed(cardWhite)});
    out.push_back({"Sprites/FrameRuby", s, [] { return prizeCard(0); }});
    out.push_back({"Sprites/FrameBooster", s, [] { return prizeCard(1); }});
    out.push_back({"Sprites/FrameCoin", s, [] { return prizeCard(2); }});
}

}  // namespace art
