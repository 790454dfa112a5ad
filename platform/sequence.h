#pragma once
// Timed sequences as C++20 coroutines. A component's operation returning Sequence may co_await
// Wait(seconds) (resumes in the first frame at least that much game time later) or NextFrame();
// it is started and stopped by name through the component (object.h):
//
//   eng::Sequence RoundStart() {
//       co_await eng::Wait(5);
//       StopSequence("EnemyIdle1");
//       StartSequence("NextEnemyAtk", NextEnemyAtk());
//   }
//   ...
//   StartSequence("RoundStart", RoundStart());
//
// Sequences resume in the frame loop after OnFrame, in the order they were started. A sequence is
// stopped when its component is disabled (by SetEnabled(false) or its object leaving the active
// hierarchy) or destroyed: its coroutine frame is destroyed at its current co_await, so nothing
// after that point runs. A sequence that stops itself (StopAllSequences from its own body) runs on
// to its next co_await and is destroyed there.
#if __has_include(<coroutine>)
#include <coroutine>
namespace eng::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace eng::coro
#else
// The web build's standard library still keeps them under experimental.
#include <experimental/coroutine>
namespace eng::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace eng::coro
#endif
#include <cstdint>
#include <exception>

namespace eng {

class Sequence {
  public:
    struct promise_type {
        double wakeAt = 0.0;    // game time at which a Wait is over
        int64_t wakeFrame = 0;  // frame from which NextFrame is over
        Sequence get_return_object() {
            return Sequence(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle_(h) {}
    Sequence(Sequence&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Sequence& operator=(Sequence&& o) noexcept;
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence();

    // Takes the coroutine out (the runner owns it from then on).
    Handle Release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

  private:
    Handle handle_;
};

struct Wait {
    double seconds;
    explicit Wait(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

}  // namespace eng
