// Writes a PlayerSaveData the way the .NET runtime's binary formatter does: the root first, then
// every object it refers to in the order the references were met (a queue), strings inline where
// first met, value types (the dictionaries' key-value pairs) inline with negative ids, and a class
// record in full only the first time its class is written. Walking the graph in the runtime's
// order and handing out ids by its rules is what makes our files equal to the runtime's. What is
// written for each member follows its type in the layout table (save_layout.h).
#include <algorithm>
#include <array>
#include <deque>
#include <vector>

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

template <class T>
constexpr int RecordTag() {
    if constexpr (std::is_same_v<T, PlayerCat>)
        return kCatTag;
    else if constexpr (std::is_same_v<T, BuscasVar>)
        return kQuestTag;
    else
        return kRoupaTag;
}

// What the runtime shares: the one default comparer for int keys, and the one empty items array
// of every list of each element type that never held an item.
const char kComparerObject = 0;
template <class E>
const char kEmptyItems = 0;

// The key-value pair type of a dictionary whose values are V.
template <class V>
struct PairOf {};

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

// The runtime's type names, whose arguments name the game's library.
class TypeNames {
  public:
    explicit TypeNames(std::string_view library)
        : int_(Qualified(sl::kInt32, sl::kBaseLibrary)),
          cat_(Qualified(sl::kCatClass, library)),
          quest_(Qualified(sl::kQuestClass, library)),
          roupa_(Qualified(sl::kRoupaClass, library)),
          listInt_(Generic(sl::kList, {int_})),
          listCat_(Generic(sl::kList, {cat_})),
          listRoupa_(Generic(sl::kList, {roupa_})),
          dictCards_(Generic(sl::kDictionary, {int_, int_})),
          dictCats_(Generic(sl::kDictionary, {int_, cat_})),
          dictQuests_(Generic(sl::kDictionary, {int_, quest_})),
          pairCards_(Generic(sl::kPair, {int_, int_})),
          pairCats_(Generic(sl::kPair, {int_, cat_})),
          pairQuests_(Generic(sl::kPair, {int_, quest_})),
          pairCardsArray_(pairCards_ + "[]"),
          pairCatsArray_(pairCats_ + "[]"),
          pairQuestsArray_(pairQuests_ + "[]"),
          comparer_(Generic(sl::kComparer, {int_})),
          catArray_(std::string(sl::kCatClass) + "[]"),
          roupaArray_(std::string(sl::kRoupaClass) + "[]") {}

    // The name of a list, a dictionary or a pair type.
    template <class T>
    const std::string& Of() const {
        if constexpr (std::is_same_v<T, std::vector<int>>) return listInt_;
        if constexpr (std::is_same_v<T, std::vector<PlayerCatPtr>>) return listCat_;
        if constexpr (std::is_same_v<T, std::vector<PlayerRoupaClass>>) return listRoupa_;
        if constexpr (std::is_same_v<T, Dictionary<int, int>>) return dictCards_;
        if constexpr (std::is_same_v<T, Dictionary<int, PlayerCatPtr>>) return dictCats_;
        if constexpr (std::is_same_v<T, Dictionary<int, BuscasVar>>) return dictQuests_;
        if constexpr (std::is_same_v<T, PairOf<int>>) return pairCards_;
        if constexpr (std::is_same_v<T, PairOf<PlayerCatPtr>>) return pairCats_;
        if constexpr (std::is_same_v<T, PairOf<BuscasVar>>) return pairQuests_;
    }
    // The array of a dictionary's pairs.
    template <class V>
    const std::string& PairsArray() const {
        if constexpr (std::is_same_v<V, int>) return pairCardsArray_;
        if constexpr (std::is_same_v<V, PlayerCatPtr>) return pairCatsArray_;
        if constexpr (std::is_same_v<V, BuscasVar>) return pairQuestsArray_;
    }
    // The array of a list's items, for lists of records.
    template <class E>
    const std::string& ItemsArray() const {
        if constexpr (std::is_same_v<E, PlayerCatPtr>) return catArray_;
        if constexpr (std::is_same_v<E, PlayerRoupaClass>) return roupaArray_;
    }
    const std::string& Comparer() const { return comparer_; }

  private:
    std::string int_, cat_, quest_, roupa_;
    std::string listInt_, listCat_, listRoupa_;
    std::string dictCards_, dictCats_, dictQuests_;
    std::string pairCards_, pairCats_, pairQuests_;
    std::string pairCardsArray_, pairCatsArray_, pairQuestsArray_;
    std::string comparer_;
    std::string catArray_, roupaArray_;
};

MemberDef Int(std::string_view name) {
    return {name, BinaryType::Primitive, PrimitiveType::Int32, {}, 0};
}
MemberDef System(std::string_view name, std::string_view cls) {
    return {name, BinaryType::SystemClass, PrimitiveType::None, cls, 0};
}
MemberDef Class(std::string_view name, std::string_view cls, int32_t lib) {
    return {name, BinaryType::Class, PrimitiveType::None, cls, lib};
}

// The slot of each class's first record, which later objects of the class refer to.
template <class T>
constexpr int MetaSlot() {
    using std::is_same_v, std::vector;
    if constexpr (is_same_v<T, PlayerSaveData>) return 0;
    if constexpr (is_same_v<T, PlayerCat>) return 1;
    if constexpr (is_same_v<T, BuscasVar>) return 2;
    if constexpr (is_same_v<T, PlayerRoupaClass>) return 3;
    if constexpr (is_same_v<T, vector<int>>) return 4;
    if constexpr (is_same_v<T, vector<PlayerCatPtr>>) return 5;
    if constexpr (is_same_v<T, vector<PlayerRoupaClass>>) return 6;
    if constexpr (is_same_v<T, Dictionary<int, int>>) return 7;
    if constexpr (is_same_v<T, Dictionary<int, PlayerCatPtr>>) return 8;
    if constexpr (is_same_v<T, Dictionary<int, BuscasVar>>) return 9;
    if constexpr (is_same_v<T, PairOf<int>>) return 10;
    if constexpr (is_same_v<T, PairOf<PlayerCatPtr>>) return 11;
    if constexpr (is_same_v<T, PairOf<BuscasVar>>) return 12;
}
constexpr int kMetaSlots = 13;

class Encoder {
  public:
    Encoder(const PlayerSaveData& d, std::string_view library, std::vector<std::string>* clamped)
        : d_(d), library_(library), names_(library), clamped_(clamped) {}

    std::string Run() {
        // The class records of a save take about 4 KB, and each element of a collection about
        // 32 bytes with its record: the whole stream without growing.
        size_t elements = 0;
        sl::Members(d_, [&](std::string_view, const auto& field) {
            using F = std::decay_t<decltype(field)>;
            if constexpr (sl::IsList<F>::value)
                elements += field.size();
            else if constexpr (sl::IsDictionary<F>::value)
                elements += static_cast<size_t>(field.Count());
        });
        w_.Reserve(4096 + 32 * elements);
        auto root = ids_.Object(&d_, kRootTag);
        w_.Header(root.id, -1);  // no headers
        lib_ = ids_.Object(nullptr, kLibraryTag).id;
        w_.Library(lib_, library_);
        WriteRecord<PlayerSaveData>({&Encoder::WriteRecord<PlayerSaveData>, &d_, root.id});
        while (!queue_.empty()) {
            Work item = queue_.front();
            queue_.pop_front();
            (this->*item.write)(item);
        }
        w_.MessageEnd();
        return std::move(w_.bytes());
    }

  private:
    struct Work {
        void (Encoder::*write)(const Work&);
        const void* data;
        int32_t id;
    };
    // The first record written under a class name.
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
    std::array<Meta, kMetaSlots> metas_{};

    void Schedule(void (Encoder::*write)(const Work&), const void* key, int tag) {
        auto found = ids_.Object(key, tag);
        if (found.isNew) queue_.push_back({write, key, found.id});
        w_.Reference(found.id);
    }

    // The record of a class: in full the first time, by reference to that one later.
    template <class T, class Full>
    void ClassRecord(int32_t id, bool withPairs, Full full) {
        Meta& meta = metas_[MetaSlot<T>()];
        if (meta.id != 0 && meta.withPairs == withPairs) {
            w_.ClassWithId(id, meta.id);
            return;
        }
        full();
        if (meta.id == 0) meta = {id, withPairs};
    }

    // How a member of a record of ours is declared in its class record.
    template <class F>
    MemberDef Def(std::string_view name) const {
        MemberDef def{name, sl::MemberType<F>(), sl::MemberPrimitive<F>(), {}, 0};
        if constexpr (sl::IsList<F>::value || sl::IsDictionary<F>::value)
            def.className = names_.Of<F>();
        return def;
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

    // Where a date of a record stands, for the log when it had to be brought into the calendar.
    std::string Place(const PlayerSaveData&, std::string_view member) const {
        return std::string(member);
    }
    std::string Place(const BuscasVar& q, std::string_view member) const {
        for (const auto& [key, quest] : d_.pPlayerQuests)
            if (&quest == &q)
                return "pPlayerQuests[" + std::to_string(key) + "]." + std::string(member);
        return std::string(member);
    }
    template <class T>
    std::string Place(const T&, std::string_view member) const {
        return std::string(member);
    }

    template <class T, class F>
    void Member(const T& record, std::string_view name, const F& v) {
        if constexpr (std::is_same_v<F, int>) {
            w_.Int32(v);
        } else if constexpr (std::is_same_v<F, bool>) {
            w_.Boolean(v);
        } else if constexpr (std::is_same_v<F, double>) {
            w_.Double(v);
        } else if constexpr (std::is_same_v<F, eng::DateTime>) {
            eng::DateTime d = v;
            d.ticks = std::clamp<int64_t>(v.ticks, 0, eng::DateTime::kMaxTicks);
            if (d.ticks != v.ticks && clamped_) clamped_->push_back(Place(record, name));
            w_.DateTime(d.ToBinary());
        } else if constexpr (std::is_same_v<F, std::optional<std::string>>) {
            String(v);
        } else if constexpr (sl::IsList<F>::value) {
            Schedule(&Encoder::WriteList<typename sl::IsList<F>::Element>, &v, kListTag);
        } else if constexpr (sl::IsDictionary<F>::value) {
            Schedule(&Encoder::WriteDictionary<typename sl::IsDictionary<F>::Value>, &v, kDictTag);
        }
    }

    template <class T>
    void WriteRecord(const Work& item) {
        const T& record = *static_cast<const T*>(item.data);
        ClassRecord<T>(item.id, false, [&] {
            std::array<MemberDef, 32> members;
            size_t n = 0;
            sl::Members(record, [&](std::string_view name, const auto& field) {
                members[n++] = Def<std::decay_t<decltype(field)>>(name);
            });
            w_.ClassWithMembersAndTypes(item.id, sl::ClassName<T>(),
                                        std::span<const MemberDef>(members.data(), n), lib_);
        });
        sl::Members(record,
                    [&](std::string_view name, const auto& field) { Member(record, name, field); });
    }

    template <class E>
    MemberDef ItemsDef() const {
        if constexpr (std::is_same_v<E, int>)
            return {"_items", BinaryType::PrimitiveArray, PrimitiveType::Int32, {}, 0};
        else
            return Class("_items", names_.ItemsArray<E>(), lib_);
    }

    template <class E>
    void WriteList(const Work& item) {
        const auto& list = *static_cast<const std::vector<E>*>(item.data);
        ClassRecord<std::vector<E>>(item.id, false, [&] {
            const std::array<MemberDef, 3> members = {ItemsDef<E>(), Int("_size"), Int("_version")};
            w_.SystemClassWithMembersAndTypes(item.id, names_.Of<std::vector<E>>(), members);
        });
        Schedule(&Encoder::WriteItems<E>, list.empty() ? &kEmptyItems<E> : item.data, kItemsTag);
        w_.Int32(static_cast<int32_t>(list.size()));
        w_.Int32(static_cast<int32_t>(list.size()));  // one modification per add
    }

    template <class E>
    void WriteItems(const Work& item) {
        const bool empty = item.data == &kEmptyItems<E>;
        if constexpr (std::is_same_v<E, int>) {
            if (empty) {
                w_.Int32Array(item.id, {}, 0);
                return;
            }
            const auto& list = *static_cast<const std::vector<int>*>(item.data);
            w_.Int32Array(item.id, list, ListCapacity(list.size()));
        } else {
            if (empty) {
                w_.ClassArray(item.id, 0, BinaryType::Class, sl::ClassName<E>(), lib_);
                return;
            }
            const auto& list = *static_cast<const std::vector<E>*>(item.data);
            int32_t capacity = ListCapacity(list.size());
            w_.ClassArray(item.id, capacity, BinaryType::Class, sl::ClassName<E>(), lib_);
            int32_t nulls = 0;
            for (const auto& e : list) {
                const void* key;
                if constexpr (std::is_same_v<E, PlayerCatPtr>)
                    key = e.get();
                else
                    key = &e;
                if (!key) {
                    ++nulls;
                    continue;
                }
                w_.Nulls(nulls);
                nulls = 0;
                using Record = std::conditional_t<std::is_same_v<E, PlayerCatPtr>, PlayerCat, E>;
                Schedule(&Encoder::WriteRecord<Record>, key, RecordTag<Record>());
            }
            w_.Nulls(nulls + capacity - static_cast<int32_t>(list.size()));
        }
    }

    void WriteComparer(const Work& item) {
        w_.SystemClassWithMembersAndTypes(item.id, names_.Comparer(), {});
    }

    template <class V>
    void WriteDictionary(const Work& item) {
        const auto& dict = *static_cast<const Dictionary<int, V>*>(item.data);
        bool withPairs = dict.BucketCount() > 0;
        ClassRecord<Dictionary<int, V>>(item.id, withPairs, [&] {
            const std::array<MemberDef, 4> members = {
                Int("Version"), System("Comparer", names_.Comparer()), Int("HashSize"),
                System("KeyValuePairs", names_.PairsArray<V>())};
            w_.SystemClassWithMembersAndTypes(
                item.id, names_.Of<Dictionary<int, V>>(),
                std::span<const MemberDef>(members.data(), withPairs ? 4 : 3));
        });
        w_.Int32(dict.Version());
        Schedule(&Encoder::WriteComparer, &kComparerObject, kComparerTag);
        w_.Int32(dict.BucketCount());
        if (withPairs) Schedule(&Encoder::WritePairs<V>, &dict, kPairsTag);
    }

    template <class V>
    MemberDef PairValueDef() const {
        if constexpr (std::is_same_v<V, int>)
            return Int("value");
        else
            return Class("value", sl::ClassName<V>(), lib_);
    }

    // The key-value pairs of a dictionary, each one inline as a value type.
    template <class V>
    void WritePairs(const Work& item) {
        const auto& dict = *static_cast<const Dictionary<int, V>*>(item.data);
        const std::string& pairName = names_.Of<PairOf<V>>();
        w_.ClassArray(item.id, dict.Count(), BinaryType::SystemClass, pairName, 0);
        for (const auto& [key, v] : dict) {
            int32_t id = ids_.ValueType();
            ClassRecord<PairOf<V>>(id, false, [&] {
                const std::array<MemberDef, 2> members = {Int("key"), PairValueDef<V>()};
                w_.SystemClassWithMembersAndTypes(id, pairName, members);
            });
            w_.Int32(key);
            if constexpr (std::is_same_v<V, int>) {
                w_.Int32(v);
            } else if constexpr (std::is_same_v<V, PlayerCatPtr>) {
                if (v)
                    Schedule(&Encoder::WriteRecord<PlayerCat>, v.get(), kCatTag);
                else
                    w_.Null();
            } else {
                Schedule(&Encoder::WriteRecord<V>, &v, RecordTag<V>());
            }
        }
    }
};

}  // namespace

std::string EncodeSave(const PlayerSaveData& data, std::string_view libraryName,
                       std::vector<std::string>* clamped) {
    return Encoder(data, libraryName, clamped).Run();
}
