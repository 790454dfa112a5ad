#include "localization/value_kind.h"

namespace Quillane {

std::string_view FullTypeName(ValueKind kind) {
    switch (kind) {
        case ValueKind::Text:
            return kTextTypeName;
        case ValueKind::Picture:
            return kPictureTypeName;
        case ValueKind::Sound:
            return kSoundTypeName;
        case ValueKind::None:
            break;
    }
    return {};
}

ValueKind KindFromTypeName(std::string_view fullTypeName) {
    for (ValueKind k : {ValueKind::Text, ValueKind::Picture, ValueKind::Sound})
        if (fullTypeName == FullTypeName(k)) return k;
    return ValueKind::None;
}

ValueKind KindOf(const LocalizedValue& value) {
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
