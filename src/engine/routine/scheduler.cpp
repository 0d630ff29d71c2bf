/*
 * Keeps the started routines in a list and resumes each when its wait is due. Launch takes the
 * first step at once; later passes go through Step, which drops calls whose component is gone,
 * tests the wait and resumes the innermost call. Enter makes an awaited call current, and Leave
 * gives control back to its caller.
 */
#include "engine/routine/scheduler.h"

#include <exception>
#include <vector>

#include "engine/base/frame_time.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"

namespace orchard {

struct detail::TaskState {
  // A plain pointer, so the task must be stopped before its component goes.
  Component* owner = nullptr;
  RoutineFrame root;
  // The innermost call; null once the outermost has returned.
  Call* current = nullptr;
  Wait wait;
  int64_t suspendedIn = 0;
  bool executing = false;
  bool stopped = false;
};

namespace {

using detail::TaskState;

std::vector<std::shared_ptr<TaskState>> tasks;

// A routine cannot be destroyed while it runs, so it is just marked, and Resume finishes the job
// at its next suspension. Otherwise the wait goes first, as its condition may refer to objects in
// the frames.
void Stop(TaskState& task) {
  task.stopped = true;
  if (task.executing) return;
  task.wait = {};
  task.root = {};
}

void Resume(TaskState& task) {
  task.wait = {};
  task.executing = true;
  task.current->frame.resume();
  task.executing = false;
  if (task.stopped || !task.current) Stop(task);
}

// Unwinds to the caller of the outermost member routine whose component is gone; says whether there was one.
bool AbandonOrphans(TaskState& task) {
  const detail::Call* orphan = nullptr;
  for (const detail::Call* call = task.current; call; call = call->caller) {
    if (call->self && !*call->self) orphan = call;
  }
  // If A awaits B, B awaits C and B's component is gone, A becomes current; resuming it destroys B
  // and C.
  if (orphan) task.current = orphan->caller;
  return orphan != nullptr;
}

void LogFailure(const TaskState& task, const char* reason) {
  log::Error("A routine of {} failed: {}", task.owner->Owner().Path(), reason);
}

bool IsDue(const TaskState& task, bool atEndOfFrame) {
  const Wait& wait = task.wait;
  if (wait.atEndOfFrame != atEndOfFrame || frame::Count() < wait.frame) return false;
  // A routine that suspends in frame 7 is tested again in frame 8 at the earliest, unless it waits
  // for the end of the frame.
  if (!atEndOfFrame && task.suspendedIn == frame::Count()) return false;
  return !wait.ready || wait.ready();
}

void Step(TaskState& task, bool atEndOfFrame) {
  try {
    // After an abandonment the caller goes on untested, because the wait belonged to the dropped
    // call.
    if (!AbandonOrphans(task) && !IsDue(task, atEndOfFrame)) return;
  } catch (const std::exception& error) {
    LogFailure(task, error.what());
    // A condition that throws ends the call that waited on it, and its caller goes on.
    task.current = task.current->caller;
  }
  if (task.current) {
    Resume(task);
  } else {
    Stop(task);
  }
}

void ResumeDue(bool atEndOfFrame) {
  // The count is fixed, so routines started during the pass are left for the next. Growing the
  // list moves only pointers, so `task` stays valid.
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    TaskState& task = *tasks[i];
    if (!task.stopped) Step(task, atEndOfFrame);
  }
  std::erase_if(tasks, [](const auto& task) { return task->stopped; });
}

}  // namespace

void detail::Call::Enter(Call& from) {
  task = from.task;
  caller = &from;
  task->current = this;
}

std::coroutine_handle<> detail::Call::Leave() {
  task->current = caller;
  // With no caller, control returns to Resume, which sees the null current call and stops the
  // task.
  return caller ? caller->frame : std::noop_coroutine();
}

void detail::Call::Suspend(Wait wait) {
  task->wait = std::move(wait);
  task->suspendedIn = frame::Count();
}

void detail::Call::LogException() const {
  try {
    // Rethrows the exception being handled, so this may be called only from unhandled_exception or
    // a handler.
    throw;
  } catch (const std::exception& error) {
    LogFailure(*task, error.what());
  }
}

bool detail::WaitAwaiter::await_ready() const {
  return !wait.atEndOfFrame && frame::Count() >= wait.frame && (!wait.ready || wait.ready());
}

Task detail::Launch(Component& owner, RoutineFrame routine) {
  if (!routine) return {};
  if (!owner.Owner().IsActive() || owner.IsDestroyed()) {
    log::Debug("{} is hidden, so its routine does not start", owner.Owner().Path());
    return {};
  }
  const auto task = std::make_shared<TaskState>();
  task->owner = &owner;
  task->current = routine.GetCall();
  task->current->task = task.get();
  task->root = std::move(routine);
  // Listed before its first step, so that StopOwnedBy finds it even when that step calls it.
  tasks.push_back(task);
  Resume(*task);
  return Task(task);
}

bool Task::Done() const {
  const auto task = state_.lock();
  return !task || task->stopped;
}

void Task::Stop() {
  if (const auto task = state_.lock(); task && !task->stopped) orchard::Stop(*task);
}

void scheduler::ResumeFrameWaiters() { ResumeDue(false); }
void scheduler::ResumeEndOfFrameWaiters() { ResumeDue(true); }

void Component::StopRoutines() { scheduler::StopOwnedBy(*this); }

void scheduler::StopOwnedBy(const Component& owner) {
  // By index, because a guard on a stopped routine may start another.
  for (size_t i = 0, count = tasks.size(); i < count; ++i) {
    if (tasks[i]->owner == &owner && !tasks[i]->stopped) Stop(*tasks[i]);
  }
}

}  // namespace orchard
