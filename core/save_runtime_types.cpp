/*
 * Decides whether a generic type name denotes a given runtime type, using one table indexed by
 * Sys. IsCanonical eats the name piece by piece and demands the exact text, libraries included.
 * IsSpelledAnyWay takes it apart with SplitGeneric and compares only the base and the argument
 * types. Both work on views into the caller's text and copy none of it.
 */
#include "core/save_runtime_types.h"

#include <array>

#include "core/save_layout.h"

namespace sl = save_layout;

namespace save_types {

namespace {

// "Base[[Arg, Library],[Arg, Library]]": the base name and each argument's type name (at most
// two: no class of ours has more).
struct GenericName {
    std::string_view base;
    std::string_view args[2];
    int argc = 0;
};

bool SplitGeneric(std::string_view name, GenericName& out) {
    // A false return may leave out partly filled, and argc is counted up from its initial 0, so
    // pass a fresh GenericName.
    size_t open = name.find('[');
    if (open == std::string_view::npos || name.back() != ']') return false;
    out.base = name.substr(0, open);
    std::string_view inner = name.substr(open + 1, name.size() - open - 2);
    // Type names are long and brackets and commas few: the scan skips everything else with one
    // table lookup per character.
    static constexpr auto kMarks = [] {
        std::array<bool, 256> marks{};
        marks['['] = marks[']'] = marks[','] = true;
        return marks;
    }();
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i <= inner.size(); ++i) {
        if (i < inner.size() && !kMarks[static_cast<unsigned char>(inner[i])]) continue;
        // A comma is supplied past the end to close the last argument. In "B[[K, L],[V, M]]" the
        // commas after K and V sit at depth 1, so only the middle one and the supplied one split,
        // giving K and V.
        char c = i < inner.size() ? inner[i] : ',';
        if (c == '[') ++depth;
        if (c == ']') --depth;
        if (depth < 0) return false;
        if (c == ',' && depth == 0) {
            std::string_view arg = inner.substr(start, i - start);
            // The size test must come before front, back and the trimming below; the argc test
            // stops a third argument from being written past args.
            if (arg.size() < 2 || arg.front() != '[' || arg.back() != ']' || out.argc == 2)
                return false;
            arg = arg.substr(1, arg.size() - 2);
            out.args[out.argc++] = arg.substr(0, arg.find(','));
            start = i + 1;
        }
    }
    return depth == 0;
}

struct SysType {
    std::string_view base;
    std::string_view args[2];
    int argc;
};

// Indexed by Sys, so the rows must keep the enum's order; the assert below checks only their
// number.
constexpr SysType kSysTypes[] = {
    {sl::kList, {sl::kInt32}, 1},
    {sl::kList, {sl::kCatClass}, 1},
    {sl::kList, {sl::kRoupaClass}, 1},
    {sl::kDictionary, {sl::kInt32, sl::kInt32}, 2},
    {sl::kDictionary, {sl::kInt32, sl::kCatClass}, 2},
    {sl::kDictionary, {sl::kInt32, sl::kQuestClass}, 2},
    {sl::kPair, {sl::kInt32, sl::kInt32}, 2},
    {sl::kPair, {sl::kInt32, sl::kCatClass}, 2},
    {sl::kPair, {sl::kInt32, sl::kQuestClass}, 2},
    {sl::kComparer, {sl::kInt32}, 1},
    {sl::kObjectComparer, {sl::kInt32}, 1},
};
static_assert(std::size(kSysTypes) == static_cast<size_t>(Sys::kCount));

}  // namespace

bool IsCanonical(std::string_view name, Sys sys, std::string_view gameLibrary) {
    const SysType& t = kSysTypes[static_cast<int>(sys)];
    auto eat = [&](std::string_view s) {
        if (!name.starts_with(s)) return false;
        name.remove_prefix(s.size());
        return true;
    };
    if (!eat(t.base) || !eat("[")) return false;
    for (int i = 0; i < t.argc; ++i) {
        std::string_view library = t.args[i] == sl::kInt32 ? sl::kBaseLibrary : gameLibrary;
        if ((i > 0 && !eat(",")) || !eat("[") || !eat(t.args[i]) || !eat(", ") || !eat(library) ||
            !eat("]"))
            return false;
    }
    return name == "]";
}

bool IsSpelledAnyWay(std::string_view name, Sys sys) {
    const SysType& t = kSysTypes[static_cast<int>(sys)];
    GenericName n;
    // starts_with rejects a different base before the costlier scan; comparing n.base is still
    // needed to refuse a longer base with the same beginning.
    bool match =
        name.starts_with(t.base) && SplitGeneric(name, n) && n.base == t.base && n.argc == t.argc;
    for (int i = 0; match && i < t.argc; ++i) match = n.args[i] == t.args[i];
    return match;
}

}  // namespace save_types
