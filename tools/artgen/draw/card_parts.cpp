/*
 * Turns short text keys into drawing calls for one dressed-up cat. For worn, held and back items a
 * key is split at '+', each piece is parted into a name and an optional colour, and the name finds
 * a table entry that draws the item; garments and faces match the whole key instead. Call order is
 * painting order, because later shapes cover earlier ones: what sits behind the body or head must
 * be drawn before it, and a held item goes between its arm and its paw. The calls share the Svg
 * passed in, including the transform opened by push and closed by pop.
 */
#include "draw/card_parts.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include "draw/card_parts_tables.h"
#include "draw/clothes.h"
#include "draw/palette.h"

namespace art {

using namespace parts;

namespace {

// The lookup comes before any drawing, so an unknown prop throws without leaving a lone arm in the
// picture. The prop's hold then picks the arm, the place of the grip and the layering. Holds with
// different arms can share a key: "sword+shieldL" draws one raised arm and one on the other side.
void placeProp(Svg& svg, const Coat& c, const std::string& part) {
    std::string name;
    std::string colour = colourArg(part, name);
    auto it = propTable().find(name);
    if (it == propTable().end()) throw std::runtime_error("unknown prop: " + name);
    const Prop& p = it->second;
    switch (p.hold) {
        // Arm first, prop next, paw last: the paw covers the grip and so seems to close round it.
        // The translate puts the prop's (0, 0) on the paw, so moving the paw takes the prop along.
        // Left and Side follow the same steps.
        case Hold::Raise: {
            Arm a{{160, 196}, {190, 154}};
            drawArm(svg, c, a);
            svg.push(translate(a.paw.x, a.paw.y));
            p.draw(svg, colour);
            svg.pop();
            drawPaw(svg, c, a.paw);
            break;
        }
        case Hold::Left: {
            Arm a{{96, 196}, {74, 206}};
            drawArm(svg, c, a);
            svg.push(translate(a.paw.x, a.paw.y));
            p.draw(svg, colour);
            svg.pop();
            drawPaw(svg, c, a.paw);
            break;
        }
        case Hold::Side: {
            Arm a{{160, 198}, {184, 212}};
            drawArm(svg, c, a);
            svg.push(translate(a.paw.x, a.paw.y));
            p.draw(svg, colour);
            svg.pop();
            drawPaw(svg, c, a.paw);
            break;
        }
        // Both arms lie under the prop and both paws over it, so the item looks clasped. The
        // origin is fixed at (128, 206) between the paws: the ship, drawn from -70 to 70, lands on
        // x 58 to 198.
        case Hold::Front: {
            Arm l{{100, 198}, {110, 210}}, r{{156, 198}, {146, 210}};
            drawArm(svg, c, l);
            drawArm(svg, c, r);
            svg.push(translate(128, 206));
            p.draw(svg, colour);
            svg.pop();
            drawPaw(svg, c, l.paw, 9);
            drawPaw(svg, c, r.paw, 9);
            break;
        }
        // No arm is drawn. The bat reaches 44 to either side and so covers x 162 to 250, which
        // leaves little room before the canvas edge at 256.
        case Hold::Float:
            svg.push(translate(206, 70));
            p.draw(svg, colour);
            svg.pop();
            break;
        // No translate here: worn items are written in canvas coordinates and land where their
        // numbers say.
        case Hold::Worn:
            p.draw(svg, colour);
            break;
    }
}

// ---- things on the back, behind the cat ----
void wing(Svg& svg, double m, const std::string& c) {
    // m is 1 or -1 and multiplies each distance from the centre line x = 128, so one outline
    // serves both sides: the root is at x 148 or 108 and the far end at 252 or 4.
    Path p;
    p.M(128 + 20 * m, 196)
        .C(128 + 70 * m, 120, 128 + 120 * m, 110, 128 + 124 * m, 140)
        .C(128 + 110 * m, 150, 128 + 118 * m, 168, 128 + 100 * m, 176)
        .C(128 + 96 * m, 190, 128 + 80 * m, 200, 128 + 40 * m, 214)
        .Z();
    svg.path(p, inked(c));
    svg.path(Path()
                 .M(128 + 60 * m, 170)
                 .Q(128 + 90 * m, 150, 128 + 110 * m, 146)
                 .M(128 + 60 * m, 190)
                 .Q(128 + 86 * m, 176, 128 + 100 * m, 172),
             stroked(darker(c, 0.2), 4));
}

// Built on first use and kept for the rest of the run. Entries that leave their second parameter
// unnamed ignore a colour in the key, so "onewing:#FFFFFF" is as dark as plain "onewing".
const std::map<std::string, std::function<void(Svg&, const std::string&)>>& backTable() {
    static const std::map<std::string, std::function<void(Svg&, const std::string&)>> t = {
        {"wings",
         [](Svg& s, const std::string& c) {
             wing(s, -1, c.empty() ? pal::kWhite : c);
             wing(s, 1, c.empty() ? pal::kWhite : c);
         }},
        {"onewing", [](Svg& s, const std::string&) { wing(s, -1, "#2F2A33"); }},
        {"batwings",
         [](Svg& s, const std::string& c) {
             for (double m : {1.0, -1.0}) {
                 Path p;
                 p.M(128 + 20 * m, 190)
                     .L(128 + 118 * m, 120)
                     .Q(128 + 110 * m, 150, 128 + 120 * m, 170)
                     .Q(128 + 96 * m, 164, 128 + 96 * m, 184)
                     .Q(128 + 76 * m, 180, 128 + 70 * m, 200)
                     .Q(128 + 50 * m, 196, 128 + 40 * m, 214)
                     .Z();
                 s.path(p, inked(c.empty() ? "#4F7C4A" : c));
             }
         }},
        {"cape",
         [](Svg& s, const std::string& c) {
             s.path(Path().M(86, 176).L(170, 176).L(200, 248).Q(128, 236, 56, 248).Z(),
                    inked(c.empty() ? pal::kRed : c));
         }},
        {"swords",
         [](Svg& s, const std::string&) {
             // A wide ink line under a narrower coloured one gives an outline: 12 against 6 leaves
             // 3 showing on each side. The first sword is finished before the second starts, so
             // the second crosses over it.
             s.line(70, 250, 190, 120, stroked(pal::kInk, 12));
             s.line(70, 250, 190, 120, stroked("#DDE6EE", 6));
             s.line(186, 250, 66, 120, stroked(pal::kInk, 12));
             s.line(186, 250, 66, 120, stroked("#DDE6EE", 6));
         }},
        {"quiver",
         [](Svg& s, const std::string&) {
             // Turning about (80, 170) tilts quiver and arrows as one, so they can be laid out
             // upright: the arrows start at x 70, 77 and 84, inside the box from 64 to 90.
             s.push(rotate(30, 80, 170));
             s.rect(64, 120, 26, 80, 6, inked("#8A5A3B"));
             for (int i = 0; i < 3; ++i)
                 s.path(Path().M(70 + i * 7, 120).L(66 + i * 7, 100).L(74 + i * 7, 100).Z(),
                        inked(pal::kRed, 2.5));
             s.pop();
         }},
        {"scorpiontail",
         [](Svg& s, const std::string&) {
             Path p;
             p.M(160, 232).C(230, 230, 240, 150, 200, 110).Q(186, 96, 170, 104);
             s.path(p, stroked(pal::kInk, 24));
             s.path(p, stroked("#B23A48", 12));
             s.path(Path().M(170, 96).L(156, 108).L(172, 112).Z(), inked("#B23A48", 4));
         }},
        {"hydra",
         [](Svg& s, const std::string&) {
             const P heads[3] = {{34, 96}, {128, 26}, {222, 96}};
             for (P h : heads) {
                 Path p;
                 // The neck stops 10 below the head's centre, inside an ellipse that reaches 15
                 // down, so the head drawn afterwards hides the open end.
                 p.M(128, 200).Q(h.x, 170, h.x, h.y + 10);
                 s.path(p, stroked(pal::kInk, 26));
                 s.path(p, stroked("#4F7C4A", 14));
                 s.ellipse(h.x, h.y, 22, 15, inked("#4F7C4A"));
                 s.circle(h.x - 8, h.y - 4, 3, filled(pal::kRed));
                 s.circle(h.x + 8, h.y - 4, 3, filled(pal::kRed));
                 s.path(Path().M(h.x - 6, h.y + 6).L(h.x, h.y + 16).L(h.x + 6, h.y + 6),
                        stroked(pal::kInk, 3));
             }
         }},
        {"coderain",
         [](Svg& s, const std::string&) {
             // Remainders give uneven but repeatable streaks. Starts stay below 60 and ends at 120
             // or more, so no streak is shorter than 60; i = 2 runs from y 14 to 226.
             for (int i = 0; i < 14; ++i) {
                 double x = 12 + i * 18;
                 Style st = stroked("#3DDC84", 4, 0.8);
                 st.dash = "6 6";
                 s.line(x, (i * 37) % 60, x, 120 + (i * 53) % 120, st);
             }
         }},
        {"rays",
         [](Svg& s, const std::string& c) {
             for (int i = 0; i < 12; ++i) {
                 // Twelve wedges 30 degrees apart, each 0.24 radians wide (about 14 degrees), so
                 // the gaps between them are a little wider than the rays.
                 double a = 2 * kPi * i / 12;
                 s.path(Path()
                            .M(128, 128)
                            .L(128 + 140 * std::cos(a - 0.12), 128 + 140 * std::sin(a - 0.12))
                            .L(128 + 140 * std::cos(a + 0.12), 128 + 140 * std::sin(a + 0.12))
                            .Z(),
                        filled(c.empty() ? pal::kGold : c, 0.5));
             }
         }},
        {"orbit",
         [](Svg& s, const std::string&) {
             s.ellipse(128, 128, 120, 40, stroked("#F2C14E", 5, 0.8));
             s.circle(18, 120, 12, inked("#4FA3E0", 4));
             s.circle(230, 150, 9, inked("#E85D5D", 4));
             s.circle(190, 40, 14, inked("#8FB86B", 4));
         }},
    };
    return t;
}

// An item that must lie under the head has to be named here as well as in the head table, or it is
// drawn in front.
bool behindHead(const std::string& name) {
    return name == "mane";
}

// Runs over the same key once per layer and skips the parts of the other layer. The skip comes
// before the lookup, so a misspelt name counts as a front item and throws in the front pass, not
// in the behind one.
void headgear(Svg& svg, const std::string& key, const HeadFrame& at, bool behind) {
    svg.push(at.transform());
    for (const auto& part : split(key)) {
        std::string name;
        std::string colour = colourArg(part, name);
        if (behindHead(name) != behind) continue;
        auto it = headTable().find(name);
        if (it == headTable().end()) throw std::runtime_error("unknown headgear: " + name);
        it->second(svg, colour);
    }
    svg.pop();
}

}  // namespace

void drawHeadgear(Svg& svg, const std::string& key, const HeadFrame& at) {
    headgear(svg, key, at, false);
}
void drawHeadgearBehind(Svg& svg, const std::string& key, const HeadFrame& at) {
    headgear(svg, key, at, true);
}

// Items are painted in key order: in "cape+swords" the swords lie over the cape.
void drawBack(Svg& svg, const std::string& key) {
    for (const auto& part : split(key)) {
        std::string name;
        std::string colour = colourArg(part, name);
        auto it = backTable().find(name);
        if (it == backTable().end()) throw std::runtime_error("unknown back item: " + name);
        it->second(svg, colour);
    }
}

void drawHeld(Svg& svg, const std::string& key, const Coat& coat) {
    for (const auto& part : split(key)) placeProp(svg, coat, part);
}

// Lays down the torso in c1, puts the pattern on top, then the shade and last the outline. The
// torso shape is the same for each pattern, so a new one needs only its own branch.
void drawGarb(Svg& svg, const std::string& key, const std::string& c1, const std::string& c2) {
    if (key.empty() || key == "none") return;
    // Just the last character is read, so the key must end in a digit: "wardrobe3" asks for
    // garment 3. c1 and c2 play no part here.
    if (key.rfind("wardrobe", 0) == 0) {
        drawGarment(svg, key.back() - '0', standingTorso());
        return;
    }
    Poly area = standingTorso();
    svg.path(closedPath(area), filled(c1));
    // Cuts a pattern piece to the torso, which lets the branches below use oversized shapes. A
    // result with fewer than three points has no area and is dropped.
    auto clip = [&](const Poly& p, const std::string& c) {
        Poly q = clipConvex(area, p);
        if (q.size() >= 3) svg.path(closedPath(q), filled(c));
    };
    if (key == "stripes") {
        // Odd bands only, at y 169, 187, 205 and 223; the bands between them stay in c1.
        for (int i = 0; i < 8; ++i)
            if (i % 2) clip(rectPoly(70, 160 + i * 9, 120, 9), c2);
    } else if (key == "armor") {
        clip(rectPoly(70, 196, 120, 8), c2);
        clip(ellipsePoly(128, 182, 20, 12), lighter(c1, 0.3));
        for (double x : {104.0, 152.0}) svg.circle(x, 206, 3, filled(c2));
        // The shoulder plates go straight to the Svg, not through clip, so the torso edge does not
        // cut them.
        svg.ellipse(86, 186, 16, 12, inked(c1, 5));
        svg.ellipse(170, 186, 16, 12, inked(c1, 5));
    } else if (key == "robe") {
        clip({{70, 230}, {70, 246}, {190, 170}, {190, 154}}, c2);
    } else if (key == "suit") {
        clip({{114, 168}, {142, 168}, {128, 214}}, pal::kWhite);
        clip({{124, 176}, {132, 176}, {134, 206}, {128, 214}, {122, 206}}, c2);
    } else if (key == "dots") {
        // Three rows of three. The middle row is shifted by 18, half the column step of 36: i = 4
        // lands at (146, 200).
        for (int i = 0; i < 9; ++i)
            clip(ellipsePoly(92 + (i % 3) * 36 + (i / 3 % 2) * 18, 184 + (i / 3) * 16, 5, 5, 16),
                 c2);
    } else if (key == "vest") {
        clip(rectPoly(70, 150, 40, 90), c2);
        clip(rectPoly(146, 150, 40, 90), c2);
    } else if (key == "sailorsuit") {
        clip({{96, 168}, {160, 168}, {128, 200}}, c2);
        clip(rectPoly(70, 214, 120, 20), c2);
        svg.path(Path().M(120, 196).L(136, 196).L(128, 208).Z(), inked(pal::kRed, 3));
    } else if (key == "wrap") {
        for (int i = 0; i < 7; ++i)
            clip({{70, 160.0 + i * 12},
                  {190, 170.0 + i * 12},
                  {190, 174.0 + i * 12},
                  {70, 164.0 + i * 12}},
                 c2);
    } else if (key == "belt") {
        clip(rectPoly(70, 214, 120, 10), c2);
        svg.rect(120, 212, 16, 14, 3, inked(pal::kGold, 3));
    } else if (key != "plain") {
        throw std::runtime_error("unknown garb: " + key);
    }
    // A faint ink triangle darkens the lower right over whatever pattern was drawn.
    Poly shade = clipConvex(area, {{140, 250}, {200, 150}, {200, 250}});
    if (shade.size() >= 3) svg.path(closedPath(shade), filled(pal::kInk, 0.12));
    // Outline without a fill, drawn last because the pieces above run right up to the edge and
    // would cover its inner half.
    svg.path(closedPath(area), inked("none"));
}

// Takes a single item, with no splitting at '+', and ignores the hold, so no arm or paw appears.
// It suits props drawn around a grip; worn ones carry canvas coordinates and would be shifted by
// `at`.
void drawPropAt(Svg& svg, const std::string& key, P at, double angle) {
    std::string name;
    std::string colour = colourArg(key, name);
    auto it = propTable().find(name);
    if (it == propTable().end()) throw std::runtime_error("unknown prop: " + name);
    // The rightmost transform acts first: the prop turns about its grip and is then moved. The
    // other order would swing `at` itself round the canvas corner. At 90 degrees a tip at (0, -90)
    // ends up 90 to the right of `at`.
    svg.push(translate(at.x, at.y) + " " + rotate(angle));
    it->second.draw(svg, colour);
    svg.pop();
}

// Rows are filled by position and must follow the field order of Face. The caller gets a copy it
// can change freely. An empty key throws too; "none" is the entry for a blank face.
Face faceFor(const std::string& key) {
    static const std::map<std::string, Face> faces = {
        {"open", {Eyes::Open, Mouth::Smile, true, true, ""}},
        {"happy", {Eyes::Happy, Mouth::Open, true, true, ""}},
        {"wink", {Eyes::Wink, Mouth::Grin, true, true, ""}},
        {"angry", {Eyes::Angry, Mouth::Fangs, false, true, ""}},
        {"brave", {Eyes::Angry, Mouth::Flat, false, true, ""}},
        {"surprised", {Eyes::Surprised, Mouth::O, true, true, ""}},
        {"star", {Eyes::Star, Mouth::Open, true, true, ""}},
        {"shades", {Eyes::Shades, Mouth::Flat, false, true, ""}},
        {"cool", {Eyes::Shades, Mouth::Smile, false, true, ""}},
        {"closed", {Eyes::Closed, Mouth::Smile, true, true, ""}},
        {"calm", {Eyes::Closed, Mouth::Flat, false, true, ""}},
        {"grin", {Eyes::Open, Mouth::Grin, true, true, ""}},
        {"red", {Eyes::Angry, Mouth::Flat, false, true, "#E8404F"}},
        {"blue", {Eyes::Open, Mouth::Flat, false, true, "#3FA7F0"}},
        {"glow", {Eyes::Angry, Mouth::Fangs, false, true, "#F9D25B"}},
        {"none", {Eyes::Shades, Mouth::Flat, false, false, ""}},
        {"hurt", {Eyes::Squeeze, Mouth::O, false, true, ""}},
        {"dead", {Eyes::Cross, Mouth::O, false, true, ""}},
    };
    auto it = faces.find(key);
    if (it == faces.end()) throw std::runtime_error("unknown face: " + key);
    return it->second;
}

}  // namespace art
