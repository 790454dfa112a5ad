/*
 * Writes objects as text lines for the driver's tree output. AppendTree goes through the active
 * objects parent first, and TreeLine builds each line from the name, tag, components, screen
 * rectangle, widget state, listeners and text. Tags, components and listeners carry the same #, @
 * and ! marks that a PATH uses, so they can be copied into one.
 */
#include "platform/driver/tree.h"

#include <cmath>
#include <cstdio>

#include "platform/json.h"
#include "platform/object.h"
#include "platform/widgets.h"

namespace eng {
namespace {

// Quotes names that would blur the line's fields: empty ones, those with blanks, and those
// starting with a mark. A mark further in, as in "a#b", needs no quotes.
bool NeedsQuotes(const std::string& name) {
    if (name.empty()) return true;
    if (std::string_view("#@![\"").find(name[0]) != std::string_view::npos) return true;
    for (char c : name)
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') return true;
    return false;
}

// The engine's name for the widget, with the state a test most often asks about.
std::string Kind(const Object& o, bool& disabled) {
    std::string kind(WidgetKind(o));
    auto* selectable = o.GetComponent<Selectable>();
    disabled = selectable && !selectable->interactable;
    if (auto* toggle = o.GetComponent<Toggle>()) {
        kind += toggle->isOn() ? ":on" : ":off";
    } else if (auto* slider = o.GetComponent<Slider>()) {
        kind += ":" + FormatNumber(slider->value());
    }
    return kind;
}

}  // namespace

// Keeps at most two decimals and drops trailing zeros: 12.5 gives "12.5" and 100 gives "100",
// because the point stops the stripping before the whole part.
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
    for (size_t i = 0; i < o.ComponentCount(); ++i) {
        const Component* c = o.ComponentAt(i);
        if (c->IsDestroying()) continue;
        line += " @";
        line += c->TypeName();
    }
    // Printed as the minimum corner and the size: corners 10,20 and 110,60 give [10 20 100 40].
    Rect r = o.ScreenRect();
    line += " [" + FormatNumber(r.min.x) + " " + FormatNumber(r.min.y) + " " +
            FormatNumber(r.Width()) + " " + FormatNumber(r.Height()) + "]";
    bool disabled = false;
    std::string kind = Kind(o, disabled);
    if (!kind.empty()) line += " " + kind;
    if (disabled) line += " disabled";
    for (const std::string& label : ListenerLabels(o)) line += " !" + label;
    // A null pointer adds nothing, while an empty text still shows as "".
    if (const std::string* text = TextOf(o)) {
        line += ' ';
        Json::DumpString(line, *text);
    }
    return line;
}

void AppendTree(const Object& o, int depth, std::vector<std::string>& out) {
    // Skips the whole subtree, so an inactive starting object adds no lines.
    if (o.IsDestroying() || !o.ActiveInHierarchy()) return;
    out.push_back(TreeLine(o, depth));
    for (size_t i = 0; i < o.ChildCount(); ++i) AppendTree(*o.Child(i), depth + 1, out);
}

}  // namespace eng
