#pragma once
// The 25 clothing items, drawn on the cat canvas so that they sit on the cat when stacked.
// Hats and face items are drawn in a head frame, garments fill a garment area, tail items are
// tied at a point of the tail.
#include <string>

#include "draw/cat.h"
#include "draw/geom.h"
#include "draw/svg.h"

namespace art {

inline constexpr int kHatCount = 10, kFaceCount = 2, kBodyCount = 8, kTailCount = 5;

// Picture names by slot and id, as the clothing catalogue names them.
const char* hatName(int id);
const char* faceName(int id);
const char* bodyName(int id);
const char* tailName(int id);

void drawHat(Svg& svg, int id, const HeadFrame& at);
void drawFaceItem(Svg& svg, int id, const HeadFrame& at);
void drawGarment(Svg& svg, int id, const Poly& area);
// angle: the tail's direction at the knot (degrees); lying: the tail rests on the floor.
void drawTailItem(Svg& svg, int id, P knot, double angle, bool lying);

// A T-shirt outline inside a box, for garment shop icons.
Poly shirtShape(double x, double y, double w, double h);

}  // namespace art
