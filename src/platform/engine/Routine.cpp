/*
 * Decides when a suspended coroutine may go on. Each await_suspend records in the promise what is
 * awaited and in which frame, and Ready later tests that record against the time and frame it is
 * given.
 */
#include "platform/engine/Routine.h"

#include "platform/engine/World.h"
#include "platform/store/Log.h"

namespace engine {
namespace {
void Mark(Routine::promise_type& p, Routine::promise_type::Wait w) {
  p.wait = w;
  p.frame = World::Current() ? World::Current()->time().frameCount : 0;
}
}  // namespace

// Returning normally lets the coroutine reach its final suspend, so done() turns true and Resume()
// does not throw.
void Routine::promise_type::unhandled_exception() {
  Log::Error("a routine threw an exception; it stops here");
}

bool Routine::Ready(double now, int frame) const {
  // Comes first because an empty handle has no promise to read.
  if (done()) return false;
  const promise_type& p = h_.promise();
  if (frame <= p.frame) return false;  // never in the frame it started waiting
  switch (p.wait) {
    case promise_type::Wait::None:
    case promise_type::Wait::Frame: return true;
    // Frame times are floats: a wait of 0.5 s at 0.02 s frames ends on the 25th.
    case promise_type::Wait::Seconds: return now + 1e-6 >= p.until;
    case promise_type::Wait::Op: return !p.op || p.op->isDone;
    case promise_type::Wait::Until: return !p.condition || p.condition();
  }
  return true;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept { Mark(h.promise(), Routine::promise_type::Wait::Frame); }

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept {
  Mark(h.promise(), Routine::promise_type::Wait::Seconds);
  // Stored as a moment, not a countdown: 0.5 s awaited at time 10 gives 10.5.
  h.promise().until = (World::Current() ? World::Current()->time().time : 0) + seconds;
}

bool WaitFor::await_ready() const noexcept { return !op || op->isDone; }

void WaitFor::await_suspend(Routine::Handle h) const noexcept {
  Mark(h.promise(), Routine::promise_type::Wait::Op);
  h.promise().op = op;
}

void WaitUntil::await_suspend(Routine::Handle h) const {
  Mark(h.promise(), Routine::promise_type::Wait::Until);
  h.promise().condition = condition;
}

}  // namespace engine
