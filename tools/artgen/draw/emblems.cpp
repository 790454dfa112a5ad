/*
 * Supplies line symbols centred on (0, 0), leaving place and size to the caller's transforms.
 * zodiacGlyph returns bare path data, so a caller can stroke the same sign several times in
 * different widths and colours. drawEmblem paints straight into the given Svg in a single group
 * and borrows zodiacGlyph for group 3. Neither keeps any state between calls.
 */
#include "draw/emblems.h"

#include <cmath>

#include "draw/geom.h"

namespace art {

// The sign wraps at 12, so 12 gives aries again; 11 and negative remainders fall to the default,
// pisces. The paths are open lines meant for stroking, not filling.
std::string zodiacGlyph(int sign) {
    Path p;
    switch (sign % 12) {
        case 0:  // aries
            // Two mirrored horns, each ending at (0, -10), where the stem starts.
            p.M(-30, -8).C(-34, -40, 0, -42, 0, -10).L(0, 38).M(0, -10).C(0, -42, 34, -40, 30, -8);
            break;
        case 1:  // taurus
            // The circle below the horns is made of two half arcs, from (22, 16) to (-22, 16) and
            // back, because an SVG arc whose start and end coincide draws nothing.
            p.M(-32, -36)
                .C(-26, -10, 26, -10, 32, -36)
                .M(22, 16)
                .A(22, 22, 0, 1, 1, -22, 16)
                .A(22, 22, 0, 1, 1, 22, 16);
            break;
        case 2:  // gemini
            // Two bowed bars and two uprights; the uprights stop at 28, where they meet the bend
            // of the bars.
            p.M(-28, -34)
                .Q(0, -24, 28, -34)
                .M(-28, 34)
                .Q(0, 24, 28, 34)
                .M(-12, -28)
                .L(-12, 28)
                .M(12, -28)
                .L(12, 28);
            break;
        case 3:  // cancer
            // The second half is the first turned by 180 degrees: each point (x, y) returns as
            // (-x, -y), so an edit to one half needs the same edit in the other.
            p.M(-9, -12)
                .A(9, 9, 0, 1, 1, -27, -12)
                .A(9, 9, 0, 1, 1, -9, -12)
                .M(-18, -21)
                .C(6, -32, 28, -24, 32, -8)
                .M(27, 12)
                .A(9, 9, 0, 1, 1, 9, 12)
                .A(9, 9, 0, 1, 1, 27, 12)
                .M(18, 21)
                .C(-6, 32, -28, 24, -32, 8);
            break;
        case 4:  // leo
            // The small circle closes at (-4, 10), its starting point, so the mane curve can go on
            // from there without a new move.
            p.M(-4, 10)
                .A(12, 12, 0, 1, 1, -28, 10)
                .A(12, 12, 0, 1, 1, -4, 10)
                .C(-4, -34, 32, -34, 26, 0)
                .C(20, 18, 26, 34, 38, 28);
            break;
        case 5:  // virgo
            // Three uprights 20 units apart are joined by arches; the last one runs into a foot,
            // and a separate loop crosses it.
            p.M(-34, -24)
                .L(-34, 26)
                .M(-34, -16)
                .Q(-24, -32, -14, -16)
                .L(-14, 26)
                .M(-14, -16)
                .Q(-4, -32, 6, -16)
                .L(6, 22)
                .Q(12, 34, 28, 22)
                .M(6, 6)
                .Q(26, -8, 30, 10)
                .Q(30, 26, 14, 34);
            break;
        case 6:  // libra
            // The upper line is one stroke: flat to -14, over the hump, and flat again from 14,
            // above a plain bar at y = 28.
            p.M(-34, 28).L(34, 28).M(-34, 12).L(-14, 12).C(-28, -24, 28, -24, 14, 12).L(34, 12);
            break;
        case 7:  // scorpio
            // Starts with the same arches as virgo, moved 2 units left, then runs out to the right
            // into an arrowhead with its tip at (36, 30).
            p.M(-36, -24)
                .L(-36, 24)
                .M(-36, -16)
                .Q(-26, -32, -16, -16)
                .L(-16, 24)
                .M(-16, -16)
                .Q(-6, -32, 4, -16)
                .L(4, 22)
                .Q(8, 30, 18, 30)
                .L(34, 30)
                .M(26, 22)
                .L(36, 30)
                .L(26, 38);
            break;
        case 8:  // sagittarius
            // The shaft runs along the diagonal, and the short bar crosses it at right angles in
            // (-6, 6).
            p.M(-30, 30).L(30, -30).M(2, -30).L(30, -30).L(30, -2).M(-18, -6).L(6, 18);
            break;
        case 9:  // capricorn
            // The curve passes (12, 24) twice, which closes the loop on the right before the tail
            // swings down to the left.
            p.M(-36, -26)
                .L(-22, 22)
                .L(-8, -26)
                .C(0, -6, 4, 14, 12, 24)
                .C(20, 36, 38, 26, 32, 10)
                .C(26, -4, 8, 4, 12, 24)
                .C(14, 32, 4, 40, -4, 36);
            break;
        case 10:  // aquarius
            // The second wave repeats the first 22 units lower.
            p.M(-34, -6)
                .L(-22, -18)
                .L(-10, -6)
                .L(2, -18)
                .L(14, -6)
                .L(26, -18)
                .L(34, -10)
                .M(-34, 16)
                .L(-22, 4)
                .L(-10, 16)
                .L(2, 4)
                .L(14, 16)
                .L(26, 4)
                .L(34, 12);
            break;
        default:  // pisces
            // The two curves bend inwards to x = -11 and 11 at mid height, so the bar from -16 to
            // 16 crosses both and sticks out 5 units on each side.
            p.M(-26, -34)
                .C(-6, -14, -6, 14, -26, 34)
                .M(26, -34)
                .C(6, -14, 6, 14, 26, 34)
                .M(-16, 0)
                .L(16, 0);
            break;
    }
    return p.str();
}

// Unlisted groups get the same ringed planet as 99. Cases that declare variables have braces,
// since a jump to a later case may not skip their initialisation.
void drawEmblem(Svg& svg, int group, int variant, const std::string& c, double opacity) {
    // The opacity is given to the whole group and not to the single shapes, so that overlapping
    // parts do not add up to darker patches.
    svg.push("", opacity);
    Style f = filled(c);
    Style s = stroked(c, 10);
    switch (group) {
        case 1:  // skull and crossed bones
            // The bones go first, so the skull covers the place where they cross.
            svg.line(-40, -30, 40, 40, stroked(c, 14));
            svg.line(40, -30, -40, 40, stroked(c, 14));
            for (double x : {-44.0, 44.0})
                for (double y : {-34.0, 44.0}) svg.circle(x, y, 9, f);
            svg.circle(0, -6, 32, f);
            svg.rect(-18, 14, 36, 20, 6, f);
            break;
        case 2: {  // the four elements: a compass star
            Poly star;
            for (int i = 0; i < 8; ++i) {
                // Eight points 45 degrees apart, starting at the top: even ones reach 52 and odd
                // ones 16, which makes four long tips.
                double a = (-90 + 45 * i) * kPi / 180, r = i % 2 ? 16 : 52;
                star.push_back({r * std::cos(a), r * std::sin(a)});
            }
            svg.path(closedPath(star), f);
            svg.circle(0, 0, 36, stroked(c, 6));
            break;
        }
        case 3:
            svg.circle(0, 0, 50, stroked(c, 5));
            svg.path(zodiacGlyph(variant), stroked(c, 11));
            break;
        case 4:  // plate, fork and knife
            svg.circle(0, 0, 34, stroked(c, 9));
            svg.path(Path()
                         .M(-54, -40)
                         .L(-54, 44)
                         .M(-62, -40)
                         .L(-62, -16)
                         .Q(-54, -6, -46, -16)
                         .L(-46, -40),
                     stroked(c, 7));
            svg.path(Path().M(54, 44).L(54, -40).Q(66, -20, 60, 0).L(54, 0), stroked(c, 8));
            break;
        case 5:  // a column
            svg.rect(-36, -48, 72, 12, 4, f);
            svg.rect(-36, 36, 72, 12, 4, f);
            // Each shaft is 8 wide and they stand 15 apart, leaving gaps of 7; they fill the space
            // between the two slabs, from -36 to 36.
            for (double x : {-22.0, -7.0, 8.0, 23.0}) svg.rect(x - 4, -36, 8, 72, 2, f);
            svg.circle(-36, -42, 9, f);
            svg.circle(36, -42, 9, f);
            break;
        case 6:  // round shield with a cross
            svg.circle(0, 0, 48, stroked(c, 10));
            svg.line(0, -48, 0, 48, s);
            svg.line(-48, 0, 48, 0, s);
            svg.circle(0, 0, 12, f);
            break;
        case 7:  // pyramid with an eye
            svg.path(Path().M(0, -48).L(54, 42).L(-54, 42).Z(), stroked(c, 8));
            svg.path(Path().M(-20, 10).Q(0, -8, 20, 10).Q(0, 28, -20, 10).Z(), f);
            break;
        case 8: {  // a gear
            Poly g;
            for (int i = 0; i < 32; ++i) {
                // i / 2 is an integer division, so points come in pairs: 0 and 1 at radius 52, 2
                // and 3 at 40, and so on. That gives 8 flat-topped teeth.
                double a = 2 * kPi * i / 32, r = (i / 2) % 2 ? 40 : 52;
                g.push_back({r * std::cos(a), r * std::sin(a)});
            }
            svg.path(closedPath(g), stroked(c, 8));
            svg.circle(0, 0, 16, stroked(c, 8));
            break;
        }
        case 9:  // a musical note
            svg.path(Path().M(-6, 30).L(-6, -44).Q(20, -30, 34, -10).Q(20, -24, -6, -28),
                     stroked(c, 9));
            svg.ellipse(-22, 32, 18, 13, f);
            break;
        case 10:  // a star
        case 98: {
            Poly star;
            // Tips and notches alternate, so a star of n tips needs 2n points 180 / n degrees
            // apart: 36 for the five-pointed star, 22.5 for the eight-pointed one.
            int n = group == 98 ? 8 : 5;
            for (int i = 0; i < 2 * n; ++i) {
                double a = (-90 + 180.0 / n * i) * kPi / 180, r = i % 2 ? 22 : 54;
                star.push_back({r * std::cos(a), r * std::sin(a)});
            }
            svg.path(closedPath(star), f);
            break;
        }
        case 11:  // a globe
            svg.circle(0, 0, 48, stroked(c, 8));
            svg.ellipse(0, 0, 20, 48, stroked(c, 6));
            svg.line(-48, 0, 48, 0, stroked(c, 6));
            svg.path(Path().M(-42, -22).Q(0, -12, 42, -22).M(-42, 22).Q(0, 32, 42, 22),
                     stroked(c, 5));
            break;
        case 12: {  // a shuriken
            Poly st;
            for (int i = 0; i < 8; ++i) {
                // The notches are turned a further 0.3 radians, about 17 degrees, past the middle
                // between two tips, which makes the blades lean to one side.
                double a = (-90 + 45 * i) * kPi / 180 + (i % 2 ? 0.3 : 0), r = i % 2 ? 14 : 54;
                st.push_back({r * std::cos(a), r * std::sin(a)});
            }
            svg.path(closedPath(st), f);
            break;
        }
        case 13:  // a crystal
            svg.path(Path().M(0, -54).L(32, -16).L(0, 54).L(-32, -16).Z(), f);
            // Faint black facet lines, the one place where an emblem uses something other than its
            // own colour.
            svg.path(Path().M(-32, -16).L(32, -16).M(0, -54).L(0, 54), stroked("#000000", 3, 0.15));
            break;
        case 14:  // a lightning bolt
            svg.path(Path().M(10, -54).L(-26, 6).L(-2, 6).L(-12, 54).L(28, -10).L(4, -10).Z(), f);
            break;
        default: {  // 99: a ringed planet
            svg.circle(0, 0, 30, f);
            svg.ellipse(0, 0, 56, 16, stroked(c, 7));
            break;
        }
    }
    svg.pop();
}

}  // namespace art
