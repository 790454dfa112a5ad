/*
 * Paints the two wide backgrounds, a bedroom and a garden, on canvases of the same size and with
 * the floor at the same height. Each scene function lays down the wall or sky, then the ground and
 * the things in front, calling small helpers for furniture, trees and flowers. The helpers draw
 * straight into the scene's Svg, so their order decides what overlaps what. addSceneries lists the
 * two scene functions in the catalog without calling them.
 */
#include <cmath>

#include "draw/catalog.h"
#include "draw/geom.h"
#include "draw/palette.h"
#include "draw/svg.h"

namespace art {

namespace {

// Three screens wide and as tall as the screen below the top bar. The floor starts at the
// skirting line; cats stand with their feet between kFloorTop and the bottom edge.
constexpr double kW = 2160, kH = 1168, kFloorTop = 860;

// The box is the glass alone. The frame adds 14 around it, the rod reaches 100 past each side and
// 56 above, and the curtains hang 60 below, so callers must leave that room.
void window(Svg& svg, double x, double y, double w, double h) {
    svg.rect(x - 14, y - 14, w + 28, h + 28, 10, inked("#FBF5EA"));
    svg.rect(x, y, w, h, 4, filled(svg.linear(0, y, 0, y + h, {{0, "#9ED3F0"}, {1, "#D9F0FA"}})));
    svg.ellipse(x + w * 0.3, y + h * 0.3, 50, 18, filled(pal::kWhite, 0.9));
    svg.ellipse(x + w * 0.38, y + h * 0.26, 34, 20, filled(pal::kWhite, 0.9));
    svg.ellipse(x + w * 0.72, y + h * 0.55, 40, 14, filled(pal::kWhite, 0.8));
    svg.line(x + w / 2, y, x + w / 2, y + h, stroked("#FBF5EA", 14));
    svg.line(x, y + h / 2, x + w, y + h / 2, stroked("#FBF5EA", 14));
    // Draws the pane's outline again, because the clouds and glazing bars were painted over it.
    svg.rect(x, y, w, h, 4, inked("none"));
    svg.rect(x - 30, y + h + 10, w + 60, 20, 8, inked("#F3E6CF"));
    // Curtains.
    for (double m : {0.0, 1.0}) {
        // dir mirrors one curtain shape to both sides. For glass from 300 to 600 the left curtain
        // has cx 280 and its inner top corner at 330; the right has 620 and 570, both 120 from the
        // middle.
        double cx = m ? x + w + 20 : x - 20;
        double dir = m ? 1 : -1;
        svg.path(Path()
                     .M(cx - 50 * dir, y - 40)
                     .L(cx + 40 * dir, y - 40)
                     .Q(cx + 20 * dir, y + h * 0.5, cx + 50 * dir, y + h + 60)
                     .L(cx - 40 * dir, y + h + 60)
                     .Q(cx - 60 * dir, y + h * 0.5, cx - 50 * dir, y - 40)
                     .Z(),
                 inked("#5B8E7D"));
        svg.path(Path().M(cx, y - 30).Q(cx - 10 * dir, y + h * 0.5, cx + 10 * dir, y + h + 50),
                 stroked(darker("#5B8E7D", 0.2), 5));
    }
    // Last, so that it covers the curtains' top edges at y - 40.
    svg.rect(x - 100, y - 56, w + 200, 18, 9, inked("#8A5A3B"));
}

// x is the left edge and the bed takes 540 from there. Its feet stand 90 below the start of the
// floor, which places it in the room and not against the skirting.
void bed(Svg& svg, double x) {
    double base = kFloorTop + 90;
    svg.rect(x, base - 300, 40, 300, 10, inked("#A8703F"));
    svg.rect(x + 40, base - 150, 460, 110, 16, inked("#F3E6CF"));
    svg.path(Path()
                 .M(x + 150, base - 170)
                 .L(x + 500, base - 170)
                 .L(x + 520, base - 40)
                 .L(x + 130, base - 40)
                 .Z(),
             inked("#E76F51"));
    // The stripes spread with the blanket's flared sides: the first goes from x + 200 to x + 190,
    // the last from x + 440 to x + 442.
    for (int i = 0; i < 4; ++i)
        svg.line(x + 200 + i * 80, base - 160, x + 190 + i * 84, base - 50,
                 stroked(darker("#E76F51", 0.15), 6));
    svg.path(Path()
                 .M(x + 50, base - 200)
                 .Q(x + 60, base - 230, x + 140, base - 214)
                 .Q(x + 160, base - 170, x + 130, base - 150)
                 .Q(x + 60, base - 150, x + 50, base - 200)
                 .Z(),
             inked(pal::kWhite));
    // The rail and footboard follow the blanket so that they cover its lower and right edges.
    svg.rect(x + 40, base - 44, 500, 30, 10, inked("#A8703F"));
    svg.rect(x + 500, base - 180, 40, 166, 10, inked("#A8703F"));
}

void shelf(Svg& svg, double x) {
    svg.rect(x, 360, 300, 460, 10, inked("#B07A4A"));
    for (int r = 0; r < 3; ++r) {
        double y = 380 + r * 140;
        svg.rect(x + 16, y, 268, 120, 4, filled("#8A5A3B"));
        const char* cols[6] = {"#D1495B", "#4A7FB5", "#F2C14E", "#5B8E7D", "#7B5EA7", "#F4A259"};
        double bx = x + 24;
        for (int b = 0; b < 7; ++b) {
            // Remainders vary the books the same way on every run: widths from 22 to 40 and
            // heights from 80 to 104, below the recess height of 120.
            double w = 22 + ((b * 7 + r * 3) % 4) * 6, h = 80 + ((b * 5 + r) % 3) * 12;
            // Keeps 8 free at the right, matching the left. The present widths let all seven books
            // into each row; the middle row is tightest, ending at x + 274. Wider books would drop
            // off the end and not spill out.
            if (bx + w > x + 276) break;
            svg.rect(bx, y + 120 - h, w, h, 3, inked(cols[(b + r) % 6], 4));
            bx += w + 4;
        }
        // The board overlaps the lowest 2 of the books, so it comes after them.
        svg.rect(x + 10, y + 118, 280, 12, 3, inked("#C48A5A", 4));
    }
}

// inside is the fill behind the cat. The 14 wide border is fixed, so w and h must be above 28,
// while the cat scales with the frame.
void frameOnWall(Svg& svg, double x, double y, double w, double h, const std::string& inside) {
    svg.rect(x, y, w, h, 6, inked("#C48A5A"));
    svg.rect(x + 14, y + 14, w - 28, h - 28, 3, filled(inside));
    // A cat silhouette in the picture.
    double cx = x + w / 2, cy = y + h * 0.58;
    // Body, head and ears share one colour and have no outline, so the overlapping shapes read as
    // a single silhouette.
    svg.ellipse(cx, cy + 10, w * 0.18, h * 0.2, filled("#4F4858"));
    svg.circle(cx, cy - h * 0.14, w * 0.14, filled("#4F4858"));
    svg.path(Path()
                 .M(cx - w * 0.13, cy - h * 0.2)
                 .L(cx - w * 0.1, cy - h * 0.34)
                 .L(cx - w * 0.02, cy - h * 0.24)
                 .Z(),
             filled("#4F4858"));
    svg.path(Path()
                 .M(cx + w * 0.13, cy - h * 0.2)
                 .L(cx + w * 0.1, cy - h * 0.34)
                 .L(cx + w * 0.02, cy - h * 0.24)
                 .Z(),
             filled("#4F4858"));
}

// x is the middle of the lamp, unlike the bed, shelf and dresser, which take their left edge.
void lamp(Svg& svg, double x) {
    double base = kFloorTop + 40;
    svg.ellipse(x, base, 50, 14, inked("#8A5A3B"));
    svg.rect(x - 6, base - 330, 12, 330, 4, inked("#8A5A3B", 4));
    svg.path(Path()
                 .M(x - 70, base - 330)
                 .L(x + 70, base - 330)
                 .L(x + 44, base - 430)
                 .L(x - 44, base - 430)
                 .Z(),
             inked("#F2C14E"));
}

void dresser(Svg& svg, double x) {
    double base = kFloorTop + 60;
    svg.rect(x, base - 260, 360, 250, 14, inked("#B07A4A"));
    for (int r = 0; r < 3; ++r) {
        svg.rect(x + 20, base - 244 + r * 78, 320, 66, 8, inked("#C48A5A", 5));
        // 33 below the drawer's top, half of its height of 66. Changing the drawer step of 78
        // means changing it in both lines.
        svg.circle(x + 180, base - 211 + r * 78, 8, inked(pal::kGold, 4));
    }
    svg.rect(x + 20, base - 10, 30, 20, 4, inked("#8A5A3B", 4));
    svg.rect(x + 310, base - 10, 30, 20, 4, inked("#8A5A3B", 4));
    // A potted plant on top.
    svg.path(Path()
                 .M(x + 60, base - 260)
                 .L(x + 130, base - 260)
                 .L(x + 120, base - 330)
                 .L(x + 70, base - 330)
                 .Z(),
             inked("#D9774F"));
    // Five leaves fan out from one root. For i 2 the tip is 88 to the right, with controls at 60
    // and 28 giving the leaf its width; for i 0 all points share one x, so the middle leaf is a
    // plain upright stroke.
    for (int i = -2; i <= 2; ++i)
        svg.path(Path()
                     .M(x + 95, base - 330)
                     .Q(x + 95 + i * 30, base - 400, x + 95 + i * 44, base - 420)
                     .Q(x + 95 + i * 14, base - 380, x + 95, base - 330)
                     .Z(),
                 inked("#6BA368", 4));
    svg.circle(x + 270, base - 300, 36, inked(pal::kSheet));
    svg.line(x + 270, base - 300, x + 270, base - 322, stroked(pal::kInk, 5));
    svg.line(x + 270, base - 300, x + 288, base - 294, stroked(pal::kInk, 5));
    svg.rect(x + 256, base - 266, 28, 8, 3, filled(pal::kInk));
}

// Each screen is 2160 / 3 = 720 wide, so the screens start at 0, 720 and 1440. Things are placed
// by absolute x, and changing kW would not move them.
std::string quarto() {
    Svg svg(kW, kH, kW, kH);
    svg.rect(0, 0, kW, kFloorTop, 0, filled("#F6DCC0"));
    for (double x = 0; x < kW; x += 80) svg.rect(x, 0, 36, kFloorTop, 0, filled("#F1CFAE", 0.7));
    // Dots fall at y 60, 220, 380 and 540. The limit of 700 is where the lower wall panel begins.
    for (double x = 40; x < kW; x += 160)
        for (double y = 60; y < 700; y += 160) svg.circle(x, y, 6, filled(pal::kSheet, 0.9));
    svg.rect(0, 700, kW, 160, 0, filled("#E7B98E"));
    svg.line(0, 700, kW, 700, stroked("#C48A5A", 12));
    // Floorboards.
    svg.rect(0, kFloorTop, kW, kH - kFloorTop, 0,
             filled(svg.linear(0, kFloorTop, 0, kH, {{0, "#C9925E"}, {1, "#B07A4A"}})));
    // Board edges lie at 910, 980, 1050 and 1120. The remainder gives each row another start for
    // its joints, such as 247 for the first and 106 for the second, so they don't line up.
    for (double y = kFloorTop + 50; y < kH; y += 70) {
        svg.line(0, y, kW, y, stroked("#9C6A3E", 4));
        for (double x = std::fmod(y * 1.7, 260); x < kW; x += 260)
            svg.line(x, y - 70, x, y, stroked("#9C6A3E", 4));
    }
    // Must follow the boards: the joints of the first row begin at y 840, above the floor, and the
    // skirting from 836 to 866 hides that part.
    svg.rect(0, kFloorTop - 24, kW, 30, 0, inked("#FBF5EA", 6));
    // First screen: window and bed; second: shelf, pictures and rug; third: dresser and window.
    window(svg, 300, 170, 300, 320);
    bed(svg, 40);
    shelf(svg, 800);
    frameOnWall(svg, 1160, 220, 150, 180, "#8EC5E8");
    frameOnWall(svg, 1340, 280, 120, 140, "#F7B7D2");
    lamp(svg, 1560);
    svg.ellipse(1180, 1030, 360, 90, inked("#7B5EA7"));
    svg.ellipse(1180, 1030, 280, 66, stroked("#F2C14E", 10));
    svg.ellipse(1180, 1030, 200, 44, stroked("#F7B7D2", 10));
    dresser(svg, 1700);
    // Its curtains end at 150 + 260 + 60 = 470, above the dresser's plant, whose leaves reach up
    // to 500.
    window(svg, 1780, 150, 240, 260);
    return svg.str();
}

// (x, base) is the middle of the trunk's foot and s scales the shape about it, so the crown
// reaches 430 * s above base. The apples' outline stays 3 wide at any size.
void tree(Svg& svg, double x, double base, double s) {
    svg.path(Path()
                 .M(x - 22 * s, base)
                 .Q(x - 10 * s, base - 120 * s, x - 14 * s, base - 220 * s)
                 .L(x + 14 * s, base - 220 * s)
                 .Q(x + 10 * s, base - 120 * s, x + 22 * s, base)
                 .Z(),
             inked("#8A5A3B"));
    svg.circle(x - 70 * s, base - 250 * s, 80 * s, inked("#5E9A55"));
    svg.circle(x + 70 * s, base - 260 * s, 84 * s, inked("#5E9A55"));
    svg.circle(x, base - 330 * s, 100 * s, inked("#6BA368"));
    svg.circle(x - 30 * s, base - 360 * s, 30 * s, filled(pal::kWhite, 0.15));
    for (int i = 0; i < 5; ++i)
        svg.circle(x - 60 * s + i * 30 * s, base - 290 * s + (i % 2) * 40 * s, 9 * s,
                   inked(pal::kRed, 3));
}

// (x, y) is the middle of the blossom, and the stem hangs 40 below it. Petals sit 72 degrees
// apart, and the centre disc goes last to cover where they meet.
void flower(Svg& svg, double x, double y, const std::string& c) {
    svg.line(x, y, x, y + 40, stroked("#4F7C4A", 5));
    for (int i = 0; i < 5; ++i) {
        double a = 2 * kPi * i / 5;
        svg.circle(x + 12 * std::cos(a), y + 12 * std::sin(a), 9, inked(c, 3));
    }
    svg.circle(x, y, 7, filled(pal::kGold));
}

std::string jardim() {
    Svg svg(kW, kH, kW, kH);
    svg.rect(0, 0, kW, kFloorTop, 0,
             filled(svg.linear(0, 0, 0, kFloorTop, {{0, "#8EC5E8"}, {1, "#DDF1F7"}})));
    svg.circle(1860, 160, 80, filled("#F9D25B"));
    // A larger, faint disc over the sun makes its glow.
    svg.circle(1860, 160, 110, filled("#F9D25B", 0.25));
    for (P c : std::vector<P>{{240, 150}, {860, 110}, {1400, 190}, {2040, 330}}) {
        svg.ellipse(c.x, c.y, 110, 36, filled(pal::kWhite, 0.9));
        svg.ellipse(c.x + 40, c.y - 24, 64, 40, filled(pal::kWhite, 0.9));
        svg.ellipse(c.x - 50, c.y - 10, 50, 30, filled(pal::kWhite, 0.9));
    }
    // Far hills, then trees and bushes behind the fence.
    svg.path(Path()
                 .M(0, 640)
                 .Q(300, 470, 700, 600)
                 .Q(1100, 480, 1500, 610)
                 .Q(1850, 500, 2160, 590)
                 .L(2160, kFloorTop)
                 .L(0, kFloorTop)
                 .Z(),
             filled("#A8D08D"));
    // The trees stand above the lawn's edge, and the bushes, fence and lawn painted afterwards
    // hide their feet.
    tree(svg, 260, 820, 1.1);
    tree(svg, 1240, 800, 0.9);
    tree(svg, 1980, 820, 1.2);
    for (double x = 0; x < kW; x += 150) svg.circle(x + 40, 790, 60, inked("#7FB069"));
    // The fence along the back of the lawn.
    for (double x = 10; x < kW; x += 70) {
        // Pickets are 48 wide every 70, leaving gaps of 22. Their feet reach 10 into the ground so
        // that the lawn, painted later, cuts them off evenly.
        svg.path(Path()
                     .M(x, kFloorTop + 10)
                     .L(x, 690)
                     .L(x + 24, 666)
                     .L(x + 48, 690)
                     .L(x + 48, kFloorTop + 10)
                     .Z(),
                 inked("#FBF5EA", 5));
    }
    svg.rect(0, 720, kW, 22, 4, inked("#F3E6CF", 5));
    svg.rect(0, 800, kW, 22, 4, inked("#F3E6CF", 5));
    // The lawn, with a clear edge where cats stand.
    svg.rect(0, kFloorTop, kW, kH - kFloorTop, 0,
             filled(svg.linear(0, kFloorTop, 0, kH, {{0, "#8CC36B"}, {1, "#6FA955"}})));
    svg.line(0, kFloorTop, kW, kFloorTop, stroked("#5E9A48", 10));
    for (int i = 0; i < 120; ++i) {
        // Spreads the tufts by remainders, so each run gives the same lawn. For i 5, x is 486.5
        // and y is 890 + 0.5, since 268.5 wraps at 268. The wrap keeps y below 1158, inside the
        // canvas.
        double x = std::fmod(i * 97.3, kW),
               y = kFloorTop + 30 + std::fmod(i * 53.7, kH - kFloorTop - 40);
        svg.path(Path().M(x - 8, y).L(x - 4, y - 16).L(x, y).L(x + 4, y - 18).L(x + 8, y),
                 stroked("#5E9A48", 4));
    }
    // The path is one curve with a stroke 90 wide, starting on the bottom edge. Coming after the
    // tufts, it covers those in its way.
    svg.path(Path().M(760, kH).Q(900, 1000, 1080, 940).Q(1260, 900, 1460, kFloorTop + 20),
             stroked("#E8D3A8", 90, 0.9));
    svg.ellipse(1700, 1060, 180, 50, inked("#6FB7D9"));
    svg.ellipse(1660, 1050, 60, 12, filled(pal::kWhite, 0.5));
    const char* colours[4] = {"#E85D9B", "#F2C14E", pal::kWhite, "#D1495B"};
    // Blossoms sit at y 850 or 864, in front of the fence, while their stems end at 890 or 904 in
    // the lawn. The last one is at x 60 + 2040 + 40 = 2140, so more flowers would need a smaller
    // step.
    for (int i = 0; i < 18; ++i)
        flower(svg, 60 + i * 120 + (i % 3) * 20, kFloorTop - 10 + (i % 2) * 14, colours[i % 4]);
    return svg.str();
}

}  // namespace

void addSceneries(Catalog& out) {
    out.push_back({"Sprites/Scenery/Quarto", "sceneries", quarto});
    out.push_back({"Sprites/Scenery/Jardim", "sceneries", jardim});
}

}  // namespace art
