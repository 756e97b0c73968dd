// Format notes: see NrbfReader.cpp; the writer emits the subset the reference serializer emits
// (typed class records, BinaryArray of rank 1, BinaryObjectString, MemberReference, null records).
#include "Utility/Runtime/Serialize/NrbfWriter.h"

#include <cstring>
#include <deque>
#include <unordered_map>

#include "Utility/Runtime/Serialize/SerializeError.h"

namespace Ostrel::Utility::Nrbf {
namespace {

// Turns the graph into bytes in one pass. Run writes the header, then takes nodes off queue_ and
// hands each to Object, which writes its record; Record writes a member or element and, when it
// meets a reference object for the first time, gives it an id and queues it instead of descending.
// A long chain of objects therefore costs queue entries, not stack, and only value types nested in
// each other recurse deeper. An instance serves one Run, since the ids and the output stay in its
// fields.
class Writer {
public:
    explicit Writer(const Document& doc)
        : doc_(doc), ids_(doc.nodes.size(), 0), layoutIds_(doc.layouts.size(), 0) {}

    std::string Run() {
        if (doc_.root.kind != Value::Kind::Node) throw SerializeError("MS-NRBF: the root must be an object");
        int32_t root = NodeOf(doc_.root);
        // The header names the root by a positive id and its record stands alone, while value
        // types are written inline under negative ids. An array is accepted as root.
        if (doc_.nodes[root].kind == Node::Kind::String || doc_.nodes[root].valueType)
            throw SerializeError("MS-NRBF: the root must be a reference object");
        // Room for the whole stream at once: a value takes at most nine bytes (an inline value or a
        // reference record), a node's record head some twenty more besides its text.
        size_t text = 0;
        for (const auto& n : doc_.nodes) text += n.text.size();
        // Only saves reallocations; a wrong estimate would not change the bytes.
        out_.reserve(doc_.values.size() * 9 + doc_.nodes.size() * 24 + text + 64);
        U8(uint8_t(RecordType::SerializedStreamHeader));
        I32(1);
        I32(-1);
        I32(1);
        I32(0);
        // Must be the first id taken: the header above has already announced the root as 1.
        ids_[root] = ++nextId_;
        queue_.push_back(root);
        while (!queue_.empty()) {
            int32_t n = queue_.front();
            queue_.pop_front();
            Object(n, ids_[n]);
        }
        U8(uint8_t(RecordType::MessageEnd));
        return std::move(out_);
    }

private:
    void U8(uint8_t v) { out_.push_back(char(v)); }
    // Copies the bytes in the host's order, which is the format's order on a little-endian
    // machine.
    void I32(int32_t v) {
        char b[4];
        std::memcpy(b, &v, 4);
        out_.append(b, 4);
    }
    // Length prefix of seven bits per byte, lowest first, with the top bit set while more follow:
    // 300 bytes of text give 0xAC 0x02. The length counts UTF-8 bytes, not characters, and an
    // empty string still writes one zero byte.
    void String(const std::string& s) {
        uint32_t n = static_cast<uint32_t>(s.size());
        do {
            uint8_t b = n & 0x7F;
            n >>= 7;
            U8(n ? (b | 0x80) : b);
        } while (n);
        out_.append(s);
    }
    // Checks the index only; callers have already made sure that the value is of kind Node.
    int32_t NodeOf(const Value& v) const {
        if (v.bits < 0 || size_t(v.bits) >= doc_.nodes.size())
            throw SerializeError("MS-NRBF: bad node index");
        return static_cast<int32_t>(v.bits);
    }

    // Writes a library record the first time a name is seen and only returns the id later. It
    // emits a whole record, so it must be called between records, never after a record's head has
    // been started.
    int32_t Library(const std::string& name) {
        auto it = libraries_.find(name);
        if (it != libraries_.end()) return it->second;
        int32_t id = ++nextId_;
        libraries_.emplace(name, id);
        U8(uint8_t(RecordType::BinaryLibrary));
        I32(id);
        String(name);
        return id;
    }

    // Writes the bare value without any record head, so the reader must already know the type.
    // Floating-point values go out as the bit pattern held in bits, with no numeric conversion.
    void Primitive(PrimitiveType t, int64_t bits) {
        switch (t) {
            case PrimitiveType::Boolean:
            case PrimitiveType::Byte:
            case PrimitiveType::SByte:
                U8(uint8_t(bits));
                break;
            case PrimitiveType::Int16:
            case PrimitiveType::UInt16: {
                uint16_t v = uint16_t(bits);
                out_.append(reinterpret_cast<const char*>(&v), 2);
                break;
            }
            case PrimitiveType::Int32:
            case PrimitiveType::UInt32:
            case PrimitiveType::Single:
                I32(int32_t(uint32_t(bits)));
                break;
            case PrimitiveType::Int64:
            case PrimitiveType::UInt64:
            case PrimitiveType::Double:
            case PrimitiveType::TimeSpan:
            case PrimitiveType::DateTime:
                out_.append(reinterpret_cast<const char*>(&bits), 8);
                break;
            default:
                throw SerializeError("MS-NRBF: cannot write primitive type " + std::to_string(int(t)));
        }
    }

    // Additional type info; the libraries it names must already be announced.
    void TypeInfo(const MemberType& t) {
        switch (t.binary) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                U8(uint8_t(t.primitive));
                break;
            case BinaryType::SystemClass:
                String(t.className);
                break;
            case BinaryType::Class:
                String(t.className);
                // at() throws when the library was not announced, which is why Object and Array
                // call Library before they write their heads.
                I32(libraries_.at(t.library));
                break;
            default:
                break;
        }
    }

    void Object(int32_t n, int32_t id) {
        const auto& node = doc_.nodes[n];
        if (node.kind == Node::Kind::Array) return Array(node, id);
        if (node.kind == Node::Kind::String) {
            U8(uint8_t(RecordType::BinaryObjectString));
            I32(id);
            String(node.text);
            return;
        }
        const ClassLayout& layout = doc_.layouts[node.layout];
        // Checked before the head is written; the member loops below rely on the three counts
        // being equal.
        if (layout.memberTypes.size() != layout.memberNames.size() || layout.memberNames.size() != node.count)
            throw SerializeError("MS-NRBF: class '" + layout.name + "' does not match its values");
        // Any nonzero id counts, including the negative one of an inline value that was the first
        // of its layout.
        if (int32_t meta = layoutIds_[node.layout]) {
            U8(uint8_t(RecordType::ClassWithId));
            I32(id);
            I32(meta);
        } else {
            layoutIds_[node.layout] = id;
            // Announces the members' libraries before the record type byte goes out, because a
            // library record cannot stand inside a class record's head.
            for (const auto& t : layout.memberTypes)
                if (t.binary == BinaryType::Class) Library(t.library);
            // 0 can stand for no library because ids start at 1.
            int32_t lib = layout.library.empty() ? 0 : Library(layout.library);
            U8(uint8_t(lib ? RecordType::ClassWithMembersAndTypes
                           : RecordType::SystemClassWithMembersAndTypes));
            I32(id);
            String(layout.name);
            I32(int32_t(layout.memberNames.size()));
            for (const auto& m : layout.memberNames) String(m);
            // All the type bytes come first and all the additional infos after them, so these two
            // loops cannot be merged.
            for (const auto& t : layout.memberTypes) U8(uint8_t(t.binary));
            for (const auto& t : layout.memberTypes) TypeInfo(t);
            if (lib) I32(lib);
        }
        for (uint32_t i = 0; i < node.count; ++i) {
            const Value& v = doc_.values[node.first + i];
            const MemberType& t = layout.memberTypes[i];
            if (t.binary == BinaryType::Primitive) {
                // The head has fixed the type of this member and its value carries no tag, so
                // another type could have a different width and shift everything after it.
                if (v.kind != Value::Kind::Primitive || v.type != t.primitive)
                    throw SerializeError("MS-NRBF: member '" + layout.memberNames[i] +
                                         "' needs a primitive value");
                Primitive(t.primitive, v.bits);
            } else {
                Record(v);
            }
        }
    }

    void Array(const Nrbf::Node& node, int32_t id) {
        const MemberType& et = doc_.elementTypes.at(node.element);
        // As in Object, the library has to precede the array's own record.
        if (et.binary == BinaryType::Class) Library(et.library);
        U8(uint8_t(RecordType::BinaryArray));
        I32(id);
        U8(0);  // single
        I32(1);
        I32(int32_t(node.count));
        U8(uint8_t(et.binary));
        TypeInfo(et);
        uint32_t nulls = 0;
        for (uint32_t i = 0; i < node.count; ++i) {
            const Value& v = doc_.values[node.first + i];
            if (et.binary == BinaryType::Primitive) {
                // Primitive elements are packed one after another without record heads.
                Primitive(et.primitive, v.bits);
                continue;
            }
            if (v.kind == Value::Kind::Null) {
                ++nulls;
                continue;
            }
            // The pending run must go out before the element that ends it. For A, null, null, B,
            // null the records are A, a run of two, B and, from the call after the loop, a single
            // null.
            Nulls(nulls);
            nulls = 0;
            Record(v);
        }
        Nulls(nulls);
    }

    // Picks the shortest form: one byte for a single null, two bytes for 2 to 255, whose count
    // fits a byte, and five bytes from 256 on.
    void Nulls(uint32_t n) {
        if (n == 0) return;
        if (n == 1) {
            U8(uint8_t(RecordType::ObjectNull));
        } else if (n < 256) {
            U8(uint8_t(RecordType::ObjectNullMultiple256));
            U8(uint8_t(n));
        } else {
            U8(uint8_t(RecordType::ObjectNullMultiple));
            I32(int32_t(n));
        }
    }

    // Writes one value that is not packed, as a record of its own. Ids are handed out here, at the
    // first reference, so they follow the order in which objects are met.
    void Record(const Value& v) {
        switch (v.kind) {
            case Value::Kind::Null:
                U8(uint8_t(RecordType::ObjectNull));
                return;
            case Value::Kind::Primitive:
                U8(uint8_t(RecordType::MemberPrimitiveTyped));
                U8(uint8_t(v.type));
                Primitive(v.type, v.bits);
                return;
            case Value::Kind::Ref:
                throw SerializeError("MS-NRBF: unresolved reference");
            case Value::Kind::Node:
                break;
        }
        int32_t n = NodeOf(v);
        const auto& node = doc_.nodes[n];
        if (node.valueType) {
            // The id is fresh each time and not kept in ids_, so a value-type node referred to
            // twice is written out twice in full.
            Object(n, -(++nextId_));
        } else if (ids_[n] != 0) {
            U8(uint8_t(RecordType::MemberReference));
            I32(ids_[n]);
        } else if (node.kind == Node::Kind::String) {
            ids_[n] = ++nextId_;
            Object(n, ids_[n]);
        } else {
            // The id is set before the object is written, so a cycle back to it finds the id and
            // becomes a plain reference, and no node is queued twice.
            ids_[n] = ++nextId_;
            queue_.push_back(n);
            U8(uint8_t(RecordType::MemberReference));
            I32(ids_[n]);
        }
    }

    const Document& doc_;
    std::vector<int32_t> ids_;        // object id per node, 0 until assigned
    std::vector<int32_t> layoutIds_;  // object id of the first record of each layout
    std::unordered_map<std::string, int32_t> libraries_;
    // Nodes that have an id but whose record is not written yet.
    std::deque<int32_t> queue_;
    // The last id given out. Objects, libraries and inline values (negated) share this counter, so
    // no two ids have the same magnitude.
    int32_t nextId_ = 0;
    std::string out_;
};

}  // namespace

// A fresh Writer per call starts the ids at 1 again; when it throws, the partial output is dropped
// with it.
std::string Write(const Document& doc) {
    return Writer(doc).Run();
}

}  // namespace Ostrel::Utility::Nrbf
