#include "core/save_compare.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "core/save_json.h"
#include "core/save_layout.h"

namespace sl = save_layout;

namespace {

// A text with one line per thing that must agree: the JSON of the members, then what it leaves
// out.
std::string Fingerprint(const DecodedSave& d) {
    std::string s = "root " + d.rootClass + "\n";
    if (!d.data) return s + "no save\n";
    const PlayerSaveData& save = *d.data;
    s += "library " + save.saveLibrary + "\n" + SaveToJson(save).Dump() + "\n";
    // Each cat by the order in which its object is first met, so sharing shows as a repeat.
    std::vector<const PlayerCat*> seen;
    auto cat = [&](const PlayerCatPtr& c) {
        if (!c) {
            s += " null";
            return;
        }
        auto at = std::find(seen.begin(), seen.end(), c.get());
        s += " " + std::to_string(at - seen.begin());
        if (at == seen.end()) seen.push_back(c.get());
    };
    sl::Members(save, [&](std::string_view name, const auto& field) {
        using F = std::decay_t<decltype(field)>;
        if constexpr (sl::IsDictionary<F>::value) {
            s.append(name).append(" version ").append(std::to_string(field.Version()));
            s.append(" buckets ").append(std::to_string(field.BucketCount()));
            if constexpr (std::is_same_v<typename sl::IsDictionary<F>::Value, PlayerCatPtr>)
                for (const auto& [key, c] : field) cat(c);
            s += "\n";
        } else if constexpr (std::is_same_v<F, std::vector<PlayerCatPtr>>) {
            s.append(name).append(" cats");
            for (const auto& c : field) cat(c);
            s += "\n";
        } else if constexpr (std::is_same_v<F, double>) {
            // The JSON may not tell NaNs apart.
            s.append(name).append(" bits ");
            // Through memcpy: the web build's standard library has no std::bit_cast.
            uint64_t bits = 0;
            std::memcpy(&bits, &field, sizeof bits);
            s += std::to_string(bits) + "\n";
        }
    });
    return s;
}

}  // namespace

std::string SaveDifference(const DecodedSave& a, const DecodedSave& b) {
    std::string fa = Fingerprint(a), fb = Fingerprint(b);
    if (fa == fb) return "";
    size_t at = std::mismatch(fa.begin(), fa.end(), fb.begin(), fb.end()).first - fa.begin();
    // From the start of the line where they part.
    size_t line = at == 0 ? std::string::npos : fa.rfind('\n', at - 1);
    line = line == std::string::npos ? 0 : line + 1;
    auto rest = [&](const std::string& f) {
        return f.substr(line, std::min<size_t>(120, f.size() - line));
    };
    return "first reading: " + rest(fa) + "\nsecond reading: " + rest(fb);
}
