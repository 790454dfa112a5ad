/*
 * Paints the cat itself, standing or asleep, in one of eight coats. A Coat carries colours and a
 * Pattern, and the pattern is consulted separately for ears, head, body, tail, arms and paws, so a
 * new one has to be considered in several places. Painting is layered: flat colour, markings cut
 * to the outline, shade, then the ink line. The head is drawn around its own origin and placed by
 * a HeadFrame, while bodies use fixed picture coordinates. The torso functions paint nothing and
 * return a shape.
 */
#include "draw/cat.h"

#include <cmath>

#include "draw/palette.h"

namespace art {

namespace {

// Indexed by coat number minus one. light may be empty, and the painters test for that outside
// Tuxedo; mark and mark2 aren't tested, so a pattern that paints with them needs them filled in.
const Coat kCoats[8] = {
    // ginger
    {"#EE9548", "#FFE6C7", "#C9652F", "", "#9CCB5E", "#F4A7A0", "#E07A7A", Pattern::Stripes},
    // black
    {"#4F4858", "", "", "", "#E9C46A", "#B57B86", "#9C6470", Pattern::Plain},
    // white
    {"#FFFCF6", "", "", "", "#6FA8DC", "#F4A7A7", "#F08C8C", Pattern::Plain},
    // grey
    {"#98A1AD", "#D6DAE0", "", "", "#E9A23B", "#E8A5A5", "#C98088", Pattern::Plain},
    // calico
    {"#FFFCF6", "", "#EE9548", "#4F4858", "#8FB86B", "#F4A7A7", "#F08C8C", Pattern::Calico},
    // siamese
    {"#F2E4CD", "", "#5C4336", "", "#5FA8E0", "#A57B6E", "#6B4A40", Pattern::Points},
    // tuxedo
    {"#4F4858", "#FFFCF6", "", "", "#9BCB6B", "#C98A94", "#F08C8C", Pattern::Tuxedo},
    // tabby
    {"#B08A66", "#EADBC4", "#6E4E36", "", "#A3C75A", "#E8A5A5", "#C98088", Pattern::Stripes},
};

const char* kShade = "#3D2C29";
constexpr double kShadeOpacity = 0.13;

// Cutting a marking to a body can leave nothing, so fewer than three points is a normal result and
// draws nothing.
void fillPoly(Svg& svg, const Poly& p, const std::string& colour, double opacity = 1) {
    if (p.size() < 3) return;
    svg.path(closedPath(p), filled(colour, opacity));
}

// Soft shade on the lower right of an ellipse: the ellipse less a copy moved up and left.
void shadeEllipse(Svg& svg, double cx, double cy, double rx, double ry) {
    // The copy is slightly larger as well as shifted, so it covers the upper left fully. From the
    // centre it reaches 0.88 of rx to the right (1.04 - 0.16) and 0.82 of ry down (1.02 - 0.2);
    // what lies beyond is the crescent.
    Poly e = ellipsePoly(cx, cy, rx, ry, 120);
    Poly crescent = outsideEllipse(e, cx - rx * 0.16, cy - ry * 0.2, rx * 1.04, ry * 1.02);
    fillPoly(svg, crescent, kShade, kShadeOpacity);
}

// Mirrored by m about the head's centre; left means the viewer's left, negative x. Calico ears
// differ, mark on the left and mark2 on the right, which agrees with the patches headMarkings puts
// on those sides.
void ear(Svg& svg, const Coat& c, bool left) {
    double m = left ? 1 : -1;
    Poly outer = {{-62 * m, -16}, {-54 * m, -84}, {-12 * m, -50}};
    std::string fill = c.base;
    std::string inner = c.innerEar;
    if (c.pattern == Pattern::Points) fill = c.mark;
    if (c.pattern == Pattern::Calico) fill = left ? c.mark : c.mark2;
    svg.path(closedPath(outer), inked(fill));
    P g{(outer[0].x + outer[1].x + outer[2].x) / 3, (outer[0].y + outer[1].y + outer[2].y) / 3};
    Poly in;
    // Shrinks the corners to 55% of their distance from the centroid and drops them by 4. On the
    // left ear the centroid is about (-42.7, -50), so the tip at (-54, -84) moves to about (-48.9,
    // -64.7).
    for (P q : outer) in.push_back({g.x + (q.x - g.x) * 0.55, g.y + 4 + (q.y - g.y) * 0.55});
    svg.path(closedPath(in), filled(inner));
}

void headMarkings(Svg& svg, const Coat& c) {
    Poly head = ellipsePoly(0, 0, kHeadRx, kHeadRy, 120);
    switch (c.pattern) {
        case Pattern::Stripes: {
            for (double x : {-15.0, 0.0, 15.0}) {
                Poly s = {{x - 5, -60},
                          {x + 5, -60},
                          {x + 2, x == 0 ? -26.0 : -32.0},
                          {x - 2, x == 0 ? -26.0 : -32.0}};
                fillPoly(svg, clipConvex(s, head), c.mark);
            }
            for (double y : {-6.0, 8.0}) {
                for (double m : {1.0, -1.0}) {
                    Poly w = {{-72 * m, y - 5}, {-46 * m, y}, {-72 * m, y + 5}};
                    fillPoly(svg, clipConvex(w, head), c.mark);
                }
            }
            if (c.light.size()) {
                svg.ellipse(-12, 22, 16, 12, filled(c.light));
                svg.ellipse(12, 22, 16, 12, filled(c.light));
            }
            break;
        }
        case Pattern::Calico:
            fillPoly(svg, clipConvex(ellipsePoly(-40, -30, 40, 34), head), c.mark);
            fillPoly(svg, clipConvex(ellipsePoly(50, 6, 28, 30), head), c.mark2);
            break;
        case Pattern::Points: {
            // Solid mark colour up to 45% of the radius, 22.5 units, then a fade towards the base,
            // so the mask softens at its rim.
            std::string g = svg.radial(0, 18, 50, {{0, c.mark}, {0.45, c.mark}, {1, c.base}});
            svg.path(closedPath(clipConvex(ellipsePoly(0, 14, 52, 42), head)), filled(g));
            break;
        }
        case Pattern::Tuxedo: {
            Poly blaze = {{-6, -40}, {6, -40}, {22, 10}, {-22, 10}};
            fillPoly(svg, clipConvex(blaze, head), c.light);
            fillPoly(svg, clipConvex(ellipsePoly(0, 26, 32, 24), head), c.light);
            break;
        }
        case Pattern::Plain:
            if (c.light.size()) {
                svg.ellipse(-12, 22, 16, 12, filled(c.light));
                svg.ellipse(12, 22, 16, 12, filled(c.light));
            }
            break;
    }
}

// Cases that draw a whole eye return; Wink on the left and the default, Angry among them, break
// out to the open eye below. right is the viewer's right, where x is positive, and that is the eye
// a wink closes.
void eye(Svg& svg, double x, double y, Eyes e, const std::string& colour, bool right) {
    Style line = stroked(pal::kInk, 4.5);
    switch (e) {
        case Eyes::Happy:
            svg.path(Path().M(x - 10, y + 4).Q(x, y - 8, x + 10, y + 4), line);
            return;
        case Eyes::Closed:
            svg.path(Path().M(x - 10, y - 1).Q(x, y + 9, x + 10, y - 1), line);
            return;
        case Eyes::Wink:
            if (right) {
                svg.path(Path().M(x - 10, y + 4).Q(x, y - 8, x + 10, y + 4), line);
                return;
            }
            break;
        case Eyes::Surprised:
            svg.circle(x, y, 11, inked(pal::kWhite, 3));
            svg.circle(x, y, 4.5, filled(pal::kInk));
            return;
        case Eyes::Star: {
            Poly star;
            for (int i = 0; i < 10; ++i) {
                double a = (-90 + 36 * i) * kPi / 180, r = i % 2 ? 5.5 : 13;
                star.push_back({x + r * std::cos(a), y + r * std::sin(a)});
            }
            svg.path(closedPath(star), inked(pal::kGold, 3));
            return;
        }
        case Eyes::Shades:
            return;  // drawn across both eyes by the caller
        case Eyes::Cross:
            svg.path(Path().M(x - 8, y - 8).L(x + 8, y + 8).M(x + 8, y - 8).L(x - 8, y + 8), line);
            return;
        case Eyes::Squeeze: {
            double m = right ? -1 : 1;
            svg.path(Path().M(x - 9 * m, y - 8).L(x + 7 * m, y).L(x - 9 * m, y + 8), line);
            return;
        }
        default:
            break;
    }
    svg.ellipse(x, y, 11, 13, inked(colour, 3));
    svg.ellipse(x, y + 1, 6, 9, filled(pal::kInk));
    svg.circle(x - 3, y - 5, 3.8, filled(pal::kWhite));
    svg.circle(x + 3.5, y + 4, 1.8, filled(pal::kWhite));
    if (e == Eyes::Angry) {
        // The brow drops 7 units towards the nose; m flips it so that both sides slant inwards.
        double m = right ? -1 : 1;
        svg.line(x - 12 * m, y - 20, x + 8 * m, y - 13, stroked(pal::kInk, 5));
    }
}

void face(Svg& svg, const Coat& c, const Face& f) {
    std::string eyeColour = f.eyeColour.empty() ? c.eye : f.eyeColour;
    if (f.eyes == Eyes::Shades) {
        svg.path(Path().M(-38, -8).L(-8, -8).Q(-8, 14, -23, 14).Q(-38, 14, -38, -8).Z(),
                 inked("#2B2730", 3));
        svg.path(Path().M(38, -8).L(8, -8).Q(8, 14, 23, 14).Q(38, 14, 38, -8).Z(),
                 inked("#2B2730", 3));
        svg.line(-8, -6, 8, -6, stroked(pal::kInk, 3));
        svg.line(-32, -4, -24, -4, stroked(pal::kWhite, 2.5, 0.7));
        svg.line(14, -4, 22, -4, stroked(pal::kWhite, 2.5, 0.7));
    } else {
        eye(svg, -24, 2, f.eyes, eyeColour, false);
        eye(svg, 24, 2, f.eyes, eyeColour, true);
    }
    if (f.blush) {
        svg.ellipse(-42, 22, 10, 6, filled(pal::kPink, 0.6));
        svg.ellipse(42, 22, 10, 6, filled(pal::kPink, 0.6));
    }
    svg.path(Path().M(-6, 15).Q(0, 13, 6, 15).Q(2, 22, 0, 22).Q(-2, 22, -6, 15).Z(),
             inked(c.nose, 2.5));
    Style ink = stroked(pal::kInk, 3.5);
    switch (f.mouth) {
        case Mouth::Smile:
            svg.path(Path().M(0, 22).L(0, 26).M(-12, 25).Q(-6, 33, 0, 26).Q(6, 33, 12, 25), ink);
            break;
        case Mouth::Open:
        case Mouth::Grin: {
            double w = f.mouth == Mouth::Grin ? 18 : 11;
            svg.path(Path().M(-w, 26).Q(0, 46, w, 26).Z(), inked("#B8444A", 3));
            svg.ellipse(0, 35, w * 0.45, 4, filled("#F29C9C"));
            if (f.mouth == Mouth::Grin) svg.rect(-w + 4, 26, 2 * w - 8, 4, 1, filled(pal::kWhite));
            break;
        }
        case Mouth::Flat:
            svg.path(Path().M(0, 22).L(0, 27).M(-9, 29).L(9, 29), ink);
            break;
        case Mouth::O:
            svg.ellipse(0, 31, 5, 6, inked("#B8444A", 2.5));
            break;
        case Mouth::Fangs:
            svg.path(Path().M(0, 22).L(0, 26).M(-12, 25).Q(-6, 33, 0, 26).Q(6, 33, 12, 25), ink);
            svg.path(Path().M(-8, 28).L(-4, 28).L(-6, 35).Z(), inked(pal::kWhite, 1.5));
            svg.path(Path().M(4, 28).L(8, 28).L(6, 35).Z(), inked(pal::kWhite, 1.5));
            break;
    }
    if (f.whiskers) {
        Style w = stroked(pal::kInk, 2.5, 0.85);
        for (double m : {1.0, -1.0}) {
            svg.line(-48 * m, 14, -82 * m, 8, w);
            svg.line(-48 * m, 22, -82 * m, 26, w);
        }
    }
}

// Curved short stripes across a shape, cut to it.
void bodyStripes(Svg& svg, const Poly& shape, double x0, double x1, double yTop, double yBot, int n,
                 const std::string& colour) {
    for (int i = 0; i < n; ++i) {
        // Stripes stand at the middle of n equal slots. Between 82 and 110 with n = 2 that gives x
        // = 89 and 103; the matching call from 146 to 174 gives 153 and 167, mirrored about x =
        // 128.
        double x = x0 + (x1 - x0) * (i + 0.5) / n;
        Poly s = {{x - 5, yTop}, {x + 5, yTop}, {x + 2, yBot}, {x - 2, yBot}};
        fillPoly(svg, clipConvex(s, shape), colour);
    }
}

void sausage(Svg& svg, const std::string& d, const std::string& colour, double w) {
    svg.path(d, stroked(pal::kInk, w + 2 * kOutline));
    svg.path(d, stroked(colour, w));
}

std::string tailColour(const Coat& c) {
    if (c.pattern == Pattern::Points) return c.mark;
    if (c.pattern == Pattern::Calico) return c.mark;
    return c.base;
}

void tailRings(Svg& svg, const Coat& c, const std::string& d, double w) {
    if (c.pattern == Pattern::Stripes) {
        // Dashes along the tail's own path become rings: 7 painted, 9 bare, repeating every 16
        // units. The width has to equal the one given to sausage, or the rings would spill over
        // the ink or stop short of it.
        Style s = stroked(c.mark, w);
        s.dash = "7 9";
        svg.path(d, s);
    }
}

std::string pawColour(const Coat& c) {
    if (c.pattern == Pattern::Points) return c.mark;
    if (c.pattern == Pattern::Tuxedo) return c.light;
    return c.base;
}

}  // namespace

// Numbers start at 1 and wrap: 9 gives the first coat and 0 the eighth. Adding 8 before the
// remainder keeps the index from going negative for numbers down to -7.
const Coat& coat(int number) {
    return kCoats[(number - 1 + 8) % 8];
}

std::string HeadFrame::transform() const {
    // SVG applies the rightmost part to the points first, so the head is scaled and turned about
    // its own centre before it is moved. Turn and scale are left out when they would change
    // nothing.
    std::string t = translate(x, y);
    if (rot != 0) t += " " + rotate(rot);
    if (s != 1) t += " " + scale(s);
    return t;
}

// The ears come first so that the head covers their roots. The outline is a separate ellipse with
// no fill, drawn after markings and shade so they can't cover the inner half of its stroke, and
// the face goes on top.
void drawHead(Svg& svg, const Coat& c, const Face& f, const HeadFrame& at) {
    svg.push(at.transform());
    ear(svg, c, true);
    ear(svg, c, false);
    svg.ellipse(0, 0, kHeadRx, kHeadRy, filled(c.base));
    headMarkings(svg, c);
    shadeEllipse(svg, 0, 0, kHeadRx, kHeadRy);
    svg.ellipse(0, 0, kHeadRx, kHeadRy, inked("none"));
    face(svg, c, f);
    svg.pop();
}

std::string standingTailPath(double swing) {
    // The root at (160, 236) stays put and swing shifts the later points by growing shares, so the
    // tail bends rather than slides. A swing of 10 moves the joint from x = 212 to 218 and the tip
    // from 228 to 242.
    Path p;
    double s = swing;
    p.M(160, 236)
        .C(200, 240, 222 + s * 0.3, 214, 212 + s * 0.6, 186)
        .C(204 + s, 164, 214 + s * 1.2, 150, 228 + s * 1.4, 152);
    return p.str();
}

void drawStandingTail(Svg& svg, const Coat& c, double swing) {
    std::string d = standingTailPath(swing);
    sausage(svg, d, tailColour(c), 16);
    tailRings(svg, c, d, 16);
}

// Has to follow the tail, whose root it covers, and precede the head.
void drawStandingBody(Svg& svg, const Coat& c) {
    Poly body = ellipsePoly(kBodyX, kBodyY, kBodyRx, kBodyRy, 120);
    svg.ellipse(kBodyX, kBodyY, kBodyRx, kBodyRy, filled(c.base));
    switch (c.pattern) {
        case Pattern::Stripes:
            bodyStripes(svg, body, 82, 110, 176, 206, 2, c.mark);
            bodyStripes(svg, body, 146, 174, 176, 206, 2, c.mark);
            break;
        case Pattern::Calico:
            fillPoly(svg, clipConvex(ellipsePoly(100, 214, 26, 24), body), c.mark2);
            fillPoly(svg, clipConvex(ellipsePoly(166, 196, 26, 30), body), c.mark);
            break;
        case Pattern::Tuxedo:
            fillPoly(svg, clipConvex(ellipsePoly(128, 206, 24, 34), body), c.light);
            break;
        default:
            break;
    }
    // Tuxedo is left out because its case has already painted a taller light bib.
    if (c.light.size() && c.pattern != Pattern::Tuxedo) {
        fillPoly(svg, clipConvex(ellipsePoly(128, 216, 24, 26), body), c.light);
    }
    shadeEllipse(svg, kBodyX, kBodyY, kBodyRx, kBodyRy);
    svg.ellipse(kBodyX, kBodyY, kBodyRx, kBodyRy, inked("none"));
    // Calico haunches repeat the colour of the body patch on their side: mark2 left, mark right.
    std::string haunch = c.pattern == Pattern::Calico ? c.mark2 : c.base;
    svg.ellipse(96, 230, 20, 16, inked(haunch));
    svg.ellipse(160, 230, 20, 16, inked(c.pattern == Pattern::Calico ? c.mark : c.base));
    svg.path(closedPath(outsideEllipse(ellipsePoly(160, 230, 20, 16), 156, 226, 20, 16)),
             filled(kShade, kShadeOpacity));
    drawPaw(svg, c, {112, 242}, 0);
    drawPaw(svg, c, {144, 242}, 0);
}

void drawArm(Svg& svg, const Coat& c, const Arm& arm) {
    Path p;
    p.M(arm.shoulder.x, arm.shoulder.y).L(arm.paw.x, arm.paw.y);
    sausage(svg, p.str(), c.pattern == Pattern::Points ? c.mark : c.base, 14);
}

void drawPaw(Svg& svg, const Coat& c, P at, double r) {
    std::string colour = pawColour(c);
    // A radius of 0 or less selects the floor foot, whose size is fixed; a positive one gives a
    // raised paw showing its pad. For r = 10 the pad has radius 3.8 and sits 2 below the centre.
    if (r <= 0) {  // a front foot on the floor
        svg.ellipse(at.x, at.y, 13, 8, inked(colour));
        svg.line(at.x - 4, at.y + 1, at.x - 4, at.y + 6, stroked(pal::kInk, 2.5));
        svg.line(at.x + 4, at.y + 1, at.x + 4, at.y + 6, stroked(pal::kInk, 2.5));
        return;
    }
    svg.circle(at.x, at.y, r, inked(colour));
    svg.circle(at.x, at.y + r * 0.2, r * 0.38, filled(pal::kPink, 0.8));
}

void drawCatStanding(Svg& svg, const Coat& c, const Face& f) {
    drawStandingTail(svg, c);
    drawStandingBody(svg, c);
    drawHead(svg, c, f, kStandHead);
}

std::string sleepingTailPath() {
    return Path().M(222, 200).C(246, 226, 218, 246, 174, 246).C(146, 246, 118, 244, 100, 238).str();
}

// Unlike the standing pose, the tail comes after the body because it curls round in front; the paw
// at (108, 236) then lies over its end at (100, 238).
void drawCatAsleep(Svg& svg, const Coat& c, bool zzz) {
    Poly body = ellipsePoly(kSleepX, kSleepY, kSleepRx, kSleepRy, 140);
    svg.ellipse(kSleepX, kSleepY, kSleepRx, kSleepRy, filled(c.base));
    switch (c.pattern) {
        case Pattern::Stripes:
            bodyStripes(svg, body, 120, 226, 150, 182, 5, c.mark);
            break;
        case Pattern::Calico:
            fillPoly(svg, clipConvex(ellipsePoly(160, 176, 34, 24), body), c.mark);
            fillPoly(svg, clipConvex(ellipsePoly(206, 204, 24, 26), body), c.mark2);
            break;
        case Pattern::Points: {
            // The colour deepens towards the tail. The patch begins at x = 166, where a fifth of
            // the mark is already mixed in.
            std::string g = svg.linear(150, 0, 230, 0, {{0, c.base}, {1, c.mark}});
            fillPoly(svg, clipConvex(ellipsePoly(206, 196, 40, 40), body), g);
            break;
        }
        default:
            break;
    }
    shadeEllipse(svg, kSleepX, kSleepY, kSleepRx, kSleepRy);
    svg.ellipse(kSleepX, kSleepY, kSleepRx, kSleepRy, inked("none"));
    std::string d = sleepingTailPath();
    sausage(svg, d, tailColour(c), 14);
    tailRings(svg, c, d, 14);
    drawHead(svg, c, Face{Eyes::Closed, Mouth::Smile, true, true, ""}, kSleepHead);
    drawPaw(svg, c, {72, 232}, 0);
    drawPaw(svg, c, {108, 236}, 0);
    if (zzz) {
        double sizes[3] = {14, 11, 8};
        P at[3] = {{178, 124}, {200, 100}, {220, 80}};
        for (int i = 0; i < 3; ++i) {
            double s = sizes[i];
            // Top left, top right, bottom left, bottom right: four points in one line make a Z.
            // Sizes shrink as the letters rise.
            svg.polyline({{at[i].x - s / 2, at[i].y - s / 2},
                          {at[i].x + s / 2, at[i].y - s / 2},
                          {at[i].x - s / 2, at[i].y + s / 2},
                          {at[i].x + s / 2, at[i].y + s / 2}},
                         stroked("#6C7FA8", 4));
        }
    }
}

void drawCatHead(Svg& svg, const Coat& c) {
    drawHead(svg, c, Face{}, kStandHead);
}

Poly standingTorso() {
    // The ellipse is cut to x 80 to 176 and y 150 to 228, then loses the part behind the head.
    // Taking 2 off the head's radii lets the torso run slightly under the head's edge, so no gap
    // shows between them.
    Poly t =
        clipConvex(ellipsePoly(kBodyX, kBodyY, kBodyRx, kBodyRy, 140), rectPoly(80, 150, 96, 78));
    return outsideEllipse(t, kStandHead.x, kStandHead.y, kHeadRx - 2, kHeadRy - 2);
}

Poly sleepingTorso() {
    // The sleeping head is scaled, so the inset of 2 is taken from the radii before multiplying by
    // the frame's s.
    Poly t = clipConvex(ellipsePoly(kSleepX, kSleepY, kSleepRx, kSleepRy, 160),
                        rectPoly(40, 150, 178, 72));
    return outsideEllipse(t, kSleepHead.x, kSleepHead.y, (kHeadRx - 2) * kSleepHead.s,
                          (kHeadRy - 2) * kSleepHead.s);
}

}  // namespace art
