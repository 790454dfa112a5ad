#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "platform/panel.h"

namespace eng {
namespace {

// A pressed Selectable shrinks its subtree around the centre of its own rectangle.
struct PressScale {
    int depth;
    Vec2 center;
};

Vec2 ScaleAround(Vec2 p, Vec2 center, float s) {
    return center + (p - center) * s;
}

void Common(DrawCommand& c, const Engine::DrawItem& item, const Rect& rect, const Graphic& g) {
    Rect r = rect;
    c.flipX = item.screen.scale.x < 0;
    c.flipY = item.screen.scale.y < 0;
    if (r.min.x > r.max.x) std::swap(r.min.x, r.max.x);
    if (r.min.y > r.max.y) std::swap(r.min.y, r.max.y);
    c.rect = r;
    c.clip = item.clip;
    c.color = g.color;
    c.scale = std::fabs(item.screen.scale.y);
}

void AddGraphic(const Engine::DrawItem& item, const Rect& rect, const Component& comp,
                std::vector<DrawCommand>& out) {
    if (!comp.enabled()) return;
    if (const auto* image = dynamic_cast<const Image*>(&comp)) {
        if (image->color.a <= 0.0f || image->fillAmount <= 0.0f) return;
        // A picture that was asked for and not found is left out, as one that cannot be read
        // is: a plain rectangle in its place would look like part of the screen.
        if (image->sprite.missing()) return;
        DrawCommand c;
        if (image->sprite.empty()) {
            // No picture: a plain rectangle of the colour, filled from the left like a bar.
            c.kind = DrawKind::Panel;
            Common(c, item, rect, *image);
            if (image->fillAmount < 1.0f)
                c.rect.max.x = c.rect.min.x + c.rect.Width() * image->fillAmount;
            out.push_back(c);
            return;
        }
        c.kind = DrawKind::Picture;
        Common(c, item, rect, *image);
        c.picturePath = image->sprite.path();
        c.pictureFile = image->sprite.file();
        c.pictureWidth = image->sprite.width();
        c.pictureHeight = image->sprite.height();
        c.preserveAspect = image->preserveAspect;
        c.fillAmount = std::min(image->fillAmount, 1.0f);
        out.push_back(c);
    } else if (const auto* text = dynamic_cast<const Text*>(&comp)) {
        if (text->text.empty() || text->color.a <= 0.0f) return;
        DrawCommand c;
        c.kind = DrawKind::Text;
        Common(c, item, rect, *text);
        c.text = text->text;
        c.font = text->font;
        c.bold = text->bold;
        c.fontSize = text->fontSize;
        c.minFontSize = text->minFontSize;
        c.alignment = text->alignment;
        c.wrap = text->wrap;
        c.shrinkToFit = text->shrinkToFit;
        out.push_back(c);
    } else if (const auto* panel = dynamic_cast<const Panel*>(&comp)) {
        bool fill = panel->color.a > 0.0f;
        bool outline = panel->outlineWidth > 0.0f && panel->outlineColor.a > 0.0f;
        if (!fill && !outline) return;
        DrawCommand c;
        c.kind = DrawKind::Panel;
        Common(c, item, rect, *panel);
        c.cornerRadius = panel->cornerRadius;
        c.outlineWidth = outline ? panel->outlineWidth : 0.0f;
        c.outlineColor = panel->outlineColor;
        out.push_back(c);
    }
}

}  // namespace

void BuildDrawList(const std::vector<Engine::DrawItem>& items, std::vector<DrawCommand>& out) {
    // Kept between frames, so that drawing allocates nothing once it has grown.
    thread_local std::vector<PressScale> pressed;
    pressed.clear();
    for (const Engine::DrawItem& item : items) {
        while (!pressed.empty() && pressed.back().depth >= item.depth) pressed.pop_back();
        const Object& object = *item.object;

        // This object's rectangle shrinks with every pressed ancestor, innermost first.
        Rect rect = item.screen.rect;
        for (auto it = pressed.rbegin(); it != pressed.rend(); ++it) {
            rect.min = ScaleAround(rect.min, it->center, Selectable::kPressedScale);
            rect.max = ScaleAround(rect.max, it->center, Selectable::kPressedScale);
        }
        if (const auto* sel = object.GetComponent<Selectable>(); sel && sel->IsPressed()) {
            Vec2 center = item.screen.rect.Center();
            pressed.push_back({item.depth, center});
            Vec2 mid = rect.Center();
            rect.min = ScaleAround(rect.min, mid, Selectable::kPressedScale);
            rect.max = ScaleAround(rect.max, mid, Selectable::kPressedScale);
        }
        for (size_t i = 0; i < object.ComponentCount(); ++i)
            AddGraphic(item, rect, *object.ComponentAt(i), out);
    }
}

void BuildDrawList(const Engine& engine, std::vector<DrawCommand>& out) {
    static thread_local std::vector<Engine::DrawItem> items;
    items.clear();
    engine.CollectDrawList(items);
    BuildDrawList(items, out);
}

}  // namespace eng
