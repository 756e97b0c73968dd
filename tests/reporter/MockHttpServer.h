#pragma once
// A small HTTP/1.1 server on 127.0.0.1 for the reporter's tests: one request per connection, each
// recorded and answered by the test's handler. It listens on a free port of the loopback address
// only, answers nothing else, and stops (closing every held connection) when it is destroyed.
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace reporter_test {

struct RecordedRequest {
    std::string method;
    std::string path;                            // as sent, still percent-encoded
    std::string query;                           // after "?", still percent-encoded
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;

    // The query's pairs in order, decoded.
    std::vector<std::pair<std::string, std::string>> QueryPairs() const;
    std::string QueryValue(const std::string& name) const;
};

struct FormPart {
    std::string name;
    std::string fileName;
    std::string contentType;
    std::string value;
};
// The parts of a multipart/form-data body, in order.
std::vector<FormPart> ParseForm(const RecordedRequest& request);
std::string PercentDecode(const std::string& text);

struct Reply {
    Reply(int status = 200, std::string body = {}, std::string contentType = "application/json",
          std::string extraHeaders = {})
        : status(status),
          body(std::move(body)),
          contentType(std::move(contentType)),
          extraHeaders(std::move(extraHeaders)) {}
    int status;
    std::string body;
    std::string contentType;
    std::string extraHeaders;  // whole header lines, each ended by "\r\n"
    bool silent = false;       // hold the connection without answering until the server stops
};

class MockHttpServer {
public:
    using Handler = std::function<Reply(const RecordedRequest&)>;
    explicit MockHttpServer(Handler handler);
    ~MockHttpServer();
    MockHttpServer(const MockHttpServer&) = delete;
    MockHttpServer& operator=(const MockHttpServer&) = delete;

    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }
    std::vector<RecordedRequest> Requests() const;
    void ClearRequests();

private:
    void Run();
    void Serve(int fd);

    Handler handler_;
    int listenFd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    mutable std::mutex mutex_;
    std::vector<RecordedRequest> requests_;
    std::vector<int> held_;
    std::thread thread_;
};

// A loopback port on which nothing listens (bound, never listening) while the object lives.
class ClosedPort {
public:
    ClosedPort();
    ~ClosedPort();
    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    int fd_ = -1;
    int port_ = 0;
};

}  // namespace reporter_test
