#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace engine {

// A handler's place in an event, held by whoever listens: destroying or cancelling it removes
// the handler. It is safe to outlive the event, which then has nothing left to remove.
class [[nodiscard]] Subscription {
 public:
  using Cancel = std::function<void()>;

  Subscription() = default;
  // `cancel` removes the handler; it is called at most once, and only while `alive` lives.
  Subscription(std::weak_ptr<void> alive, Cancel cancel)
      : alive_(std::move(alive)), cancel_(std::move(cancel)) {}
  Subscription(Subscription&& other) noexcept
      : alive_(std::move(other.alive_)), cancel_(std::exchange(other.cancel_, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      alive_ = std::move(other.alive_);
      cancel_ = std::exchange(other.cancel_, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;
  ~Subscription() { Reset(); }

  // Removes the handler now; nothing when it is already gone.
  void Reset() {
    if (cancel_ && !alive_.expired()) cancel_();
    cancel_ = nullptr;
    alive_.reset();
  }
  // Whether the handler is still in its event.
  bool active() const { return cancel_ && !alive_.expired(); }

 private:
  std::weak_ptr<void> alive_;
  Cancel cancel_;
};

}  // namespace engine
