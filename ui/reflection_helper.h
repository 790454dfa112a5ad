#pragma once
// Types by full name, for bindings that name a kind of display element or value in scene data
// ("eng::Text", "std::string"). The engine's widgets and the basic value types are known from the
// start; game code registers its own with Register<T>().
#include <string>
#include <string_view>
#include <typeinfo>

#include "platform/object.h"

class ReflectionHelper {
  public:
    struct Type {
        std::string fullName;
        const std::type_info* info = nullptr;
        // For component kinds: the first such component on an object, or nullptr.
        eng::Component* (*findOn)(const eng::Object&) = nullptr;
    };

    // The type with that full name, or nullptr.
    static const Type* GetType(std::string_view typeName);

    template <class T>
    static void Register() {
        Type t;
        t.fullName = FullName(typeid(T));
        t.info = &typeid(T);
        if constexpr (std::is_base_of_v<eng::Component, T>)
            t.findOn = [](const eng::Object& o) -> eng::Component* { return o.GetComponent<T>(); };
        Add(std::move(t));
    }
    static void Add(Type type);
    // The full (namespace-qualified) name of a type as the registry spells it.
    static std::string FullName(const std::type_info& info);
};
