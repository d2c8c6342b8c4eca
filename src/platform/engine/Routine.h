#pragma once
// Routines: code that runs across frames, written as a C++20 coroutine.
//
//   Routine Blink() {
//     for (;;) { image->enabled = !image->enabled; co_await WaitSeconds(0.5f); }
//   }
//   StartRoutine(Blink());
//
// A routine belongs to the component that started it and dies with it (and when
// its object is deactivated). It resumes at the routine step of a frame once its
// wait is over: the next frame, N seconds of scaled time, a scene operation done,
// or a condition that holds.
#include <coroutine>
#include <functional>
#include <memory>

namespace engine {

struct SceneOp;

class Routine {
 public:
  struct promise_type {
    enum class Wait { None, Frame, Seconds, Op, Until } wait = Wait::None;
    double until = 0;
    int frame = 0;  // the frame it last waited in
    std::shared_ptr<SceneOp> op;
    std::function<bool()> condition;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  Routine(Routine&& o) noexcept : h_(o.h_) { o.h_ = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      h_ = o.h_;
      o.h_ = {};
    }
    return *this;
  }
  ~Routine() { Reset(); }

  bool done() const { return !h_ || h_.done(); }
  // True when the routine's wait is over at world time `now` in frame `frame`.
  bool Ready(double now, int frame) const;
  void Resume() { h_.resume(); }
  promise_type& promise() { return h_.promise(); }

 private:
  explicit Routine(Handle h) : h_(h) {}
  void Reset() {
    if (h_) h_.destroy();
    h_ = {};
  }
  Handle h_;
};

// co_await NextFrame(): resume at the next frame's routine step.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// co_await WaitSeconds(s): resume once s seconds of scaled time have passed.
struct WaitSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// co_await WaitFor(op): resume once a scene load or unload has completed.
// The awaiters that hold owning members have constructors: g++ 12 destroys an
// aggregate-initialised awaiter twice.
struct WaitFor {
  explicit WaitFor(std::shared_ptr<SceneOp> o) : op(std::move(o)) {}
  std::shared_ptr<SceneOp> op;
  bool await_ready() const noexcept;
  void await_suspend(Routine::Handle h) const noexcept;
  void await_resume() const noexcept {}
};

// co_await WaitUntil(f): resume at the first routine step where f() is true.
struct WaitUntil {
  explicit WaitUntil(std::function<bool()> f) : condition(std::move(f)) {}
  std::function<bool()> condition;
  bool await_ready() const { return condition(); }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

}  // namespace engine
