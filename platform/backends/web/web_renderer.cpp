/*
 * Turns a frame's draw commands into calls on the page's canvas. Draw computes the fit from the
 * size FitCanvas last read, opens the page's frame in the letterbox colour and lets PaintCommands
 * drive a PagePainter made for that frame. Picture ids and laid-out texts live in the renderer, so
 * they carry over from one painter to the next.
 */
#include "platform/backends/web/web_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/backends/web/web_glue.h"
#include "platform/backends/web/web_pictures.h"
#include "platform/render/command_painter.h"

namespace eng {
namespace {

// The commands as calls of the page's canvas.
class PagePainter final : public CommandPainter {
  public:
    PagePainter(WebRenderer::PictureIds& pictures, WebTextCache& texts)
        : pictures_(pictures), texts_(texts) {}

    void Clip(const PixelRect& clip) override { gatolar_web_clip(clip.x, clip.y, clip.w, clip.h); }

    void Picture(const DrawCommand& c, const CanvasFit& fit) override {
        if (c.pictureFile.empty()) return;
        auto it = pictures_.find(c.pictureFile);
        if (it == pictures_.end()) {
            std::string file(c.pictureFile);
            // The string is built only on a miss. Each file is opened once and its id is kept as
            // long as the renderer.
            it = pictures_.emplace(file, OpenWebPicture(file)).first;
        }
        PixelRect dst = fit.ToPixels(PictureRect(c, float(c.pictureWidth), float(c.pictureHeight)));
        // A rectangle with no pixels is skipped only after the lookup, so its picture has already
        // been opened by then.
        if (dst.w <= 0 || dst.h <= 0) return;
        gatolar_web_picture(it->second, dst.x, dst.y, dst.w, dst.h,
                            std::clamp(c.fillAmount, 0.0f, 1.0f), c.flipX, c.flipY,
                            ColorByte(c.color.r), ColorByte(c.color.g), ColorByte(c.color.b),
                            ColorByte(c.color.a));
    }

    void Text(const DrawCommand& c, const PixelRect& box, float pixelsPerUnit) override {
        const WebTextCache::Block& b = texts_.Get(c, box, pixelsPerUnit);
        // A negative id marks a text with no extent, for which the page holds no canvas.
        if (b.id < 0) return;
        PixelPoint at = PlaceBlock(c.alignment, box, b.width, b.height);
        // Only alpha is passed, because red, green and blue were given when the block was made.
        gatolar_web_text_draw(b.id, at.x, at.y, ColorByte(c.color.a));
    }

    void Panel(const DrawCommand& c, const PixelRect& r, int radius, int outline) override {
        gatolar_web_panel(r.x, r.y, r.w, r.h, radius, ColorByte(c.color.r), ColorByte(c.color.g),
                          ColorByte(c.color.b), ColorByte(c.color.a), outline,
                          ColorByte(c.outlineColor.r), ColorByte(c.outlineColor.g),
                          ColorByte(c.outlineColor.b), ColorByte(c.outlineColor.a));
    }

  private:
    WebRenderer::PictureIds& pictures_;
    WebTextCache& texts_;
};

}  // namespace

WebRenderer::WebRenderer() {
    // Gives Width and Height the real canvas size before the first frame asks for it.
    FitCanvas();
}

WebRenderer::~WebRenderer() = default;

void WebRenderer::FitCanvas() {
    gatolar_web_canvas_size(&width_, &height_);
}

void WebRenderer::Draw(const std::vector<DrawCommand>& commands) {
    CanvasFit fit = CanvasFit::For(width_, height_);
    gatolar_web_begin_frame(ColorByte(kLetterboxColor.r), ColorByte(kLetterboxColor.g),
                            ColorByte(kLetterboxColor.b));
    PagePainter painter(pictures_, texts_);
    PaintCommands(commands, fit, painter);
    gatolar_web_end_frame();
    // Runs after the page's frame has ended, so a block the cache lets go is no longer needed by
    // this frame's drawing.
    texts_.EndFrame();
}

Renderer::Stats WebRenderer::GetStats() const {
    Stats s;
    // Counts the ids handed out, including pictures that are not ready yet.
    s.pictures = pictures_.size();
    s.texts = texts_.Count();
    s.textBytes = texts_.Bytes();
    return s;
}

}  // namespace eng
