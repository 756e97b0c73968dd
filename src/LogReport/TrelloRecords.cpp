#include "LogReport/TrelloRecords.h"

#include <vector>

namespace Ostrel::Utility {

using namespace Marovane::Runtime;

namespace {

// One member of a record: a text or a flag, by name.
template <class T>
struct Field {
    const char* name;
    std::string T::*text = nullptr;
    bool T::*flag = nullptr;
};

template <class T>
Json Write(const T& v, const std::vector<Field<T>>& fields) {
    Json j = Json::object();
    for (const auto& f : fields) {
        if (f.text)
            j[f.name] = v.*f.text;
        else
            j[f.name] = v.*f.flag;
    }
    return j;
}

template <class T>
T Read(const Json& j, const std::vector<Field<T>>& fields) {
    if (!j.is_object()) throw SerializeError("JSON: expected an object");
    T v;
    for (const auto& f : fields) {
        auto it = j.find(f.name);
        if (it == j.end()) continue;
        if (f.text && it->is_string())
            v.*f.text = it->template get<std::string>();
        else if (f.text && it->is_null())
            (v.*f.text).clear();
        else if (f.flag && it->is_boolean())
            v.*f.flag = it->template get<bool>();
    }
    return v;
}

using B = TrelloBoard;
using L = TrelloList;
using C = TrelloCard;

const std::vector<Field<B>> kBoard = {{"id", &B::id},
                                      {"name", &B::name},
                                      {"desc", &B::desc},
                                      {"closed", nullptr, &B::closed},
                                      {"idOrganization", &B::idOrganization},
                                      {"pinned", nullptr, &B::pinned},
                                      {"idMemberCreator", &B::idMemberCreator}};

const std::vector<Field<L>> kList = {{"id", &L::id},
                                     {"name", &L::name},
                                     {"closed", nullptr, &L::closed},
                                     {"idBoard", &L::idBoard},
                                     {"pos", &L::pos}};

const std::vector<Field<C>> kCard = {{"id", &C::id},
                                     {"dueComplete", nullptr, &C::dueComplete},
                                     {"closed", nullptr, &C::closed},
                                     {"desc", &C::desc},
                                     {"idBoard", &C::idBoard},
                                     {"idList", &C::idList},
                                     {"name", &C::name},
                                     {"pos", &C::pos},
                                     {"shortLink", &C::shortLink},
                                     {"shortUrl", &C::shortUrl},
                                     {"subscribed", nullptr, &C::subscribed},
                                     {"isTemplate", nullptr, &C::isTemplate}};

}  // namespace

Json JsonCodec<TrelloBoard>::ToJson(const TrelloBoard& v) {
    return Write(v, kBoard);
}
TrelloBoard JsonCodec<TrelloBoard>::FromJson(const Json& j) {
    return Read(j, kBoard);
}
Json JsonCodec<TrelloList>::ToJson(const TrelloList& v) {
    return Write(v, kList);
}
TrelloList JsonCodec<TrelloList>::FromJson(const Json& j) {
    return Read(j, kList);
}
Json JsonCodec<TrelloCard>::ToJson(const TrelloCard& v) {
    return Write(v, kCard);
}
TrelloCard JsonCodec<TrelloCard>::FromJson(const Json& j) {
    return Read(j, kCard);
}

}  // namespace Ostrel::Utility
