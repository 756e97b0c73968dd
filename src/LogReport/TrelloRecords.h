#pragma once
// The issue board's records as its service returns them, read by field name; other members are
// ignored, and so is a member of another kind than the field (the service writes `pos` as a number).
#include <string>

#include "Utility/Runtime/Serialize/JsonCodec.h"

namespace Marovane::Runtime {

struct TrelloBoard {
    std::string id;
    std::string name;
    std::string desc;
    bool closed = false;
    std::string idOrganization;
    bool pinned = false;
    std::string idMemberCreator;
};

struct TrelloList {
    std::string id;
    std::string name;
    bool closed = false;
    std::string idBoard;
    std::string pos;
};

struct TrelloCard {
    std::string id;
    bool dueComplete = false;
    bool closed = false;
    std::string desc;
    std::string idBoard;
    std::string idList;
    std::string name;
    std::string pos;
    std::string shortLink;
    std::string shortUrl;
    bool subscribed = false;
    bool isTemplate = false;
};

}  // namespace Marovane::Runtime

namespace Ostrel::Utility {

template <>
struct JsonCodec<Marovane::Runtime::TrelloBoard> {
    static Json ToJson(const Marovane::Runtime::TrelloBoard& v);
    static Marovane::Runtime::TrelloBoard FromJson(const Json& j);
};
template <>
struct JsonCodec<Marovane::Runtime::TrelloList> {
    static Json ToJson(const Marovane::Runtime::TrelloList& v);
    static Marovane::Runtime::TrelloList FromJson(const Json& j);
};
template <>
struct JsonCodec<Marovane::Runtime::TrelloCard> {
    static Json ToJson(const Marovane::Runtime::TrelloCard& v);
    static Marovane::Runtime::TrelloCard FromJson(const Json& j);
};

}  // namespace Ostrel::Utility
