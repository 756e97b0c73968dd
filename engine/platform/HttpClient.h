#pragma once
// Plain HTTP requests for the game's web services. Each request runs on one of a few worker threads
// with a time limit of its own; the awaiting coroutine is resumed on the main thread by the scheduler
// once the answer is in, so no request ever holds a frame. Redirects are never followed (a request
// address may carry credentials), and only http and https are spoken.
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/async/Task.h"

namespace engine {

// One part of a multipart/form-data body: a text field, or a file field when fileName is set.
struct HttpFormField {
    std::string name;
    std::string value;
    std::string fileName;
    std::string contentType;
};

struct HttpRequest {
    std::string method = "GET";  // GET, POST or PUT
    std::string url;
    std::string body;                 // sent as is when form is empty (PUT/POST)
    std::vector<HttpFormField> form;  // non-empty: the body is multipart/form-data
    long timeoutMs = 10000;           // the whole exchange, connection included
    size_t maxResponseBytes = 16u << 20;
};

struct HttpResponse {
    bool completed = false;  // an answer arrived whole (whatever its status)
    long status = 0;
    std::string body;
    std::string error;  // why no answer arrived; never names the request's address

    // A whole answer with a 2xx status.
    bool Succeeded() const { return completed && status >= 200 && status < 300; }
};

class HttpClient {
public:
    // Called by game code on the main thread: sends the request on a worker thread and resumes the
    // caller at a scheduler pump when it has finished (answer, failure or time-out).
    static Task<HttpResponse> SendAsync(HttpRequest request);
    // Called on a worker thread (and by tools): performs the request on the calling thread.
    static HttpResponse Perform(const HttpRequest& request);
    // Called by game code on the main thread: runs blocking work (a transfer, a file read) on a worker
    // thread and resumes the caller at a scheduler pump once it is done. The work must not touch
    // anything the main thread uses meanwhile.
    static Task<void> RunOnWorker(std::function<void()> work);

    // A text percent-encoded as one query value or path segment (every byte but A-Z a-z 0-9 - . _ ~).
    static std::string Escape(std::string_view text);
    // The address without its query and fragment, for log lines.
    static std::string Redact(std::string_view url);
};

}  // namespace engine
