#include "MockBoard.h"

#include <cstdio>

#include <nlohmann/json.hpp>

namespace reporter_test {

MockBoard::MockBoard() : server_([this](const RecordedRequest& r) { return Answer(r); }) {
    boardsJson = std::string(R"([{"id":"b00000000000000000000000","name":"Other","closed":false},)") +
                 R"({"id":")" + kBoardId + R"(","name":"游戏日志","desc":"","closed":false,"pinned":false}])";
    listsJson = std::string(R"([{"id":"l00000000000000000000000","name":"Done","pos":16384},)") +
                R"({"id":")" + kListId + R"(","name":"New_Log","closed":false,"idBoard":")" + kBoardId +
                R"(","pos":32768}])";
}

Marovane::Runtime::LogReportSettings MockBoard::Settings(const std::string& token) const {
    Marovane::Runtime::LogReportSettings s;
    s.board.serviceAddress = server_.BaseUrl();
    s.board.key = kKey;
    s.board.token = token;
    s.board.memberId = kMember;
    s.board.timeoutMs = 5000;
    s.extranetIpService = server_.BaseUrl() + "/ip";
    s.extranetIpTimeoutMs = 300;
    return s;
}

std::vector<std::string> MockBoard::RequestLines() const {
    std::vector<std::string> out;
    for (auto& r : server_.Requests()) out.push_back(r.method + " " + r.path);
    return out;
}

Reply MockBoard::Answer(const RecordedRequest& r) {
    std::lock_guard lock(mutex_);
    if (r.path == "/ip") {
        Reply reply{200, kEchoAnswer, "text/plain"};
        reply.silent = silentEcho;
        return reply;
    }
    if (silentBoard) {
        Reply reply;
        reply.silent = true;
        return reply;
    }
    if (r.QueryValue("key") != kKey || r.QueryValue("token") != kToken)
        return {401, "invalid token", "text/plain"};
    std::string member = std::string("/1/members/") + kMember + "/boards/";
    if (r.method == "GET" && r.path == member) return {200, boardsJson};
    if (r.method == "GET" && r.path == std::string("/1/boards/") + kBoardId + "/lists")
        return {200, listsJson};
    if (r.method == "GET" && r.path == std::string("/1/lists/") + kListId + "/cards") return {200, cardsJson};
    if (r.method == "POST" && r.path == "/1/cards/") {
        if (createCardStatus != 200) return {createCardStatus, "server error", "text/plain"};
        char id[32];
        std::snprintf(id, sizeof id, "c%023d", nextCard_++);
        createdIds.push_back(id);
        std::string name;
        for (auto& p : ParseForm(r))
            if (p.name == "name") name = p.value;
        nlohmann::ordered_json card{{"id", id}, {"name", name}, {"pos", 65536}, {"closed", false}};
        return {200, card.dump()};
    }
    if (r.method == "POST" && r.path.size() > 12 && r.path.rfind("/attachments") == r.path.size() - 12)
        return {200, R"({"id":"a00000000000000000000001","bytes":1})"};
    if (r.method == "PUT" && r.path.rfind("/1/cards/", 0) == 0) return {200, R"({"id":"x"})"};
    return {404, "Cannot " + r.method + " " + r.path, "text/plain"};
}

}  // namespace reporter_test
