// Writes a PlayerSaveData the way the .NET runtime's binary formatter does: the root first, then
// every object it refers to in the order the references were met (a queue), strings inline where
// first met, value types (the dictionaries' key-value pairs) inline with negative ids, and a class
// record in full only the first time its class is written. Walking the graph in the runtime's
// order and handing out ids by its rules is what makes our files equal to the runtime's.
#include <algorithm>
#include <array>
#include <deque>
#include <functional>

#include "core/nrbf_writer.h"
#include "core/save_codec.h"
#include "core/save_layout.h"

using nrbf::BinaryType;
using nrbf::MemberDef;
using nrbf::PrimitiveType;
namespace sl = save_layout;

namespace {

// Tags that tell apart the things a lookup may find at one address.
enum Tag {
    kRootTag,
    kLibraryTag,
    kListTag,
    kDictTag,
    kItemsTag,
    kPairsTag,
    kComparerTag,
    kCatTag,
    kQuestTag,
    kRoupaTag
};

// What the runtime shares: the one default comparer for int keys, and the one empty items array
// of every list of each element type that never held an item.
const char kComparerObject = 0;
const char kEmptyInts = 0;
const char kEmptyCats = 0;
const char kEmptyRoupas = 0;

// The capacity of a runtime list after `count` adds to an empty list: 0, then 4, doubling.
int32_t ListCapacity(size_t count) {
    if (count == 0) return 0;
    int32_t c = 4;
    while (static_cast<size_t>(c) < count) c *= 2;
    return c;
}

std::string Qualified(std::string_view type, std::string_view library) {
    std::string s = "[";
    s.append(type).append(", ").append(library).append("]");
    return s;
}

std::string Generic(std::string_view base, std::initializer_list<std::string_view> args) {
    std::string s(base);
    s += '[';
    bool first = true;
    for (auto a : args) {
        if (!first) s += ',';
        first = false;
        s.append(a);
    }
    s += ']';
    return s;
}

struct TypeNames {
    std::string listInt, listCat, listRoupa;
    std::string dictCards, dictCats, dictQuests;
    std::string pairCards, pairCats, pairQuests;
    std::string pairCardsArray, pairCatsArray, pairQuestsArray;
    std::string comparer;
    std::string catArray, roupaArray;

    explicit TypeNames(std::string_view library) {
        std::string i = Qualified(sl::kInt32, sl::kBaseLibrary);
        std::string c = Qualified(sl::kCatClass, library);
        std::string q = Qualified(sl::kQuestClass, library);
        std::string r = Qualified(sl::kRoupaClass, library);
        listInt = Generic(sl::kList, {i});
        listCat = Generic(sl::kList, {c});
        listRoupa = Generic(sl::kList, {r});
        dictCards = Generic(sl::kDictionary, {i, i});
        dictCats = Generic(sl::kDictionary, {i, c});
        dictQuests = Generic(sl::kDictionary, {i, q});
        pairCards = Generic(sl::kPair, {i, i});
        pairCats = Generic(sl::kPair, {i, c});
        pairQuests = Generic(sl::kPair, {i, q});
        pairCardsArray = pairCards + "[]";
        pairCatsArray = pairCats + "[]";
        pairQuestsArray = pairQuests + "[]";
        comparer = Generic(sl::kComparer, {i});
        catArray = std::string(sl::kCatClass) + "[]";
        roupaArray = std::string(sl::kRoupaClass) + "[]";
    }
};

MemberDef Int(std::string_view name) {
    return {name, BinaryType::Primitive, PrimitiveType::Int32, {}, 0};
}
MemberDef Prim(std::string_view name, PrimitiveType t) {
    return {name, BinaryType::Primitive, t, {}, 0};
}
MemberDef System(std::string_view name, std::string_view cls) {
    return {name, BinaryType::SystemClass, PrimitiveType::None, cls, 0};
}
MemberDef Class(std::string_view name, std::string_view cls, int32_t lib) {
    return {name, BinaryType::Class, PrimitiveType::None, cls, lib};
}

class Encoder {
  public:
    Encoder(const PlayerSaveData& d, std::string_view library, std::vector<std::string>* clamped)
        : d_(d), library_(library), names_(library), clamped_(clamped) {}

    std::string Run() {
        auto root = ids_.Object(&d_, kRootTag);
        w_.Header(root.id, -1);  // no headers
        WriteRoot(root.id);
        while (!queue_.empty()) {
            Work item = queue_.front();
            queue_.pop_front();
            WriteQueued(item);
        }
        w_.MessageEnd();
        return std::move(w_.bytes());
    }

  private:
    enum class Kind : uint8_t {
        Cards,
        CatDict,
        QuestDict,
        IntList,
        CatList,
        RoupaList,
        Comparer,
        IntItems,
        CatItems,
        RoupaItems,
        CardPairs,
        CatPairs,
        QuestPairs,
        Cat,
        Quest,
        Roupa
    };
    struct Work {
        Kind kind;
        const void* data;
        int32_t id;
    };
    // The first record written under a class name, which later objects of the class refer to.
    struct Meta {
        int32_t id = 0;
        bool withPairs = false;
    };

    const PlayerSaveData& d_;
    std::string_view library_;
    TypeNames names_;
    std::vector<std::string>* clamped_;
    nrbf::Writer w_;
    nrbf::ObjectIds ids_;
    std::deque<Work> queue_;
    int32_t lib_ = 0;
    Meta listInt_, listCat_, listRoupa_, dictCards_, dictCats_, dictQuests_;
    Meta pairCards_, pairCats_, pairQuests_, cat_, quest_, roupa_;

    void Schedule(Kind kind, const void* data, const void* key, int tag) {
        auto found = ids_.Object(key, tag);
        if (found.isNew) queue_.push_back({kind, data, found.id});
        w_.Reference(found.id);
    }

    // The record of a class: in full the first time, by reference to that one later.
    template <class Full>
    void ClassRecord(Meta& meta, int32_t id, bool withPairs, Full full) {
        if (meta.id != 0 && meta.withPairs == withPairs) {
            w_.ClassWithId(id, meta.id);
            return;
        }
        full();
        if (meta.id == 0) meta = {id, withPairs};
    }

    void String(const std::optional<std::string>& s) {
        if (!s) {
            w_.Null();
            return;
        }
        auto found = ids_.String(*s);
        if (found.isNew)
            w_.String(found.id, *s);
        else
            w_.Reference(found.id);
    }

    void Date(eng::DateTime d, const std::function<std::string()>& where) {
        int64_t inside = std::clamp<int64_t>(d.ticks, 0, eng::DateTime::kMaxTicks);
        if (inside != d.ticks) {
            d.ticks = inside;
            if (clamped_) clamped_->push_back(where());
        }
        w_.DateTime(d.ToBinary());
    }

    void WriteRoot(int32_t id) {
        lib_ = ids_.Object(nullptr, kLibraryTag).id;
        w_.Library(lib_, library_);
        const std::array<MemberDef, 21> members = {
            Int("pCoins"),
            Int("pRuby"),
            System("pPlayerCards", names_.dictCards),
            System("pPlayerAllCats", names_.listCat),
            System("pPlayerActiveCats", names_.dictCats),
            System("pPlayerBusyCats", names_.listInt),
            System("pPlayerQuests", names_.dictQuests),
            Int("pPlayerBooster"),
            Int("pPlayerBoosterGold"),
            Int("pPlayerBoosterDiamond"),
            Prim("pTotalQuests", PrimitiveType::Double),
            Int("pActiveScene"),
            System("pPlayerScenes", names_.listInt),
            System("pPlayerPacks", names_.listInt),
            Prim("pDebugMode", PrimitiveType::Boolean),
            Int("pAdCount"),
            Prim("pCatGoldTime", PrimitiveType::DateTime),
            System("pHats", names_.listRoupa),
            System("pBodys", names_.listRoupa),
            System("pFaces", names_.listRoupa),
            System("pTails", names_.listRoupa),
        };
        w_.ClassWithMembersAndTypes(id, sl::kSaveClass, members, lib_);
        w_.Int32(d_.pCoins);
        w_.Int32(d_.pRuby);
        Schedule(Kind::Cards, &d_.pPlayerCards, &d_.pPlayerCards, kDictTag);
        Schedule(Kind::CatList, &d_.pPlayerAllCats, &d_.pPlayerAllCats, kListTag);
        Schedule(Kind::CatDict, &d_.pPlayerActiveCats, &d_.pPlayerActiveCats, kDictTag);
        Schedule(Kind::IntList, &d_.pPlayerBusyCats, &d_.pPlayerBusyCats, kListTag);
        Schedule(Kind::QuestDict, &d_.pPlayerQuests, &d_.pPlayerQuests, kDictTag);
        w_.Int32(d_.pPlayerBooster);
        w_.Int32(d_.pPlayerBoosterGold);
        w_.Int32(d_.pPlayerBoosterDiamond);
        w_.Double(d_.pTotalQuests);
        w_.Int32(d_.pActiveScene);
        Schedule(Kind::IntList, &d_.pPlayerScenes, &d_.pPlayerScenes, kListTag);
        Schedule(Kind::IntList, &d_.pPlayerPacks, &d_.pPlayerPacks, kListTag);
        w_.Boolean(d_.pDebugMode);
        w_.Int32(d_.pAdCount);
        Date(d_.pCatGoldTime, [] { return std::string("pCatGoldTime"); });
        for (const auto* list : {&d_.pHats, &d_.pBodys, &d_.pFaces, &d_.pTails})
            Schedule(Kind::RoupaList, list, list, kListTag);
    }

    template <class List>
    void WriteList(const Work& item, Meta& meta, const std::string& name, MemberDef items,
                   Kind itemsKind, const void* emptyItems) {
        const auto& list = *static_cast<const List*>(item.data);
        ClassRecord(meta, item.id, false, [&] {
            const std::array<MemberDef, 3> members = {items, Int("_size"), Int("_version")};
            w_.SystemClassWithMembersAndTypes(item.id, name, members);
        });
        if (list.empty())
            Schedule(itemsKind, emptyItems, emptyItems, kItemsTag);
        else
            Schedule(itemsKind, &list, &list, kItemsTag);
        w_.Int32(static_cast<int32_t>(list.size()));
        w_.Int32(static_cast<int32_t>(list.size()));  // one modification per add
    }

    template <class Dict>
    void WriteDictionary(const Work& item, Meta& meta, const std::string& name,
                         const std::string& pairsArray, Kind pairsKind) {
        const auto& dict = *static_cast<const Dict*>(item.data);
        bool withPairs = dict.BucketCount() > 0;
        ClassRecord(meta, item.id, withPairs, [&] {
            const std::array<MemberDef, 4> members = {
                Int("Version"), System("Comparer", names_.comparer), Int("HashSize"),
                System("KeyValuePairs", pairsArray)};
            w_.SystemClassWithMembersAndTypes(
                item.id, name, std::span<const MemberDef>(members.data(), withPairs ? 4 : 3));
        });
        w_.Int32(dict.Version());
        Schedule(Kind::Comparer, &kComparerObject, &kComparerObject, kComparerTag);
        w_.Int32(dict.BucketCount());
        if (withPairs) Schedule(pairsKind, &dict, &dict, kPairsTag);
    }

    // The key-value pairs of a dictionary, each one inline as a value type.
    template <class Dict, class WriteValue>
    void WritePairs(const Work& item, Meta& meta, const std::string& pairName, MemberDef value,
                    WriteValue writeValue) {
        const auto& dict = *static_cast<const Dict*>(item.data);
        w_.ClassArray(item.id, dict.Count(), BinaryType::SystemClass, pairName, 0);
        for (const auto& [key, v] : dict) {
            int32_t id = ids_.ValueType();
            ClassRecord(meta, id, false, [&] {
                const std::array<MemberDef, 2> members = {Int("key"), value};
                w_.SystemClassWithMembersAndTypes(id, pairName, members);
            });
            w_.Int32(key);
            writeValue(v);
        }
    }

    template <class T, class Key>
    void WriteClassArray(const Work& item, std::string_view elementClass, Kind elementKind,
                         const void* emptyItems, int tag, Key key) {
        if (item.data == emptyItems) {
            w_.ClassArray(item.id, 0, BinaryType::Class, elementClass, lib_);
            return;
        }
        const auto& list = *static_cast<const std::vector<T>*>(item.data);
        int32_t capacity = ListCapacity(list.size());
        w_.ClassArray(item.id, capacity, BinaryType::Class, elementClass, lib_);
        int32_t nulls = 0;
        for (const auto& e : list) {
            const void* k = key(e);
            if (!k) {
                ++nulls;
                continue;
            }
            w_.Nulls(nulls);
            nulls = 0;
            Schedule(elementKind, k, k, tag);
        }
        w_.Nulls(nulls + capacity - static_cast<int32_t>(list.size()));
    }

    void WriteCat(const Work& item) {
        const auto& c = *static_cast<const PlayerCat*>(item.data);
        ClassRecord(cat_, item.id, false, [&] {
            const std::array<MemberDef, 13> members = {
                Int("catId"),
                Int("catSceneId"),
                Int("catPosId"),
                {"catName", BinaryType::String, PrimitiveType::None, {}, 0},
                Prim("tiredOut", PrimitiveType::Boolean),
                Prim("cHat", PrimitiveType::Boolean),
                Prim("cBody", PrimitiveType::Boolean),
                Prim("cFace", PrimitiveType::Boolean),
                Prim("cTail", PrimitiveType::Boolean),
                Int("cHatId"),
                Int("cFaceId"),
                Int("cBodyId"),
                Int("cTailId")};
            w_.ClassWithMembersAndTypes(item.id, sl::kCatClass, members, lib_);
        });
        w_.Int32(c.catId);
        w_.Int32(c.catSceneId);
        w_.Int32(c.catPosId);
        String(c.catName);
        w_.Boolean(c.tiredOut);
        w_.Boolean(c.cHat);
        w_.Boolean(c.cBody);
        w_.Boolean(c.cFace);
        w_.Boolean(c.cTail);
        w_.Int32(c.cHatId);
        w_.Int32(c.cFaceId);
        w_.Int32(c.cBodyId);
        w_.Int32(c.cTailId);
    }

    void WriteQuest(const Work& item) {
        const auto& q = *static_cast<const BuscasVar*>(item.data);
        ClassRecord(quest_, item.id, false, [&] {
            const std::array<MemberDef, 5> members = {
                Int("buscaTime"), Int("buscaReward"), Int("buscaCurrency"), Int("buscaAd"),
                Prim("buscaStarted", PrimitiveType::DateTime)};
            w_.ClassWithMembersAndTypes(item.id, sl::kQuestClass, members, lib_);
        });
        w_.Int32(q.buscaTime);
        w_.Int32(q.buscaReward);
        w_.Int32(q.buscaCurrency);
        w_.Int32(q.buscaAd);
        Date(q.buscaStarted, [&] {
            for (const auto& [key, quest] : d_.pPlayerQuests)
                if (&quest == &q) return "pPlayerQuests[" + std::to_string(key) + "].buscaStarted";
            return std::string("pPlayerQuests");
        });
    }

    void WriteRoupa(const Work& item) {
        const auto& r = *static_cast<const PlayerRoupaClass*>(item.data);
        ClassRecord(roupa_, item.id, false, [&] {
            const std::array<MemberDef, 3> members = {Int("roupaId"), Int("roupaCategory"),
                                                      Prim("roupaBusy", PrimitiveType::Boolean)};
            w_.ClassWithMembersAndTypes(item.id, sl::kRoupaClass, members, lib_);
        });
        w_.Int32(r.roupaId);
        w_.Int32(r.roupaCategory);
        w_.Boolean(r.roupaBusy);
    }

    void WriteQueued(const Work& item) {
        switch (item.kind) {
            case Kind::Cards:
                WriteDictionary<Dictionary<int, int>>(item, dictCards_, names_.dictCards,
                                                      names_.pairCardsArray, Kind::CardPairs);
                break;
            case Kind::CatDict:
                WriteDictionary<Dictionary<int, PlayerCatPtr>>(
                    item, dictCats_, names_.dictCats, names_.pairCatsArray, Kind::CatPairs);
                break;
            case Kind::QuestDict:
                WriteDictionary<Dictionary<int, BuscasVar>>(
                    item, dictQuests_, names_.dictQuests, names_.pairQuestsArray, Kind::QuestPairs);
                break;
            case Kind::IntList:
                WriteList<std::vector<int>>(
                    item, listInt_, names_.listInt,
                    {"_items", BinaryType::PrimitiveArray, PrimitiveType::Int32, {}, 0},
                    Kind::IntItems, &kEmptyInts);
                break;
            case Kind::CatList:
                WriteList<std::vector<PlayerCatPtr>>(item, listCat_, names_.listCat,
                                                     Class("_items", names_.catArray, lib_),
                                                     Kind::CatItems, &kEmptyCats);
                break;
            case Kind::RoupaList:
                WriteList<std::vector<PlayerRoupaClass>>(item, listRoupa_, names_.listRoupa,
                                                         Class("_items", names_.roupaArray, lib_),
                                                         Kind::RoupaItems, &kEmptyRoupas);
                break;
            case Kind::Comparer:
                w_.SystemClassWithMembersAndTypes(item.id, names_.comparer, {});
                break;
            case Kind::IntItems: {
                if (item.data == &kEmptyInts) {
                    w_.Int32Array(item.id, {}, 0);
                    break;
                }
                const auto& list = *static_cast<const std::vector<int>*>(item.data);
                w_.Int32Array(item.id, list, ListCapacity(list.size()));
                break;
            }
            case Kind::CatItems:
                WriteClassArray<PlayerCatPtr>(
                    item, sl::kCatClass, Kind::Cat, &kEmptyCats, kCatTag,
                    [](const PlayerCatPtr& c) -> const void* { return c.get(); });
                break;
            case Kind::RoupaItems:
                WriteClassArray<PlayerRoupaClass>(
                    item, sl::kRoupaClass, Kind::Roupa, &kEmptyRoupas, kRoupaTag,
                    [](const PlayerRoupaClass& r) -> const void* { return &r; });
                break;
            case Kind::CardPairs:
                WritePairs<Dictionary<int, int>>(item, pairCards_, names_.pairCards, Int("value"),
                                                 [&](int v) { w_.Int32(v); });
                break;
            case Kind::CatPairs:
                WritePairs<Dictionary<int, PlayerCatPtr>>(
                    item, pairCats_, names_.pairCats, Class("value", sl::kCatClass, lib_),
                    [&](const PlayerCatPtr& c) {
                        if (c)
                            Schedule(Kind::Cat, c.get(), c.get(), kCatTag);
                        else
                            w_.Null();
                    });
                break;
            case Kind::QuestPairs:
                WritePairs<Dictionary<int, BuscasVar>>(
                    item, pairQuests_, names_.pairQuests, Class("value", sl::kQuestClass, lib_),
                    [&](const BuscasVar& q) { Schedule(Kind::Quest, &q, &q, kQuestTag); });
                break;
            case Kind::Cat:
                WriteCat(item);
                break;
            case Kind::Quest:
                WriteQuest(item);
                break;
            case Kind::Roupa:
                WriteRoupa(item);
                break;
        }
    }
};

}  // namespace

std::string EncodeSave(const PlayerSaveData& data, std::string_view libraryName,
                       std::vector<std::string>* clamped) {
    return Encoder(data, libraryName, clamped).Run();
}
