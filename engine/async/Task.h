#pragma once
// Task<T>: an eagerly started coroutine whose result is awaited on the main thread.
//  - Calling an async function runs it at once, up to its first real wait.
//  - Awaiting a finished task continues inline, in the same frame.
//  - A finished coroutine hands control straight to its awaiter (symmetric transfer).
//  - Exceptions travel to the awaiter; a task nobody awaits logs its exception when it ends.
//  - A Task owns its frame. Destroying an unfinished Task detaches it: the frame runs on and
//    destroys itself at its end. At shutdown the scheduler destroys detached frames still waiting.
#include <cassert>
#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace engine {

namespace detail {

struct PromiseBase;

// Reports an exception nobody awaited to the error log.
void ReportUnobserved(std::exception_ptr e) noexcept;
// Detached frames are tracked so that shutdown can destroy those still waiting.
void RegisterDetached(PromiseBase* p, std::coroutine_handle<> h) noexcept;
void UnregisterDetached(PromiseBase* p) noexcept;
bool IsTearingDown() noexcept;

struct PromiseBase {
    std::coroutine_handle<> continuation{};
    std::exception_ptr error{};
    bool done = false;
    bool detached = false;
    bool observed = false;
    bool registered = false;

    PromiseBase() = default;
    PromiseBase(const PromiseBase&) = delete;
    ~PromiseBase() {
        if (registered) UnregisterDetached(this);
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> h) noexcept {
            PromiseBase& p = h.promise();
            p.done = true;
            if (p.detached) {
                if (p.error) ReportUnobserved(p.error);
                h.destroy();
                return std::noop_coroutine();
            }
            if (p.continuation) return p.continuation;
            return std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
};

template <class T>
struct Promise : PromiseBase {
    std::optional<T> value;
    template <class U>
    void return_value(U&& v) {
        value.emplace(std::forward<U>(v));
    }
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() noexcept {}
};

}  // namespace detail

template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Promise<T> {
        Task get_return_object() noexcept {
            return Task(std::coroutine_handle<promise_type>::from_promise(*this));
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Task& operator=(Task&& o) noexcept {
        if (this != &o) {
            Release();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool Valid() const { return bool(h_); }
    bool IsDone() const { return h_ && h_.promise().done; }
    bool IsFaulted() const { return IsDone() && h_.promise().error; }

    // Lets the task run on unobserved; its exception, if any, is logged.
    void Forget() { Release(); }

    // The result of a finished task (tests and synchronous callers); rethrows its exception.
    decltype(auto) Result() {
        assert(IsDone());
        auto& p = h_.promise();
        p.observed = true;
        if (p.error) std::rethrow_exception(p.error);
        if constexpr (!std::is_void_v<T>) return (*p.value);
    }

    struct Awaiter {
        Handle h;
        bool rvalue;
        bool await_ready() const noexcept { return h.promise().done; }
        std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
            h.promise().continuation = awaiting;
            return std::noop_coroutine();
        }
        T await_resume() {
            auto& p = h.promise();
            p.observed = true;
            if (p.error) std::rethrow_exception(p.error);
            if constexpr (!std::is_void_v<T>) {
                if (rvalue) return std::move(*p.value);
                return *p.value;
            }
        }
    };
    Awaiter operator co_await() & noexcept {
        assert(h_);
        return Awaiter{h_, false};
    }
    Awaiter operator co_await() && noexcept {
        assert(h_);
        return Awaiter{h_, true};
    }

private:
    explicit Task(Handle h) : h_(h) {}

    void Release() noexcept {
        if (!h_) return;
        auto& p = h_.promise();
        if (p.done) {
            if (p.error && !p.observed) detail::ReportUnobserved(p.error);
            h_.destroy();
        } else if (detail::IsTearingDown()) {
            h_.destroy();
        } else {
            p.detached = true;
            p.continuation = {};
            detail::RegisterDetached(&p, h_);
        }
        h_ = {};
    }

    Handle h_{};
};

// An already finished task, for "nothing to wait for" in virtual async operations.
inline Task<void> CompletedTask() { co_return; }

}  // namespace engine
