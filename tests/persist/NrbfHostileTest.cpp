// Pins the binary reader's behaviour on untrusted input: every truncation of a real slot, huge
// counts, deep nesting, dangling and duplicate ids, unknown record kinds, foreign classes, members
// of the wrong type, broken lists, reference cycles and shared objects that would multiply the work
// all end in a SerializeError with a message, never a crash, a hang or an unbounded allocation.
#include <gtest/gtest.h>

#include <cstring>

#include "Data/Save/SaveCodec.h"
#include "PersistFixtures.h"

using namespace Marovane::Runtime;
using namespace Ostrel::Utility;

namespace {

// Assembles a binary stream by hand, one field at a time, so that a test can write records the
// encoder would not produce. Each call appends to b and returns the same object, so a chain of
// calls reads in the order of the bytes.
struct Bytes {
    std::string b;
    Bytes& u8(int v) {
        b.push_back(char(v));
        return *this;
    }
    // The bytes go in the host's own order, which matches the format's little-endian integers on a
    // little-endian machine.
    Bytes& i32(int32_t v) {
        char c[4];
        std::memcpy(c, &v, 4);
        b.append(c, 4);
        return *this;
    }
    // The format stores a length seven bits per byte, the top bit meaning that more follows, so
    // this single length byte is right only up to 127 bytes of UTF-8.
    Bytes& str(const std::string& s) {
        u8(int(s.size()));  // short strings only
        b += s;
        return *this;
    }
    // Record 0 names object 1 as the root, so a case that should reach decoding must give its root
    // record id 1.
    Bytes& header() { return u8(0).i32(1).i32(-1).i32(1).i32(0); }
    // Declares library id 2, the id that the class records below carry after their member types.
    Bytes& library() { return u8(12).i32(2).str("Marovane.Runtime"); }
};

// A class record of one Int32 member named m.
Bytes& OneIntClass(Bytes& s, int32_t id, const std::string& name) {
    // In order: record 5, object id, class name, member count, member name, primitive member,
    // Int32, library 2, then the value 5. The library must already be in s, or the reader stops on
    // an unknown library instead of the error a case is after.
    return s.u8(5).i32(id).str(name).i32(1).str("m").u8(0).u8(8).i32(2).i32(5);
}

// Turns the outcome into text that can be compared: the message of a SerializeError, or an empty
// string when decoding succeeds. Another type of exception is not caught here and fails the test
// by itself.
template <class T>
std::string ErrorOf(const std::string& bytes) {
    try {
        DecodeNrbf<T>(bytes);
    } catch (const SerializeError& e) {
        return e.what();
    }
    return "";
}

TEST(NrbfHostile, EveryTruncationOfARealSlotFails) {
    std::string bytes = EncodeNrbf(persist_test::FullSave(3, 3));
    // The prefixes run from empty up to two bytes short of the whole; the one lacking just the
    // last byte is not tried. Writing n + 1 on the left avoids subtracting from an unsigned size.
    for (size_t n = 0; n + 1 < bytes.size(); ++n)
        ASSERT_NE(ErrorOf<Save>(bytes.substr(0, n)), "") << "prefix " << n;
}

TEST(NrbfHostile, MalformedStreamsAreErrors) {
    // Each of the 2000 class records has one object member, and the next record stands as its
    // value, so none is ever complete. The ids differ so that the duplicate check does not fire,
    // and the depth limit must act before the bytes run out, since the message expected is about
    // nesting.
    std::string deep = Bytes().header().library().b;
    for (int i = 0; i < 2000; ++i)
        deep += Bytes().u8(5).i32(i + 1).str("Marovane.Runtime.Save").i32(1).str("o").u8(2).i32(2).b;

    // Each stream is well formed up to one fault, so the message shows which check stopped it. The
    // length bytes FF FF FF FF 07 decode to 0x7FFFFFFF, a valid length with no bytes behind it,
    // while a fifth FF goes past 32 bits. Cases ending in record 11, such as the dangling
    // reference or the missing root, need the whole stream read before the fault can be known.
    struct Case {
        const char* what;
        std::string bytes;
        // A part of the expected message, not all of it.
        const char* message;
    } cases[] = {
        {"no header", Bytes().u8(11).b, "no stream header"},
        {"huge string", Bytes().header().u8(12).i32(2).u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0x07).b,
         "unexpected end"},
        {"string length overflow",
         Bytes().header().u8(12).i32(2).u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).b, "string length"},
        {"huge array", Bytes().header().library().u8(7).i32(1).u8(0).i32(1).i32(0x7FFFFFF0).u8(2).b,
         "array too long"},
        {"array longer than the bytes",
         Bytes().header().library().u8(7).i32(1).u8(0).i32(1).i32(100000).u8(2).b, "unexpected end"},
        {"huge primitive array", Bytes().header().u8(15).i32(1).i32(1000000).u8(8).b, "unexpected end"},
        {"huge null run",
         Bytes().header().library().u8(7).i32(1).u8(0).i32(1).i32(3).u8(2).u8(14).i32(0x7FFFFFFF).b,
         "null run past"},
        {"huge member count",
         Bytes().header().library().u8(5).i32(1).str("Marovane.Runtime.Save").i32(0x7FFFFFFF).b,
         "too many members"},
        {"deep nesting", deep, "nested too deeply"},
        {"unknown record", Bytes().header().u8(99).b, "unexpected record type 99"},
        {"method call", Bytes().header().u8(21).b, "unexpected record type 21"},
        {"foreign class", OneIntClass(Bytes().header().library(), 1, "System.Diagnostics.Process").b,
         "unexpected class 'System.Diagnostics.Process'"},
        {"unknown library", Bytes().header().u8(5).i32(1).str("Marovane.Runtime.Setting").i32(0).i32(7).b,
         "unknown library 7"},
        {"dangling reference",
         Bytes()
             .header()
             .library()
             .u8(5)
             .i32(1)
             .str("Marovane.Runtime.Save")
             .i32(1)
             .str("version")
             .u8(1)
             .i32(2)
             .u8(9)
             .i32(42)
             .u8(11)
             .b,
         "reference to missing object 42"},
        {"duplicate id", Bytes().header().library().u8(6).i32(3).str("a").u8(6).i32(3).str("b").b,
         "object id 3 used twice"},
        {"missing metadata", Bytes().header().u8(1).i32(1).i32(77).b, "class metadata 77 not found"},
        {"missing root", Bytes().header().u8(6).i32(5).str("x").u8(11).b, "root object 1 missing"},
        {"wrong root class",
         OneIntClass(Bytes().header().library(), 1, "Marovane.Runtime.SaveVector2Int").u8(11).b,
         "expected 'Marovane.Runtime.Setting'"},
        {"missing member", OneIntClass(Bytes().header().library(), 1, "Marovane.Runtime.Setting").u8(11).b,
         "member '音乐音量' missing"},
        {"bad boolean",
         Bytes()
             .header()
             .library()
             .u8(5)
             .i32(1)
             .str("Marovane.Runtime.Setting")
             .i32(1)
             .str("m")
             .u8(0)
             .u8(1)
             .i32(2)
             .u8(7)
             .b,
         "boolean out of range"},
    };
    for (const auto& c : cases) {
        // Everything is decoded as Setting, even streams whose class is Save: their faults are
        // reported before the root's class is compared.
        std::string e = ErrorOf<Setting>(c.bytes);
        EXPECT_NE(e.find(c.message), std::string::npos) << c.what << ": " << e;
    }
}

// A save whose graph the test bends before it is written.
struct SaveGraph {
    // Holds a save as a flat graph: nodes own runs of entries in values, and a value that stands
    // for a node keeps its index in bits. Changing an entry therefore redirects a reference
    // without touching the node it pointed to.
    Nrbf::Builder b;
    Nrbf::Document doc;
    explicit SaveGraph(const Save& s) {
        Nrbf::Value root = NrbfCodec<Save>::Write(b, s);
        doc = b.Finish(root);
    }
    const Nrbf::Node& Root() const { return doc.nodes[doc.root.bits]; }
    // Members are numbered in the order of the class layout: 1 is levelID, 9 the roles and 10 the
    // warehouse. A member added before these shifts the indices used below.
    Nrbf::Value& RootField(size_t i) { return doc.values[Root().first + i]; }
    // Valid only for a value that refers to a node, as bits is used unchecked as an index. The
    // reference dies when doc.nodes grows.
    Nrbf::Node& NodeOf(const Nrbf::Value& v) { return doc.nodes[v.bits]; }
    // Writes the bent graph out and decodes the bytes, so the fault passes through the reader as a
    // file's would.
    std::string Error() { return ErrorOf<Save>(Nrbf::Write(doc)); }
};

TEST(NrbfHostile, BrokenGraphsAreErrors) {
    Save s = persist_test::FullSave(2, 1);
    {
        SaveGraph g(s);  // a member of the wrong type: levelID as a string
        Nrbf::Node n;
        n.kind = Nrbf::Node::Kind::String;
        n.text = "7";
        g.doc.nodes.push_back(n);
        // The node is appended first, so its index is the last one.
        g.RootField(1) = Nrbf::Value::OfNode(int32_t(g.doc.nodes.size() - 1));
        // The layout must change with the value, because the stream declares each member's type.
        // The record then agrees with itself and the fault is left for the decoder to find.
        g.doc.layouts[g.Root().layout].memberTypes[1] = Nrbf::StringMember();
        EXPECT_NE(g.Error().find("member 'levelID' of 'Marovane.Runtime.Save' has the wrong type"),
                  std::string::npos);
    }
    {
        SaveGraph g(s);  // a list whose size is past its capacity
        auto& list = g.NodeOf(g.RootField(9));
        // A list node holds its item array first and its size second; 99 is far more than the
        // three units saved.
        g.doc.values[list.first + 1] = Nrbf::Value::Int32(99);
        EXPECT_NE(g.Error().find("size out of range"), std::string::npos);
    }
    {
        SaveGraph g(s);  // a null unit inside the list's size
        auto& list = g.NodeOf(g.RootField(9));
        auto& items = g.NodeOf(g.doc.values[list.first]);
        // Entry 1 is the second of three units, so it lies inside the size, where a null is not
        // accepted as spare capacity.
        g.doc.values[items.first + 1] = Nrbf::Value::Null();
        EXPECT_NE(g.Error().find("null entry"), std::string::npos);
    }
    {
        SaveGraph g(s);  // a list whose items are the list itself
        auto& list = g.NodeOf(g.RootField(9));
        // This closes a cycle, but the decoder wants an array here and finds a class, so it stops
        // before following it round.
        g.doc.values[list.first] = g.RootField(9);
        EXPECT_NE(g.Error().find("expected an array"), std::string::npos);
    }
    {
        SaveGraph g(s);  // the slot refers to itself as its warehouse
        // The class name check breaks this cycle at its first step.
        g.RootField(10) = g.doc.root;
        EXPECT_NE(g.Error().find("expected 'System.Collections.Generic.List`1"), std::string::npos);
    }
}

TEST(NrbfHostile, SharedObjectsCannotMultiplyTheWork) {
    // 3000 units share one package of 3000 items: a small file that would expand to 9 million items.
    Save s;
    s.roles.resize(3000);
    // Only the first unit gets a package; the others receive it by reference below, so the items
    // are written once.
    s.roles[0].package.resize(3000);
    SaveGraph g(s);
    auto& roles = g.NodeOf(g.RootField(9));
    auto& items = g.NodeOf(g.doc.values[roles.first]);
    // Member 17 of a unit is its package and member 16, used further down, its seed record.
    Nrbf::Value shared = g.doc.values[g.NodeOf(g.doc.values[items.first]).first + 17];
    for (uint32_t i = 0; i < items.count; ++i)
        g.doc.values[g.NodeOf(g.doc.values[items.first + i]).first + 17] = shared;
    std::string bytes = Nrbf::Write(g.doc);
    // Below 2 MiB, the input is small enough that its size alone would not give it away; the
    // refusal has to come from counting how often shared objects are expanded.
    EXPECT_LT(bytes.size(), 2u << 20);
    EXPECT_NE(ErrorOf<Save>(bytes).find("shared too often"), std::string::npos);

    // Sharing within reason (one seed record for every unit) still loads.
    Save few = persist_test::FullSave(3, 0);
    SaveGraph h(few);
    auto& r2 = h.NodeOf(h.RootField(9));
    auto& i2 = h.NodeOf(h.doc.values[r2.first]);
    Nrbf::Value seeds = h.doc.values[h.NodeOf(h.doc.values[i2.first]).first + 16];
    // Redirects all three units to the first one's seed record.
    for (uint32_t i = 0; i < 3; ++i) h.doc.values[h.NodeOf(h.doc.values[i2.first + i]).first + 16] = seeds;
    auto back = DecodeNrbf<Save>(Nrbf::Write(h.doc));
    ASSERT_TRUE(back);
    // The fixture starts each unit's seed record with its own index, so unit 2 can equal unit 0
    // only if the shared record was the one read.
    EXPECT_EQ(back->roles[2].seedInfo, few.roles[0].seedInfo);
}

TEST(NrbfHostile, JsonDamageIsAnError) {
    // A thousand open brackets test the parser's depth limit.
    std::string deep(1000, '[');
    // The faults vary by layer: broken syntax, a string or exponent where an integer belongs,
    // 4294967296 (one past 32 unsigned bits), a unit or root of the wrong shape, and a byte that
    // is not UTF-8.
    for (std::string text :
         {std::string("{"), std::string("{\"levelID\":\"7\"}"), std::string("{\"levelID\":1e3}"),
          std::string("{\"levelID\":4294967296}"), std::string("{\"roles\":[1]}"), std::string("[]"), deep,
          std::string("{\"roleName\":\"\xFF\"}")}) {
        // Parsing and decoding share one statement, so either stage may throw. The cut to 30
        // characters keeps the deep case's failure text short.
        EXPECT_THROW(JsonCodec<Save>::FromJson(ParseJson(text)), SerializeError) << text.substr(0, 30);
    }
}

}  // namespace
