/*
 * Looks both facts up in the current services at each call, caching nothing.
 */
#include "platform/device.h"

#include "platform/services.h"

namespace eng {

const std::string& Device::DataFolder() {
    return Services::Current().storage->folder();
}

const std::string& Device::SystemLanguage() {
    return Services::Current().systemLanguage;
}

}  // namespace eng
