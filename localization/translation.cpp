/*
 * Converts between the strings a translation stores and the typed value callers use. The stored
 * type name decides which string Value reads, and SetValue updates that name along with the
 * string.
 */
#include "localization/translation.h"

namespace Quillane {

std::optional<LocalizedValue> Translation::Value() const {
    switch (Type()) {
        case ValueKind::Text:
            // An empty text still counts as a value, unlike an empty asset path below.
            return LocalizedValue(valueString);
        case ValueKind::Picture:
            if (valueObject.empty()) return std::nullopt;
            return LocalizedValue(eng::Assets::LoadSprite(valueObject));
        case ValueKind::Sound:
            if (valueObject.empty()) return std::nullopt;
            return LocalizedValue(SoundClip{valueObject});
        case ValueKind::None:
            break;
    }
    return std::nullopt;
}

void Translation::SetValue(const std::optional<LocalizedValue>& value) {
    ValueKind kind = value ? KindOf(*value) : Type();
    switch (kind) {
        case ValueKind::None:
            return;
        case ValueKind::Text:
            valueString = value ? std::get<std::string>(*value) : std::string();
            break;
        case ValueKind::Picture:
            valueObject = value ? std::get<eng::Sprite>(*value).path() : std::string();
            break;
        case ValueKind::Sound:
            valueObject = value ? std::get<SoundClip>(*value).path : std::string();
            break;
    }
    // Only the string of this kind was written. After a text replaces a picture, the old path
    // remains in valueObject, but Value no longer reads it.
    type = FullTypeName(kind);
}

}  // namespace Quillane
