/*
 * Maps between class schemas and the object graph in both directions. Builder appends nodes and
 * value slots laid out by a schema, and Finish hands over the graph. Decoder walks a finished
 * graph, checks each object against the schema the caller expects and limits how often shared
 * parts are visited. Both remember schemas by address, so a ClassSchema must stay alive and in
 * place while a Builder or Decoder uses it.
 */
#include "Utility/Runtime/Serialize/NrbfSchema.h"

namespace Ostrel::Utility::Nrbf {

MemberType Int32Member() {
    return {BinaryType::Primitive, PrimitiveType::Int32, {}, {}};
}
MemberType BooleanMember() {
    return {BinaryType::Primitive, PrimitiveType::Boolean, {}, {}};
}
MemberType StringMember() {
    return {BinaryType::String, PrimitiveType::None, {}, {}};
}
// Names the member's class by schema; the fields of c are not looked at, so only its name and
// library need to be set.
MemberType ClassMember(const ClassSchema& c) {
    return {BinaryType::Class, PrimitiveType::None, c.name, c.library};
}
MemberType SystemClassMember(const ClassSchema& c) {
    return {BinaryType::SystemClass, PrimitiveType::None, c.name, {}};
}

ClassSchema EnumSchema(std::string name, std::string library) {
    return {std::move(name), std::move(library), true, {{"value__", Int32Member()}}};
}

// The list's name embeds its element's: Game.Item in library Game gives
// System.Collections.Generic.List`1[[Game.Item, Game]]. The list is a runtime class and gets no
// library, while its _items array belongs to the element's.
ClassSchema ListSchema(const ClassSchema& element) {
    ClassSchema c;
    c.name = "System.Collections.Generic.List`1[[" + element.name + ", " + element.library + "]]";
    MemberType items{BinaryType::Class, PrimitiveType::None, element.name + "[]", element.library};
    c.fields = {{"_items", items}, {"_size", Int32Member()}, {"_version", Int32Member()}};
    return c;
}

int32_t Builder::Layout(const ClassSchema& c) {
    // The index offered is the one the new layout will get, so the push below must follow before
    // anything else is added. If the schema is known, emplace leaves the map alone and returns the
    // earlier index.
    auto [it, added] = layouts_.emplace(&c, int32_t(doc_.layouts.size()));
    if (added) {
        ClassLayout l;
        l.name = c.name;
        l.library = c.library;
        for (const auto& f : c.fields) {
            l.memberNames.push_back(f.name);
            l.memberTypes.push_back(f.type);
        }
        doc_.layouts.push_back(std::move(l));
    }
    return it->second;
}

// Slots follow the order of c.fields and start as Null, so a member that is never set is written
// as null. The returned index stays valid as the graph grows.
int32_t Builder::NewObject(const ClassSchema& c) {
    Node n;
    n.kind = Node::Kind::Class;
    n.valueType = c.valueType;
    n.layout = Layout(c);
    n.first = uint32_t(doc_.values.size());
    n.count = uint32_t(c.fields.size());
    doc_.values.resize(doc_.values.size() + c.fields.size());
    doc_.nodes.push_back(std::move(n));
    return int32_t(doc_.nodes.size() - 1);
}

// Arrays with the same element schema share one element type entry. It is always of the Class
// kind, which ArrayOf expects.
int32_t Builder::NewArray(const ClassSchema& element, size_t count) {
    auto [it, added] = elementTypes_.emplace(&element, int32_t(doc_.elementTypes.size()));
    if (added) doc_.elementTypes.push_back(ClassMember(element));
    Node n;
    n.kind = Node::Kind::Array;
    n.element = it->second;
    n.first = uint32_t(doc_.values.size());
    n.count = uint32_t(count);
    doc_.values.resize(doc_.values.size() + count);
    doc_.nodes.push_back(std::move(n));
    return int32_t(doc_.nodes.size() - 1);
}

// Equal texts share one node: a second call with the same text returns the first node's index. An
// empty string gets a node as well and does not become Null.
Value Builder::String(const std::string& s) {
    auto [it, added] = strings_.try_emplace(s, int32_t(doc_.nodes.size()));
    if (added) {
        Node n;
        n.kind = Node::Kind::String;
        n.text = s;
        doc_.nodes.push_back(std::move(n));
    }
    return Value::OfNode(it->second);
}

// Makes a new node on each call, unlike String. Slot 0 is the value__ member, so c should come
// from EnumSchema.
Value Builder::Enum(const ClassSchema& c, int32_t v) {
    int32_t node = NewObject(c);
    Set(node, 0, Value::Int32(v));
    return Value::OfNode(node);
}

namespace {
// The size of the thread's last graph: the next one (the same kind of record, as a rule) starts with
// room for as much, so its pools are not grown and copied as it is built.
thread_local size_t lastNodes = 0, lastValues = 0;
}  // namespace

Builder::Builder() {
    doc_.nodes.reserve(lastNodes);
    doc_.values.reserve(lastValues);
}

Document Builder::Finish(Value root) {
    // The sizes must be taken before doc_ is moved away.
    lastNodes = doc_.nodes.size();
    lastValues = doc_.values.size();
    doc_.root = root;
    // The maps hold indexes into the graph being handed over, which would be wrong for any later
    // one.
    layouts_.clear();
    elementTypes_.clear();
    strings_.clear();
    return std::move(doc_);
}

// Sets the budgets from the graph's size. With 100 values, 50 nodes and 1000 bytes of text, that
// is 2 * 150 + 1024 = 1324 visits and 2 * 1000 + 64 * 1324 = 86736 string bytes.
Decoder::Decoder(const Document& doc)
    : doc_(doc),
      members_(doc.layouts.size()),
      schemaOf_(doc.layouts.size(), nullptr),
      maxVisits_(2 * (uint64_t(doc.values.size()) + doc.nodes.size()) + 1024) {
    // Shared strings are copied once per use; bound the copies by what the stream holds.
    for (const auto& n : doc.nodes) maxStringBytes_ += n.text.size();
    maxStringBytes_ = 2 * maxStringBytes_ + 64 * maxVisits_;
}

// Counts each object or array fetched. Objects can be shared or refer to each other in a circle,
// so a small graph could otherwise lead to endless or exponentially growing work.
void Decoder::Visit() {
    if (++visits_ > maxVisits_) Fail("objects shared too often");
}

// Compares only what the binary type gives meaning to. Library names are not compared, so a class
// matches by its name alone.
static bool SameType(const MemberType& stream, const MemberType& want) {
    if (stream.binary != want.binary) return false;
    switch (want.binary) {
        case BinaryType::Primitive:
        case BinaryType::PrimitiveArray:
            return stream.primitive == want.primitive;
        case BinaryType::SystemClass:
        case BinaryType::Class:
            return stream.className == want.className;
        default:
            return true;
    }
}

// Checks that v is an object of class c and returns it with a map from the schema's field order to
// the stream's. For fields a, b and stream members b, x, a the map is {2, 0}; the extra member x
// is ignored. The map belongs to the layout and is built once while the schema stays the same.
Decoder::Object Decoder::Get(const Value& v, const ClassSchema& c) {
    Visit();
    if (v.kind != Value::Kind::Node) Fail("expected an object of '" + c.name + "'");
    const Node& n = doc_.nodes[v.bits];
    if (n.kind != Node::Kind::Class) Fail("expected an object of '" + c.name + "'");
    auto& map = members_[n.layout];
    // A layout already checked against this schema has its name.
    if (schemaOf_[n.layout] != &c) {
        const ClassLayout& layout = doc_.layouts[n.layout];
        if (layout.name != c.name) Fail("expected '" + c.name + "', found '" + layout.name + "'");
        map.clear();
        for (const auto& f : c.fields) {
            size_t i = 0;
            while (i < layout.memberNames.size() && layout.memberNames[i] != f.name) ++i;
            if (i == layout.memberNames.size()) Fail("member '" + f.name + "' missing in '" + c.name + "'");
            // Without member types in the stream there is nothing to compare here; a wrong type
            // then shows when the value itself is read.
            if (!layout.memberTypes.empty() && !SameType(layout.memberTypes[i], f.type))
                Fail("member '" + f.name + "' of '" + c.name + "' has the wrong type");
            map.push_back(uint32_t(i));
        }
        schemaOf_[n.layout] = &c;
    }
    return {int32_t(v.bits), &map};
}

int32_t Decoder::Int32(const Value& v) const {
    if (v.kind != Value::Kind::Primitive || v.type != PrimitiveType::Int32) Fail("expected a 32-bit integer");
    return int32_t(v.bits);
}

bool Decoder::Boolean(const Value& v) const {
    if (v.kind != Value::Kind::Primitive || v.type != PrimitiveType::Boolean) Fail("expected a boolean");
    return v.bits != 0;
}

// Null and the empty string both come back empty, so callers cannot tell them apart.
std::string Decoder::String(const Value& v) {
    if (v.kind == Value::Kind::Null) return {};
    if (v.kind != Value::Kind::Node || doc_.nodes[v.bits].kind != Node::Kind::String)
        Fail("expected a string");
    const std::string& s = doc_.nodes[v.bits].text;
    // Counted before the copy is made, so the string that exceeds the budget is never copied.
    stringBytes_ += s.size();
    if (stringBytes_ > maxStringBytes_) Fail("strings shared too often");
    return s;
}

// Index 0 is the schema's first field, value__, wherever the stream has it.
int32_t Decoder::Enum(const Value& v, const ClassSchema& c) {
    Object e = Get(v, c);
    return Int32(e, 0);
}

// Checks only the declared element type, so arrays declared as Object are refused whatever they
// hold. The elements may still be null or of another class, which shows when each is fetched.
const Node& Decoder::ArrayOf(const Value& v, const ClassSchema& element) {
    Visit();
    if (v.kind != Value::Kind::Node || doc_.nodes[v.bits].kind != Node::Kind::Array)
        Fail("expected an array of '" + element.name + "'");
    const Node& n = doc_.nodes[v.bits];
    const MemberType& et = doc_.elementTypes[n.element];
    if (et.binary != BinaryType::Class || et.className != element.name)
        Fail("expected an array of '" + element.name + "'");
    return n;
}

}  // namespace Ostrel::Utility::Nrbf
