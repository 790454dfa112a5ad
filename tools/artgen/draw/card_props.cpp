/*
 * Holds the drawings of the cat's props as one table from name to hold and draw function. The
 * caller looks a prop up, sets a transform from its hold and runs the function, which then adds
 * shapes from back to front. Held and floating props are drawn around a grip at (0, 0), with
 * negative y pointing up, while worn ones use the canvas coordinates of the chest. Many outlines
 * come from stroking the same path twice, ink first and a narrower colour on top, so both strokes
 * must keep the same points.
 */
#include <cmath>
#include <stdexcept>

#include <vector>
#include "draw/card_parts_tables.h"
#include "draw/clothes.h"
#include "draw/palette.h"

namespace art::parts {

namespace {

// len is measured from the grip to where the point begins, and the tip adds 10: a sword of 80 ends
// at y -90. The blade starts at -8, under the guard that spans -10 to -2, so the guard hides the
// joint.
void blade(Svg& s, double len, const std::string& c) {
    s.path(Path().M(-5, -8).L(-5, -len).L(0, -len - 10).L(5, -len).L(5, -8).Z(), inked(c, 4));
    s.rect(-16, -10, 32, 8, 3, inked(pal::kGold, 4));
    s.rect(-4, -2, 8, 16, 3, inked("#6B3E2E", 4));
}

// The shaft runs on to y 24 below the paw, so it seems to pass through the fist. Heads are fitted
// to the top end at -len, so a change of len has to move them too. Ink 13 under colour 7 leaves a
// rim of 3.
void pole(Svg& s, double len, const std::string& c = "#8A5A3B") {
    s.path(Path().M(0, 24).L(0, -len), stroked(pal::kInk, 13));
    s.path(Path().M(0, 24).L(0, -len), stroked(c, 7));
}

}  // namespace

// The table is built at the first call and lives until the program ends, so callers may keep
// references to its entries. "none" and "fist" both draw nothing but differ in hold: Worn brings
// no arm, while Raise still gives a lifted arm with an empty paw. Where a function leaves its
// colour parameter unnamed, a colour in the key is accepted and has no effect.
const std::map<std::string, Prop>& propTable() {
    static const std::map<std::string, Prop> t = {
        {"none", {Hold::Worn, [](Svg&, const std::string&) {}}},
        {"fist", {Hold::Raise, [](Svg&, const std::string&) {}}},
        {"sword", {Hold::Raise, [](Svg& s, const std::string& c) { blade(s, 80, c.empty() ? "#DDE6EE" : c); }}},
        {"bigsword", {Hold::Raise, [](Svg& s, const std::string& c) {
             // The top edge slants from -96 on one side to -110 on the other, which gives a
             // chopped point instead of the centred tip that blade makes.
             s.path(Path().M(-10, -10).L(-10, -96).L(10, -110).L(10, -10).Z(), inked(c.empty() ? "#B8C2CC" : c, 5));
             s.rect(-20, -12, 40, 10, 3, inked("#4B4453", 4));
             s.rect(-5, -2, 10, 18, 3, inked("#4B4453", 4));
         }}},
        {"cutlass", {Hold::Raise, [](Svg& s, const std::string&) {
             // The blade goes first so that the hand guard and the handle cover its lower end. The
             // guard's curve dips to y 5, in front of the paw's place.
             s.path(Path().M(-4, -8).Q(-10, -50, 14, -84).Q(6, -44, 8, -8).Z(), inked("#DDE6EE", 4));
             s.path(Path().M(-14, -4).Q(0, 14, 14, -4), stroked(pal::kGold, 5));
             s.rect(-4, -6, 8, 16, 3, inked("#6B3E2E", 4));
         }}},
        {"katana", {Hold::Raise, [](Svg& s, const std::string&) {
             // Both edges bend the same way and meet at (10, -104), which makes the curve of the
             // blade. The oval guard and the handle then cover its foot.
             s.path(Path().M(-3, -8).Q(-6, -60, 10, -104).Q(4, -60, 5, -8).Z(), inked("#EEF2F6", 3.5));
             s.ellipse(0, -8, 12, 4, inked(pal::kGold, 3));
             s.rect(-4, -6, 8, 24, 3, inked("#2F2A33", 3.5));
         }}},
        {"redsaber", {Hold::Raise, [](Svg& s, const std::string&) {
             // A wide, see-through stroke makes the glow and a narrow pale one the core, so the
             // wide one must come first. The hilt starts at -12 and covers the lower end of both
             // at -10.
             s.path(Path().M(0, -10).L(0, -104), stroked("#FF4D6D", 16, 0.45));
             s.path(Path().M(0, -10).L(0, -104), stroked("#FFD1DC", 6));
             s.rect(-6, -12, 12, 26, 3, inked("#A7B1BC", 4));
         }}},
        {"dagger", {Hold::Raise, [](Svg& s, const std::string&) { blade(s, 40, "#DDE6EE"); }}},
        {"hook", {Hold::Raise, [](Svg& s, const std::string&) {
             // The arc's ends are 30 apart, just under the diameter of 32, and the large-arc flag
             // picks the longer way round, so the hook bends through more than a half circle. Ends
             // further apart than 32 would make the renderer enlarge the radius.
             s.path(Path().M(0, -6).L(0, -40).A(16, 16, 0, 1, 0, 30, -40), stroked(pal::kInk, 12));
             s.path(Path().M(0, -6).L(0, -40).A(16, 16, 0, 1, 0, 30, -40), stroked("#C9D3DC", 6));
         }}},
        {"spyglass", {Hold::Raise, [](Svg& s, const std::string&) {
             // Tilts the tube to the left, towards the face: its far end at (0, -56) moves to
             // about (-36, -43). The thick part is drawn second and overlaps the thin one from -24
             // to -20, so no gap shows.
             s.push(rotate(-40));
             s.rect(-6, -56, 12, 36, 3, inked("#C48A5A", 4));
             s.rect(-8, -24, 16, 30, 3, inked(pal::kGold, 4));
             s.pop();
         }}},
        {"anchor", {Hold::Side, [](Svg& s, const std::string&) {
             pole(s, 60, "#6C7A89");
             s.circle(0, -66, 8, stroked(pal::kInk, 5));
             s.line(-16, -48, 16, -48, stroked(pal::kInk, 6));
             // The curve's lowest point is y 25, right at the foot of the pole at 24, so the arms
             // look joined to the shaft. Moving one means moving the other.
             s.path(Path().M(-26, 10).Q(0, 40, 26, 10), stroked(pal::kInk, 12));
             s.path(Path().M(-26, 10).Q(0, 40, 26, 10), stroked("#6C7A89", 6));
         }}},
        {"trident", {Hold::Raise, [](Svg& s, const std::string& c) {
             // The colour is settled once, so the shaft and the prongs cannot end up different.
             std::string col = c.empty() ? pal::kGold : c;
             pole(s, 60, col);
             // The cross-curve passes the middle at y -55 and the centre prong comes down to -60,
             // which is the top of the pole, so head and shaft join. The same points are used
             // again for the colour stroke.
             s.path(Path().M(-20, -84).L(-20, -60).Q(0, -50, 20, -60).L(20, -84).M(0, -96).L(0, -60), stroked(pal::kInk, 11));
             s.path(Path().M(-20, -84).L(-20, -60).Q(0, -50, 20, -60).L(20, -84).M(0, -96).L(0, -60), stroked(col, 5));
         }}},
        {"bident", {Hold::Raise, [](Svg& s, const std::string&) {
             pole(s, 60, "#4B4453");
             // The fork's curve reaches y -58 in the middle and so overlaps the top of the pole at
             // -60 by a little.
             s.path(Path().M(-14, -88).L(-14, -62).Q(0, -54, 14, -62).L(14, -88), stroked(pal::kInk, 11));
             s.path(Path().M(-14, -88).L(-14, -62).Q(0, -54, 14, -62).L(14, -88), stroked("#7BD389", 5));
         }}},
        {"spear", {Hold::Raise, [](Svg& s, const std::string& c) {
             pole(s, 70);
             // The lower corner of the spearhead is at -70, the length given to pole just above.
             s.path(Path().M(0, -104).L(10, -76).L(0, -70).L(-10, -76).Z(), inked(c.empty() ? "#DDE6EE" : c, 4));
         }}},
        {"staff", {Hold::Raise, [](Svg& s, const std::string& c) {
             pole(s, 60);
             // Centre -74 and radius 14 put the bottom of the orb at -60, exactly on the end of
             // the pole. A larger orb needs a higher centre.
             s.circle(0, -74, 14, inked(c.empty() ? "#8EC5E8" : c, 4));
             s.circle(-4, -78, 4, filled(pal::kWhite, 0.8));
         }}},
        {"skullstaff", {Hold::Raise, [](Svg& s, const std::string&) {
             pole(s, 56, "#4B4453");
             // Fitted like the staff's orb: -72 plus 16 is -56, the pole's end. The eyes come
             // after the skull, or its fill would hide them.
             s.circle(0, -72, 16, inked("#F3EAD7", 4));
             s.circle(-6, -72, 4, filled(pal::kInk));
             s.circle(6, -72, 4, filled(pal::kInk));
         }}},
        {"caduceus", {Hold::Raise, [](Svg& s, const std::string&) {
             pole(s, 66, pal::kGold);
             // The two snakes are mirror images that cross at (0, -36); a change to one needs the
             // opposite sign in x for the other.
             s.path(Path().M(-10, -10).Q(14, -24, 0, -36).Q(-14, -48, 10, -60), stroked("#6BA368", 5));
             s.path(Path().M(10, -10).Q(-14, -24, 0, -36).Q(14, -48, -10, -60), stroked("#6BA368", 5));
             // m flips the x values, so one wing shape serves both sides, as both start on the
             // centre line.
             for (double m : {1.0, -1.0}) s.path(Path().M(0, -70).Q(-24 * m, -90, -30 * m, -70).Q(-16 * m, -70, 0, -66).Z(), inked(pal::kWhite, 4));
         }}},
        {"club", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(-6, 10).L(-14, -60).Q(0, -86, 14, -60).L(6, 10).Z(), inked("#8A5A3B"));
             for (double y : {-30.0, -50.0}) s.circle(-8, y, 3, filled(pal::kInk));
         }}},
        {"hammer", {Hold::Raise, [](Svg& s, const std::string&) {
             s.rect(-5, -40, 10, 56, 3, inked("#8A5A3B", 4));
             // The head covers y -72 to -38 and is drawn over the handle that ends at -40, so the
             // joint is hidden.
             s.rect(-26, -72, 52, 34, 6, inked("#A7B1BC"));
             s.line(-20, -62, 20, -62, stroked(pal::kWhite, 3, 0.5));
         }}},
        {"axe", {Hold::Raise, [](Svg& s, const std::string&) {
             pole(s, 60);
             // The blade's inner edge lies on the centre line and is painted over the pole, so the
             // right half of the shaft vanishes behind it while the left half stays in view.
             s.path(Path().M(0, -60).Q(34, -80, 36, -50).Q(34, -26, 0, -40).Z(), inked("#C9D3DC", 5));
         }}},
        {"horn", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(-6, 0).Q(-14, -40, 24, -64).L(36, -54).Q(6, -36, 8, 0).Z(), inked(pal::kGold, 5));
             s.path(Path().M(-4, -20).L(8, -18).M(0, -36).L(12, -30), stroked("#8A5A3B", 4));
         }}},
        {"ankh", {Hold::Raise, [](Svg& s, const std::string&) {
             // Shaft, crossbar and loop are one path, so all the ink is down before any gold.
             // Outlining the pieces one after another would leave ink lines across the gold where
             // they meet.
             s.path(Path().M(0, 20).L(0, -34).M(-18, -34).L(18, -34).M(0, -34).C(-20, -56, -10, -74, 0, -74).C(10, -74, 20, -56, 0, -34),
                    stroked(pal::kInk, 13));
             s.path(Path().M(0, 20).L(0, -34).M(-18, -34).L(18, -34).M(0, -34).C(-20, -56, -10, -74, 0, -74).C(10, -74, 20, -56, 0, -34),
                    stroked(pal::kGold, 7));
         }}},
        {"crook", {Hold::Raise, [](Svg& s, const std::string&) {
             Path p;
             // The ends are 28 apart, twice the radius of 14, so the bend is an exact half circle.
             // It rises to y -74 and then hangs 10 down on the far side.
             p.M(0, 20).L(0, -60).A(14, 14, 0, 0, 1, 28, -60).L(28, -50);
             s.path(p, stroked(pal::kInk, 13));
             s.path(p, stroked(pal::kGold, 7));
             // A third pass over the same path: blue dashes of 6 with gaps of 8 let the gold show
             // between them. The width equals the gold's 7, so the ink rim stays untouched. The
             // small function is there because the dash must be set on a Style before it is passed
             // on.
             s.path(p.str(), [] { Style st = stroked("#2F5D8A", 7); st.dash = "6 8"; return st; }());
         }}},
        {"lightning", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(10, -100).L(-18, -46).L(0, -46).L(-12, 0).L(22, -58).L(4, -58).L(20, -100).Z(), inked("#F9D25B", 5));
         }}},
        {"fire", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(0, -4).C(-30, -10, -26, -44, -8, -62).C(-8, -44, 4, -46, 6, -70).C(30, -44, 30, -10, 0, -4).Z(), inked("#F08A3C"));
             // The inner flame has no ink and stays within the outer one, so it reads as a
             // brighter core.
             s.path(Path().M(0, -12).C(-14, -16, -12, -32, -2, -40).C(0, -30, 10, -32, 10, -44).C(20, -28, 14, -14, 0, -12).Z(), filled("#F9D25B"));
         }}},
        {"water", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(0, -76).C(-6, -56, -28, -40, -24, -22).C(-20, -4, 20, -4, 24, -22).C(28, -40, 6, -56, 0, -76).Z(), inked("#4FA3E0"));
             s.path(Path().M(-12, -30).Q(-12, -18, -2, -14), stroked(pal::kWhite, 4, 0.7));
         }}},
        {"rock", {Hold::Raise, [](Svg& s, const std::string&) {
             // The curve is laid through these six points, so they are the handles for reshaping
             // the stone. The leaf comes afterwards and overlaps its top edge.
             s.path(smoothPath({{-26, -10}, {-20, -40}, {6, -52}, {28, -32}, {24, -6}, {0, 2}}), inked("#9A8478"));
             s.path(Path().M(-4, -46).Q(6, -66, 20, -62).Q(12, -48, -4, -46).Z(), inked("#6BA368", 3));
         }}},
        {"wind", {Hold::Raise, [](Svg& s, const std::string&) {
             for (int i = 0; i < 3; ++i) {
                 double y = -20 - i * 18;
                 Path p;
                 // Each gust is 18 higher than the last and starts 6 further right: i = 2 begins
                 // at (-18, -56). The curl ends 16 above its own line and so stays just below the
                 // next one. Its ends are about 17.1 apart, and the radius of 9 allows for 18.
                 p.M(-30 + i * 6, y).L(14, y).A(9, 9, 0, 1, 0, 8, y - 16);
                 s.path(p, stroked(pal::kInk, 10));
                 s.path(p, stroked("#CDEBF5", 5));
             }
         }}},
        {"heart", {Hold::Raise, [](Svg& s, const std::string& c) {
             // The two halves mirror each other about x 0 and meet in the notch at (0, -52) and
             // the point at (0, -10).
             s.path(Path().M(0, -10).C(-40, -34, -22, -70, 0, -52).C(22, -70, 40, -34, 0, -10).Z(), inked(c.empty() ? "#E85D9B" : c));
             s.path(Path().M(-16, -50).Q(-20, -40, -12, -34), stroked(pal::kWhite, 4, 0.6));
         }}},
        {"planet", {Hold::Raise, [](Svg& s, const std::string&) {
             s.circle(0, -40, 26, inked("#7B5EA7"));
             s.ellipse(0, -40, 44, 12, stroked(pal::kInk, 10));
             s.ellipse(0, -40, 44, 12, stroked("#F2C14E", 5));
             // The ring was drawn over the whole planet; painting the upper half of the disc again
             // hides the ring's back part, so it seems to pass behind above and in front below.
             // Centre and radius must match the full circle.
             s.path(Path().M(-26, -40).A(26, 26, 0, 0, 1, 26, -40), filled("#7B5EA7"));
             s.path(Path().M(-26, -40).A(26, 26, 0, 0, 1, 26, -40), stroked(pal::kInk, 6));
         }}},
        {"donut", {Hold::Front, [](Svg& s, const std::string&) {
             s.circle(0, 0, 28, inked("#D9A066"));
             s.circle(0, -2, 22, filled("#F29CC2"));
             s.circle(0, 0, 9, inked("#FFF6E5", 4));
             // Remainders scatter the eight sprinkles, the same way in each drawing: i = 4 starts
             // at (-14, 6) and ends at (-10, 8). Odd and even ones take different colours.
             for (int i = 0; i < 8; ++i) s.line(-14 + (i * 7) % 28, -14 + (i * 11) % 24, -10 + (i * 7) % 28, -12 + (i * 11) % 24,
                                                stroked(i % 2 ? "#8EC5E8" : "#F9D25B", 3));
         }}},
        {"hotdog", {Hold::Front, [](Svg& s, const std::string&) {
             s.rect(-38, -12, 76, 24, 12, inked("#E3A857"));
             // The sausage is 88 long against 76 for the bun, so 6 stick out at each end. It has
             // to follow the bun, whose fill would otherwise cover it.
             s.rect(-44, -8, 88, 14, 7, inked("#C6533D"));
             s.path(Path().M(-34, -2).Q(-26, -10, -18, -2).Q(-10, 6, -2, -2).Q(6, -10, 14, -2).Q(22, 6, 30, -2), stroked("#F9D25B", 4));
         }}},
        {"icecream", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(-16, -30).L(16, -30).L(0, 10).Z(), inked("#E3A857"));
             // From here each ball overlaps what is below it: the first reaches down to -26 past
             // the cone's rim at -30, the second to -51 past the first one's top at -58. That
             // overlap and the order from bottom to top keep the stack closed.
             s.circle(0, -42, 16, inked("#F7B7D2"));
             s.circle(0, -64, 13, inked("#FFF1C1"));
             s.circle(2, -80, 5, inked(pal::kRed, 3));
         }}},
        {"burger", {Hold::Front, [](Svg& s, const std::string&) {
             s.path(Path().M(-32, -6).C(-32, -36, 32, -36, 32, -6).Z(), inked("#E3A857"));
             // The layers are stacked edge to edge: -8 to 0, 0 to 10 and 10 to 22. The first also
             // covers the flat base of the upper bun at -6. Making one thicker means shifting
             // those below it.
             s.rect(-36, -8, 72, 8, 4, inked("#6BA368", 3));
             s.rect(-34, 0, 68, 10, 5, inked("#8A4B32", 3));
             s.rect(-32, 10, 64, 12, 6, inked("#E3A857"));
             for (double x : {-14.0, 0.0, 14.0}) s.ellipse(x, -22, 2.5, 1.5, filled(pal::kWhite));
         }}},
        {"noodles", {Hold::Front, [](Svg& s, const std::string&) {
             // The chopsticks come before the bowl, so the bowl hides their lower ends and they
             // seem to stand in it.
             s.line(-6, -10, 20, -56, stroked("#8A5A3B", 5));
             s.line(4, -8, 30, -52, stroked("#8A5A3B", 5));
             s.path(Path().M(-34, -6).Q(0, -18, 34, -6).Q(30, 24, 0, 24).Q(-30, 24, -34, -6).Z(), inked("#D1495B"));
             s.path(Path().M(-26, -8).Q(-12, -20, 0, -8).Q(12, -20, 26, -8), stroked("#F9D25B", 5));
         }}},
        {"cookie", {Hold::Raise, [](Svg& s, const std::string&) {
             s.circle(0, -26, 26, inked("#D9A066"));
             // 13 is half of 26, so x takes just two values, -12 and 1, while y changes with each
             // i: i = 3 lands at (1, -37). All five lie inside the disc.
             for (int i = 0; i < 5; ++i) s.circle(-12 + (i * 13) % 26, -38 + (i * 9) % 26, 4, filled("#5C4336"));
         }}},
        {"sushi", {Hold::Front, [](Svg& s, const std::string&) {
             s.rect(-30, -6, 60, 22, 10, inked(pal::kWhite));
             s.path(Path().M(-32, -6).Q(0, -30, 32, -6).Q(0, -2, -32, -6).Z(), inked("#F4845F"));
             s.path(Path().M(-18, -12).L(-8, -20).M(0, -14).L(10, -20), stroked(pal::kWhite, 3));
             // The band goes on last to cross both rice and topping, and it ends 2 below the rice
             // so that it seems to wrap round.
             s.rect(-6, -8, 12, 26, 2, filled("#2F4F3A"));
         }}},
        {"onigiri", {Hold::Front, [](Svg& s, const std::string&) {
             s.path(Path().M(0, -34).Q(6, -34, 32, 10).Q(34, 18, 24, 18).L(-24, 18).Q(-34, 18, -32, 10).Q(-6, -34, 0, -34).Z(),
                    inked(pal::kWhite));
             s.rect(-14, 0, 28, 18, 2, filled("#2F4F3A"));
         }}},
        {"pudding", {Hold::Front, [](Svg& s, const std::string&) {
             s.path(Path().M(-24, -20).L(24, -20).L(32, 14).L(-32, 14).Z(), inked("#F2C14E"));
             s.path(Path().M(-24, -20).L(24, -20).L(22, -10).Q(12, -4, 8, -12).Q(0, -2, -8, -12).Q(-16, -4, -22, -10).Z(), filled("#8A4B32"));
             // The plate is drawn last, so its near edge covers the foot of the pudding at y 14.
             s.ellipse(0, 16, 40, 7, inked(pal::kWhite, 4));
         }}},
        {"rose", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(0, 10).L(0, -44), stroked("#4F7C4A", 5));
             // The bloom reaches down to -38 and so hides the end of the stem at -44.
             s.circle(0, -52, 14, inked(pal::kRed));
             s.path(Path().M(-6, -54).Q(0, -62, 6, -54).Q(0, -46, -6, -54), stroked(darker(pal::kRed, 0.3), 3));
         }}},
        {"shieldL", {Hold::Left, [](Svg& s, const std::string& c) {
             // Centred on the grip, so the paw lands on the middle of the shield. The same default
             // colour is repeated for ring and boss, which keeps them a darker shade of whatever
             // the rim uses.
             s.circle(0, 0, 32, inked(c.empty() ? pal::kGold : c));
             s.circle(0, 0, 18, stroked(darker(c.empty() ? pal::kGold : c, 0.3), 5));
             s.circle(0, 0, 6, filled(darker(c.empty() ? pal::kGold : c, 0.3)));
         }}},
        {"stethoscope", {Hold::Worn, [](Svg& s, const std::string&) {
             s.path(Path().M(104, 178).Q(100, 214, 128, 218).Q(156, 214, 152, 178), stroked("#2F2A33", 5));
             s.circle(128, 222, 8, inked("#C9D3DC", 4));
         }}},
        {"medal", {Hold::Worn, [](Svg& s, const std::string&) {
             for (int i = 0; i < 3; ++i) {
                 // Each disc below sits under the middle of its ribbon: a ribbon starts at 98 +
                 // 14i and is 10 wide, so its centre is 103 + 14i. The ribbon ends at 202, where
                 // the disc of radius 6 round 208 begins.
                 s.rect(98 + i * 14, 188, 10, 14, 2, filled(i == 1 ? pal::kRed : pal::kBlue));
                 s.circle(103 + i * 14, 208, 6, inked(pal::kGold, 3));
             }
         }}},
        {"chain", {Hold::Worn, [](Svg& s, const std::string&) {
             Style st = stroked(pal::kGold, 6);
             // The dashes stand for links. The curve is lowest at y 201, inside the pendant that
             // covers 195 to 213, so the pendant hides that stretch of chain.
             st.dash = "6 5";
             s.path(Path().M(100, 180).Q(128, 222, 156, 180).str(), st);
             s.circle(128, 204, 9, inked(pal::kGold, 3));
         }}},
        {"bell", {Hold::Worn, [](Svg& s, const std::string&) {
             s.path(Path().M(98, 180).Q(128, 196, 158, 180), stroked(pal::kInk, 12));
             s.path(Path().M(98, 180).Q(128, 196, 158, 180), stroked(pal::kRed, 6));
             // The collar's lowest point is y 188 and the bell's top is 198 - 10 = 188, so it
             // hangs right on the band. If the collar's curve changes, this centre has to follow.
             s.circle(128, 198, 10, inked(pal::kGold, 4));
             s.line(128, 200, 128, 206, stroked(pal::kInk, 3));
         }}},
        {"medallion", {Hold::Worn, [](Svg& s, const std::string&) {
             s.path(Path().M(104, 180).Q(128, 206, 152, 180), stroked("#A7B1BC", 4));
             s.circle(128, 206, 11, inked("#C9D3DC", 4));
             s.path(Path().M(122, 202).L(128, 212).L(134, 202), stroked(pal::kInk, 3));
         }}},
        {"peace", {Hold::Worn, [](Svg& s, const std::string&) {
             s.path(Path().M(104, 180).Q(128, 200, 152, 180), stroked("#8A5A3B", 4));
             s.circle(128, 206, 12, stroked(pal::kInk, 9));
             s.circle(128, 206, 12, stroked(pal::kWhite, 4));
             // The upright runs from 194 to 218, the full width of the ring, and the two legs
             // start from its centre at (128, 206).
             s.path(Path().M(128, 194).L(128, 218).M(128, 206).L(120, 214).M(128, 206).L(136, 214), stroked(pal::kWhite, 3));
         }}},
        {"spikecollar", {Hold::Worn, [](Svg& s, const std::string&) {
             s.path(Path().M(98, 180).Q(128, 196, 158, 180), stroked("#2F2A33", 12));
             for (int i = 0; i < 5; ++i) {
                 // Five spikes 11 apart place the third at 128, the middle of the chest. Another
                 // count or gap needs a new start value to stay centred.
                 double x = 106 + i * 11;
                 s.path(Path().M(x - 4, 186).L(x, 198).L(x + 4, 186).Z(), inked("#DDE6EE", 2.5));
             }
         }}},
        {"briefcase", {Hold::Side, [](Svg& s, const std::string& c) {
             s.rect(-26, 4, 52, 38, 6, inked(c.empty() ? "#8A5A3B" : c));
             // The handle spans y -4 to 4 around the grip, so the paw drawn later closes over it
             // and the case hangs below.
             s.path(Path().M(-10, 4).L(-10, -4).L(10, -4).L(10, 4), stroked(pal::kInk, 5));
             s.rect(-4, 18, 8, 6, 1, filled(pal::kGold));
         }}},
        {"firstaid", {Hold::Side, [](Svg& s, const std::string&) {
             s.rect(-24, 2, 48, 36, 6, inked(pal::kWhite));
             // Both bars of the cross are centred on (0, 20), the middle of the box. Without ink
             // they merge into one shape.
             s.rect(-4, 8, 8, 24, 1, filled(pal::kRed));
             s.rect(-12, 16, 24, 8, 1, filled(pal::kRed));
         }}},
        {"clipboard", {Hold::Front, [](Svg& s, const std::string&) {
             s.rect(-22, -30, 44, 56, 5, inked("#C48A5A"));
             s.rect(-16, -22, 32, 42, 2, filled(pal::kWhite));
             // The clip follows board and paper because it straddles the board's top edge at -30.
             s.rect(-8, -34, 16, 8, 3, inked("#A7B1BC", 3));
             for (int i = 0; i < 3; ++i) s.line(-10, -12 + i * 10, 10, -12 + i * 10, stroked("#8EA0B3", 3));
         }}},
        {"magnifier", {Hold::Raise, [](Svg& s, const std::string&) {
             s.line(0, 10, 0, -26, stroked(pal::kInk, 12));
             s.line(0, 10, 0, -26, stroked("#2F2A33", 6));
             // The lens bottom, -46 + 20, meets the handle's end at -26. The light streak must
             // come after this fill.
             s.circle(0, -46, 20, inked("#BFE3F5"));
             s.path(Path().M(-10, -52).Q(-6, -60, 2, -60), stroked(pal::kWhite, 4, 0.7));
         }}},
        {"coffee", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(-16, -34).L(16, -34).L(12, 4).L(-12, 4).Z(), inked(pal::kWhite));
             s.rect(-16, -22, 32, 12, 0, filled("#8A5A3B"));
             s.path(Path().M(-4, -40).Q(-10, -50, -2, -58).M(6, -40).Q(0, -50, 8, -58), stroked(pal::kDisabled, 3));
         }}},
        {"gamepad", {Hold::Front, [](Svg& s, const std::string&) {
             s.path(Path().M(-36, -12).Q(0, -20, 36, -12).Q(48, 20, 30, 20).Q(18, 16, 0, 8).Q(-18, 16, -30, 20).Q(-48, 20, -36, -12).Z(),
                    inked("#4B4453"));
             s.path(Path().M(-22, -6).L(-22, 6).M(-28, 0).L(-16, 0), stroked(pal::kWhite, 4));
             s.circle(20, -4, 4, filled(pal::kRed));
             s.circle(28, 2, 4, filled("#6BA368"));
         }}},
        {"masks", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(-30, -60).Q(-4, -66, 4, -56).Q(4, -20, -14, -16).Q(-32, -20, -30, -60).Z(), inked(pal::kGold, 4));
             // y grows downwards, so a mouth curve pulled to a larger y smiles: this one goes from
             // -32 towards -24. The second mask's goes from -14 towards -22 and frowns. The first
             // mask's face is finished before the second mask is laid over its edge.
             s.path(Path().M(-24, -46).Q(-20, -50, -16, -46).M(-10, -46).Q(-6, -50, -2, -46).M(-22, -32).Q(-14, -24, -6, -32), stroked(pal::kInk, 3));
             s.path(Path().M(0, -44).Q(26, -52, 34, -42).Q(34, -6, 16, -2).Q(-2, -6, 0, -44).Z(), inked("#8EC5E8", 4));
             s.path(Path().M(8, -32).Q(12, -28, 16, -32).M(20, -32).Q(24, -28, 28, -32).M(10, -14).Q(18, -22, 26, -14), stroked(pal::kInk, 3));
         }}},
        {"parcel", {Hold::Front, [](Svg& s, const std::string&) {
             s.rect(-30, -24, 60, 44, 4, inked("#C48A5A"));
             s.line(-30, -4, 30, -4, stroked("#8A5A3B", 5));
             s.line(0, -24, 0, 20, stroked("#8A5A3B", 5));
         }}},
        {"pizza", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(-30, -20).Q(0, -34, 30, -20).L(0, 30).Z(), inked("#F2C14E"));
             s.path(Path().M(-30, -20).Q(0, -34, 30, -20), stroked("#C48A5A", 8));
             for (P q : std::vector<P>{{-10, -10}, {10, -8}, {0, 8}}) s.circle(q.x, q.y, 5, filled(pal::kRed));
         }}},
        {"scissors", {Hold::Raise, [](Svg& s, const std::string&) {
             // Both blades are in one path, so neither has an ink edge where they cross; the
             // handle rings are added over their lower ends.
             s.path(Path().M(-4, -14).L(10, -66).M(4, -14).L(-10, -66), stroked(pal::kInk, 9));
             s.path(Path().M(-4, -14).L(10, -66).M(4, -14).L(-10, -66), stroked("#DDE6EE", 4));
             s.circle(-10, -4, 8, stroked("#E85D9B", 5));
             s.circle(10, -4, 8, stroked("#E85D9B", 5));
         }}},
        {"mic", {Hold::Raise, [](Svg& s, const std::string& c) {
             s.path(Path().M(-6, -30).L(6, -30).L(3, 14).L(-3, 14).Z(), inked("#4B4453", 4));
             s.circle(0, -40, 14, inked(c.empty() ? "#A7B1BC" : c));
             // The mesh is a darker shade of the head's own colour, so it suits a colour given in
             // the key. The fallback has to match the one in the line above.
             s.path(Path().M(-8, -44).L(8, -36).M(-8, -36).L(8, -44), stroked(darker(c.empty() ? "#A7B1BC" : c, 0.3), 2));
         }}},
        {"camera", {Hold::Front, [](Svg& s, const std::string&) {
             s.rect(-32, -20, 64, 40, 8, inked("#4B4453"));
             s.circle(0, 0, 14, inked("#8EC5E8", 4));
             s.rect(14, -28, 14, 8, 2, inked(pal::kRed, 3));
         }}},
        {"playbutton", {Hold::Raise, [](Svg& s, const std::string&) {
             s.rect(-30, -64, 60, 44, 12, inked(pal::kRed));
             // The triangle is centred on y -42, the middle of the panel from -64 to -20. The
             // panel ends 20 above the grip, so the paw stays below it.
             s.path(Path().M(-8, -52).L(12, -42).L(-8, -32).Z(), filled(pal::kWhite));
         }}},
        {"flag", {Hold::Raise, [](Svg& s, const std::string& c) {
             pole(s, 80, "#A7B1BC");
             // The cloth's straight edge lies on the pole from -80, the pole's top, down to -48,
             // so the first point follows the length passed to pole.
             s.path(Path().M(0, -80).Q(20, -90, 40, -80).Q(56, -72, 70, -78).L(70, -46).Q(56, -40, 40, -48).Q(20, -58, 0, -48).Z(),
                    inked(c.empty() ? pal::kRed : c, 4));
         }}},
        {"drumsticks", {Hold::Raise, [](Svg& s, const std::string&) {
             s.line(0, 10, 14, -60, stroked(pal::kInk, 11));
             s.line(0, 10, 14, -60, stroked("#E8C170", 5));
             // The second stick leans the other way and starts 70 to the left of the grip, while
             // the hold draws one arm at the first stick.
             s.line(-70, 14, -84, -56, stroked(pal::kInk, 11));
             s.line(-70, 14, -84, -56, stroked("#E8C170", 5));
         }}},
        {"drum", {Hold::Front, [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? pal::kRed : c;
             s.rect(-34, -16, 68, 40, 4, inked(col));
             // The skin is centred on the body's top edge and has the same half width, 34, so it
             // covers that edge and makes the box look round.
             s.ellipse(0, -16, 34, 9, inked(pal::kWhite, 4));
             s.path(Path().M(-34, 0).L(-17, 20).L(0, 0).L(17, 20).L(34, 0), stroked(pal::kGold, 3));
         }}},
        {"guitar", {Hold::Front, [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#D1495B" : c;
             // The guitar is laid out upright and then leaned left as a whole. The neck's end at
             // (0, -100) moves to about (-57, -82), which is near (71, 124) on the canvas in the
             // Front hold. The neck is drawn before the body, which covers its lower end.
             s.push(rotate(-35));
             s.rect(-5, -90, 10, 70, 2, inked("#8A5A3B", 4));
             s.rect(-8, -100, 16, 14, 3, inked("#4B4453", 4));
             s.path(smoothPath({{0, -26}, {20, -18}, {16, 0}, {26, 18}, {0, 32}, {-26, 18}, {-16, 0}, {-20, -18}}), inked(col));
             s.circle(0, 2, 6, filled("#2F2A33"));
             s.pop();
         }}},
        {"bass", {Hold::Front, [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#3F6FB5" : c;
             s.push(rotate(-35));
             s.rect(-5, -110, 10, 90, 2, inked("#2F2A33", 4));
             // The top edge at -24 overlaps the neck, which ends at -20, so the body hides the
             // joint.
             s.path(Path().M(-18, -24).L(18, -24).L(28, 20).L(0, 30).L(-28, 20).Z(), inked(col));
             s.rect(-10, 0, 20, 6, 2, filled(pal::kWhite));
             s.pop();
         }}},
        {"keyboard", {Hold::Front, [](Svg& s, const std::string&) {
             s.rect(-46, -14, 92, 30, 5, inked("#2F2A33"));
             s.rect(-40, -8, 80, 18, 2, filled(pal::kWhite));
             // Drawn over the white strip, seven keys 11 apart run from x -34 to 37 and so stay
             // within its -40 to 40.
             for (int i = 0; i < 7; ++i) s.rect(-34 + i * 11, -8, 5, 10, 1, filled("#2F2A33"));
         }}},
        {"violin", {Hold::Front, [](Svg& s, const std::string&) {
             s.push(rotate(30));
             s.rect(-4, -76, 8, 46, 2, inked("#2F2A33", 3.5));
             s.path(smoothPath({{0, -32}, {16, -24}, {12, -8}, {20, 10}, {0, 22}, {-20, 10}, {-12, -8}, {-16, -24}}), inked("#B5652F"));
             s.pop();
             // The bow comes after the pop, so its ends are in plain grip coordinates and do not
             // turn with the violin. Drawn last, it crosses in front.
             s.line(-40, -40, 40, 20, stroked(pal::kInk, 4));
         }}},
        {"baton", {Hold::Raise, [](Svg& s, const std::string&) {
             s.line(0, 6, 18, -56, stroked(pal::kInk, 8));
             s.line(0, 6, 18, -56, stroked(pal::kWhite, 3));
             // Two note stems with flags, the second shifted by 16 to the right and 10 down; i
             // goes into each point so that the shape stays the same.
             for (int i = 0; i < 2; ++i) s.path(Path().M(30 + i * 16, -70 + i * 10).L(30 + i * 16, -96 + i * 10).Q(40 + i * 16, -92 + i * 10, 42 + i * 16, -84 + i * 10),
                                                stroked(pal::kInk, 4));
         }}},
        {"maracas", {Hold::Raise, [](Svg& s, const std::string&) {
             s.line(0, 8, 0, -26, stroked(pal::kInk, 9));
             s.ellipse(0, -42, 16, 20, inked("#5B8E7D"));
             s.path(Path().M(-14, -40).L(14, -44), stroked(pal::kGold, 4));
         }}},
        {"boomerang", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(-8, 0).Q(-16, -40, -36, -60).Q(-28, -66, -20, -60).Q(0, -36, 30, -40).Q(30, -30, 20, -26).Q(2, -24, -8, 0).Z(), inked("#C48A5A", 5));
         }}},
        {"baguette", {Hold::Side, [](Svg& s, const std::string&) {
             s.push(rotate(20));
             s.rect(-10, -70, 20, 96, 10, inked("#E3A857"));
             // The cuts are 20 apart and each rises by 6 to the right. They turn with the loaf
             // because they are drawn before the pop.
             for (int i = 0; i < 4; ++i) s.line(-6, -54 + i * 20, 6, -60 + i * 20, stroked("#B5652F", 3));
             s.pop();
         }}},
        {"pretzel", {Hold::Raise, [](Svg& s, const std::string&) {
             Path p;
             // One path that crosses itself. With all the ink laid before all the brown, the
             // strands merge at the crossings instead of cutting each other with ink lines.
             p.M(-20, -10).C(-40, -40, -10, -66, 0, -36).C(10, -66, 40, -40, 20, -10).L(-10, -40).M(20, -10).L(-20, -10).M(-20, -10).L(10, -40);
             s.path(p, stroked(pal::kInk, 14));
             s.path(p, stroked("#B5652F", 8));
         }}},
        {"cheese", {Hold::Front, [](Svg& s, const std::string&) {
             s.path(Path().M(-32, 14).L(32, 14).L(32, -10).L(-32, -24).Z(), inked("#F9D25B"));
             s.circle(-10, 0, 5, filled("#E3A857"));
             s.circle(14, 4, 4, filled("#E3A857"));
         }}},
        {"fan", {Hold::Raise, [](Svg& s, const std::string&) {
             // The rim ends are about 64 from the grip, the same as the arc's radius, so the rim
             // is a true circle round the paw. New end points need a new radius.
             s.path(Path().M(0, 0).L(-40, -50).A(64, 64, 0, 0, 1, 40, -50).Z(), inked(pal::kRed));
             for (int i = -2; i <= 2; ++i) s.line(0, 0, i * 16, -60, stroked(darker(pal::kRed, 0.3), 2.5));
             s.circle(0, -30, 8, filled(pal::kWhite));
         }}},
        {"lantern", {Hold::Side, [](Svg& s, const std::string&) {
             s.line(0, 0, 0, 10, stroked(pal::kInk, 4));
             // The body covers y 8 to 60, and the two gold caps drawn afterwards, 6 to 12 and 56
             // to 62, overlap its ends. The whole hangs below the grip.
             s.ellipse(0, 34, 22, 26, inked(pal::kRed));
             s.rect(-10, 6, 20, 6, 2, filled(pal::kGold));
             s.rect(-10, 56, 20, 6, 2, filled(pal::kGold));
             s.ellipse(0, 34, 10, 26, stroked(darker(pal::kRed, 0.3), 3));
         }}},
        {"matryoshka", {Hold::Front, [](Svg& s, const std::string&) {
             s.ellipse(0, 4, 24, 22, inked(pal::kRed));
             // The head reaches down to -8 and the body up to -18, so this later circle hides the
             // top of the body.
             s.circle(0, -24, 16, inked(pal::kRed));
             s.circle(0, -22, 10, filled("#FCE3C8"));
             s.path(Path().M(-12, 6).Q(0, 18, 12, 6), stroked(pal::kGold, 4));
         }}},
        {"cuia", {Hold::Raise, [](Svg& s, const std::string&) {
             s.line(6, -30, 16, -70, stroked(pal::kInk, 7));
             s.line(6, -30, 16, -70, stroked("#C9D3DC", 3));
             // The gourd and its rim follow the straw and cover its lower end at (6, -30), so the
             // straw seems to dip in.
             s.path(Path().M(-20, -34).Q(-26, 6, 0, 6).Q(26, 6, 20, -34).Z(), inked("#6B8E3E"));
             s.ellipse(0, -34, 20, 6, inked("#8FB86B", 4));
         }}},
        {"coconut", {Hold::Raise, [](Svg& s, const std::string&) {
             s.circle(0, -28, 22, inked("#8A5A3B"));
             // This straw is drawn over the shell and starts 6 below its top at -50, as if through
             // a hole on the near side.
             s.line(6, -44, 16, -72, stroked("#E85D9B", 5));
         }}},
        {"accordion", {Hold::Front, [](Svg& s, const std::string&) {
             s.rect(-44, -22, 22, 44, 4, inked(pal::kRed));
             s.rect(22, -22, 22, 44, 4, inked(pal::kRed));
             // Four folds of 11 make 44, which fills the space from -22 to 22 between the end
             // boxes. Changing the count means changing the width.
             for (int i = 0; i < 4; ++i) s.rect(-22 + i * 11, -18, 11, 36, 0, inked(i % 2 ? "#2F2A33" : "#F3EAD7", 3));
         }}},
        {"fish", {Hold::Raise, [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#8EC5E8" : c;
             s.path(Path().M(0, -4).Q(-20, -30, 0, -60).Q(20, -30, 0, -4).Z(), inked(col));
             // The tail uses the body's colour and lies around the grip, so the paw holds the fish
             // by it.
             s.path(Path().M(0, -8).L(-12, 8).L(12, 8).Z(), inked(col, 4));
             s.circle(-3, -46, 3, filled(pal::kInk));
         }}},
        {"claw", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(-6, 0).Q(-30, -40, -6, -66).L(2, -40).L(20, -62).Q(30, -30, 6, 0).Z(), inked("#E85D5D"));
         }}},
        {"scales", {Hold::Raise, [](Svg& s, const std::string&) {
             pole(s, 60, pal::kGold);
             s.line(-34, -60, 34, -60, stroked(pal::kInk, 6));
             // The pans hang from the ends of the beam at x -34 and 34. Each pan is 4 wider than
             // its strings on either side, so the strings end on its top edge.
             for (double x : {-34.0, 34.0}) {
                 s.line(x, -60, x - 10, -34, stroked(pal::kInk, 2.5));
                 s.line(x, -60, x + 10, -34, stroked(pal::kInk, 2.5));
                 s.path(Path().M(x - 14, -34).Q(x, -20, x + 14, -34).Z(), inked(pal::kGold, 3.5));
             }
         }}},
        {"bowarrow", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(-4, 40).Q(40, 0, -4, -76), stroked(pal::kInk, 11));
             s.path(Path().M(-4, 40).Q(40, 0, -4, -76), stroked("#8A5A3B", 5));
             s.line(-4, 40, -4, -76, stroked(pal::kInk, 2));
             // The arrow lies at y -18, halfway between the string's ends at 40 and -76.
             s.line(-30, -18, 32, -18, stroked(pal::kInk, 4));
             s.path(Path().M(32, -24).L(42, -18).L(32, -12).Z(), inked("#DDE6EE", 3));
         }}},
        {"jar", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(-12, -60).L(12, -60).L(8, -50).Q(30, -36, 20, -10).Q(0, 4, -20, -10).Q(-30, -36, -8, -50).Z(), inked("#C48A5A"));
             s.path(Path().M(8, -58).Q(40, -60, 44, -30).Q(40, -14, 36, 0), stroked("#4FA3E0", 7));
         }}},
        {"wheat", {Hold::Raise, [](Svg& s, const std::string&) {
             s.line(0, 10, 0, -60, stroked("#B5652F", 4));
             for (int i = 0; i < 4; ++i) {
                 // Grains sit 10 apart but are 16 tall, so each pair overlaps the one below and
                 // the ear looks dense.
                 s.ellipse(-6, -30 - i * 10, 5, 8, inked(pal::kGold, 2.5));
                 s.ellipse(6, -30 - i * 10, 5, 8, inked(pal::kGold, 2.5));
             }
         }}},
        {"wand", {Hold::Raise, [](Svg& s, const std::string& c) {
             s.line(0, 10, 0, -40, stroked(pal::kInk, 9));
             s.line(0, 10, 0, -40, stroked(pal::kWhite, 4));
             s.path(closedPath(star(0, -56, 20, 9, 5)), inked(c.empty() ? pal::kGold : c, 4));
         }}},
        {"book", {Hold::Front, [](Svg& s, const std::string& c) {
             std::string col = c.empty() ? "#4A7FB5" : c;
             s.rect(-30, -24, 60, 44, 4, inked(col));
             s.rect(-24, -18, 48, 8, 2, filled(pal::kWhite, 0.8));
             s.path(closedPath(star(0, 6, 9, 4, 5)), filled(pal::kGold));
         }}},
        {"discoball", {Hold::Raise, [](Svg& s, const std::string&) {
             s.circle(0, -36, 26, inked("#C9D3DC"));
             // i gives both the row and the column, three of each at -12, 0 and 12 from the ball's
             // centre. The glint comes afterwards so that no line runs through it.
             for (int i = -1; i <= 1; ++i) {
                 s.line(-24, -36 + i * 12, 24, -36 + i * 12, stroked("#8EA0B3", 2));
                 s.line(i * 12, -60, i * 12, -12, stroked("#8EA0B3", 2));
             }
             s.path(closedPath(star(-10, -48, 8, 3, 4)), filled(pal::kWhite));
         }}},
        {"bat", {Hold::Float, [](Svg& s, const std::string&) {
             s.path(Path().M(0, 0).Q(-20, -20, -44, -10).Q(-34, -4, -30, 8).Q(-18, 0, -10, 10).Q(-4, 4, 0, 10).Q(4, 4, 10, 10)
                        .Q(18, 0, 30, 8).Q(34, -4, 44, -10).Q(20, -20, 0, 0).Z(), inked("#4B4453", 4));
         }}},
        {"gear", {Hold::Raise, [](Svg& s, const std::string&) {
             Poly g;
             for (int i = 0; i < 24; ++i) {
                 // Points 15 degrees apart. The whole-number division i / 2 pairs them up, so two
                 // points at radius 28 are followed by two at 20, and 24 points make six teeth. i
                 // = 6 has 6 / 2 = 3, which is odd, and lands at (0, -16). The point count must be
                 // a multiple of 4 or the pattern breaks where it closes.
                 double a = 2 * kPi * i / 24, r = (i / 2) % 2 ? 20 : 28;
                 g.push_back({r * std::cos(a), -36 + r * std::sin(a)});
             }
             s.path(closedPath(g), inked(pal::kCoin, 4));
             s.circle(0, -36, 8, inked("#6B3E2E", 3));
         }}},
        {"potion", {Hold::Raise, [](Svg& s, const std::string& c) {
             s.path(Path().M(-6, -66).L(6, -66).L(6, -50).Q(26, -40, 22, -18).Q(16, 0, 0, 0).Q(-16, 0, -22, -18).Q(-26, -40, -6, -50).Z(),
                    inked(c.empty() ? "#7BD389" : c));
             // The stopper spans -72 to -64 and is drawn last, over the rim of the neck at -66.
             s.rect(-8, -72, 16, 8, 2, inked("#C48A5A", 3));
         }}},
        {"trophy", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(-24, -76).L(24, -76).Q(24, -36, 0, -32).Q(-24, -36, -24, -76).Z(), inked(pal::kGold));
             s.path(Path().M(-24, -70).Q(-40, -66, -24, -50).M(24, -70).Q(40, -66, 24, -50), stroked(pal::kInk, 4));
             s.rect(-6, -32, 12, 18, 2, inked(pal::kGold, 4));
             // The base overlaps the stem, which ends at -14, by 2 and hides its lower edge.
             s.rect(-18, -16, 36, 10, 3, inked("#8A5A3B", 4));
         }}},
        {"glove", {Hold::Raise, [](Svg& s, const std::string& c) {
             s.path(smoothPath({{-20, 4}, {-26, -26}, {-10, -46}, {14, -44}, {26, -24}, {20, 4}}), inked(c.empty() ? pal::kRed : c));
             // The cuff starts at 0 and covers the glove's lower end at 4; the paw is then drawn
             // around the same spot.
             s.rect(-18, 0, 36, 16, 5, inked(pal::kWhite, 4));
         }}},
        {"ship", {Hold::Front, [](Svg& s, const std::string&) {
             s.path(Path().M(-70, 10).L(70, 10).L(50, 44).L(-50, 44).Z(), inked("#8A5A3B"));
             s.line(0, 10, 0, -90, stroked(pal::kInk, 6));
             s.path(Path().M(4, -84).Q(44, -60, 4, -20).Z(), inked(pal::kWhite, 5));
             s.path(Path().M(-4, -76).Q(-40, -56, -4, -24).Z(), inked(pal::kWhite, 5));
             s.path(Path().M(0, -90).L(24, -84).L(0, -78).Z(), filled(pal::kRed));
         }}},
        {"pyramid", {Hold::Front, [](Svg& s, const std::string&) {
             s.path(Path().M(0, -44).L(44, 22).L(-44, 22).Z(), inked("#E0B66C"));
             // A thin layer of ink over the right-hand part turns the flat triangle into two
             // faces. It shares the top and the right corner with the outline above.
             s.path(Path().M(0, -44).L(12, 22).L(44, 22).Z(), filled(pal::kInk, 0.15));
             s.path(Path().M(-8, -6).Q(0, -14, 8, -6).Q(0, 2, -8, -6).Z(), inked(pal::kWhite, 2.5));
         }}},
        {"lotus", {Hold::Front, [](Svg& s, const std::string&) {
             // The petals grow from one root at (0, 16) and are drawn from left to right, each
             // over the one before. For i = 2 the side controls are at x 22 and 50 and the tip at
             // (28, -26).
             for (int i = -2; i <= 2; ++i)
                 s.path(Path().M(0, 16).Q(i * 18 - 14, -10, i * 14, -26).Q(i * 18 + 14, -10, 0, 16).Z(), inked("#F7B7D2", 3.5));
         }}},
        {"rocket", {Hold::Raise, [](Svg& s, const std::string&) {
             s.path(Path().M(0, -80).Q(16, -60, 14, -20).L(-14, -20).Q(-16, -60, 0, -80).Z(), inked(pal::kWhite));
             s.circle(0, -52, 6, inked("#8EC5E8", 3));
             s.path(Path().M(-14, -32).L(-24, -12).L(-12, -20).Z(), inked(pal::kRed, 3));
             s.path(Path().M(14, -32).L(24, -12).L(12, -20).Z(), inked(pal::kRed, 3));
             s.path(Path().M(-8, -20).L(0, -4).L(8, -20).Z(), filled("#F08A3C"));
         }}},
        {"menacing", {Hold::Float, [](Svg& s, const std::string&) {
             for (int i = 0; i < 2; ++i) {
                 // Each copy opens and closes its own shift, so the second is measured from the
                 // prop's origin. It reaches x 206 + 24 + 22 = 252 on the canvas, close to the
                 // edge at 256.
                 s.push(translate(i * 24, i * 30));
                 s.path(Path().M(-12, -14).L(8, -14).L(-8, 6).L(12, 6).M(14, -20).L(16, -14).M(20, -20).L(22, -14), stroked("#7B5EA7", 5));
                 s.pop();
             }
         }}},
        {"raven", {Hold::Float, [](Svg& s, const std::string&) {
             s.path(Path().M(-20, 0).Q(0, -20, 24, -6).L(34, -10).L(26, 0).Q(10, 14, -20, 0).Z(), inked("#2F2A33", 4));
             s.path(Path().M(-6, -6).Q(4, -30, 16, -20), stroked(pal::kInk, 5));
             s.circle(20, -6, 2, filled(pal::kWhite));
         }}},
        {"chains", {Hold::Worn, [](Svg& s, const std::string&) {
             Style st = stroked("#A7B1BC", 7);
             st.dash = "8 5";
             // Two dashed diagonals in canvas coordinates that cross at (128, 200), the middle of
             // the chest.
             s.path(Path().M(84, 170).L(172, 230).M(172, 170).L(84, 230).str(), st);
         }}},
    };
    return t;
}

}  // namespace art::parts
