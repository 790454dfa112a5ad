// Pictures and data by resource path, with a cache that also remembers what is missing.
#include "platform/assets.h"

#include <cstdlib>
#include <map>

#include "platform/files.h"
#include "platform/log.h"

namespace eng {
namespace {

struct Cache {
    std::string root = GATOLAR_ASSETS_DIR;
    std::map<std::string, Sprite, std::less<>> sprites;
    std::map<std::string, std::optional<std::string>, std::less<>> texts;
};

Cache& C() {
    static Cache cache;
    return cache;
}

const std::string& Empty() {
    static const std::string empty;
    return empty;
}

// The size an SVG declares: width and height attributes of the root, else its viewBox.
bool SvgSize(const std::string& text, int& w, int& h) {
    size_t svg = text.find("<svg");
    if (svg == std::string::npos) return false;
    size_t end = text.find('>', svg);
    std::string tag = text.substr(svg, end == std::string::npos ? std::string::npos : end - svg);
    auto attr = [&](const char* name) -> std::string {
        std::string key = std::string(" ") + name + "=\"";
        size_t at = tag.find(key);
        if (at == std::string::npos) return {};
        at += key.size();
        size_t close = tag.find('"', at);
        return close == std::string::npos ? std::string{} : tag.substr(at, close - at);
    };
    std::string ws = attr("width"), hs = attr("height");
    if (!ws.empty() && !hs.empty()) {
        w = static_cast<int>(std::strtod(ws.c_str(), nullptr));
        h = static_cast<int>(std::strtod(hs.c_str(), nullptr));
        if (w > 0 && h > 0) return true;
    }
    std::string vb = attr("viewBox");
    if (vb.empty()) return false;
    char* p = vb.data();
    double v[4];
    for (double& x : v) x = std::strtod(p, &p);
    w = static_cast<int>(v[2]);
    h = static_cast<int>(v[3]);
    return w > 0 && h > 0;
}

bool PngSize(const std::string& bytes, int& w, int& h) {
    if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return false;
    auto be = [&](size_t at) {
        return (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at])) << 24) |
               (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 1])) << 16) |
               (static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 2])) << 8) |
               static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + 3]));
    };
    w = static_cast<int>(be(16));
    h = static_cast<int>(be(20));
    return true;
}

}  // namespace

const std::string& Sprite::path() const {
    return info_ ? info_->path : Empty();
}

const std::string& Sprite::file() const {
    return info_ ? info_->file : Empty();
}

Sprite Sprite::Make(std::string path, std::string file, int width, int height) {
    Sprite s;
    s.info_ = std::make_shared<const Info>(Info{std::move(path), std::move(file), width, height});
    return s;
}

Sprite Sprite::Missing(std::string path) {
    Sprite s;
    s.info_ = std::make_shared<const Info>(Info{std::move(path), {}, 0, 0, true});
    return s;
}

Sprite Assets::LoadSprite(std::string_view resourcePath) {
    Cache& c = C();
    if (auto it = c.sprites.find(resourcePath); it != c.sprites.end()) return it->second;
    Sprite sprite;
    for (const char* ext : {".svg", ".png"}) {
        std::string file = c.root + "/" + std::string(resourcePath) + ext;
        if (!Files::Exists(file)) continue;
        auto bytes = Files::Read(file);
        int w = 0, h = 0;
        if (bytes) (ext[1] == 's' ? SvgSize(*bytes, w, h) : PngSize(*bytes, w, h));
        sprite = Sprite::Make(std::string(resourcePath), file, w, h);
        break;
    }
    if (sprite.empty()) {
        Log::Error("Sprite not found: " + std::string(resourcePath));
        sprite = Sprite::Missing(std::string(resourcePath));
    }
    c.sprites.emplace(std::string(resourcePath), sprite);
    return sprite;
}

std::optional<std::string> Assets::LoadText(std::string_view resourcePath) {
    Cache& c = C();
    if (auto it = c.texts.find(resourcePath); it != c.texts.end()) return it->second;
    std::optional<std::string> text;
    for (const char* ext : {".json", ".txt"}) {
        text = Files::Read(c.root + "/" + std::string(resourcePath) + ext);
        if (text) break;
    }
    if (!text) Log::Error("Data asset not found: " + std::string(resourcePath));
    c.texts.emplace(std::string(resourcePath), text);
    return text;
}

void Assets::SetRoot(std::string folder) {
    C().root = std::move(folder);
    ClearCache();
}

const std::string& Assets::Root() {
    return C().root;
}

void Assets::ClearCache() {
    C().sprites.clear();
    C().texts.clear();
}

}  // namespace eng
