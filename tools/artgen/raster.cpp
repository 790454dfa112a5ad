/*
 * Decodes the generated pictures with SDL2_image, either to check them or to lay them out on one
 * PNG for viewing. Both entry points create an Sdl guard first, then read the picture list from
 * manifest.txt and load each file as <path>.svg under the assets folder. Surfaces are converted to
 * one RGBA layout by toRgba() before their pixels are counted or blended. The caller of toRgba()
 * owns the result and must free it, while the guard shuts the libraries down last.
 */
#include "raster.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace artgen {

namespace {

struct Listed {
    std::string section, path;
};

// A missing manifest yields an empty list, which both callers report as a failure.
std::vector<Listed> readManifest(const std::string& assetsDir) {
    std::vector<Listed> out;
    std::ifstream in(assetsDir + "/manifest.txt");
    std::string line, section;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        if (line[0] == '#') {
            // Drops the "# " in front: "# clothes: hats" becomes "clothes: hats". A bare "#" has
            // no name and leaves the current section in force.
            if (line.size() > 2) section = line.substr(2);
            continue;
        }
        out.push_back({section, line});
    }
    return out;
}

// Ties the libraries to a scope and closes them in reverse order. No SDL subsystem is started, so
// no display is needed. Declare it before anything that uses SDL, since locals are destroyed in
// reverse.
struct Sdl {
    Sdl() {
        SDL_Init(0);
        IMG_Init(IMG_INIT_PNG);
        TTF_Init();
    }
    ~Sdl() {
        TTF_Quit();
        IMG_Quit();
        SDL_Quit();
    }
};

// Takes ownership of s and frees it even if the conversion fails. Null passes through, so a load
// call can be wrapped directly and one null test covers both steps.
SDL_Surface* toRgba(SDL_Surface* s) {
    if (!s) return nullptr;
    // RGBA32 means the byte order R, G, B, A on any machine, which is why alphaCounts() finds
    // alpha at offset 3.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(s);
    return c;
}

// Counts pixels that are fully transparent and pixels that show something.
void alphaCounts(SDL_Surface* s, long& clear, long& visible) {
    clear = visible = 0;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // Rows are pitch bytes apart, which may be more than 4 * w because of padding.
        const Uint8* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        // The conditional picks one of the two counters by reference and increments it; an alpha
        // of 1 already counts as visible.
        for (int x = 0; x < s->w; ++x) (row[x * 4 + 3] == 0 ? clear : visible)++;
    }
    SDL_UnlockSurface(s);
}

}  // namespace

int checkPictures(const std::string& assetsDir) {
    Sdl sdl;
    std::vector<Listed> listed = readManifest(assetsDir);
    int failures = 0;
    double bytes = 0;
    for (const auto& l : listed) {
        std::string file = assetsDir + "/" + l.path + ".svg";
        SDL_Surface* s = toRgba(IMG_Load(file.c_str()));
        if (!s) {
            std::printf("FAIL %s: %s\n", l.path.c_str(), IMG_GetError());
            ++failures;
            // There is no surface to measure or free, so the picture adds nothing to the decoded
            // size.
            continue;
        }
        long clear = 0, visible = 0;
        alphaCounts(s, clear, visible);
        if (s->w <= 0 || s->h <= 0 || visible == 0) {
            std::printf("FAIL %s: empty or fully transparent (%dx%d)\n", l.path.c_str(), s->w,
                        s->h);
            ++failures;
        } else if (clear == 0 && l.path.rfind("Sprites/Scenery/", 0) != 0) {
            // Only sceneries fill their whole rectangle; everything else is cut out.
            std::printf("FAIL %s: no transparent pixel\n", l.path.c_str());
            ++failures;
        }
        // Four bytes per pixel at natural size: a 256 x 256 picture adds 262144 bytes, however
        // small its SVG file is.
        bytes += 4.0 * s->w * s->h;
        SDL_FreeSurface(s);
    }
    // Without this an empty or missing manifest would pass with zero failures.
    if (listed.empty()) {
        std::printf("FAIL no manifest lines in %s/manifest.txt\n", assetsDir.c_str());
        ++failures;
    }
    std::printf("checked %zu pictures: %d failures; decoded RGBA %.1f MB (%.1f MiB)\n",
                listed.size(), failures, bytes / 1e6, bytes / (1024.0 * 1024.0));
    return failures;
}

bool contactSheet(const std::string& outPng, const SheetOptions& o) {
    Sdl sdl;
    std::vector<Listed> listed;
    // --only takes one prefix or several, comma-separated.
    std::vector<std::string> prefixes;
    // Splits at commas and skips empty pieces: "a,,b" gives "a" and "b". An empty string gives no
    // prefixes, which the next loop takes as "everything".
    for (size_t at = 0; at <= o.onlyPrefix.size();) {
        size_t comma = o.onlyPrefix.find(',', at);
        if (comma == std::string::npos) comma = o.onlyPrefix.size();
        if (comma > at) prefixes.push_back(o.onlyPrefix.substr(at, comma - at));
        at = comma + 1;
    }
    for (const auto& l : readManifest(o.assetsDir)) {
        bool wanted = prefixes.empty();
        for (const auto& p : prefixes) wanted = wanted || l.path.rfind(p, 0) == 0;
        if (wanted) listed.push_back(l);
    }
    if (listed.empty()) {
        std::fprintf(stderr, "contact sheet: nothing listed\n");
        return false;
    }
    // The font may be missing; the sheet is then drawn without labels.
    TTF_Font* font = TTF_OpenFont((o.assetsDir + "/Fonts/DejaVuSans.ttf").c_str(), 11);
    const int label = 28, pad = 6;
    // With a cell of 150, each slot is 162 wide and 190 high, including padding and the label
    // strip.
    const int cw = o.cell + 2 * pad, ch = o.cell + label + 2 * pad;
    const int cols = std::min<int>(o.columns, static_cast<int>(listed.size()));
    // Rounds up, so a partly filled last row gets its space: 23 pictures in 10 columns give (23 +
    // 9) / 10 = 3 rows.
    const int rows = static_cast<int>((listed.size() + cols - 1) / cols);
    SDL_Surface* sheet =
        SDL_CreateRGBSurfaceWithFormat(0, cols * cw, rows * ch, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 0xF4, 0xEE, 0xE4, 255));
    for (size_t i = 0; i < listed.size(); ++i) {
        // Picture 12 in 10 columns is in column 2 of row 1; with a cell of 150 its corner is at
        // (330, 196).
        int x0 = static_cast<int>(i % cols) * cw + pad, y0 = static_cast<int>(i / cols) * ch + pad;
        // A checkerboard behind each picture shows where it is transparent.
        for (int cy = 0; cy < o.cell; cy += 10)
            for (int cx = 0; cx < o.cell; cx += 10) {
                // Squares at the right and bottom edge are cut when the cell is not a multiple of
                // 10, so they don't spill into the label or the next slot.
                SDL_Rect r{x0 + cx, y0 + cy, std::min(10, o.cell - cx), std::min(10, o.cell - cy)};
                bool dark = ((cx / 10) + (cy / 10)) % 2;
                SDL_FillRect(sheet, &r,
                             SDL_MapRGBA(sheet->format, dark ? 0xD8 : 0xE8, dark ? 0xD8 : 0xE8,
                                         dark ? 0xDC : 0xEC, 255));
            }
        std::string file = o.assetsDir + "/" + listed[i].path + ".svg";
        const std::string& path = listed[i].path;
        // Worn items only: the icons are scaled on their own and would not line up with a cat.
        if (o.dress && path.rfind("Roupas/", 0) == 0 && path.rfind("Roupas/Icones/", 0) != 0) {
            bool asleep = path.size() > 2 && path.compare(path.size() - 2, 2, "SL") == 0;
            // Cycles through cats 1 to 8 by position on the sheet.
            std::string n = std::to_string(i % 8 + 1);
            std::string cat = o.assetsDir +
                              (asleep ? "/CatHelpers/CatSleep/catSleep" : "/CatHelpers/cathelper") +
                              n + ".svg";
            SDL_RWops* rw = SDL_RWFromFile(cat.c_str(), "rb");
            SDL_Surface* base = rw ? toRgba(IMG_LoadSizedSVG_RW(rw, o.cell, o.cell)) : nullptr;
            // The sized SVG loader leaves the stream open, so it has to be closed here.
            if (rw) SDL_RWclose(rw);
            if (base) {
                SDL_SetSurfaceBlendMode(base, SDL_BLENDMODE_BLEND);
                SDL_Rect dst{x0, y0, base->w, base->h};
                SDL_BlitSurface(base, nullptr, sheet, &dst);
                SDL_FreeSurface(base);
            }
        }
        // This first load only serves to learn the natural size.
        SDL_Surface* nat = IMG_Load(file.c_str());
        if (nat) {
            // The smaller ratio keeps the whole picture in the cell: 300 x 150 in a cell of 150
            // gives k = 0.5, so 150 x 75. The lower limit of 1 keeps very thin pictures from
            // rounding to nothing.
            double k = std::min(static_cast<double>(o.cell) / nat->w,
                                static_cast<double>(o.cell) / nat->h);
            int w = std::max(1, static_cast<int>(nat->w * k)),
                h = std::max(1, static_cast<int>(nat->h * k));
            SDL_FreeSurface(nat);
            SDL_RWops* rw = SDL_RWFromFile(file.c_str(), "rb");
            // Renders the SVG again at the target size instead of resampling pixels, so the edges
            // stay sharp.
            SDL_Surface* pic = toRgba(IMG_LoadSizedSVG_RW(rw, w, h));
            SDL_RWclose(rw);
            if (pic) {
                SDL_SetSurfaceBlendMode(pic, SDL_BLENDMODE_BLEND);
                SDL_Rect dst{x0 + (o.cell - pic->w) / 2, y0 + (o.cell - pic->h) / 2, pic->w,
                             pic->h};
                SDL_BlitSurface(pic, nullptr, sheet, &dst);
                SDL_FreeSurface(pic);
                // With --dress a card picture gets the frame the game lays over it.
                if (o.dress && path.rfind("CardsSprites/", 0) == 0) {
                    bool legend = path.rfind("CardsSprites/140", 0) == 0 ||
                                  path == "CardsSprites/99014" || path == "CardsSprites/09089" ||
                                  path == "CardsSprites/14159";
                    std::string frame = o.assetsDir + (legend ? "/CardsFrames/CardFrameV2Legend.svg"
                                                              : "/CardsFrames/CardFrameV2.svg");
                    SDL_RWops* fr = SDL_RWFromFile(frame.c_str(), "rb");
                    // Uses the size and position of the card picture, so the frame covers it
                    // exactly.
                    SDL_Surface* f = fr ? toRgba(IMG_LoadSizedSVG_RW(fr, w, h)) : nullptr;
                    if (fr) SDL_RWclose(fr);
                    if (f) {
                        SDL_SetSurfaceBlendMode(f, SDL_BLENDMODE_BLEND);
                        SDL_BlitSurface(f, nullptr, sheet, &dst);
                        SDL_FreeSurface(f);
                    }
                }
            }
        } else {
            // A magenta square makes a picture that failed to load stand out.
            SDL_Rect r{x0, y0, o.cell, o.cell};
            SDL_FillRect(sheet, &r, SDL_MapRGBA(sheet->format, 255, 0, 255, 255));
        }
        if (font) {
            std::string name = listed[i].path;
            // Two lines: the folder and the file name, so long paths stay readable.
            size_t slash = name.rfind('/');
            // "Roupas/Face/x" splits into "Roupas/Face" and "x". Without a slash the first line is
            // empty and skipped, and the name keeps its place on the second.
            std::string lines[2] = {slash == std::string::npos ? "" : name.substr(0, slash),
                                    name.substr(slash == std::string::npos ? 0 : slash + 1)};
            for (int li = 0; li < 2; ++li) {
                if (lines[li].empty()) continue;
                SDL_Surface* t = TTF_RenderUTF8_Blended(font, lines[li].c_str(),
                                                        SDL_Color{0x3D, 0x2C, 0x29, 255});
                if (!t) continue;
                // Cuts long text at the cell width, so it doesn't run into the neighbour's label.
                SDL_Rect src{0, 0, std::min(t->w, o.cell), t->h};
                SDL_Rect dst{x0, y0 + o.cell + 1 + li * 13, src.w, src.h};
                SDL_BlitSurface(t, &src, sheet, &dst);
                SDL_FreeSurface(t);
            }
        }
    }
    // Must come before the guard's TTF_Quit(), which runs when the function returns.
    if (font) TTF_CloseFont(font);
    bool ok = IMG_SavePNG(sheet, outPng.c_str()) == 0;
    SDL_FreeSurface(sheet);
    std::printf("contact sheet: %zu pictures -> %s\n", listed.size(), outPng.c_str());
    return ok;
}

}  // namespace artgen
