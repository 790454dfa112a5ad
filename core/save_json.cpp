/*
 * Converts the save snapshot to JSON and back by walking the member tables of save_layout, with
 * the C++ type of each member choosing its JSON form. ToJson and RecordJson call each other on the
 * way out; Read and Record of FromJson do so on the way in, passing down a path such as
 * "$.pPlayerAllCats[2].catId" for messages. The first failure is kept in FromJson::error while
 * false travels up to SaveFromJson. Nested JSON cannot say that two places hold one object, so
 * SaveToJson adds sharedCats and SaveFromJson rejoins those cats once all members are read.
 */
#include "core/save_json.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <span>
#include <type_traits>
#include <unordered_set>

#include "core/player_state.h"
#include "core/save_layout.h"

using eng::Json;

namespace {

// The repeated hour is told apart only for local dates. FromJson::Date accepts exactly these four
// names, so the two must change together.
const char* KindName(const eng::DateTime& d) {
    switch (d.kind) {
        case eng::DateTimeKind::Local:
            return d.repeatedHour ? "local-repeated-hour" : "local";
        case eng::DateTimeKind::Utc:
            return "utc";
        default:
            return "unspecified";
    }
}

Json DateJson(const eng::DateTime& d) {
    return Json(Json::Object{{"ticks", Json(d.ticks)}, {"kind", Json(KindName(d))}});
}

// Writing: each member as its type in the layout table says.
template <class F>
Json ToJson(const F& v);

template <class T>
Json RecordJson(const T& record) {
    Json::Object o;
    save_layout::Members(record, [&](std::string_view name, const auto& field) {
        o.emplace_back(std::string(name), ToJson(field));
    });
    return Json(std::move(o));
}

template <class F>
Json ToJson(const F& v) {
    if constexpr (std::is_same_v<F, eng::DateTime>) {
        return DateJson(v);
    } else if constexpr (std::is_same_v<F, std::optional<std::string>>) {
        // An absent name becomes null, which keeps it distinct from an empty one when read back.
        return v ? Json(*v) : Json();
    } else if constexpr (std::is_same_v<F, PlayerCatPtr>) {
        return v ? RecordJson(*v) : Json();
    } else if constexpr (std::is_same_v<F, BuscasVar> || std::is_same_v<F, PlayerRoupaClass>) {
        return RecordJson(v);
    } else if constexpr (save_layout::IsList<F>::value) {
        Json::Array a;
        a.reserve(v.size());
        for (const auto& e : v) a.push_back(ToJson(e));
        return Json(std::move(a));
    } else if constexpr (save_layout::IsDictionary<F>::value) {
        Json::Object o;
        for (const auto& [k, e] : v) o.emplace_back(std::to_string(k), ToJson(e));
        return Json(std::move(o));
    } else {
        return Json(v);
    }
}

// Reading: every check names the place that is wrong.
class FromJson {
  public:
    std::string error;

    // Keeps only the first message, so the innermost place that failed is not overwritten as false
    // travels up. Returning false lets a check report and leave in one statement.
    bool Fail(const std::string& where, const std::string& what) {
        if (error.empty()) error = where + ": " + what;
        return false;
    }

    // The members of an object, each to be taken exactly once; unknown ones are an error.
    class Members {
      public:
        Members(FromJson& r, const Json& j, std::string where)
            : r_(r), j_(j), where_(std::move(where)) {}

        // Call this before Take or Done. Refusing repeated keys also gives Done's count its
        // meaning: with unique keys, as many takes as members means that nothing was left over.
        bool IsObject() {
            if (!j_.IsObject()) return r_.Fail(where_, "expected an object");
            std::unordered_set<std::string_view> seen;
            for (const auto& [k, v] : j_.AsObject())
                if (!seen.insert(k).second) return r_.Fail(where_, "key \"" + k + "\" twice");
            return true;
        }
        // Each successful call is counted, so taking one key twice would hide an unknown key from
        // Done.
        const Json* Take(std::string_view key) {
            const Json* v = j_.Find(key);
            if (!v) {
                r_.Fail(where_, "missing \"" + std::string(key) + "\"");
                return nullptr;
            }
            ++taken_;
            return v;
        }
        bool Done() {
            if (taken_ == j_.AsObject().size()) return true;
            // known_ serves only the message. Given ticks, kind and x, two of three members were
            // taken, and x is the one named because it is not in known_.
            for (const auto& [k, v] : j_.AsObject())
                if (!known_.count(k)) return r_.Fail(where_, "unknown key \"" + k + "\"");
            return r_.Fail(where_, "unknown keys");
        }
        // Adds to the keys given earlier. Only views are kept, so the text must outlive this
        // object, as literals do.
        void Known(std::initializer_list<std::string_view> keys) { known_.insert(keys); }
        void Known(std::span<const std::string_view> keys) {
            known_.insert(keys.begin(), keys.end());
        }

        // The member `key`, read as its type says.
        template <class F>
        bool Read(std::string_view key, F& out) {
            const Json* v = Take(key);
            return v && r_.Read(*v, where_ + "." + std::string(key), out);
        }
        const std::string& where() const { return where_; }

      private:
        FromJson& r_;
        const Json& j_;
        std::string where_;
        size_t taken_ = 0;
        std::unordered_set<std::string_view> known_;
    };

    // The bounds are checked before the cast, so 2147483648 is refused instead of being wrapped to
    // a negative number.
    bool Int(const Json& v, const std::string& where, int& out) {
        if (!v.IsInt() || v.AsInt() < std::numeric_limits<int32_t>::min() ||
            v.AsInt() > std::numeric_limits<int32_t>::max())
            return Fail(where, "expected a 32-bit integer");
        out = static_cast<int>(v.AsInt());
        return true;
    }

    // On failure out may already hold the new ticks, so callers must not use it then.
    bool Date(const Json& v, const std::string& where, eng::DateTime& out) {
        Members m(*this, v, where);
        if (!m.IsObject()) return false;
        m.Known({"ticks", "kind"});
        const Json* ticks = m.Take("ticks");
        const Json* kind = m.Take("kind");
        if (!ticks || !kind || !m.Done()) return false;
        if (!ticks->IsInt() || ticks->AsInt() < 0 || ticks->AsInt() > eng::DateTime::kMaxTicks)
            return Fail(where + ".ticks", "expected a tick count from 0 to 3155378975999999999");
        out.ticks = ticks->AsInt();
        std::string k = kind->IsString() ? kind->AsString() : "";
        out.repeatedHour = k == "local-repeated-hour";
        if (k == "local" || out.repeatedHour)
            out.kind = eng::DateTimeKind::Local;
        else if (k == "utc")
            out.kind = eng::DateTimeKind::Utc;
        else if (k == "unspecified")
            out.kind = eng::DateTimeKind::Unspecified;
        else
            return Fail(where + ".kind",
                        "expected \"local\", \"local-repeated-hour\", \"utc\" or \"unspecified\"");
        return true;
    }

    // Only one spelling of a number passes: "007" parses to 7, whose text "7" differs, and "-0"
    // fails likewise, so no two texts give the same key. The comparison comes last because
    // from_chars leaves v unset on an error.
    bool Key(const std::string& text, const std::string& where, int& out) {
        int32_t v;
        auto r = std::from_chars(text.data(), text.data() + text.size(), v);
        if (r.ec != std::errc() || r.ptr != text.data() + text.size() || std::to_string(v) != text)
            return Fail(where, "key \"" + text + "\" is not a decimal integer");
        out = v;
        return true;
    }

    template <class F>
    bool Read(const Json& v, const std::string& where, F& out) {
        if constexpr (std::is_same_v<F, int>) {
            return Int(v, where, out);
        } else if constexpr (std::is_same_v<F, bool>) {
            if (!v.IsBool()) return Fail(where, "expected a bool");
            out = v.AsBool();
            return true;
        } else if constexpr (std::is_same_v<F, double>) {
            if (!v.IsNumber()) return Fail(where, "expected a number");
            out = v.AsDouble();
            return true;
        } else if constexpr (std::is_same_v<F, eng::DateTime>) {
            return Date(v, where, out);
        } else if constexpr (std::is_same_v<F, std::optional<std::string>>) {
            if (!v.IsString() && !v.IsNull()) return Fail(where, "expected a string or null");
            if (v.IsString())
                out = v.AsString();
            else
                out.reset();
            return true;
        } else if constexpr (std::is_same_v<F, PlayerCatPtr>) {
            // Fills a new cat and hands it over only on success. Record refuses null, so each cat
            // read is a real object, which SaveFromJson relies on when it dereferences them.
            auto cat = std::make_shared<PlayerCat>(save_layout::Blank<PlayerCat>());
            if (!Record(v, where, *cat)) return false;
            out = std::move(cat);
            return true;
        } else if constexpr (save_layout::IsList<F>::value) {
            if (!v.IsArray()) return Fail(where, "expected an array");
            out.clear();
            out.reserve(v.AsArray().size());
            for (size_t i = 0; i < v.AsArray().size(); ++i) {
                auto e = save_layout::Blank<typename save_layout::IsList<F>::Element>();
                if (!Read(v.AsArray()[i], where + "[" + std::to_string(i) + "]", e)) return false;
                out.push_back(std::move(e));
            }
            return true;
        } else if constexpr (save_layout::IsDictionary<F>::value) {
            Members m(*this, v, where);
            if (!m.IsObject()) return false;
            // Done is not needed here: every member is visited and any integer key is welcome.
            // Unlike the list branch, this one does not clear out, so it must come in empty, as it
            // does in a blank save.
            for (const auto& [k, value] : v.AsObject()) {
                int key;
                typename save_layout::IsDictionary<F>::Value converted{};
                if (!Key(k, where, key) || !Read(value, where + "." + k, converted)) return false;
                if (!out.Add(key, std::move(converted)))
                    return Fail(where, "key \"" + k + "\" twice");
            }
            return true;
        } else {
            return Record(v, where, out);
        }
    }

    // The members of a record of ours, each under its name.
    template <class T>
    bool RecordMembers(Members& m, T& out) {
        m.Known(save_layout::MemberNames<T>());
        bool ok = true;
        // The walk over the table cannot stop early, so ok skips the remaining reads after a
        // failure. Done is left to the caller, because SaveFromJson still has sharedCats to take.
        save_layout::Members(
            out, [&](std::string_view name, auto& field) { ok = ok && m.Read(name, field); });
        return ok;
    }

    template <class T>
    bool Record(const Json& v, const std::string& where, T& out) {
        Members m(*this, v, where);
        return m.IsObject() && RecordMembers(m, out) && m.Done();
    }
};

}  // namespace

// Sharing is found by address, not by equality. With active cats 5: A, 2: B and 9: C and an
// all-cats list of A and B, sharedCats is [2, 5]; key 9 is left out because its cat is a separate
// object.
eng::Json SaveToJson(const PlayerSaveData& d) {
    Json j = RecordJson(d);
    std::unordered_set<const PlayerCat*> all;
    for (const auto& c : d.pPlayerAllCats)
        if (c) all.insert(c.get());
    std::vector<int> shared;
    for (const auto& [k, c] : d.pPlayerActiveCats)
        if (c && all.count(c.get())) shared.push_back(k);
    std::sort(shared.begin(), shared.end());
    j.AsObject().emplace_back("sharedCats", ToJson(shared));
    return j;
}

eng::Json PlayerToJson(const PlayerState& player) {
    return SaveToJson(PlayerSaveData(player));
}

eng::Json OtherRootJson() {
    return Json(Json::Object{{"root", "not-PlayerSaveData"}});
}

// Works in two passes: first the members, where each cat becomes an object of its own, then the
// shared keys, which need both cat collections complete.
std::optional<PlayerSaveData> SaveFromJson(const eng::Json& json, std::string* error) {
    FromJson r;
    PlayerSaveData d{PlayerSaveData::Blank{}};
    FromJson::Members m(r, json, "$");
    std::vector<int> shared;
    bool ok = [&] {
        if (!m.IsObject()) return false;
        // Registered beside the record's own names so that Done does not report sharedCats as the
        // unknown key.
        m.Known({"sharedCats"});
        if (!r.RecordMembers(m, d) || !m.Read("sharedCats", shared) || !m.Done()) return false;
        // Each shared key: its active cat becomes the all-cats entry it equals.
        for (int k : shared) {
            std::string key = "key " + std::to_string(k);
            // Find gives the address of the stored pointer, so the assignment below changes the
            // map itself.
            PlayerCatPtr* active = d.pPlayerActiveCats.Find(k);
            if (!active) return r.Fail("$.sharedCats", key + " is not a key of pPlayerActiveCats");
            // Cats are compared by value and the first equal entry wins. Both sides can be
            // dereferenced because Read refused null cats.
            auto same = std::find_if(d.pPlayerAllCats.begin(), d.pPlayerAllCats.end(),
                                     [&](const PlayerCatPtr& c) { return **active == *c; });
            if (same == d.pPlayerAllCats.end())
                return r.Fail("$.sharedCats", key + ": its cat equals no cat of pPlayerAllCats");
            *active = *same;
        }
        return true;
    }();
    if (!ok) {
        if (error) *error = r.error;
        return std::nullopt;
    }
    return d;
}
