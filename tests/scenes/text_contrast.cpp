#include "text_contrast.h"

#include <algorithm>
#include <cstdlib>
#include <map>

#include "platform/render/draw_list.h"
#include "platform/widgets.h"
#include "ui/ui_parts.h"

namespace gametest {
namespace {

// A glyph pixel differs from the frame without the text by more than this (of 3 x 255): below
// it, a faint fringe of anti-aliasing.
constexpr int kGlyphDifference = 24;
// Of the pixels under the glyphs, this share may lie on a darker or lighter speck (an outline
// crossing the text) before it counts as the text's background.
constexpr float kSpeckShare = 0.02f;

using Pixels = std::vector<eng::Rgba>;

eng::PixelRect Visible(const eng::DrawCommand& c, const eng::CanvasFit& fit) {
    eng::Rect r = c.rect;
    r.min.x = std::max({r.min.x, c.clip.min.x, 0.0f});
    r.min.y = std::max({r.min.y, c.clip.min.y, 0.0f});
    r.max.x = std::min({r.max.x, c.clip.max.x, eng::kCanvasWidth});
    r.max.y = std::min({r.max.y, c.clip.max.y, eng::kCanvasHeight});
    if (r.max.x <= r.min.x || r.max.y <= r.min.y) return {};
    return fit.ToPixels(r);
}

Pixels Read(const eng::OffscreenRenderer& renderer, const eng::PixelRect& r) {
    Pixels out;
    out.reserve(size_t(std::max(r.w, 0)) * std::max(r.h, 0));
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x) out.push_back(renderer.PixelAt(x, y));
    return out;
}

int Difference(const eng::Rgba& a, const eng::Rgba& b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

eng::Color ToColor(const eng::Rgba& p) {
    return eng::Color::FromBytes(p.r, p.g, p.b);
}

bool Overlap(const eng::PixelRect& a, const eng::PixelRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Of the text's pixels, those that something drawn after it lies over (a dimmer, another sheet,
// an enlarged card): what shows there is not the text on its own ground.
std::vector<bool> Overdrawn(const std::vector<eng::DrawCommand>& commands, size_t i,
                            const eng::PixelRect& box, const eng::CanvasFit& fit) {
    std::vector<bool> out(size_t(box.w) * box.h, false);
    for (size_t j = i + 1; j < commands.size(); ++j) {
        if (commands[j].kind == eng::DrawKind::Text || commands[j].color.a <= 0) continue;
        const eng::PixelRect r = Visible(commands[j], fit);
        for (int y = std::max(r.y, box.y); y < std::min(r.y + r.h, box.y + box.h); ++y)
            for (int x = std::max(r.x, box.x); x < std::min(r.x + r.w, box.x + box.w); ++x)
                out[size_t(y - box.y) * box.w + (x - box.x)] = true;
    }
    return out;
}

std::map<const char*, const eng::Text*> TextsByContent() {
    std::map<const char*, const eng::Text*> out;
    for (const eng::Text* t : eng::Object::FindComponents<eng::Text>()) out[t->text.data()] = t;
    return out;
}

}  // namespace

std::vector<TextContrast> MeasureTextContrast(const eng::Engine& engine,
                                              eng::OffscreenRenderer& renderer) {
    std::vector<eng::DrawCommand> commands;
    eng::BuildDrawList(engine, commands);
    const eng::CanvasFit fit = renderer.Fit();

    struct Measured {
        size_t command;
        eng::PixelRect box;
        Pixels with;
        Pixels without;
        std::vector<bool> overdrawn;
    };
    std::vector<Measured> texts;
    for (size_t i = 0; i < commands.size(); ++i) {
        if (commands[i].kind != eng::DrawKind::Text) continue;
        const eng::PixelRect box = Visible(commands[i], fit);
        if (box.w <= 0 || box.h <= 0) continue;
        std::vector<bool> overdrawn = Overdrawn(commands, i, box, fit);
        if (std::find(overdrawn.begin(), overdrawn.end(), false) == overdrawn.end()) continue;
        texts.push_back({i, box, {}, {}, std::move(overdrawn)});
    }
    // Twice: in this renderer, after many frames, a text drawn for the first time (the enlarged
    // album card's name) came out missing or pale in that frame and whole in the next.
    renderer.Draw(commands);
    renderer.Draw(commands);
    for (Measured& m : texts) m.with = Read(renderer, m.box);

    // Each text's frame without it; texts whose boxes do not meet leave the frame together.
    std::vector<bool> done(texts.size(), false);
    for (size_t first = 0; first < texts.size(); ++first) {
        if (done[first]) continue;
        std::vector<size_t> batch;
        for (size_t k = first; k < texts.size(); ++k) {
            if (done[k]) continue;
            bool apart = true;
            for (size_t b : batch) apart = apart && !Overlap(texts[b].box, texts[k].box);
            if (apart) batch.push_back(k), done[k] = true;
        }
        std::vector<eng::DrawCommand> without;
        for (size_t i = 0; i < commands.size(); ++i) {
            bool left = false;
            for (size_t b : batch) left = left || texts[b].command == i;
            if (!left) without.push_back(commands[i]);
        }
        renderer.Draw(without);
        for (size_t b : batch) texts[b].without = Read(renderer, texts[b].box);
    }

    const auto byContent = TextsByContent();
    std::vector<TextContrast> out;
    for (const Measured& m : texts) {
        const eng::DrawCommand& c = commands[m.command];
        TextContrast t;
        const auto it = byContent.find(c.text.data());
        t.path = it != byContent.end() ? it->second->object().Path() : "?";
        t.text = std::string(c.text);
        t.fontSize = c.fontSize;
        t.bold = c.bold;
        // The ink: where the text changed its pixel most, a glyph covers it fully.
        size_t inkAt = 0;
        int most = -1;
        for (size_t p = 0; p < m.with.size(); ++p)
            if (int d = Difference(m.with[p], m.without[p]); !m.overdrawn[p] && d > most)
                most = d, inkAt = p;
        if (most < kGlyphDifference) {
            // Nothing covers it and it shows nothing: a text in the colour of its ground.
            // Its colour read where it shows, the middle of its box if it shows there.
            size_t at = size_t(m.box.h / 2) * m.box.w + m.box.w / 2;
            if (m.overdrawn[at])
                at = size_t(std::find(m.overdrawn.begin(), m.overdrawn.end(), false) -
                            m.overdrawn.begin());
            t.ink = ToColor(m.with[at]);
            t.under = t.ink;
            t.ratio = 1;
            out.push_back(t);
            continue;
        }
        t.ink = ToColor(m.with[inkAt]);
        std::vector<std::pair<float, eng::Color>> under;
        for (size_t p = 0; p < m.with.size(); ++p)
            if (!m.overdrawn[p] && Difference(m.with[p], m.without[p]) >= kGlyphDifference) {
                const eng::Color u = ToColor(m.without[p]);
                under.push_back({ui::ContrastRatio(t.ink, u), u});
            }
        std::sort(under.begin(), under.end(),
                  [](const auto& a, const auto& b) { return a.first < b.first; });
        const auto& worst = under[size_t(kSpeckShare * float(under.size() - 1))];
        t.ratio = worst.first;
        t.under = worst.second;
        out.push_back(t);
    }
    return out;
}

}  // namespace gametest
