#pragma once
// Interface widgets. Every widget is a component on a screen object and takes the object's
// rectangle. Graphics (Text, Image) are what is drawn and what takes presses (raycastTarget);
// Selectables (Button, Toggle, Slider, EditableText) react to presses on their object or its
// children. A renderer reads these fields; nothing here draws.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/event.h"
#include "platform/geometry.h"
#include "platform/object.h"

namespace eng {

// Something drawn in the object's rectangle with a colour.
class Graphic : public Component {
  public:
    Color color = Color::White();
    // Takes presses (an invisible hit area is a Graphic with alpha 0 that is a raycast target).
    bool raycastTarget = true;
};

enum class TextAlign {
    TopLeft,
    Top,
    TopRight,
    Left,
    Center,
    Right,
    BottomLeft,
    Bottom,
    BottomRight,
};

class Text : public ComponentOf<Text, Graphic> {
  public:
    Text() { color = Color::FromBytes(0x3D, 0x2C, 0x29); }
    std::string text;
    std::string font = "DejaVuSans";
    bool bold = false;
    int fontSize = 30;
    TextAlign alignment = TextAlign::Center;
    bool wrap = true;
    // Too long for the box: shrink down to minFontSize, then cut with "…" (the renderer measures).
    bool shrinkToFit = false;
    int minFontSize = 22;
};

class Image : public ComponentOf<Image, Graphic> {
  public:
    Sprite sprite;
    bool preserveAspect = false;
    // 0..1 of the picture shown from the left; 1 shows all (bars).
    float fillAmount = 1.0f;
};

// Clips the drawing and the hit-testing of the object's descendants to its rectangle.
class RectMask : public ComponentOf<RectMask> {};

// A widget that takes presses. Not interactable: presses on it are taken (they do not fall
// through to what is below) but do nothing.
class Selectable : public Component {
  public:
    bool interactable = true;
    // The pointer is down on it (the renderer draws it at pressedScale).
    bool IsPressed() const { return pressed_; }
    static constexpr float kPressedScale = 0.95f;
    // Labels of every listener, for the driver and the tests.
    virtual std::vector<std::string> ListenerLabels() const { return {}; }

    unsigned PointerEvents() const override { return kPointerDown | kPointerUp | kPointerClick; }
    void OnPointerDown(const PointerEvent&) override;
    void OnPointerUp(const PointerEvent&) override;
    void OnDisable() override { pressed_ = false; }

  protected:
    Selectable() = default;
    Selectable(const Selectable& o) : Component(o), interactable(o.interactable) {}

  private:
    bool pressed_ = false;
};

class Button : public ComponentOf<Button, Selectable> {
  public:
    Event<> onClick;
    // What a click does: calls the listeners when interactable and active.
    void Press();
    void OnPointerClick(const PointerEvent&) override { Press(); }
    std::vector<std::string> ListenerLabels() const override;
    void VisitRefs(RefVisitor& v) override { v(onClick); }
};

class Toggle : public ComponentOf<Toggle, Selectable> {
  public:
    Event<bool> onValueChanged;
    // Shown while on (a check mark), optional.
    Ref<Object> graphic;
    bool isOn() const { return isOn_; }
    // Sets the value; a change calls the listeners.
    void SetIsOn(bool on);
    // Sets the value without calling the listeners.
    void SetIsOnWithoutNotify(bool on);
    void OnPointerClick(const PointerEvent&) override;
    std::vector<std::string> ListenerLabels() const override;
    void VisitRefs(RefVisitor& v) override {
        v(onValueChanged);
        v(graphic);
    }

  private:
    bool isOn_ = true;
};

// A horizontal bar from minValue (left) to maxValue (right). A press or drag sets the value.
class Slider : public ComponentOf<Slider, Selectable> {
  public:
    Event<float> onValueChanged;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    // The part drawn up to the value, optional; its anchorMax.x follows the value.
    Ref<Object> fillRect;
    float value() const { return value_; }
    // Clamped (and rounded with wholeNumbers); a change calls the listeners.
    void SetValue(float v);
    void SetValueWithoutNotify(float v);
    float NormalizedValue() const;

    unsigned PointerEvents() const override { return Selectable::PointerEvents() | kDrag; }
    void OnPointerDown(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    std::vector<std::string> ListenerLabels() const override;
    void VisitRefs(RefVisitor& v) override {
        v(onValueChanged);
        v(fillRect);
    }

  private:
    void SetFromPointer(Vec2 position);
    float value_ = 0.0f;
};

// Editable text. A click focuses it; typed text (Input::InjectText) goes to the focused field;
// Backspace removes the last character; Enter, a press elsewhere or losing focus ends the edit,
// which calls onEndEdit with the text.
class EditableText : public ComponentOf<EditableText, Selectable> {
  public:
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;
    // The Text that shows the value, optional; kept equal to text().
    Ref<Text> textComponent;
    // Shown while empty, optional.
    Ref<Object> placeholder;
    int characterLimit = 0;  // 0: no limit (counted in characters, not bytes)

    const std::string& text() const { return text_; }
    void SetText(std::string text);
    bool IsFocused() const;
    void Focus();
    // Ends the edit if focused.
    void Unfocus();
    // Appends typed text (as the event system does for the focused field).
    void Type(std::string_view utf8);
    void Backspace();

    void OnPointerClick(const PointerEvent&) override { Focus(); }
    void OnFrame() override;
    void OnDisable() override;
    std::vector<std::string> ListenerLabels() const override;
    void VisitRefs(RefVisitor& v) override {
        v(onValueChanged);
        v(onEndEdit);
        v(textComponent);
        v(placeholder);
    }

  private:
    void Sync();
    std::string text_;
};

// A scroll view: a drag moves `content` inside this object's rectangle (the viewport) along the
// allowed axes; released, the content glides on and slows down (inertia) unless StopMovement is
// called. The content never leaves the viewport uncovered (clamped at its edges).
class ScrollView : public ComponentOf<ScrollView> {
  public:
    Ref<Object> content;
    bool horizontal = true;
    bool vertical = true;
    bool inertia = true;
    // Fraction of the velocity left after one second of gliding.
    float decelerationRate = 0.135f;
    Event<Vec2> onValueChanged;

    Vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {0, 0}; }
    bool IsDragging() const { return dragging_; }

    unsigned PointerEvents() const override { return kDrag; }
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;
    void OnFrame() override;
    void OnDisable() override;
    void VisitRefs(RefVisitor& v) override {
        v(content);
        v(onValueChanged);
    }

  private:
    void MoveContent(Vec2 delta);
    Vec2 velocity_;
    bool dragging_ = false;
    int64_t lastDragFrame_ = 0;
};

// What the driver's tree and the tests show of an object.
// The kind of its widget: its first Selectable or ScrollView class, else its first Graphic class
// ("Button", "Toggle", "ScrollView", "Text", "Image"), else "".
std::string_view WidgetKind(const Object& object);
// The labels of every listener of the object's widgets, in component order.
std::vector<std::string> ListenerLabels(const Object& object);
// The text of its Text or EditableText, or nullptr.
const std::string* TextOf(const Object& object);

}  // namespace eng
