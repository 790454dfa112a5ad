#pragma once
// Card pictures: a full 2 : 3 card face with its group's background and emblem and a dressed-up
// cat in the upper two thirds; the frames lie over it.
#include <string>

#include "draw/svg.h"

namespace art {

// Drawing size of a card; pictures are written at their natural size, kCardW x kCardH.
inline constexpr double kCardVbW = 200, kCardVbH = 300;
extern const double kCardW, kCardH;

// The card's group as the catalogue sets it, and its picture's resource path.
int cardGroup(int id);
std::string cardPath(int id);
std::string groupColour(int group);

std::string drawCard(int id);

}  // namespace art
