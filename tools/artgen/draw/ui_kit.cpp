// Pictures for objects the screens build themselves (menu buttons, arrows, the key tile, the
// golden cat). Their paths are this generator's own choice, listed in the manifest like the rest.
#include <cmath>

#include "draw/cat.h"
#include "draw/catalog.h"
#include "draw/geom.h"
#include "draw/icons.h"
#include "draw/palette.h"
#include "draw/svg.h"

namespace art {

namespace {

// Background shared by the menu icons, drawn back to front: a darker copy 6 units lower peeks out
// as a bottom edge, then the outlined face, then a faint highlight near the top left corner.
void tile(Svg& svg, const std::string& colour) {
    svg.rect(10, 14, 140, 140, 34, filled(darker(colour, 0.35)));
    svg.rect(10, 8, 140, 140, 34, inked(colour));
    svg.path(Path().M(30, 40).Q(34, 22, 60, 20), stroked(pal::kWhite, 7, 0.4));
}

// Draws one 160-unit menu icon on its coloured tile. which must be 0 to 7, because it indexes
// colours before the switch is reached; its order has to match the menu names in addScreenKit.
std::string menuIcon(int which) {
    Svg svg(160);
    const char* colours[8] = {"#5B8E7D", "#F4A259", "#7B5EA7", "#D1495B",
                              "#E85D9B", "#8A5A3B", "#4A7FB5", "#6C7A89"};
    tile(svg, colours[which]);
    switch (which) {
        case 0:  // album: a book with a card on its cover
            svg.rect(36, 36, 88, 100, 8, inked(pal::kSheet));
            // Covers the left 18 units of the cover with a darker strip, which reads as the spine.
            svg.rect(36, 36, 18, 100, 4, inked(darker(pal::kSheet, 0.15)));
            svg.rect(64, 50, 46, 66, 6, inked(pal::kPrimary, 4));
            svg.circle(87, 78, 12, filled(pal::kWhite, 0.8));
            break;
        case 1:  // quests: a map with a route and a flag
            svg.path(Path()
                         .M(30, 46)
                         .L(62, 36)
                         .L(98, 46)
                         .L(130, 36)
                         .L(130, 124)
                         .L(98, 134)
                         .L(62, 124)
                         .L(30, 134)
                         .Z(),
                     inked(pal::kSheet));
            // The folds at x = 62 and x = 98 run between corners of the map outline, so moving
            // those corners means moving these lines too.
            svg.path(Path().M(62, 36).L(62, 124).M(98, 46).L(98, 134),
                     stroked(darker(pal::kSheet, 0.2), 4));
            {
                Style d = stroked(pal::kRed, 5);
                // Strokes have round caps, so at width 5 each 4-unit dash grows by 2.5 at both
                // ends: it looks 9 long with a gap of 4.
                d.dash = "4 9";
                svg.path(Path().M(44, 112).Q(70, 70, 110, 74).str(), d);
            }
            svg.line(112, 76, 112, 50, stroked(pal::kInk, 4));
            svg.path(Path().M(112, 50).L(128, 56).L(112, 62).Z(), inked(pal::kRed, 3));
            break;
        case 2:  // minigame: crossed swords on a zodiac medal
            svg.circle(80, 80, 42, inked(pal::kGold));
            // One upright sword is drawn twice, turned by 45 and then -45 degrees about the
            // medal's centre, so the second lies over the first.
            for (double m : {1.0, -1.0}) {
                svg.push(rotate(45 * m, 80, 80));
                svg.path(Path().M(75, 120).L(75, 44).L(80, 32).L(85, 44).L(85, 120).Z(),
                         inked("#EEF2F6", 4));
                svg.rect(64, 112, 32, 8, 3, inked("#8A5A3B", 4));
                svg.pop();
            }
            break;
        case 3:  // boosters
            drawBooster(svg, 46, 24, 68, 116, false);
            break;
        case 4:  // wardrobe: a hanger holding a bow tie
            svg.path(Path().M(80, 52).Q(80, 34, 92, 36).Q(100, 40, 94, 48), stroked(pal::kInk, 5));
            // The same triangle is stroked twice: 14 wide in ink, then 7 wide in tan, which leaves
            // an ink border of 3.5 on either side.
            svg.path(Path().M(80, 52).L(30, 100).L(130, 100).Z(), stroked(pal::kInk, 14));
            svg.path(Path().M(80, 52).L(30, 100).L(130, 100).Z(), stroked("#E8C9A0", 7));
            // Two triangles share the point (80, 118), and the knot drawn next hides where they
            // meet.
            svg.path(
                Path().M(80, 118).L(52, 104).L(52, 132).Z().M(80, 118).L(108, 104).L(108, 132).Z(),
                inked(pal::kGold, 4));
            svg.circle(80, 118, 7, inked(pal::kGold, 4));
            break;
        case 5:  // forge: an anvil and a hammer
            svg.path(Path()
                         .M(34, 84)
                         .L(126, 84)
                         .Q(124, 100, 104, 104)
                         .L(98, 122)
                         .L(116, 132)
                         .L(44, 132)
                         .L(62, 122)
                         .L(56, 104)
                         .Q(40, 100, 34, 84)
                         .Z(),
                     inked("#A7B1BC"));
            // Negative angles turn counter-clockwise on screen because y points down; the hammer
            // is laid out upright and tilted as one group.
            svg.push(rotate(-30, 96, 60));
            svg.rect(92, 40, 8, 50, 3, inked("#C48A5A", 4));
            svg.rect(74, 30, 44, 20, 5, inked("#6C7A89", 4));
            svg.pop();
            // Each spark starts 10 further right and 4 higher than the one before, and rises 14,
            // 16 and then 18 units.
            for (int i = 0; i < 3; ++i)
                svg.line(50 + i * 10, 70 - i * 4, 44 + i * 10, 56 - i * 6, stroked(pal::kGold, 4));
            break;
        case 6:  // shop: a bag with a paw
            svg.path(Path().M(56, 56).Q(56, 30, 80, 30).Q(104, 30, 104, 56), stroked(pal::kInk, 6));
            svg.path(Path().M(36, 56).L(124, 56).L(116, 134).L(44, 134).Z(), inked(pal::kSheet));
            svg.ellipse(80, 104, 12, 10, filled(pal::kPrimary));
            // The toes sit at -150, -110, -70 and -30 degrees, symmetric about straight up, since
            // a negative sine means upwards here. The first lands near (65.3, 94.5).
            for (int i = 0; i < 4; ++i) {
                double a = (-150 + i * 40) * kPi / 180;
                svg.circle(80 + 17 * std::cos(a), 104 + 19 * std::sin(a), 5, filled(pal::kPrimary));
            }
            break;
        default: {  // options: a gear
            Poly g;
            for (int i = 0; i < 32; ++i) {
                // Integer division pairs the points: i = 0, 1 use radius 48, i = 2, 3 use 36, and
                // so on, so 32 points make 8 teeth with flat tops and flat gaps.
                double a = 2 * kPi * i / 32, r = (i / 2) % 2 ? 36 : 48;
                g.push_back({80 + r * std::cos(a), 78 + r * std::sin(a)});
            }
            svg.path(closedPath(g), inked(pal::kSheet));
            // Filled with the tile's own colour, so the hub looks like a hole through the gear.
            svg.circle(80, 78, 16, inked(colours[7], 5));
            break;
        }
    }
    return svg.str();
}

// Draws a round button whose symbol is centred near (48, 47), the middle of the raised face and
// not of the canvas, as the darker disc below sits 4 units lower. The numbering has to match the
// buttons array in addScreenKit.
std::string roundButton(int which) {
    Svg svg(96);
    svg.circle(48, 51, 40, filled(darker(pal::kPrimary, 0.35)));
    svg.circle(48, 47, 40, inked(which == 0 ? pal::kRuby : pal::kPrimary));
    // No fill, so the open arrow strokes stay lines instead of turning into white triangles.
    Style w = stroked(pal::kWhite, 10);
    switch (which) {
        case 0:
            svg.path(Path().M(34, 33).L(62, 61).M(62, 33).L(34, 61), w);
            break;  // close
        case 1:
            svg.path(Path().M(64, 47).L(32, 47).M(46, 31).L(30, 47).L(46, 63), w);
            break;  // back
        case 2:
            svg.path(Path().M(56, 29).L(38, 47).L(56, 65), w);
            break;  // page left
        case 3:
            svg.path(Path().M(40, 29).L(58, 47).L(40, 65), w);
            break;  // page right
        case 4:     // main menu
            for (int i = 0; i < 3; ++i)
                svg.line(32, 33 + i * 14, 64, 33 + i * 14, stroked(pal::kWhite, 8));
            break;
        default:  // watch an advertisement: a play sign
            // The play sign is a filled shape with an outline, so it does not use w.
            svg.path(Path().M(40, 31).L(64, 47).L(40, 63).Z(), inked(pal::kWhite, 4));
            break;
    }
    return svg.str();
}

std::string timerRunning() {
    Svg svg(220, 72, 220, 72);
    // A corner radius of 32 is half the height of 64, which makes both ends full half circles.
    svg.rect(4, 4, 212, 64, 32, inked(pal::kSheet));
    svg.rect(16, 12, 188, 14, 7, filled(pal::kWhite, 0.5));
    svg.circle(184, 36, 20, inked(pal::kPrimary, 4));
    svg.path(Path().M(184, 24).L(184, 36).L(194, 42), stroked(pal::kWhite, 5));
    return svg.str();
}

// The key is drawn upright and the whole group is turned by -35 degrees about the canvas centre.
// The shaft starts at y = 70, inside the ring that ends at y = 76, so the two join without a gap.
std::string key() {
    Svg svg(160);
    svg.push(rotate(-35, 80, 80));
    svg.circle(80, 46, 30, inked(pal::kGold));
    svg.circle(80, 46, 12, inked(pal::kSheet, 5));
    svg.rect(72, 70, 16, 70, 5, inked(pal::kGold));
    // Both teeth start at x = 86, 2 units inside the shaft's right edge at 88, so they stay
    // attached.
    svg.rect(86, 108, 22, 10, 3, inked(pal::kGold, 5));
    svg.rect(86, 124, 16, 10, 3, inked(pal::kGold, 5));
    svg.path(Path().M(62, 30).Q(68, 22, 78, 20), stroked(pal::kWhite, 5, 0.6));
    svg.pop();
    return svg.str();
}

std::string goldenCat() {
    Svg svg(256);
    // Works on a copy of the coat and replaces four colours; its other fields keep the values
    // coat(3) gave them.
    Coat gold = coat(3);
    gold.base = pal::kGold;
    gold.light = "#F6E3A3";
    gold.innerEar = "#F4C27A";
    gold.eye = "#B8860B";
    svg.circle(128, 150, 110, filled("#F9D25B", 0.25));
    drawCatStanding(svg, gold, Face{Eyes::Happy, Mouth::Open, true, true, ""});
    // Each sparkle is a four-pointed star: the curves between the tips use the star's centre as
    // control point, which pulls the sides inwards. For (40, 70) the tips are (40, 56), (54, 70),
    // (40, 84) and (26, 70).
    for (P q : std::vector<P>{{40, 70}, {222, 92}, {200, 30}}) {
        svg.path(Path()
                     .M(q.x, q.y - 14)
                     .Q(q.x, q.y, q.x + 14, q.y)
                     .Q(q.x, q.y, q.x, q.y + 14)
                     .Q(q.x, q.y, q.x - 14, q.y)
                     .Q(q.x, q.y, q.x, q.y - 14)
                     .Z(),
                 filled(pal::kWhite));
    }
    return svg.str();
}

}  // namespace

void addScreenKit(Catalog& out) {
    const std::string s = "screen kit (paths chosen by the generator)";
    const char* menu[8] = {"Album",    "Quests", "Minigame", "Boosters",
                           "Wardrobe", "Forge",  "Shop",     "Options"};
    // The lambda copies i, because the picture is drawn later, when the loop variable is gone.
    // Reordering the names without the matching cases would file icons under wrong paths.
    for (int i = 0; i < 8; ++i)
        out.push_back({std::string("Sprites/UI/Menu/") + menu[i], s, [i] { return menuIcon(i); }});
    const char* buttons[6] = {"Close", "Back", "ArrowLeft", "ArrowRight", "MenuButton", "AdButton"};
    for (int i = 0; i < 6; ++i)
        out.push_back({std::string("Sprites/UI/") + buttons[i], s, [i] { return roundButton(i); }});
    out.push_back({"Sprites/UI/V2Buscas/BBTime", s, timerRunning});
    out.push_back({"Sprites/UI/Key", s, key});
    out.push_back({"CatHelpers/catGold", s, goldenCat});
}

}  // namespace art
