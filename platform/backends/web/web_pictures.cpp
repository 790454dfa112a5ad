#include "platform/backends/web/web_pictures.h"

#include <emscripten.h>

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/assets.h"
#include "platform/backends/web/web_glue.h"
#include "platform/log.h"
#include "platform/render/pixel_file.h"

namespace eng {
namespace {

// What a fetch carries to its callback, which frees it.
struct Fetch {
    int id = 0;
    std::string file;
};

// The pixels go to the page as red, green, blue and alpha bytes, the canvas's own order.
void Fetched(void* arg, void* data, int size) {
    std::unique_ptr<Fetch> f(static_cast<Fetch*>(arg));
    std::string_view bytes(static_cast<const char*>(data), size_t(size));
    int w = 0, h = 0;
    std::vector<uint32_t> pixels;
    if (PixelFileSize(bytes, w, h)) {
        pixels.resize(size_t(w) * size_t(h));
        if (!DecodePixelFile(bytes, pixels.data(), w, h, w)) pixels.clear();
    }
    if (pixels.empty()) {
        Log::Error("Picture could not be read: " + f->file);
        gatolar_web_picture_failed(f->id);
        return;
    }
    for (uint32_t& p : pixels) p = (p & 0xFF00FF00u) | (p >> 16 & 0xFFu) | (p & 0xFFu) << 16;
    gatolar_web_picture_pixels(f->id, reinterpret_cast<const uint8_t*>(pixels.data()), w, h);
}

void Failed(void* arg) {
    std::unique_ptr<Fetch> f(static_cast<Fetch*>(arg));
    Log::Error("Picture could not be fetched: " + f->file);
    gatolar_web_picture_failed(f->id);
}

}  // namespace

int OpenWebPicture(const std::string& file) {
    std::string_view ext = kBakedPictureExtension;
    if (file.size() <= ext.size() || file.compare(file.size() - ext.size(), ext.size(), ext) != 0)
        return gatolar_web_picture_open(file.c_str());
    int id = gatolar_web_picture_slot();
    // "/baked/..." in the page's file system is "baked/..." beside the page.
    std::string url = file[0] == '/' ? file.substr(1) : file;
    emscripten_async_wget_data(url.c_str(), new Fetch{id, file}, Fetched, Failed);
    return id;
}

}  // namespace eng
