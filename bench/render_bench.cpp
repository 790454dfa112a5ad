// Drawing: a busy frame drawn offscreen at the reference size, and the memory of every game
// picture decoded. The pictures are the game's own (assets/manifest.txt, or the folder named by
// GATOLAR_BENCH_ASSETS); without a manifest, generated stand-ins of the same kind.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/assets.h"
#include "platform/backends/sdl/sdl_renderer.h"
#include "platform/engine.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/panel.h"
#include "platform/widgets.h"

using namespace eng;

namespace {

std::string AssetsRoot() {
    const char* env = std::getenv("GATOLAR_BENCH_ASSETS");
    return env && *env ? env : Assets::Root();
}

// Every resource path of the manifest, in its order.
std::vector<std::string> ManifestPaths(const std::string& root) {
    std::vector<std::string> paths;
    std::ifstream in(root + "/manifest.txt");
    for (std::string line; std::getline(in, line);) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (!line.empty() && line[0] != '#') paths.push_back(line);
    }
    return paths;
}

// Stand-ins when there is no art: round shapes with an outline, 256 px like a cat picture.
std::vector<Sprite> MadeUpSprites(int count) {
    auto dir = std::filesystem::temp_directory_path() / "gatolar_bench_pictures";
    std::filesystem::create_directories(dir);
    std::vector<Sprite> sprites;
    for (int i = 0; i < count; ++i) {
        std::string file = (dir / ("p" + std::to_string(i) + ".svg")).string();
        std::ofstream(file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" "
                               "height=\"256\" viewBox=\"0 0 256 256\"><circle cx=\"128\" "
                               "cy=\"128\" r=\""
                            << 60 + i % 60
                            << "\" fill=\"#F4A259\" stroke=\"#3D2C29\" stroke-width=\"12\"/></svg>";
        sprites.push_back(Sprite::Make("Bench/p" + std::to_string(i), file, 256, 256));
    }
    return sprites;
}

std::vector<Sprite> GamePictures() {
    std::string root = AssetsRoot();
    Assets::SetRoot(root);
    std::vector<Sprite> sprites;
    for (const std::string& path : ManifestPaths(root))
        if (Sprite s = Assets::LoadSprite(path)) sprites.push_back(s);
    return sprites;
}

Object* Place(Object* parent, Rect r) {
    Object* o = Object::Create("Item", parent);
    o->layout.Anchor({0, 0});
    o->layout.pivot = {0, 0};
    o->layout.anchoredPosition = r.min;
    o->layout.size = {r.Width(), r.Height()};
    return o;
}

// A sheet with 300 pictures (64 to 160 px, tinted, some half transparent) and 50 texts
// (24 to 44 px, some wrapped, some shrunk to fit); `changing` texts get a text never drawn
// before in every frame, so they are laid out and rendered anew each time.
struct BusyScene {
    explicit BusyScene(const std::vector<Sprite>& sprites) {
        Object* sheet = Object::Create("Sheet");
        sheet->layout.Stretch();
        sheet->AddComponent<Panel>()->cornerRadius = 0;
        for (int i = 0; i < 300; ++i) {
            float size = 64.0f + 32.0f * (i % 4);
            float x = float((i * 97) % 640), y = float((i * 151) % 1180);
            auto* img = Place(sheet, {{x, y}, {x + size, y + size}})->AddComponent<Image>();
            img->sprite = sprites[i % sprites.size()];
            img->preserveAspect = true;
            img->color = i % 5 == 0 ? Color{1, 1, 1, 0.5f} : Color::White();
        }
        static const char* kWords[] = {"Bigodes",
                                       "Missão cumprida!",
                                       "Loja",
                                       "1250",
                                       "Senhor Bigodes da Silva, o gato mais elegante",
                                       "Abrir pacote",
                                       "12:45",
                                       "Figurinhas 3/18"};
        for (int i = 0; i < 50; ++i) {
            float x = float((i * 131) % 420), y = float((i * 211) % 1200);
            auto* t = Place(sheet, {{x, y}, {x + 300, y + 80}})->AddComponent<Text>();
            t->text = kWords[i % 8];
            t->fontSize = 24 + 4 * (i % 6);
            t->bold = i % 3 == 0;
            t->shrinkToFit = i % 2 == 0;
            texts.push_back(t);
        }
    }
    void Change(int count, int frame) {
        for (int i = 0; i < count && i < int(texts.size()); ++i)
            texts[i]->text = "Busca " + std::to_string(frame * 50 + i);
    }
    std::vector<Text*> texts;
};

void RenderFrame(benchmark::State& state) {
    Log::SetEcho(false);
    Engine engine;
    std::vector<Sprite> sprites = GamePictures();
    bool gameArt = !sprites.empty();
    if (!gameArt) sprites = MadeUpSprites(40);
    BusyScene scene(sprites);
    engine.Frame(1.0f / 60);
    auto renderer = MakeOffscreenRenderer(720, 1280);
    if (!renderer) {
        state.SkipWithError("no offscreen renderer");
        return;
    }
    int changing = static_cast<int>(state.range(0));
    int frame = 0;
    renderer->DrawEngine(engine);  // decodes the pictures once, as the first frame of a screen does
    for (auto _ : state) {
        scene.Change(changing, ++frame);
        renderer->DrawEngine(engine);
    }
    state.counters["pictures"] = 300;
    state.counters["texts"] = 50;
    state.counters["changingTexts"] = changing;
    state.counters["gameArt"] = gameArt ? 1 : 0;
    state.counters["distinctPictures"] = double(std::min<size_t>(sprites.size(), 300));
}
BENCHMARK(RenderFrame)->Arg(0)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond);

double RssMb() {
    std::ifstream in("/proc/self/statm");
    long pages = 0, resident = 0;
    in >> pages >> resident;
    return resident * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Every picture the game loads, decoded into one renderer's cache: the texture bytes (4 a pixel)
// and how much the process's resident memory grew.
void AllPicturesLoaded(benchmark::State& state) {
    Log::SetEcho(false);
    std::string root = AssetsRoot();
    Assets::SetRoot(root);
    std::vector<std::string> paths = ManifestPaths(root);
    if (paths.empty()) {
        state.SkipWithError("no assets/manifest.txt: no game pictures to load");
        return;
    }
    Renderer::Stats stats;
    double before = 0, after = 0;
    size_t loaded = 0;
    for (auto _ : state) {
        before = RssMb();
        auto renderer = MakeOffscreenRenderer(720, 1280);
        loaded = 0;
        for (const std::string& path : paths) {
            Sprite s = Assets::LoadSprite(path);
            if (s && renderer->Preload(s.path(), s.file())) ++loaded;
        }
        stats = renderer->GetStats();
        after = RssMb();
    }
    state.counters["paths"] = double(paths.size());
    state.counters["loaded"] = double(loaded);
    state.counters["textureMB"] = stats.pictureBytes / (1024.0 * 1024.0);
    state.counters["rssGrowthMB"] = after - before;
    state.counters["rssMB"] = after;
}
BENCHMARK(AllPicturesLoaded)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
