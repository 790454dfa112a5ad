#pragma once
// Small pictures that appear inside others too: the coin, the ruby, a booster pack.
#include "draw/svg.h"

namespace art {

void drawCoin(Svg& svg, double cx, double cy, double r);
void drawRuby(Svg& svg, double cx, double cy, double r);
// A booster pack in the box (x, y, w, h); gold for the gold pack.
void drawBooster(Svg& svg, double x, double y, double w, double h, bool gold);

}  // namespace art
