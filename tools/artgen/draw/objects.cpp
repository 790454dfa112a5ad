/*
 * Draws the decoration objects, each on its own 128 by 128 canvas. Every object function lays down
 * a shadow first and then its parts from back to front, with y 116 serving as the common ground
 * line. The functions only add shapes to the Svg they receive; addObjects pairs them with names
 * and wraps each in a closure that creates the canvas, draws and returns the text. A new object
 * therefore needs a draw function and a row in that table.
 */
#include <cmath>
#include <vector>

#include "draw/catalog.h"
#include "draw/geom.h"
#include "draw/palette.h"
#include "draw/svg.h"

namespace art {

namespace {

// Decoration objects: 128 x 128, resting on the bottom edge like the cats.
void shadow(Svg& svg, double w) {
    // w is the half width, so 50 gives a shadow from 14 to 114. It must be drawn before the
    // object, or it would tint the object's base.
    svg.ellipse(64, 116, w, 7, filled(pal::kInk, 0.18));
}

// The centre is r above the ground line, so a ball of any size rests on 116: radius 40 is centred
// at 76 and radius 30 at 86. It draws no shadow, so callers do that first.
void ball(Svg& svg, double r, const std::string& c) {
    svg.circle(64, 116 - r, r, inked(c));
    svg.path(Path()
                 .M(64 - r * 0.6, 116 - r * 1.3)
                 .Q(64 - r * 0.5, 116 - r * 1.7, 64 - r * 0.1, 116 - r * 1.75),
             stroked(pal::kWhite, 5, 0.6));
}

void yarn(Svg& svg) {
    shadow(svg, 40);
    ball(svg, 40, "#D1495B");
    // Both ends move inwards by 4 per strand as the strands go down, which keeps them within the
    // ball without clipping: the first runs from x 34 to 96, the last from 46 to 84.
    for (int i = 0; i < 4; ++i)
        svg.path(Path().M(34 + i * 4, 60 + i * 12).Q(64, 40 + i * 14, 96 - i * 4, 66 + i * 10),
                 stroked(darker("#D1495B", 0.25), 4));
    svg.path(Path().M(92, 100).Q(110, 110, 118, 96).Q(124, 86, 116, 80), stroked("#D1495B", 5));
}

void tennis(Svg& svg) {
    shadow(svg, 30);
    ball(svg, 30, "#D4E157");
    // Two seams mirrored about x 64. Their ends are about 31 from the centre of a ball of radius
    // 30, so they meet its outline.
    svg.path(Path().M(40, 66).Q(56, 86, 40, 106).M(88, 66).Q(72, 86, 88, 106),
             stroked(pal::kWhite, 5));
}

void pingPong(Svg& svg) {
    shadow(svg, 36);
    // A stroke has no outline of its own, so the handle is drawn twice: ink 14 wide, then brown 8
    // wide, which leaves 3 of ink on each side. The paddle then covers the upper end.
    svg.line(30, 112, 50, 86, stroked(pal::kInk, 14));
    svg.line(30, 112, 50, 86, stroked("#8A5A3B", 8));
    svg.circle(62, 66, 30, inked("#D1495B"));
    svg.circle(98, 98, 14, inked(pal::kWhite));
}

void bowl(Svg& svg, const std::string& c) {
    shadow(svg, 50);
    // The remainders scatter the food without random numbers: i 5 lands at x 69 and y 70 + 8 - 6 =
    // 72. It is painted before the bowl and its rim, so only the upper part of the heap shows.
    for (int i = 0; i < 9; ++i)
        svg.circle(34 + (i * 7) % 60, 70 + (i % 3) * 4 - (i % 2) * 6, 8, inked("#B5652F", 3));
    svg.path(Path().M(14, 74).L(114, 74).Q(110, 112, 64, 114).Q(18, 112, 14, 74).Z(), inked(c));
    svg.rect(12, 70, 104, 10, 5, inked(lighter(c, 0.3), 5));
    // A fish print on the side.
    svg.path(Path()
                 .M(50, 94)
                 .Q(62, 84, 74, 94)
                 .Q(62, 104, 50, 94)
                 .Z()
                 .M(74, 94)
                 .L(82, 88)
                 .L(82, 100)
                 .Z(),
             filled(pal::kWhite, 0.8));
}

void cake(Svg& svg) {
    shadow(svg, 50);
    svg.ellipse(64, 110, 54, 8, inked(pal::kWhite, 4));
    svg.rect(22, 64, 84, 44, 8, inked("#F7B7D2"));
    svg.path(Path()
                 .M(22, 72)
                 .Q(32, 84, 42, 72)
                 .Q(52, 84, 64, 72)
                 .Q(76, 84, 86, 72)
                 .Q(96, 84, 106, 72)
                 .L(106, 64)
                 .L(22, 64)
                 .Z(),
             filled(pal::kWhite));
    // The icing's white fill lies over the inner half of the cake's outline, so the outline is
    // drawn again on top.
    svg.rect(22, 64, 84, 44, 8, inked("none"));
    svg.rect(60, 36, 8, 28, 3, inked("#8EC5E8", 3));
    svg.path(Path().M(64, 20).Q(72, 30, 64, 36).Q(56, 30, 64, 20).Z(), inked("#F9D25B", 3));
    for (double x : {36.0, 92.0}) svg.circle(x, 60, 7, inked(pal::kRed, 3));
}

void mouse(Svg& svg) {
    shadow(svg, 44);
    // The tail starts inside the body, which is painted next and hides the joint.
    svg.path(Path().M(24, 110).Q(4, 104, 10, 86), stroked("#F29C9C", 5));
    svg.path(Path().M(20, 112).Q(20, 60, 70, 62).Q(110, 66, 116, 106).Q(70, 118, 20, 112).Z(),
             inked("#A7B1BC"));
    svg.circle(78, 62, 16, inked("#A7B1BC"));
    svg.circle(78, 62, 8, filled("#F29C9C"));
    svg.circle(104, 94, 4, filled(pal::kInk));
    svg.circle(117, 104, 4, filled("#F29C9C"));
}

void duck(Svg& svg) {
    shadow(svg, 46);
    svg.path(Path()
                 .M(16, 84)
                 .Q(20, 116, 64, 114)
                 .Q(110, 114, 112, 86)
                 .Q(100, 76, 80, 84)
                 .Q(50, 70, 16, 84)
                 .Z(),
             inked("#F9D25B"));
    // The head goes over the body and the beak over the head, so each joint is covered by the part
    // in front.
    svg.circle(84, 52, 24, inked("#F9D25B"));
    svg.path(Path().M(104, 54).Q(124, 56, 120, 64).Q(112, 68, 102, 62).Z(), inked("#F08A3C", 4));
    svg.circle(90, 46, 4, filled(pal::kInk));
    svg.path(Path().M(36, 90).Q(50, 100, 66, 92), stroked(darker("#F9D25B", 0.25), 4));
}

void beachBall(Svg& svg) {
    shadow(svg, 42);
    const char* cols[6] = {"#D1495B", pal::kWhite, "#4A7FB5", pal::kWhite, "#F2C14E", pal::kWhite};
    double cx = 64, cy = 72, r = 42;
    svg.circle(cx, cy, r, filled(pal::kWhite));
    // Each pass adds one crescent on the left and one on the right, all running from pole to pole.
    // A quadratic curve bulges half as far as its control point, so with w 42 the outer edge is
    // 27.3 from the middle and the inner edge 10.5. Both colour indexes are even, so the white
    // seen between the crescents is the base disc.
    for (int i = 0; i < 3; ++i) {
        double w = r * (1 - i * 0.45);
        svg.path(Path()
                     .M(cx, cy - r)
                     .Q(cx - w * 1.3, cy, cx, cy + r)
                     .Q(cx - w * 0.5, cy, cx, cy - r)
                     .Z(),
                 filled(cols[i * 2]));
        svg.path(Path()
                     .M(cx, cy - r)
                     .Q(cx + w * 1.3, cy, cx, cy + r)
                     .Q(cx + w * 0.5, cy, cx, cy - r)
                     .Z(),
                 filled(cols[(i * 2 + 2) % 6]));
    }
    // The outline waits until now because the crescents meet at both poles and would paint over
    // it.
    svg.circle(cx, cy, r, inked("none"));
    svg.circle(cx, cy - r + 6, 6, inked(pal::kWhite, 3));
}

void scratcher(Svg& svg) {
    shadow(svg, 50);
    svg.rect(14, 102, 100, 14, 5, inked("#C48A5A"));
    svg.rect(50, 22, 28, 82, 4, inked("#E8C9A0"));
    // The windings run exactly from the post's left edge to its right edge, 4 higher on the right,
    // so they look wrapped around it.
    for (int i = 0; i < 8; ++i) svg.line(50, 30 + i * 10, 78, 26 + i * 10, stroked("#B5966E", 3));
    svg.rect(30, 12, 68, 14, 5, inked("#7B5EA7"));
    svg.line(90, 26, 96, 56, stroked(pal::kInk, 3));
    svg.circle(96, 62, 7, inked(pal::kRed, 3));
}

void cactus(Svg& svg) {
    shadow(svg, 34);
    svg.path(Path().M(50, 40).L(50, 96).L(78, 96).L(78, 40).Q(78, 20, 64, 20).Q(50, 20, 50, 40).Z(),
             inked("#6BA368"));
    // The arm's path is left open where it meets the trunk. The fill still closes it, but no ink
    // line is drawn across the joint. The other arm is built the same way.
    svg.path(Path()
                 .M(50, 70)
                 .L(34, 70)
                 .Q(26, 70, 26, 58)
                 .L(26, 48)
                 .Q(26, 40, 34, 42)
                 .L(34, 60)
                 .L(50, 60),
             inked("#6BA368", 5));
    svg.path(Path()
                 .M(78, 62)
                 .L(94, 62)
                 .Q(102, 62, 102, 50)
                 .L(102, 40)
                 .Q(102, 34, 94, 36)
                 .L(94, 52)
                 .L(78, 52),
             inked("#6BA368", 5));
    svg.circle(64, 22, 6, inked("#E85D9B", 3));
    // The pot comes after the trunk to hide its flat lower end at y 96.
    svg.path(Path().M(36, 88).L(92, 88).L(86, 116).L(42, 116).Z(), inked("#D9774F"));
    svg.rect(32, 84, 64, 10, 4, inked("#E8946A", 4));
}

void litter(Svg& svg) {
    shadow(svg, 56);
    svg.path(Path().M(10, 70).L(118, 70).L(108, 114).L(20, 114).Z(), inked("#8EC5E8"));
    svg.rect(14, 64, 100, 12, 5, inked("#B9DDF2", 5));
    // Drawn after the rim so that the sand heaps over its upper edge, with heights cycling through
    // 64, 62 and 60.
    for (int i = 0; i < 10; ++i) svg.circle(24 + i * 9, 64 - (i % 3) * 2, 4, filled("#E8D3A8"));
    svg.path(Path().M(90, 60).L(112, 24).L(122, 30).L(100, 64).Z(), inked("#F4A259", 4));
}

void cardboard(Svg& svg) {
    shadow(svg, 56);
    svg.rect(14, 52, 100, 62, 3, inked("#C9925E"));
    // The flaps mirror each other about x 64, where they meet, and hinge on the box's top edge at
    // y 52. The darker right one suggests light from the left.
    svg.path(Path().M(14, 52).L(2, 30).L(50, 30).L(64, 52).Z(), inked("#D9A570"));
    svg.path(Path().M(114, 52).L(126, 30).L(78, 30).L(64, 52).Z(), inked("#B07A4A"));
    svg.rect(40, 70, 48, 10, 2, filled("#A8703F", 0.7));
    svg.path(Path().M(54, 96).L(64, 88).L(74, 96), stroked("#8A5A3B", 4));
}

void catBed(Svg& svg) {
    shadow(svg, 58);
    svg.ellipse(64, 92, 58, 26, inked("#E76F51"));
    // The hollow is centred 6 above the outer ring, leaving a rim of 6 at the back and 18 at the
    // front, so the bed seems to be seen from above.
    svg.ellipse(64, 86, 42, 14, inked("#FBF5EA", 5));
    svg.path(Path().M(8, 92).Q(64, 128, 120, 92), stroked(darker("#E76F51", 0.2), 5));
    for (int i = 0; i < 3; ++i) svg.circle(40 + i * 24, 104, 4, filled(pal::kWhite, 0.7));
}

void cushion(Svg& svg) {
    shadow(svg, 54);
    svg.path(Path()
                 .M(14, 66)
                 .Q(64, 50, 114, 66)
                 .Q(124, 90, 114, 110)
                 .Q(64, 122, 14, 110)
                 .Q(4, 90, 14, 66)
                 .Z(),
             inked("#7B5EA7"));
    svg.path(Path().M(30, 80).Q(64, 72, 98, 80), stroked(lighter("#7B5EA7", 0.3), 5));
    svg.circle(64, 90, 6, inked(pal::kGold, 3));
    // The same four corners as the cushion's outline, so moving one means changing both.
    for (P q : std::vector<P>{{14, 66}, {114, 66}, {14, 110}, {114, 110}})
        svg.circle(q.x, q.y, 6, inked(pal::kGold, 3));
}

}  // namespace

void addObjects(Catalog& out) {
    struct Item {
        const char* name;
        // std::function lets plain functions share the table with the bowl lambdas, which fix a
        // colour.
        std::function<void(Svg&)> draw;
    };
    const std::vector<Item> items = {
        {"yarnball", yarn},
        {"tenisBall", tennis},
        {"pingPongBall", pingPong},
        {"poteComidaBlue", [](Svg& s) { bowl(s, "#4A7FB5"); }},
        {"poteComidaRed", [](Svg& s) { bowl(s, "#D1495B"); }},
        {"poteComidaGreen", [](Svg& s) { bowl(s, "#6BA368"); }},
        {"cake", cake},
        {"rubberMouse", mouse},
        {"rubberDuck", duck},
        {"beachBall", beachBall},
        {"arranhador", scratcher},
        {"cactus", cactus},
        {"caixaAreia", litter},
        {"caixaPapelao", cardboard},
        {"caminha", catBed},
        {"almofada", cushion},
    };
    for (const auto& it : items) {
        // The closure outlives the table, which is destroyed when this function returns, so it has
        // to hold its own copy of the draw function and not a reference to the row.
        auto draw = it.draw;
        out.push_back({std::string("Objetos/") + it.name, "decoration objects", [draw] {
                           Svg svg(128);
                           draw(svg);
                           return svg.str();
                       }});
    }
}

}  // namespace art
