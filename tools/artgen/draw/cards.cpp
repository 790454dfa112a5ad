/*
 * Turns a card id into a finished picture: it looks up the card's dressing, paints a patterned
 * backdrop with the group's emblem, and sets a dressed cat or a sealed piece over it. addCards
 * queues one deferred drawing per card, and drawCard does the work when called. One random
 * generator, seeded from the id, serves the backdrop first and the cat second. Adding, removing or
 * reordering a draw therefore changes what follows it, down to the tilt of the cat's head.
 */
#include "draw/cards.h"

#include <cmath>
#include <cstdio>

#include "draw/card_parts.h"
#include "draw/card_table.h"
#include "draw/cat.h"
#include "draw/catalog.h"
#include "draw/emblems.h"
#include "draw/palette.h"

namespace art {

const double kCardW = 180, kCardH = 270;

namespace {

// Both ends are inclusive. The rows of kGroups run from 0 to 168 without gap or overlap, so a new
// range has to be taken out of its neighbours.
struct Range {
    int first, last, group;
};
// The groups in catalogue order; the special rows are listed on their own.
const Range kGroups[] = {{0, 7, 1},      {8, 12, 2},     {13, 13, 99},   {14, 25, 3},
                         {26, 34, 4},    {35, 45, 5},    {46, 53, 6},    {54, 61, 7},
                         {62, 76, 8},    {77, 87, 9},    {88, 88, 99},   {89, 102, 10},
                         {103, 117, 11}, {118, 140, 12}, {141, 153, 13}, {154, 158, 14},
                         {159, 163, 98}, {164, 164, 99}, {165, 168, 98}};

// The number written in the picture path: the card number, or the serial of the special
// legendary rows at the end; and the group the path names (the group set at that point).
void pathParts(int id, int& group, int& number) {
    // Card 0 becomes number 1, and card 88 keeps its number 89 but is filed under 9, where
    // cardGroup gives 99. Cards 159 to 168 are filed under 14 as 1 to 10, which can't clash with
    // that group's own cards, numbered 155 to 159.
    number = id + 1;
    group = cardGroup(id);
    if (id == 88) group = 9;
    if (id >= 159) {
        group = 14;
        number = id - 158;
    }
}

// A kind that isn't one of the two legs or two arms falls through to the head. Limbs are written
// once and mirrored about x = 128 by m.
void piece(Svg& svg, const std::string& kind) {
    const std::string gold = "#C99A2E", band = "#7B5EA7";
    // The sealing circle behind every piece.
    svg.circle(128, 128, 104, stroked("#F9D25B", 6, 0.7));
    svg.circle(128, 128, 88, stroked("#F9D25B", 3, 0.6));
    // Steps of 144 degrees skip a point each time, so the five chords close into a five-pointed
    // star whose tips touch the ring of radius 88.
    for (int i = 0; i < 5; ++i) {
        double a = (-90 + 144 * i) * kPi / 180, b = (-90 + 144 * (i + 1)) * kPi / 180;
        svg.line(128 + 88 * std::cos(a), 128 + 88 * std::sin(a), 128 + 88 * std::cos(b),
                 128 + 88 * std::sin(b), stroked("#F9D25B", 3, 0.6));
    }
    // The same curve is stroked twice, ink first and 12 wider, which leaves 6 units of outline on
    // both sides of the gold. q is the quadratic curve's own formula at t, so the gems sit on its
    // centre line.
    auto limb = [&](P a, P b, P c, double w) {
        Path p;
        p.M(a.x, a.y).Q(b.x, b.y, c.x, c.y);
        svg.path(p, stroked(pal::kInk, w + 12));
        svg.path(p, stroked(gold, w));
        // Seals along the limb: purple gems at a third and two thirds of its length.
        for (double t : {0.33, 0.7}) {
            double u = 1 - t;
            P q{u * u * a.x + 2 * u * t * b.x + t * t * c.x,
                u * u * a.y + 2 * u * t * b.y + t * t * c.y};
            svg.circle(q.x, q.y, w * 0.28, inked(band, 4));
        }
    };
    if (kind == "leg-l" || kind == "leg-r") {
        double m = kind == "leg-l" ? 1 : -1;
        limb({128 - 20 * m, 40}, {128 + 20 * m, 130}, {128 - 4 * m, 206}, 40);
        svg.ellipse(128 - 16 * m, 216, 36, 20, inked(gold));
        svg.path(Path()
                     .M(128 - 40 * m, 222)
                     .L(128 - 40 * m, 232)
                     .M(128 - 24 * m, 226)
                     .L(128 - 24 * m, 234),
                 stroked(pal::kInk, 3));
    } else if (kind == "arm-l" || kind == "arm-r") {
        double m = kind == "arm-l" ? 1 : -1;
        limb({128 + 70 * m, 200}, {128 + 40 * m, 110}, {128 - 30 * m, 70}, 30);
        svg.circle(128 - 36 * m, 62, 22, inked(gold));
        for (int i = 0; i < 3; ++i)
            svg.line(128 - 46 * m + i * 10 * m, 44, 128 - 46 * m + i * 10 * m, 54,
                     stroked(pal::kInk, 3));
    } else {  // the head
        drawHead(svg, coat(1), faceFor("glow"), {128, 140, 0, 1.2});
        drawHeadgear(svg, "crown:#7B5EA7", {128, 140, 0, 1.2});
        svg.path(Path().M(30, 210).Q(128, 170, 226, 210), [] {
            Style s = stroked("#A7B1BC", 8);
            s.dash = "8 5";
            return s;
        }());
    }
    Style chain = stroked("#A7B1BC", 7);
    chain.dash = "8 5";
    svg.path(Path().M(30, 60).L(226, 196).str(), chain);
}

// A coat of 0 marks a sealed piece, and its head field then names the piece instead of headgear.
// Otherwise the calls run from back to front, with held things last. The head and both headgear
// calls share one frame, so a hat tilts with the head.
void character(Svg& svg, const CardLook& look, Rng& rng) {
    if (look.coat == 0) {
        piece(svg, look.head);
        return;
    }
    const Coat& c = coat(look.coat);
    double tilt = rng.uniform(-6, 6);
    HeadFrame head{128, 128, tilt, 1};
    drawBack(svg, look.back);
    drawStandingTail(svg, c, rng.uniform(-14, 10));
    drawStandingBody(svg, c);
    drawGarb(svg, look.garb, look.c1, look.c2);
    drawHeadgearBehind(svg, look.head, head);
    drawHead(svg, c, faceFor(look.face), head);
    drawHeadgear(svg, look.head, head);
    drawHeld(svg, look.held, c);
}

// The card's own outline; patterns are cut to it so the rounded corners stay clear.
Poly cardOutline() {
    // Four quarter arcs of seven points, clockwise on screen. The order of centres has to match
    // the angles: c = 0 runs from (186, 0) to (200, 14).
    Poly p;
    const double r = 14, w = kCardVbW, h = kCardVbH;
    const P centres[4] = {{w - r, r}, {w - r, h - r}, {r, h - r}, {r, r}};
    for (int c = 0; c < 4; ++c)
        for (int i = 0; i <= 6; ++i) {
            double a = (-90 + 90 * c + 15 * i) * kPi / 180;
            p.push_back({centres[c].x + r * std::cos(a), centres[c].y + r * std::sin(a)});
        }
    return p;
}

void backdrop(Svg& svg, int group, int variant, const std::string& colour, Rng& rng) {
    std::string top = lighter(colour, 0.22), bottom = darker(colour, 0.18);
    svg.rect(0, 0, kCardVbW, kCardVbH, 14,
             filled(svg.linear(0, 0, 0, 210, {{0, top}, {1, bottom}})));
    // One of four soft patterns, turned and placed by the card, so neighbours differ.
    const Poly card = cardOutline();
    // Shapes gather in one path and are filled once, so the thin white doesn't build up where
    // pieces meet.
    std::string shapes;
    auto add = [&](const Poly& p) {
        Poly q = clipConvex(p, card);
        if (q.size() >= 3) shapes += closedPath(q);
    };
    int pattern = rng.below(4);
    double cx = rng.uniform(60, 140), cy = rng.uniform(60, 130);
    if (pattern == 0) {
        // Alternate sectors are painted. Length 300 clears the farthest card corner, about 278
        // from the centre at worst.
        int n = 10 + rng.below(8);
        double turn = rng.uniform(0, 360);
        for (int i = 0; i < n; i += 2) {
            double a0 = (turn + 360.0 * i / n) * kPi / 180,
                   a1 = (turn + 360.0 * (i + 1) / n) * kPi / 180;
            add({{cx, cy},
                 {cx + 300 * std::cos(a0), cy + 300 * std::sin(a0)},
                 {cx + 300 * std::cos(a1), cy + 300 * std::sin(a1)}});
        }
    } else if (pattern == 1) {
        double step = rng.uniform(18, 28);
        // Alternate rows shift by half a step. With step 20, row y = 10 starts at x = 10, while y
        // = 30 leaves 30 mod 40 = 30, not below 20, and starts at x = 20.
        for (double y = 10; y < 200; y += step)
            for (double x = std::fmod(y, 2 * step) < step ? 10 : 10 + step / 2; x < 200; x += step)
                add(ellipsePoly(x, y, step * 0.16, step * 0.16, 16));
    } else if (pattern == 2) {
        double step = rng.uniform(22, 34), slope = rng.uniform(-1, 1) > 0 ? 1 : -1;
        // Bands lean 200 sideways over their height of 210, so the sweep starts 200 left of the
        // card and ends 200 right of it to fill the corners for either slope.
        for (double x = -200; x < 400; x += step * 2)
            add({{x, 0}, {x + step, 0}, {x + step + 200 * slope, 210}, {x + 200 * slope, 210}});
    } else {
        // Rings, built from short quads so each piece can be cut to the card.
        for (double r = 20; r < 240; r += rng.uniform(22, 30))
            for (int i = 0; i < 48; ++i) {
                double a0 = 2 * kPi * i / 48, a1 = 2 * kPi * (i + 1) / 48;
                add({{cx + (r - 3.5) * std::cos(a0), cy + (r - 3.5) * std::sin(a0)},
                     {cx + (r + 3.5) * std::cos(a0), cy + (r + 3.5) * std::sin(a0)},
                     {cx + (r + 3.5) * std::cos(a1), cy + (r + 3.5) * std::sin(a1)},
                     {cx + (r - 3.5) * std::cos(a1), cy + (r - 3.5) * std::sin(a1)}});
            }
    }
    svg.path(shapes, filled(pal::kWhite, 0.1));
    double ex = rng.uniform(76, 124), ey = rng.uniform(90, 114), es = rng.uniform(1.15, 1.4),
           er = rng.uniform(-18, 18);
    svg.push(translate(ex, ey) + " " + rotate(er) + " " + scale(es));
    drawEmblem(svg, group, variant, pal::kWhite, 0.2);
    svg.pop();
    // The lower third is where the frame prints the name; keep it calm.
    svg.rect(0, 204, kCardVbW, 96, 14, filled(darker(colour, 0.3)));
    // Squares off the two upper corners that the rounded band leaves open; its 20 units outreach
    // the radius of 14.
    svg.rect(0, 204, kCardVbW, 20, 0, filled(darker(colour, 0.3)));
    svg.ellipse(100, 204, 66, 9, filled(pal::kInk, 0.25));
}

}  // namespace

// An id outside 0 to 168 matches no range and is given group 1.
int cardGroup(int id) {
    for (const auto& r : kGroups)
        if (id >= r.first && id <= r.last) return r.group;
    return 1;
}

std::string cardPath(int id) {
    int group, number;
    pathParts(id, group, number);
    char buf[32];
    std::snprintf(buf, sizeof buf, "CardsSprites/%02d%03d", group, number);
    return buf;
}

std::string groupColour(int group) {
    switch (group) {
        case 1:
            return "#3B6E8F";
        case 2:
            return "#5B8E7D";
        case 3:
            return "#5D4E8C";
        case 4:
            return "#E08E8E";
        case 5:
            return "#5F92CC";
        case 6:
            return "#6C7A89";
        case 7:
            return "#D39E4E";
        case 8:
            return "#6FA35A";
        case 9:
            return "#A8467F";
        case 10:
            return "#DE7038";
        case 11:
            return "#3F98BE";
        case 12:
            return "#A83544";
        case 13:
            return "#46703F";
        case 14:
            return "#4A5A8C";
        case 98:
            return "#C99A2E";
        default:
            return "#3A3352";
    }
}

std::string drawCard(int id) {
    const CardLook& look = cardLook(id);
    int group = cardGroup(id);
    Rng rng(0xCA7CA4D5ull + static_cast<unsigned long long>(id) * 7919ull);
    Svg svg(kCardW, kCardH, kCardVbW, kCardVbH);
    std::string colour = look.bg[0] ? look.bg : groupColour(group);
    // Group 3 starts at card 14, so its emblem variants count from 0 to 11; elsewhere the id
    // itself is passed.
    int variant = group == 3 ? id - 14 : id;
    backdrop(svg, group, variant, colour, rng);
    double s = 0.74;
    // Puts the cat's centre line, x = 128, at the card's middle: 5.28 + 128 * 0.74 = 100. Its
    // floor lands at y = 206, just inside the name band.
    svg.push(translate(100 - 128 * s, 206 - kFloorY * s) + " " + scale(s));
    character(svg, look, rng);
    svg.pop();
    return svg.str();
}

void addCards(Catalog& out) {
    // id is captured by value because the drawing may run after the loop variable is gone.
    for (int id = 0; id < kCardCount; ++id)
        out.push_back({cardPath(id), "cards", [id] { return drawCard(id); }});
}

}  // namespace art
