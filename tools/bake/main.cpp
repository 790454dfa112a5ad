// gatolar-bake ASSETS OUT [SIZES]: every picture of ASSETS/manifest.txt turned into the pixels
// the game draws (render/pixel_file.h), so that the game never rasterises a vector at start-up.
// Each picture is baked at its own size, OUT/<resource path>.gpix, and at the sizes SIZES lists
// for it (the sizes the screens draw it at on the 720 x 1280 canvas), OUT/<path>@WxH.gpix, with
// the same rasteriser and the same stretching the game used, so the frames look the same.
// OUT/index.txt, written last, lists "<path> <width> <height>" (the size the sprite reports).
// gatolar-bake --web BAKED OUT: the browser page's copy of such a folder (BakeForWeb).
#include <SDL.h>
#include <SDL_image.h>
#include <webp/encode.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/assets.h"
#include "platform/backends/sdl/sdl_pictures.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/render/pixel_file.h"

namespace fs = std::filesystem;

namespace {

struct Size {
    int width = 0;
    int height = 0;
    bool operator<(const Size& o) const {
        return width != o.width ? width < o.width : height < o.height;
    }
};

struct Job {
    std::string path;  // resource path
    std::string file;  // the source picture
    std::vector<Size> sizes;
};

std::vector<std::string> ManifestPaths(const std::string& root) {
    std::vector<std::string> paths;
    std::ifstream in(root + "/manifest.txt");
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (!line.empty() && line[0] != '#') paths.push_back(line);
    }
    return paths;
}

struct Listed {
    std::string path;  // or the start of paths, when `prefix`
    bool prefix = false;
    std::vector<Size> sizes;
};

// "Path 180x180 64x64" lines, a trailing "*" for every path that starts so; "#" starts a
// comment.
bool ReadSizes(const std::string& file, std::vector<Listed>& out) {
    std::ifstream in(file);
    if (!in) {
        std::fprintf(stderr, "gatolar-bake: cannot read %s\n", file.c_str());
        return false;
    }
    int lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        ++lineNumber;
        if (size_t hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream words(line);
        Listed l;
        if (!(words >> l.path)) continue;
        if (l.path.back() == '*') {
            l.prefix = true;
            l.path.pop_back();
        }
        for (std::string size; words >> size;) {
            Size s;
            char x = 0;
            std::istringstream parse(size);
            if (!(parse >> s.width >> x >> s.height) || x != 'x' || s.width <= 0 || s.height <= 0 ||
                s.width > 8192 || s.height > 8192) {
                std::fprintf(stderr, "gatolar-bake: %s:%d: bad size %s\n", file.c_str(), lineNumber,
                             size.c_str());
                return false;
            }
            l.sizes.push_back(s);
        }
        out.push_back(std::move(l));
    }
    return true;
}

// Every size listed for `path`, each once, in order.
std::vector<Size> SizesOf(const std::vector<Listed>& listed, const std::string& path) {
    std::vector<Size> sizes;
    for (const Listed& l : listed)
        if (l.prefix ? path.compare(0, l.path.size(), l.path) == 0 : path == l.path)
            sizes.insert(sizes.end(), l.sizes.begin(), l.sizes.end());
    std::sort(sizes.begin(), sizes.end());
    sizes.erase(std::unique(sizes.begin(), sizes.end(),
                            [](Size a, Size b) { return !(a < b) && !(b < a); }),
                sizes.end());
    return sizes;
}

SDL_Surface* Argb(SDL_Surface* s) {
    if (!s) return nullptr;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return c;
}

SDL_Surface* FromMemory(const std::string& bytes) {
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return rw ? Argb(IMG_Load_RW(rw, 1)) : nullptr;
}

// The picture at width x height as the game's picture cache made it: an SVG drawn anew at that
// size, any other picture stretched smoothly.
SDL_Surface* AtSize(const std::string& bytes, bool svg, SDL_Surface* own, Size size) {
    if (svg) {
        std::optional<std::string> sized = eng::SvgAtSize(bytes, size.width, size.height);
        return sized ? FromMemory(*sized) : nullptr;
    }
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out && SDL_SoftStretchLinear(own, nullptr, out, nullptr) != 0) {
        SDL_FreeSurface(out);
        out = nullptr;
    }
    return out;
}

bool Write(const fs::path& file, SDL_Surface* s) {
    std::string bytes =
        eng::EncodePixelFile(static_cast<const uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4);
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return bool(out);
}

// False, with a line on standard error, when a picture cannot be baked.
bool Bake(const Job& job, const fs::path& out) {
    std::optional<std::string> bytes = eng::Files::Read(job.file);
    bool svg = job.file.size() > 4 && job.file.compare(job.file.size() - 4, 4, ".svg") == 0;
    SDL_Surface* natural = bytes ? FromMemory(*bytes) : nullptr;
    if (!natural) {
        std::fprintf(stderr, "gatolar-bake: cannot read %s: %s\n", job.file.c_str(),
                     IMG_GetError());
        return false;
    }
    // Its own size is the size it comes at; in software the game drew even that anew.
    Size own{natural->w, natural->h};
    bool ok = true;
    std::vector<Size> sizes = job.sizes;
    sizes.insert(sizes.begin(), own);
    for (size_t i = 0; i < sizes.size() && ok; ++i) {
        if (i > 0 && sizes[i].width == own.width && sizes[i].height == own.height) continue;
        SDL_Surface* s = AtSize(*bytes, svg, natural, sizes[i]);
        std::string name = job.path;
        if (i > 0) {
            name += '@';
            name += std::to_string(sizes[i].width);
            name += 'x';
            name += std::to_string(sizes[i].height);
        }
        fs::path file = out / (name + std::string(eng::kBakedPictureExtension));
        ok = s && Write(file, s);
        if (!ok) std::fprintf(stderr, "gatolar-bake: cannot bake %s\n", name.c_str());
        if (s) SDL_FreeSurface(s);
    }
    SDL_FreeSurface(natural);
    return ok;
}

// The page's copy of a baked folder: each picture at its own size as a lossless WebP file, which
// the browser decodes by itself away from the frames, and which is smaller than ours gzipped by
// a quarter (PNG would be larger by a quarter). The copies at the native screens' drawn sizes
// stay out (the page's canvas has the phone's own pixels, and the browser scales). The index is
// copied last, as the baker writes it.
int BakeForWeb(const fs::path& baked, const fs::path& out) {
    std::optional<std::string> index = eng::Files::Read((baked / "index.txt").string());
    if (!index) {
        std::fprintf(stderr, "gatolar-bake: no index.txt in %s\n", baked.c_str());
        return 1;
    }
    fs::remove_all(out);
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(baked)) {
        std::string name = entry.path().filename().string();
        if (entry.is_regular_file() && entry.path().extension() == eng::kBakedPictureExtension &&
            name.find('@') == std::string::npos)
            files.push_back(entry.path());
    }
    std::atomic<size_t> next{0};
    std::atomic<bool> ok{true};
    auto convert = [&](const fs::path& from) {
        std::optional<std::string> bytes = eng::Files::Read(from.string());
        int w = 0, h = 0;
        if (!bytes || !eng::PixelFileSize(*bytes, w, h)) return false;
        std::vector<uint32_t> pixels(size_t(w) * size_t(h));
        if (!eng::DecodePixelFile(*bytes, pixels.data(), w, h, w)) return false;
        // WebP wants its bytes in red, green, blue, alpha order (on a little-endian machine).
        for (uint32_t& p : pixels) p = (p & 0xFF00FF00u) | (p >> 16 & 0xFFu) | (p & 0xFFu) << 16;
        WebPConfig config;
        WebPPicture picture;
        if (!WebPConfigInit(&config) || !WebPConfigLosslessPreset(&config, 6) ||
            !WebPPictureInit(&picture))
            return false;
        picture.use_argb = 1;
        picture.width = w;
        picture.height = h;
        WebPMemoryWriter written;
        WebPMemoryWriterInit(&written);
        picture.writer = WebPMemoryWrite;
        picture.custom_ptr = &written;
        bool done = WebPPictureImportRGBA(&picture, reinterpret_cast<const uint8_t*>(pixels.data()),
                                          w * 4) &&
                    WebPEncode(&config, &picture);
        WebPPictureFree(&picture);
        fs::path to = out / fs::relative(from, baked);
        to.replace_extension(std::string(eng::kWebPictureExtension));
        if (done) {
            fs::create_directories(to.parent_path());
            std::ofstream file(to, std::ios::binary | std::ios::trunc);
            file.write(reinterpret_cast<const char*>(written.mem),
                       static_cast<std::streamsize>(written.size));
            done = bool(file);
        }
        WebPMemoryWriterClear(&written);
        return done;
    };
    unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 6u);
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w)
        threads.emplace_back([&] {
            for (size_t i = next++; i < files.size(); i = next++)
                if (!convert(files[i])) {
                    std::fprintf(stderr, "gatolar-bake: cannot write %s as WebP\n",
                                 files[i].c_str());
                    ok = false;
                }
        });
    for (std::thread& t : threads) t.join();
    if (!ok) return 1;
    if (!eng::Files::WriteAtomic((out / "index.txt").string(), *index)) {
        std::fprintf(stderr, "gatolar-bake: cannot write %s\n", (out / "index.txt").c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string_view(argv[1]) == "--web") {
        SDL_Init(0);
        int rc = BakeForWeb(argv[2], argv[3]);
        SDL_Quit();
        return rc;
    }
    if (argc < 3 || argc > 4) {
        std::fputs("usage: gatolar-bake ASSETS OUT [SIZES] | gatolar-bake --web BAKED OUT\n",
                   stderr);
        return 2;
    }
    std::string assets = argv[1];
    fs::path out = argv[2];
    std::vector<Listed> listed;
    if (argc == 4 && !ReadSizes(argv[3], listed)) return 1;
    SDL_Init(0);

    eng::Log::SetEcho(false);
    eng::Assets::SetRoot(assets);
    eng::Assets::SetBakedFolder("");  // the sources, not what an earlier run baked
    std::vector<Job> jobs;
    std::string index;
    for (const std::string& path : ManifestPaths(assets)) {
        eng::Sprite sprite = eng::Assets::LoadSprite(path);
        if (!sprite) continue;  // listed for the game to load, but not drawn yet
        jobs.push_back({path, sprite.file(), SizesOf(listed, path)});
        index += path + " " + std::to_string(sprite.width()) + " " +
                 std::to_string(sprite.height()) + "\n";
    }
    if (jobs.empty()) {
        std::fprintf(stderr, "gatolar-bake: no pictures listed in %s/manifest.txt\n",
                     assets.c_str());
        return 1;
    }

    // Stale pictures would be found by path; the folder is this tool's alone.
    fs::remove_all(out);
    fs::create_directories(out);
    std::atomic<size_t> next{0};
    std::atomic<bool> ok{true};
    unsigned workers = std::clamp(std::thread::hardware_concurrency(), 1u, 6u);
    std::vector<std::thread> threads;
    for (unsigned w = 0; w < workers; ++w)
        threads.emplace_back([&] {
            for (size_t i = next++; i < jobs.size(); i = next++)
                if (!Bake(jobs[i], out)) ok = false;
        });
    for (std::thread& t : threads) t.join();
    if (!ok) return 1;
    // Last, so that an index means every picture is there.
    if (!eng::Files::WriteAtomic((out / "index.txt").string(), index)) {
        std::fprintf(stderr, "gatolar-bake: cannot write %s\n", (out / "index.txt").c_str());
        return 1;
    }
    SDL_Quit();
    return 0;
}
