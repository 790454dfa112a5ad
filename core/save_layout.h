#pragma once
// The save file's layout, written down once: the game's four classes with their members in the
// file's order, and the runtime's classes that hold their collections. The writer
// (save_encode.cpp), the reader (save_decode.cpp) and the save tool's JSON (save_json.cpp) all walk
// these tables, so a member added, moved or renamed here changes all three alike.
//
// A member's type says how it is stored: int as Int32, bool as Boolean, double as Double, a date as
// DateTime, a name as a string record; std::vector<E> as the runtime's List`1 of E and
// Dictionary<int, V> as its Dictionary`2 of Int32 and V, both referred to from the member.
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/nrbf_records.h"
#include "core/player_save_data.h"

namespace save_layout {

inline constexpr std::string_view kSaveClass = "PlayerSaveData";
inline constexpr std::string_view kCatClass = "PlayerCat";
inline constexpr std::string_view kQuestClass = "BuscasVar";
inline constexpr std::string_view kRoupaClass = "PlayerRoupaClass";

inline constexpr std::string_view kBaseLibrary =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
inline constexpr std::string_view kInt32 = "System.Int32";
inline constexpr std::string_view kList = "System.Collections.Generic.List`1";
inline constexpr std::string_view kDictionary = "System.Collections.Generic.Dictionary`2";
inline constexpr std::string_view kPair = "System.Collections.Generic.KeyValuePair`2";
inline constexpr std::string_view kComparer =
    "System.Collections.Generic.GenericEqualityComparer`1";
// The runtime picks this one for key types that do not compare themselves; accepted on reading.
inline constexpr std::string_view kObjectComparer =
    "System.Collections.Generic.ObjectEqualityComparer`1";

// The members of the runtime's own classes.
inline constexpr std::string_view kListMembers[] = {"_items", "_size", "_version"};
inline constexpr std::string_view kDictionaryMembers[] = {"Version", "Comparer", "HashSize",
                                                          "KeyValuePairs"};
inline constexpr std::string_view kPairMembers[] = {"key", "value"};

template <class Self, class T>
concept RecordOf = std::is_same_v<std::remove_const_t<Self>, T>;

// Members(record, v) calls v(name, member) for each member of a record of ours, in the file's
// order; the record may be const.
template <class Self, class V>
requires RecordOf<Self, PlayerSaveData>
void Members(Self& d, V&& v) {
    v("pCoins", d.pCoins);
    v("pRuby", d.pRuby);
    v("pPlayerCards", d.pPlayerCards);
    v("pPlayerAllCats", d.pPlayerAllCats);
    v("pPlayerActiveCats", d.pPlayerActiveCats);
    v("pPlayerBusyCats", d.pPlayerBusyCats);
    v("pPlayerQuests", d.pPlayerQuests);
    v("pPlayerBooster", d.pPlayerBooster);
    v("pPlayerBoosterGold", d.pPlayerBoosterGold);
    v("pPlayerBoosterDiamond", d.pPlayerBoosterDiamond);
    v("pTotalQuests", d.pTotalQuests);
    v("pActiveScene", d.pActiveScene);
    v("pPlayerScenes", d.pPlayerScenes);
    v("pPlayerPacks", d.pPlayerPacks);
    v("pDebugMode", d.pDebugMode);
    v("pAdCount", d.pAdCount);
    v("pCatGoldTime", d.pCatGoldTime);
    v("pHats", d.pHats);
    v("pBodys", d.pBodys);
    v("pFaces", d.pFaces);
    v("pTails", d.pTails);
}

template <class Self, class V>
requires RecordOf<Self, PlayerCat>
void Members(Self& c, V&& v) {
    v("catId", c.catId);
    v("catSceneId", c.catSceneId);
    v("catPosId", c.catPosId);
    v("catName", c.catName);
    v("tiredOut", c.tiredOut);
    v("cHat", c.cHat);
    v("cBody", c.cBody);
    v("cFace", c.cFace);
    v("cTail", c.cTail);
    v("cHatId", c.cHatId);
    v("cFaceId", c.cFaceId);
    v("cBodyId", c.cBodyId);
    v("cTailId", c.cTailId);
}

template <class Self, class V>
requires RecordOf<Self, BuscasVar>
void Members(Self& q, V&& v) {
    v("buscaTime", q.buscaTime);
    v("buscaReward", q.buscaReward);
    v("buscaCurrency", q.buscaCurrency);
    v("buscaAd", q.buscaAd);
    v("buscaStarted", q.buscaStarted);
}

template <class Self, class V>
requires RecordOf<Self, PlayerRoupaClass>
void Members(Self& r, V&& v) {
    v("roupaId", r.roupaId);
    v("roupaCategory", r.roupaCategory);
    v("roupaBusy", r.roupaBusy);
}

// A record of ours with every member zero or empty, for readers that set each member.
template <class T>
T Blank() {
    if constexpr (std::is_same_v<T, PlayerSaveData>)
        return PlayerSaveData(PlayerSaveData::Blank{});
    else if constexpr (std::is_same_v<T, PlayerCat>)
        return PlayerCat(0, 0, 0, std::nullopt, false, false, false, false, false, 0, 0, 0, 0);
    else
        return T();
}

// The class name of a record of ours, or of the element of a collection ("System.Int32").
template <class T>
constexpr std::string_view ClassName() {
    if constexpr (std::is_same_v<T, PlayerSaveData>)
        return kSaveClass;
    else if constexpr (std::is_same_v<T, PlayerCat> || std::is_same_v<T, PlayerCatPtr>)
        return kCatClass;
    else if constexpr (std::is_same_v<T, BuscasVar>)
        return kQuestClass;
    else if constexpr (std::is_same_v<T, PlayerRoupaClass>)
        return kRoupaClass;
    else
        return kInt32;
}

// The member names of a record of ours, in order.
template <class T>
std::span<const std::string_view> MemberNames() {
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> out;
        T blank = Blank<T>();
        Members(blank, [&](std::string_view name, auto&) { out.push_back(name); });
        return out;
    }();
    return names;
}

template <class T>
struct IsList : std::false_type {};
template <class E>
struct IsList<std::vector<E>> : std::true_type {
    using Element = E;
};
template <class T>
struct IsDictionary : std::false_type {};
template <class V>
struct IsDictionary<Dictionary<int, V>> : std::true_type {
    using Value = V;
};

// How a member of a record of ours is declared in its class record: its binary type and, for a
// primitive, its type code. Collections are the runtime's classes, referred to from the member.
template <class F>
constexpr nrbf::BinaryType MemberType() {
    if constexpr (std::is_same_v<F, std::optional<std::string>>)
        return nrbf::BinaryType::String;
    else if constexpr (IsList<F>::value || IsDictionary<F>::value)
        return nrbf::BinaryType::SystemClass;
    else
        return nrbf::BinaryType::Primitive;
}
template <class F>
constexpr nrbf::PrimitiveType MemberPrimitive() {
    if constexpr (std::is_same_v<F, int>)
        return nrbf::PrimitiveType::Int32;
    else if constexpr (std::is_same_v<F, bool>)
        return nrbf::PrimitiveType::Boolean;
    else if constexpr (std::is_same_v<F, double>)
        return nrbf::PrimitiveType::Double;
    else if constexpr (std::is_same_v<F, eng::DateTime>)
        return nrbf::PrimitiveType::DateTime;
    else
        return nrbf::PrimitiveType::None;
}

}  // namespace save_layout
