#include "app/translation.h"

// Until the localization store is part of the build the key's own name stands in, which is also
// what a screen shows for a key without a translation.
std::string Translate(std::string_view key) {
    return std::string(key);
}
