#include "core/save_json.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <span>
#include <unordered_set>

#include "core/player_state.h"
#include "core/save_layout.h"

using eng::Json;

namespace {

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

Json CatJson(const PlayerCatPtr& c) {
    if (!c) return Json();
    return Json(Json::Object{
        {"catId", c->catId},
        {"catSceneId", c->catSceneId},
        {"catPosId", c->catPosId},
        {"catName", c->catName ? Json(*c->catName) : Json()},
        {"tiredOut", c->tiredOut},
        {"cHat", c->cHat},
        {"cBody", c->cBody},
        {"cFace", c->cFace},
        {"cTail", c->cTail},
        {"cHatId", c->cHatId},
        {"cFaceId", c->cFaceId},
        {"cBodyId", c->cBodyId},
        {"cTailId", c->cTailId},
    });
}

Json QuestJson(const BuscasVar& q) {
    return Json(Json::Object{
        {"buscaTime", q.buscaTime},
        {"buscaReward", q.buscaReward},
        {"buscaCurrency", q.buscaCurrency},
        {"buscaAd", q.buscaAd},
        {"buscaStarted", DateJson(q.buscaStarted)},
    });
}

Json RoupaJson(const PlayerRoupaClass& r) {
    return Json(Json::Object{
        {"roupaId", r.roupaId}, {"roupaCategory", r.roupaCategory}, {"roupaBusy", r.roupaBusy}});
}

Json IntsJson(const std::vector<int>& v) {
    Json::Array a;
    a.reserve(v.size());
    for (int x : v) a.emplace_back(x);
    return Json(std::move(a));
}

Json RoupasJson(const std::vector<PlayerRoupaClass>& v) {
    Json::Array a;
    for (const auto& r : v) a.push_back(RoupaJson(r));
    return Json(std::move(a));
}

template <class V, class Convert>
Json MapJson(const Dictionary<int, V>& d, Convert convert) {
    Json::Object o;
    for (const auto& [k, v] : d) o.emplace_back(std::to_string(k), convert(v));
    return Json(std::move(o));
}

// Reading: every check names the place that is wrong.
class FromJson {
  public:
    std::string error;

    bool Fail(const std::string& where, const std::string& what) {
        if (error.empty()) error = where + ": " + what;
        return false;
    }

    // The members of an object, each to be taken exactly once; unknown ones are an error.
    class Members {
      public:
        Members(FromJson& r, const Json& j, std::string where)
            : r_(r), j_(j), where_(std::move(where)) {}

        bool IsObject() {
            if (!j_.IsObject()) return r_.Fail(where_, "expected an object");
            std::unordered_set<std::string_view> seen;
            for (const auto& [k, v] : j_.AsObject())
                if (!seen.insert(k).second) return r_.Fail(where_, "key \"" + k + "\" twice");
            return true;
        }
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
            for (const auto& [k, v] : j_.AsObject())
                if (!known_.count(k)) return r_.Fail(where_, "unknown key \"" + k + "\"");
            return r_.Fail(where_, "unknown keys");
        }
        void Known(std::initializer_list<std::string_view> keys) { known_.insert(keys); }
        void Known(std::span<const std::string_view> keys) {
            known_.insert(keys.begin(), keys.end());
        }

        bool Int(std::string_view key, int& out) {
            const Json* v = Take(key);
            return v && r_.Int(*v, where_ + "." + std::string(key), out);
        }
        bool Bool(std::string_view key, bool& out) {
            const Json* v = Take(key);
            if (!v) return false;
            if (!v->IsBool()) return r_.Fail(where_ + "." + std::string(key), "expected a bool");
            out = v->AsBool();
            return true;
        }
        bool Date(std::string_view key, eng::DateTime& out) {
            const Json* v = Take(key);
            return v && r_.Date(*v, where_ + "." + std::string(key), out);
        }
        const std::string& where() const { return where_; }

      private:
        FromJson& r_;
        const Json& j_;
        std::string where_;
        size_t taken_ = 0;
        std::unordered_set<std::string_view> known_;
    };

    bool Int(const Json& v, const std::string& where, int& out) {
        if (!v.IsInt() || v.AsInt() < std::numeric_limits<int32_t>::min() ||
            v.AsInt() > std::numeric_limits<int32_t>::max())
            return Fail(where, "expected a 32-bit integer");
        out = static_cast<int>(v.AsInt());
        return true;
    }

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

    bool Key(const std::string& text, const std::string& where, int& out) {
        int32_t v;
        auto r = std::from_chars(text.data(), text.data() + text.size(), v);
        if (r.ec != std::errc() || r.ptr != text.data() + text.size() || std::to_string(v) != text)
            return Fail(where, "key \"" + text + "\" is not a decimal integer");
        out = v;
        return true;
    }

    bool Ints(const Json* v, const std::string& where, std::vector<int>& out) {
        if (!v) return false;
        if (!v->IsArray()) return Fail(where, "expected an array");
        out.clear();
        for (size_t i = 0; i < v->AsArray().size(); ++i) {
            int x = 0;
            if (!Int(v->AsArray()[i], where + "[" + std::to_string(i) + "]", x)) return false;
            out.push_back(x);
        }
        return true;
    }

    bool Cat(const Json& v, const std::string& where, PlayerCatPtr& out) {
        Members m(*this, v, where);
        if (!m.IsObject()) return false;
        m.Known(save_layout::kCatMembers);
        int id, scene, pos, hatId, faceId, bodyId, tailId;
        bool tired, hat, body, face, tail;
        if (!m.Int("catId", id) || !m.Int("catSceneId", scene) || !m.Int("catPosId", pos))
            return false;
        const Json* name = m.Take("catName");
        if (!name) return false;
        if (!name->IsString() && !name->IsNull())
            return Fail(where + ".catName", "expected a string or null");
        if (!m.Bool("tiredOut", tired) || !m.Bool("cHat", hat) || !m.Bool("cBody", body) ||
            !m.Bool("cFace", face) || !m.Bool("cTail", tail) || !m.Int("cHatId", hatId) ||
            !m.Int("cFaceId", faceId) || !m.Int("cBodyId", bodyId) || !m.Int("cTailId", tailId) ||
            !m.Done())
            return false;
        std::optional<std::string> catName;
        if (name->IsString()) catName = name->AsString();
        out = std::make_shared<PlayerCat>(id, scene, pos, std::move(catName), tired, hat, body,
                                          face, tail, hatId, faceId, bodyId, tailId);
        return true;
    }

    bool Quest(const Json& v, const std::string& where, BuscasVar& out) {
        Members m(*this, v, where);
        if (!m.IsObject()) return false;
        m.Known(save_layout::kQuestMembers);
        return m.Int("buscaTime", out.buscaTime) && m.Int("buscaReward", out.buscaReward) &&
               m.Int("buscaCurrency", out.buscaCurrency) && m.Int("buscaAd", out.buscaAd) &&
               m.Date("buscaStarted", out.buscaStarted) && m.Done();
    }

    bool Roupas(const Json* v, const std::string& where, std::vector<PlayerRoupaClass>& out) {
        if (!v) return false;
        if (!v->IsArray()) return Fail(where, "expected an array");
        for (size_t i = 0; i < v->AsArray().size(); ++i) {
            Members m(*this, v->AsArray()[i], where + "[" + std::to_string(i) + "]");
            PlayerRoupaClass r;
            if (!m.IsObject()) return false;
            m.Known(save_layout::kRoupaMembers);
            if (!m.Int("roupaId", r.roupaId) || !m.Int("roupaCategory", r.roupaCategory) ||
                !m.Bool("roupaBusy", r.roupaBusy) || !m.Done())
                return false;
            out.push_back(r);
        }
        return true;
    }

    template <class V, class Read>
    bool Map(const Json* v, const std::string& where, Dictionary<int, V>& out, Read read) {
        if (!v) return false;
        Members m(*this, *v, where);
        if (!m.IsObject()) return false;
        for (const auto& [k, value] : v->AsObject()) {
            int key;
            V converted{};
            std::string at = where + "." + k;
            if (!Key(k, where, key) || !read(value, at, converted)) return false;
            if (!out.Add(key, std::move(converted))) return Fail(where, "key \"" + k + "\" twice");
        }
        return true;
    }
};

}  // namespace

eng::Json SaveToJson(const PlayerSaveData& d) {
    Json::Array cats;
    std::unordered_set<const PlayerCat*> all;
    for (const auto& c : d.pPlayerAllCats) {
        cats.push_back(CatJson(c));
        if (c) all.insert(c.get());
    }
    std::vector<int> shared;
    for (const auto& [k, c] : d.pPlayerActiveCats)
        if (c && all.count(c.get())) shared.push_back(k);
    std::sort(shared.begin(), shared.end());
    return Json(Json::Object{
        {"pCoins", d.pCoins},
        {"pRuby", d.pRuby},
        {"pPlayerCards", MapJson(d.pPlayerCards, [](int v) { return Json(v); })},
        {"pPlayerAllCats", Json(std::move(cats))},
        {"pPlayerActiveCats", MapJson(d.pPlayerActiveCats, CatJson)},
        {"pPlayerBusyCats", IntsJson(d.pPlayerBusyCats)},
        {"pPlayerQuests", MapJson(d.pPlayerQuests, QuestJson)},
        {"pPlayerBooster", d.pPlayerBooster},
        {"pPlayerBoosterGold", d.pPlayerBoosterGold},
        {"pPlayerBoosterDiamond", d.pPlayerBoosterDiamond},
        {"pTotalQuests", d.pTotalQuests},
        {"pActiveScene", d.pActiveScene},
        {"pPlayerScenes", IntsJson(d.pPlayerScenes)},
        {"pPlayerPacks", IntsJson(d.pPlayerPacks)},
        {"pDebugMode", d.pDebugMode},
        {"pAdCount", d.pAdCount},
        {"pCatGoldTime", DateJson(d.pCatGoldTime)},
        {"pHats", RoupasJson(d.pHats)},
        {"pBodys", RoupasJson(d.pBodys)},
        {"pFaces", RoupasJson(d.pFaces)},
        {"pTails", RoupasJson(d.pTails)},
        {"sharedCats", IntsJson(shared)},
    });
}

eng::Json PlayerToJson(const PlayerState& player) {
    return SaveToJson(PlayerSaveData(player));
}

eng::Json OtherRootJson() {
    return Json(Json::Object{{"root", "not-PlayerSaveData"}});
}

std::optional<PlayerSaveData> SaveFromJson(const eng::Json& json, std::string* error) {
    FromJson r;
    PlayerSaveData d{PlayerSaveData::Blank{}};
    FromJson::Members m(r, json, "$");
    std::vector<int> shared;
    bool ok = [&] {
        if (!m.IsObject()) return false;
        m.Known(save_layout::kSaveMembers);
        m.Known({"sharedCats"});
        if (!m.Int("pCoins", d.pCoins) || !m.Int("pRuby", d.pRuby)) return false;
        if (!r.Map(
                m.Take("pPlayerCards"), "$.pPlayerCards", d.pPlayerCards,
                [&](const Json& v, const std::string& at, int& out) { return r.Int(v, at, out); }))
            return false;
        const Json* all = m.Take("pPlayerAllCats");
        if (!all) return false;
        if (!all->IsArray()) return r.Fail("$.pPlayerAllCats", "expected an array");
        for (size_t i = 0; i < all->AsArray().size(); ++i) {
            PlayerCatPtr c;
            if (!r.Cat(all->AsArray()[i], "$.pPlayerAllCats[" + std::to_string(i) + "]", c))
                return false;
            d.pPlayerAllCats.push_back(std::move(c));
        }
        if (!r.Map(m.Take("pPlayerActiveCats"), "$.pPlayerActiveCats", d.pPlayerActiveCats,
                   [&](const Json& v, const std::string& at, PlayerCatPtr& out) {
                       return r.Cat(v, at, out);
                   }))
            return false;
        if (!r.Ints(m.Take("pPlayerBusyCats"), "$.pPlayerBusyCats", d.pPlayerBusyCats))
            return false;
        if (!r.Map(m.Take("pPlayerQuests"), "$.pPlayerQuests", d.pPlayerQuests,
                   [&](const Json& v, const std::string& at, BuscasVar& out) {
                       return r.Quest(v, at, out);
                   }))
            return false;
        if (!m.Int("pPlayerBooster", d.pPlayerBooster) ||
            !m.Int("pPlayerBoosterGold", d.pPlayerBoosterGold) ||
            !m.Int("pPlayerBoosterDiamond", d.pPlayerBoosterDiamond))
            return false;
        const Json* total = m.Take("pTotalQuests");
        if (!total) return false;
        if (!total->IsNumber()) return r.Fail("$.pTotalQuests", "expected a number");
        d.pTotalQuests = total->AsDouble();
        if (!m.Int("pActiveScene", d.pActiveScene) ||
            !r.Ints(m.Take("pPlayerScenes"), "$.pPlayerScenes", d.pPlayerScenes) ||
            !r.Ints(m.Take("pPlayerPacks"), "$.pPlayerPacks", d.pPlayerPacks) ||
            !m.Bool("pDebugMode", d.pDebugMode) || !m.Int("pAdCount", d.pAdCount) ||
            !m.Date("pCatGoldTime", d.pCatGoldTime) ||
            !r.Roupas(m.Take("pHats"), "$.pHats", d.pHats) ||
            !r.Roupas(m.Take("pBodys"), "$.pBodys", d.pBodys) ||
            !r.Roupas(m.Take("pFaces"), "$.pFaces", d.pFaces) ||
            !r.Roupas(m.Take("pTails"), "$.pTails", d.pTails) ||
            !r.Ints(m.Take("sharedCats"), "$.sharedCats", shared) || !m.Done())
            return false;
        // Each shared key: its active cat becomes the all-cats entry it equals.
        for (int k : shared) {
            std::string key = "key " + std::to_string(k);
            PlayerCatPtr* active = d.pPlayerActiveCats.Find(k);
            if (!active) return r.Fail("$.sharedCats", key + " is not a key of pPlayerActiveCats");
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
