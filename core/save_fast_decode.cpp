// The quick way through a save file. A file as our writer and the runtime write it holds the root's
// record first, then every object in the order it was first referred to, each class in full the
// first time and by the id of that object after. Such a file is read here in one pass straight
// into a PlayerSaveData, the layout table saying what each member must be: no graph is built in
// between and no member is looked up by name.
//
// Whatever this reader does not expect (records in another order, a member declared otherwise, an
// object shared where the runtime never shares one, a flaw of any kind) makes it answer nothing,
// and DecodeSave hands the file to the graph reader (save_decode.cpp), which reads every valid
// file and names what is wrong with the others. So for any file this reader either gives what
// the graph reader gives or nothing at all; the save fuzzer checks exactly that.
#include <algorithm>
#include <cstring>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "core/nrbf_records.h"
#include "core/nrbf_utf8.h"
#include "core/save_codec.h"
#include "core/save_fast_kinds.h"
#include "core/save_layout.h"
#include "core/save_runtime_types.h"

using nrbf::BinaryType;
using nrbf::PrimitiveType;
using nrbf::RecordType;
using save_types::Sys;
namespace sl = save_layout;

namespace {

using namespace save_fast;

// A quest's place among the pairs of the quest dictionary, read before the quest itself.
struct QuestAt {
    size_t index;
};

// Where an object that is still to come goes.
using Target = std::variant<std::monostate, PlayerSaveData*, std::vector<int>*,
                            std::vector<PlayerCatPtr>*, std::vector<PlayerRoupaClass>*,
                            Dictionary<int, int>*, Dictionary<int, PlayerCatPtr>*,
                            Dictionary<int, BuscasVar>*, PlayerRoupaClass*, QuestAt>;

struct Use {
    Target target;
    int32_t size = 0;     // items: the list's count; pairs: the dictionary's bucket count
    int32_t version = 0;  // pairs: the dictionary's modification count
    uint32_t next = 0;    // the object's next use, plus one
};

// All zero for an id not met yet (the table is cleared in bulk).
struct Slot {
    Kind kind;
    bool defined;
    bool hasClass;    // its class record has been read, so later records may name it
    uint8_t members;  // of its class record: a dictionary that never held an entry has 3
    // Cats: index into cats_; strings: into texts_; other objects to come: first use, plus one.
    uint32_t index;
};
static_assert(std::is_trivial_v<Slot> && Kind::Unseen == Kind{});

class FastReader {
  public:
    explicit FastReader(std::string_view bytes) : in_(bytes) {}

    std::optional<DecodedSave> Run() {
        PlayerSaveData save{PlayerSaveData::Blank{}};
        int32_t rootId;
        if (!Header(rootId) || !Library() || !Expect(rootId, Kind::Save, {&save})) return {};
        for (;;) {
            uint8_t rt;
            int32_t id;
            if (!U8(rt)) return {};
            if (rt == static_cast<uint8_t>(RecordType::MessageEnd)) break;
            if (!I32(id)) return {};
            // Every object but the root's strings and pairs was referred to before its record.
            Slot* s = Find(id);
            if (!s || s->defined || s->kind == Kind::Unseen) return {};
            s->defined = true;
            --unresolved_;
            if (!Object(rt, id, *s)) return {};
        }
        if (unresolved_ != 0) return {};
        if (questDict_ && !Restore(*questDict_, questPairs_)) return {};
        save.saveLibrary = std::string(library_);
        DecodedSave out;
        out.rootClass = std::string(sl::kSaveClass);
        out.data = std::move(save);
        return out;
    }

  private:
    std::string_view in_;
    size_t pos_ = 0;
    std::string_view library_;
    int32_t libraryId_ = 0;
    std::vector<Slot> slots_;  // by object id
    // Pairs are values written inline with ids of their own, below zero and falling: the last
    // one handed out, and per kind of pair the one whose record gave its class in full.
    int32_t lastPairId_ = 0;
    struct PairClass {
        int32_t id = 0;
        uint8_t members = 0;
    };
    PairClass pairClasses_[3];
    std::vector<Use> uses_;
    std::vector<PlayerCatPtr> cats_;
    std::vector<std::string_view> texts_;
    std::vector<std::pair<int, BuscasVar>> questPairs_;
    std::optional<Use> questDict_;
    size_t unresolved_ = 0;  // objects referred to whose record has not come yet

    size_t Left() const { return in_.size() - pos_; }

    bool U8(uint8_t& v) {
        if (Left() < 1) return false;
        v = static_cast<uint8_t>(in_[pos_++]);
        return true;
    }
    template <class T>
    bool Fixed(T& v) {
        if (Left() < sizeof(T)) return false;
        std::memcpy(&v, in_.data() + pos_, sizeof(T));
        pos_ += sizeof(T);
        return true;
    }
    bool I32(int32_t& v) { return Fixed(v); }
    bool Byte(uint8_t want) {
        uint8_t b;
        return U8(b) && b == want;
    }
    bool Record(RecordType want) { return Byte(static_cast<uint8_t>(want)); }

    // A length-prefixed string, unchecked: for names compared with ours, which are ASCII.
    bool Lps(std::string_view& out) {
        uint32_t len = 0;
        for (int i = 0;; ++i) {
            uint8_t byte;
            if (!U8(byte)) return false;
            if (i == 4 && byte > 0x07) return false;
            len |= static_cast<uint32_t>(byte & 0x7F) << (7 * i);
            if (!(byte & 0x80)) break;
        }
        if (len > Left()) return false;
        out = in_.substr(pos_, len);
        pos_ += len;
        return true;
    }
    // A length-prefixed string that is kept or passed on: it must be UTF-8.
    bool Text(std::string_view& out) { return Lps(out) && nrbf::ValidUtf8(out); }

    bool Header(int32_t& rootId) {
        int32_t headerId, major, minor;
        return Record(RecordType::SerializedStreamHeader) && I32(rootId) && I32(headerId) &&
               I32(major) && I32(minor) && major == nrbf::kMajorVersion &&
               minor == nrbf::kMinorVersion;
    }

    // The game's library, which the runtime writes before the root. Type names are compared with
    // it piece by piece, which only holds for a name without brackets.
    bool Library() {
        return Record(RecordType::BinaryLibrary) && I32(libraryId_) && Text(library_) &&
               library_.find('[') == std::string_view::npos &&
               library_.find(']') == std::string_view::npos;
    }

    // The ids of objects (all but the pairs) count up from one; one beyond the stream's length is
    // never handed out.
    Slot* Find(int32_t id) {
        return id > 0 && static_cast<size_t>(id) < slots_.size() ? &slots_[static_cast<size_t>(id)]
                                                                 : nullptr;
    }
    // The same, making room: earlier results of Find and Cell may move.
    Slot* Cell(int32_t id) {
        if (id <= 0 || static_cast<size_t>(id) >= in_.size()) return nullptr;
        size_t at = static_cast<size_t>(id);
        // A save hands out about one id per 44 bytes: room for all of them at once.
        if (at >= slots_.size())
            slots_.resize(std::max({at + 1, slots_.size() * 2, in_.size() / 32 + 16}));
        return &slots_[at];
    }

    // A reference to an object still to come, which is to be of `kind` and go to `use.target`.
    // Only an items array may be used twice: the runtime shares one among the empty lists.
    bool Expect(int32_t id, Kind kind, Use use) {
        Slot* s = Cell(id);
        if (!s || s->defined) return false;
        if (s->kind == Kind::Unseen) {
            s->kind = kind;
            ++unresolved_;
        } else if (s->kind != kind ||
                   (kind != Kind::ItemsInt && kind != Kind::ItemsCat && kind != Kind::ItemsRoupa)) {
            return false;
        }
        use.next = s->index;
        uses_.push_back(use);
        s->index = static_cast<uint32_t>(uses_.size());
        return true;
    }
    Use& FirstUse(const Slot& s) { return uses_[s.index - 1]; }

    // Objects that may be referred to from many places, before or after their record.
    bool Shared(int32_t id, Kind kind, uint32_t* index = nullptr) {
        Slot* s = Cell(id);
        if (!s) return false;
        if (s->kind == Kind::Unseen) {
            s->kind = kind;
            ++unresolved_;
            if (kind == Kind::Cat) {
                s->index = static_cast<uint32_t>(cats_.size());
                cats_.push_back(std::make_shared<PlayerCat>(sl::Blank<PlayerCat>()));
            }
        } else if (s->kind != kind) {
            return false;
        }
        if (index) *index = s->index;
        return true;
    }
    bool Cat(int32_t id, PlayerCatPtr& out) {
        uint32_t index;
        if (!Shared(id, Kind::Cat, &index)) return false;
        out = cats_[index];
        return true;
    }

    // A member or element that refers to an object written as a record of its own.
    bool Reference(int32_t& id) { return Record(RecordType::MemberReference) && I32(id); }

    // The head of a class record for an object of `kind`: the class in full, as the layout
    // declares it, or the id of an object of the same kind whose record gave it in full.
    bool ClassHead(uint8_t rt, Kind kind, uint8_t& members) {
        if (rt != static_cast<uint8_t>(RecordType::ClassWithId))
            return FullClass(rt, kind, members);
        int32_t metadataId;
        if (!I32(metadataId)) return false;
        if (IsPairKind(kind)) {
            const PairClass& first = pairClasses_[PairIndex(kind)];
            members = first.members;
            return first.id != 0 && metadataId == first.id;
        }
        const Slot* meta = Find(metadataId);
        if (!meta || !meta->hasClass || meta->kind != kind) return false;
        members = meta->members;
        return true;
    }

    bool FullClass(uint8_t rt, Kind kind, uint8_t& members) {
        const bool game = IsGameKind(kind);
        auto full = game ? RecordType::ClassWithMembersAndTypes
                         : RecordType::SystemClassWithMembersAndTypes;
        std::string_view name;
        int32_t count;
        if (rt != static_cast<uint8_t>(full) || !Lps(name) || !IsClass(name, kind) || !I32(count))
            return false;
        std::span<const MemberSpec> expected = SpecsOf(kind);
        // A dictionary that never held an entry has no KeyValuePairs.
        bool dictionary = expected.data() == kDictionarySpecs;
        if (static_cast<size_t>(count) != expected.size() &&
            !(dictionary && static_cast<size_t>(count) == expected.size() - 1))
            return false;
        expected = expected.first(static_cast<size_t>(count));
        for (const auto& m : expected) {
            std::string_view n;
            if (!Lps(n) || n != m.name) return false;
        }
        for (const auto& m : expected)
            if (!Byte(static_cast<uint8_t>(m.type))) return false;
        for (const auto& m : expected) {
            std::string_view declared;  // the graph reader does not look at these names either
            int32_t lib;
            switch (m.type) {
                case BinaryType::Primitive:
                case BinaryType::PrimitiveArray:
                    if (!Byte(static_cast<uint8_t>(m.primitive))) return false;
                    break;
                case BinaryType::SystemClass:
                    if (!Text(declared)) return false;
                    break;
                case BinaryType::Class:
                    if (!Text(declared) || !I32(lib) || lib != libraryId_) return false;
                    break;
                default:  // a string has nothing more
                    break;
            }
        }
        int32_t lib;
        if (game && (!I32(lib) || lib != libraryId_)) return false;
        members = static_cast<uint8_t>(count);
        return true;
    }

    bool IsClass(std::string_view name, Kind kind) const {
        if (IsGameKind(kind)) return name == GameClassOf(kind);
        if (kind == Kind::Comparer)
            return save_types::IsCanonical(name, Sys::Comparer, library_) ||
                   save_types::IsCanonical(name, Sys::ObjectComparer, library_);
        return save_types::IsCanonical(name, SysOf(kind), library_);
    }

    // The record of an object referred to before; `s` is its slot, already marked as come.
    bool Object(uint8_t rt, int32_t id, Slot& s) {
        const Slot slot = s;  // reading may move the slots
        switch (slot.kind) {
            case Kind::ItemsInt:
                return rt == static_cast<uint8_t>(RecordType::ArraySinglePrimitive) &&
                       IntItems(slot);
            case Kind::ItemsCat:
                return IsArray(rt) && RecordItems<PlayerCatPtr>(slot);
            case Kind::ItemsRoupa:
                return IsArray(rt) && RecordItems<PlayerRoupaClass>(slot);
            case Kind::PairsCards:
                return IsArray(rt) && Pairs<int>(slot);
            case Kind::PairsCats:
                return IsArray(rt) && Pairs<PlayerCatPtr>(slot);
            case Kind::PairsQuests:
                return IsArray(rt) && Pairs<BuscasVar>(slot);
            default:
                break;
        }
        uint8_t members;
        if (!ClassHead(rt, slot.kind, members)) return false;
        Slot* again = Find(id);
        again->hasClass = true;
        again->members = members;
        switch (slot.kind) {
            case Kind::Save:
                return Members(*std::get<PlayerSaveData*>(FirstUse(slot).target));
            case Kind::Cat:
                return Members(*cats_[slot.index]);
            case Kind::Quest:
                return Members(questPairs_[std::get<QuestAt>(FirstUse(slot).target).index].second);
            case Kind::Roupa:
                return Members(*std::get<PlayerRoupaClass*>(FirstUse(slot).target));
            case Kind::ListInt:
                return List<int>(slot);
            case Kind::ListCat:
                return List<PlayerCatPtr>(slot);
            case Kind::ListRoupa:
                return List<PlayerRoupaClass>(slot);
            case Kind::DictCards:
                return Dict<int>(slot, members);
            case Kind::DictCats:
                return Dict<PlayerCatPtr>(slot, members);
            case Kind::DictQuests:
                return Dict<BuscasVar>(slot, members);
            case Kind::Comparer:
                return true;
            default:
                return false;  // a pair or a string never stands alone
        }
    }

    static bool IsArray(uint8_t rt) { return rt == static_cast<uint8_t>(RecordType::BinaryArray); }

    // Every member of a record of ours, in the layout table's order.
    template <class T>
    bool Members(T& out) {
        bool ok = true;
        sl::Members(out, [&](std::string_view, auto& field) { ok = ok && Member(field); });
        return ok;
    }
    bool Member(int& v) { return I32(v); }
    bool Member(bool& v) {
        uint8_t b;
        if (!U8(b)) return false;
        v = b != 0;
        return true;
    }
    bool Member(double& v) { return Fixed(v); }
    bool Member(eng::DateTime& v) {
        uint64_t raw;
        if (!Fixed(raw)) return false;
        v = eng::DateTime::FromBinary(raw);
        return v.ticks <= eng::DateTime::kMaxTicks;
    }
    // A string comes inline where it is first met, and by reference to that after.
    bool Member(std::optional<std::string>& v) {
        uint8_t rt;
        int32_t id;
        if (!U8(rt)) return false;
        if (rt == static_cast<uint8_t>(RecordType::ObjectNull)) {
            v.reset();
            return true;
        }
        if (!I32(id)) return false;
        if (rt == static_cast<uint8_t>(RecordType::MemberReference)) {
            const Slot* s = Find(id);
            if (!s || s->kind != Kind::String) return false;
            v.emplace(texts_[s->index]);
            return true;
        }
        std::string_view text;
        if (rt != static_cast<uint8_t>(RecordType::BinaryObjectString)) return false;
        Slot* s = Cell(id);
        if (!s || s->kind != Kind::Unseen || !Text(text)) return false;
        *s = {Kind::String, true, false, 0, static_cast<uint32_t>(texts_.size())};
        texts_.push_back(text);
        v.emplace(text);
        return true;
    }
    template <class E>
    bool Member(std::vector<E>& v) {
        int32_t id;
        return Reference(id) && Expect(id, ListKind<E>(), {&v});
    }
    template <class V>
    bool Member(Dictionary<int, V>& v) {
        int32_t id;
        return Reference(id) && Expect(id, DictKind<V>(), {&v});
    }

    // A list's members: where its items are, how many count, its modification count (which the
    // writer makes anew).
    template <class E>
    bool List(const Slot& slot) {
        auto* out = std::get<std::vector<E>*>(FirstUse(slot).target);
        int32_t items, size, version;
        if (!Reference(items) || !I32(size) || !I32(version) || size < 0) return false;
        return Expect(items, ItemsKind<E>(), {out, size});
    }

    bool IntItems(const Slot& slot) {
        int32_t length;
        if (!I32(length) || length < 0 || !Byte(static_cast<uint8_t>(PrimitiveType::Int32)) ||
            static_cast<size_t>(length) > Left() / sizeof(int32_t))
            return false;
        const char* values = in_.data() + pos_;
        pos_ += static_cast<size_t>(length) * sizeof(int32_t);
        for (uint32_t u = slot.index; u; u = uses_[u - 1].next) {
            const Use& use = uses_[u - 1];
            if (use.size > length) return false;
            auto& out = *std::get<std::vector<int>*>(use.target);
            out.resize(static_cast<size_t>(use.size));
            if (!out.empty()) std::memcpy(out.data(), values, out.size() * sizeof(int32_t));
        }
        return true;
    }

    // The head of a one-dimensional array of records whose elements are declared as `element`.
    bool ArrayHead(BinaryType element, int32_t& length) {
        int32_t rank, lib;
        std::string_view elementClass;  // the elements' own records say what they are
        if (!Byte(static_cast<uint8_t>(nrbf::BinaryArrayType::Single)) || !I32(rank) || rank != 1 ||
            !I32(length) || length < 0 || !Byte(static_cast<uint8_t>(element)) ||
            !Text(elementClass))
            return false;
        return element != BinaryType::Class || (I32(lib) && lib == libraryId_);
    }

    // The items of a list of records: its counted elements, then nulls up to its capacity (the
    // runtime clears what it removes).
    template <class E>
    bool RecordItems(const Slot& slot) {
        int32_t length;
        if (!ArrayHead(BinaryType::Class, length)) return false;
        const Use use = FirstUse(slot);
        if (use.next != 0) {
            // Shared by lists that are all empty, as the runtime shares it.
            for (uint32_t u = slot.index; u; u = uses_[u - 1].next)
                if (uses_[u - 1].size != 0) return false;
        }
        // Each counted element is a reference of five bytes.
        if (use.size > length || static_cast<size_t>(use.size) > Left() / 5) return false;
        auto& out = *std::get<std::vector<E>*>(use.target);
        out.resize(static_cast<size_t>(use.size), sl::Blank<E>());
        for (auto& element : out) {
            int32_t id;
            if (!Reference(id)) return false;
            if constexpr (std::is_same_v<E, PlayerCatPtr>) {
                if (!Cat(id, element)) return false;
            } else if (!Expect(id, Kind::Roupa, {&element})) {
                return false;
            }
        }
        return Nulls(length - use.size);
    }

    // Exactly `count` nulls, in runs of any length.
    bool Nulls(int32_t count) {
        while (count > 0) {
            uint8_t rt;
            if (!U8(rt)) return false;
            int32_t n;
            if (rt == static_cast<uint8_t>(RecordType::ObjectNull)) {
                n = 1;
            } else if (rt == static_cast<uint8_t>(RecordType::ObjectNullMultiple256)) {
                uint8_t b;
                if (!U8(b)) return false;
                n = b;
            } else if (rt != static_cast<uint8_t>(RecordType::ObjectNullMultiple) || !I32(n)) {
                return false;
            }
            if (n < 1 || n > count) return false;
            count -= n;
        }
        return true;
    }

    // A dictionary's members: its modification count, the shared comparer, its bucket count and,
    // when it has buckets, where its pairs are.
    template <class V>
    bool Dict(const Slot& slot, uint8_t members) {
        auto* out = std::get<Dictionary<int, V>*>(FirstUse(slot).target);
        int32_t version, comparer, hashSize;
        if (!I32(version) || !Reference(comparer) || !Shared(comparer, Kind::Comparer) ||
            !I32(hashSize) || hashSize < 0)
            return false;
        const bool withPairs = members == std::size(kDictionarySpecs);
        if (withPairs != (hashSize > 0)) return false;
        if (!withPairs) {
            std::vector<std::pair<int, V>> none;
            return Restore({out, 0, version}, none);
        }
        int32_t pairs;
        return Reference(pairs) && Expect(pairs, PairsKind<V>(), {out, hashSize, version});
    }

    template <class V>
    bool Restore(const Use& use, std::vector<std::pair<int, V>>& pairs) {
        auto restored = Dictionary<int, V>::Restore(use.version, use.size, pairs);
        if (!restored) return false;  // a key twice
        *std::get<Dictionary<int, V>*>(use.target) = std::move(*restored);
        return true;
    }

    // A dictionary's pairs, each written inline as a value type. Quests come after their pairs,
    // so that dictionary is made once the stream has ended.
    template <class V>
    bool Pairs(const Slot& slot) {
        int32_t length;
        // Each pair takes more than nine bytes: that bounds what is reserved.
        if (!ArrayHead(BinaryType::SystemClass, length) || static_cast<size_t>(length) > Left() / 9)
            return false;
        const Use use = FirstUse(slot);
        if (std::is_same_v<V, BuscasVar> && questDict_) return false;
        std::vector<std::pair<int, V>> local;
        auto& pairs = [&]() -> std::vector<std::pair<int, V>>& {
            if constexpr (std::is_same_v<V, BuscasVar>)
                return questPairs_;
            else
                return local;
        }();
        pairs.reserve(static_cast<size_t>(length));
        for (int32_t i = 0; i < length; ++i) {
            uint8_t rt, members;
            int32_t id, key;
            if (!U8(rt) || !I32(id) || id >= lastPairId_ || !ClassHead(rt, PairKind<V>(), members))
                return false;
            lastPairId_ = id;
            PairClass& first = pairClasses_[PairIndex(PairKind<V>())];
            if (first.id == 0) first = {id, members};
            if (!I32(key)) return false;
            auto& [k, value] = pairs.emplace_back(key, V{});
            (void)k;
            if constexpr (std::is_same_v<V, int>) {
                if (!I32(value)) return false;
            } else {
                int32_t ref;
                if (!Reference(ref)) return false;
                if constexpr (std::is_same_v<V, PlayerCatPtr>) {
                    if (!Cat(ref, value)) return false;
                } else if (!Expect(ref, Kind::Quest, {QuestAt{pairs.size() - 1}})) {
                    return false;
                }
            }
        }
        if constexpr (std::is_same_v<V, BuscasVar>) {
            questDict_ = use;
            return true;
        } else {
            return Restore(use, pairs);
        }
    }
};

}  // namespace

std::optional<DecodedSave> DecodeSaveFast(std::string_view bytes) {
    return FastReader(bytes).Run();
}
