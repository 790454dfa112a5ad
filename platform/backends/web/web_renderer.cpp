#include "platform/backends/web/web_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/backends/web/web_glue.h"

namespace eng {
namespace {

int Byte(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

bool Clipped(const DrawCommand& c) {
    return c.clip.min.x > -1e29f || c.clip.max.x < 1e29f;
}

}  // namespace

WebRenderer::WebRenderer() {
    FitCanvas();
}

WebRenderer::~WebRenderer() = default;

void WebRenderer::FitCanvas() {
    gatolar_web_canvas_size(&width_, &height_);
}

void WebRenderer::Draw(const std::vector<DrawCommand>& commands) {
    CanvasFit fit = CanvasFit::For(width_, height_);
    gatolar_web_begin_frame(Byte(kLetterboxColor.r), Byte(kLetterboxColor.g),
                            Byte(kLetterboxColor.b));
    // Nothing is drawn over the letterbox: the rest of a wide scenery stays hidden, as on a phone.
    PixelRect canvas = fit.Canvas();
    for (const DrawCommand& c : commands) {
        PixelRect clip = Clipped(c) ? Intersect(canvas, fit.ToPixels(c.clip)) : canvas;
        if (clip.w <= 0 || clip.h <= 0) continue;
        gatolar_web_clip(clip.x, clip.y, clip.w, clip.h);
        switch (c.kind) {
            case DrawKind::Picture:
                DrawPicture(c, fit);
                break;
            case DrawKind::Text:
                DrawText(c, fit);
                break;
            case DrawKind::Panel:
                DrawPanel(c, fit);
                break;
        }
    }
    gatolar_web_end_frame();
    texts_.EndFrame();
}

void WebRenderer::DrawPicture(const DrawCommand& c, const CanvasFit& fit) {
    if (c.pictureFile.empty()) return;
    auto it = pictures_.find(std::string(c.pictureFile));
    if (it == pictures_.end()) {
        std::string file(c.pictureFile);
        it = pictures_.emplace(file, gatolar_web_picture_open(file.c_str())).first;
    }
    Rect r = c.rect;
    float w = static_cast<float>(c.pictureWidth), h = static_cast<float>(c.pictureHeight);
    if (c.preserveAspect && w > 0 && h > 0 && r.Width() > 0 && r.Height() > 0) {
        float s = std::min(r.Width() / w, r.Height() / h);
        Vec2 half{w * s * 0.5f, h * s * 0.5f};
        Vec2 mid = r.Center();
        r = {mid - half, mid + half};
    }
    PixelRect dst = fit.ToPixels(r);
    if (dst.w <= 0 || dst.h <= 0) return;
    gatolar_web_picture(it->second, dst.x, dst.y, dst.w, dst.h,
                        std::clamp(c.fillAmount, 0.0f, 1.0f), c.flipX, c.flipY, Byte(c.color.r),
                        Byte(c.color.g), Byte(c.color.b), Byte(c.color.a));
}

void WebRenderer::DrawText(const DrawCommand& c, const CanvasFit& fit) {
    PixelRect box = fit.ToPixels(c.rect);
    if (box.w <= 0 || box.h <= 0) return;
    const WebTextCache::Block& b = texts_.Get(c, box, fit.scale * c.scale);
    if (b.id < 0) return;
    int x = box.x, y = box.y;
    switch (c.alignment) {
        case TextAlign::TopLeft:
        case TextAlign::Left:
        case TextAlign::BottomLeft:
            break;
        case TextAlign::TopRight:
        case TextAlign::Right:
        case TextAlign::BottomRight:
            x += box.w - b.width;
            break;
        default:
            x += (box.w - b.width) / 2;
    }
    switch (c.alignment) {
        case TextAlign::TopLeft:
        case TextAlign::Top:
        case TextAlign::TopRight:
            break;
        case TextAlign::BottomLeft:
        case TextAlign::Bottom:
        case TextAlign::BottomRight:
            y += box.h - b.height;
            break;
        default:
            y += (box.h - b.height) / 2;
    }
    gatolar_web_text_draw(b.id, x, y, Byte(c.color.a));
}

void WebRenderer::DrawPanel(const DrawCommand& c, const CanvasFit& fit) {
    PixelRect r = fit.ToPixels(c.rect);
    if (r.w <= 0 || r.h <= 0) return;
    float k = fit.scale * c.scale;
    int radius = static_cast<int>(std::lround(c.cornerRadius * k));
    int outline =
        c.outlineWidth > 0 ? std::max(1, static_cast<int>(std::lround(c.outlineWidth * k))) : 0;
    gatolar_web_panel(r.x, r.y, r.w, r.h, radius, Byte(c.color.r), Byte(c.color.g), Byte(c.color.b),
                      Byte(c.color.a), outline, Byte(c.outlineColor.r), Byte(c.outlineColor.g),
                      Byte(c.outlineColor.b), Byte(c.outlineColor.a));
}

Renderer::Stats WebRenderer::GetStats() const {
    Stats s;
    s.pictures = pictures_.size();
    s.texts = texts_.Count();
    s.textBytes = texts_.Bytes();
    return s;
}

}  // namespace eng
