#pragma once
// Pixel blending for software targets: a row of straight-alpha ARGB8888 pixels (0xAARRGGBB)
// drawn over another with a tint, as "source over destination". SDL's own software blitter does
// this per channel in plain C; these rows go four pixels at a time where the processor allows,
// which is what keeps a busy offscreen frame within a few milliseconds.
#include <cstdint>

namespace eng {

// tint is 0xAARRGGBB: each channel of the source is multiplied by it (white, 0xFFFFFFFF, keeps
// the source as it is).
void BlendRow(uint32_t* dst, const uint32_t* src, int count, uint32_t tint);

}  // namespace eng
