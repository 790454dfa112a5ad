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

void PopCodepoint(std::string& s) {
    while (!s.empty()) {
        unsigned char c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}

std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t at = s.find(sep, start);
        if (at == std::string_view::npos) {
            parts.push_back(s.substr(start));
            return parts;
        }
        parts.push_back(s.substr(start, at - start));
        start = at + 1;
    }
}

class Breaker {
  public:
    Breaker(TextMeasure& m, int px, float width) : m_(m), px_(px), width_(width) {}

    bool FitsWidth(std::string_view s) { return m_.Width(s, px_) <= width_ + 0.5f; }

    // Greedy word wrap; a word wider than the box is broken between characters.
    void Wrap(std::string_view paragraph, std::vector<std::string>& out) {
        std::string line;
        bool any = false;
        for (std::string_view word : Split(paragraph, ' ')) {
            if (word.empty()) {
                if (!line.empty()) line += ' ';
                continue;
            }
            std::string candidate =
                line.empty() ? std::string(word) : line + " " + std::string(word);
            if (FitsWidth(candidate)) {
                line = std::move(candidate);
                continue;
            }
            if (!line.empty()) {
                out.push_back(line);
                any = true;
                line.clear();
            }
            if (FitsWidth(word)) {
                line = word;
                continue;
            }
            for (size_t i = 0; i < word.size();) {
                size_t n = CodepointLength(word, i);
                std::string next = line + std::string(word.substr(i, n));
                if (!line.empty() && !FitsWidth(next)) {
                    out.push_back(line);
                    any = true;
                    line = std::string(word.substr(i, n));
                } else {
                    line = std::move(next);
                }
                i += n;
            }
        }
        if (!line.empty() || !any) out.push_back(line);
    }

    std::vector<std::string> Lines(std::string_view text, bool wrap) {
        std::vector<std::string> lines;
        for (std::string_view paragraph : Split(text, '\n')) {
            if (wrap)
                Wrap(paragraph, lines);
            else
                lines.emplace_back(paragraph);
        }
        return lines;
    }

    // Cuts the line until it fits with "…" after it.
    std::string Cut(std::string line) {
        while (!line.empty() && !FitsWidth(line + std::string(kEllipsis))) PopCodepoint(line);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        return line + std::string(kEllipsis);
    }

  private:
    TextMeasure& m_;
    int px_;
    float width_;
};

TextLines At(int size, const TextBox& box, TextMeasure& m, std::string_view text) {
    TextLines t;
    t.pixelSize = std::max(1, static_cast<int>(std::lround(size * box.pixelsPerUnit)));
    t.lineSkip = m.LineSkip(t.pixelSize);
    t.lineHeight = m.LineHeight(t.pixelSize);
    Breaker b(m, t.pixelSize, box.width);
    t.lines = b.Lines(text, box.wrap);
    return t;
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

TextLines LayoutText(std::string_view text, const TextBox& box, TextMeasure& measure) {
    if (!box.shrinkToFit) return At(box.fontSize, box, measure, text);

    int smallest = std::min(box.fontSize, box.minFontSize);
    for (int size = box.fontSize; size > smallest; --size) {
        TextLines t = At(size, box, measure, text);
        if (Fits(t, box, measure)) return t;
    }
    TextLines t = At(smallest, box, measure, text);
    if (Fits(t, box, measure)) return t;

    // Still too long at the smallest size: keep the lines that fit (at least one) and cut.
    size_t maxLines = 1;
    if (t.lineSkip > 0 && box.height > t.lineHeight)
        maxLines += static_cast<size_t>((box.height + 0.5f - t.lineHeight) / t.lineSkip);
    Breaker b(measure, t.pixelSize, box.width);
    bool dropped = t.lines.size() > maxLines;
    if (dropped) t.lines.resize(maxLines);
    for (size_t i = 0; i < t.lines.size(); ++i) {
        bool last = i + 1 == t.lines.size();
        if ((last && dropped) || !b.FitsWidth(t.lines[i])) t.lines[i] = b.Cut(t.lines[i]);
    }
    t.cut = true;
    return t;
}

}  // namespace eng
