#pragma once
// How the 720 x 1280 reference canvas sits in a target of any size: scaled uniformly to fit,
// centred, the rest letterboxed. Reference space has y up; pixel space has y down.
#include "platform/geometry.h"

namespace eng {

// The letterbox colour, also the canvas background: #2E2A3B.
inline constexpr Color kLetterboxColor = Color::FromBytes(0x2E, 0x2A, 0x3B);

struct PixelRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const PixelRect&) const = default;
};

struct CanvasFit {
    float scale = 1.0f;
    float offsetX = 0.0f;  // left edge of the canvas, in target pixels
    float offsetY = 0.0f;  // top edge of the canvas, in target pixels

    static CanvasFit For(int targetWidth, int targetHeight) {
        CanvasFit f;
        if (targetWidth <= 0 || targetHeight <= 0) return f;
        f.scale = std::min(targetWidth / kCanvasWidth, targetHeight / kCanvasHeight);
        f.offsetX = (targetWidth - kCanvasWidth * f.scale) * 0.5f;
        f.offsetY = (targetHeight - kCanvasHeight * f.scale) * 0.5f;
        return f;
    }

    // A reference point to target pixels (y flipped).
    Vec2 ToPixels(Vec2 p) const {
        return {offsetX + p.x * scale, offsetY + (kCanvasHeight - p.y) * scale};
    }
    // Target pixels to a reference point; points in the letterbox fall outside 0..720 x 0..1280.
    Vec2 ToReference(Vec2 px) const {
        return {(px.x - offsetX) / scale, kCanvasHeight - (px.y - offsetY) / scale};
    }
    // A reference rectangle to whole target pixels (edges rounded, so neighbours share edges).
    PixelRect ToPixels(const Rect& r) const {
        Vec2 tl = ToPixels(Vec2{r.min.x, r.max.y});
        Vec2 br = ToPixels(Vec2{r.max.x, r.min.y});
        int x0 = Round(tl.x), y0 = Round(tl.y), x1 = Round(br.x), y1 = Round(br.y);
        return {x0, y0, x1 - x0, y1 - y0};
    }
    // The canvas itself in target pixels.
    PixelRect Canvas() const { return ToPixels(Rect{{0, 0}, {kCanvasWidth, kCanvasHeight}}); }

  private:
    static int Round(float v) { return static_cast<int>(v < 0 ? v - 0.5f : v + 0.5f); }
};

}  // namespace eng
