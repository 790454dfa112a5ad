/*
 * Draws what a card figure wears on its head and face, from hats and hair to beards and glasses,
 * each as a small stack of SVG shapes. A key such as "crown+beard" is cut into parts, each part
 * into a name and an optional colour, and the table at the end maps names to drawing functions.
 * Those functions paint straight onto the Svg they are handed, later shapes over earlier ones, so
 * the order of calls is part of each picture. Positions are relative to the head, with y growing
 * downwards, so the crown of the head lies at negative y.
 */
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "draw/card_parts_tables.h"
#include "draw/clothes.h"
#include "draw/palette.h"

namespace art::parts {

// Cuts at every plus sign and keeps the order of the pieces. Text without a plus sign comes back
// as a single piece, and an empty key gives an empty list.
std::vector<std::string> split(const std::string& key) {
    std::vector<std::string> out;
    std::stringstream ss(key);
    std::string part;
    while (std::getline(ss, part, '+'))
        if (!part.empty()) out.push_back(part);
    return out;
}

// Returns the text after the first colon and writes the text before it to name. "cap:#4A7FB5" sets
// name to "cap" and returns "#4A7FB5". The string passed as name must not be the one passed as
// part, because part is read again after name has been assigned.
std::string colourArg(const std::string& part, std::string& name) {
    size_t colon = part.find(':');
    // Without a colon, find gives npos, and substr(0, npos) copies the whole part, so a plain
    // "cap" needs no branch of its own.
    name = part.substr(0, colon);
    // Both "cap" and "cap:" return an empty string, which the table entries that take a colour
    // read as a request for their default.
    return colon == std::string::npos ? "" : part.substr(colon + 1);
}

// Builds the outline of an n-pointed star around (cx, cy) as 2n corners that alternate between
// radius r1 and radius r2. rot is the angle of the first corner in degrees; as y grows downwards,
// -90 makes it point up. An n of zero or less gives an empty polygon, since the loop that divides
// by n never runs.
Poly star(double cx, double cy, double r1, double r2, int n, double rot) {
    Poly p;
    for (int i = 0; i < 2 * n; ++i) {
        // Corners are 180/n degrees apart: with n = 5 that is 36 degrees, so the r1 tips land 72
        // degrees apart with an r2 notch halfway between. The expression is in degrees until the
        // last factor turns it into radians.
        double a = (rot + 180.0 / n * i) * kPi / 180, r = i % 2 ? r2 : r1;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return p;
}

namespace {

// Draws a spiky hairstyle as one closed shape: a zigzag over the skull from left to right, then a
// hairline back across the forehead. spikes must be at least 1 because it is a divisor below.
void hair(Svg& svg, const std::string& c, int spikes, double len) {
    Poly p;
    for (int i = 0; i <= spikes * 2; ++i) {
        // Runs from pi to 2 pi, where the sine is zero or negative, so the zigzag passes over the
        // top of the head. The cast keeps the division from being done in integers, which would
        // put every point but the last at pi.
        double a = kPi * (1.0 + static_cast<double>(i) / (spikes * 2));
        // Even steps are valleys at radius 56 and odd steps are tips. With 6 spikes and len 34
        // there are 13 points, tips reach 94, and both ends are valleys because the last index is
        // even.
        double r = i % 2 ? 60 + len : 56;
        // The arc is widened by 1.1, flattened by 0.95 and raised by 8, so it starts at about
        // (-61.6, -8) and ends at (61.6, -8).
        p.push_back({r * std::cos(a) * 1.1, -8 + r * 0.95 * std::sin(a)});
    }
    // The arc ended on the right, so the hairline has to run from right to left; the opposite
    // order would make the outline cross itself.
    p.push_back({40, -30});
    p.push_back({0, -44});
    p.push_back({-40, -30});
    svg.path(closedPath(p), inked(c));
}

// ---- headgear, in head coordinates ----
void helmet(Svg& svg, const std::string& c, bool crest, const std::string& crestC) {
    if (crest) {
        // The crest goes down before the shell, so that the shell hides its base and it seems to
        // grow out of the top.
        svg.path(Path().M(-10, -58).Q(-20, -120, 50, -112).Q(14, -100, 10, -58).Z(), inked(crestC));
    }
    svg.path(Path()
                 .M(-64, -10)
                 .C(-70, -92, 70, -92, 64, -10)
                 .L(44, -10)
                 .L(40, -30)
                 .L(-40, -30)
                 .L(-44, -10)
                 .Z(),
             inked(c));
    // The shine has to come after the shell, or the fill would cover it.
    svg.path(Path().M(-40, -64).Q(-20, -80, 6, -80), stroked(pal::kWhite, 5, 0.45));
}

// Draws the crown in colour c with one large and two small stones in the colour gem. The crown
// entry lets the user's colour change the stones and keeps the metal gold.
void crown(Svg& svg, const std::string& c, const std::string& gem) {
    svg.path(
        Path().M(-40, -46).L(-46, -92).L(-22, -70).L(0, -100).L(22, -70).L(46, -92).L(40, -46).Z(),
        inked(c));
    svg.circle(0, -62, 7, inked(gem, 3));
    svg.circle(-30, -56, 4, filled(gem));
    svg.circle(30, -56, 4, filled(gem));
}

// Draws a hood as a band around the face. The points follow the outer edge from the lower left
// over the top to the lower right, then come back along the inner edge, so the face stays
// uncovered. Several animal hoods call this first and add their own details on top.
void hood(Svg& svg, const std::string& c) {
    Path p;
    p.M(-74, 30)
        .C(-90, -70, -30, -118, 0, -112)
        .C(30, -118, 90, -70, 74, 30)
        .L(60, 30)
        .C(66, -40, 30, -64, 0, -62)
        .C(-30, -64, -66, -40, -60, 30)
        .Z();
    svg.path(p, inked(c));
}

// Draws the dome, then a peak in a darker shade of c, so that a custom colour still gives matching
// parts.
void cap(Svg& svg, const std::string& c, bool backwards) {
    svg.path(Path().M(-58, -34).C(-58, -96, 58, -96, 58, -34).Z(), inked(c));
    // The figure's front is on the left here: the normal peak reaches out to x = -104, while the
    // backwards one is a shorter piece on the right, ending at 86.
    if (backwards)
        svg.path(Path().M(30, -40).Q(70, -50, 86, -30).L(56, -30).Z(), inked(darker(c, 0.2)));
    else
        svg.path(Path().M(-60, -36).Q(-96, -34, -104, -22).L(-40, -28).Z(), inked(darker(c, 0.2)));
    svg.circle(0, -86, 5, filled(darker(c, 0.3)));
}

// Draws a hat with a round brim. crownH sets how far the crown rises above y = -50, and brim is
// the horizontal radius of the brim: 36 and 84 put the crown's upper corners at y = -86 and the
// brim from x = -84 to 84.
void wideHat(Svg& svg, const std::string& c, double crownH, double brim) {
    svg.path(
        Path().M(-38, -50).L(-32, -50 - crownH).Q(0, -58 - crownH, 32, -50 - crownH).L(38, -50).Z(),
        inked(c));
    // Painted after the crown to cover its lower edge; the hat band follows last so that the brim
    // does not hide it.
    svg.ellipse(0, -50, brim, 13, inked(c));
    svg.rect(-37, -62, 74, 9, 0, filled(darker(c, 0.35)));
}

// Draws two pointed ears with pink insides. len moves only the tips, so the ears grow upwards from
// a fixed base on the head.
void ears(Svg& svg, const std::string& c, double len) {
    // m is a mirror factor: every x is multiplied by it, so one set of numbers serves both sides.
    // The table entries below use the same device.
    for (double m : {1.0, -1.0}) {
        svg.path(Path().M(-58 * m, -20).L(-62 * m, -60 - len).L(-20 * m, -50).Z(), inked(c));
        // The inner ear grows at 0.8 of len, which keeps a rim of the outer colour at the tip.
        // With len 50 the outer tip is at y = -110 and the inner one at -92; with len 20 they are
        // at -80 and -68.
        svg.path(Path().M(-52 * m, -30).L(-56 * m, -52 - len * 0.8).L(-30 * m, -48).Z(),
                 filled(pal::kPink, 0.8));
    }
}

// Draws a beard with a wavy lower edge that hangs from mouth level, then the mouth line on top,
// which the beard's fill would otherwise cover. len sets how far it hangs.
void beard(Svg& svg, const std::string& c, double len) {
    Poly p;
    for (int i = 0; i <= 12; ++i) {
        // Thirteen points sweep half a turn. The minus sign on the cosine below makes them run
        // from left to right, under the chin.
        double a = kPi * i / 12.0;
        // Alternating between 1.0 and 0.88 makes the waves. The middle point is an even one: with
        // len 54 it sits at about y = 78.6, and its neighbours hang lower at about 84.2.
        double r = (i % 2) ? 1.0 : 0.88;
        p.push_back({-56 * std::cos(a) * r, 24 + (len * std::sin(a) + 8) * r});
    }
    // These three points lead back from right to left under the mouth and close the outline.
    p.push_back({30, 26});
    p.push_back({0, 34});
    p.push_back({-30, 26});
    svg.path(smoothPath(p), inked(c));
    svg.path(Path().M(-26, 28).Q(-14, 20, 0, 28).Q(14, 20, 26, 28), stroked(pal::kInk, 3));
}

}  // namespace

// Gives the lookup from part name to drawing function. An entry whose second parameter has no name
// ignores any colour; the others swap an empty colour for their own default.
const std::map<std::string, PartFn>& headTable() {
    // Built on the first call and shared afterwards, so the returned reference stays valid between
    // calls. The map is const, so callers must look names up with find or at, as operator[] does
    // not compile on it. Names must be unique, because a map keeps one entry per key. The first
    // entries forward to shared clothes drawings by index, so those numbers must match the
    // numbering used there.
    static const std::map<std::string, PartFn> t = {
        {"astronaut", [](Svg& s, const std::string&) { drawHat(s, 0, {0, 0, 0, 1}); }},
        {"goathorns", [](Svg& s, const std::string&) { drawHat(s, 1, {0, 0, 0, 1}); }},
        {"devilhorns", [](Svg& s, const std::string&) { drawHat(s, 2, {0, 0, 0, 1}); }},
        {"afro", [](Svg& s, const std::string&) { drawHat(s, 3, {0, 0, 0, 1}); }},
        {"gaucho", [](Svg& s, const std::string&) { drawHat(s, 4, {0, 0, 0, 1}); }},
        {"laurel", [](Svg& s, const std::string&) { drawHat(s, 5, {0, 0, 0, 1}); }},
        {"sombrero", [](Svg& s, const std::string&) { drawHat(s, 6, {0, 0, 0, 1}); }},
        {"tricorn", [](Svg& s, const std::string&) { drawHat(s, 7, {0, 0, 0, 1}); }},
        {"chef", [](Svg& s, const std::string&) { drawHat(s, 8, {0, 0, 0, 1}); }},
        {"viking", [](Svg& s, const std::string&) { drawHat(s, 9, {0, 0, 0, 1}); }},
        {"moustache", [](Svg& s, const std::string&) { drawFaceItem(s, 0, {0, 0, 0, 1}); }},
        {"eyepatch", [](Svg& s, const std::string&) { drawFaceItem(s, 1, {0, 0, 0, 1}); }},
        {"bandana", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? pal::kRed : c;
             s.path(Path().M(-66, -14).C(-70, -80, 70, -80, 66, -14).Q(0, -40, -66, -14).Z(), inked(col));
             // The knot's tail sticks out on the right and comes after the cloth, so its outline
             // shows where the two overlap.
             s.path(Path().M(60, -22).L(86, -6).L(78, 10).Z(), inked(col, 5));
             for (double x : {-30.0, 0.0, 30.0}) s.circle(x, -46, 4, filled(pal::kWhite));
         }},
        {"headband", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? pal::kRed : c;
             // An outlined band is made by stroking the same line twice, a wide ink stroke below a
             // narrower coloured one. Here 18 under 11 leaves 3.5 of ink on each side. Both calls
             // need the same coordinates, or the outline drifts off the band.
             s.path(Path().M(-64, -24).Q(0, -46, 64, -24), stroked(pal::kInk, 18));
             s.path(Path().M(-64, -24).Q(0, -46, 64, -24), stroked(col, 11));
             s.path(Path().M(62, -26).L(84, -12).M(62, -26).L(80, -36), stroked(col, 7));
         }},
        {"sailor", [](Svg& s, const std::string&) {
             s.ellipse(0, -60, 52, 16, inked(pal::kWhite));
             s.rect(-40, -62, 80, 16, 6, inked("#2F5D8A", 5));
         }},
        {"captain", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#2F3A55" : c;
             s.path(Path().M(-56, -46).C(-70, -92, 70, -92, 56, -46).Z(), inked(col));
             s.path(Path().M(-50, -46).Q(0, -30, 50, -46).L(46, -36).Q(0, -22, -46, -36).Z(), inked("#2F2A33", 4));
             s.circle(0, -66, 10, inked(pal::kGold, 4));
         }},
        {"crown", [](Svg& s, const std::string& c) { crown(s, pal::kGold, c.empty() ? pal::kRed : c); }},
        {"darkcrown", [](Svg& s, const std::string&) { crown(s, "#4B4453", "#7BD389"); }},
        {"tiara", [](Svg& s, const std::string& c) {
             s.path(Path().M(-46, -42).Q(0, -70, 46, -42).L(30, -48).L(0, -80).L(-30, -48).Z(), inked(pal::kGold, 4));
             s.circle(0, -58, 6, inked(c.empty() ? "#E85D9B" : c, 3));
         }},
        {"halo", [](Svg& s, const std::string&) {
             // The ring uses the two-stroke outline as well: 14 under 8 leaves 3 of ink both
             // inside and outside the gold.
             s.ellipse(0, -96, 46, 12, stroked(pal::kInk, 14));
             s.ellipse(0, -96, 46, 12, stroked(pal::kGold, 8));
         }},
        {"helmet", [](Svg& s, const std::string& c) { helmet(s, c.empty() ? "#C9A54A" : c, true, pal::kRed); }},
        {"wingedhelm", [](Svg& s, const std::string& c) {
             // The wings are drawn before the helmet so that its shell covers their roots.
             for (double m : {1.0, -1.0})
                 s.path(Path().M(-50 * m, -56).Q(-96 * m, -90, -100 * m, -60).Q(-86 * m, -62, -90 * m, -44)
                            .Q(-76 * m, -48, -56 * m, -36).Z(), inked(pal::kWhite, 5));
             helmet(s, c.empty() ? pal::kSteel : c, false, "");
         }},
        {"hood", [](Svg& s, const std::string& c) { hood(s, c.empty() ? "#5B4B6E" : c); }},
        {"wizard", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#4A5BA8" : c;
             s.path(Path().M(-62, -40).Q(-10, -80, 20, -150).Q(30, -90, 62, -40).Z(), inked(col));
             // The brim follows the cone to hide its base, and the two stars come after both.
             s.ellipse(0, -42, 76, 14, inked(col));
             s.path(closedPath(star(4, -92, 10, 4, 5)), filled(pal::kGold));
             s.path(closedPath(star(-22, -62, 7, 3, 5)), filled(pal::kGold));
         }},
        {"nemes", [](Svg& s, const std::string&) {
             Path p;
             p.M(-60, -30).C(-66, -90, 66, -90, 60, -30).L(84, 50).L(54, 50).L(50, 0).L(-50, 0).L(-54, 50).L(-84, 50).Z();
             s.path(p, inked(pal::kGold));
             // The listed values are not the stripe ends: each stripe starts and ends at y + 20,
             // so the two meet the edges of the cloth at -40 and -20.
             for (double y : {-60.0, -40.0}) s.path(Path().M(-58, y + 20).Q(0, y - 10, 58, y + 20), stroked("#2F5D8A", 6));
             s.path(Path().M(-8, -64).Q(0, -80, 8, -64).L(4, -50).L(-4, -50).Z(), inked("#5B8E7D", 3));
         }},
        {"jackal", [](Svg& s, const std::string&) { ears(s, "#2F2A33", 50); }},
        {"elfears", [](Svg& s, const std::string&) {
             for (double m : {1.0, -1.0})
                 s.path(Path().M(-60 * m, -2).L(-104 * m, -34).L(-64 * m, 16).Z(), inked("#F2D3B8", 5));
         }},
        {"sundisk", [](Svg& s, const std::string&) {
             s.circle(0, -96, 30, inked("#F08A3C"));
             s.circle(0, -96, 18, filled("#F9C74F"));
             s.path(Path().M(-30, -70).Q(0, -56, 30, -70), stroked("#5B8E7D", 6));
         }},
        {"bandage", [](Svg& s, const std::string&) {
             for (int i = 0; i < 4; ++i) {
                 // Four strips are laid 14 apart, starting from -44, -30, -16 and -2. The right
                 // end is 4 higher than the left and the bend grows with i, so the wraps are not
                 // quite parallel.
                 double y = -44 + i * 14;
                 s.path(Path().M(-64, y + 10).Q(0, y - 8 - i, 64, y + 6), stroked(pal::kInk, 13));
                 s.path(Path().M(-64, y + 10).Q(0, y - 8 - i, 64, y + 6), stroked("#F3EAD7", 8));
             }
         }},
        {"snakes", [](Svg& s, const std::string&) {
             for (int i = 0; i < 6; ++i) {
                 // Six snakes stand 20 apart, from x = -50 to 50.
                 double x = -50 + i * 20;
                 Path p;
                 p.M(x, -40).Q(x - 18, -70, x + 4, -88 - (i % 2) * 10);
                 s.path(p, stroked(pal::kInk, 16));
                 s.path(p, stroked("#6BA368", 10));
                 // The head must use the same end point as the body path above. The i % 2 term
                 // lifts every second snake by 10, so heads alternate between y = -88 and -98.
                 s.circle(x + 4, -88 - (i % 2) * 10, 7, inked("#6BA368", 4));
             }
         }},
        {"bullhorns", [](Svg& s, const std::string&) {
             for (double m : {1.0, -1.0})
                 s.path(Path().M(-46 * m, -40).C(-90 * m, -40, -110 * m, -70, -100 * m, -108).C(-90 * m, -80, -70 * m, -66, -40 * m, -60).Z(),
                        inked("#F3EAD7"));
         }},
        {"mane", [](Svg& s, const std::string&) {
             // Fourteen tips at radius 96 alternate with notches at 76, and smoothing turns them
             // into waves. The shape has no opening for the face, so it covers whatever was
             // painted there before it.
             Poly p = star(0, 4, 96, 76, 14, -90);
             s.path(smoothPath(p), inked("#C9652F"));
         }},
        {"flowers", [](Svg& s, const std::string& c) {
             // A custom colour replaces only the first of the three, so it shows on flowers 0, 3
             // and 6 while gold and blue stay as they are.
             std::string cols[3] = {c.empty() ? "#E85D9B" : c, pal::kGold, "#8EC5E8"};
             for (int i = 0; i < 7; ++i) {
                 // Goes from 1.1 pi to 1.9 pi, an arc over the brow that stops short of the ears.
                 // The middle flower, i = 3, lands at 1.5 pi, which is (0, -62).
                 double a = kPi * (1.1 + 0.8 * i / 6.0);
                 double x = 64 * std::cos(a), y = -10 + 52 * std::sin(a);
                 s.path(closedPath(star(x, y, 12, 6, 5)), inked(cols[i % 3], 3));
                 s.circle(x, y, 3.5, filled(pal::kGold));
             }
         }},
        {"rasta", [](Svg& s, const std::string&) {
             s.path(Path().M(-62, -30).C(-70, -120, 70, -120, 62, -30).Z(), inked("#D1495B"));
             s.path(Path().M(-64, -46).Q(0, -78, 64, -46).L(60, -66).Q(0, -96, -60, -66).Z(), filled("#F2C14E"));
             s.path(Path().M(-60, -66).Q(0, -96, 60, -66).L(40, -90).Q(0, -110, -40, -90).Z(), filled("#5B8E7D"));
             // The yellow and green bands have no outline and paint over parts of the first one.
             // Repeating the hat's path with no fill brings back the ink edge and leaves the bands
             // visible, so this path must match the first.
             s.path(Path().M(-62, -30).C(-70, -120, 70, -120, 62, -30).Z(), inked("none"));
         }},
        {"mohawk", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#E85D9B" : c;
             Poly p;
             for (int i = 0; i <= 8; ++i) p.push_back({-14.0 + (i % 2) * 0.0 + (i < 5 ? 0 : 0), 0});
             Path path;
             path.M(-14, -48);
             // Each round adds a tip and the notch after it. Tips are at x = -30, -16, -2, 12 and
             // 26 with heights -96, -108, -120, -108 and -96, so the comb peaks in the middle.
             for (int i = 0; i < 5; ++i) path.L(-30 + i * 14, -120 + std::abs(i - 2) * 12).L(-20 + i * 14, -54);
             path.L(14, -48).Z();
             s.path(path, inked(col));
         }},
        {"tophat", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#2F2A33" : c;
             s.rect(-34, -128, 68, 80, 6, inked(col));
             s.rect(-34, -66, 68, 12, 0, filled(pal::kRed));
             // The brim is last because the hat's body reaches down to y = -48, and the brim has
             // to hide that edge.
             s.ellipse(0, -50, 56, 10, inked(col));
         }},
        {"goggles", [](Svg& s, const std::string& c) {
             std::string lens = c.empty() ? "#8EC5E8" : c;
             // The strap is painted first so that it seems to pass behind the rims. Only the glass
             // takes the custom colour.
             s.path(Path().M(-64, -30).Q(0, -50, 64, -30), stroked("#6B3E2E", 9));
             s.circle(-20, -40, 14, inked(pal::kCoin, 5));
             s.circle(20, -40, 14, inked(pal::kCoin, 5));
             s.circle(-20, -40, 8, filled(lens));
             s.circle(20, -40, 8, filled(lens));
         }},
        {"fedora", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#4B4453" : c;
             s.path(Path().M(-44, -48).Q(-44, -104, 0, -94).Q(44, -104, 44, -48).Z(), inked(col));
             s.path(Path().M(-10, -94).Q(0, -80, 10, -94), stroked(pal::kInk, 3));
             s.rect(-44, -62, 88, 10, 0, filled("#2F2A33"));
             // The brim comes after the crown and the band, and covers the lower edge of both.
             s.path(Path().M(-82, -40).Q(0, -64, 82, -40).Q(0, -48, -82, -40).Z(), inked(col, 5));
         }},
        {"beret", [](Svg& s, const std::string& c) {
             s.path(Path().M(-60, -40).Q(-80, -90, 10, -94).Q(76, -90, 58, -40).Q(0, -54, -60, -40).Z(),
                    inked(c.empty() ? "#2F2A33" : c));
             s.line(8, -94, 12, -106, stroked(pal::kInk, 5));
         }},
        {"ushanka", [](Svg& s, const std::string&) {
             s.path(Path().M(-62, -30).C(-70, -110, 70, -110, 62, -30).Z(), inked("#7A5233"));
             s.path(Path().M(-66, -34).Q(0, -60, 66, -34).L(70, -50).Q(0, -80, -70, -50).Z(), inked("#D8CFC4", 5));
             for (double m : {1.0, -1.0}) s.path(Path().M(-62 * m, -34).L(-76 * m, 20).L(-54 * m, 20).Z(), inked("#D8CFC4", 5));
             s.circle(0, -66, 7, inked(pal::kRed, 3));
         }},
        {"turban", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#F08A3C" : c;
             s.path(Path().M(-64, -30).C(-80, -110, 80, -110, 64, -30).Q(0, -50, -64, -30).Z(), inked(col));
             // The folds are a darker shade of the chosen cloth, so they still show when a custom
             // colour is passed.
             s.path(Path().M(-56, -42).Q(0, -100, 56, -60).M(-50, -66).Q(10, -104, 58, -44), stroked(darker(col, 0.2), 4));
             s.circle(0, -58, 8, inked("#5B8E7D", 3));
         }},
        {"conical", [](Svg& s, const std::string&) {
             s.path(Path().M(-96, -40).L(0, -112).L(96, -40).Q(0, -28, -96, -40).Z(), inked("#E8C170"));
             // The shade is worked out from the hat's own fill colour, so both literals have to
             // change together.
             s.path(Path().M(-50, -52).L(0, -108).M(50, -52).L(0, -108), stroked(darker("#E8C170", 0.3), 3));
         }},
        {"cowboy", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#A86B3C" : c;
             s.path(Path().M(-40, -50).Q(-44, -110, -12, -100).Q(0, -90, 12, -100).Q(44, -110, 40, -50).Z(), inked(col));
             s.path(Path().M(-96, -70).Q(-60, -36, 0, -44).Q(60, -36, 96, -70).Q(70, -50, 0, -56).Q(-70, -50, -96, -70).Z(), inked(col));
             s.rect(-40, -62, 80, 8, 0, filled("#2F2A33"));
         }},
        {"bushhat", [](Svg& s, const std::string&) {
             wideHat(s, "#B59A6A", 36, 84);
             // Three short cords hang from the left part of the brim, at x = -70, -58 and -46,
             // each slanting 4 to the left.
             for (int i = 0; i < 3; ++i) s.line(-70 + i * 12, -48, -74 + i * 12, -28, stroked(pal::kInk, 3));
         }},
        {"boater", [](Svg& s, const std::string&) {
             s.rect(-40, -82, 80, 32, 4, inked("#E8C170"));
             s.rect(-40, -66, 80, 10, 0, filled("#4A7FB5"));
             s.ellipse(0, -50, 74, 12, inked("#E8C170"));
         }},
        {"tyrolean", [](Svg& s, const std::string&) {
             s.path(Path().M(-46, -46).Q(-40, -104, 0, -100).Q(40, -104, 46, -46).Z(), inked("#4F7C4A"));
             s.path(Path().M(-64, -44).Q(0, -56, 64, -44).Q(0, -36, -64, -44).Z(), inked("#4F7C4A", 5));
             s.path(Path().M(30, -66).Q(56, -110, 40, -124), stroked(pal::kInk, 9));
             s.path(Path().M(30, -66).Q(56, -110, 40, -124), stroked(pal::kRed, 5));
         }},
        {"furhood", [](Svg& s, const std::string&) {
             hood(s, "#7A5233");
             // The fur trim follows the hood's opening and is painted over it. 22 under 14 leaves
             // 4 of ink on each side, and both strokes must share one path.
             s.path(Path().M(-62, 30).C(-78, -50, -30, -70, 0, -66).C(30, -70, 78, -50, 62, 30), stroked(pal::kInk, 22));
             s.path(Path().M(-62, 30).C(-78, -50, -30, -70, 0, -66).C(30, -70, 78, -50, 62, 30), stroked("#EFE8DF", 14));
         }},
        {"cap", [](Svg& s, const std::string& c) { cap(s, c.empty() ? "#4A7FB5" : c, false); }},
        {"backcap", [](Svg& s, const std::string& c) { cap(s, c.empty() ? "#D1495B" : c, true); }},
        {"headset", [](Svg& s, const std::string& c) {
             s.path(Path().M(-66, -4).C(-70, -84, 70, -84, 66, -4), stroked(pal::kInk, 14));
             s.path(Path().M(-66, -4).C(-70, -84, 70, -84, 66, -4), stroked(c.empty() ? "#3FA7D6" : c, 8));
             // The ear pieces cover the ends of the headband, so they have to be drawn after it.
             s.rect(-78, -18, 20, 30, 8, inked("#2F2A33"));
             s.rect(58, -18, 20, 30, 8, inked("#2F2A33"));
             s.path(Path().M(-70, 10).Q(-64, 40, -26, 38), stroked(pal::kInk, 4));
             s.circle(-24, 38, 5, filled(pal::kInk));
         }},
        {"nursecap", [](Svg& s, const std::string&) {
             s.path(Path().M(-40, -46).L(-34, -84).L(34, -84).L(40, -46).Q(0, -56, -40, -46).Z(), inked(pal::kWhite));
             // The two bars share the centre (0, -65): 12 by 26 upright and 26 by 12 across.
             // Moving one means moving the other by the same amount.
             s.rect(-6, -78, 12, 26, 2, filled(pal::kRed));
             s.rect(-13, -71, 26, 12, 2, filled(pal::kRed));
         }},
        {"headmirror", [](Svg& s, const std::string&) {
             s.path(Path().M(-64, -30).Q(0, -52, 64, -30), stroked("#2F2A33", 6));
             s.circle(0, -48, 16, inked("#DDE6EE", 4));
             s.circle(-4, -52, 5, filled(pal::kWhite));
         }},
        {"armyhelmet", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#5E7A45" : c;
             s.path(Path().M(-72, -24).C(-70, -104, 70, -104, 72, -24).Q(0, -40, -72, -24).Z(), inked(col));
             s.path(Path().M(-40, -60).Q(-20, -76, 4, -78), stroked(pal::kWhite, 4, 0.4));
         }},
        {"generalcap", [](Svg& s, const std::string&) {
             s.path(Path().M(-50, -46).L(-66, -82).Q(0, -104, 66, -82).L(50, -46).Z(), inked("#5E7A45"));
             s.path(Path().M(-52, -46).Q(0, -30, 52, -46).L(48, -38).Q(0, -22, -48, -38).Z(), inked("#2F2A33", 4));
             s.path(closedPath(star(0, -72, 12, 5, 5)), inked(pal::kGold, 3));
         }},
        {"wig", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#F3EEE6" : c;
             for (double m : {1.0, -1.0})
                 for (int i = 0; i < 3; ++i) s.circle(-64 * m, -20 + i * 22, 14, inked(col, 5));
             s.path(Path().M(-60, -26).C(-70, -100, 70, -100, 60, -26).Q(0, -56, -60, -26).Z(), inked(col));
         }},
        {"curls", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#2F2A33" : c;
             for (int i = 0; i < 9; ++i) {
                 // Nine curls go from pi to 2 pi, with the middle one at (0, -68). Dividing by 8.0
                 // rather than 8 matters: integer division would stack the first eight on one
                 // spot.
                 double a = kPi * (1.0 + i / 8.0);
                 s.circle(70 * std::cos(a), -10 + 58 * std::sin(a), 17, inked(col, 5));
             }
         }},
        {"quiff", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#2F2A33" : c;
             s.path(Path().M(-60, -24).C(-66, -80, -10, -96, 40, -92).C(80, -90, 70, -60, 40, -56).C(66, -50, 62, -30, 60, -24)
                        .Q(0, -50, -60, -24).Z(), inked(col));
             s.path(Path().M(-30, -60).Q(10, -84, 50, -76), stroked(pal::kWhite, 4, 0.4));
         }},
        {"spiky", [](Svg& s, const std::string& c) { hair(s, c.empty() ? "#F2C14E" : c, 6, 34); }},
        {"fringe", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#2F2A33" : c;
             s.path(Path().M(-64, -10).C(-74, -90, 60, -100, 66, -20).L(40, -40).L(20, 8).L(10, -30).L(-30, 14).L(-40, -20).Z(),
                    inked(col));
         }},
        {"longhair", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#E3E6EA" : c;
             s.path(Path().M(-66, -4).C(-74, -84, 74, -84, 66, -4).L(50, -40).Q(0, -30, -50, -40).Z(), inked(col));
         }},
        {"pigtails", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#E85D9B" : c;
             for (double m : {1.0, -1.0}) {
                 s.path(Path().M(-60 * m, -30).C(-110 * m, -40, -110 * m, 30, -84 * m, 50).C(-90 * m, 10, -80 * m, -10, -56 * m, -14).Z(),
                        inked(col));
                 // The ties stay red whatever colour the hair has.
                 s.circle(-62 * m, -30, 8, inked(pal::kRed, 4));
             }
             // The hair on the skull is painted last so that it overlaps the roots of the tails.
             s.path(Path().M(-62, -14).C(-70, -84, 70, -84, 62, -14).Q(30, -50, 0, -34).Q(-30, -50, -62, -14).Z(), inked(col));
         }},
        {"bow", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#E85D9B" : c;
             // SVG applies the right-hand transform first, so the bow is turned by 20 degrees
             // around its own knot and then moved to (34, -56). That is why the shapes below are
             // drawn around the origin.
             s.push(translate(34, -56) + " " + rotate(20));
             s.path(Path().M(0, 0).C(-10, -20, -34, -14, -30, 0).C(-34, 14, -10, 18, 0, 0).Z(), inked(col, 4));
             s.path(Path().M(0, 0).C(10, -20, 34, -14, 30, 0).C(34, 14, 10, 18, 0, 0).Z(), inked(col, 4));
             s.circle(0, 0, 7, inked(darker(col, 0.15), 4));
             // Must match the push above, or whatever is drawn next would be shifted and turned
             // too.
             s.pop();
         }},
        {"kabuto", [](Svg& s, const std::string&) {
             s.path(Path().M(-30, -70).L(-60, -130).L(-10, -84).Z(), inked(pal::kGold, 5));
             s.path(Path().M(30, -70).L(60, -130).L(10, -84).Z(), inked(pal::kGold, 5));
             // The shell comes after the two gold horns and hides where they are attached.
             s.path(Path().M(-70, -20).C(-70, -100, 70, -100, 70, -20).L(90, 0).L(40, -20).Q(0, -36, -40, -20).L(-90, 0).Z(),
                    inked("#7A2E3A"));
             s.circle(0, -66, 9, inked(pal::kGold, 4));
         }},
        {"knight", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#C48A5A" : c;
             s.path(Path().M(-68, -8).C(-74, -100, 74, -100, 68, -8).L(50, -20).Q(0, -44, -50, -20).Z(), inked(col));
             s.path(Path().M(-8, -72).L(-14, -112).L(16, -76).Z(), inked(lighter(col, 0.2), 4));
             s.path(Path().M(-44, -62).Q(-24, -80, 4, -80), stroked(pal::kWhite, 5, 0.45));
         }},
        {"ranger", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? pal::kRed : c;
             // This fills the whole face, from y = -70 to 58, so the features drawn before it
             // disappear and the visor stands in for them.
             s.ellipse(0, -6, 72, 64, inked(col));
             s.path(Path().M(-50, -14).Q(0, -30, 50, -14).L(40, 26).Q(0, 36, -40, 26).Z(), inked("#2F2A33", 4));
             s.path(Path().M(-36, -8).Q(-20, -16, -4, -16), stroked(pal::kWhite, 4, 0.6));
             for (double m : {1.0, -1.0}) s.path(Path().M(-40 * m, -54).L(-56 * m, -86).L(-20 * m, -64).Z(), inked(col, 5));
         }},
        {"robothead", [](Svg& s, const std::string&) {
             s.rect(-70, -60, 140, 110, 26, inked("#A7B1BC"));
             s.rect(-50, -30, 100, 40, 14, inked("#2F2A33", 4));
             s.rect(-38, -20, 24, 18, 6, filled("#6FE3F2"));
             s.rect(14, -20, 24, 18, 6, filled("#6FE3F2"));
             for (double m : {1.0, -1.0}) s.path(Path().M(-44 * m, -56).L(-60 * m, -100).L(-14 * m, -62).Z(), inked("#A7B1BC", 5));
             s.line(0, -60, 0, -86, stroked(pal::kInk, 5));
             // The bulb spans y = -97 to -83 and so covers the upper end of the antenna, which
             // stops at -86.
             s.circle(0, -90, 7, inked(pal::kRed, 4));
             s.rect(-30, 24, 60, 10, 4, filled("#2F2A33"));
         }},
        {"darkhelm", [](Svg& s, const std::string&) {
             s.path(Path().M(-76, 50).C(-80, -100, 80, -100, 76, 50).L(40, 40).L(24, 10).L(-24, 10).L(-40, 40).Z(), inked("#24212A"));
             s.path(Path().M(-44, -16).L(-6, -6).L(-10, 8).L(-40, 2).Z(), filled("#5A5666"));
             s.path(Path().M(44, -16).L(6, -6).L(10, 8).L(40, 2).Z(), filled("#5A5666"));
             s.path(Path().M(-12, 14).L(12, 14).L(16, 40).L(-16, 40).Z(), inked("#5A5666", 4));
             s.path(Path().M(-50, -60).Q(-20, -84, 10, -84), stroked(pal::kWhite, 5, 0.3));
         }},
        {"dwarfhelm", [](Svg& s, const std::string&) {
             s.path(Path().M(-62, -24).C(-64, -96, 64, -96, 62, -24).Z(), inked("#A7B1BC"));
             s.rect(-66, -34, 132, 14, 7, inked("#C48A5A", 4));
         }},
        {"feathercap", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#4F7C4A" : c;
             s.path(Path().M(-60, -40).Q(-30, -110, 40, -80).L(70, -40).Q(0, -56, -60, -40).Z(), inked(col));
             s.path(Path().M(20, -80).Q(60, -120, 90, -126).Q(64, -96, 30, -74).Z(), inked(pal::kRed, 4));
         }},
        {"wolfhood", [](Svg& s, const std::string&) {
             hood(s, "#8C939E");
             // The ears are painted in front of the hood and use its colour, so the two literals
             // should stay the same.
             ears(s, "#8C939E", 20);
         }},
        {"dragonhood", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#4F7C4A" : c;
             hood(s, col);
             for (double m : {1.0, -1.0}) s.path(Path().M(-30 * m, -100).L(-54 * m, -138).L(-10 * m, -108).Z(), inked(pal::kGold, 5));
             // Three spines, each 12 wide, stand side by side from x = -12 to 24, each beginning
             // where the one before ends.
             for (int i = 0; i < 3; ++i) s.path(Path().M(-12 + i * 12, -112).L(-6 + i * 12, -126).L(0 + i * 12, -110).Z(), inked(pal::kGold, 3));
         }},
        {"lionhood", [](Svg& s, const std::string&) {
             hood(s, "#C9A54A");
             s.ellipse(-40, -88, 14, 12, inked("#C9A54A", 5));
             s.ellipse(40, -88, 14, 12, inked("#C9A54A", 5));
         }},
        {"atef", [](Svg& s, const std::string&) {
             s.path(Path().M(-30, -48).Q(-30, -130, 0, -140).Q(30, -130, 30, -48).Z(), inked(pal::kWhite));
             for (double m : {1.0, -1.0}) s.path(Path().M(-30 * m, -60).Q(-56 * m, -110, -46 * m, -130).Q(-36 * m, -90, -24 * m, -70).Z(), inked("#8EC5E8", 4));
         }},
        {"shellcrown", [](Svg& s, const std::string&) {
             s.path(Path().M(-20, -48).Q(0, -110, 20, -48).Z(), inked("#F7B7A3"));
             // Five ribs fan out from one point at (0, -52) to x = -16, -8, 0, 8 and 16.
             for (int i = -2; i <= 2; ++i) s.line(0, -52, i * 8, -86, stroked(darker("#F7B7A3", 0.3), 2.5));
             for (double x : {-44.0, 44.0}) s.circle(x, -40, 8, inked("#8EC5E8", 3));
         }},
        {"bun", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#2F2A33" : c;
             // The bun reaches down to y = -40, and the hair drawn next covers its lower part, so
             // it seems to sit behind the head.
             s.circle(0, -64, 24, inked(col));
             s.path(Path().M(-60, -22).C(-64, -80, 64, -80, 60, -22).Q(0, -50, -60, -22).Z(), inked(col));
         }},
        {"beard", [](Svg& s, const std::string& c) { beard(s, c.empty() ? pal::kWhite : c, 54); }},
        {"shortbeard", [](Svg& s, const std::string& c) { beard(s, c.empty() ? "#7A5233" : c, 30); }},
        {"tentacles", [](Svg& s, const std::string&) {
             for (int i = 0; i < 5; ++i) {
                 double x = -28 + i * 14;
                 Path p;
                 // Even tentacles bend to the left and odd ones to the right. With roots 14 apart
                 // and ink 15 wide, each one slightly overlaps the one before it.
                 p.M(x, 26).Q(x + (i % 2 ? 10 : -10), 50, x, 74);
                 s.path(p, stroked(pal::kInk, 15));
                 s.path(p, stroked("#5B8E7D", 9));
             }
         }},
        {"tusks", [](Svg& s, const std::string&) {
             s.path(Path().M(-16, 30).L(-12, 14).L(-8, 30).Z(), inked(pal::kWhite, 3));
             s.path(Path().M(16, 30).L(12, 14).L(8, 30).Z(), inked(pal::kWhite, 3));
         }},
        {"scar", [](Svg& s, const std::string&) {
             s.path(Path().M(10, -24).L(38, 22), stroked("#B8444A", 5));
             // Each stitch moves 9 right and 14 down, close to the slope of the cut, which goes 28
             // across and 46 down, so all three stay on it.
             for (int i = 0; i < 3; ++i) s.line(14 + i * 9, -12 + i * 14, 26 + i * 9, -18 + i * 14, stroked("#B8444A", 3));
         }},
        {"glasses", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#2F2A33" : c;
             s.circle(-24, 2, 17, stroked(col, 5));
             s.circle(24, 2, 17, stroked(col, 5));
             // The lenses are centred at x = -24 and 24 with radius 17, so their inner edges are
             // at -7 and 7, just where the bridge begins and ends. A new radius needs a new bridge
             // length.
             s.line(-7, 0, 7, 0, stroked(col, 5));
         }},
        {"starglasses", [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#E85D9B" : c;
             s.path(closedPath(star(-24, 2, 22, 10, 5)), inked(col, 4));
             s.path(closedPath(star(24, 2, 22, 10, 5)), inked(col, 4));
             s.line(-6, 0, 6, 0, stroked(pal::kInk, 4));
         }},
        {"mask", [](Svg& s, const std::string& c) {
             s.path(Path().M(-52, -8).Q(0, -22, 52, -8).Q(50, 20, 24, 18).Q(0, 8, -24, 18).Q(-50, 20, -52, -8).Z(),
                    inked(c.empty() ? "#2F2A33" : c, 4));
             // The eye spots share the centres (-24, 2) and (24, 2) with both pairs of glasses and
             // the skull paint, which keeps these parts lined up with each other.
             s.circle(-24, 2, 7, filled(pal::kWhite));
             s.circle(24, 2, 7, filled(pal::kWhite));
         }},
        {"skullpaint", [](Svg& s, const std::string&) {
             s.circle(-24, 2, 16, filled("#2F2A33"));
             s.circle(24, 2, 16, filled("#2F2A33"));
             // The pale dots must follow the dark sockets, which would otherwise hide them.
             s.circle(-24, 2, 4, filled(pal::kWhite));
             s.circle(24, 2, 4, filled(pal::kWhite));
             for (int i = -2; i <= 2; ++i) s.line(i * 6, 30, i * 6, 38, stroked(pal::kInk, 3));
         }},
        {"tears", [](Svg& s, const std::string&) {
             for (double m : {1.0, -1.0}) {
                 s.path(Path().M(-24 * m, 14).Q(-32 * m, 34, -24 * m, 40).Q(-16 * m, 34, -24 * m, 14).Z(), inked("#8EC5E8", 3));
             }
         }},
        {"blindfold", [](Svg& s, const std::string&) {
             s.path(Path().M(-66, -8).Q(0, -20, 66, -8).L(66, 10).Q(0, -2, -66, 10).Z(), inked("#2F2A33", 4));
         }},
        {"visor", [](Svg& s, const std::string& c) {
             s.rect(-50, -10, 100, 24, 12, inked(c.empty() ? "#FF4D6D" : c, 4));
             // The shine stops at x = 10, well short of the right end at 50, so it reads as light
             // from the left.
             s.line(-38, -2, 10, -2, stroked(pal::kWhite, 4, 0.6));
         }},
    };
    return t;
}

}  // namespace art::parts
