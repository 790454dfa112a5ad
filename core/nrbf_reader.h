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
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/nrbf_records.h"
#include "core/nrbf_result.h"

namespace nrbf {

struct ClassInfo {
    std::string name;
    bool system = false;    // a class of the base library (no library record)
    int32_t libraryId = 0;  // for non-system classes
    std::vector<std::string> memberNames;
    std::vector<BinaryType> memberTypes;          // Object for every member of an untyped record
    std::vector<PrimitiveType> memberPrimitives;  // for Primitive and PrimitiveArray members
    std::vector<std::string> memberClassNames;    // for SystemClass and Class members

    // Index of the member with this name, or -1.
    int MemberIndex(std::string_view member) const;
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
    int32_t id = 0;
    uint32_t classIndex = 0;    // Class: into Graph::classes
    std::vector<Value> values;  // Class: one per member; PrimitiveArray: every element
    std::string text;           // String
    // Arrays: element count, and whether the array is one-dimensional with a lower bound of 0.
    int32_t length = 0;
    bool simple = true;
    PrimitiveType elementPrimitive = PrimitiveType::None;  // PrimitiveArray
    BinaryType elementType = BinaryType::Object;           // ObjectArray: as the record declares
    std::string elementClassName;                          // ObjectArray of a class
    // ObjectArray: the elements that are not null, by ascending index (null runs cost nothing).
    std::vector<std::pair<int32_t, Value>> items;
};

struct Graph {
    int32_t rootId = 0;
    int32_t headerId = 0;
    std::vector<ClassInfo> classes;
    std::vector<Object> objects;
    std::unordered_map<int32_t, uint32_t> index;  // object id -> objects
    std::unordered_map<int32_t, std::string> libraries;
    size_t endOffset = 0;  // just past the message-end record; bytes behind it are ignored

    const Object* Find(int32_t id) const;
    const Object* Root() const { return Find(rootId); }
    const ClassInfo& ClassOf(const Object& o) const { return classes[o.classIndex]; }
};

Result<Graph> Decode(std::string_view bytes);

}  // namespace nrbf
