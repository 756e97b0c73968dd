#pragma once
// The issue board and the echo service the reporter's tests talk to, served by one local server:
// the member's boards, the board's lists, the list's cards, card creation, description edits and
// attachments, answered as the service answers them; "/ip" is the echo service. Requests without the
// test's key and token are refused with 401 and a text body, as the service does.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "LogReport/LogReport.h"
#include "MockHttpServer.h"

namespace reporter_test {

inline constexpr const char* kKey = "0123456789abcdef0123456789abcdef";
inline constexpr const char* kToken = "fedcba9876543210fedcba9876543210fedcba9876543210fedcba9876543210";
inline constexpr const char* kMember = "member7";
inline constexpr const char* kBoardId = "b00000000000000000000001";
inline constexpr const char* kListId = "l00000000000000000000001";
inline constexpr const char* kEchoAnswer = "203.0.113.7\r\n";

class MockBoard {
public:
    MockBoard();

    Marovane::Runtime::LogReportSettings Settings(const std::string& token = kToken) const;
    std::vector<RecordedRequest> Requests() const { return server_.Requests(); }
    void ClearRequests() { server_.ClearRequests(); }
    // "GET /1/lists/l.../cards", one text per request.
    std::vector<std::string> RequestLines() const;

    std::string boardsJson;
    std::string listsJson;
    std::string cardsJson = "[]";
    int createCardStatus = 200;
    bool silentEcho = false;
    bool silentBoard = false;  // the board's requests are held unanswered
    std::vector<std::string> createdIds;

private:
    Reply Answer(const RecordedRequest& r);

    mutable std::mutex mutex_;
    int nextCard_ = 1;
    MockHttpServer server_;
};

}  // namespace reporter_test
