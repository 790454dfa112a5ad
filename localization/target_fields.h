#pragma once
// The settable properties of display elements, by the names a binding stores as texts: a kind of
// element by its full type name ("eng::Text"), each property by its name ("text") with the value
// kind it takes. Localize looks its target up here, since C++ cannot find a property by name.
//
// Registered from the start: eng::Text ("text", "font": texts) and eng::Image ("sprite": a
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
    // Writes a value of `kind` into the element.
    std::function<void(eng::Component&, const LocalizedValue&)> set;
};

struct TargetComponent {
    std::string fullTypeName;
    // The element of this kind on an object, or nullptr.
    std::function<eng::Component*(const eng::Object&)> find;
    std::vector<TargetProperty> properties;

    const TargetProperty* Property(std::string_view name) const;
};

class TargetFields {
  public:
    // nullptr when no element kind of that name is registered.
    static const TargetComponent* Find(std::string_view fullTypeName);
    // Adds a kind, or replaces the one of the same name.
    static void Register(TargetComponent component);

    static constexpr std::string_view kText = "eng::Text";
    static constexpr std::string_view kImage = "eng::Image";
};

}  // namespace Quillane
