/*
 * Appends serialization records to one output buffer, and separately hands out the object ids
 * those records carry. Writer keeps no track of nesting or counts, so the caller supplies the
 * order: header first, each class record followed by its member values, each array of records by
 * its elements, and the message end last. ObjectIds tells the caller whether an object or string
 * is new or was already given an id.
 */
#include "core/nrbf_writer.h"

namespace nrbf {

// The byte length goes first in groups of seven bits, lowest group first, with the high bit set
// while more follow: 300 becomes AC 02. The do-while makes an empty string still write its single
// zero length byte.
void Writer::Lps(std::string_view s) {
    auto len = static_cast<uint32_t>(s.size());
    do {
        uint8_t b = len & 0x7F;
        len >>= 7;
        if (len) b |= 0x80;
        Byte(b);
    } while (len);
    out_.append(s);
}

void Writer::Header(int32_t rootId, int32_t headerId) {
    Byte(static_cast<uint8_t>(RecordType::SerializedStreamHeader));
    Raw(rootId);
    Raw(headerId);
    Raw(kMajorVersion);
    Raw(kMinorVersion);
}

void Writer::Library(int32_t id, std::string_view name) {
    Byte(static_cast<uint8_t>(RecordType::BinaryLibrary));
    Raw(id);
    Lps(name);
}

// Names, type bytes and extra type details form three consecutive runs, so the loops can't be
// merged. Types in the default case have no details and add nothing to the third run.
void Writer::Members(std::span<const MemberDef> members) {
    Raw(static_cast<int32_t>(members.size()));
    for (const auto& m : members) Lps(m.name);
    for (const auto& m : members) Byte(static_cast<uint8_t>(m.type));
    for (const auto& m : members) {
        switch (m.type) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                Byte(static_cast<uint8_t>(m.primitive));
                break;
            case BinaryType::SystemClass:
                Lps(m.className);
                break;
            case BinaryType::Class:
                Lps(m.className);
                Raw(m.libraryId);
                break;
            default:
                break;
        }
    }
}

void Writer::ClassWithMembersAndTypes(int32_t id, std::string_view name,
                                      std::span<const MemberDef> members, int32_t libraryId) {
    Byte(static_cast<uint8_t>(RecordType::ClassWithMembersAndTypes));
    Raw(id);
    Lps(name);
    Members(members);
    Raw(libraryId);
}

void Writer::SystemClassWithMembersAndTypes(int32_t id, std::string_view name,
                                            std::span<const MemberDef> members) {
    Byte(static_cast<uint8_t>(RecordType::SystemClassWithMembersAndTypes));
    Raw(id);
    Lps(name);
    Members(members);
}

// No names or types follow, since the layout comes from the class record that metadataId refers
// to.
void Writer::ClassWithId(int32_t id, int32_t metadataId) {
    Byte(static_cast<uint8_t>(RecordType::ClassWithId));
    Raw(id);
    Raw(metadataId);
}

void Writer::String(int32_t id, std::string_view text) {
    Byte(static_cast<uint8_t>(RecordType::BinaryObjectString));
    Raw(id);
    Lps(text);
}

void Writer::Reference(int32_t id) {
    Byte(static_cast<uint8_t>(RecordType::MemberReference));
    Raw(id);
}

void Writer::Null() {
    Byte(static_cast<uint8_t>(RecordType::ObjectNull));
}

// Picks the shortest form for a run: 255 still fits the one-byte count, while 256 needs the
// four-byte one. Zero or less writes nothing.
void Writer::Nulls(int32_t count) {
    if (count <= 0) return;
    if (count == 1) {
        Null();
    } else if (count < 256) {
        Byte(static_cast<uint8_t>(RecordType::ObjectNullMultiple256));
        Byte(static_cast<uint8_t>(count));
    } else {
        Byte(static_cast<uint8_t>(RecordType::ObjectNullMultiple));
        Raw(count);
    }
}

// The class name is written whatever the type, so only SystemClass and Class suit this method.
void Writer::ClassArray(int32_t id, int32_t length, BinaryType type, std::string_view className,
                        int32_t libraryId) {
    Byte(static_cast<uint8_t>(RecordType::BinaryArray));
    Raw(id);
    Byte(static_cast<uint8_t>(BinaryArrayType::Single));
    Raw(int32_t{1});  // rank
    Raw(length);
    Byte(static_cast<uint8_t>(type));
    Lps(className);
    if (type == BinaryType::Class) Raw(libraryId);
}

void Writer::ArraySingleObject(int32_t id, int32_t length) {
    Byte(static_cast<uint8_t>(RecordType::ArraySingleObject));
    Raw(id);
    Raw(length);
}

void Writer::ArraySingleString(int32_t id, int32_t length) {
    Byte(static_cast<uint8_t>(RecordType::ArraySingleString));
    Raw(id);
    Raw(length);
}

void Writer::PrimitiveTypedInt32(int32_t v) {
    Byte(static_cast<uint8_t>(RecordType::MemberPrimitiveTyped));
    Byte(static_cast<uint8_t>(PrimitiveType::Int32));
    Raw(v);
}

// Zeros pad the array up to length: 3 values with length 8 give 12 bytes of data and 20 of
// padding. length must not be below values.size(), because the subtraction is unsigned.
void Writer::Int32Array(int32_t id, std::span<const int32_t> values, int32_t length) {
    Byte(static_cast<uint8_t>(RecordType::ArraySinglePrimitive));
    Raw(id);
    Raw(length);
    Byte(static_cast<uint8_t>(PrimitiveType::Int32));
    out_.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(int32_t));
    out_.append((static_cast<size_t>(length) - values.size()) * sizeof(int32_t), '\0');
}

void Writer::MessageEnd() {
    Byte(static_cast<uint8_t>(RecordType::MessageEnd));
}

// A slot of 0 means no id yet. The counter advances even when the slot is already filled, so ids
// can have gaps: with next_ at 1, looking up A, B, A, C yields 1, 2, 1, 4.
ObjectIds::Lookup ObjectIds::Assign(int32_t& slot) {
    int32_t candidate = next_++;
    bool isNew = slot == 0;
    if (isNew) slot = candidate;
    lastId_ = slot;
    return {slot, isNew};
}

ObjectIds::Lookup ObjectIds::Object(const void* address, int tag) {
    Key key{address, tag};
    // Repeating the latest lookup returns here without reaching Assign, so it uses up no number.
    // lastId_ is shared with String, and the flag tells which kind of key it belongs to.
    if (!lastIsString_ && key == lastKey_) return {lastId_, false};
    lastIsString_ = false;
    lastKey_ = key;
    return Assign(objects_[key]);
}

ObjectIds::Lookup ObjectIds::String(std::string_view text) {
    if (lastIsString_ && text == lastText_) return {lastId_, false};
    lastIsString_ = true;
    lastText_ = text;
    return Assign(strings_[text]);
}

}  // namespace nrbf
