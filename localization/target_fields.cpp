#include "localization/target_fields.h"

#include "platform/widgets.h"

namespace Quillane {
namespace {

template <class W>
eng::Component* FindOn(const eng::Object& o) {
    return o.GetComponent<W>();
}

// A property of widget W that takes a value of type V through its member `field`.
template <class W, class V>
TargetProperty Field(std::string name, V W::*field) {
    TargetProperty p;
    p.name = std::move(name);
    p.kind = KindOf(LocalizedValue(V{}));
    p.set = [field](eng::Component& c, const LocalizedValue& value) {
        if (const V* v = std::get_if<V>(&value)) static_cast<W&>(c).*field = *v;
    };
    return p;
}

std::vector<TargetComponent>& Registry() {
    static std::vector<TargetComponent> registry = [] {
        std::vector<TargetComponent> r;
        r.push_back({std::string(TargetFields::kText),
                     FindOn<eng::Text>,
                     {Field("text", &eng::Text::text), Field("font", &eng::Text::font)}});
        r.push_back({std::string(TargetFields::kImage),
                     FindOn<eng::Image>,
                     {Field("sprite", &eng::Image::sprite)}});
        return r;
    }();
    return registry;
}

}  // namespace

const TargetProperty* TargetComponent::Property(std::string_view propertyName) const {
    for (const TargetProperty& p : properties)
        if (p.name == propertyName) return &p;
    return nullptr;
}

const TargetComponent* TargetFields::Find(std::string_view fullTypeName) {
    for (const TargetComponent& c : Registry())
        if (c.fullTypeName == fullTypeName) return &c;
    return nullptr;
}

void TargetFields::Register(TargetComponent component) {
    for (TargetComponent& c : Registry()) {
        if (c.fullTypeName == component.fullTypeName) {
            c = std::move(component);
            return;
        }
    }
    Registry().push_back(std::move(component));
}

}  // namespace Quillane
