// Reads a PlayerSaveData out of a decoded stream. The walk follows the save file's layout, which is
// a fixed few levels deep, so nothing here recurses on the input: a reference that leads somewhere
// unexpected (another class, a cycle back to the root) is simply the wrong class at that place.
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/nrbf_reader.h"
#include "core/save_codec.h"
#include "core/save_layout.h"

using nrbf::Object;
using nrbf::PrimitiveType;
using nrbf::Value;
namespace sl = save_layout;

namespace {

// "Base[[Arg, Library],[Arg, Library]]": the base name and each argument's type name (at most
// two: no class of ours has more).
struct GenericName {
    std::string_view base;
    std::string_view args[2];
    int argc = 0;
};

bool SplitGeneric(std::string_view name, GenericName& out) {
    size_t open = name.find('[');
    if (open == std::string_view::npos || name.back() != ']') return false;
    out.base = name.substr(0, open);
    std::string_view inner = name.substr(open + 1, name.size() - open - 2);
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i <= inner.size(); ++i) {
        char c = i < inner.size() ? inner[i] : ',';
        if (c == '[') ++depth;
        if (c == ']') --depth;
        if (depth < 0) return false;
        if (c == ',' && depth == 0) {
            std::string_view arg = inner.substr(start, i - start);
            if (arg.size() < 2 || arg.front() != '[' || arg.back() != ']' || out.argc == 2)
                return false;
            arg = arg.substr(1, arg.size() - 2);
            out.args[out.argc++] = arg.substr(0, arg.find(','));
            start = i + 1;
        }
    }
    return depth == 0;
}

// The runtime classes a save may use, by their base name and type arguments.
enum class Sys : uint8_t {
    ListInt,
    ListCat,
    ListRoupa,
    DictCards,
    DictCats,
    DictQuests,
    PairCards,
    PairCats,
    PairQuests,
    Comparer,
    ObjectComparer,
    kCount
};

struct SysType {
    std::string_view base;
    std::string_view args[2];
    int argc;
};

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
        PlayerSaveData d{PlayerSaveData::Blank{}};
        if (!ReadSave(*root, d)) return nrbf::Error{error_, g_.endOffset};
        d.saveLibrary = std::string(g_.libraries.at(ci.libraryId));
        out.data = std::move(d);
        return out;
    }

  private:
    const nrbf::Graph& g_;
    std::string error_;
    std::unordered_map<int32_t, PlayerCatPtr> cats_;  // one object per record, however reached
    // Per class of the stream, which runtime classes it was found to be (two bits each: checked,
    // matches): the pairs of a dictionary share one class, so its name is parsed once.
    std::vector<uint32_t> verdicts_;

    bool Fail(const Where& where, std::string_view what) {
        if (error_.empty()) error_ = where.str() + " " + std::string(what);
        return false;
    }

    bool Is(const Object& o, Sys sys) {
        uint32_t& v = verdicts_[o.classIndex];
        uint32_t checked = 1u << (2 * static_cast<int>(sys));
        if (!(v & checked)) {
            const auto& ci = g_.ClassOf(o);
            const SysType& t = kSysTypes[static_cast<int>(sys)];
            GenericName n;
            bool match =
                ci.system && SplitGeneric(ci.name, n) && n.base == t.base && n.argc == t.argc;
            for (int i = 0; match && i < t.argc; ++i) match = n.args[i] == t.args[i];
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
    struct Layout {
        uint32_t classIndex;
        const std::string_view* names;
        std::vector<int> positions;
    };
    std::vector<Layout> layouts_;

    const Layout* LayoutOf(const Object& o, std::span<const std::string_view> names,
                           const Where& where) {
        if (layouts_.empty()) layouts_.reserve(16);
        for (const auto& l : layouts_)
            if (l.classIndex == o.classIndex && l.names == names.data()) return &l;
        const auto& ci = g_.ClassOf(o);
        if (ci.members.size() != names.size()) {
            Fail(where, "has " + std::to_string(ci.members.size()) + " members, expected " +
                            std::to_string(names.size()));
            return nullptr;
        }
        Layout l{o.classIndex, names.data(), {}};
        for (auto name : names) {
            int i = ci.MemberIndex(name);
            if (i < 0) {
                Fail(where, "has no member " + std::string(name));
                return nullptr;
            }
            l.positions.push_back(i);
        }
        layouts_.push_back(std::move(l));
        return &layouts_.back();
    }

    // The members of a record of one of our classes, read in the order of its layout.
    class Fields {
      public:
        Fields(SaveReader& r, const Object& o, std::span<const std::string_view> names,
               const Where& where)
            : r_(r), values_(r.g_.Values(o)), names_(names), where_(where) {
            const Layout* l = r.LayoutOf(o, names, where);
            if (l) positions_ = l->positions;
        }

        bool ok() const { return !positions_.empty() || names_.empty(); }

        // The next member's value.
        bool Next(const Value*& v) {
            if (!ok() || next_ >= positions_.size()) return false;
            name_ = names_[next_];
            v = &values_[static_cast<size_t>(positions_[next_++])];
            return true;
        }
        bool Prim(PrimitiveType t, const Value*& v) {
            if (!Next(v)) return false;
            if (!v->IsPrimitive(t)) return r_.Fail(Here(), "has the wrong type");
            return true;
        }
        bool Int(int& out) {
            const Value* v;
            if (!Prim(PrimitiveType::Int32, v)) return false;
            out = v->AsInt32();
            return true;
        }
        bool Bool(bool& out) {
            const Value* v;
            if (!Prim(PrimitiveType::Boolean, v)) return false;
            out = v->AsBool();
            return true;
        }
        bool Double(double& out) {
            const Value* v;
            if (!Prim(PrimitiveType::Double, v)) return false;
            out = v->AsDouble();
            return true;
        }
        bool Date(eng::DateTime& out) {
            const Value* v;
            if (!Prim(PrimitiveType::DateTime, v)) return false;
            out = eng::DateTime::FromBinary(v->raw);
            if (out.ticks > eng::DateTime::kMaxTicks) return r_.Fail(Here(), "is out of range");
            return true;
        }
        bool String(std::optional<std::string>& out) {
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
        std::span<const int> positions_;
        Where where_;
        size_t next_ = 0;
        std::string_view name_;
        std::string here_;
    };

    bool ReadCat(const Value& v, const Where& where, PlayerCatPtr& out) {
        const Object* o = ClassAt(v, where);
        if (!o) return false;
        if (auto it = cats_.find(o->id); it != cats_.end()) {
            out = it->second;
            return true;
        }
        if (!IsGame(*o, sl::kCatClass)) return Fail(where, "is not a PlayerCat");
        Fields f(*this, *o, sl::kCatMembers, where);
        int id, scene, pos, hatId, faceId, bodyId, tailId;
        std::optional<std::string> name;
        bool tired, hat, body, face, tail;
        if (!f.Int(id) || !f.Int(scene) || !f.Int(pos) || !f.String(name) || !f.Bool(tired) ||
            !f.Bool(hat) || !f.Bool(body) || !f.Bool(face) || !f.Bool(tail) || !f.Int(hatId) ||
            !f.Int(faceId) || !f.Int(bodyId) || !f.Int(tailId))
            return false;
        out = std::make_shared<PlayerCat>(id, scene, pos, std::move(name), tired, hat, body, face,
                                          tail, hatId, faceId, bodyId, tailId);
        cats_.emplace(o->id, out);
        return true;
    }

    bool ReadQuest(const Value& v, const Where& where, BuscasVar& out) {
        const Object* o = ClassAt(v, where);
        if (!o) return false;
        if (!IsGame(*o, sl::kQuestClass)) return Fail(where, "is not a BuscasVar");
        Fields f(*this, *o, sl::kQuestMembers, where);
        return f.Int(out.buscaTime) && f.Int(out.buscaReward) && f.Int(out.buscaCurrency) &&
               f.Int(out.buscaAd) && f.Date(out.buscaStarted);
    }

    bool ReadRoupa(const Value& v, const Where& where, PlayerRoupaClass& out) {
        const Object* o = ClassAt(v, where);
        if (!o) return false;
        if (!IsGame(*o, sl::kRoupaClass)) return Fail(where, "is not a PlayerRoupaClass");
        Fields f(*this, *o, sl::kRoupaMembers, where);
        return f.Int(out.roupaId) && f.Int(out.roupaCategory) && f.Bool(out.roupaBusy);
    }

    // A list, read as the root's next member: `begin` learns its count, `each` gets its
    // counted elements.
    template <class Begin, class Each>
    bool ReadList(Fields& root, Sys sys, Begin begin, Each each) {
        const Object* list;
        if (!root.Ref(list)) return false;
        Where where = root.Here();
        if (!Is(*list, sys)) return Fail(where, "is not a list of the right type");
        static constexpr std::string_view kMembers[] = {"_items", "_size", "_version"};
        Fields f(*this, *list, kMembers, where);
        const Value* items;
        int size, version;
        if (!f.Next(items) || !f.Int(size) || !f.Int(version)) return false;
        const Object* arr = items->kind == Value::Kind::Ref ? g_.Find(items->ref) : nullptr;
        bool ints = sys == Sys::ListInt;
        auto wantKind = ints ? Object::Kind::PrimitiveArray : Object::Kind::ObjectArray;
        if (!arr || arr->kind != wantKind || !arr->simple ||
            (ints && arr->elementPrimitive != PrimitiveType::Int32))
            return Fail(where.Field("._items"), "is not an array of the list's type");
        if (size < 0 || size > arr->length) return Fail(where.Field("._size"), "is out of range");
        // Every counted element is in the file (checked below before any is used), so the
        // count is no bigger than what the bytes hold.
        if (!ints && g_.Items(*arr).size() < static_cast<size_t>(size))
            return Fail(where, "holds a null");
        begin(static_cast<size_t>(size));
        if (ints) {
            auto values = g_.Values(*arr);
            for (int i = 0; i < size; ++i)
                if (!each(values[static_cast<size_t>(i)], where.At(i))) return false;
            return true;
        }
        // Null runs cost a file nothing, so a list whose counted part has holes is refused
        // rather than filled: the game never stores a null in a list.
        auto elements = g_.Items(*arr);
        for (int i = 0; i < size; ++i) {
            const auto& [index, v] = elements[static_cast<size_t>(i)];
            if (index != i) return Fail(where.At(i), "is null");
            if (!each(v, where.At(i))) return false;
        }
        return true;
    }

    bool ReadIntList(Fields& root, std::vector<int>& out) {
        return ReadList(
            root, Sys::ListInt, [&](size_t n) { out.reserve(n); },
            [&](const Value& v, const Where&) {
                out.push_back(v.AsInt32());
                return true;
            });
    }

    bool ReadRoupaList(Fields& root, std::vector<PlayerRoupaClass>& out) {
        return ReadList(
            root, Sys::ListRoupa, [&](size_t n) { out.reserve(n); },
            [&](const Value& v, const Where& at) {
                PlayerRoupaClass r;
                if (!ReadRoupa(v, at, r)) return false;
                out.push_back(r);
                return true;
            });
    }

    // A dictionary with int keys, read as the root's next member; `read` turns a pair's value
    // into a V.
    template <class V, class Read>
    bool ReadDictionary(Fields& root, Sys sys, Sys pairSys, Dictionary<int, V>& out, Read read) {
        const Object* dict;
        if (!root.Ref(dict)) return false;
        Where where = root.Here();
        if (!Is(*dict, sys)) return Fail(where, "is not a dictionary of the right type");
        // "KeyValuePairs" is there exactly when the dictionary has buckets.
        static constexpr std::string_view kEmpty[] = {"Version", "Comparer", "HashSize"};
        static constexpr std::string_view kFull[] = {"Version", "Comparer", "HashSize",
                                                     "KeyValuePairs"};
        bool full = g_.ClassOf(*dict).members.size() == std::size(kFull);
        Fields f(*this, *dict,
                 full ? std::span<const std::string_view>(kFull)
                      : std::span<const std::string_view>(kEmpty),
                 where);
        int version, hashSize;
        const Object* comparer;
        if (!f.Int(version) || !f.Ref(comparer) || !f.Int(hashSize)) return false;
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
            static constexpr std::string_view kPairMembers[] = {"key", "value"};
            for (const auto& [index, v] : g_.Items(*arr)) {
                Where at = where.At(index);
                const Object* pair = ClassAt(v, at);
                if (!pair) return false;
                if (!Is(*pair, pairSys)) return Fail(at, "is not a key-value pair");
                Fields pf(*this, *pair, kPairMembers, at);
                int key;
                const Value* value;
                if (!pf.Int(key) || !pf.Next(value)) return false;
                V converted{};
                if (!read(*value, at.Field(".value"), converted)) return false;
                pairs.emplace_back(key, std::move(converted));
            }
        }
        auto restored = Dictionary<int, V>::Restore(version, hashSize, pairs);
        if (!restored) return Fail(where, "holds a key twice");
        out = std::move(*restored);
        return true;
    }

    bool ReadSave(const Object& root, PlayerSaveData& d) {
        Fields f(*this, root, sl::kSaveMembers, {sl::kSaveClass});
        auto readCat = [&](const Value& v, const Where& at, PlayerCatPtr& out) {
            return ReadCat(v, at, out);
        };
        return f.Int(d.pCoins) && f.Int(d.pRuby) &&
               ReadDictionary<int>(f, Sys::DictCards, Sys::PairCards, d.pPlayerCards,
                                   [&](const Value& v, const Where& at, int& out) {
                                       if (!v.IsPrimitive(PrimitiveType::Int32))
                                           return Fail(at, "is not an Int32");
                                       out = v.AsInt32();
                                       return true;
                                   }) &&
               ReadList(
                   f, Sys::ListCat, [&](size_t n) { d.pPlayerAllCats.reserve(n); },
                   [&](const Value& v, const Where& at) {
                       PlayerCatPtr cat;
                       if (!ReadCat(v, at, cat)) return false;
                       d.pPlayerAllCats.push_back(std::move(cat));
                       return true;
                   }) &&
               ReadDictionary<PlayerCatPtr>(f, Sys::DictCats, Sys::PairCats, d.pPlayerActiveCats,
                                            readCat) &&
               ReadIntList(f, d.pPlayerBusyCats) &&
               ReadDictionary<BuscasVar>(f, Sys::DictQuests, Sys::PairQuests, d.pPlayerQuests,
                                         [&](const Value& v, const Where& at, BuscasVar& out) {
                                             return ReadQuest(v, at, out);
                                         }) &&
               f.Int(d.pPlayerBooster) && f.Int(d.pPlayerBoosterGold) &&
               f.Int(d.pPlayerBoosterDiamond) && f.Double(d.pTotalQuests) &&
               f.Int(d.pActiveScene) && ReadIntList(f, d.pPlayerScenes) &&
               ReadIntList(f, d.pPlayerPacks) && f.Bool(d.pDebugMode) && f.Int(d.pAdCount) &&
               f.Date(d.pCatGoldTime) && ReadRoupaList(f, d.pHats) && ReadRoupaList(f, d.pBodys) &&
               ReadRoupaList(f, d.pFaces) && ReadRoupaList(f, d.pTails);
    }
};

}  // namespace

nrbf::Result<DecodedSave> DecodeSave(std::string_view bytes) {
    auto graph = nrbf::Decode(bytes);
    if (!graph) return graph.error();
    return SaveReader(graph.value()).Run();
}
