/*
 * Turns a list of draw commands into calls on a painter, converting reference-space rectangles,
 * corner radii and outline widths to target pixels on the way. Without an occlusion tracker, one
 * pass clips and paints the commands in list order. With one, an earlier pass gathers the opaque
 * parts, and the painting pass then draws a command once per visible piece. Both passes identify a
 * command by its index in the list and work out its clip the same way. The remaining functions are
 * placement arithmetic for pictures and text blocks.
 */
#include "platform/render/command_painter.h"

namespace eng {

PixelRect Intersect(const PixelRect& a, const PixelRect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    // Rectangles that only share an edge do not meet: spans 0 to 10 and 10 to 20 give x0 = x1 =
    // 10.
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

namespace {

// 0 top, 1 middle, 2 bottom.
int VerticalOf(TextAlign a) {
    switch (a) {
        case TextAlign::TopLeft:
        case TextAlign::Top:
        case TextAlign::TopRight:
            return 0;
        case TextAlign::BottomLeft:
        case TextAlign::Bottom:
        case TextAlign::BottomRight:
            return 2;
        default:
            return 1;
    }
}

// A block larger than its span gets a negative offset unless `where` is 0, so it sticks out: span
// 100 and size 140 give -20 in the middle and -40 at the end.
int Place(int where, int span, int size) {
    return where == 0 ? 0 : where == 2 ? span - size : (span - size) / 2;
}

}  // namespace

namespace {

// The command's clip on the canvas; empty when nothing of it is on the canvas.
PixelRect ClipOf(const DrawCommand& c, const CanvasFit& fit, const PixelRect& canvas) {
    // The default clip reaches 1e30, which no int can hold, so it must not go through ToPixels.
    return HasClip(c) ? Intersect(canvas, fit.ToPixels(c.clip)) : canvas;
}

void Paint(const DrawCommand& c, const CanvasFit& fit, CommandPainter& painter) {
    switch (c.kind) {
        case DrawKind::Picture:
            painter.Picture(c, fit);
            break;
        case DrawKind::Text: {
            PixelRect box = fit.ToPixels(c.rect);
            if (box.w > 0 && box.h > 0) painter.Text(c, box, fit.scale * c.scale);
            break;
        }
        case DrawKind::Panel: {
            PixelRect r = fit.ToPixels(c.rect);
            if (r.w <= 0 || r.h <= 0) break;
            float k = fit.scale * c.scale;
            int radius = static_cast<int>(std::lround(c.cornerRadius * k));
            // A thin outline keeps at least one pixel on a small target: width 1 at k = 0.4 would
            // round to 0.
            int outline = c.outlineWidth > 0
                              ? std::max(1, static_cast<int>(std::lround(c.outlineWidth * k)))
                              : 0;
            painter.Panel(c, r, radius, outline);
            break;
        }
    }
}

}  // namespace

void PaintCommands(const std::vector<DrawCommand>& commands, const CanvasFit& fit,
                   CommandPainter& painter) {
    const PixelRect canvas = fit.Canvas();
    Occlusion* occlusion = painter.occlusion();
    if (occlusion) {
        // The whole list is gathered before anything is painted, because what hides a command
        // comes after it.
        occlusion->Start();
        for (size_t i = 0; i < commands.size(); ++i) {
            PixelRect clip = ClipOf(commands[i], fit, canvas);
            if (clip.w <= 0 || clip.h <= 0) continue;
            PixelRect parts[2];
            int n = painter.OpaqueParts(commands[i], fit, clip, parts);
            for (int k = 0; k < n; ++k) occlusion->Add(i, parts[k]);
        }
    }
    for (size_t i = 0; i < commands.size(); ++i) {
        const DrawCommand& c = commands[i];
        PixelRect clip = ClipOf(c, fit, canvas);
        if (clip.w <= 0 || clip.h <= 0) continue;
        if (!occlusion) {
            painter.Clip(clip);
            Paint(c, fit, painter);
            continue;
        }
        const std::vector<PixelRect>& pieces = occlusion->Visible(i, clip);
        if (pieces.empty()) {
            painter.Clip({clip.x, clip.y, 0, 0});
            Paint(c, fit, painter);
            continue;
        }
        // A single piece equal to the clip is the whole command, so the painter need not be asked
        // about parts.
        if (pieces.size() > 1 || !(pieces[0] == clip)) {
            if (!painter.DrawsInParts(c, fit)) {
                painter.Clip(clip);
                Paint(c, fit, painter);
                continue;
            }
        }
        // Only the clip changes between pieces; a translucent command would blend twice wherever
        // two pieces overlapped.
        for (const PixelRect& piece : pieces) {
            painter.Clip(piece);
            Paint(c, fit, painter);
        }
    }
}

Rect PictureRect(const DrawCommand& c, float width, float height) {
    Rect r = c.rect;
    // The size checks also keep the divisions below from dividing by zero. A 200 x 100 picture in
    // a 100 x 100 rectangle gets s = 0.5 and fills 100 x 50 around the same centre.
    if (c.preserveAspect && width > 0 && height > 0 && r.Width() > 0 && r.Height() > 0) {
        float s = std::min(r.Width() / width, r.Height() / height);
        Vec2 half{width * s * 0.5f, height * s * 0.5f};
        Vec2 mid = r.Center();
        r = {mid - half, mid + half};
    }
    return r;
}

int HorizontalOf(TextAlign a) {
    switch (a) {
        case TextAlign::TopLeft:
        case TextAlign::Left:
        case TextAlign::BottomLeft:
            return 0;
        case TextAlign::TopRight:
        case TextAlign::Right:
        case TextAlign::BottomRight:
            return 2;
        default:
            return 1;
    }
}

PixelPoint PlaceBlock(TextAlign alignment, const PixelRect& box, int width, int height) {
    return {box.x + Place(HorizontalOf(alignment), box.w, width),
            box.y + Place(VerticalOf(alignment), box.h, height)};
}

}  // namespace eng
