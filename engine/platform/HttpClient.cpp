#include "engine/platform/HttpClient.h"

#include <curl/curl.h>
#include <openssl/crypto.h>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/async/Waits.h"

namespace engine {

namespace {

struct Job {
    std::function<void()> work;
    std::atomic<bool> done{false};
};

// A few worker threads for blocking transfers. The process's exit stops them: a transfer under way
// is aborted at its next progress check, so the join is short.
class WorkerPool {
public:
    static constexpr int kWorkers = 2;

    static WorkerPool& Instance() {
        static WorkerPool pool;
        return pool;
    }
    // The transfer library starts up here, on the first request's (main) thread, so that its own exit
    // clean-up runs after this pool's threads have stopped.
    WorkerPool() { curl_global_init(CURL_GLOBAL_DEFAULT); }
    ~WorkerPool() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        stopFlag_ = true;
        wake_.notify_all();
        for (auto& t : threads_) t.join();
    }

    void Enqueue(std::shared_ptr<Job> job) {
        {
            std::lock_guard lock(mutex_);
            if (threads_.empty())
                for (int i = 0; i < kWorkers; ++i) threads_.emplace_back([this] { Run(); });
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }
    bool stopping() const { return stopFlag_.load(std::memory_order_relaxed); }

private:
    void Run() {
        while (true) {
            std::shared_ptr<Job> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                if (stopping_) {
                    // The TLS library's per-thread state goes with the thread.
                    OPENSSL_thread_stop();
                    return;
                }
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            try {
                job->work();
            } catch (...) {
                // The work reports its own failures in its results; nothing may escape a worker.
            }
            job->done.store(true, std::memory_order_release);
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Job>> jobs_;
    std::vector<std::thread> threads_;
    bool stopping_ = false;
    std::atomic<bool> stopFlag_{false};
};

struct Received {
    std::string* body;
    size_t limit;
    bool overflow = false;
};

size_t OnData(char* data, size_t size, size_t count, void* user) {
    auto* r = static_cast<Received*>(user);
    size_t n = size * count;
    if (r->body->size() + n > r->limit) {
        r->overflow = true;
        return 0;  // aborts the transfer
    }
    r->body->append(data, n);
    return n;
}

int OnProgress(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return WorkerPool::Instance().stopping() ? 1 : 0;
}

}  // namespace

Task<void> HttpClient::RunOnWorker(std::function<void()> work) {
    auto job = std::make_shared<Job>();
    job->work = std::move(work);
    WorkerPool::Instance().Enqueue(job);
    auto wait = WaitUntil([job] { return job->done.load(std::memory_order_acquire); });
    co_await wait;
}

Task<HttpResponse> HttpClient::SendAsync(HttpRequest request) {
    auto exchange =
        std::make_shared<std::pair<HttpRequest, HttpResponse>>(std::move(request), HttpResponse{});
    auto transfer = RunOnWorker([exchange] { exchange->second = Perform(exchange->first); });
    co_await transfer;
    co_return std::move(exchange->second);
}

HttpResponse HttpClient::Perform(const HttpRequest& request) {
    WorkerPool::Instance();
    HttpResponse response;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        response.error = "no HTTP handle";
        return response;
    }
    CURL* h = curl.get();
    Received received{&response.body, request.maxResponseBytes};
    curl_easy_setopt(h, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(h, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, request.timeoutMs);
    curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, request.timeoutMs);
    curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &OnData);
    curl_easy_setopt(h, CURLOPT_WRITEDATA, &received);
    curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &OnProgress);

    // No "Expect: 100-continue" round trip before a large upload.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(curl_slist_append(nullptr, "Expect:"),
                                                                        &curl_slist_free_all);
    curl_easy_setopt(h, CURLOPT_HTTPHEADER, headers.get());

    std::unique_ptr<curl_mime, decltype(&curl_mime_free)> mime(nullptr, &curl_mime_free);
    if (!request.form.empty()) {
        mime.reset(curl_mime_init(h));
        for (const auto& f : request.form) {
            curl_mimepart* part = curl_mime_addpart(mime.get());
            curl_mime_name(part, f.name.c_str());
            curl_mime_data(part, f.value.data(), f.value.size());
            if (!f.fileName.empty()) curl_mime_filename(part, f.fileName.c_str());
            if (!f.contentType.empty()) curl_mime_type(part, f.contentType.c_str());
        }
        curl_easy_setopt(h, CURLOPT_MIMEPOST, mime.get());
    } else if (request.method != "GET") {
        curl_easy_setopt(h, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(request.body.size()));
        curl_easy_setopt(h, CURLOPT_POSTFIELDS, request.body.data());
    }
    if (request.method != "GET" && request.method != "POST")
        curl_easy_setopt(h, CURLOPT_CUSTOMREQUEST, request.method.c_str());

    CURLcode code = curl_easy_perform(h);
    if (code == CURLE_OK) {
        response.completed = true;
        curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &response.status);
    } else {
        response.body.clear();
        if (received.overflow)
            response.error = "answer larger than " + std::to_string(request.maxResponseBytes) + " bytes";
        else if (code == CURLE_OPERATION_TIMEDOUT)
            response.error = "timed out after " + std::to_string(request.timeoutMs) + " ms";
        else
            response.error = curl_easy_strerror(code);
    }
    return response;
}

std::string HttpClient::Escape(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '.' || c == '_' || c == '~';
        if (plain) {
            out += char(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

std::string HttpClient::Redact(std::string_view url) {
    size_t cut = url.find_first_of("?#");
    return std::string(url.substr(0, cut));
}

}  // namespace engine
