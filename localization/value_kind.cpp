/*
 * Translates value kinds to full type names and back through one table built on first use, and
 * tells the kind of a value from its place in the variant.
 */
#include "localization/value_kind.h"

#include <array>

#include "ui/reflection_helper.h"

namespace Quillane {
namespace {

const std::array<std::string, 4>& Names() {
    static const std::array<std::string, 4> names = [] {
        // Bindings resolve the sound kind by name like the others.
        ReflectionHelper::Register<SoundClip>();
        // The entries follow the order of ValueKind, because FullTypeName uses the enum value as
        // the index: Picture is 2 and reads the eng::Sprite name.
        return std::array<std::string, 4>{"", ReflectionHelper::FullName(typeid(std::string)),
                                          ReflectionHelper::FullName(typeid(eng::Sprite)),
                                          ReflectionHelper::FullName(typeid(SoundClip))};
    }();
    return names;
}

}  // namespace

const std::string& FullTypeName(ValueKind kind) {
    return Names()[static_cast<size_t>(kind)];
}

ValueKind KindFromTypeName(std::string_view fullTypeName) {
    for (ValueKind k : {ValueKind::Text, ValueKind::Picture, ValueKind::Sound})
        if (fullTypeName == FullTypeName(k)) return k;
    return ValueKind::None;
}

ValueKind KindOf(const LocalizedValue& value) {
    // The index follows the order of types in LocalizedValue and is one below the enum value,
    // since None has no alternative there. Reordering the variant means changing these cases.
    switch (value.index()) {
        case 0:
            return ValueKind::Text;
        case 1:
            return ValueKind::Picture;
        default:
            return ValueKind::Sound;
    }
}

}  // namespace Quillane
