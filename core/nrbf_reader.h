#pragma once
// A decoder of binary object serialization streams ([MS-NRBF]) into a graph of plain records:
// classes with their member values, strings and arrays, found by object id. It materialises no
// objects of any program: deciding which classes are acceptable and what they mean is the job of
// whoever reads the graph (the save file's reader does it with an allowlist).
//
// Every byte is treated as hostile. The reader walks nested records with an explicit stack (no
// recursion on the input's depth), checks each record against what may stand at that point, bounds
// every length and count by the bytes that remain, validates strings as UTF-8, and resolves
// references (forward ones included) only once the whole stream has been read. Memory use grows
// with the bytes actually read, never with what a length field claims.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/nrbf_records.h"
#include "core/nrbf_result.h"

namespace nrbf {

struct ClassInfo {
    struct Member {
        std::string_view name;
        BinaryType type = BinaryType::Object;  // Object for every member of an untyped record
        PrimitiveType primitive = PrimitiveType::None;  // Primitive and PrimitiveArray members
        std::string_view className;                     // SystemClass and Class members
    };
    std::string_view name;
    bool system = false;    // a class of the base library (no library record)
    int32_t libraryId = 0;  // for non-system classes
    std::vector<Member> members;

    // Index of the member with this name, or -1.
    int MemberIndex(std::string_view member) const;
    std::vector<std::string_view> MemberNames() const;
};

// One member value or array element.
struct Value {
    enum class Kind : uint8_t { Null, Primitive, Ref };
    Kind kind = Kind::Null;
    PrimitiveType type = PrimitiveType::None;  // for Primitive
    int32_t ref = 0;                           // object id, for Ref
    uint64_t raw = 0;  // the value's bits: integers sign- or zero-extended, Double's bit pattern

    bool IsPrimitive(PrimitiveType t) const { return kind == Kind::Primitive && type == t; }
    int32_t AsInt32() const { return static_cast<int32_t>(raw); }
    bool AsBool() const { return raw != 0; }
    double AsDouble() const;
};

struct Object {
    enum class Kind : uint8_t { Class, String, PrimitiveArray, ObjectArray };
    Kind kind = Kind::Class;
    bool simple = true;  // arrays: one dimension with a lower bound of 0
    PrimitiveType elementPrimitive = PrimitiveType::None;  // PrimitiveArray
    BinaryType elementType = BinaryType::Object;           // ObjectArray, as the record declares
    int32_t id = 0;
    uint32_t classIndex = 0;  // Class: into Graph::classes
    int32_t length = 0;       // arrays: element count
    // Where the object's contents lie in the graph's pools (see Graph::Values, Items, Text).
    uint32_t first = 0;
    uint32_t count = 0;
};

struct Graph {
    int32_t rootId = 0;
    int32_t headerId = 0;
    std::vector<ClassInfo> classes;
    std::vector<Object> objects;
    std::unordered_map<int32_t, std::string_view> libraries;
    size_t endOffset = 0;  // just past the message-end record; bytes behind it are ignored

    const Object* Find(int32_t id) const;
    const Object* Root() const { return Find(rootId); }
    const ClassInfo& ClassOf(const Object& o) const { return classes[o.classIndex]; }
    // A class's member values, one per member; every element of a primitive array.
    std::span<const Value> Values(const Object& o) const {
        return o.kind == Object::Kind::Class || o.kind == Object::Kind::PrimitiveArray
                   ? std::span<const Value>(values).subspan(o.first, o.count)
                   : std::span<const Value>();
    }
    // An array of records: its elements that are not null, by ascending index. Null runs cost a
    // file nothing, so they are not stored.
    std::span<const std::pair<int32_t, Value>> Items(const Object& o) const {
        return o.kind == Object::Kind::ObjectArray
                   ? std::span<const std::pair<int32_t, Value>>(items).subspan(o.first, o.count)
                   : std::span<const std::pair<int32_t, Value>>();
    }
    // A string's text.
    std::string_view Text(const Object& o) const { return texts[o.first]; }

    // The pools the objects point into, and the index from object id to object.
    std::vector<Value> values;
    std::vector<std::pair<int32_t, Value>> items;
    std::vector<std::string_view> texts;
    std::vector<uint32_t> positiveIds, negativeIds;  // dense part: object index + 1, or 0
    std::unordered_map<int32_t, uint32_t> otherIds;  // ids too large for the dense part
};

// The graph's names and texts point into `bytes`: keep them alive while the graph is used.
Result<Graph> Decode(std::string_view bytes);

}  // namespace nrbf
