/*
 * Builds the art of a duel minigame as SVG text: fighter frames, arena emblems, attack buttons,
 * height indicators and hearts. addDuel is the entry point and queues catalogue entries whose
 * lambdas call the drawing functions, so no picture is drawn while the list is being built. A
 * fighter frame combines one Fighter row (looks) with one Pose row (stance), and fighterFrame
 * nests transforms so that both tables can stay in the coordinates of the standing cat. Strike
 * heights are coded 0 low, 1 medium and 2 high throughout.
 */
#include <cmath>
#include <vector>

#include "draw/card_parts.h"
#include "draw/cat.h"
#include "draw/catalog.h"
#include "draw/emblems.h"
#include "draw/geom.h"
#include "draw/palette.h"

namespace art {

namespace {

// Looks of one fighter, handed on by fighterFrame to the shared cat parts. In the head strings "+"
// joins several parts, and in head and weapon strings ":" attaches a colour to a part.
struct Fighter {
    const char* name;
    int coat;
    const char* head;
    const char* armour;
    const char* accent;
    const char* weapon;
    const char* back;
    const char* eyes;  // face used when not hurt or fallen
};

// Rows are filled by position and most fields are plain strings, so two swapped values still
// compile and only show up in the picture.
const Fighter kKnight = {"bronze", 1, "knight:#C48A5A", "#C48A5A", "#8A5A3B", "sword", "", "brave"};
// The twelve guardians in house order (the names used in the resource paths).
const Fighter kGuardians[12] = {
    {"aries", 3, "knight:#E9C46A+goathorns", "#E9C46A", "#D1495B", "sword", "", "brave"},
    {"taurus", 8, "knight:#E9C46A+bullhorns", "#E9C46A", "#8A5A3B", "axe", "", "angry"},
    {"gemini", 5, "knight:#E9C46A+mask:#7B5EA7", "#E9C46A", "#7B5EA7", "spear", "", "brave"},
    {"cancer", 4, "knight:#E9C46A", "#E9C46A", "#5B8E7D", "claw", "", "angry"},
    {"leo", 1, "mane+knight:#E9C46A", "#E9C46A", "#F08A3C", "glove:#E9C46A", "", "angry"},
    {"virgo", 6, "halo+flowers", "#E9C46A", "#F7B7D2", "staff:#F7B7D2", "", "calm"},
    {"libra", 7, "tiara:#8EC5E8", "#E9C46A", "#8EC5E8", "spear:#E9C46A", "", "brave"},
    {"scorpio", 2, "knight:#E9C46A", "#E9C46A", "#B23A48", "dagger", "scorpiontail", "red"},
    {"sagitarius", 8, "feathercap:#E9C46A", "#E9C46A", "#7B5EA7", "bowarrow", "quiver", "brave"},
    {"aquarius", 3, "tiara:#4FA3E0", "#E9C46A", "#4FA3E0", "trident:#4FA3E0", "", "brave"},
    {"capricorn", 4, "goathorns+shortbeard:#D8CFC4", "#E9C46A", "#4F7C4A", "bigsword", "", "angry"},
    {"pisces", 6, "shellcrown", "#E9C46A", "#5BC0BE", "trident", "", "wink"},
};
// Sign of each guardian in the order the zodiac glyphs are drawn (capricorn before aquarius).
const int kSign[12] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 9, 11};

// Extra marks drawn over a frame; Low, Mid and High go with the second frame of the attack at that
// height.
enum class Fx { None, Low, Mid, High, Hit };

// A rot of exactly -90 also marks the fallen fighter: fighterFrame then uses its own fixed shift,
// ignores dx and dy, and widens the shadow.
struct Pose {
    const char* frame;
    double dx, dy, rot;  // body shift and lean (degrees, around the feet)
    double arm, weapon;  // arm direction (0 forward, -90 up) and weapon turn (0 up, 90 forward)
    const char* face;    // empty: the fighter's own
    Fx fx;
};

// Each attack is a pair: frame 1 draws back without an effect, frame 2 strikes with one. The frame
// names become the ends of the resource paths.
const Pose kPoses[10] = {
    {"idle1", 0, 0, 0, -50, 30, "", Fx::None},
    {"idle2", 0, 4, 2, -44, 38, "", Fx::None},
    {"dmg", -14, 0, -14, -10, -20, "hurt", Fx::Hit},
    {"dead", 0, 0, -90, 60, 180, "dead", Fx::None},
    {"atkL1", -8, 10, -8, 80, 200, "angry", Fx::None},
    {"atkL2", 12, 10, 8, 24, 124, "angry", Fx::Low},
    {"atkM1", -10, 0, -8, 175, 88, "angry", Fx::None},
    {"atkM2", 14, 0, 4, 0, 90, "angry", Fx::Mid},
    {"atkH1", -4, -4, -8, -112, -28, "angry", Fx::None},
    {"atkH2", 10, -2, 10, -24, 56, "angry", Fx::High},
};

// Coordinates are those of the unscaled cat canvas, for a fighter facing right; the caller's
// transforms shrink and mirror them.
void effects(Svg& svg, Fx fx) {
    Style swoosh = stroked(pal::kWhite, 10, 0.8);
    Style edge = stroked("#8EC5E8", 16, 0.35);
    // The wide pale stroke goes down first, so 3 units of it show on each side of the white one
    // (16 against 10).
    auto arc = [&](const Path& p) {
        svg.path(p, edge);
        svg.path(p, swoosh);
    };
    switch (fx) {
        case Fx::Low:
            arc(Path().M(150, 170).Q(250, 200, 236, 252));
            break;
        case Fx::Mid:
            for (int i = 0; i < 3; ++i)
                svg.line(200, 170 + i * 16, 250 - i * 6, 170 + i * 16,
                         stroked(pal::kWhite, 6, 0.8));
            break;
        case Fx::High:
            arc(Path().M(150, 40).Q(262, 50, 246, 170));
            break;
        case Fx::Hit:
            // Two eight-pointed stars: the first at (60, 40) with tips at 22, the second at (100,
            // 70) with tips at 16.
            for (int i = 0; i < 2; ++i) {
                Poly star;
                double cx = 60 + i * 40, cy = 40 + i * 30;
                for (int k = 0; k < 16; ++k) {
                    // Sixteen points 22.5 degrees apart, starting straight up, alternate between
                    // the tip radius and the inner radius 8.
                    double a = (-90 + 22.5 * k) * kPi / 180, r = k % 2 ? 8 : 22 - i * 6;
                    star.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
                }
                svg.path(closedPath(star), inked("#F9D25B", 4));
            }
            break;
        case Fx::None:
            break;
    }
}

// Draws one frame by painting from back to front inside nested groups: mirror, canvas scale, then
// pose. Each push needs its pop in reverse order, and the mirror group exists only when facingLeft
// is set.
std::string fighterFrame(const Fighter& f, const Pose& pose, bool facingLeft) {
    Svg svg(200);
    const Coat& c = coat(f.coat);
    double s = 0.66;
    // The shadow stays outside all the groups, so it lies flat on the floor whatever the pose; it
    // is centred on x = 100 and needs no mirroring.
    svg.ellipse(100, 194, pose.rot == -90 ? 78 : 52, 7, filled(pal::kInk, 0.2));
    // Mirrors around the middle of the 200 wide picture: x becomes 200 - x.
    if (facingLeft) svg.push(translate(200, 0) + " " + scale(-1, 1));
    // Puts the cat's foot point (128, kFloorY) at (100, 196): for x, 100 - 84.48 + 128 * 0.66 =
    // 100.
    svg.push(translate(100 - 128 * s, 196 - kFloorY * s) + " " + scale(s));
    // Turning by -90 around the feet lays the body out to the left of them, so a shift of 95 to
    // the right brings it back towards the middle. The comparison is exact because rot comes
    // straight from the table.
    if (pose.rot == -90)
        svg.push(translate(95, -66) + " " + rotate(-90, 128, kFloorY));
    else
        svg.push(translate(pose.dx, pose.dy) + " " + rotate(pose.rot, 128, kFloorY));
    drawBack(svg, f.back);
    drawStandingTail(svg, c, pose.rot * 0.5);
    drawStandingBody(svg, c);
    drawGarb(svg, "armor", f.armour, f.accent);
    // The head takes a further 0.3 of the lean on top of the body's own turn, for instance -4.2 at
    // -14, but none when fallen.
    HeadFrame head{128, 128, pose.rot == -90 ? 0 : pose.rot * 0.3, 1};
    drawHeadgearBehind(svg, f.head, head);
    drawHead(svg, c, faceFor(pose.face[0] ? pose.face : f.eyes), head);
    drawHeadgear(svg, f.head, head);
    double a = pose.arm * kPi / 180;
    // The paw sits 46 units from the shoulder at (160, 196). Since y grows downwards, arm 0 gives
    // (206, 196) and arm -90 gives (160, 150).
    Arm arm{{160, 196}, {160 + 46 * std::cos(a), 196 + 46 * std::sin(a)}};
    drawArm(svg, c, arm);
    drawPropAt(svg, f.weapon, arm.paw, pose.weapon);
    // Drawn after the weapon so that the paw covers the grip.
    drawPaw(svg, c, arm.paw);
    // Closes the pose group first, so the effects keep their place and do not lean with the body,
    // while scale and mirror still apply.
    svg.pop();
    effects(svg, pose.fx);
    svg.pop();
    if (facingLeft) svg.pop();
    return svg.str();
}

std::string arenaEmblem(int sign) {
    Svg svg(200);
    svg.circle(100, 100, 90, inked(pal::kGold, 8));
    svg.circle(100, 100, 74, filled(svg.radial(100, 90, 80, {{0, "#5D4E8C"}, {1, "#2E2A3B"}})));
    svg.circle(100, 100, 74, stroked(pal::kGoldEdge, 5));
    for (int i = 0; i < 12; ++i) {
        double t = 2 * kPi * i / 12;
        // Radius 82 is the middle of the gold band left between the disc at 74 and the rim at 90.
        svg.circle(100 + 82 * std::cos(t), 100 + 82 * std::sin(t), 4, filled(pal::kWhite));
    }
    svg.push(translate(100, 100) + " " + scale(1.2));
    // The same glyph is stroked twice; the wider ink line leaves a 3.5 unit outline on each side
    // of the gold, before the 1.2 scale.
    svg.path(zodiacGlyph(sign), stroked(pal::kInk, 16));
    svg.path(zodiacGlyph(sign), stroked(pal::kGold, 9));
    svg.pop();
    return svg.str();
}

// The three heights: 0 low, 1 medium, 2 high.
void heightMark(Svg& svg, int height, double cx, double cy, double k, const std::string& colour) {
    // k scales both the line width and the offsets, so the mark keeps its proportions. Low points
    // down, high points up and medium is an arrow to the right.
    Style line = stroked(colour, 12 * k);
    if (height == 0)
        svg.path(Path().M(cx - 24 * k, cy - 10 * k).L(cx, cy + 16 * k).L(cx + 24 * k, cy - 10 * k),
                 line);
    if (height == 2)
        svg.path(Path().M(cx - 24 * k, cy + 10 * k).L(cx, cy - 16 * k).L(cx + 24 * k, cy + 10 * k),
                 line);
    if (height == 1) {
        svg.path(Path().M(cx - 28 * k, cy).L(cx + 28 * k, cy), line);
        svg.path(Path().M(cx + 14 * k, cy - 14 * k).L(cx + 28 * k, cy).L(cx + 14 * k, cy + 14 * k),
                 line);
    }
}

// height indexes the colour table, so it must be 0, 1 or 2. The pressed look comes from a darker
// face set 6 units lower and from leaving out the rim and the shine.
std::string attackButton(int height, bool pressed) {
    Svg svg(160);
    const char* colours[3] = {"#5B8E7D", "#F4A259", "#D1495B"};
    std::string c = pressed ? darker(colours[height], 0.25) : colours[height];
    double y = pressed ? 84 : 78;
    // The dark disc lies 8 units below the face and shows as the button's thick lower edge.
    if (!pressed) svg.circle(80, 86, 70, filled(darker(colours[height], 0.45)));
    svg.circle(80, y, 70, inked(c));
    svg.circle(80, y, 56, stroked(lighter(c, 0.25), 5));
    if (!pressed)
        svg.path(Path().M(36, y - 30).Q(50, y - 56, 84, y - 60), stroked(pal::kWhite, 8, 0.45));
    // A sword at the height of the strike, and the height's arrow.
    double sy = y + (1 - height) * 28;
    // The sword is modelled pointing up, so the turn is 130 for low (forward and down), 90 for
    // medium (level) and 50 for high (forward and up).
    svg.push(translate(60, sy) + " " + rotate(90 - (height - 1) * 40));
    svg.path(Path().M(-5, -8).L(-5, -46).L(0, -56).L(5, -46).L(5, -8).Z(), inked("#EEF2F6", 4));
    svg.rect(-14, -10, 28, 7, 3, inked(pal::kGold, 4));
    svg.pop();
    heightMark(svg, height, 108, y + (1 - height) * 22, 0.7, pal::kWhite);
    return svg.str();
}

std::string indicator(int height) {
    Svg svg(120);
    svg.path(Path()
                 .M(60, 8)
                 .C(100, 8, 112, 32, 112, 54)
                 .C(112, 82, 90, 98, 66, 98)
                 .L(52, 114)
                 .L(50, 98)
                 .C(26, 96, 8, 80, 8, 54)
                 .C(8, 30, 24, 8, 60, 8)
                 .Z(),
             inked(pal::kSheet));
    // Same three colours as the attack buttons, so an indicator matches the button of its height;
    // change them together.
    svg.circle(60, 54, 38, filled(height == 0 ? "#5B8E7D" : height == 1 ? "#F4A259" : "#D1495B"));
    heightMark(svg, height, 60, 54, 1, pal::kWhite);
    return svg.str();
}

std::string heart(bool full) {
    Svg svg(72);
    Path p;
    p.M(36, 62).C(-4, 36, 10, 2, 36, 20).C(62, 2, 76, 36, 36, 62).Z();
    svg.path(p, inked(full ? pal::kRuby : "#E9DFD6"));
    if (full)
        svg.path(Path().M(18, 24).Q(16, 34, 22, 38), stroked(pal::kWhite, 5, 0.7));
    else
        svg.path(Path().M(26, 30).L(46, 46).M(46, 30).L(26, 46), stroked(pal::kDisabled, 4));
    return svg.str();
}

}  // namespace

// Appends 153 entries: 2 hearts, 6 buttons, 3 indicators, 10 knight frames, 12 arenas and 120
// guardian frames. The knight faces right and the guardians face left, towards him.
void addDuel(Catalog& out) {
    const std::string s = "duel";
    out.push_back({"Minigames/HeartFull", s, [] { return heart(true); }});
    out.push_back({"Minigames/HeartEmpty", s, [] { return heart(false); }});
    const char* heights[3] = {"L", "M", "H"};
    for (int h = 0; h < 3; ++h) {
        out.push_back({std::string("Minigames/12casas/btn_atk") + heights[h], s,
                       [h] { return attackButton(h, false); }});
        out.push_back({std::string("Minigames/12casas/btn_atk") + heights[h] + "2", s,
                       [h] { return attackButton(h, true); }});
    }
    out.push_back({"Minigames/12casas/enemyDown", s, [] { return indicator(0); }});
    out.push_back({"Minigames/12casas/enemyMed", s, [] { return indicator(1); }});
    out.push_back({"Minigames/12casas/enemyUp", s, [] { return indicator(2); }});
    for (const Pose& p : kPoses) {
        // The lambda keeps a pointer into a table at namespace scope, which stays valid after this
        // function returns.
        const Pose* pose = &p;
        out.push_back({std::string("Minigames/12Casas/bronze/bronze_") + p.frame, "duel: knight",
                       [pose] { return fighterFrame(kKnight, *pose, false); }});
    }
    for (int g = 0; g < 12; ++g) {
        // Guardians and glyphs differ in order: guardian 9 is aquarius, whose glyph is 10, so the
        // index has to go through kSign.
        int sign = kSign[g];
        out.push_back({std::string("Minigames/12Casas/arena_") + kGuardians[g].name,
                       "duel: emblems", [sign] { return arenaEmblem(sign); }});
    }
    for (int g = 0; g < 12; ++g) {
        const Fighter* f = &kGuardians[g];
        std::string name = f->name;
        for (const Pose& p : kPoses) {
            const Pose* pose = &p;
            out.push_back({"Minigames/12Casas/" + name + "/" + name + "_" + p.frame,
                           "duel: " + name, [f, pose] { return fighterFrame(*f, *pose, true); }});
        }
    }
}

}  // namespace art
