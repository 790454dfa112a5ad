#include "platform/driver/tree.h"

#include <cmath>
#include <cstdio>

#include "platform/driver/path.h"
#include "platform/json.h"
#include "platform/object.h"
#include "platform/widgets.h"

namespace eng {
namespace {

bool NeedsQuotes(const std::string& name) {
    if (name.empty()) return true;
    if (std::string_view("#@![\"").find(name[0]) != std::string_view::npos) return true;
    for (char c : name)
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') return true;
    return false;
}

// The widget an object is, named by its most telling component.
std::string Kind(const Object& o, bool& disabled) {
    disabled = false;
    std::string graphic;
    for (size_t i = 0; i < o.ComponentCount(); ++i) {
        const Component* c = o.ComponentAt(i);
        if (c->IsDestroying()) continue;
        if (auto* s = dynamic_cast<const Selectable*>(c)) {
            disabled = !s->interactable;
            if (dynamic_cast<const Button*>(c)) return "button";
            if (auto* t = dynamic_cast<const Toggle*>(c))
                return t->isOn() ? "toggle:on" : "toggle:off";
            if (auto* sl = dynamic_cast<const Slider*>(c))
                return "slider:" + FormatNumber(sl->value());
            if (dynamic_cast<const EditableText*>(c)) return "input";
        }
        if (dynamic_cast<const ScrollView*>(c)) return "scroll";
        if (graphic.empty() && dynamic_cast<const eng::Text*>(c)) graphic = "text";
        if (graphic.empty() && dynamic_cast<const Image*>(c)) graphic = "image";
    }
    return graphic;
}

const std::string* ShownText(const Object& o) {
    if (auto* field = o.GetComponent<EditableText>()) return &field->text();
    if (auto* text = o.GetComponent<eng::Text>()) return &text->text;
    return nullptr;
}

}  // namespace

std::string FormatNumber(double value) {
    double rounded = std::round(value * 100.0) / 100.0;
    if (rounded == 0) rounded = 0;  // no "-0"
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", rounded);
    std::string s = buf;
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s;
}

std::string TreeLine(const Object& o, int depth) {
    std::string line(static_cast<size_t>(depth) * 2, ' ');
    if (NeedsQuotes(o.name())) {
        Json::DumpString(line, o.name());
    } else {
        line += o.name();
    }
    if (!o.tag().empty()) line += " #" + o.tag();
    std::vector<std::string> labels;
    for (size_t i = 0; i < o.ComponentCount(); ++i) {
        const Component* c = o.ComponentAt(i);
        if (c->IsDestroying()) continue;
        line += " @";
        line += c->TypeName();
        for (std::string& label : WidgetListenerLabels(*c)) labels.push_back(std::move(label));
    }
    Rect r = o.ScreenRect();
    line += " [" + FormatNumber(r.min.x) + " " + FormatNumber(r.min.y) + " " +
            FormatNumber(r.Width()) + " " + FormatNumber(r.Height()) + "]";
    bool disabled = false;
    std::string kind = Kind(o, disabled);
    if (!kind.empty()) line += " " + kind;
    if (disabled) line += " disabled";
    for (const std::string& label : labels) line += " !" + label;
    if (const std::string* text = ShownText(o)) {
        line += ' ';
        Json::DumpString(line, *text);
    }
    return line;
}

void AppendTree(const Object& o, int depth, std::vector<std::string>& out) {
    if (o.IsDestroying() || !o.ActiveInHierarchy()) return;
    out.push_back(TreeLine(o, depth));
    for (size_t i = 0; i < o.ChildCount(); ++i) AppendTree(*o.Child(i), depth + 1, out);
}

}  // namespace eng
