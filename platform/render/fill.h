#pragma once
// Plain colour on software targets: straight fills (panels, dimmers, the letterbox) and the
// rounded corners of panels, drawn from coverage masks made once per radius and outline width.
// Colour over a pixel is worked out as SDL's software renderer does it (the colour and the
// pixel each scaled by its share and cut to a whole level), so panels and dimmers look as they
// did when SDL drew them; the rows are plain integer code, the same on every processor.
#include <cstdint>
#include <vector>

#include "platform/render/pixel_runs.h"

namespace eng {

// `argb` (0xAARRGGBB, straight alpha) over the pixels of `rect` inside `clip`: stores where it
// is opaque, "over" where it is not.
void FillRect(const PixelTarget& dst, const PixelRect& rect, const PixelRect& clip, uint32_t argb);

// How much of each pixel of a top-left corner a quarter of a disc (thickness 0) or of a ring of
// that thickness covers, 0 to 255, with soft edges.
class CornerMask {
  public:
    CornerMask() = default;
    CornerMask(int radius, int thickness);
    int radius() const { return radius_; }
    uint8_t At(int x, int y) const { return cover_[size_t(y) * radius_ + x]; }
    // Where row y has cover: [lo, hi), fully in [full0, full1), none outside.
    struct Span {
        int16_t lo = 0, full0 = 0, full1 = 0, hi = 0;
    };
    Span SpanOf(int y) const { return spans_[size_t(y)]; }

  private:
    int radius_ = 0;
    std::vector<uint8_t> cover_;
    std::vector<Span> spans_;
};

// The mask in `argb`'s colour, its alpha scaled by the coverage, with the mask's top-left pixel
// at (x, y); mirrored left to right and top to bottom as asked, for the other three corners.
void FillCorner(const PixelTarget& dst, const CornerMask& mask, int x, int y, bool flipX,
                bool flipY, const PixelRect& clip, uint32_t argb);

}  // namespace eng
