// Coroutines that run across frames. They take their arguments by value; a capturing lambda is never one.
#pragma once

#include <coroutine>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/routine/waits.h"
#include "engine/scene/handle.h"

namespace orchard {

class Component;
template <typename T = void>
class Routine;

template <typename T>
concept Completes = requires(const T& work) {
  { work.Done() } -> std::same_as<bool>;
};

namespace detail {

struct TaskState;

// One call in a task's chain of routines awaiting each other.
struct Call {
  std::coroutine_handle<> frame;
  TaskState* task = nullptr;
  Call* caller = nullptr;
  // The component whose member function this is. When it is destroyed the call is abandoned and its caller goes on.
  std::optional<Handle<Referable>> self;

  void Enter(Call& from);
  std::coroutine_handle<> Leave();
  void Suspend(Wait wait);
  void LogException() const;
};

struct WaitAwaiter {
  Call& call;
  Wait wait;

  bool await_ready() const;
  void await_suspend(std::coroutine_handle<>) { call.Suspend(std::move(wait)); }
  void await_resume() const {}
};

template <typename T>
struct Outcome {
  T value{};
  void return_value(T returned) { value = std::move(returned); }
  T Take() { return std::move(value); }
};

template <>
struct Outcome<void> {
  void return_void() {}
  void Take() {}
};

// Owns a coroutine frame, whatever it returns.
class RoutineFrame {
 public:
  RoutineFrame() = default;
  explicit RoutineFrame(Call& call) : call_(&call) {}
  RoutineFrame(RoutineFrame&& other) noexcept : call_(std::exchange(other.call_, nullptr)) {}
  RoutineFrame& operator=(RoutineFrame other) noexcept {
    std::swap(call_, other.call_);
    return *this;
  }
  ~RoutineFrame() {
    if (call_) call_->frame.destroy();
  }

  Call* GetCall() const { return call_; }
  explicit operator bool() const { return call_ != nullptr; }

 private:
  Call* call_ = nullptr;
};

template <typename T>
struct Promise;

template <typename T>
struct RoutineAwaiter {
  Call& caller;
  RoutineFrame callee;

  bool await_ready() const { return !callee; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<>) {
    callee.GetCall()->Enter(caller);
    return callee.GetCall()->frame;
  }
  T await_resume() {
    const RoutineFrame ended = std::move(callee);  // so an abandoned call cleans up before its caller goes on
    return ended ? static_cast<Promise<T>*>(ended.GetCall())->Take() : Outcome<T>{}.Take();
  }
};

struct FinalAwaiter {
  Call& call;

  bool await_ready() const noexcept { return false; }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<>) noexcept { return call.Leave(); }
  void await_resume() const noexcept {}
};

template <typename T>
struct Promise : Call, Outcome<T> {
  Promise() = default;
  template <std::derived_from<Component> Self, typename... Args>
  explicit Promise(Self& component, Args&...) {
    self.emplace(const_cast<std::remove_const_t<Self>&>(component));
  }

  Routine<T> get_return_object() {
    frame = std::coroutine_handle<Promise>::from_promise(*this);
    return Routine<T>(*this);
  }
  std::suspend_always initial_suspend() const noexcept { return {}; }
  FinalAwaiter final_suspend() noexcept { return {*this}; }
  void unhandled_exception() const { LogException(); }

  WaitAwaiter await_transform(Wait wait) { return {*this, std::move(wait)}; }
  template <typename U>
  RoutineAwaiter<U> await_transform(Routine<U> routine) {
    return {*this, std::move(routine)};
  }
  template <Completes Work>
  WaitAwaiter await_transform(const Work& work) {
    return {*this, Until([&work] { return work.Done(); })};
  }
};

}  // namespace detail

// Does nothing until a component starts it or another routine awaits it. An exception ends it and is logged; its waiter
// then gets `T{}`.
template <typename T>
class [[nodiscard]] Routine : public detail::RoutineFrame {
 public:
  using promise_type = detail::Promise<T>;
  using RoutineFrame::RoutineFrame;
};

// A started routine. Dropping this leaves it running.
class Task {
 public:
  Task() = default;
  explicit Task(std::weak_ptr<detail::TaskState> state) : state_(std::move(state)) {}

  // It ended, was stopped or never began.
  bool Done() const;
  void Stop();

 private:
  std::weak_ptr<detail::TaskState> state_;
};

namespace detail {

Task Launch(Component& owner, RoutineFrame routine);

}  // namespace detail
}  // namespace orchard
