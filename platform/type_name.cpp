/*
 * Gives a class its short readable name. TypeName passes typeid(*this), so a component reports its
 * most derived class.
 */
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/object.h"

namespace eng {

std::string_view TypeNameOf(const std::type_info& type) {
    // Returned views point into these strings; entries are never erased, and rehashing does not
    // move them.
    static std::unordered_map<const std::type_info*, std::string> cache;
    auto it = cache.find(&type);
    if (it != cache.end()) return it->second;
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string full = status == 0 && demangled ? demangled.get() : type.name();
    // Drop the namespaces, not what is inside template brackets.
    size_t end = full.find('<');
    // Searching back from the bracket turns "eng::Box<eng::Item>" into "Box<eng::Item>".
    size_t cut = full.rfind("::", end == std::string::npos ? full.size() : end);
    std::string simple = cut == std::string::npos ? full : full.substr(cut + 2);
    return cache.emplace(&type, std::move(simple)).first->second;
}

std::string_view Component::TypeName() const {
    return TypeNameOf(typeid(*this));
}

}  // namespace eng
