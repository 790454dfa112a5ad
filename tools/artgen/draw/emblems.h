#pragma once
// Symbols shared by the cards and the duel: the twelve zodiac signs and the card groups' emblems.
#include <string>

#include "draw/svg.h"

namespace art {

// Zodiac signs in house order of the cards: 0 aries ... 8 sagittarius, 9 capricorn, 10 aquarius,
// 11 pisces. Drawn as a stroke around (0, 0) within about 80 x 80.
std::string zodiacGlyph(int sign);
// A group's emblem around (0, 0) within about 100 x 100, in one colour; `variant` picks the
// zodiac sign for group 3.
void drawEmblem(Svg& svg, int group, int variant, const std::string& colour, double opacity);

}  // namespace art
