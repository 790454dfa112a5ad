// Buttons, toggles, sliders and editable text.
#include "platform/widgets.h"

#include <algorithm>
#include <cmath>

#include "platform/engine_state.h"
#include "platform/input.h"

namespace eng {

// Turns pointer and text input into widget state and listener calls. Handlers lead to setters that
// store the value, update the linked object and only then invoke the event, so listeners see the
// finished state. Keyboard focus is one shared reference in the engine state, so one EditableText
// at most has it. The functions at the end inspect an object by walking its components in order.
void Selectable::OnPointerDown(const PointerEvent&) {
    pressed_ = interactable;
}

void Selectable::OnPointerUp(const PointerEvent&) {
    pressed_ = false;
}

// --- Button ----------------------------------------------------------------------------------

void Button::Press() {
    // Tested here and not in the click handler, so a direct call to Press obeys the same rule.
    if (!interactable || !IsActiveAndEnabled()) return;
    onClick.Invoke();
}

std::vector<std::string> Button::ListenerLabels() const {
    std::vector<std::string> out;
    onClick.AppendLabels(out);
    return out;
}

// --- Toggle ----------------------------------------------------------------------------------

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    if (Object* g = graphic.Get()) g->SetActive(on);
}

void Toggle::SetIsOn(bool on) {
    // Returns before the graphic is touched; SetIsOnWithoutNotify sets it even when the value
    // stays the same.
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (!interactable || !IsActiveAndEnabled()) return;
    SetIsOn(!isOn_);
}

std::vector<std::string> Toggle::ListenerLabels() const {
    std::vector<std::string> out;
    onValueChanged.AppendLabels(out);
    return out;
}

// --- Slider ----------------------------------------------------------------------------------

void Slider::SetValueWithoutNotify(float v) {
    // The bounds may be reversed, and std::clamp requires the lower one first.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    if (wholeNumbers) v = std::round(v);
    value_ = v;
    // Must follow the store to value_, which NormalizedValue reads: 4 in a range of 0 to 10 gives
    // 0.4.
    if (Object* fill = fillRect.Get()) fill->layout.anchorMax.x = NormalizedValue();
}

void Slider::SetValue(float v) {
    float before = value_;
    SetValueWithoutNotify(v);
    // Compares the stored results, so with wholeNumbers a drag from 2.6 to 3.4 stays at 3 and
    // calls nobody.
    if (value_ != before) onValueChanged.Invoke(value_);
}

float Slider::NormalizedValue() const {
    // Equal bounds would divide by zero. Reversed ones work: 4 between 10 and 0 gives -6 / -10 =
    // 0.6.
    if (maxValue == minValue) return 0.0f;
    return (value_ - minValue) / (maxValue - minValue);
}

void Slider::SetFromPointer(Vec2 position) {
    if (!interactable || !IsActiveAndEnabled()) return;
    Rect r = object().ScreenRect();
    if (r.Width() <= 0) return;
    // A drag past either end holds the end value. With the left edge at 100 and a width of 200, a
    // pointer at 150 gives 0.25.
    float t = std::clamp((position.x - r.min.x) / r.Width(), 0.0f, 1.0f);
    SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::OnPointerDown(const PointerEvent& e) {
    Selectable::OnPointerDown(e);
    SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
    SetFromPointer(e.position);
}

std::vector<std::string> Slider::ListenerLabels() const {
    std::vector<std::string> out;
    onValueChanged.AppendLabels(out);
    return out;
}

// --- EditableText ----------------------------------------------------------------------------

namespace {

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so the two bytes of "é" count
// once.
size_t CountChars(std::string_view s) {
    size_t n = 0;
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;
    return n;
}

}  // namespace

void EditableText::Sync() {
    if (Text* t = textComponent.Get()) t->text = text_;
    if (Object* p = placeholder.Get()) p->SetActive(text_.empty());
}

void EditableText::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    Sync();
    onValueChanged.Invoke(text_);
}

bool EditableText::IsFocused() const {
    return detail::S().focused.Get() == this;
}

void EditableText::Focus() {
    if (!interactable || !IsActiveAndEnabled()) return;
    auto& s = detail::S();
    if (s.focused.Get() == this) return;
    // The other field's onEndEdit listeners run here, before this field takes the focus.
    if (EditableText* other = s.focused.Get()) other->Unfocus();
    s.focused = this;
}

void EditableText::Unfocus() {
    auto& s = detail::S();
    if (s.focused.Get() != this) return;
    // Cleared before the event, so a listener that calls Unfocus again returns at the check above
    // instead of recursing.
    s.focused.Reset();
    onEndEdit.Invoke(text_);
}

// Builds the result in a copy and sets it once, so listeners hear one change per call, not one per
// character.
void EditableText::Type(std::string_view utf8) {
    std::string next = text_;
    for (size_t i = 0; i < utf8.size();) {
        size_t len = 1;
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0xF0)
            len = 4;
        else if (c >= 0xE0)
            len = 3;
        else if (c >= 0xC0)
            len = 2;
        if (c == '\n' || c == '\r') {
            ++i;
            continue;
        }
        // Checked before each character, and the rest is dropped: with a limit of 3, "ab" plus
        // "cde" gives "abc".
        if (characterLimit > 0 && CountChars(next) >= static_cast<size_t>(characterLimit)) break;
        next.append(utf8.substr(i, len));
        i += len;
    }
    SetText(std::move(next));
}

void EditableText::Backspace() {
    if (text_.empty()) return;
    std::string next = text_;
    // Walks back over continuation bytes to the lead byte, so a whole character goes: "aé" becomes
    // "a".
    size_t i = next.size() - 1;
    while (i > 0 && (static_cast<unsigned char>(next[i]) & 0xC0) == 0x80) --i;
    next.erase(i);
    SetText(std::move(next));
}

void EditableText::OnFrame() {
    // Scene builders may set the text component after the text; keep them equal.
    if (Text* t = textComponent.Get(); t && t->text != text_ && !IsFocused()) Sync();
}

void EditableText::OnDisable() {
    Selectable::OnDisable();
    // Disabling a focused field still ends its edit, so onEndEdit runs.
    Unfocus();
}

std::vector<std::string> EditableText::ListenerLabels() const {
    std::vector<std::string> out;
    onValueChanged.AppendLabels(out);
    onEndEdit.AppendLabels(out);
    return out;
}

// --- inspection ------------------------------------------------------------------------------

std::string_view WidgetKind(const Object& o) {
    // A separate first pass lets a Selectable or ScrollView win even when a Graphic comes before
    // it on the object.
    for (size_t i = 0; i < o.ComponentCount(); ++i) {
        Component* c = o.ComponentAt(i);
        if (dynamic_cast<Selectable*>(c) || dynamic_cast<ScrollView*>(c)) return c->TypeName();
    }
    for (size_t i = 0; i < o.ComponentCount(); ++i)
        if (auto* g = dynamic_cast<Graphic*>(o.ComponentAt(i))) return g->TypeName();
    return {};
}

std::vector<std::string> ListenerLabels(const Object& o) {
    std::vector<std::string> out;
    for (size_t i = 0; i < o.ComponentCount(); ++i)
        if (auto* s = dynamic_cast<Selectable*>(o.ComponentAt(i))) {
            auto labels = s->ListenerLabels();
            out.insert(out.end(), labels.begin(), labels.end());
        }
    return out;
}

// Points at the component's own string, so it must not outlive the component. The first text
// component in order wins.
const std::string* TextOf(const Object& o) {
    for (size_t i = 0; i < o.ComponentCount(); ++i) {
        if (auto* e = dynamic_cast<EditableText*>(o.ComponentAt(i))) return &e->text();
        if (auto* t = dynamic_cast<Text*>(o.ComponentAt(i))) return &t->text;
    }
    return nullptr;
}

}  // namespace eng
