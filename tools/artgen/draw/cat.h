#pragma once
// The cat figure. All eight cats share one body so that every clothing item fits every coat:
// the standing cat, the curled sleeping cat and the head portrait are drawn on the same
// 256 x 256 canvas, with the head in the same place in the standing cat and the portrait.
#include <string>
#include <vector>

#include "draw/geom.h"
#include "draw/svg.h"

namespace art {

enum class Pattern { Plain, Stripes, Calico, Points, Tuxedo };

struct Coat {
    std::string base, light, mark, mark2, eye, innerEar, nose;
    Pattern pattern = Pattern::Plain;
};

// Coats 1 to 8: ginger, black, white, grey, calico, siamese, tuxedo, tabby.
const Coat& coat(int number);

enum class Eyes { Open, Happy, Closed, Wink, Angry, Surprised, Star, Shades, Cross, Squeeze };
enum class Mouth { Smile, Open, Flat, O, Fangs, Grin };

struct Face {
    Eyes eyes = Eyes::Open;
    Mouth mouth = Mouth::Smile;
    bool blush = true;
    bool whiskers = true;
    std::string eyeColour;  // empty: the coat's own
};

// Where a head sits: the head is drawn around (0, 0) with radii kHeadRx x kHeadRy, then placed.
struct HeadFrame {
    double x, y, rot, s;
    std::string transform() const;
};
inline constexpr double kHeadRx = 66, kHeadRy = 54;
inline constexpr HeadFrame kStandHead{128, 128, 0, 1};
inline constexpr HeadFrame kSleepHead{92, 186, 0, 0.85};
inline constexpr double kFloorY = 250;  // where the feet touch the floor in the cat canvas

// Standing body: an upright sitting cat.
inline constexpr double kBodyX = 128, kBodyY = 208, kBodyRx = 46, kBodyRy = 40;
// Sleeping body: a long loaf, with the tail wrapped in front.
inline constexpr double kSleepX = 138, kSleepY = 196, kSleepRx = 88, kSleepRy = 38;

// A raised front leg for card and duel poses: from the shoulder to the paw.
struct Arm {
    P shoulder, paw;
};

void drawHead(Svg& svg, const Coat& c, const Face& f, const HeadFrame& at);
// Parts of the standing cat, so that callers can slip props and clothes between them.
void drawStandingTail(Svg& svg, const Coat& c, double swing = 0);
void drawStandingBody(Svg& svg, const Coat& c);
void drawArm(Svg& svg, const Coat& c, const Arm& arm);  // the leg without its paw
void drawPaw(Svg& svg, const Coat& c, P at, double r = 10);

void drawCatStanding(Svg& svg, const Coat& c, const Face& f = {});
void drawCatAsleep(Svg& svg, const Coat& c, bool zzz = true);
void drawCatHead(Svg& svg, const Coat& c);

// The tail's path of the standing and the sleeping cat, for clothes tied to it.
std::string standingTailPath(double swing = 0);
std::string sleepingTailPath();
inline constexpr P kStandTailKnot{212, 186};
inline constexpr double kStandTailAngle = 160;
inline constexpr P kSleepTailKnot{228, 227};
inline constexpr double kSleepTailAngle = 32;

// Garment areas (body outline less the head and the parts in front), in canvas coordinates.
Poly standingTorso();
Poly sleepingTorso();

}  // namespace art
