#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Guarded.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"

namespace engine {

// A list of handlers called in the order they were added. Every handler has an owner: an
// Object (the handler is skipped, and dropped, once the owner is destroyed) or the
// Subscription that Subscribe returns (the handler goes when the subscription does). Handlers
// may add and remove handlers while the event runs: the added ones are called from the next
// time on, the removed ones no more.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // Returns an id for Remove.
  int Add(const Object& owner, Handler handler) {
    return Insert(owner.weak_from_this(), true, std::move(handler));
  }
  // For a listener that is no Object (an App module, a service): the handler stays while the
  // returned subscription lives.
  Subscription Subscribe(Handler handler) {
    if (!alive_) alive_ = std::make_shared<bool>(true);
    const int id = Insert({}, false, std::move(handler));
    return Subscription(alive_, [this, id] { Remove(id); });
  }
  void Remove(int id) {
    for (auto& entry : entries_) {
      if (entry->id == id) entry->removed = true;
    }
    Compact();
  }
  void Clear() {
    for (auto& entry : entries_) entry->removed = true;
    Compact();
  }
  bool empty() const { return size() == 0; }
  // The handlers that would be called now.
  size_t size() const {
    size_t live = 0;
    for (const auto& entry : entries_) live += Callable(*entry) ? 1 : 0;
    return live;
  }

  // Calls every handler; an exception leaves the event and skips the handlers after it.
  void Invoke(Args... args) {
    Run([&](const Handler& handler) { handler(args...); });
  }
  // Calls every handler; an exception is logged and the next handler runs.
  void InvokeGuarded(Args... args) {
    Run([&](const Handler& handler) { Guarded([&] { handler(args...); }); });
  }

 private:
  struct Entry {
    int id;
    bool owned;
    std::weak_ptr<const Object> owner;
    Handler handler;
    bool removed = false;
  };

  // Ends an invocation even when a handler throws.
  class Running {
   public:
    explicit Running(Event& event) : event_(event) { ++event_.running_; }
    ~Running() {
      --event_.running_;
      event_.Compact();
    }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

   private:
    Event& event_;
  };

  int Insert(std::weak_ptr<const Object> owner, bool owned, Handler handler) {
    entries_.push_back(
        std::make_unique<Entry>(Entry{nextId_, owned, std::move(owner), std::move(handler)}));
    return nextId_++;
  }

  static bool Callable(const Entry& entry) {
    if (entry.removed) return false;
    if (!entry.owned) return true;
    const auto owner = entry.owner.lock();
    return owner && !owner->destroyed();
  }

  // Each entry lives on its own, so the handler being called is never moved by a handler
  // added meanwhile, nor destroyed by one removed: removal only marks it until the run ends.
  template <class Call>
  void Run(const Call& call) {
    Running running(*this);
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
      Entry& entry = *entries_[i];
      if (!Callable(entry)) {
        entry.removed = true;
        continue;
      }
      call(entry.handler);
    }
  }

  void Compact() {
    if (running_ > 0) return;
    std::erase_if(entries_, [](const auto& entry) { return !Callable(*entry); });
  }

  std::vector<std::unique_ptr<Entry>> entries_;
  int nextId_ = 1;
  int running_ = 0;
  // Tells subscriptions whether this event still exists; made by the first Subscribe.
  std::shared_ptr<bool> alive_;
};

}  // namespace engine
