#pragma once
// The renderer: draws a frame of draw commands (draw_list.h) into a target, the 720 x 1280
// reference canvas scaled to fit and letterboxed with kLetterboxColor. Backends implement it (the
// SDL renderer draws into a window or an offscreen surface); the game never sees it.
#include <cstddef>
#include <vector>

#include "platform/render/canvas_fit.h"
#include "platform/render/draw_list.h"

namespace eng {

class Engine;

class Renderer {
  public:
    virtual ~Renderer() = default;

    // The target's size in pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    CanvasFit Fit() const { return CanvasFit::For(Width(), Height()); }

    // One whole frame: the letterbox colour everywhere, then the commands in order, clipped to
    // the canvas and to each command's clip rectangle.
    virtual void Draw(const std::vector<DrawCommand>& commands) = 0;
    // Shows the frame (a window); nothing for an offscreen target.
    virtual void Present() {}

    // The engine's active objects, as BuildDrawList gives them.
    void DrawEngine(const Engine& engine);

    // What the caches hold; bytes count 4 per pixel of every texture. Pictures at their own
    // size, then the copies made at the sizes they are drawn at.
    struct Stats {
        size_t pictures = 0;
        size_t pictureBytes = 0;
        size_t sizedPictureBytes = 0;
        size_t texts = 0;
        size_t textBytes = 0;
    };
    virtual Stats GetStats() const = 0;

  private:
    std::vector<DrawCommand> commands_;
};

}  // namespace eng
