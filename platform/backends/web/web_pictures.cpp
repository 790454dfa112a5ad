#include "platform/backends/web/web_pictures.h"

#include <string_view>

#include "platform/assets.h"
#include "platform/backends/web/web_glue.h"

namespace eng {

int OpenWebPicture(const std::string& file) {
    std::string_view ext = kBakedPictureExtension;
    if (file.size() <= ext.size() || file.compare(file.size() - ext.size(), ext.size(), ext) != 0)
        return gatolar_web_picture_open(file.c_str());
    // "/baked/X.gpix" in the page's file system is "baked/X.webp" beside the page.
    size_t from = file[0] == '/' ? 1 : 0;
    std::string url = file.substr(from, file.size() - ext.size() - from);
    url += kWebPictureExtension;
    return gatolar_web_picture_fetch(url.c_str());
}

}  // namespace eng
