#include "platform/render/text_layout.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// Bytes of the UTF-8 sequence that starts at s[i] (1 for stray continuation bytes).
size_t CodepointLength(std::string_view s, size_t i) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    return std::min(n, s.size() - i);
}

// The lines go into `out`, whose strings keep their room from one layout to the next, and every
// line measured is a piece of the text itself: a layout of a text the size of the last one
// allocates nothing.
class Breaker {
  public:
    Breaker(TextMeasure& m, int px, float width, TextLines& out)
        : m_(m), px_(px), width_(width), out_(out) {}

    bool FitsWidth(std::string_view s) { return m_.Width(s, px_) <= width_ + 0.5f; }

    void Add(std::string_view line) {
        if (used_ < out_.lines.size())
            out_.lines[used_].assign(line);
        else
            out_.lines.emplace_back(line);
        ++used_;
    }

    // Greedy word wrap; a word wider than the box is broken between characters. Words are
    // joined by the one space that stood between them, so a line is always a piece of the
    // paragraph: [start, end).
    void Wrap(std::string_view p) {
        size_t start = 0, end = 0;  // the line; empty when end == start
        bool any = false;
        for (size_t at = 0; at <= p.size();) {
            size_t sep = p.find(' ', at);
            if (sep == std::string_view::npos) sep = p.size();
            std::string_view word = p.substr(at, sep - at);
            size_t next = sep + 1;
            if (word.empty()) {
                if (end > start) ++end;  // the space after the line
                at = next;
                continue;
            }
            if (end == start) start = at;
            if (FitsWidth(p.substr(start, sep - start))) {
                end = sep;
                at = next;
                continue;
            }
            if (end > start) {
                Add(p.substr(start, end - start));
                any = true;
            }
            start = end = at;
            if (FitsWidth(word)) {
                end = sep;
                at = next;
                continue;
            }
            for (size_t i = at; i < sep;) {
                size_t n = CodepointLength(p, i);
                if (end > start && !FitsWidth(p.substr(start, i + n - start))) {
                    Add(p.substr(start, end - start));
                    any = true;
                    start = i;
                }
                end = i + n;
                i += n;
            }
            at = next;
        }
        if (end > start || !any) Add(p.substr(start, end - start));
    }

    void Lines(std::string_view text, bool wrap) {
        for (size_t at = 0; at <= text.size();) {
            size_t nl = text.find('\n', at);
            if (nl == std::string_view::npos) nl = text.size();
            std::string_view paragraph = text.substr(at, nl - at);
            if (wrap)
                Wrap(paragraph);
            else
                Add(paragraph);
            at = nl + 1;
        }
        out_.lines.resize(used_);
    }

    // Cuts the line until it fits with "…" after it.
    void Cut(std::string& line) {
        std::string& work = out_.work;
        size_t keep = line.size();
        auto fits = [&] {
            work.assign(line, 0, keep);
            work += kEllipsis;
            return FitsWidth(work);
        };
        while (keep > 0 && !fits()) {
            // Back by one code point.
            while (keep > 0 && (static_cast<unsigned char>(line[keep - 1]) & 0xC0) == 0x80) --keep;
            if (keep > 0) --keep;
        }
        while (keep > 0 && line[keep - 1] == ' ') --keep;
        line.resize(keep);
        line += kEllipsis;
    }

  private:
    TextMeasure& m_;
    int px_;
    float width_;
    TextLines& out_;
    size_t used_ = 0;
};

void At(int size, const TextBox& box, TextMeasure& m, std::string_view text, TextLines& t) {
    t.pixelSize = std::max(1, static_cast<int>(std::lround(size * box.pixelsPerUnit)));
    t.lineSkip = m.LineSkip(t.pixelSize);
    t.lineHeight = m.LineHeight(t.pixelSize);
    t.cut = false;
    Breaker(m, t.pixelSize, box.width, t).Lines(text, box.wrap);
}

bool Fits(const TextLines& t, const TextBox& box, TextMeasure& m) {
    if (t.BlockHeight() > box.height + 0.5f) return false;
    for (const std::string& line : t.lines)
        if (m.Width(line, t.pixelSize) > box.width + 0.5f) return false;
    return true;
}

}  // namespace

int RememberingMeasure::Width(std::string_view utf8, int pixelSize) {
    if (utf8.empty()) return 0;
    size_t hash = std::hash<std::string_view>{}(utf8);
    for (const Known& k : known_)
        if (k.hash == hash && k.pixelSize == pixelSize &&
            std::string_view(bytes_).substr(k.at, k.size) == utf8)
            return k.width;
    int width = MeasureWidth(utf8, pixelSize);
    known_.push_back({hash, bytes_.size(), utf8.size(), pixelSize, width});
    bytes_.append(utf8);
    return width;
}

void RememberingMeasure::Forget() {
    bytes_.clear();
    known_.clear();
}

void LayoutText(std::string_view text, const TextBox& box, TextMeasure& measure, TextLines& t) {
    if (!box.shrinkToFit) return At(box.fontSize, box, measure, text, t);

    int smallest = std::min(box.fontSize, box.minFontSize);
    for (int size = box.fontSize; size > smallest; --size) {
        At(size, box, measure, text, t);
        if (Fits(t, box, measure)) return;
    }
    At(smallest, box, measure, text, t);
    if (Fits(t, box, measure)) return;

    // Still too long at the smallest size: keep the lines that fit (at least one) and cut.
    size_t maxLines = 1;
    if (t.lineSkip > 0 && box.height > t.lineHeight)
        maxLines += static_cast<size_t>((box.height + 0.5f - t.lineHeight) / t.lineSkip);
    Breaker b(measure, t.pixelSize, box.width, t);
    bool dropped = t.lines.size() > maxLines;
    if (dropped) t.lines.resize(maxLines);
    for (size_t i = 0; i < t.lines.size(); ++i) {
        bool last = i + 1 == t.lines.size();
        if ((last && dropped) || !b.FitsWidth(t.lines[i])) b.Cut(t.lines[i]);
    }
    t.cut = true;
}

TextLines LayoutText(std::string_view text, const TextBox& box, TextMeasure& measure) {
    TextLines t;
    LayoutText(text, box, measure, t);
    return t;
}

}  // namespace eng
