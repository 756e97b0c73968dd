// Format notes: the stream is a header record, then records until the message end. Class records carry
// their member names (and usually types); ClassWithId reuses an earlier class record's layout by its
// object id. Member values of primitive type are raw; all others are records: an inline class, string
// or array record, a reference to an object anywhere in the stream (before or after), or a null record.
// Positive object ids name reference objects; inline value types carry negative ids nobody refers to.
#include "Utility/Runtime/Serialize/NrbfReader.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

#include "Utility/Runtime/Serialize/SerializeError.h"

namespace Ostrel::Utility::Nrbf {
namespace {

// Walks the stream once, front to back. Run handles the top level and ObjectRecord parses one
// object, whose members and elements come back through RecordValue, which calls ObjectRecord again
// for inline objects. References stay as object ids until Finish turns them into node indexes,
// since their target may come later. An instance serves one Run, which moves the document out.
class Reader {
public:
    // Keeps accept by reference, so the function must outlive the reader; the limits are copied.
    Reader(std::string_view bytes, const std::function<bool(const std::string&)>& accept,
           const ReadLimits& limits)
        : data_(bytes), accept_(accept), limits_(limits) {
        // Room for the graph of a usual stream at once (a node takes at least five bytes, a value
        // usually four), so the pools are not grown and copied as the records come.
        doc_.nodes.reserve(std::min<size_t>(bytes.size() / 8, limits.maxValues));
        doc_.values.reserve(std::min<size_t>(bytes.size() / 4, limits.maxValues));
        // Object ids up to a quarter of the stream's length (a writer numbers its records from 1, and
        // each takes at least five bytes) are found through an array; others through the map.
        denseObjects_.assign(std::min<size_t>(bytes.size() / 4, limits.maxValues) + 16, -1);
    }

    // The header is 17 bytes: the record type and four 32-bit integers. Ends only at a message end
    // record or by throwing, so a stream cut off between records fails in U8.
    Document Run() {
        if (U8() != static_cast<uint8_t>(RecordType::SerializedStreamHeader)) Fail("no stream header");
        int32_t rootId = I32();
        // Not used, but it has to be read so that the version numbers after it line up.
        I32();  // header id
        int32_t major = I32(), minor = I32();
        if (major != 1 || minor != 0) Fail("unsupported stream version");
        bool topNull = false;
        for (;;) {
            size_t at = pos_;
            auto type = static_cast<RecordType>(U8());
            switch (type) {
                case RecordType::MessageEnd:
                    Finish(rootId, topNull);
                    return std::move(doc_);
                case RecordType::BinaryLibrary:
                    Library();
                    break;
                case RecordType::ObjectNull:
                    // Remembered for Finish: a stream without its root object is accepted only if
                    // a top-level null was seen.
                    topNull = true;
                    break;
                case RecordType::ObjectNullMultiple256:
                    U8();
                    topNull = true;
                    break;
                case RecordType::ObjectNullMultiple:
                    I32();
                    topNull = true;
                    break;
                case RecordType::MemberPrimitiveTyped: {
                    auto t = static_cast<PrimitiveType>(U8());
                    // Nothing keeps this value; reading it moves past its bytes and fails on an
                    // unsupported type.
                    Primitive(t);
                    break;
                }
                default:
                    // Steps back to the type byte because ObjectRecord reads it again; the offset
                    // in the error is then the record's start too.
                    pos_ = at;
                    if (!IsObjectRecord(type)) Fail("unexpected record type " + std::to_string(int(type)));
                    ObjectRecord(0);
                    break;
            }
        }
    }

private:
    // Must list the same types as the switch in ObjectRecord. A type handled there but absent here
    // would be refused by both callers before they reach it.
    static bool IsObjectRecord(RecordType t) {
        switch (t) {
            case RecordType::ClassWithId:
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes:
            case RecordType::BinaryObjectString:
            case RecordType::BinaryArray:
            case RecordType::ArraySinglePrimitive:
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString:
                return true;
            default:
                return false;
        }
    }

    // The offset is where reading has got to, usually just past the offending bytes: a bad boolean
    // at offset 20 is reported at 21.
    [[noreturn]] void Fail(const std::string& what) const {
        throw SerializeError("MS-NRBF: " + what + " at offset " + std::to_string(pos_));
    }

    // Cannot wrap below zero, because pos_ moves forward only after Need has confirmed the bytes.
    size_t Left() const { return data_.size() - pos_; }
    void Need(size_t n) const {
        // Compares with the bytes left instead of adding n to pos_, so a huge n cannot overflow
        // the sum.
        if (n > Left()) Fail("unexpected end of stream");
    }
    uint8_t U8() {
        Need(1);
        return static_cast<uint8_t>(data_[pos_++]);
    }
    // Copies with memcpy because fields in the stream have no alignment. T must be a plain number
    // type.
    template <class T>
    T Raw() {
        Need(sizeof(T));
        T v;
        std::memcpy(&v, data_.data() + pos_, sizeof(T));  // little-endian host
        pos_ += sizeof(T);
        return v;
    }
    int32_t I32() { return Raw<int32_t>(); }
    // Reads a length or count that the format stores signed. Callers may cast the result to
    // unsigned, as negatives have been refused here.
    int32_t Count(const char* what) {
        int32_t n = I32();
        if (n < 0) Fail(std::string("negative ") + what);
        return n;
    }

    // The length comes first in groups of seven bits, lowest group first, with the top bit set on
    // all bytes but the last. AC 02 gives 0x2C + (2 << 7) = 44 + 256 = 300.
    std::string String() {
        uint32_t len = 0;
        for (int i = 0;; ++i) {
            // Tested before the sixth byte is read, so the shift below never exceeds 28 and stays
            // within 32 bits.
            if (i == 5) Fail("string length too long");
            uint8_t b = U8();
            len |= uint32_t(b & 0x7F) << (7 * i);
            if (!(b & 0x80)) break;
        }
        if (len > 0x7FFFFFFF) Fail("string length too long");
        // Comes before the copy, so a false length fails without allocating the string.
        Need(len);
        std::string s(data_.substr(pos_, len));
        pos_ += len;
        return s;
    }

    // Zero marks a type as unsupported, which TypeInfo and the primitive array record test for.
    // Keep it in step with Primitive: a type added only there is still refused in layouts and
    // arrays, and one added only here fails when its first value is read.
    static size_t PrimitiveSize(PrimitiveType t) {
        switch (t) {
            case PrimitiveType::Boolean:
            case PrimitiveType::Byte:
            case PrimitiveType::SByte:
                return 1;
            case PrimitiveType::Int16:
            case PrimitiveType::UInt16:
                return 2;
            case PrimitiveType::Int32:
            case PrimitiveType::UInt32:
            case PrimitiveType::Single:
                return 4;
            case PrimitiveType::Int64:
            case PrimitiveType::UInt64:
            case PrimitiveType::Double:
            case PrimitiveType::TimeSpan:
            case PrimitiveType::DateTime:
                return 8;
            default:
                return 0;  // Char, Decimal, Null, String and unknown numbers: not used by our records
        }
    }

    // Widens each value to 64 bits by its own signedness: the byte FF becomes -1 as SByte and 255
    // as Byte. Floating-point values keep their bit pattern, so a Single 1.0 is stored as
    // 0x3F800000. A UInt64 above the signed maximum appears negative in bits and must be cast back
    // by whoever uses it.
    Value Primitive(PrimitiveType t) {
        Value v{Value::Kind::Primitive, t, 0};
        switch (t) {
            case PrimitiveType::Boolean: {
                uint8_t b = U8();
                if (b > 1) Fail("boolean out of range");
                v.bits = b;
                break;
            }
            case PrimitiveType::Byte:
                v.bits = Raw<uint8_t>();
                break;
            case PrimitiveType::SByte:
                v.bits = Raw<int8_t>();
                break;
            case PrimitiveType::Int16:
                v.bits = Raw<int16_t>();
                break;
            case PrimitiveType::UInt16:
                v.bits = Raw<uint16_t>();
                break;
            case PrimitiveType::Int32:
                v.bits = Raw<int32_t>();
                break;
            case PrimitiveType::UInt32:
                v.bits = Raw<uint32_t>();
                break;
            case PrimitiveType::Single:
                v.bits = Raw<uint32_t>();
                break;
            case PrimitiveType::Int64:
            case PrimitiveType::UInt64:
            case PrimitiveType::Double:
            case PrimitiveType::TimeSpan:
            case PrimitiveType::DateTime:
                v.bits = Raw<int64_t>();
                break;
            default:
                Fail("unsupported primitive type " + std::to_string(int(t)));
        }
        return v;
    }

    // A second record with the same id fails even if the name is equal.
    void Library() {
        int32_t id = I32();
        std::string name = String();
        if (!libraries_.emplace(id, std::move(name)).second) Fail("library id used twice");
    }
    // Looks only at library records already read, so a library must be declared before the first
    // class or type that names it.
    const std::string& LibraryName(int32_t id) {
        auto it = libraries_.find(id);
        if (it == libraries_.end()) Fail("unknown library " + std::to_string(id));
        return it->second;
    }

    // Reads what follows a binary type byte: a primitive type byte, a class name, a class name
    // with a library id, or nothing. The caller has already read the type byte itself, because
    // class records store those bytes apart from this data.
    MemberType TypeInfo(BinaryType bt) {
        MemberType t;
        t.binary = bt;
        switch (bt) {
            case BinaryType::Primitive:
            case BinaryType::PrimitiveArray:
                t.primitive = static_cast<PrimitiveType>(U8());
                // Refused at the declaration, so an unsupported type fails even where no value of
                // it follows, as in an empty array.
                if (PrimitiveSize(t.primitive) == 0) Fail("unsupported primitive type");
                break;
            case BinaryType::SystemClass:
                t.className = String();
                break;
            case BinaryType::Class:
                t.className = String();
                t.library = LibraryName(I32());
                break;
            case BinaryType::String:
            case BinaryType::Object:
            case BinaryType::ObjectArray:
            case BinaryType::StringArray:
                break;
            default:
                Fail("unknown binary type " + std::to_string(int(bt)));
        }
        return t;
    }

    // Reserves the slots of a new node; the pool stays bounded whatever the stream claims.
    int32_t NewNode(Node::Kind kind, uint32_t count) {
        // The subtraction cannot wrap: the pool grows only here, after this test, so its size
        // never exceeds maxValues.
        if (count > limits_.maxValues - doc_.values.size()) Fail("too many values");
        Node n;
        n.kind = kind;
        n.first = static_cast<uint32_t>(doc_.values.size());
        n.count = count;
        // New slots start as Null, which ArrayValues relies on when it skips over null runs.
        // Growing the pools can move them, so callers hold indexes across nested reads and not
        // references.
        doc_.values.resize(doc_.values.size() + count);
        doc_.nodes.push_back(std::move(n));
        return static_cast<int32_t>(doc_.nodes.size() - 1);
    }

    // Enters a node under its object id. Negative ids only mark the node as an inline value type
    // and go into neither table, so they may repeat; zero and repeated positive ids fail.
    void Register(int32_t id, int32_t node) {
        if (id == 0) Fail("object id 0");
        if (id < 0) {
            doc_.nodes[node].valueType = true;
            return;
        }
        // With 4000 bytes and limits that allow it, the array has 1000 + 16 = 1016 entries: ids 1
        // to 1015 go here and 1016 upwards into the map. ObjectNode must split the ids in the same
        // way.
        if (size_t(id) < denseObjects_.size()) {
            if (denseObjects_[size_t(id)] >= 0) Fail("object id " + std::to_string(id) + " used twice");
            denseObjects_[size_t(id)] = node;
            return;
        }
        if (!objects_.emplace(id, node).second) Fail("object id " + std::to_string(id) + " used twice");
    }
    // The node of a positive object id, -1 when no object has it.
    int32_t ObjectNode(int64_t id) const {
        // Zero and negative ids fall through to the map, which holds positive ids only, and so
        // give -1.
        if (id > 0 && uint64_t(id) < denseObjects_.size()) return denseObjects_[size_t(id)];
        auto it = objects_.find(static_cast<int32_t>(id));
        return it == objects_.end() ? -1 : it->second;
    }

    // One object record (class, string or array), at the top level or inline; returns its node.
    int32_t ObjectRecord(uint32_t depth) {
        // Top-level records have depth 0 and RecordValue adds one for each inline object, so
        // maxDepth itself is still allowed. The check bounds the recursion and thus the stack
        // used.
        if (depth > limits_.maxDepth) Fail("records nested too deeply");
        auto type = static_cast<RecordType>(U8());
        switch (type) {
            case RecordType::BinaryObjectString: {
                int32_t id = I32();
                std::string s = String();
                int32_t node = NewNode(Node::Kind::String, 0);
                doc_.nodes[node].text = std::move(s);
                Register(id, node);
                return node;
            }
            case RecordType::ClassWithId: {
                int32_t id = I32();
                int32_t meta = I32();
                // Only records that spell out their members are entered in metadata_, so the id of
                // another ClassWithId record is not found here. The accept check is not repeated,
                // as the layout passed it when it was added.
                auto it = metadata_.find(meta);
                if (it == metadata_.end()) Fail("class metadata " + std::to_string(meta) + " not found");
                return ClassValues(id, it->second, depth);
            }
            case RecordType::SystemClassWithMembers:
            case RecordType::ClassWithMembers:
            case RecordType::SystemClassWithMembersAndTypes:
            case RecordType::ClassWithMembersAndTypes: {
                bool typed = type == RecordType::SystemClassWithMembersAndTypes ||
                             type == RecordType::ClassWithMembersAndTypes;
                bool system = type == RecordType::SystemClassWithMembers ||
                              type == RecordType::SystemClassWithMembersAndTypes;
                int32_t id = I32();
                ClassLayout layout;
                layout.name = String();
                int32_t n = Count("member count");
                // Each name takes at least its length byte, so n names need n bytes or more.
                // Checking that first keeps the reserve below in proportion to the stream.
                if (uint32_t(n) > limits_.maxMembers || uint32_t(n) > Left()) Fail("too many members");
                layout.memberNames.reserve(n);
                for (int32_t i = 0; i < n; ++i) layout.memberNames.push_back(String());
                if (typed) {
                    Need(n);
                    std::vector<BinaryType> bts(n);
                    // All type bytes come first, then the extra data in member order. For Int32,
                    // String and Class members that is 0, 1, 4, then the primitive type 8, then
                    // the class name and library id; reading both in one loop would misplace the
                    // data.
                    for (int32_t i = 0; i < n; ++i) bts[i] = static_cast<BinaryType>(U8());
                    layout.memberTypes.reserve(n);
                    for (int32_t i = 0; i < n; ++i) layout.memberTypes.push_back(TypeInfo(bts[i]));
                }
                // The library id follows the member types, so it cannot be read together with the
                // name. System classes have none and keep an empty library.
                if (!system) layout.library = LibraryName(I32());
                // Runs before any member value is read, so an object of a refused class never gets
                // a node.
                if (accept_ && !accept_(layout.name)) Fail("unexpected class '" + layout.name + "'");
                doc_.layouts.push_back(std::move(layout));
                int32_t li = static_cast<int32_t>(doc_.layouts.size() - 1);
                // Entered before the values are read, because a member may hold an inline object
                // of the same class that refers back to this id, as in a chain of linked objects.
                metadata_[id] = li;
                return ClassValues(id, li, depth);
            }
            case RecordType::BinaryArray: {
                int32_t id = I32();
                uint8_t shape = U8();
                int32_t rank = I32();
                // Shape 0 is the plain single-dimension array; other shapes carry further fields,
                // such as lower bounds, that are not parsed here.
                if (shape != 0 || rank != 1) Fail("only single-dimension arrays are supported");
                int32_t length = Count("array length");
                MemberType element = TypeInfo(static_cast<BinaryType>(U8()));
                return ArrayValues(id, length, std::move(element), depth);
            }
            case RecordType::ArraySinglePrimitive: {
                int32_t id = I32();
                int32_t length = Count("array length");
                MemberType element;
                element.binary = BinaryType::Primitive;
                element.primitive = static_cast<PrimitiveType>(U8());
                if (PrimitiveSize(element.primitive) == 0) Fail("unsupported primitive type");
                return ArrayValues(id, length, std::move(element), depth);
            }
            case RecordType::ArraySingleObject:
            case RecordType::ArraySingleString: {
                int32_t id = I32();
                int32_t length = Count("array length");
                MemberType element;
                // These two records carry no element type, as the record type implies it.
                // ArrayValues then treats them like any other array of records.
                element.binary =
                    type == RecordType::ArraySingleObject ? BinaryType::Object : BinaryType::String;
                return ArrayValues(id, length, std::move(element), depth);
            }
            default:
                Fail("unexpected record type " + std::to_string(int(type)));
        }
    }

    // Reads the member values of a class record in layout order. The slots are taken before the
    // first member is read, so they stay together: with three members at slots 10 to 12, an inline
    // child's slots start at 13.
    int32_t ClassValues(int32_t id, int32_t layoutIndex, uint32_t depth) {
        uint32_t n = static_cast<uint32_t>(doc_.layouts[layoutIndex].memberNames.size());
        int32_t node = NewNode(Node::Kind::Class, n);
        doc_.nodes[node].layout = layoutIndex;
        Register(id, node);
        for (uint32_t i = 0; i < n; ++i) {
            // Fetched anew for each member, because a nested class record can add to doc_.layouts
            // and move its elements.
            const ClassLayout& layout = doc_.layouts[layoutIndex];
            Value v;
            // Only members declared Primitive are stored raw. Without member types even a number
            // arrives as a record with its own type byte.
            if (!layout.memberTypes.empty() && layout.memberTypes[i].binary == BinaryType::Primitive) {
                v = Primitive(layout.memberTypes[i].primitive);
            } else {
                // The null pointer forbids null runs here: a run would cover several members,
                // while this loop fills one slot at a time.
                v = RecordValue(depth, nullptr);
            }
            // The slot is looked up after the read, since nested records may have grown the pool
            // in the meantime.
            doc_.values[doc_.nodes[node].first + i] = v;
        }
        return node;
    }

    // Fills an array's slots from raw primitives or from records. The length must not be negative,
    // which callers ensure through Count.
    int32_t ArrayValues(int32_t id, int32_t length, MemberType element, uint32_t depth) {
        if (uint32_t(length) > limits_.maxArrayLength) Fail("array too long");
        bool primitive = element.binary == BinaryType::Primitive;
        // Every element takes at least one byte, or a null run covers up to 255 of them in two.
        size_t minBytes =
            primitive ? PrimitiveSize(element.primitive) * size_t(length) : (size_t(length) + 254) / 255;
        Need(minBytes);
        // Each array adds its own element type entry. It is used by index from here on, as nested
        // arrays may move the vector.
        doc_.elementTypes.push_back(std::move(element));
        int32_t et = static_cast<int32_t>(doc_.elementTypes.size() - 1);
        int32_t node = NewNode(Node::Kind::Array, uint32_t(length));
        doc_.nodes[node].element = et;
        Register(id, node);
        uint32_t first = doc_.nodes[node].first;
        // Has no step of its own because one record can fill several slots. With length 5 and i at
        // 2, a run of 3 is the longest allowed and ends the loop; a run of 4 fails.
        for (int32_t i = 0; i < length;) {
            if (primitive) {
                doc_.values[first + i] = Primitive(doc_.elementTypes[et].primitive);
                ++i;
                continue;
            }
            int32_t nulls = 0;
            Value v = RecordValue(depth, &nulls);
            if (nulls > 0) {
                if (nulls > length - i) Fail("null run past the array's end");
                i += nulls;  // the slots are already null
            } else {
                doc_.values[first + i] = v;
                ++i;
            }
        }
        return node;
    }

    // The record that stands for one member or element value. nullRun: where null runs are allowed
    // (array elements), receives their length.
    Value RecordValue(uint32_t depth, int32_t* nullRun) {
        for (;;) {
            size_t at = pos_;
            auto type = static_cast<RecordType>(U8());
            switch (type) {
                case RecordType::BinaryLibrary:
                    Library();
                    // A library record may precede the object that needs it and is no value
                    // itself, so the loop goes on to the record that is.
                    continue;
                case RecordType::ObjectNull:
                    // A single null counts as a run of one, so ArrayValues has one path for all
                    // nulls.
                    if (nullRun) *nullRun = 1;
                    return Value::Null();
                case RecordType::ObjectNullMultiple256:
                case RecordType::ObjectNullMultiple: {
                    if (!nullRun) Fail("null run outside an array");
                    int32_t n = type == RecordType::ObjectNullMultiple256 ? U8() : Count("null count");
                    // ArrayValues takes a length of 0 to mean that an ordinary value was read, so
                    // an empty run would wrongly use up an element.
                    if (n == 0) Fail("empty null run");
                    *nullRun = n;
                    return Value::Null();
                }
                case RecordType::MemberReference: {
                    int32_t id = I32();
                    // Inline value types have negative ids and are not registered, so only a
                    // positive id can name a target.
                    if (id <= 0) Fail("reference to object id " + std::to_string(id));
                    // Whether the id exists is not checked yet, as the object may come later in
                    // the stream. Finish does that.
                    return {Value::Kind::Ref, PrimitiveType::None, id};
                }
                case RecordType::MemberPrimitiveTyped:
                    // A primitive stored as a record, as in a member declared Object: its type
                    // byte comes first, then the raw value.
                    return Primitive(static_cast<PrimitiveType>(U8()));
                default:
                    pos_ = at;
                    if (!IsObjectRecord(type)) Fail("unexpected record type " + std::to_string(int(type)));
                    // The only place where the depth grows.
                    return Value::OfNode(ObjectRecord(depth + 1));
            }
        }
    }

    // Runs at the message end, when all objects are known. It replaces each reference by its node
    // index, so the returned document holds no Ref values and users need not know object ids.
    void Finish(int32_t rootId, bool topNull) {
        // Covers the whole pool, so a dangling reference fails even in an object that the root
        // does not reach.
        for (Value& v : doc_.values) {
            if (v.kind != Value::Kind::Ref) continue;
            const int32_t node = ObjectNode(v.bits);
            if (node < 0) Fail("reference to missing object " + std::to_string(v.bits));
            v = Value::OfNode(node);
        }
        // The root is found by its id, not its position: it need not be the first record and may
        // even be an inline object. If it is missing but a top-level null was seen, doc_.root
        // stays Null.
        const int32_t root = ObjectNode(rootId);
        if (root >= 0) {
            doc_.root = Value::OfNode(root);
        } else if (!topNull) {
            Fail("root object " + std::to_string(rootId) + " missing");
        }
    }

    // A view of the caller's bytes. Names and texts are copied out of it, so the finished document
    // does not depend on them.
    std::string_view data_;
    // Next byte to read, never past the end of data_. Only the steps back to a record's type byte
    // lower it.
    size_t pos_ = 0;
    const std::function<bool(const std::string&)>& accept_;
    ReadLimits limits_;
    Document doc_;
    std::vector<int32_t> denseObjects_;              // small positive object id -> node, -1 for none
    std::unordered_map<int32_t, int32_t> objects_;   // other positive object ids -> node
    // Unlike the two tables above, also takes negative ids, as a structure's record can lend its
    // layout too.
    std::unordered_map<int32_t, int32_t> metadata_;  // object id of a class record -> layout
    std::unordered_map<int32_t, std::string> libraries_;
};

}  // namespace

// The reader lasts only for this call, so its reference to accept stays valid even when that is
// the default argument's temporary.
Document Read(std::string_view bytes, const std::function<bool(const std::string&)>& accept,
              const ReadLimits& limits) {
    return Reader(bytes, accept, limits).Run();
}

}  // namespace Ostrel::Utility::Nrbf
