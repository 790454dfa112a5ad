// The stream decoder against hostile input: every malformed stream ends in a clean error, memory
// follows the bytes actually present, and depth costs no stack.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "core/nrbf_reader.h"
#include "core/save_codec.h"
#include "tests/core/save_fixture_bytes.h"

// Counts the bytes allocated while a test asks for it, to show what a decode really costs.
namespace {
// Off except around a decode in AllocatedDecoding, so the test framework's own allocations stay
// out of the total. Both variables are atomic because the operators below replace the global ones
// and may run on any thread.
std::atomic<bool> g_counting{false};
std::atomic<size_t> g_allocated{0};

// Out of line, so the compiler does not pair an inlined free() with a new-expression.
[[gnu::noinline]] void* TakeBlock(size_t n) {
    // malloc(0) may return null, which operator new below would take for a failure and turn into
    // bad_alloc. Asking for one byte gives a zero-size new the non-null pointer the language
    // requires.
    return std::malloc(n ? n : 1);
}
[[gnu::noinline]] void GiveBlock(void* p) {
    std::free(p);
}
}  // namespace

void* operator new(size_t n) {
    // Adds up requested sizes and never subtracts on delete, so the total is what was asked for
    // over time, not the peak. It counts before allocating, so a huge request shows even when
    // malloc refuses it.
    if (g_counting.load(std::memory_order_relaxed)) g_allocated += n;
    if (void* p = TakeBlock(n)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    GiveBlock(p);
}
// The compiler may call this sized form instead of the one above. Both must end in free(), because
// the blocks come from malloc.
void operator delete(void* p, size_t) noexcept {
    GiveBlock(p);
}

namespace {

// Builds streams byte by byte.
struct Bytes {
    // The stream so far. The builder methods append here and return the object, so a chain can
    // finish with .s, which is copied out before the temporary dies.
    std::string s;
    Bytes& u8(int v) {
        s.push_back(static_cast<char>(v));
        return *this;
    }
    Bytes& i32(int32_t v) {
        // Lowest byte first, as the format stores integers: 300 becomes 2C 01 00 00 and -1 becomes
        // four FF bytes.
        for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
        return *this;
    }
    Bytes& lps(std::string_view t) {
        // The format keeps seven bits of length in a byte and uses the high bit to say that
        // another follows, so this single byte is right up to 127.
        u8(static_cast<int>(t.size()));  // short strings only
        s.append(t);
        return *this;
    }
    // Appends without a length, for cases whose stated length must disagree with the data or whose
    // length bytes are themselves under test.
    Bytes& raw(std::string_view t) {
        s.append(t);
        return *this;
    }
    // Header with root 1, then library 2.
    static Bytes Start(int major = 1, int minor = 0) {
        Bytes b;
        // Record type 0 is the header: root id 1, header id -1, then the two version numbers. The
        // library takes id 2, which the class records in these tests cite.
        b.u8(0).i32(1).i32(-1).i32(major).i32(minor);
        b.u8(12).i32(2).lps("Lib");
        return b;
    }
    // ClassWithMembersAndTypes id 1 "Node" with one Int32 member "n" and the value 7.
    Bytes& IntNode() { return u8(5).i32(1).lps("Node").i32(1).lps("n").u8(0).u8(8).i32(2).i32(7); }
};

// Replaces the first reference record to `from` by one to `to`.
std::string PatchRef(std::string s, int32_t from, int32_t to) {
    // A reference record is the byte 9 and a four-byte id. Old and new are both five bytes long,
    // so the patch moves nothing else in the stream.
    std::string pattern = Bytes().u8(9).i32(from).s;
    size_t at = s.find(pattern);
    EXPECT_NE(at, std::string::npos);
    if (at != std::string::npos) s.replace(at, pattern.size(), Bytes().u8(9).i32(to).s);
    return s;
}

// One row of the tables below, shared by the tests of the plain stream decoder and of the save
// decoder. The expected text proves that a stream failed for the intended reason and not at some
// earlier point.
struct Malformed {
    const char* name;
    std::string bytes;
    const char* message;  // a part of the error's message
};

TEST(NrbfReader, MalformedStreamsEndInACleanError) {
    std::string newgame = Fixture("newgame.cat");
    std::string header_v2 = newgame;
    // The major version starts at byte 9, after the record type (1 byte), the root id (4) and the
    // header id (4). Setting its low byte turns 1.0 into 2.0.
    header_v2[9] = 2;
    // Each stream is sound up to its one fault. Among the text cases, C0 AF spells "/" in two
    // bytes where one is enough, ED A0 80 is the surrogate U+D800, E2 82 lacks its third byte, and
    // F4 90 80 80 would be U+110000. The length FF FF FF FF 0F carries 32 set bits, one more than
    // allowed.
    const Malformed cases[] = {
        {"empty", "", "unexpected end"},
        {"no header", Bytes().u8(11).s, "serialization header"},
        {"header version 2.0", header_v2, "header version 2.0"},
        {"header version 1.1", Bytes::Start(1, 1).u8(11).s, "header version 1.1"},
        {"no message end", Bytes::Start().IntNode().s, "message-end"},
        {"root missing", Bytes::Start().u8(6).i32(5).lps("x").u8(11).s, "root object id 1"},
        {"id defined twice", Bytes::Start().IntNode().u8(6).i32(1).lps("x").u8(11).s, "twice"},
        {"object id 0", Bytes::Start().u8(6).i32(0).lps("x").u8(11).s, "object id 0"},
        {"reference at top level", Bytes::Start().u8(9).i32(1).s, "top level"},
        {"null at top level", Bytes::Start().u8(10).s, "top level"},
        {"remoting call", Bytes::Start().u8(21).s, "top level"},
        {"unknown record type", Bytes::Start().u8(99).s, "top level"},
        {"library not defined", Bytes::Start().u8(5).i32(1).lps("Node").i32(0).i32(7).u8(11).s,
         "library id 7"},
        {"metadata not defined", Bytes::Start().u8(1).i32(1).i32(4).u8(11).s, "metadata id 4"},
        {"bad member type code", Bytes::Start().u8(5).i32(1).lps("Node").i32(1).lps("n").u8(9).s,
         "member type code"},
        {"bad primitive code",
         Bytes::Start().u8(5).i32(1).lps("Node").i32(1).lps("n").u8(0).u8(18).s,
         "primitive type code"},
        {"member count beyond the data", Bytes::Start().u8(5).i32(1).lps("Node").i32(0x7FFFFFFF).s,
         "member count"},
        {"negative array length", Bytes::Start().u8(15).i32(1).i32(-1).u8(8).s, "negative"},
        {"primitive array beyond the data",
         Bytes::Start().u8(15).i32(1).i32(0x7FFFFFFF).u8(8).i32(1).s, "exceeds the data"},
        {"string beyond the data", Bytes::Start().u8(6).i32(1).u8(50).raw("short").s,
         "only 5 left"},
        {"string length over 31 bits", Bytes::Start().u8(6).i32(1).raw("\xFF\xFF\xFF\xFF\x0F").s,
         "31 bits"},
        {"overlong UTF-8", Bytes::Start().u8(6).i32(1).lps("\xC0\xAF").u8(11).s, "UTF-8"},
        {"UTF-8 surrogate", Bytes::Start().u8(6).i32(1).lps("\xED\xA0\x80").u8(11).s, "UTF-8"},
        {"truncated UTF-8", Bytes::Start().u8(6).i32(1).lps("ok\xE2\x82").u8(11).s, "UTF-8"},
        {"UTF-8 beyond U+10FFFF", Bytes::Start().u8(6).i32(1).lps("\xF4\x90\x80\x80").u8(11).s,
         "UTF-8"},
        {"null run outside an array",
         Bytes::Start().u8(5).i32(1).lps("Node").i32(1).lps("o").u8(2).i32(2).u8(13).u8(2).s,
         "outside an array"},
        {"null run past the array's end", Bytes::Start().u8(16).i32(1).i32(3).u8(13).u8(4).u8(11).s,
         "past the array"},
        {"empty null run", Bytes::Start().u8(16).i32(1).i32(3).u8(14).i32(0).s, "empty run"},
        {"string in a class slot",
         Bytes::Start()
             .u8(5)
             .i32(1)
             .lps("Node")
             .i32(1)
             .lps("c")
             .u8(4)
             .lps("Node")
             .i32(2)
             .i32(2)
             .u8(6)
             .i32(3)
             .lps("x")
             .u8(11)
             .s,
         "string where"},
        {"typed primitive in a string slot",
         Bytes::Start().u8(5).i32(1).lps("Node").i32(1).lps("s").u8(1).i32(2).u8(8).u8(8).i32(1).s,
         "typed primitive"},
        {"array record inline",
         Bytes::Start().u8(5).i32(1).lps("Node").i32(1).lps("o").u8(2).i32(2).u8(15).s,
         "member value"},
        {"reference to a missing id", PatchRef(newgame, 3, 999), "missing object id 999"},
    };
    for (const auto& c : cases) {
        auto r = nrbf::Decode(c.bytes);
        // Must stop here on success, since the lines below read the error, which a successful
        // result does not have.
        ASSERT_FALSE(r.ok()) << c.name;
        EXPECT_NE(r.error().message.find(c.message), std::string::npos)
            << c.name << ": " << r.error().message;
        // Equality is allowed: an error found at the end of the data, as with the empty stream,
        // may point just past the last byte.
        EXPECT_LE(r.error().offset, c.bytes.size()) << c.name;
    }
}

TEST(NrbfReader, EveryTruncationOfASaveFails) {
    std::string full = Fixture("rich.cat");
    // Runs from the empty prefix to the one missing only the last byte; the whole file is left out
    // because it is valid. This relies on the fixture having nothing behind its message end, or
    // the longest prefixes would decode.
    for (size_t n = 0; n < full.size(); ++n) {
        auto r = DecodeSave(std::string_view(full).substr(0, n));
        ASSERT_FALSE(r.ok()) << "prefix of " << n << " bytes decoded";
    }
}

// Decodes with the allocation counter on; returns the bytes allocated.
size_t AllocatedDecoding(const std::string& bytes, bool& ok) {
    g_allocated = 0;
    g_counting = true;
    {
        // The input already exists when counting starts, so only the decoder's own allocations and
        // those of its result are added. The block also destroys the result before counting stops.
        auto r = nrbf::Decode(bytes);
        ok = r.ok();
    }
    g_counting = false;
    return g_allocated;
}

TEST(NrbfReader, HugeClaimsCostWhatTheFileHolds) {
    const int32_t kMax = 0x7FFFFFFF;
    struct Case {
        const char* name;
        std::string bytes;
        bool decodes;
    };
    // The claims reach 2,147,483,647 elements in streams of a few dozen bytes. The rectangular one
    // multiplies two such lengths, about 4.6e18, which no 32-bit count can hold. In the string
    // claim, FF FF FF FF 07 is the largest 31-bit length.
    const Case cases[] = {
        // An array of the largest length made of one run of nulls: valid, and costs nothing.
        {"all-null array",
         Bytes::Start()
             .u8(7)
             .i32(1)
             .u8(0)
             .i32(1)
             .i32(kMax)
             .u8(4)
             .lps("Node")
             .i32(2)
             .u8(14)
             .i32(kMax)
             .u8(11)
             .s,
         true},
        {"object array that ends early",
         Bytes::Start().u8(16).i32(1).i32(kMax).u8(6).i32(3).lps("a").u8(10).s, false},
        {"primitive array claim", Bytes::Start().u8(15).i32(1).i32(kMax).u8(6).i32(0).s, false},
        {"rectangular claim", Bytes::Start().u8(7).i32(1).u8(2).i32(2).i32(kMax).i32(kMax).s,
         false},
        {"string claim", Bytes::Start().u8(6).i32(1).raw("\xFF\xFF\xFF\xFF\x07").s, false},
        {"member claim", Bytes::Start().u8(4).i32(1).lps("X").i32(kMax).lps("a").s, false},
    };
    for (const auto& c : cases) {
        bool ok;
        size_t used = AllocatedDecoding(c.bytes, ok);
        EXPECT_EQ(ok, c.decodes) << c.name;
        // 64 KiB leaves room for small tables and an error message. Reserving even one byte per
        // claimed element would take about 32,768 times as much.
        EXPECT_LT(used, 64 * 1024) << c.name << " allocated " << used << " bytes";
    }
}

TEST(NrbfReader, DeepNestingNeedsNoStack) {
    // A chain of 100,000 records, each nested in the member of the one before: recursion on
    // the depth would overflow the stack long before the end.
    const int kDepth = 100000;
    Bytes b = Bytes::Start();
    // The root defines class Node, whose one member "next" is itself a Node. The record stops
    // before that member's value, which the loop supplies.
    b.u8(5).i32(1).lps("Node").i32(1).lps("next").u8(4).lps("Node").i32(2).i32(2);
    // Record type 1 reuses the class of object 1 and gives only a new id, so each nested record
    // takes nine bytes. The ids run from -2 down to -100001 and cannot collide with root 1 or
    // library 2.
    for (int i = 0; i < kDepth; ++i) b.u8(1).i32(-2 - i).i32(1);
    // The single null fills the innermost "next", which completes all the open records at once.
    // The message end may only follow then.
    b.u8(10).u8(11);
    auto r = nrbf::Decode(b.s);
    ASSERT_TRUE(r.ok()) << r.error().Describe();
    EXPECT_EQ(r.value().objects.size(), static_cast<size_t>(kDepth) + 1);
    // The last id is -2 - 99999 = -100001. Finding it with a null member shows that the chain was
    // read to its very end.
    const nrbf::Object* last = r.value().Find(-1 - kDepth);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(r.value().Values(*last)[0].kind, nrbf::Value::Kind::Null);
    // A well-formed stream of another class is not a save, and says so without an error.
    auto save = DecodeSave(b.s);
    ASSERT_TRUE(save.ok());
    EXPECT_FALSE(save.value().data);
    EXPECT_EQ(save.value().rootClass, "Node");
}

TEST(NrbfReader, ForwardReferencesResolveAfterTheWholeStream) {
    // Member "o" of the root refers to a string that comes after the root's record.
    Bytes b = Bytes::Start();
    // Type code 2 declares "o" as a plain object, and its value is a reference to id 5, which
    // nothing has defined yet. A reader that checked references as it met them would refuse this
    // valid stream.
    b.u8(5).i32(1).lps("Node").i32(1).lps("o").u8(2).i32(2).u8(9).i32(5);
    b.u8(6).i32(5).lps("later").u8(11);
    auto r = nrbf::Decode(b.s);
    ASSERT_TRUE(r.ok()) << r.error().Describe();
    // A reference is kept as an id and not replaced by its target, so reading it takes a second
    // lookup with Find.
    const nrbf::Object* s = r.value().Find(r.value().Values(*r.value().Root())[0].ref);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(r.value().Text(*s), "later");
}

TEST(NrbfReader, BytesBehindTheMessageEndAreIgnored) {
    std::string trailing = Fixture("trailing.cat");
    std::string clean = Fixture("newgame.cat");
    auto r = nrbf::Decode(trailing);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.value().endOffset, clean.size());
    // Guards the fixture: without extra bytes behind the message end, the check above would prove
    // nothing.
    EXPECT_GT(trailing.size(), clean.size());
}

// Saves whose records are well formed but sit where they do not belong.
TEST(SaveDecode, RecordsOutOfPlaceAreErrors) {
    std::string newgame = Fixture("newgame.cat");
    std::string rich = Fixture("rich.cat");
    auto graph = nrbf::Decode(newgame);
    ASSERT_TRUE(graph.ok());
    // The all-cats list and its items array, found through the root.
    const auto& g = graph.value();
    const nrbf::Object* root = g.Root();
    // A member is reached in two steps: the object's class gives the index of the name, and the
    // values hold the reference at that index. Taking the ids from the graph keeps the patches
    // below aimed at the right records.
    int32_t listId = g.Values(*root)[g.ClassOf(*root).MemberIndex("pPlayerAllCats")].ref;
    int32_t itemsId = g.Values(*g.Find(listId))[0].ref;
    // The "xxx" makes up for "Evil" being three letters shorter than "Generic", so the comparer's
    // name keeps its length. In the element case, \x09 is the length byte of "PlayerCat", which
    // picks the name standing alone and not the one inside a longer type name.
    const Malformed cases[] = {
        {"root refers to itself", PatchRef(newgame, 3, 1), "pPlayerCards is not a dictionary"},
        {"list items are the list", PatchRef(newgame, itemsId, listId), "_items is not an array"},
        {"unknown class for a list",
         Replace(newgame, "System.Collections.Generic.List`1[[PlayerCat",
                 "System.Diagnostics.Process`1[[PlayerCat"),
         "pPlayerAllCats is not a list"},
        {"unknown comparer",
         Replace(rich, "GenericEqualityComparer`1", "EvilEqualityComparer`1xxx"),
         "not the default comparer"},
        {"unknown element class", Replace(rich, "\x09PlayerCat\x0D", "\x09PlayerDog\x0D"),
         "is not a PlayerCat"},
        {"bad UTF-8 in a cat's name", Replace(rich, "Tom", "T\xC0\xAF"), "UTF-8"},
    };
    for (const auto& c : cases) {
        auto r = DecodeSave(c.bytes);
        ASSERT_FALSE(r.ok()) << c.name;
        EXPECT_NE(r.error().message.find(c.message), std::string::npos)
            << c.name << ": " << r.error().message;
    }
}

}  // namespace
