// Reads a PlayerSaveData out of a decoded stream. The walk follows the save file's layout, which is
// a fixed few levels deep, so nothing here recurses on the input: a reference that leads somewhere
// unexpected (another class, a cycle back to the root) is simply the wrong class at that place.
#include <array>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/nrbf_reader.h"
#include "core/save_codec.h"
#include "core/save_layout.h"
#include "core/save_runtime_types.h"

using nrbf::Object;
using nrbf::PrimitiveType;
using nrbf::Value;
namespace sl = save_layout;
using save_types::Sys;

namespace {

// A place in the snapshot, spelled out only when something there is wrong:
// "pPlayerQuests[2].value".
struct Where {
    std::string_view member;
    int index = -1;
    std::string_view field = {};

    Where At(int i) const { return {member, i, {}}; }
    Where Field(std::string_view f) const { return {member, index, f}; }
    std::string str() const {
        std::string s(member);
        if (index >= 0) s += "[" + std::to_string(index) + "]";
        s += field;
        return s;
    }
};

template <class T>
constexpr Sys ListSys() {
    if constexpr (std::is_same_v<T, int>) return Sys::ListInt;
    if constexpr (std::is_same_v<T, PlayerCatPtr>) return Sys::ListCat;
    if constexpr (std::is_same_v<T, PlayerRoupaClass>) return Sys::ListRoupa;
}
template <class V>
constexpr Sys DictionarySys() {
    if constexpr (std::is_same_v<V, int>) return Sys::DictCards;
    if constexpr (std::is_same_v<V, PlayerCatPtr>) return Sys::DictCats;
    if constexpr (std::is_same_v<V, BuscasVar>) return Sys::DictQuests;
}
template <class V>
constexpr Sys PairSys() {
    if constexpr (std::is_same_v<V, int>) return Sys::PairCards;
    if constexpr (std::is_same_v<V, PlayerCatPtr>) return Sys::PairCats;
    if constexpr (std::is_same_v<V, BuscasVar>) return Sys::PairQuests;
}

class SaveReader {
  public:
    explicit SaveReader(const nrbf::Graph& g) : g_(g), verdicts_(g.classes.size(), 0) {}

    nrbf::Result<DecodedSave> Run() {
        DecodedSave out;
        const Object* root = g_.Root();
        if (root->kind != Object::Kind::Class) {
            out.rootClass = root->kind == Object::Kind::String ? "string" : "array";
            return out;
        }
        const auto& ci = g_.ClassOf(*root);
        out.rootClass = std::string(ci.name);
        if (ci.system || ci.name != sl::kSaveClass) return out;
        std::string_view library = g_.libraries.at(ci.libraryId);
        if (library.find_first_of("[]") == std::string_view::npos) gameLibrary_ = library;
        PlayerSaveData d{PlayerSaveData::Blank{}};
        if (!ReadMembers(*root, d, {sl::kSaveClass})) return nrbf::Error{error_, g_.endOffset};
        d.saveLibrary = std::string(library);
        out.data = std::move(d);
        return out;
    }

  private:
    const nrbf::Graph& g_;
    std::string error_;
    // One object per record, however reached: the cat read for each object of the graph.
    std::vector<PlayerCatPtr> cats_;
    // Per class of the stream, which runtime classes it was found to be (two bits each: checked,
    // matches): the pairs of a dictionary share one class, so its name is parsed once.
    std::vector<uint32_t> verdicts_;
    // The library of the root's class, when type names may be compared with it directly.
    std::optional<std::string_view> gameLibrary_;

    bool Fail(const Where& where, std::string_view what) {
        if (error_.empty()) error_ = where.str() + " " + std::string(what);
        return false;
    }

    bool Is(const Object& o, Sys sys) {
        uint32_t& v = verdicts_[o.classIndex];
        uint32_t checked = 1u << (2 * static_cast<int>(sys));
        if (!(v & checked)) {
            const auto& ci = g_.ClassOf(o);
            bool match = ci.system &&
                         ((gameLibrary_ && save_types::IsCanonical(ci.name, sys, *gameLibrary_)) ||
                          save_types::IsSpelledAnyWay(ci.name, sys));
            v |= checked | (match ? checked << 1 : 0);
        }
        return v & (checked << 1);
    }

    bool IsGame(const Object& o, std::string_view cls) {
        const auto& ci = g_.ClassOf(o);
        return !ci.system && ci.name == cls;
    }

    const Object* ClassAt(const Value& v, const Where& where) {
        if (v.kind == Value::Kind::Null) return Fail(where, "is null"), nullptr;
        const Object* o = v.kind == Value::Kind::Ref ? g_.Find(v.ref) : nullptr;
        if (!o || o->kind != Object::Kind::Class) return Fail(where, "is not an object"), nullptr;
        return o;
    }

    // Where each member of a layout lies in a class of the stream, found once per class: the
    // pairs of a dictionary and the cats of a list share their class.
    static constexpr size_t kMostMembers = 32;
    struct Layout {
        uint32_t classIndex;
        const std::string_view* names;
        std::array<uint8_t, kMostMembers> positions;
    };
    std::vector<Layout> layouts_;
    size_t lastLayout_ = 0;

    const Layout* LayoutOf(const Object& o, std::span<const std::string_view> names,
                           const Where& where) {
        if (lastLayout_ < layouts_.size() && layouts_[lastLayout_].classIndex == o.classIndex &&
            layouts_[lastLayout_].names == names.data())
            return &layouts_[lastLayout_];
        for (size_t i = 0; i < layouts_.size(); ++i)
            if (layouts_[i].classIndex == o.classIndex && layouts_[i].names == names.data()) {
                lastLayout_ = i;
                return &layouts_[i];
            }
        const auto& ci = g_.ClassOf(o);
        if (ci.members.size() != names.size()) {
            Fail(where, "has " + std::to_string(ci.members.size()) + " members, expected " +
                            std::to_string(names.size()));
            return nullptr;
        }
        Layout l{o.classIndex, names.data(), {}};
        for (size_t k = 0; k < names.size(); ++k) {
            int i = ci.MemberIndex(names[k]);
            if (i < 0) {
                Fail(where, "has no member " + std::string(names[k]));
                return nullptr;
            }
            l.positions[k] = static_cast<uint8_t>(i);
        }
        if (layouts_.empty()) layouts_.reserve(16);
        layouts_.push_back(l);
        lastLayout_ = layouts_.size() - 1;
        return &layouts_.back();
    }

    // The members of a record, read in the order of its layout.
    class Fields {
      public:
        Fields(SaveReader& r, const Object& o, std::span<const std::string_view> names,
               const Where& where)
            : r_(r), values_(r.g_.Values(o)), names_(names), where_(where) {
            layout_ = r.LayoutOf(o, names, where);
        }

        bool ok() const { return layout_ != nullptr; }

        // The next member's value.
        bool Next(const Value*& v) {
            if (!layout_ || next_ >= names_.size()) return false;
            name_ = names_[next_];
            v = &values_[layout_->positions[next_++]];
            return true;
        }
        bool Prim(PrimitiveType t, const Value*& v) {
            if (!Next(v)) return false;
            if (!v->IsPrimitive(t)) return r_.Fail(Here(), "has the wrong type");
            return true;
        }
        bool Read(int& out) {
            const Value* v;
            if (!Prim(PrimitiveType::Int32, v)) return false;
            out = v->AsInt32();
            return true;
        }
        bool Read(bool& out) {
            const Value* v;
            if (!Prim(PrimitiveType::Boolean, v)) return false;
            out = v->AsBool();
            return true;
        }
        bool Read(double& out) {
            const Value* v;
            if (!Prim(PrimitiveType::Double, v)) return false;
            out = v->AsDouble();
            return true;
        }
        bool Read(eng::DateTime& out) {
            const Value* v;
            if (!Prim(PrimitiveType::DateTime, v)) return false;
            out = eng::DateTime::FromBinary(v->raw);
            if (out.ticks > eng::DateTime::kMaxTicks) return r_.Fail(Here(), "is out of range");
            return true;
        }
        bool Read(std::optional<std::string>& out) {
            const Value* v;
            if (!Next(v)) return false;
            if (v->kind == Value::Kind::Null) {
                out.reset();
                return true;
            }
            const Object* s = v->kind == Value::Kind::Ref ? r_.g_.Find(v->ref) : nullptr;
            if (!s || s->kind != Object::Kind::String) return r_.Fail(Here(), "is not a string");
            out.emplace(r_.g_.Text(*s));
            return true;
        }
        template <class E>
        bool Read(std::vector<E>& out) {
            return r_.ReadList(*this, out);
        }
        template <class V>
        bool Read(Dictionary<int, V>& out) {
            return r_.ReadDictionary(*this, out);
        }
        // A member that refers to an object of a class.
        bool Ref(const Object*& out) {
            const Value* v;
            if (!Next(v)) return false;
            out = r_.ClassAt(*v, Here());
            return out != nullptr;
        }
        // The place of the member read last: "pPlayerAllCats[2].catName".
        Where Here() {
            if (where_.member == sl::kSaveClass) return {name_};
            here_ = std::string(where_.field) + "." + std::string(name_);
            return where_.Field(here_);
        }

      private:
        SaveReader& r_;
        std::span<const Value> values_;
        std::span<const std::string_view> names_;
        const Layout* layout_ = nullptr;
        Where where_;
        size_t next_ = 0;
        std::string_view name_;
        std::string here_;
    };

    // Every member of a record of ours, in the layout table's order.
    template <class T>
    bool ReadMembers(const Object& o, T& out, const Where& where) {
        Fields f(*this, o, sl::MemberNames<T>(), where);
        if (!f.ok()) return false;
        bool ok = true;
        sl::Members(out, [&](std::string_view, auto& field) { ok = ok && f.Read(field); });
        return ok;
    }

    // A record of one of our classes that a value refers to.
    template <class T>
    bool ReadRecord(const Value& v, const Where& where, T& out) {
        const Object* o = ClassAt(v, where);
        if (!o) return false;
        if (!IsGame(*o, sl::ClassName<T>()))
            return Fail(where, "is not a " + std::string(sl::ClassName<T>()));
        return ReadMembers(*o, out, where);
    }

    bool ReadRecord(const Value& v, const Where& where, PlayerCatPtr& out) {
        const Object* o = ClassAt(v, where);
        if (!o) return false;
        size_t index = static_cast<size_t>(o - g_.objects.data());
        if (cats_.empty()) cats_.resize(g_.objects.size());
        if (cats_[index]) {
            out = cats_[index];
            return true;
        }
        if (!IsGame(*o, sl::kCatClass)) return Fail(where, "is not a PlayerCat");
        auto cat = std::make_shared<PlayerCat>(sl::Blank<PlayerCat>());
        if (!ReadMembers(*o, *cat, where)) return false;
        out = cats_[index] = std::move(cat);
        return true;
    }

    // An element of a list or a value of a dictionary.
    template <class E>
    bool ReadElement(const Value& v, const Where& where, E& out) {
        if constexpr (std::is_same_v<E, int>) {
            if (!v.IsPrimitive(PrimitiveType::Int32)) return Fail(where, "is not an Int32");
            out = v.AsInt32();
            return true;
        } else {
            return ReadRecord(v, where, out);
        }
    }

    // A list, read as the record's next member.
    template <class E>
    bool ReadList(Fields& owner, std::vector<E>& out) {
        const Object* list;
        if (!owner.Ref(list)) return false;
        Where where = owner.Here();
        if (!Is(*list, ListSys<E>())) return Fail(where, "is not a list of the right type");
        Fields f(*this, *list, sl::kListMembers, where);
        const Value* items;
        int size, version;
        if (!f.Next(items) || !f.Read(size) || !f.Read(version)) return false;
        const Object* arr = items->kind == Value::Kind::Ref ? g_.Find(items->ref) : nullptr;
        constexpr bool ints = std::is_same_v<E, int>;
        auto wantKind = ints ? Object::Kind::PrimitiveArray : Object::Kind::ObjectArray;
        if (!arr || arr->kind != wantKind || !arr->simple ||
            (ints && arr->elementPrimitive != PrimitiveType::Int32))
            return Fail(where.Field("._items"), "is not an array of the list's type");
        if (size < 0 || size > arr->length) return Fail(where.Field("._size"), "is out of range");
        // Every counted element is in the file (checked below before any is used), so the
        // count is no bigger than what the bytes hold.
        if (!ints && g_.Items(*arr).size() < static_cast<size_t>(size))
            return Fail(where, "holds a null");
        out.resize(static_cast<size_t>(size), sl::Blank<E>());
        if constexpr (ints) {
            auto values = g_.Values(*arr);
            for (int i = 0; i < size; ++i) out[static_cast<size_t>(i)] = values[i].AsInt32();
            return true;
        } else {
            // Null runs cost a file nothing, so a list whose counted part has holes is refused
            // rather than filled: the game never stores a null in a list.
            auto elements = g_.Items(*arr);
            for (int i = 0; i < size; ++i) {
                const auto& [index, v] = elements[static_cast<size_t>(i)];
                if (index != i) return Fail(where.At(i), "is null");
                if (!ReadElement(v, where.At(i), out[static_cast<size_t>(i)])) return false;
            }
            return true;
        }
    }

    // A dictionary with int keys, read as the record's next member.
    template <class V>
    bool ReadDictionary(Fields& owner, Dictionary<int, V>& out) {
        const Object* dict;
        if (!owner.Ref(dict)) return false;
        Where where = owner.Here();
        if (!Is(*dict, DictionarySys<V>()))
            return Fail(where, "is not a dictionary of the right type");
        // "KeyValuePairs" is there exactly when the dictionary has buckets.
        bool full = g_.ClassOf(*dict).members.size() == std::size(sl::kDictionaryMembers);
        Fields f(*this, *dict,
                 std::span<const std::string_view>(sl::kDictionaryMembers).first(full ? 4 : 3),
                 where);
        int version, hashSize;
        const Object* comparer;
        if (!f.Read(version) || !f.Ref(comparer) || !f.Read(hashSize)) return false;
        if (!Is(*comparer, Sys::Comparer) && !Is(*comparer, Sys::ObjectComparer))
            return Fail(where.Field(".Comparer"), "is not the default comparer for Int32 keys");
        if (hashSize < 0) return Fail(where.Field(".HashSize"), "is negative");
        if (full != (hashSize > 0))
            return Fail(where, full ? "has pairs but no buckets" : "has buckets but no pairs");
        std::vector<std::pair<int, V>> pairs;
        if (full) {
            const Value* kv;
            if (!f.Next(kv)) return false;
            const Object* arr = kv->kind == Value::Kind::Ref ? g_.Find(kv->ref) : nullptr;
            if (!arr || arr->kind != Object::Kind::ObjectArray || !arr->simple ||
                g_.Items(*arr).size() != static_cast<size_t>(arr->length))
                return Fail(where.Field(".KeyValuePairs"), "is not an array of pairs");
            pairs.reserve(g_.Items(*arr).size());
            for (const auto& [index, v] : g_.Items(*arr)) {
                Where at = where.At(index);
                const Object* pair = ClassAt(v, at);
                if (!pair) return false;
                if (!Is(*pair, PairSys<V>())) return Fail(at, "is not a key-value pair");
                Fields pf(*this, *pair, sl::kPairMembers, at);
                int key;
                const Value* value;
                if (!pf.Read(key) || !pf.Next(value)) return false;
                V converted{};
                if (!ReadElement(*value, at.Field(".value"), converted)) return false;
                pairs.emplace_back(key, std::move(converted));
            }
        }
        auto restored = Dictionary<int, V>::Restore(version, hashSize, pairs);
        if (!restored) return Fail(where, "holds a key twice");
        out = std::move(*restored);
        return true;
    }
};

}  // namespace

nrbf::Result<DecodedSave> DecodeSaveGraph(std::string_view bytes) {
    auto graph = nrbf::Decode(bytes);
    if (!graph) return graph.error();
    return SaveReader(graph.value()).Run();
}

nrbf::Result<DecodedSave> DecodeSave(std::string_view bytes) {
    if (auto fast = DecodeSaveFast(bytes)) return std::move(*fast);
    return DecodeSaveGraph(bytes);
}
