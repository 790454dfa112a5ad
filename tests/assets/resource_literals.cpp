/*
 * Scans C++ text in a single pass for string literals that name a picture, then compares such
 * literals with the manifest. The scan moves one index forward, and each branch consumes a whole
 * comment, character or string, so a quote inside one is not taken for the start of another. The
 * manifest check works on the resulting list and keeps its order.
 */
#include "tests/assets/resource_literals.h"

namespace {

const char* const kPrefixes[] = {"Sprites/", "CardsSprites/", "CardsFrames/", "CatHelpers/",
                                 "Roupas/",  "Objetos/",      "Minigames/"};

bool isResource(const std::string& s) {
    for (const char* p : kPrefixes)
        if (s.rfind(p, 0) == 0) return true;
    return false;
}

}  // namespace

std::vector<std::string> resourceLiterals(const std::string& src) {
    std::vector<std::string> out;
    size_t i = 0, n = src.size();
    while (i < n) {
        char c = src[i];
        if (c == '/' && i + 1 < n && src[i + 1] == '/') {
            while (i < n && src[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < n && src[i + 1] == '*') {
            // A block comment that is never closed runs to the end of the text.
            size_t end = src.find("*/", i + 2);
            i = end == std::string::npos ? n : end + 2;
        } else if (c == '\'') {
            for (++i; i < n && src[i] != '\''; ++i)
                if (src[i] == '\\') ++i;
            ++i;
        } else if (c == 'R' && i + 1 < n && src[i + 1] == '"') {
            // In R"x(Sprites/Raw)x" the delimiter is the x between the quote and the bracket, so
            // the literal ends at )x" and a plain quote inside it does not count.
            size_t open = src.find('(', i + 2);
            if (open == std::string::npos) break;
            std::string close = ")" + src.substr(i + 2, open - i - 2) + "\"";
            size_t end = src.find(close, open + 1);
            if (end == std::string::npos) break;
            std::string text = src.substr(open + 1, end - open - 1);
            if (isResource(text)) out.push_back(text);
            i = end + close.size();
        } else if (c == '"') {
            std::string text;
            for (++i; i < n && src[i] != '"'; ++i) {
                // The backslash is dropped and the character after it kept, so an escaped quote
                // becomes part of the text instead of ending it.
                if (src[i] == '\\' && i + 1 < n) ++i;
                text += src[i];
            }
            ++i;
            if (isResource(text)) out.push_back(text);
        } else {
            ++i;
        }
    }
    return out;
}

std::vector<std::string> unlisted(const std::vector<std::string>& literals,
                                  const std::set<std::string>& manifest) {
    std::vector<std::string> out;
    for (const auto& l : literals) {
        // In a sorted set, any path that starts with l comes at or directly after the place where
        // l would stand. Testing the one entry lower_bound returns is therefore enough: for
        // "bronze/bronze_" it finds "bronze/bronze_idle1".
        bool head = !l.empty() && (l.back() == '/' || l.back() == '_');
        bool covered = head ? manifest.lower_bound(l) != manifest.end() &&
                                  manifest.lower_bound(l)->rfind(l, 0) == 0
                            : manifest.count(l) > 0;
        if (!covered) out.push_back(l);
    }
    return out;
}
