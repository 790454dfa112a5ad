/*
 * Registers the pictures of the wearable items: hats, face items, garments and tail items. Each
 * item gets three entries: one placed for the standing cat, one for the sleeping cat and a smaller
 * icon. Nothing is drawn while registering; on() wraps a drawing call in a callback that yields
 * the SVG text when the catalogue entry is drawn. The paths also matter to the contact sheet,
 * which picks the cat to put underneath by their "SL" ending.
 */
#include "draw/catalog.h"
#include "draw/clothes.h"

namespace art {

namespace {

constexpr double kIcon = 160;

// Where each hat lies in head coordinates (centre and the scale that fits it in an icon).
struct Fit {
    double cx, cy, s;
};
// Indexed by hat id, so the rows must stay in the order that drawHat and hatName use.
const Fit kHatFit[kHatCount] = {{0, -23, 0.72}, {0, -67, 0.72}, {0, -82, 1.2}, {0, -63, 0.74},
                                {0, -35, 0.8},  {0, -46, 1.0},  {0, -71, 0.6}, {0, -67, 0.8},
                                {0, -82, 1.15}, {0, -80, 0.76}};
const Fit kFaceFit[kFaceCount] = {{0, 28, 1.3}, {1, -4, 1.1}};

// Shifts the head origin so that the item's centre falls on the icon's centre once scaled. For the
// first hat y is 80 + 0.72 * 23 = 96.56, and the centre at -23 then lands on 80.
HeadFrame iconFrame(const Fit& f) {
    return {kIcon / 2 - f.s * f.cx, kIcon / 2 - f.s * f.cy, 0, f.s};
}

using Draw = std::function<void(Svg&)>;

// size and d are captured by value, as the callback outlives this call; each run starts from an
// empty Svg, so repeated runs don't add up.
std::function<std::string()> on(double size, Draw d) {
    return [size, d] {
        Svg svg(size);
        d(svg);
        return svg.str();
    };
}

}  // namespace

void addClothes(Catalog& out) {
    // id is captured by value in every lambda below, since the loop has ended by the time they
    // run.
    for (int id = 0; id < kHatCount; ++id) {
        std::string n = hatName(id);
        out.push_back({"Roupas/Chapeus/" + n + "HI", "clothes: hats",
                       on(256, [id](Svg& s) { drawHat(s, id, kStandHead); })});
        out.push_back({"Roupas/Chapeus/" + n + "HSL", "clothes: hats",
                       on(256, [id](Svg& s) { drawHat(s, id, kSleepHead); })});
        out.push_back({"Roupas/Icones/" + n + "HI", "clothes: hats",
                       on(kIcon, [id](Svg& s) { drawHat(s, id, iconFrame(kHatFit[id])); })});
    }
    for (int id = 0; id < kFaceCount; ++id) {
        std::string n = faceName(id);
        out.push_back({"Roupas/Face/" + n + "FI", "clothes: face",
                       on(256, [id](Svg& s) { drawFaceItem(s, id, kStandHead); })});
        out.push_back({"Roupas/Face/" + n + "FSL", "clothes: face",
                       on(256, [id](Svg& s) { drawFaceItem(s, id, kSleepHead); })});
        out.push_back({"Roupas/Icones/" + n + "FI", "clothes: face",
                       on(kIcon, [id](Svg& s) { drawFaceItem(s, id, iconFrame(kFaceFit[id])); })});
    }
    for (int id = 0; id < kBodyCount; ++id) {
        std::string n = bodyName(id);
        out.push_back({"Roupas/Corpo/" + n + "CI", "clothes: body",
                       on(256, [id](Svg& s) { drawGarment(s, id, standingTorso()); })});
        out.push_back({"Roupas/Corpo/" + n + "CSL", "clothes: body",
                       on(256, [id](Svg& s) { drawGarment(s, id, sleepingTorso()); })});
        out.push_back({"Roupas/Icones/" + n + "CI", "clothes: body", on(kIcon, [id](Svg& s) {
                           drawGarment(s, id, shirtShape(16, 20, 128, 120));
                       })});
    }
    for (int id = 0; id < kTailCount; ++id) {
        std::string n = tailName(id);
        out.push_back({"Roupas/Rabo/" + n + "RI_4", "clothes: tail", on(256, [id](Svg& s) {
                           drawTailItem(s, id, kStandTailKnot, kStandTailAngle, false);
                       })});
        out.push_back({"Roupas/Rabo/" + n + "RSL", "clothes: tail", on(256, [id](Svg& s) {
                           drawTailItem(s, id, kSleepTailKnot, kSleepTailAngle, true);
                       })});
        out.push_back({"Roupas/Icones/" + n + "RI_1", "clothes: tail", on(kIcon, [id](Svg& s) {
                           // The scale applies first and the shift second, so the knot at 0,0
                           // lands on (80, 56) and a point at (10, 0) on (98, 56).
                           s.push(translate(80, 56) + " " + scale(1.8));
                           drawTailItem(s, id, {0, 0}, 0, false);
                           s.pop();
                       })});
    }
}

}  // namespace art
