#include "LogReport/TrelloRecords.h"

namespace Ostrel::Utility {

using namespace Marovane::Runtime;

namespace {

void Read(const Json& j, const char* key, std::string& out) {
    auto it = j.find(key);
    if (it == j.end()) return;
    if (it->is_string())
        out = it->get<std::string>();
    else if (it->is_null())
        out.clear();
}

void Read(const Json& j, const char* key, bool& out) {
    auto it = j.find(key);
    if (it != j.end() && it->is_boolean()) out = it->get<bool>();
}

const Json& Record(const Json& j) {
    if (!j.is_object()) throw SerializeError("JSON: expected an object");
    return j;
}

}  // namespace

Json JsonCodec<TrelloBoard>::ToJson(const TrelloBoard& v) {
    return Json{{"id", v.id},
                {"name", v.name},
                {"desc", v.desc},
                {"closed", v.closed},
                {"idOrganization", v.idOrganization},
                {"pinned", v.pinned},
                {"idMemberCreator", v.idMemberCreator}};
}

TrelloBoard JsonCodec<TrelloBoard>::FromJson(const Json& json) {
    const Json& j = Record(json);
    TrelloBoard v;
    Read(j, "id", v.id);
    Read(j, "name", v.name);
    Read(j, "desc", v.desc);
    Read(j, "closed", v.closed);
    Read(j, "idOrganization", v.idOrganization);
    Read(j, "pinned", v.pinned);
    Read(j, "idMemberCreator", v.idMemberCreator);
    return v;
}

Json JsonCodec<TrelloList>::ToJson(const TrelloList& v) {
    return Json{{"id", v.id}, {"name", v.name}, {"closed", v.closed}, {"idBoard", v.idBoard}, {"pos", v.pos}};
}

TrelloList JsonCodec<TrelloList>::FromJson(const Json& json) {
    const Json& j = Record(json);
    TrelloList v;
    Read(j, "id", v.id);
    Read(j, "name", v.name);
    Read(j, "closed", v.closed);
    Read(j, "idBoard", v.idBoard);
    Read(j, "pos", v.pos);
    return v;
}

Json JsonCodec<TrelloCard>::ToJson(const TrelloCard& v) {
    return Json{{"id", v.id},
                {"dueComplete", v.dueComplete},
                {"closed", v.closed},
                {"desc", v.desc},
                {"idBoard", v.idBoard},
                {"idList", v.idList},
                {"name", v.name},
                {"pos", v.pos},
                {"shortLink", v.shortLink},
                {"shortUrl", v.shortUrl},
                {"subscribed", v.subscribed},
                {"isTemplate", v.isTemplate}};
}

TrelloCard JsonCodec<TrelloCard>::FromJson(const Json& json) {
    const Json& j = Record(json);
    TrelloCard v;
    Read(j, "id", v.id);
    Read(j, "dueComplete", v.dueComplete);
    Read(j, "closed", v.closed);
    Read(j, "desc", v.desc);
    Read(j, "idBoard", v.idBoard);
    Read(j, "idList", v.idList);
    Read(j, "name", v.name);
    Read(j, "pos", v.pos);
    Read(j, "shortLink", v.shortLink);
    Read(j, "shortUrl", v.shortUrl);
    Read(j, "subscribed", v.subscribed);
    Read(j, "isTemplate", v.isTemplate);
    return v;
}

}  // namespace Ostrel::Utility
