#pragma once
// The services of a test that runs no backend: its own data folder (none by default) and system
// language, for an Engine made with them. Nothing of one test reaches another's, or the checkout.
#include <memory>
#include <string>

#include "platform/services.h"

inline std::shared_ptr<eng::Services> TestServices(const std::string& dataFolder = "",
                                                   const std::string& language = "English") {
    auto services = std::make_shared<eng::Services>();
    services->storage = std::make_shared<eng::Storage>(dataFolder);
    services->systemLanguage = language;
    return services;
}
