#include "platform/device.h"

namespace eng {
namespace {
std::string& Folder() {
    static std::string folder = ".";
    return folder;
}
std::string& Language() {
    static std::string language = "English";
    return language;
}
}  // namespace

const std::string& Device::DataFolder() {
    return Folder();
}
void Device::SetDataFolder(std::string folder) {
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    Folder() = std::move(folder);
}
const std::string& Device::SystemLanguage() {
    return Language();
}
void Device::SetSystemLanguage(std::string language) {
    Language() = std::move(language);
}

}  // namespace eng
