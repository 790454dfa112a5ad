// Every kind of record the writer makes comes back from the reader as written, including the ones
// the save file's layout does not use.
#include <gtest/gtest.h>

#include <array>

#include "core/nrbf_reader.h"
#include "core/nrbf_writer.h"

using namespace nrbf;

// Writes one root object whose nine members cover the value kinds, then the two arrays it refers
// to, and checks the graph read back. Member values carry no names in the stream, so the writer
// calls must keep the order of the member table.
TEST(NrbfRecords, EveryKindRoundTrips) {
    Writer w;
    w.Header(1, -1);
    w.Library(2, "Lib, Version=1.0.0.0");
    const std::array<MemberDef, 9> members = {{
        {"i", BinaryType::Primitive, PrimitiveType::Int32, {}, 0},
        {"d", BinaryType::Primitive, PrimitiveType::Double, {}, 0},
        {"b", BinaryType::Primitive, PrimitiveType::Boolean, {}, 0},
        {"t", BinaryType::Primitive, PrimitiveType::DateTime, {}, 0},
        {"s", BinaryType::String, PrimitiveType::None, {}, 0},
        {"o", BinaryType::Object, PrimitiveType::None, {}, 0},
        {"objects", BinaryType::ObjectArray, PrimitiveType::None, {}, 0},
        {"strings", BinaryType::StringArray, PrimitiveType::None, {}, 0},
        {"self", BinaryType::Class, PrimitiveType::None, "Node", 2},
    }};
    w.ClassWithMembersAndTypes(1, "Node", members, 2);
    w.Int32(-7);
    w.Double(2.5);
    w.Boolean(true);
    // The top two bits hold the kind, here 2, and the lower 62 the ticks.
    w.DateTime((2ull << 62) | 638000000000000000ull);
    w.String(3, "gatão");
    // The slot is declared only as an object, so the number has to bring its own type along.
    w.PrimitiveTypedInt32(42);
    // Ids 4 and 5 are written further down, so these two are forward references.
    w.Reference(4);
    w.Reference(5);
    w.Reference(1);  // the record refers to itself
    w.ArraySingleObject(4, 300);
    w.Reference(3);
    w.Null();
    w.PrimitiveTypedInt32(9);
    // Completes the 300 slots: a reference, a null and a number fill 0 to 2, and this run fills 3
    // to 299.
    w.Nulls(297);
    w.ArraySingleString(5, 4);
    w.String(6, "a");
    w.Nulls(2);
    // The slot after two nulls is index 3, and it shares string 6 with slot 0.
    w.Reference(6);
    w.MessageEnd();
    std::string bytes = w.bytes();

    auto r = Decode(bytes);
    ASSERT_TRUE(r.ok()) << r.error().Describe();
    const Graph& g = r.value();
    EXPECT_EQ(g.endOffset, bytes.size());
    EXPECT_EQ(g.libraries.at(2), "Lib, Version=1.0.0.0");
    const Object& root = *g.Root();
    EXPECT_EQ(g.ClassOf(root).name, "Node");
    auto v = g.Values(root);
    ASSERT_EQ(v.size(), 9u);
    EXPECT_EQ(v[0].AsInt32(), -7);
    EXPECT_EQ(v[1].AsDouble(), 2.5);
    EXPECT_TRUE(v[2].AsBool());
    // Compares the raw 64 bits, so a lost kind would show as well as a changed tick.
    EXPECT_EQ(v[3].raw, (2ull << 62) | 638000000000000000ull);
    EXPECT_EQ(g.Text(*g.Find(v[4].ref)), "gatão");
    EXPECT_TRUE(v[5].IsPrimitive(PrimitiveType::Int32));
    EXPECT_EQ(v[5].AsInt32(), 42);
    // Compares addresses: the self-reference must lead to the same object, not to a copy.
    EXPECT_EQ(g.Find(v[8].ref), &root);

    const Object& objects = *g.Find(v[6].ref);
    EXPECT_EQ(objects.length, 300);
    auto items = g.Items(objects);
    ASSERT_EQ(items.size(), 2u);  // the nulls are not stored
    EXPECT_EQ(items[0].first, 0);
    EXPECT_EQ(g.Text(*g.Find(items[0].second.ref)), "gatão");
    // Index 2, not 1: the null in slot 1 is left out but still counts towards the position.
    EXPECT_EQ(items[1].first, 2);
    EXPECT_EQ(items[1].second.AsInt32(), 9);

    auto strings = g.Items(*g.Find(v[7].ref));
    ASSERT_EQ(strings.size(), 2u);
    EXPECT_EQ(strings[0].first, 0);
    EXPECT_EQ(strings[1].first, 3);
    EXPECT_EQ(strings[1].second.ref, strings[0].second.ref);
}

TEST(NrbfRecords, NullRunsTakeTheShortestForm) {
    // One null, a run below 256, a longer run: ObjectNull, ObjectNullMultiple256,
    // ObjectNullMultiple.
    const struct {
        // The longer strings are given with their sizes because the zero bytes of 256, stored as
        // 00 01 00 00, would otherwise end the literal early.
        int32_t count;
        std::string bytes;
    } cases[] = {
        {1, "\x0A"},
        {255, std::string("\x0D\xFF", 2)},
        {256, std::string("\x0E\x00\x01\x00\x00", 5)},
    };
    for (const auto& c : cases) {
        // A fresh writer without a header, so its bytes are the null run alone.
        Writer w;
        w.Nulls(c.count);
        EXPECT_EQ(w.bytes(), c.bytes) << c.count;
    }
}
