#pragma once
// What every backend's renderer does alike with a frame of draw commands: each command clipped to
// the canvas and to its own clip rectangle, in target pixels; the place of a picture that keeps
// its proportions, of a text block in its box, and a panel's corner radius and outline width.
// The backend paints; nothing is drawn over the letterbox.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/render/canvas_fit.h"
#include "platform/render/draw_list.h"
#include "platform/render/occlusion.h"

namespace eng {

// A colour channel from 0 to 1 as a byte, rounded.
inline uint8_t ColorByte(float v) {
    return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

class CommandPainter {
  public:
    virtual ~CommandPainter() = default;
    // The clip of the commands that follow: inside the canvas, never empty.
    virtual void Clip(const PixelRect& clip) = 0;
    virtual void Picture(const DrawCommand& c, const CanvasFit& fit) = 0;
    // `box`: the text's rectangle in pixels, never empty; `pixelsPerUnit` scales its font sizes.
    virtual void Text(const DrawCommand& c, const PixelRect& box, float pixelsPerUnit) = 0;
    // `r` is never empty; `outline` is 0 for a panel without one.
    virtual void Panel(const DrawCommand& c, const PixelRect& r, int radius, int outline) = 0;

    // A painter that tells which pixels a command paints opaquely (at most two rectangles,
    // inside `clip`) gets each command drawn only where no later command covers it: once per
    // visible part of its clip, and with an empty clip when it is hidden, so that it can still
    // keep what it has made for it. None by default.
    virtual Occlusion* occlusion() { return nullptr; }
    virtual int OpaqueParts(const DrawCommand&, const CanvasFit&, const PixelRect& /*clip*/,
                            PixelRect /*parts*/[2]) {
        return 0;
    }
    // Whether the command drawn in a part of its clip gives the very pixels it gives there when
    // drawn whole; one that does not (a picture scaled as it is cut) is drawn whole where any
    // of it shows, what is covered being painted over anyway.
    virtual bool DrawsInParts(const DrawCommand&, const CanvasFit&) { return true; }
};

// Hands the commands to `painter` in order, each after the clip it is drawn in; a command whose
// clip leaves nothing of the canvas, or whose rectangle is empty, is passed over.
void PaintCommands(const std::vector<DrawCommand>& commands, const CanvasFit& fit,
                   CommandPainter& painter);

// Where two rectangles meet; empty (all zero) when they do not.
PixelRect Intersect(const PixelRect& a, const PixelRect& b);

// Whether the command has a clip rectangle of its own.
inline bool HasClip(const DrawCommand& c) {
    return c.clip.min.x > -1e29f || c.clip.max.x < 1e29f;
}

// The rectangle a picture of width x height fills: the command's, or with preserveAspect the
// largest one of the picture's proportions centred in it.
Rect PictureRect(const DrawCommand& c, float width, float height);

struct PixelPoint {
    int x = 0;
    int y = 0;
};
// The top-left corner of a block of width x height in `box`, by the text's alignment.
PixelPoint PlaceBlock(TextAlign alignment, const PixelRect& box, int width, int height);
// Where a text's lines go across: 0 left, 1 centre, 2 right.
int HorizontalOf(TextAlign alignment);

}  // namespace eng
