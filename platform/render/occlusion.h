#pragma once
// What the later commands of a frame hide: a command whose pixels an opaque panel or picture
// drawn after it covers need not draw them, since an opaque pixel does not depend on what was
// under it. The frame comes out the same; on a software target it spares the pixels under a
// sheet (the scenery under the tutorial, its dimmer) and the background under the scenery.
#include <cstddef>
#include <vector>

#include "platform/render/canvas_fit.h"

namespace eng {

// The parts of `a` outside `b`, appended to `out`: none when `b` covers it, `a` itself when they
// do not meet, else up to four rectangles (the bands above and below, the sides between).
void Subtract(const PixelRect& a, const PixelRect& b, std::vector<PixelRect>& out);

class Occlusion {
  public:
    // A new frame.
    void Start();
    // Command `index` paints every pixel of `r` opaquely (commands come in their order).
    void Add(size_t index, const PixelRect& r);
    // The parts of `clip` that command `index` still shows; empty when it is hidden. Past a
    // few pieces the rest of the covers are not taken away: the frame is the same, only the
    // saving smaller.
    const std::vector<PixelRect>& Visible(size_t index, const PixelRect& clip);

  private:
    struct Cover {
        size_t index;
        PixelRect rect;
    };
    std::vector<Cover> covers_;
    std::vector<PixelRect> pieces_;
    std::vector<PixelRect> next_;
};

}  // namespace eng
