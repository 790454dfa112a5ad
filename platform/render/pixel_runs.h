#pragma once
// Where each row of a picture has something to draw. Most of the game's art is a figure on a
// clear background, and its inside is opaque: a drawing that knows the runs of each row skips
// the clear parts without reading them, copies the opaque runs when it is not tinted, and blends
// only the rest (edges, shading, half-clear parts). Made once for a picture at a drawn size.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/blend.h"
#include "platform/render/canvas_fit.h"

namespace eng {

class PixelRuns {
  public:
    struct Run {
        int32_t start = 0;
        int32_t length = 0;
        bool opaque = false;  // every pixel's alpha is 255; else some are between (or clear)
        bool operator==(const Run&) const = default;
    };
    // Clear gaps and opaque stretches shorter than this are blended with their neighbours:
    // one more call would cost more than the pixels it spares.
    static constexpr int kShortest = 16;

    PixelRuns() = default;
    // ARGB8888 pixels, `pitch` pixels from one row to the next.
    static PixelRuns Of(const uint32_t* pixels, int width, int height, int pitch);
    // The same in place, keeping the room these runs had.
    void Remake(const uint32_t* pixels, int width, int height, int pitch);
    void Clear() {
        runs_.clear();
        rowStart_.clear();
    }

    int height() const { return static_cast<int>(rowStart_.empty() ? 0 : rowStart_.size() - 1); }
    // The runs of row y, left to right; clear pixels lie between them.
    std::span<const Run> Row(int y) const {
        return {runs_.data() + rowStart_[y], runs_.data() + rowStart_[y + 1]};
    }
    size_t Bytes() const {
        return runs_.size() * sizeof(Run) + rowStart_.size() * sizeof(uint32_t);
    }

  private:
    std::vector<Run> runs_;
    std::vector<uint32_t> rowStart_;
};

struct PixelTarget {
    uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;  // in pixels
};

struct PixelSource {
    const uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;                    // in pixels
    const PixelRuns* runs = nullptr;  // nullptr: every pixel is blended
};

// Draws `src` with its top-left corner at (x, y) of `dst`, "over", with a tint (blend.h), only
// inside `clip`. The pixels are those of blending every pixel one by one on the scalar path.
void BlendPicture(const PixelTarget& dst, const PixelSource& src, int x, int y,
                  const PixelRect& clip, uint32_t tint, BlendPath path = WidestBlendPath());

}  // namespace eng
