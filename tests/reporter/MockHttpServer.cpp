#include "MockHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace reporter_test {

namespace {

// A stuck peer cannot keep the server thread longer than this per read.
constexpr int kReadLimitMs = 5000;

std::string Lower(std::string s) {
    for (auto& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

int BindLoopback(int& port) {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("socket");
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
        close(fd);
        throw std::runtime_error("bind");
    }
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port = ntohs(addr.sin_port);
    return fd;
}

bool ReadSome(int fd, std::string& into) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, kReadLimitMs) <= 0) return false;
    char buffer[65536];
    ssize_t n = recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) return false;
    into.append(buffer, size_t(n));
    return true;
}

void SendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += size_t(n);
    }
}

}  // namespace

std::string PercentDecode(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() + 0 &&
            std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            out += char(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else if (text[i] == '+') {
            out += ' ';
        } else {
            out += text[i];
        }
    }
    return out;
}

std::vector<std::pair<std::string, std::string>> RecordedRequest::QueryPairs() const {
    std::vector<std::pair<std::string, std::string>> out;
    size_t start = 0;
    while (start <= query.size() && !query.empty()) {
        size_t amp = query.find('&', start);
        std::string pair = query.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        size_t eq = pair.find('=');
        out.emplace_back(PercentDecode(pair.substr(0, eq)),
                         eq == std::string::npos ? std::string() : PercentDecode(pair.substr(eq + 1)));
        if (amp == std::string::npos) break;
        start = amp + 1;
    }
    return out;
}

std::string RecordedRequest::QueryValue(const std::string& name) const {
    for (auto& [k, v] : QueryPairs())
        if (k == name) return v;
    return {};
}

std::vector<FormPart> ParseForm(const RecordedRequest& request) {
    std::vector<FormPart> parts;
    auto it = request.headers.find("content-type");
    if (it == request.headers.end()) return parts;
    size_t b = it->second.find("boundary=");
    if (b == std::string::npos) return parts;
    std::string boundary = "--" + it->second.substr(b + 9);
    const std::string& body = request.body;
    size_t pos = body.find(boundary);
    while (pos != std::string::npos) {
        pos += boundary.size();
        if (body.compare(pos, 2, "--") == 0) break;
        pos += 2;  // CRLF
        size_t headerEnd = body.find("\r\n\r\n", pos);
        if (headerEnd == std::string::npos) break;
        std::string headers = body.substr(pos, headerEnd - pos);
        size_t next = body.find("\r\n" + boundary, headerEnd + 4);
        if (next == std::string::npos) break;
        FormPart part;
        part.value = body.substr(headerEnd + 4, next - headerEnd - 4);
        auto quoted = [&headers](const std::string& key) {
            size_t k = headers.find(key + "=\"");
            if (k == std::string::npos) return std::string();
            size_t s = k + key.size() + 2;
            return headers.substr(s, headers.find('"', s) - s);
        };
        part.name = quoted("name");
        part.fileName = quoted("filename");
        size_t ct = Lower(headers).find("content-type: ");
        if (ct != std::string::npos)
            part.contentType = headers.substr(ct + 14, headers.find("\r\n", ct) - ct - 14);
        parts.push_back(part);
        pos = next + 2;
    }
    return parts;
}

MockHttpServer::MockHttpServer(Handler handler) : handler_(std::move(handler)) {
    listenFd_ = BindLoopback(port_);
    if (listen(listenFd_, 16) != 0) throw std::runtime_error("listen");
    thread_ = std::thread([this] { Run(); });
}

MockHttpServer::~MockHttpServer() {
    stop_ = true;
    thread_.join();
    close(listenFd_);
    for (int fd : held_) close(fd);
}

std::vector<RecordedRequest> MockHttpServer::Requests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

void MockHttpServer::ClearRequests() {
    std::lock_guard lock(mutex_);
    requests_.clear();
}

void MockHttpServer::Run() {
    while (!stop_) {
        pollfd p{listenFd_, POLLIN, 0};
        if (poll(&p, 1, 20) <= 0) continue;
        int fd = accept(listenFd_, nullptr, nullptr);
        if (fd >= 0) Serve(fd);
    }
}

void MockHttpServer::Serve(int fd) {
    std::string data;
    size_t headerEnd;
    while ((headerEnd = data.find("\r\n\r\n")) == std::string::npos)
        if (!ReadSome(fd, data)) {
            close(fd);
            return;
        }
    RecordedRequest r;
    std::string head = data.substr(0, headerEnd);
    size_t lineEnd = head.find("\r\n");
    std::string requestLine = head.substr(0, lineEnd);
    size_t s1 = requestLine.find(' '), s2 = requestLine.rfind(' ');
    r.method = requestLine.substr(0, s1);
    std::string target = requestLine.substr(s1 + 1, s2 - s1 - 1);
    size_t q = target.find('?');
    r.path = target.substr(0, q);
    if (q != std::string::npos) r.query = target.substr(q + 1);
    size_t pos = lineEnd == std::string::npos ? head.size() : lineEnd + 2;
    while (pos < head.size()) {
        size_t e = head.find("\r\n", pos);
        std::string line = head.substr(pos, e == std::string::npos ? std::string::npos : e - pos);
        size_t colon = line.find(':');
        if (colon != std::string::npos) {
            std::string value = line.substr(colon + 1);
            value.erase(0, value.find_first_not_of(' '));
            r.headers[Lower(line.substr(0, colon))] = value;
        }
        if (e == std::string::npos) break;
        pos = e + 2;
    }
    size_t length = 0;
    if (auto it = r.headers.find("content-length"); it != r.headers.end()) length = std::stoul(it->second);
    r.body = data.substr(headerEnd + 4);
    while (r.body.size() < length)
        if (!ReadSome(fd, r.body)) break;

    Reply reply = handler_(r);
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(r);
    }
    if (reply.silent) {
        held_.push_back(fd);
        return;
    }
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) +
                      " X\r\nContent-Type: " + reply.contentType +
                      "\r\nContent-Length: " + std::to_string(reply.body.size()) +
                      "\r\nConnection: close\r\n" + reply.extraHeaders + "\r\n" + reply.body;
    SendAll(fd, out);
    close(fd);
}

ClosedPort::ClosedPort() {
    fd_ = BindLoopback(port_);
}
ClosedPort::~ClosedPort() {
    close(fd_);
}

}  // namespace reporter_test
