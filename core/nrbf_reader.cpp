/*
 * Turns a .NET binary-format stream into a flat graph: objects in one pool, their member values,
 * array items and strings in others, tied together by ids. Decode runs a Decoder that reads the
 * header, then the records, and last checks that the ids referred to exist. ReadRecords takes
 * top-level records until the message end; a class or array of records goes on stack_ and
 * StepFrame fills it, with nested class records pushed above it, so nesting needs no recursion.
 * Errors travel as false up to Run, which returns the message and offset that Fail kept.
 */
#include "core/nrbf_reader.h"

#include <algorithm>
#include <cstring>
#include <limits>

#include "core/nrbf_utf8.h"

namespace nrbf {

namespace {

// Codes run from 1 to 16 with a gap at 4. PrimitiveCode asks this before it casts the byte, so an
// enum value taken from the stream has passed it.
bool ValidPrimitive(uint8_t code) {
    return code >= 1 && code <= 16 && code != 4;
}

bool AcceptsString(BinaryType slot) {
    return slot == BinaryType::String || slot == BinaryType::Object;
}

bool AcceptsClass(BinaryType slot) {
    return slot == BinaryType::Object || slot == BinaryType::SystemClass ||
           slot == BinaryType::Class;
}

// Good for one Run, which moves the graph out. pos_ must never pass the end of in_: Left()
// subtracts the two, and a larger pos_ would wrap to a huge size and let the bounds checks
// through.
class Decoder {
  public:
    explicit Decoder(std::string_view bytes) : in_(bytes) {}

    Result<Graph> Run() {
        // Rough shares of a save file; growth past them is amortised, and nothing here is more
        // than a small multiple of the input's size.
        g_.objects.reserve(in_.size() / 48);
        g_.values.reserve(in_.size() / 8);
        g_.items.reserve(in_.size() / 32);
        // A save has about fifteen classes and a string per cat: no growth on the way.
        g_.classes.reserve(std::min<size_t>(32, in_.size() / 64));
        g_.texts.reserve(std::min<size_t>(32, in_.size() / 64));
        stack_.reserve(16);
        if (!ReadHeader() || !ReadRecords() || !Resolve()) return error_;
        return std::move(g_);
    }

  private:
    // An object whose members or elements are still being read.
    struct Frame {
        // An index and not a pointer, since g_.objects may move its storage whenever a nested
        // object is registered.
        uint32_t object;
        int32_t next;  // member or element index
    };

    std::string_view in_;
    size_t pos_ = 0;
    Graph g_;
    std::vector<Frame> stack_;
    // Members of the open class records not read yet. Each needs at least one more byte, which
    // bounds the value slots reserved for them by the data that is left.
    size_t pending_ = 0;
    int32_t nulls_ = 0;
    // ReadSlot hands back a Value and so reports an error here. It is never cleared, as the first
    // error ends the decoding.
    bool failed_ = false;
    Error error_;

    size_t Left() const { return in_.size() - pos_; }

    // Returns false so that a reader can fail in one statement. The offset kept is where reading
    // stood when the error was noticed, which for a bad code is just past it; a later call
    // replaces the earlier message.
    bool Fail(std::string message) {
        error_ = Error{std::move(message), pos_};
        return false;
    }

    // The readers of fixed-size values are on every path; they must not cost a call each.
    [[gnu::always_inline]] bool Need(size_t n) {
        if (Left() < n) return Fail("unexpected end of data");
        return true;
    }

    [[gnu::always_inline]] bool U8(uint8_t& v) {
        if (!Need(1)) return false;
        v = static_cast<uint8_t>(in_[pos_++]);
        return true;
    }

    template <class T>
    [[gnu::always_inline]] bool Fixed(T& v) {
        if (!Need(sizeof(T))) return false;
        std::memcpy(&v, in_.data() + pos_, sizeof(T));  // the format is little-endian, as we are
        pos_ += sizeof(T);
        return true;
    }

    [[gnu::always_inline]] bool I32(int32_t& v) { return Fixed(v); }

    // Lengths and counts are signed in the stream. A negative one is refused here, because callers
    // cast the result to size_t, where -1 would pass for an enormous count.
    bool Count(int32_t& v, const char* what) {
        if (!I32(v)) return false;
        if (v < 0) return Fail(std::string("negative ") + what);
        return true;
    }

    // A length-prefixed string: the length in 7-bit groups (at most five bytes), then UTF-8.
    bool Lps(std::string_view& out) {
        uint32_t len = 0;
        for (int i = 0;; ++i) {
            uint8_t byte;
            if (!U8(byte)) return false;
            // The fifth group begins at bit 28, so 7 is the largest value that keeps the length
            // under 2^31; the test also catches a set continuation bit. As an example of the
            // groups, the bytes AC 02 give 0x2C + (2 << 7) = 44 + 256 = 300.
            if (i == 4 && byte > 0x07) return Fail("string length does not fit 31 bits");
            len |= static_cast<uint32_t>(byte & 0x7F) << (7 * i);
            if (!(byte & 0x80)) break;
            if (i == 4) return Fail("string length does not fit 31 bits");
        }
        // Has to come before substr, which would quietly cut the string short at the end of the
        // data.
        if (len > Left())
            return Fail("string of " + std::to_string(len) + " bytes, only " +
                        std::to_string(Left()) + " left");
        std::string_view s = in_.substr(pos_, len);
        if (!ValidUtf8(s)) return Fail("string is not valid UTF-8");
        out = s;
        pos_ += len;
        return true;
    }

    bool ReadHeader() {
        uint8_t rt;
        if (!U8(rt)) return false;
        if (rt != static_cast<uint8_t>(RecordType::SerializedStreamHeader))
            return Fail("stream does not start with a serialization header");
        int32_t major, minor;
        if (!I32(g_.rootId) || !I32(g_.headerId) || !I32(major) || !I32(minor)) return false;
        if (major != kMajorVersion || minor != kMinorVersion)
            return Fail("unsupported header version " + std::to_string(major) + "." +
                        std::to_string(minor));
        return true;
    }

    // Ids are small counters in practice, so most are found in a plain array; ids beyond the
    // stream's length (which no writer hands out) go to a map, keeping the array bounded.
    uint32_t* IdCell(int32_t id) {
        // Widened before the sign is changed, for the sake of the lowest int32. Register has
        // turned id 0 away, so the choice below is between above and below zero.
        int64_t magnitude = id < 0 ? -static_cast<int64_t>(id) : id;
        if (magnitude < static_cast<int64_t>(in_.size())) {
            auto& dense = id > 0 ? g_.positiveIds : g_.negativeIds;
            size_t at = static_cast<size_t>(magnitude);
            if (at >= dense.size()) dense.resize(std::max(at + 1, dense.size() * 2), 0);
            return &dense[at];
        }
        return &g_.otherIds[id];
    }

    // A cell holds the object's place in the pool plus one, so 0 can mean that the id is free: the
    // first object stores 1. The cell pointer stays good across push_back because that grows
    // g_.objects and not the id tables.
    bool Register(int32_t id, const Object& obj) {
        if (id == 0) return Fail("object id 0");
        uint32_t* cell = IdCell(id);
        if (*cell) return Fail("object id " + std::to_string(id) + " defined twice");
        g_.objects.push_back(obj);
        g_.objects.back().id = id;
        *cell = static_cast<uint32_t>(g_.objects.size());
        return true;
    }

    bool ReadLibrary() {
        int32_t id;
        std::string_view name;
        if (!I32(id) || !Lps(name)) return false;
        if (!g_.libraries.emplace(id, name).second)
            return Fail("library id " + std::to_string(id) + " defined twice");
        return true;
    }

    bool KnownLibrary(int32_t id) {
        if (g_.libraries.count(id)) return true;
        return Fail("library id " + std::to_string(id) + " is not defined");
    }

    // Leaves the bits in raw by type: signed integers are sign-extended, so the SByte FF becomes
    // -1 with all 64 bits set, while unsigned ones and the bits of a Single are zero-extended.
    // Eight-byte types are copied as they stand. Char and Decimal are checked and stepped over,
    // and raw stays 0.
    bool ReadPrimitive(PrimitiveType t, Value& v) {
        v.kind = Value::Kind::Primitive;
        v.type = t;
        v.raw = 0;
        switch (t) {
            case PrimitiveType::Boolean:
            case PrimitiveType::Byte: {
                uint8_t b;
                if (!U8(b)) return false;
                v.raw = b;
                return true;
            }
            case PrimitiveType::SByte: {
                uint8_t b;
                if (!U8(b)) return false;
                v.raw = static_cast<uint64_t>(static_cast<int64_t>(static_cast<int8_t>(b)));
                return true;
            }
            case PrimitiveType::Int16: {
                int16_t x;
                if (!Fixed(x)) return false;
                v.raw = static_cast<uint64_t>(static_cast<int64_t>(x));
                return true;
            }
            case PrimitiveType::UInt16: {
                uint16_t x;
                if (!Fixed(x)) return false;
                v.raw = x;
                return true;
            }
            case PrimitiveType::Int32: {
                int32_t x;
                if (!Fixed(x)) return false;
                v.raw = static_cast<uint64_t>(static_cast<int64_t>(x));
                return true;
            }
            case PrimitiveType::UInt32:
            case PrimitiveType::Single: {
                uint32_t x;
                if (!Fixed(x)) return false;
                v.raw = x;
                return true;
            }
            case PrimitiveType::Int64:
            case PrimitiveType::UInt64:
            case PrimitiveType::Double:
            case PrimitiveType::TimeSpan:
            case PrimitiveType::DateTime:
                return Fixed(v.raw);
            case PrimitiveType::Char: {
                size_t n = Utf8SequenceLength(in_.substr(pos_));
                if (n == 0) return Fail("character is not valid UTF-8");
                pos_ += n;
                return true;
            }
            case PrimitiveType::Decimal: {
                std::string_view text;  // the number as text; nothing of ours uses decimals
                return Lps(text);
            }
            default:
                return Fail("not a primitive type code: " + std::to_string(static_cast<int>(t)));
        }
    }

    bool PrimitiveCode(PrimitiveType& t) {
        uint8_t code;
        if (!U8(code)) return false;
        if (!ValidPrimitive(code))
            return Fail("not a primitive type code: " + std::to_string(code));
        t = static_cast<PrimitiveType>(code);
        return true;
    }

    // Two passes, because the stream lists the type codes of all members first and only then the
    // extra data of those that need some. One merged loop would read the next member's code as a
    // class name or primitive code.
    bool ReadMemberTypes(ClassInfo& ci) {
        for (auto& m : ci.members) {
            uint8_t bt;
            if (!U8(bt)) return false;
            if (bt > static_cast<uint8_t>(BinaryType::PrimitiveArray))
                return Fail("not a member type code: " + std::to_string(bt));
            m.type = static_cast<BinaryType>(bt);
        }
        for (auto& m : ci.members) {
            switch (m.type) {
                case BinaryType::Primitive:
                case BinaryType::PrimitiveArray:
                    if (!PrimitiveCode(m.primitive)) return false;
                    break;
                case BinaryType::SystemClass:
                    if (!Lps(m.className)) return false;
                    break;
                case BinaryType::Class: {
                    int32_t lib;
                    if (!Lps(m.className) || !I32(lib) || !KnownLibrary(lib)) return false;
                    break;
                }
                default:
                    break;
            }
        }
        return true;
    }

    // A class record; the new object's members are read by the main loop. Returns its id.
    bool ReadClassRecord(RecordType rt, int32_t& id) {
        Object obj;
        obj.kind = Object::Kind::Class;
        // This record carries no layout of its own and borrows the one of a class object read
        // earlier, so both share one ClassInfo. The metadata id may name an object that was itself
        // written this way.
        if (rt == RecordType::ClassWithId) {
            int32_t metadataId;
            if (!I32(id) || !I32(metadataId)) return false;
            const Object* meta = g_.Find(metadataId);
            if (!meta || meta->kind != Object::Kind::Class)
                return Fail("class metadata id " + std::to_string(metadataId) + " is not defined");
            obj.classIndex = meta->classIndex;
        } else {
            ClassInfo ci;
            int32_t count;
            if (!I32(id) || !Lps(ci.name) || !Count(count, "member count")) return false;
            // Every member takes at least one byte of names, so this bounds the allocation.
            if (static_cast<size_t>(count) > Left())
                return Fail("member count " + std::to_string(count) + " exceeds the data left");
            ci.members.resize(static_cast<size_t>(count));
            for (auto& m : ci.members)
                if (!Lps(m.name)) return false;
            bool typed = rt == RecordType::SystemClassWithMembersAndTypes ||
                         rt == RecordType::ClassWithMembersAndTypes;
            if (typed && !ReadMemberTypes(ci)) return false;
            ci.system = rt == RecordType::SystemClassWithMembers ||
                        rt == RecordType::SystemClassWithMembersAndTypes;
            // The library id closes the record, after the member types, and system classes have
            // none.
            if (!ci.system && (!I32(ci.libraryId) || !KnownLibrary(ci.libraryId))) return false;
            obj.classIndex = static_cast<uint32_t>(g_.classes.size());
            g_.classes.push_back(std::move(ci));
        }
        size_t members = g_.classes[obj.classIndex].members.size();
        // Open records still owe pending_ members, so just the remainder is free for this one:
        // with 10 bytes left and 4 members pending, 6 new members pass and 7 do not. The first
        // test keeps the subtraction from wrapping.
        if (pending_ > Left() || members > Left() - pending_)
            return Fail("members of " + std::string(g_.classes[obj.classIndex].name) +
                        " exceed the data left");
        obj.first = static_cast<uint32_t>(g_.values.size());
        obj.count = static_cast<uint32_t>(members);
        g_.values.resize(g_.values.size() + members);
        // Registered before its members are read, so the id is known while the record is still
        // open. Without members there is nothing to wait for and no frame is pushed; StepFrame
        // notices that by the stack's depth.
        if (!Register(id, obj)) return false;
        if (members > 0) {
            stack_.push_back({static_cast<uint32_t>(g_.objects.size() - 1), 0});
            pending_ += members;
        }
        return true;
    }

    bool ReadStringRecord(int32_t& id) {
        Object obj;
        obj.kind = Object::Kind::String;
        std::string_view text;
        if (!I32(id) || !Lps(text)) return false;
        obj.first = static_cast<uint32_t>(g_.texts.size());
        g_.texts.emplace_back(text);
        return Register(id, obj);
    }

    bool ReadPrimitiveElements(Object& obj, PrimitiveType t, int32_t length) {
        size_t size = static_cast<size_t>(PrimitiveSize(t));
        // Variable-length elements (Char, Decimal) take at least one byte each.
        size_t least = size ? size : 1;
        // Divides what is left instead of multiplying the length, so nothing can overflow: with
        // 399 bytes left, 100 Int32 elements fail because 399 / 4 is 99. It must precede the
        // resize, so that a false length reserves nothing.
        if (static_cast<size_t>(length) > Left() / least)
            return Fail("array of " + std::to_string(length) + " elements exceeds the data left");
        obj.kind = Object::Kind::PrimitiveArray;
        obj.elementPrimitive = t;
        obj.first = static_cast<uint32_t>(g_.values.size());
        obj.count = static_cast<uint32_t>(length);
        g_.values.resize(g_.values.size() + static_cast<size_t>(length));
        for (size_t i = obj.first; i < g_.values.size(); ++i)
            if (!ReadPrimitive(t, g_.values[i])) return false;
        return true;
    }

    bool ReadArray(RecordType rt) {
        Object obj;
        int32_t id;
        if (rt == RecordType::ArraySinglePrimitive) {
            PrimitiveType t;
            if (!I32(id) || !Count(obj.length, "array length") || !PrimitiveCode(t)) return false;
            if (!ReadPrimitiveElements(obj, t, obj.length)) return false;
            return Register(id, obj);
        }
        obj.kind = Object::Kind::ObjectArray;
        if (rt == RecordType::ArraySingleObject || rt == RecordType::ArraySingleString) {
            if (!I32(id) || !Count(obj.length, "array length")) return false;
            obj.elementType =
                rt == RecordType::ArraySingleObject ? BinaryType::Object : BinaryType::String;
        } else {
            uint8_t shape;
            int32_t rank;
            if (!I32(id) || !U8(shape) || !I32(rank)) return false;
            if (shape > static_cast<uint8_t>(BinaryArrayType::RectangularOffset))
                return Fail("not an array shape code: " + std::to_string(shape));
            if (rank < 1 || rank > 32) return Fail("array rank " + std::to_string(rank));
            int64_t total = 1;
            for (int32_t i = 0; i < rank; ++i) {
                int32_t len;
                if (!Count(len, "array length")) return false;
                // Both factors are below 2^31, so the 64-bit product cannot overflow before the
                // limit is tested. A 3 by 4 array gives 12, and its elements are read as one flat
                // run.
                total *= len;
                if (total > std::numeric_limits<int32_t>::max())
                    return Fail("array has more elements than an array can hold");
            }
            auto type = static_cast<BinaryArrayType>(shape);
            bool offsets = type == BinaryArrayType::SingleOffset ||
                           type == BinaryArrayType::JaggedOffset ||
                           type == BinaryArrayType::RectangularOffset;
            bool zeroBased = true;
            // Offset shapes store a lower bound for each dimension between the lengths and the
            // element type. They are read through to the last even when one is not zero, to leave
            // pos_ at the type code.
            for (int32_t i = 0; offsets && i < rank; ++i) {
                int32_t lb;
                if (!I32(lb)) return false;
                zeroBased = zeroBased && lb == 0;
            }
            obj.length = static_cast<int32_t>(total);
            obj.simple = rank == 1 && zeroBased && type != BinaryArrayType::Rectangular &&
                         type != BinaryArrayType::RectangularOffset;
            uint8_t bt;
            if (!U8(bt)) return false;
            if (bt > static_cast<uint8_t>(BinaryType::PrimitiveArray))
                return Fail("not a member type code: " + std::to_string(bt));
            obj.elementType = static_cast<BinaryType>(bt);
            // Some element types carry extra data ahead of the elements. It has to be consumed
            // here even where it goes unused, or the first element would be read from the wrong
            // place.
            switch (obj.elementType) {
                case BinaryType::Primitive: {
                    PrimitiveType t;
                    if (!PrimitiveCode(t) || !ReadPrimitiveElements(obj, t, obj.length))
                        return false;
                    return Register(id, obj);
                }
                case BinaryType::PrimitiveArray: {
                    PrimitiveType t;
                    if (!PrimitiveCode(t)) return false;
                    obj.elementPrimitive = t;
                    break;
                }
                case BinaryType::SystemClass: {
                    std::string_view elementClass;  // the elements' own records say what they are
                    if (!Lps(elementClass)) return false;
                    break;
                }
                case BinaryType::Class: {
                    std::string_view elementClass;
                    int32_t lib;
                    if (!Lps(elementClass) || !I32(lib) || !KnownLibrary(lib)) return false;
                    break;
                }
                default:
                    break;
            }
        }
        int32_t length = obj.length;
        // Arrays stand only at the top level, so the items of one array are read in one go and
        // lie together in the pool.
        obj.first = static_cast<uint32_t>(g_.items.size());
        if (!Register(id, obj)) return false;
        // The length is not measured against the data left, as one null record can stand for many
        // elements. That costs no memory: items are added one by one as they are read, and nulls
        // are not stored.
        if (length > 0) stack_.push_back({static_cast<uint32_t>(g_.objects.size() - 1), 0});
        return true;
    }

    // One member value or array element that is a record. Sets `nulls_` to how many elements
    // a null record stands for (0 when the value is not null), and `failed_` on an error. The
    // value comes back by value, in registers, to be stored once where it belongs.
    Value ReadSlot(BinaryType slot, bool inArray) {
        nulls_ = 0;
        for (;;) {
            uint8_t byte;
            if (!U8(byte)) return Failed();
            auto rt = static_cast<RecordType>(byte);
            int32_t id;
            switch (rt) {
                case RecordType::BinaryLibrary:
                    // The runtime writes a library just before the first class that needs it.
                    if (!ReadLibrary()) return Failed();
                    continue;
                case RecordType::ObjectNull:
                    nulls_ = 1;
                    return Value{};
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    if (!inArray) return Failed("a run of nulls outside an array");
                    if (rt == RecordType::ObjectNullMultiple256) {
                        uint8_t n;
                        if (!U8(n)) return Failed();
                        nulls_ = n;
                    } else if (!I32(nulls_)) {
                        return Failed();
                    }
                    // A run of 0 would leave nulls_ at 0, which StepFrame takes as the sign of a
                    // real element, and it would store an empty value as an item.
                    if (nulls_ < 1) return Failed("empty run of nulls");
                    return Value{};
                }
                case RecordType::MemberReference:
                    if (!I32(id)) return Failed();
                    if (id == 0) return Failed("reference to object id 0");
                    // The target may come later in the stream, so its existence is left to
                    // Resolve.
                    return Ref(id);
                case RecordType::BinaryObjectString:
                    if (!AcceptsString(slot)) return Failed("a string where it cannot stand");
                    if (!ReadStringRecord(id)) return Failed();
                    return Ref(id);
                case RecordType::MemberPrimitiveTyped: {
                    if (slot != BinaryType::Object)
                        return Failed("a typed primitive where it cannot stand");
                    PrimitiveType t;
                    Value v;
                    if (!PrimitiveCode(t) || !ReadPrimitive(t, v)) return Failed();
                    return v;
                }
                case RecordType::ClassWithId:
                case RecordType::SystemClassWithMembers:
                case RecordType::ClassWithMembers:
                case RecordType::SystemClassWithMembersAndTypes:
                case RecordType::ClassWithMembersAndTypes:
                    if (!AcceptsClass(slot)) return Failed("a class record where it cannot stand");
                    // Reads just the record's head. The members follow in the stream and are read
                    // by StepFrame from the frame pushed here, after the returned reference has
                    // been stored.
                    if (!ReadClassRecord(rt, id)) return Failed();
                    return Ref(id);
                // Arrays land here too: they stand at the top level, and a slot names them by id.
                default:
                    return Failed("record type " + std::to_string(byte) +
                                  " cannot stand in a member value");
            }
        }
    }

    static Value Ref(int32_t id) {
        Value v;
        v.kind = Value::Kind::Ref;
        v.ref = id;
        return v;
    }

    Value Failed() {
        failed_ = true;
        return Value{};
    }
    Value Failed(std::string message) {
        Fail(std::move(message));
        return Failed();
    }

    // Advances the innermost open object; the stack must not be empty. A class goes on through its
    // members until it is done or a nested record opens, while an array takes at most one element
    // record per call. False means an error has been recorded.
    bool StepFrame() {
        const uint32_t objIndex = stack_.back().object;
        if (g_.objects[objIndex].kind == Object::Kind::Class) {
            // Members in a row until the record ends or a nested record has to be read first.
            // Strings and nested records grow the pools, so nothing is held across them.
            for (;;) {
                Frame& top = stack_.back();
                const Object& obj = g_.objects[objIndex];
                const ClassInfo& ci = g_.classes[obj.classIndex];
                size_t member = static_cast<size_t>(top.next);
                if (member == ci.members.size()) {
                    stack_.pop_back();
                    return true;
                }
                // Counted off before the read, so that a nested record in this slot is measured
                // against the members that are still to come, and this frame already points at the
                // next member when it is resumed.
                ++top.next;
                --pending_;
                BinaryType bt = ci.members[member].type;
                const size_t slotIndex = obj.first + member;
                if (bt == BinaryType::Primitive) {
                    PrimitiveType p = ci.members[member].primitive;
                    Value& out = g_.values[slotIndex];
                    // Does the same as ReadPrimitive's Int32 case, sign extension included; the
                    // two must stay alike.
                    if (p == PrimitiveType::Int32) {  // most members of a save
                        int32_t x;
                        if (!I32(x)) return false;
                        out.kind = Value::Kind::Primitive;
                        out.type = p;
                        out.raw = static_cast<uint64_t>(static_cast<int64_t>(x));
                    } else if (!ReadPrimitive(p, out)) {
                        return false;
                    }
                    continue;
                }
                // A deeper stack afterwards means that the slot opened a class whose members come
                // next in the stream, so this record pauses and is resumed once that frame is
                // popped. A nested class without members pushes nothing and the loop simply goes
                // on.
                const size_t depth = stack_.size();
                Value v = ReadSlot(bt, false);
                if (failed_) return false;
                // Stored by index, because ReadSlot may have grown g_.values and moved it.
                g_.values[slotIndex] = v;
                if (stack_.size() != depth) return true;
            }
        }
        Frame& top = stack_.back();
        const Object& obj = g_.objects[objIndex];
        // An array of records.
        int32_t index = top.next;
        if (index >= obj.length) {
            stack_.pop_back();
            return true;
        }
        BinaryType slot = obj.elementType;
        if (slot == BinaryType::PrimitiveArray || slot == BinaryType::ObjectArray ||
            slot == BinaryType::StringArray)
            slot = BinaryType::ObjectArray;           // only references to arrays or nulls
        const size_t frameIndex = stack_.size() - 1;  // a nested record pushes above it
        Value v = ReadSlot(slot, true);
        if (failed_) return false;
        // top and obj may dangle after ReadSlot, so both are fetched again by index. The array's
        // frame need not be the last one now.
        Frame& again = stack_[frameIndex];
        Object& arr = g_.objects[objIndex];
        if (nulls_ > 0) {
            if (nulls_ > arr.length - index) return Fail("run of nulls runs past the array's end");
            again.next = index + nulls_;
        } else {
            // Keeps the element's index beside its value, since nulls leave gaps: an element, a
            // run of three nulls and another element give items 0 and 4, a count of 2 and next at
            // 5.
            g_.items.emplace_back(index, v);
            ++arr.count;
            again.next = index + 1;
        }
        return true;
    }

    bool ReadRecords() {
        for (;;) {
            // While an object is open, the bytes belong to its members or elements, so the frames
            // are served first. A message-end byte is therefore accepted only when nothing is left
            // open.
            if (!stack_.empty()) {
                if (!StepFrame()) return false;
                continue;
            }
            uint8_t byte;
            if (!U8(byte)) return Fail("stream ends before the message-end record");
            auto rt = static_cast<RecordType>(byte);
            int32_t id;
            switch (rt) {
                case RecordType::MessageEnd:
                    g_.endOffset = pos_;
                    return true;
                case RecordType::BinaryLibrary:
                    if (!ReadLibrary()) return false;
                    break;
                case RecordType::ClassWithId:
                case RecordType::SystemClassWithMembers:
                case RecordType::ClassWithMembers:
                case RecordType::SystemClassWithMembersAndTypes:
                case RecordType::ClassWithMembersAndTypes:
                    if (!ReadClassRecord(rt, id)) return false;
                    break;
                case RecordType::BinaryObjectString:
                    if (!ReadStringRecord(id)) return false;
                    break;
                case RecordType::BinaryArray:
                case RecordType::ArraySinglePrimitive:
                case RecordType::ArraySingleObject:
                case RecordType::ArraySingleString:
                    if (!ReadArray(rt)) return false;
                    break;
                default:
                    return Fail("record type " + std::to_string(byte) +
                                " cannot stand at the top level");
            }
        }
    }

    // Runs after the whole stream is read, because a reference may point forward. It tests that
    // the target exists, not that its kind suits the slot. The two pools cover the references:
    // g_.values those of class members, g_.items those of arrays.
    bool Resolve() {
        pos_ = g_.endOffset;
        auto check = [&](const Value& v) {
            if (v.kind == Value::Kind::Ref && !g_.Find(v.ref))
                return Fail("reference to missing object id " + std::to_string(v.ref));
            return true;
        };
        for (const Value& v : g_.values)
            if (!check(v)) return false;
        for (const auto& item : g_.items)
            if (!check(item.second)) return false;
        if (!g_.Find(g_.rootId))
            return Fail("root object id " + std::to_string(g_.rootId) + " is missing");
        return true;
    }
};

}  // namespace

// Class and member names in the graph are views into `bytes`, so the buffer must outlive the
// result. On bad input the result holds the error and no partial graph.
Result<Graph> Decode(std::string_view bytes) {
    return Decoder(bytes).Run();
}

}  // namespace nrbf
