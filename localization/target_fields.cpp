/*
 * Keeps a table from an element's full type name to the properties that can be set on it by name.
 * Field turns a pointer to a member into a setter on the base component type, and Find and
 * Register read and change the one shared table. A pointer from Find refers into a list that
 * Register may grow or overwrite, so use it at once.
 */
#include "localization/target_fields.h"

#include <map>

#include "platform/widgets.h"
#include "ui/reflection_helper.h"

namespace Quillane {
namespace {

// A property of widget W held in its member `field` of type V.
template <class W, class V>
TargetProperty Field(std::string name, V W::*field) {
    TargetProperty p;
    p.name = std::move(name);
    // The kind comes from a default value of V, so a std::string member yields ValueKind::Text.
    p.kind = KindOf(LocalizedValue(V{}));
    // The cast to W is unchecked: the caller must pass an element of the kind the property is
    // listed under. ApplyLocalization uses the same component name for both lookups.
    p.set = [field](eng::Component& c, const LocalizedValue& value) {
        if (const V* v = std::get_if<V>(&value)) static_cast<W&>(c).*field = *v;
    };
    return p;
}

using Properties = std::map<std::string, std::vector<TargetProperty>, std::less<>>;

Properties& Registry() {
    // Built on the first call, so the listed properties are in place before any Register adds to
    // them.
    static Properties registry = [] {
        Properties r;
        r[ReflectionHelper::FullName(typeid(eng::Text))] = {Field("text", &eng::Text::text),
                                                            Field("font", &eng::Text::font)};
        r[ReflectionHelper::FullName(typeid(eng::Image))] = {Field("sprite", &eng::Image::sprite)};
        return r;
    }();
    return registry;
}

}  // namespace

const TargetProperty* TargetFields::Find(std::string_view componentTypeName,
                                         std::string_view name) {
    auto& r = Registry();
    auto it = r.find(componentTypeName);
    if (it == r.end()) return nullptr;
    for (const TargetProperty& p : it->second)
        if (p.name == name) return &p;
    return nullptr;
}

void TargetFields::Register(std::string_view componentTypeName, TargetProperty property) {
    // An element kind not seen before gets an empty list here.
    auto& list = Registry()[std::string(componentTypeName)];
    for (TargetProperty& p : list) {
        if (p.name == property.name) {
            p = std::move(property);
            return;
        }
    }
    list.push_back(std::move(property));
}

}  // namespace Quillane
