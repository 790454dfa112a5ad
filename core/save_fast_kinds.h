/*
 * Ties kinds of object to what their class records must look like, and C++ element or value types
 * to kinds at compile time. For a given kind, SpecsOf supplies the expected members, while
 * GameClassOf or SysOf supplies the expected class. IsGameKind tells which of those two to ask,
 * because both answer kinds they do not list with their last case instead of an error. The
 * arithmetic on kinds rests on the order of the enum, so a new value must not split its groups of
 * three.
 */
#pragma once
// What the save file's fast reader (save_fast_decode.cpp) expects of each object of a stream: the
// kinds an object may be, and how the class record of each kind declares its members, the
// game's records taken from the layout table.
#include <cstdint>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/nrbf_records.h"
#include "core/save_layout.h"
#include "core/save_runtime_types.h"

namespace save_fast {

// What an object of the stream is, or is to be while it is still to come.
enum class Kind : uint8_t {
    // Has the value 0, so zero-initialised storage of kinds starts out as Unseen.
    Unseen,
    Save,
    Cat,
    Quest,
    Roupa,
    // From here to PairQuest the values run in threes, and the offsets 3 and 6 below depend on it:
    // ListCat is 6 and ItemsCat 9; DictCats is 12, PairsCats 15 and PairCat 18.
    ListInt,
    ListCat,
    ListRoupa,
    ItemsInt,  // a list's _items
    ItemsCat,
    ItemsRoupa,
    DictCards,
    DictCats,
    DictQuests,
    PairsCards,  // a dictionary's KeyValuePairs
    PairsCats,
    PairsQuests,
    PairCard,  // one key-value pair, written inline in its array
    PairCat,
    PairQuest,
    Comparer,
    String,
};

// E must be one of these three types; for another no return is reached, which a constant
// expression rejects at compile time.
template <class E>
constexpr Kind ListKind() {
    if constexpr (std::is_same_v<E, int>) return Kind::ListInt;
    if constexpr (std::is_same_v<E, PlayerCatPtr>) return Kind::ListCat;
    if constexpr (std::is_same_v<E, PlayerRoupaClass>) return Kind::ListRoupa;
}
template <class E>
constexpr Kind ItemsKind() {
    return static_cast<Kind>(static_cast<int>(ListKind<E>()) + 3);
}
template <class V>
constexpr Kind DictKind() {
    if constexpr (std::is_same_v<V, int>) return Kind::DictCards;
    if constexpr (std::is_same_v<V, PlayerCatPtr>) return Kind::DictCats;
    if constexpr (std::is_same_v<V, BuscasVar>) return Kind::DictQuests;
}
template <class V>
constexpr Kind PairsKind() {
    return static_cast<Kind>(static_cast<int>(DictKind<V>()) + 3);
}
template <class V>
constexpr Kind PairKind() {
    return static_cast<Kind>(static_cast<int>(DictKind<V>()) + 6);
}
// The kinds of a list's or a dictionary's parts follow the kinds of the whole in the same order.
static_assert(ItemsKind<PlayerRoupaClass>() == Kind::ItemsRoupa &&
              PairsKind<BuscasVar>() == Kind::PairsQuests &&
              PairKind<BuscasVar>() == Kind::PairQuest);

// How a member must be declared in its class record.
struct MemberSpec {
    std::string_view name;
    nrbf::BinaryType type;
    nrbf::PrimitiveType primitive = nrbf::PrimitiveType::None;
};

// Walks a blank record only to learn each member's name and type; its values are not used. The
// list is built on the first call for T and not changed after, so the returned span stays valid.
template <class T>
std::span<const MemberSpec> RecordSpecs() {
    static const std::vector<MemberSpec> members = [] {
        std::vector<MemberSpec> out;
        T blank = save_layout::Blank<T>();
        save_layout::Members(blank, [&](std::string_view name, auto& field) {
            using F = std::decay_t<decltype(field)>;
            out.push_back({name, save_layout::MemberType<F>(), save_layout::MemberPrimitive<F>()});
        });
        return out;
    }();
    return members;
}

constexpr MemberSpec Int32Member(std::string_view name) {
    return {name, nrbf::BinaryType::Primitive, nrbf::PrimitiveType::Int32};
}
// An int array declares its element type, so _items carries Int32 here, unlike in the record
// lists.
constexpr MemberSpec kIntListSpecs[] = {
    {save_layout::kListMembers[0], nrbf::BinaryType::PrimitiveArray, nrbf::PrimitiveType::Int32},
    Int32Member(save_layout::kListMembers[1]),
    Int32Member(save_layout::kListMembers[2])};
// Serves both ListCat and ListRoupa: a spec has no place for the element's class name, so the type
// from SysOf has to tell the two apart.
constexpr MemberSpec kRecordListSpecs[] = {{save_layout::kListMembers[0], nrbf::BinaryType::Class},
                                           Int32Member(save_layout::kListMembers[1]),
                                           Int32Member(save_layout::kListMembers[2])};
constexpr MemberSpec kDictionarySpecs[] = {
    Int32Member(save_layout::kDictionaryMembers[0]),
    {save_layout::kDictionaryMembers[1], nrbf::BinaryType::SystemClass},
    Int32Member(save_layout::kDictionaryMembers[2]),
    {save_layout::kDictionaryMembers[3], nrbf::BinaryType::SystemClass}};
constexpr MemberSpec kIntPairSpecs[] = {Int32Member(save_layout::kPairMembers[0]),
                                        Int32Member(save_layout::kPairMembers[1])};
constexpr MemberSpec kRecordPairSpecs[] = {Int32Member(save_layout::kPairMembers[0]),
                                           {save_layout::kPairMembers[1], nrbf::BinaryType::Class}};

// The span is empty for arrays, strings and Unseen as well as for the comparer, so an empty result
// does not show that the kind is a class.
inline std::span<const MemberSpec> SpecsOf(Kind kind) {
    switch (kind) {
        case Kind::Save:
            return RecordSpecs<PlayerSaveData>();
        case Kind::Cat:
            return RecordSpecs<PlayerCat>();
        case Kind::Quest:
            return RecordSpecs<BuscasVar>();
        case Kind::Roupa:
            return RecordSpecs<PlayerRoupaClass>();
        case Kind::ListInt:
            return kIntListSpecs;
        case Kind::ListCat:
        case Kind::ListRoupa:
            return kRecordListSpecs;
        case Kind::DictCards:
        case Kind::DictCats:
        case Kind::DictQuests:
            return kDictionarySpecs;
        case Kind::PairCard:
            return kIntPairSpecs;
        case Kind::PairCat:
        case Kind::PairQuest:
            return kRecordPairSpecs;
        default:
            return {};  // the comparer has no members
    }
}

inline bool IsGameKind(Kind kind) {
    return kind == Kind::Save || kind == Kind::Cat || kind == Kind::Quest || kind == Kind::Roupa;
}

// Ask only when IsGameKind holds: any other kind gets kRoupaClass too.
inline std::string_view GameClassOf(Kind kind) {
    switch (kind) {
        case Kind::Save:
            return save_layout::kSaveClass;
        case Kind::Cat:
            return save_layout::kCatClass;
        case Kind::Quest:
            return save_layout::kQuestClass;
        default:
            return save_layout::kRoupaClass;
    }
}

// Meant for lists, dictionaries and pairs. The comparer has two Sys values and so no single answer
// here; like the other unlisted kinds it would come back as PairQuests.
inline save_types::Sys SysOf(Kind kind) {
    switch (kind) {
        case Kind::ListInt:
            return save_types::Sys::ListInt;
        case Kind::ListCat:
            return save_types::Sys::ListCat;
        case Kind::ListRoupa:
            return save_types::Sys::ListRoupa;
        case Kind::DictCards:
            return save_types::Sys::DictCards;
        case Kind::DictCats:
            return save_types::Sys::DictCats;
        case Kind::DictQuests:
            return save_types::Sys::DictQuests;
        case Kind::PairCard:
            return save_types::Sys::PairCards;
        case Kind::PairCat:
            return save_types::Sys::PairCats;
        default:
            return save_types::Sys::PairQuests;
    }
}

inline bool IsPairKind(Kind kind) {
    return kind == Kind::PairCard || kind == Kind::PairCat || kind == Kind::PairQuest;
}
// Gives 0, 1 or 2, for example 18 - 17 = 1 for PairCat. Check IsPairKind first: a kind before
// PairCard wraps round to a huge size_t.
inline size_t PairIndex(Kind kind) {
    return static_cast<size_t>(kind) - static_cast<size_t>(Kind::PairCard);
}

}  // namespace save_fast
