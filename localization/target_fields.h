#pragma once
// The settable properties of display elements, by the names a binding stores as texts: for each
// kind of element (its full type name, as ReflectionHelper spells it: "eng::Text"), each property
// by its name ("text") with the value kind it takes. C++ cannot set a property found by name, so
// the kinds and properties a binding may name are listed here.
//
// Listed from the start: eng::Text ("text" and "font", texts) and eng::Image ("sprite", a
// picture).
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "localization/value_kind.h"
#include "platform/object.h"

namespace Quillane {

struct TargetProperty {
    std::string name;
    ValueKind kind = ValueKind::None;
    // Writes a value into the element; a value of another kind leaves it as it is.
    std::function<void(eng::Component&, const LocalizedValue&)> set;
};

class TargetFields {
  public:
    // The property `name` of the element kind `componentTypeName`, or nullptr.
    static const TargetProperty* Find(std::string_view componentTypeName, std::string_view name);
    // Adds a property to an element kind, or replaces the one of the same name.
    static void Register(std::string_view componentTypeName, TargetProperty property);
};

}  // namespace Quillane
