/*
 * Keeps a map from full type names to type records. Register<T> builds a record and Add stores it;
 * GetType first makes sure the built-in types are in, then looks the name up.
 */
#include "ui/reflection_helper.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <memory>

#include "platform/assets.h"
#include "platform/widgets.h"

namespace {

std::map<std::string, ReflectionHelper::Type, std::less<>>& Registry() {
    static std::map<std::string, ReflectionHelper::Type, std::less<>> registry;
    return registry;
}

void AddBuiltIns() {
    static bool done = false;
    if (done) return;
    done = true;
    ReflectionHelper::Register<std::string>();
    ReflectionHelper::Register<eng::Sprite>();
    ReflectionHelper::Register<eng::Text>();
    ReflectionHelper::Register<eng::Image>();
    ReflectionHelper::Register<eng::Button>();
    ReflectionHelper::Register<eng::Toggle>();
    ReflectionHelper::Register<eng::Slider>();
    ReflectionHelper::Register<eng::EditableText>();
}

}  // namespace

std::string ReflectionHelper::FullName(const std::type_info& info) {
    // Demangling would give the long basic_string template name, which a binding that says
    // "std::string" would not match.
    if (info == typeid(std::string)) return "std::string";
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> d(
        abi::__cxa_demangle(info.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && d ? std::string(d.get()) : std::string(info.name());
}

void ReflectionHelper::Add(Type type) {
    std::string name = type.fullName;
    // Adding a name again overwrites its record in place, so a pointer GetType returned earlier
    // stays valid and sees the new data.
    Registry()[std::move(name)] = std::move(type);
}

const ReflectionHelper::Type* ReflectionHelper::GetType(std::string_view typeName) {
    AddBuiltIns();
    auto& r = Registry();
    auto it = r.find(typeName);
    return it == r.end() ? nullptr : &it->second;
}
