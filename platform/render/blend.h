#pragma once
// Pixel blending for software targets: a row of straight-alpha ARGB8888 pixels (0xAARRGGBB)
// drawn over another with a tint, as "source over destination". SDL's own software blitter does
// this per channel in plain C; these rows go eight or four pixels at a time where the processor
// allows, which is what keeps a busy offscreen frame within a few milliseconds. Every path gives
// the same pixels as the scalar one, bit for bit, so a frame looks the same on any machine.
#include <cstdint>

namespace eng {

enum class BlendPath {
    Scalar,  // one pixel at a time, on any processor
    Sse2,    // four pixels at a time
    Avx2,    // eight pixels at a time
};

// The widest path this processor runs (checked once, at the first call).
BlendPath WidestBlendPath();
// Whether `path` runs here: built into this program and supported by the processor.
bool BlendPathRuns(BlendPath path);

// tint is 0xAARRGGBB: each channel of the source is multiplied by it (white, 0xFFFFFFFF, keeps
// the source as it is). The first form takes the widest path.
void BlendRow(uint32_t* dst, const uint32_t* src, int count, uint32_t tint);
// A path that does not run here falls back to the next narrower one. dst and src must not
// overlap.
void BlendRow(BlendPath path, uint32_t* dst, const uint32_t* src, int count, uint32_t tint);

}  // namespace eng
