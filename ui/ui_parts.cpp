/*
 * Builds the small pieces that screens are made of. Place and Fill create laid-out objects,
 * AddText, AddImage and AddPanel put a styled component on an object, and the label, button and
 * shield builders combine the two. LabelColorOn picks a readable text colour by contrast ratio;
 * AddButton and SetButtonFill both use it, so a label follows its button's fill.
 */
#include "ui/ui_parts.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/assets.h"

namespace ui {

namespace {

// The relative luminance of WCAG: each sRGB channel is made linear before weighting, giving 0 for
// black and 1 for white. Alpha plays no part.
float Luminance(eng::Color c) {
    auto linear = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

}  // namespace

// The order is the preference: kInk wins whenever it is readable, even if kSheet would contrast
// more. kDeepInk is the fallback and is not measured.
eng::Color LabelColorOn(eng::Color fill) {
    if (ContrastRatio(kInk, fill) >= kReadableContrast) return kInk;
    if (ContrastRatio(kSheet, fill) >= kReadableContrast) return kSheet;
    return kDeepInk;
}

float ContrastRatio(eng::Color a, eng::Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

eng::Object* Place(eng::Object* parent, std::string name, eng::Vec2 anchor, eng::Vec2 position,
                   eng::Vec2 size, eng::Vec2 pivot) {
    eng::Object* o = eng::Object::Create(std::move(name), parent);
    o->layout.Anchor(anchor);
    o->layout.pivot = pivot;
    o->layout.anchoredPosition = position;
    o->layout.size = size;
    return o;
}

eng::Object* Place(eng::Object* parent, std::string name, const Box& box) {
    return Place(parent, std::move(name), box.anchor, box.position, box.size, box.pivot);
}

eng::Object* Fill(eng::Object* parent, std::string name) {
    eng::Object* o = eng::Object::Create(std::move(name), parent);
    o->layout.Stretch();
    return o;
}

eng::Text* AddText(eng::Object* o, int fontSize, bool bold) {
    // Calling this again on the same object restyles its text, while AddImage and AddPanel add a
    // component each time.
    auto* t = o->GetOrAddComponent<eng::Text>();
    t->fontSize = fontSize;
    t->bold = bold;
    t->shrinkToFit = true;
    // Text lets presses through, so a label does not take them from the button it lies on.
    t->raycastTarget = false;
    return t;
}

eng::Image* AddImage(eng::Object* o, const std::string& sprite, eng::Color color,
                     bool takesPresses) {
    auto* image = o->AddComponent<eng::Image>();
    if (!sprite.empty()) image->sprite = eng::Assets::LoadSprite(sprite);
    image->color = color;
    image->raycastTarget = takesPresses;
    // Without a sprite the image has to fill its whole box, as hit areas and shields need.
    image->preserveAspect = !sprite.empty();
    return image;
}

eng::Image* AddPicture(eng::Object* o, const std::string& sprite) {
    eng::Image* image = AddImage(o, sprite, eng::Color::White(), false);
    // Set even for an empty name, so a sprite assigned later keeps its proportions.
    image->preserveAspect = true;
    return image;
}

eng::Panel* AddPanel(eng::Object* o, eng::Color color, float radius) {
    auto* panel = o->AddComponent<eng::Panel>();
    panel->color = color;
    panel->cornerRadius = radius;
    return panel;
}

eng::Text* AddLabel(eng::Object* parent, std::string name, std::string text, eng::Vec2 anchor,
                    eng::Vec2 position, eng::Vec2 size, int fontSize, bool bold) {
    eng::Text* t = AddText(Place(parent, std::move(name), anchor, position, size), fontSize, bold);
    t->text = std::move(text);
    return t;
}

eng::Button* AddButton(eng::Object* parent, std::string name, std::string label, eng::Color fill,
                       eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size) {
    eng::Object* o = Place(parent, std::move(name), anchor, position, size);
    AddPanel(o, fill, 24.0f);
    auto* button = o->AddComponent<eng::Button>();
    eng::Text* text = AddLabel(o, "Label", std::move(label), {0.5f, 0.5f}, {0, 0}, size, 30, true);
    text->color = LabelColorOn(fill);
    return button;
}

// Relies on the panel and the "Label" child that AddButton makes; on a button from
// AddPictureButton it finds neither and changes nothing.
void SetButtonFill(eng::Button* button, eng::Color fill) {
    if (!button) return;
    eng::Object& o = button->object();
    if (auto* panel = o.GetComponent<eng::Panel>()) panel->color = fill;
    eng::Object* label = o.FindChild("Label");
    if (auto* text = label ? label->GetComponent<eng::Text>() : nullptr)
        text->color = LabelColorOn(fill);
}

eng::Button* AddPictureButton(eng::Object* parent, std::string name, const std::string& sprite,
                              eng::Vec2 anchor, eng::Vec2 position, eng::Vec2 size) {
    eng::Object* o = Place(parent, std::move(name), anchor, position, size);
    AddImage(o, "", eng::Color::Clear());  // the hit area
    // The picture takes three quarters of the hit area: 72 px in a 96 px button.
    eng::Object* picture = Place(o, "Picture", {0.5f, 0.5f}, {0, 0}, size * 0.75f);
    AddPicture(picture, sprite);
    return o->AddComponent<eng::Button>();
}

eng::Button* AddPictureButton(eng::Object* parent, std::string name, const std::string& sprite,
                              const Box& box) {
    return AddPictureButton(parent, std::move(name), sprite, box.anchor, box.position, box.size);
}

eng::Object* AddShield(eng::Object* parent, eng::Color color, std::string name) {
    // Twice the canvas each way and centred on the parent, so it reaches half a canvas past every
    // edge of a centred, canvas-sized parent.
    eng::Object* o = Place(parent, std::move(name), {0.5f, 0.5f}, {0, 0},
                           {eng::kCanvasWidth * 2, eng::kCanvasHeight * 2});
    AddImage(o, "", color);
    return o;
}

}  // namespace ui
