#pragma once
// Pictures and data by resource path. "Sprites/UI/Coin" names
// GATOLAR_ASSETS_DIR/Sprites/UI/Coin.svg (or .png); a data asset "Quillane/LocalizationManager"
// names .../LocalizationManager.json (or .txt). Loads are cached by path. A missing asset gives an
// empty sprite or no text and writes one log line, the first time that path is asked for; it never
// stops the game.
//
// A Sprite knows its path, its file and its size in pixels; the pixels themselves are the
// renderer's business, loaded by it from file() when it first draws the sprite. Where the build
// has baked the pictures (tools/bake), file() is the baked one and nothing is read until then. A
// sprite whose picture was not found is empty too, but remembers the path it was asked for: an
// Image that never had a picture draws a plain rectangle of its colour, one whose picture is
// missing draws nothing.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The file ending of a picture baked by tools/bake (platform/render/pixel_file.h).
inline constexpr std::string_view kBakedPictureExtension = ".gpix";
// The file ending of the browser page's copy of a baked picture (gatolar-bake --web): the same
// pixels, lossless, in a format the browser decodes by itself.
inline constexpr std::string_view kWebPictureExtension = ".webp";

class Sprite {
  public:
    Sprite() = default;
    // No picture to draw: never set, or missing.
    bool empty() const { return !info_ || info_->missing; }
    explicit operator bool() const { return !empty(); }
    // Asked for by path, but no picture was found there.
    bool missing() const { return info_ && info_->missing; }
    const std::string& path() const;  // resource path (of a missing one too), "" when never set
    const std::string& file() const;  // file on disk, "" when empty
    int width() const { return info_ ? info_->width : 0; }
    int height() const { return info_ ? info_->height : 0; }
    bool operator==(const Sprite& o) const { return info_ == o.info_; }

    // A sprite not backed by an asset file (tests, generated pictures).
    static Sprite Make(std::string path, std::string file, int width, int height);
    // What a load of a path with no picture gives.
    static Sprite Missing(std::string path);

  private:
    struct Info {
        std::string path;
        std::string file;
        int width = 0;
        int height = 0;
        bool missing = false;
    };
    std::shared_ptr<const Info> info_;
};

class Assets {
  public:
    static Sprite LoadSprite(std::string_view resourcePath);
    static std::optional<std::string> LoadText(std::string_view resourcePath);

    // The folder resource paths are taken from; GATOLAR_ASSETS_DIR unless set. Clears the cache.
    // The baked pictures stand for that folder's own only: another root has none.
    static void SetRoot(std::string folder);
    static const std::string& Root();
    static void ClearCache();
    // The folder of baked pictures with its index.txt ("" for none); GATOLAR_BAKED_DIR, read on
    // first use, unless set. Clears the cache.
    static void SetBakedFolder(std::string folder);
    static const std::string& BakedFolder();
};

}  // namespace eng
