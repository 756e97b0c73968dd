#include "LogReport/Trello.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "Utility/Runtime/DebugUtil.h"
#include "Utility/Runtime/Serialize/JsonHelper.h"
#include "engine/core/Runtime.h"
#include "engine/render/ImageCodec.h"

namespace Marovane::Runtime {

using Ostrel::Utility::DebugUtil;
using Ostrel::Utility::JsonHelper;
using Ostrel::Utility::JsonSerialization;
using Ostrel::Utility::OrderedTable;

namespace {

// The largest file an attachment reads from disk.
constexpr size_t kMaxAttachmentBytes = 16u << 20;

void Warn(const std::string& text) {
    DebugUtil::LogWarning("BugReport: " + text, DebugUtil::黄);
}

// The credentials travel in every query, so they go out in clear only to this machine.
bool IsUsableServiceAddress(const std::string& address) {
    if (address.rfind("https://", 0) == 0) return address.size() > 8;
    if (address.rfind("http://", 0) != 0) return false;
    std::string rest = address.substr(7);
    std::string host = rest.substr(0, rest.find_first_of("/?#"));
    for (const char* loopback : {"127.0.0.1", "localhost", "[::1]"}) {
        std::string l = loopback;
        if (host == l || host.rfind(l + ":", 0) == 0) return true;
    }
    return false;
}

bool IsQueryValue(const std::string& text) {
    if (text.empty()) return false;
    for (char c : text)
        if (static_cast<unsigned char>(c) <= ' ') return false;
    return true;
}

}  // namespace

bool IsTrelloId(const std::string& id) {
    if (id.empty() || id.size() > 128) return false;
    for (char c : id) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                  c == '-';
        if (!ok) return false;
    }
    return true;
}

Trello& Trello::Instance() {
    static Trello trello;
    return trello;
}

bool Trello::Configure(TrelloSettings settings) {
    Reset();
    while (!settings.serviceAddress.empty() && settings.serviceAddress.back() == '/')
        settings.serviceAddress.pop_back();
    if (!IsUsableServiceAddress(settings.serviceAddress)) {
        Warn("看板服务地址须为 https 地址");
        return false;
    }
    if (!IsQueryValue(settings.key) || !IsQueryValue(settings.token) || !IsTrelloId(settings.memberId)) {
        Warn("看板的 key、token 或成员设置无效");
        return false;
    }
    settings_ = std::move(settings);
    configured_ = true;
    return true;
}

void Trello::Reset() {
    settings_ = {};
    configured_ = false;
    uri.clear();
    currentBoardID.clear();
    currentListID.clear();
    boards.Clear();
    lists.Clear();
    cards.Clear();
    multipartFormSections.clear();
}

std::string Trello::Query(const std::vector<std::pair<std::string, std::string>>& more) const {
    std::string q = "?key=" + engine::HttpClient::Escape(settings_.key) +
                    "&token=" + engine::HttpClient::Escape(settings_.token);
    for (const auto& [name, value] : more) q += "&" + name + "=" + engine::HttpClient::Escape(value);
    return q;
}

engine::Task<std::optional<std::string>> Trello::Send(std::string operation, engine::HttpRequest request) {
    if (!configured_) {
        Warn(operation + " 失败: 看板未设置");
        co_return std::nullopt;
    }
    uri = request.url;
    request.timeoutMs = settings_.timeoutMs;
    auto send = engine::HttpClient::SendAsync(std::move(request));
    engine::HttpResponse response = co_await send;
    if (!response.completed) {
        Warn(operation + " 失败: " + response.error);
        co_return std::nullopt;
    }
    if (!response.Succeeded()) {
        Warn(operation + " 失败: HTTP " + std::to_string(response.status));
        co_return std::nullopt;
    }
    co_return std::move(response.body);
}

template <class Record>
engine::Task<bool> Trello::ReadCollection(std::string operation, std::string address,
                                          OrderedTable<std::string, Record>* table) {
    engine::HttpRequest request;
    request.url = address + Query();
    auto send = Send(operation, std::move(request));
    std::optional<std::string> text = co_await send;
    if (!text) co_return false;
    if (text->empty()) {
        Warn(operation + " 失败: 空应答");
        co_return false;
    }
    OrderedTable<std::string, Record> read;
    try {
        auto wrapped =
            JsonHelper::FromText<JsonSerialization<Record>>(JsonHelper::GetCanDeserializeJson(*text));
        for (auto& record : wrapped->data) {
            std::string id = record.id;
            read.Add(id, std::move(record));
        }
    } catch (const std::exception&) {
        Warn(operation + " 失败: 应答无法读取");
        co_return false;
    }
    *table = std::move(read);
    co_return true;
}

template <class Record>
engine::Task<std::optional<Record>> Trello::Create(std::string operation, std::string address) {
    engine::HttpRequest request;
    request.method = "POST";
    request.url = address + Query();
    request.form = multipartFormSections;
    auto send = Send(operation, std::move(request));
    std::optional<std::string> text = co_await send;
    if (!text) co_return std::nullopt;
    if (text->empty()) {
        Warn(operation + " 失败: 空应答");
        co_return std::nullopt;
    }
    std::optional<Record> record;
    try {
        record = JsonHelper::FromText<Record>(*text);
    } catch (const std::exception&) {
        record.reset();
    }
    if (!record || !IsTrelloId(record->id)) {
        Warn(operation + " 失败: 应答无法读取");
        co_return std::nullopt;
    }
    co_return record;
}

engine::Task<bool> Trello::WebRequest_GetBoards() {
    auto read = ReadCollection("WebRequest_GetBoards",
                               MEMBER_BASE_URL() + "/" + settings_.memberId + "/boards/", &boards);
    co_return co_await read;
}

engine::Task<bool> Trello::WebRequest_GetLists() {
    if (!IsTrelloId(currentBoardID)) {
        Warn("WebRequest_GetLists 失败: 看板 ID 无效");
        co_return false;
    }
    auto read =
        ReadCollection("WebRequest_GetLists", BOARD_BASE_URL() + "/" + currentBoardID + "/lists", &lists);
    co_return co_await read;
}

engine::Task<bool> Trello::WebRequest_GetCards() {
    if (!IsTrelloId(currentListID)) {
        Warn("WebRequest_GetCards 失败: 列表 ID 无效");
        co_return false;
    }
    auto read =
        ReadCollection("WebRequest_GetCards", LIST_BASE_URL() + "/" + currentListID + "/cards", &cards);
    co_return co_await read;
}

engine::Task<std::optional<TrelloList>> Trello::WebRequest_CreateList(std::string name, bool isOnRight) {
    multipartFormSections.clear();
    multipartFormSections.push_back({"name", name, {}, {}});
    multipartFormSections.push_back({"idBoard", currentBoardID, {}, {}});
    multipartFormSections.push_back({"pos", isOnRight ? "bottom" : "top", {}, {}});
    auto create = Create<TrelloList>("WebRequest_CreateList", LIST_BASE_URL() + "/");
    co_return co_await create;
}

engine::Task<std::optional<TrelloCard>> Trello::WebRequest_CreateCard(std::string name, std::string desc,
                                                                      bool isOnTop) {
    multipartFormSections.clear();
    multipartFormSections.push_back({"name", name, {}, {}});
    multipartFormSections.push_back({"desc", desc, {}, {}});
    multipartFormSections.push_back({"pos", isOnTop ? "top" : "bottom", {}, {}});
    multipartFormSections.push_back({"idList", currentListID, {}, {}});
    auto create = Create<TrelloCard>("WebRequest_CreateCard", CARD_BASE_URL() + "/");
    co_return co_await create;
}

engine::Task<bool> Trello::WebRequest_EditCard_Description(std::string cardId, std::string desc) {
    if (!IsTrelloId(cardId)) {
        Warn("WebRequest_EditCard_Description 失败: 卡片 ID 无效");
        co_return false;
    }
    engine::HttpRequest request;
    request.method = "PUT";
    request.url = CARD_BASE_URL() + "/" + cardId + "/" + Query({{"desc", desc}});
    auto send = Send("WebRequest_EditCard_Description", std::move(request));
    std::optional<std::string> answer = co_await send;
    co_return answer.has_value();
}

engine::Task<bool> Trello::WebRequest_EditCard_Attachment_Bytes(std::string cardId,
                                                                std::string attachmentFileName,
                                                                std::string bytes) {
    if (!IsTrelloId(cardId)) {
        Warn("WebRequest_EditCard_Attachment 失败: 卡片 ID 无效");
        co_return false;
    }
    multipartFormSections.clear();
    multipartFormSections.push_back({"file", std::move(bytes), attachmentFileName, "text/plain"});
    engine::HttpRequest request;
    request.method = "POST";
    request.url = CARD_BASE_URL() + "/" + cardId + "/attachments" + Query();
    request.form = multipartFormSections;
    auto send = Send("WebRequest_EditCard_Attachment", std::move(request));
    std::optional<std::string> answer = co_await send;
    co_return answer.has_value();
}

engine::Task<bool> Trello::WebRequest_EditCard_Attachment_String(std::string cardId,
                                                                 std::string attachmentFileName,
                                                                 std::string text) {
    auto attach = WebRequest_EditCard_Attachment_Bytes(std::move(cardId), std::move(attachmentFileName),
                                                       std::move(text));
    co_return co_await attach;
}

engine::Task<bool> Trello::WebRequest_EditCard_Attachment_Image(std::string cardId,
                                                                std::string attachmentFileName,
                                                                engine::Image image) {
    std::string png, error;
    if (!engine::Runtime::HasCurrent() ||
        !engine::Runtime::Current().platform().images().EncodePng(image, png, error)) {
        Warn("WebRequest_EditCard_Attachment_Image 失败: 截图无法编码");
        co_return false;
    }
    auto attach = WebRequest_EditCard_Attachment_Bytes(std::move(cardId), std::move(attachmentFileName),
                                                       std::move(png));
    co_return co_await attach;
}

engine::Task<bool> Trello::WebRequest_EditCard_Attachment_TextFile(std::string cardId,
                                                                   std::string attachmentFileName,
                                                                   std::string textFilePath) {
    auto bytes = std::make_shared<std::optional<std::string>>();
    auto read = engine::HttpClient::RunOnWorker([bytes, textFilePath] {
        std::ifstream in(textFilePath, std::ios::binary);
        if (!in) return;
        std::string data;
        char buffer[64 * 1024];
        while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
            data.append(buffer, size_t(in.gcount()));
            if (data.size() > kMaxAttachmentBytes) return;
        }
        *bytes = std::move(data);
    });
    co_await read;
    if (!*bytes) {
        Warn("WebRequest_EditCard_Attachment_TextFile 失败: 文件无法读取");
        co_return false;
    }
    auto attach = WebRequest_EditCard_Attachment_Bytes(std::move(cardId), std::move(attachmentFileName),
                                                       std::move(**bytes));
    co_return co_await attach;
}

}  // namespace Marovane::Runtime
