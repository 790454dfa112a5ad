// Pictures and data by resource path, with a cache that also remembers what is missing.
#include "platform/assets.h"

#include <cstdlib>
#include <map>

#include "platform/files.h"
#include "platform/log.h"

namespace eng {
namespace {

// A picture's size in pixels as the index gives it; ReadIndex stores an entry only when both
// numbers are above zero.
struct Baked {
    int width = 0;
    int height = 0;
};

// The process-wide state behind Assets. The maps use std::less<> so that a string_view can be
// looked up without building a string first. A sprite marked missing or a text without a value is
// a remembered failure, not an unfilled entry.
struct Cache {
    std::string root = GATOLAR_ASSETS_DIR;
    std::string baked = GATOLAR_BAKED_DIR;
    bool indexRead = false;
    std::map<std::string, Baked, std::less<>> index;
    std::map<std::string, Sprite, std::less<>> sprites;
    std::map<std::string, std::optional<std::string>, std::less<>> texts;
};

// "path width height" lines; one read for every picture, so that a screen's sprites cost no
// file reads until they are drawn.
void ReadIndex(Cache& c) {
    // Set before anything can fail, so that an absent index is not looked for again on each load;
    // SetRoot and SetBakedFolder reset it.
    c.indexRead = true;
    c.index.clear();
    if (c.baked.empty()) return;
    std::optional<std::string> text = Files::Read(c.baked + "/index.txt");
    if (!text) return;
    size_t at = 0;
    while (at < text->size()) {
        size_t end = text->find('\n', at);
        if (end == std::string::npos) end = text->size();
        std::string_view line(text->data() + at, end - at);
        at = end + 1;
        // Split from the right, so a path may itself contain spaces: in "UI/Big Coin 64 32", a is
        // the space before 32 and b the one before 64. Lines with fewer than two spaces or with an
        // empty path are skipped.
        size_t a = line.rfind(' ');
        size_t b = a == std::string_view::npos || a == 0 ? a : line.rfind(' ', a - 1);
        if (b == std::string_view::npos || b == 0) continue;
        Baked entry;
        // atoi gives 0 for text that is not a number, which the check below then drops. Of two
        // lines with the same path the first stays, as emplace does not overwrite.
        entry.width = std::atoi(std::string(line.substr(b + 1, a - b - 1)).c_str());
        entry.height = std::atoi(std::string(line.substr(a + 1)).c_str());
        if (entry.width > 0 && entry.height > 0)
            c.index.emplace(std::string(line.substr(0, b)), entry);
    }
}

Cache& C() {
    static Cache cache;
    return cache;
}

// path() and file() return references, so the empty answer needs a string that outlives the call.
const std::string& Empty() {
    static const std::string empty;
    return empty;
}

// The size an SVG declares: width and height attributes of the root, else its viewBox.
bool SvgSize(const std::string& text, int& w, int& h) {
    size_t svg = text.find("<svg");
    if (svg == std::string::npos) return false;
    size_t end = text.find('>', svg);
    // Only the root's opening tag is searched, so the width of an inner element is not taken for
    // the picture's.
    std::string tag = text.substr(svg, end == std::string::npos ? std::string::npos : end - svg);
    auto attr = [&](const char* name) -> std::string {
        // The leading space keeps "width" from matching inside "stroke-width".
        std::string key = std::string(" ") + name + "=\"";
        size_t at = tag.find(key);
        if (at == std::string::npos) return {};
        at += key.size();
        size_t close = tag.find('"', at);
        return close == std::string::npos ? std::string{} : tag.substr(at, close - at);
    };
    std::string ws = attr("width"), hs = attr("height");
    if (!ws.empty() && !hs.empty()) {
        // strtod stops at a unit, so "64px" gives 64, and the cast drops fractions. A size that
        // comes out as 0 falls through to the viewBox.
        w = static_cast<int>(std::strtod(ws.c_str(), nullptr));
        h = static_cast<int>(std::strtod(hs.c_str(), nullptr));
        if (w > 0 && h > 0) return true;
    }
    std::string vb = attr("viewBox");
    if (vb.empty()) return false;
    char* p = vb.data();
    double v[4];
    // Each call moves p past the number it read: "0 0 24 32" leaves 24 in v[2] and 32 in v[3].
    for (double& x : v) x = std::strtod(p, &p);
    w = static_cast<int>(v[2]);
    h = static_cast<int>(v[3]);
    return w > 0 && h > 0;
}

// Reads the size from the header alone: big-endian width at byte 16 and height at byte 20, hence
// the minimum of 24 bytes. The bytes 00 00 01 00 give 256.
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
    // Missing sprites are found here too, which keeps the error to one line per path until the
    // cache is cleared.
    if (auto it = c.sprites.find(resourcePath); it != c.sprites.end()) return it->second;
    if (!c.indexRead) ReadIndex(c);
    Sprite sprite;
    // The index is taken at its word: the baked file is neither opened nor checked for here.
    if (auto baked = c.index.find(resourcePath); baked != c.index.end()) {
        sprite = Sprite::Make(
            std::string(resourcePath),
            c.baked + "/" + std::string(resourcePath) + std::string(kBakedPictureExtension),
            baked->second.width, baked->second.height);
        c.sprites.emplace(std::string(resourcePath), sprite);
        return sprite;
    }
    // SVG wins over PNG. The first file that exists ends the search, and if its size cannot be
    // read the sprite is 0 by 0 but not empty().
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
    // Stored even without a value, so a missing text costs its file reads and its log line once.
    c.texts.emplace(std::string(resourcePath), text);
    return text;
}

void Assets::SetRoot(std::string folder) {
    Cache& c = C();
    // Must come before the move below, which gives the folder's string away.
    c.baked = folder == GATOLAR_ASSETS_DIR ? GATOLAR_BAKED_DIR : "";
    c.indexRead = false;
    c.root = std::move(folder);
    ClearCache();
}

void Assets::SetBakedFolder(std::string folder) {
    Cache& c = C();
    c.baked = std::move(folder);
    c.indexRead = false;
    ClearCache();
}

const std::string& Assets::BakedFolder() {
    return C().baked;
}

const std::string& Assets::Root() {
    return C().root;
}

// Leaves the index alone. Sprites handed out earlier stay usable through their shared info, but do
// not compare equal to ones loaded afterwards, because equality compares the info pointer.
void Assets::ClearCache() {
    C().sprites.clear();
    C().texts.clear();
}

}  // namespace eng
