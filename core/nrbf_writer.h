#pragma once
// Writing binary object serialization streams ([MS-NRBF]): a record writer, and the object-id
// bookkeeping of the .NET runtime's formatter, so that a graph walked in the runtime's order comes
// out with the runtime's very ids and bytes.
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/nrbf_records.h"

namespace nrbf {

// One member of a class record with member types.
struct MemberDef {
    std::string_view name;
    BinaryType type = BinaryType::Primitive;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive and PrimitiveArray
    std::string_view className;                     // SystemClass and Class
    int32_t libraryId = 0;                          // Class
};

class Writer {
  public:
    std::string& bytes() { return out_; }
    // Room for this many bytes in all, so that a stream of about that size grows no more.
    void Reserve(size_t bytes) { out_.reserve(bytes); }

    void Header(int32_t rootId, int32_t headerId);
    void Library(int32_t id, std::string_view name);
    void ClassWithMembersAndTypes(int32_t id, std::string_view name,
                                  std::span<const MemberDef> members, int32_t libraryId);
    void SystemClassWithMembersAndTypes(int32_t id, std::string_view name,
                                        std::span<const MemberDef> members);
    void ClassWithId(int32_t id, int32_t metadataId);
    void String(int32_t id, std::string_view text);
    void Reference(int32_t id);
    void Null();
    // `count` nulls in a row, in the shortest form the runtime uses for that many.
    void Nulls(int32_t count);
    // A one-dimensional array of records whose elements are of a class.
    void ClassArray(int32_t id, int32_t length, BinaryType type, std::string_view className,
                    int32_t libraryId);
    // Arrays of elements of any kind, and of strings; their elements follow as records.
    void ArraySingleObject(int32_t id, int32_t length);
    void ArraySingleString(int32_t id, int32_t length);
    // An Int32 standing where any object may (a member or element typed Object).
    void PrimitiveTypedInt32(int32_t v);
    // Int32 values, then zeros up to `length` (a list's spare capacity).
    void Int32Array(int32_t id, std::span<const int32_t> values, int32_t length);
    void MessageEnd();

    void Int32(int32_t v) { Raw(v); }
    void Double(double v) { Raw(v); }
    void Boolean(bool v) { out_.push_back(v ? '\1' : '\0'); }
    void DateTime(uint64_t raw) { Raw(raw); }

  private:
    template <class T>
    void Raw(T v) {
        char buf[sizeof(T)];
        std::memcpy(buf, &v, sizeof(T));
        out_.append(buf, sizeof(T));
    }
    void Byte(uint8_t b) { out_.push_back(static_cast<char>(b)); }
    void Lps(std::string_view s);
    void Members(std::span<const MemberDef> members);

    std::string out_;
};

// Object ids as the runtime's formatter hands them out. Every lookup of an object advances the
// counter, whether the object is new or not, unless it is the very object looked up last; a new
// object gets the counter's value before the step; value types written inline get the negated
// counter. Reproducing this is what lets our files match the runtime's byte for byte.
class ObjectIds {
  public:
    struct Lookup {
        int32_t id;
        bool isNew;
    };
    // A save has some sixty objects of its own: their table never grows.
    ObjectIds() { objects_.reserve(128); }
    // An object of ours, identified by its address and a tag that tells apart things that may
    // share an address (a list and the array of its items).
    Lookup Object(const void* address, int tag);
    // Strings are told apart by their text (the runtime sees one object for equal literals).
    Lookup String(std::string_view text);
    int32_t ValueType() { return -next_++; }

  private:
    struct Key {
        const void* address;
        int tag;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.address) ^ (static_cast<size_t>(k.tag) << 1);
        }
    };
    Lookup Assign(int32_t& slot);

    int32_t next_ = 1;
    std::unordered_map<Key, int32_t, KeyHash> objects_;
    std::unordered_map<std::string_view, int32_t> strings_;
    // The object looked up last: either a key or a string.
    bool lastIsString_ = false;
    Key lastKey_{nullptr, -1};
    std::string_view lastText_;
    int32_t lastId_ = 0;
};

}  // namespace nrbf
