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
#include <coroutine>
#include <cstdint>
#include <exception>

namespace eng {

class Sequence {
  public:
    struct promise_type {
        double wakeAt = 0.0;    // game time at which a Wait is over
        int64_t wakeFrame = 0;  // frame from which NextFrame is over
        Sequence get_return_object() {
            return Sequence(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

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
