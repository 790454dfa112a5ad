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

// "Base[[Arg, Library],[Arg, Library]]": the base name and each argument's type name.
bool SplitGeneric(std::string_view name, std::string_view& base,
                  std::vector<std::string_view>& args) {
    size_t open = name.find('[');
    if (open == std::string_view::npos || name.back() != ']') return false;
    base = name.substr(0, open);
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
            if (arg.size() < 2 || arg.front() != '[' || arg.back() != ']') return false;
            arg = arg.substr(1, arg.size() - 2);
            args.push_back(arg.substr(0, arg.find(',')));
            start = i + 1;
        }
    }
    return depth == 0;
}

bool IsGeneric(std::string_view name, std::string_view base,
               std::initializer_list<std::string_view> args) {
    std::string_view b;
    std::vector<std::string_view> a;
    if (!SplitGeneric(name, b, a) || b != base || a.size() != args.size()) return false;
    size_t i = 0;
    for (auto want : args)
        if (a[i++] != want) return false;
    return true;
}

class SaveReader {
  public:
    explicit SaveReader(const nrbf::Graph& g) : g_(g) {}

    nrbf::Result<DecodedSave> Run() {
        DecodedSave out;
        const Object* root = g_.Root();
        if (root->kind != Object::Kind::Class) {
            out.rootClass = root->kind == Object::Kind::String ? "string" : "array";
            return out;
        }
        const auto& ci = g_.ClassOf(*root);
        out.rootClass = ci.name;
        if (ci.system || ci.name != sl::kSaveClass) return out;
        PlayerSaveData d{PlayerSaveData::Blank{}};
        if (!ReadSave(*root, d)) return nrbf::Error{error_, g_.endOffset};
        out.data = std::move(d);
        return out;
    }

  private:
    const nrbf::Graph& g_;
    std::string error_;
    std::unordered_map<int32_t, PlayerCatPtr> cats_;  // one object per record, however reached

    bool Fail(std::string message) {
        if (error_.empty()) error_ = std::move(message);
        return false;
    }

    // A record of one of our classes with exactly the expected members.
    class Fields {
      public:
        Fields(SaveReader& r, const Object& o, std::string_view what)
            : r_(r), o_(o), ci_(r.g_.ClassOf(o)), what_(what) {}

        bool Expect(std::span<const std::string_view> names) {
            if (ci_.memberNames.size() != names.size())
                return r_.Fail(std::string(what_) + " has " +
                               std::to_string(ci_.memberNames.size()) + " members, expected " +
                               std::to_string(names.size()));
            return true;
        }
        bool Get(std::string_view name, const Value*& v) {
            int i = ci_.MemberIndex(name);
            if (i < 0) return r_.Fail(std::string(what_) + " has no member " + std::string(name));
            v = &o_.values[static_cast<size_t>(i)];
            return true;
        }
        bool Prim(std::string_view name, PrimitiveType t, const Value*& v) {
            if (!Get(name, v)) return false;
            if (!v->IsPrimitive(t))
                return r_.Fail(std::string(what_) + "." + std::string(name) +
                               " has the wrong type");
            return true;
        }
        bool Int(std::string_view name, int& out) {
            const Value* v;
            if (!Prim(name, PrimitiveType::Int32, v)) return false;
            out = v->AsInt32();
            return true;
        }
        bool Bool(std::string_view name, bool& out) {
            const Value* v;
            if (!Prim(name, PrimitiveType::Boolean, v)) return false;
            out = v->AsBool();
            return true;
        }
        bool Double(std::string_view name, double& out) {
            const Value* v;
            if (!Prim(name, PrimitiveType::Double, v)) return false;
            out = v->AsDouble();
            return true;
        }
        bool Date(std::string_view name, eng::DateTime& out) {
            const Value* v;
            if (!Prim(name, PrimitiveType::DateTime, v)) return false;
            out = eng::DateTime::FromBinary(v->raw);
            if (out.ticks > eng::DateTime::kMaxTicks)
                return r_.Fail(std::string(what_) + "." + std::string(name) + " is out of range");
            return true;
        }
        bool String(std::string_view name, std::optional<std::string>& out) {
            const Value* v;
            if (!Get(name, v)) return false;
            if (v->kind == Value::Kind::Null) {
                out.reset();
                return true;
            }
            const Object* s = v->kind == Value::Kind::Ref ? r_.g_.Find(v->ref) : nullptr;
            if (!s || s->kind != Object::Kind::String)
                return r_.Fail(std::string(what_) + "." + std::string(name) + " is not a string");
            out = s->text;
            return true;
        }
        // A member that refers to an object of a class.
        bool Ref(std::string_view name, const Object*& out) {
            const Value* v;
            if (!Get(name, v)) return false;
            out = r_.ClassAt(*v, std::string(what_) + "." + std::string(name));
            return out != nullptr;
        }

      private:
        SaveReader& r_;
        const Object& o_;
        const nrbf::ClassInfo& ci_;
        std::string_view what_;
    };

    const Object* ClassAt(const Value& v, const std::string& what) {
        if (v.kind == Value::Kind::Null) return Fail(what + " is null"), nullptr;
        const Object* o = v.kind == Value::Kind::Ref ? g_.Find(v.ref) : nullptr;
        if (!o || o->kind != Object::Kind::Class) return Fail(what + " is not an object"), nullptr;
        return o;
    }

    bool IsGame(const Object& o, std::string_view cls) {
        const auto& ci = g_.ClassOf(o);
        return !ci.system && ci.name == cls;
    }

    bool IsSystem(const Object& o, std::string_view base,
                  std::initializer_list<std::string_view> args) {
        const auto& ci = g_.ClassOf(o);
        return IsGeneric(ci.name, base, args);
    }

    bool ReadCat(const Value& v, const std::string& what, PlayerCatPtr& out) {
        const Object* o = ClassAt(v, what);
        if (!o) return false;
        if (auto it = cats_.find(o->id); it != cats_.end()) {
            out = it->second;
            return true;
        }
        if (!IsGame(*o, sl::kCatClass)) return Fail(what + " is not a PlayerCat");
        Fields f(*this, *o, sl::kCatClass);
        int id, scene, pos, hatId, faceId, bodyId, tailId;
        std::optional<std::string> name;
        bool tired, hat, body, face, tail;
        if (!f.Expect(sl::kCatMembers) || !f.Int("catId", id) || !f.Int("catSceneId", scene) ||
            !f.Int("catPosId", pos) || !f.String("catName", name) || !f.Bool("tiredOut", tired) ||
            !f.Bool("cHat", hat) || !f.Bool("cBody", body) || !f.Bool("cFace", face) ||
            !f.Bool("cTail", tail) || !f.Int("cHatId", hatId) || !f.Int("cFaceId", faceId) ||
            !f.Int("cBodyId", bodyId) || !f.Int("cTailId", tailId))
            return false;
        out = std::make_shared<PlayerCat>(id, scene, pos, std::move(name), tired, hat, body, face,
                                          tail, hatId, faceId, bodyId, tailId);
        cats_.emplace(o->id, out);
        return true;
    }

    bool ReadQuest(const Value& v, const std::string& what, BuscasVar& out) {
        const Object* o = ClassAt(v, what);
        if (!o) return false;
        if (!IsGame(*o, sl::kQuestClass)) return Fail(what + " is not a BuscasVar");
        Fields f(*this, *o, sl::kQuestClass);
        return f.Expect(sl::kQuestMembers) && f.Int("buscaTime", out.buscaTime) &&
               f.Int("buscaReward", out.buscaReward) && f.Int("buscaCurrency", out.buscaCurrency) &&
               f.Int("buscaAd", out.buscaAd) && f.Date("buscaStarted", out.buscaStarted);
    }

    bool ReadRoupa(const Value& v, const std::string& what, PlayerRoupaClass& out) {
        const Object* o = ClassAt(v, what);
        if (!o) return false;
        if (!IsGame(*o, sl::kRoupaClass)) return Fail(what + " is not a PlayerRoupaClass");
        Fields f(*this, *o, sl::kRoupaClass);
        return f.Expect(sl::kRoupaMembers) && f.Int("roupaId", out.roupaId) &&
               f.Int("roupaCategory", out.roupaCategory) && f.Bool("roupaBusy", out.roupaBusy);
    }

    // The list's record and its items array; the counted elements go to `each`.
    template <class Each>
    bool ReadList(const Object& list, const std::string& what, std::string_view element,
                  Each each) {
        if (!IsSystem(list, sl::kList, {element}))
            return Fail(what + " is not a list of " + std::string(element));
        Fields f(*this, list, what);
        static constexpr std::string_view kMembers[] = {"_items", "_size", "_version"};
        const Value* items;
        int size, version;
        if (!f.Expect(kMembers) || !f.Get("_items", items) || !f.Int("_size", size) ||
            !f.Int("_version", version))
            return false;
        const Object* arr = items->kind == Value::Kind::Ref ? g_.Find(items->ref) : nullptr;
        bool ints = element == sl::kInt32;
        auto wantKind = ints ? Object::Kind::PrimitiveArray : Object::Kind::ObjectArray;
        if (!arr || arr->kind != wantKind || !arr->simple ||
            (ints && arr->elementPrimitive != PrimitiveType::Int32))
            return Fail(what + "._items is not an array of " + std::string(element));
        if (size < 0 || size > arr->length) return Fail(what + "._size is out of range");
        if (ints) {
            for (int i = 0; i < size; ++i)
                if (!each(arr->values[static_cast<size_t>(i)], i)) return false;
            return true;
        }
        // Null runs cost a file nothing, so a list whose counted part has holes is refused
        // rather than filled: the game never stores a null in a list.
        if (arr->items.size() < static_cast<size_t>(size)) return Fail(what + " holds a null");
        for (int i = 0; i < size; ++i) {
            const auto& [index, v] = arr->items[static_cast<size_t>(i)];
            if (index != i) return Fail(what + " holds a null");
            if (!each(v, i)) return false;
        }
        return true;
    }

    bool ReadIntList(const Object& root, std::string_view member, std::vector<int>& out) {
        Fields f(*this, root, sl::kSaveClass);
        const Object* list;
        std::string what(member);
        if (!f.Ref(member, list)) return false;
        return ReadList(*list, what, sl::kInt32, [&](const Value& v, int) {
            out.push_back(v.AsInt32());
            return true;
        });
    }

    bool ReadRoupaList(const Object& root, std::string_view member,
                       std::vector<PlayerRoupaClass>& out) {
        Fields f(*this, root, sl::kSaveClass);
        const Object* list;
        std::string what(member);
        if (!f.Ref(member, list)) return false;
        return ReadList(*list, what, sl::kRoupaClass, [&](const Value& v, int i) {
            PlayerRoupaClass r;
            if (!ReadRoupa(v, what + "[" + std::to_string(i) + "]", r)) return false;
            out.push_back(r);
            return true;
        });
    }

    // A dictionary with int keys; `read` turns one pair's value into a V.
    template <class V, class Read>
    bool ReadDictionary(const Object& root, std::string_view member, std::string_view valueType,
                        Dictionary<int, V>& out, Read read) {
        Fields rf(*this, root, sl::kSaveClass);
        const Object* dict;
        std::string what(member);
        if (!rf.Ref(member, dict)) return false;
        if (!IsSystem(*dict, sl::kDictionary, {sl::kInt32, valueType}))
            return Fail(what + " is not a dictionary from Int32 to " + std::string(valueType));
        Fields f(*this, *dict, what);
        int version, hashSize;
        const Object* comparer;
        if (!f.Int("Version", version) || !f.Ref("Comparer", comparer) ||
            !f.Int("HashSize", hashSize))
            return false;
        if (!IsSystem(*comparer, sl::kComparer, {sl::kInt32}) &&
            !IsSystem(*comparer, sl::kObjectComparer, {sl::kInt32}))
            return Fail(what + ".Comparer is not the default comparer for Int32 keys");
        if (hashSize < 0) return Fail(what + ".HashSize is negative");
        std::vector<std::pair<int, V>> pairs;
        if (hashSize == 0) {
            static constexpr std::string_view kMembers[] = {"Version", "Comparer", "HashSize"};
            if (!f.Expect(kMembers)) return false;
        } else {
            static constexpr std::string_view kMembers[] = {"Version", "Comparer", "HashSize",
                                                            "KeyValuePairs"};
            const Value* kv;
            if (!f.Expect(kMembers) || !f.Get("KeyValuePairs", kv)) return false;
            const Object* arr = kv->kind == Value::Kind::Ref ? g_.Find(kv->ref) : nullptr;
            if (!arr || arr->kind != Object::Kind::ObjectArray || !arr->simple ||
                arr->items.size() != static_cast<size_t>(arr->length))
                return Fail(what + ".KeyValuePairs is not an array of pairs");
            pairs.reserve(arr->items.size());
            for (const auto& [index, v] : arr->items) {
                std::string at = what + "[" + std::to_string(index) + "]";
                const Object* pair = ClassAt(v, at);
                if (!pair) return false;
                if (!IsSystem(*pair, sl::kPair, {sl::kInt32, valueType}))
                    return Fail(at + " is not a key-value pair");
                Fields pf(*this, *pair, at);
                static constexpr std::string_view kPairMembers[] = {"key", "value"};
                int key;
                const Value* value;
                if (!pf.Expect(kPairMembers) || !pf.Int("key", key) || !pf.Get("value", value))
                    return false;
                V converted{};
                if (!read(*value, at, converted)) return false;
                pairs.emplace_back(key, std::move(converted));
            }
        }
        auto restored = Dictionary<int, V>::Restore(version, hashSize, pairs);
        if (!restored) return Fail(what + " holds a key twice");
        out = std::move(*restored);
        return true;
    }

    bool ReadSave(const Object& root, PlayerSaveData& d) {
        Fields f(*this, root, sl::kSaveClass);
        if (!f.Expect(sl::kSaveMembers) || !f.Int("pCoins", d.pCoins) || !f.Int("pRuby", d.pRuby))
            return false;
        if (!ReadDictionary<int>(root, "pPlayerCards", sl::kInt32, d.pPlayerCards,
                                 [&](const Value& v, const std::string& at, int& out) {
                                     if (!v.IsPrimitive(PrimitiveType::Int32))
                                         return Fail(at + ".value is not an Int32");
                                     out = v.AsInt32();
                                     return true;
                                 }))
            return false;
        const Object* allCats;
        if (!f.Ref("pPlayerAllCats", allCats) ||
            !ReadList(*allCats, "pPlayerAllCats", sl::kCatClass, [&](const Value& v, int i) {
                PlayerCatPtr cat;
                if (!ReadCat(v, "pPlayerAllCats[" + std::to_string(i) + "]", cat)) return false;
                d.pPlayerAllCats.push_back(std::move(cat));
                return true;
            }))
            return false;
        if (!ReadDictionary<PlayerCatPtr>(
                root, "pPlayerActiveCats", sl::kCatClass, d.pPlayerActiveCats,
                [&](const Value& v, const std::string& at, PlayerCatPtr& out) {
                    return ReadCat(v, at + ".value", out);
                }))
            return false;
        if (!ReadIntList(root, "pPlayerBusyCats", d.pPlayerBusyCats)) return false;
        if (!ReadDictionary<BuscasVar>(root, "pPlayerQuests", sl::kQuestClass, d.pPlayerQuests,
                                       [&](const Value& v, const std::string& at, BuscasVar& out) {
                                           return ReadQuest(v, at + ".value", out);
                                       }))
            return false;
        return f.Int("pPlayerBooster", d.pPlayerBooster) &&
               f.Int("pPlayerBoosterGold", d.pPlayerBoosterGold) &&
               f.Int("pPlayerBoosterDiamond", d.pPlayerBoosterDiamond) &&
               f.Double("pTotalQuests", d.pTotalQuests) && f.Int("pActiveScene", d.pActiveScene) &&
               ReadIntList(root, "pPlayerScenes", d.pPlayerScenes) &&
               ReadIntList(root, "pPlayerPacks", d.pPlayerPacks) &&
               f.Bool("pDebugMode", d.pDebugMode) && f.Int("pAdCount", d.pAdCount) &&
               f.Date("pCatGoldTime", d.pCatGoldTime) && ReadRoupaList(root, "pHats", d.pHats) &&
               ReadRoupaList(root, "pBodys", d.pBodys) && ReadRoupaList(root, "pFaces", d.pFaces) &&
               ReadRoupaList(root, "pTails", d.pTails);
    }
};

}  // namespace

nrbf::Result<DecodedSave> DecodeSave(std::string_view bytes) {
    auto graph = nrbf::Decode(bytes);
    if (!graph) return graph.error();
    return SaveReader(graph.value()).Run();
}
