#pragma once
// The issue board's REST client (version 1 of the service's interface): finds the reporter's board
// and list, reads the cards already filed, creates cards and lists, rewrites descriptions and
// attaches files. One request at a time, each awaited; the requests run off the main thread.
//
// The service address, key, token and member are settings handed in by whoever starts the reporter;
// none is built in or stored. Every address starts with the key and the token in the query; no log
// line carries an address's query. A failed request (no answer, time-out, a status outside 2xx, an
// answer that is not the record asked for) logs one warning and gives false or none.
#include <optional>
#include <string>
#include <vector>

#include "LogReport/TrelloRecords.h"
#include "Utility/Runtime/OrderedTable.h"
#include "engine/async/Task.h"
#include "engine/platform/HttpClient.h"
#include "engine/render/Image.h"

namespace Marovane::Runtime {

struct TrelloSettings {
    // https address of the service's REST interface; plain http only for a loopback address.
    std::string serviceAddress;
    std::string key;       // TRELLO_USER_KEY
    std::string token;     // TRELLO_USER_TOKEN
    std::string memberId;  // TRELLO_MEMBER_ID
    long timeoutMs = 15000;
};

class Trello {
public:
    static constexpr const char* TRELLO_USER_TARGET_BOARD = "游戏日志";
    static constexpr const char* TRELLO_USER_TARGET_LIST = "New_Log";

    static Trello& Instance();

    // Called by the reporter's start: false (with a warning) when the settings cannot be used.
    bool Configure(TrelloSettings settings);
    bool configured() const { return configured_; }
    // Called by tests: forgets the settings, the IDs and the tables.
    void Reset();

    std::string MEMBER_BASE_URL() const { return settings_.serviceAddress + "/1/members"; }
    std::string BOARD_BASE_URL() const { return settings_.serviceAddress + "/1/boards"; }
    std::string LIST_BASE_URL() const { return settings_.serviceAddress + "/1/lists"; }
    std::string CARD_BASE_URL() const { return settings_.serviceAddress + "/1/cards"; }

    engine::Task<bool> WebRequest_GetBoards();
    engine::Task<bool> WebRequest_GetLists();
    engine::Task<bool> WebRequest_GetCards();
    engine::Task<std::optional<TrelloList>> WebRequest_CreateList(std::string name, bool isOnRight);
    engine::Task<std::optional<TrelloCard>> WebRequest_CreateCard(std::string name, std::string desc,
                                                                  bool isOnTop);
    engine::Task<bool> WebRequest_EditCard_Description(std::string cardId, std::string desc);
    engine::Task<bool> WebRequest_EditCard_Attachment_Bytes(std::string cardId,
                                                            std::string attachmentFileName,
                                                            std::string bytes);
    engine::Task<bool> WebRequest_EditCard_Attachment_String(std::string cardId,
                                                             std::string attachmentFileName,
                                                             std::string text);
    engine::Task<bool> WebRequest_EditCard_Attachment_Image(std::string cardId,
                                                            std::string attachmentFileName,
                                                            engine::Image image);
    engine::Task<bool> WebRequest_EditCard_Attachment_TextFile(std::string cardId,
                                                               std::string attachmentFileName,
                                                               std::string textFilePath);

    // The full address of the last request sent (with its credentials: never logged).
    std::string uri;
    std::string currentBoardID;
    std::string currentListID;
    Ostrel::Utility::OrderedTable<std::string, TrelloBoard> boards;
    Ostrel::Utility::OrderedTable<std::string, TrelloList> lists;
    Ostrel::Utility::OrderedTable<std::string, TrelloCard> cards;
    std::vector<engine::HttpFormField> multipartFormSections;

private:
    // "?key=..&token=.." followed by the extra pairs, each value percent-encoded.
    std::string Query(const std::vector<std::pair<std::string, std::string>>& more = {}) const;
    // Sends one request; the answer when it succeeded, else none after one warning naming the operation.
    engine::Task<std::optional<std::string>> Send(std::string operation, engine::HttpRequest request);
    template <class Record>
    engine::Task<bool> ReadCollection(std::string operation, std::string address,
                                      Ostrel::Utility::OrderedTable<std::string, Record>* table);
    template <class Record>
    engine::Task<std::optional<Record>> Create(std::string operation, std::string address);

    TrelloSettings settings_;
    bool configured_ = false;
};

// Whether a text may stand as one segment of a request path (IDs come from the service's answers).
bool IsTrelloId(const std::string& id);

}  // namespace Marovane::Runtime
