#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace engine {

// A list of handlers called in the order they were added.
template <class... Args>
class Event {
 public:
  using Handler = std::function<void(Args...)>;

  // Returns an id for Remove.
  int Add(Handler handler) {
    handlers_.emplace_back(nextId_, std::move(handler));
    return nextId_++;
  }
  void Remove(int id) {
    std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
  }
  void Clear() { handlers_.clear(); }
  bool empty() const { return handlers_.empty(); }
  size_t size() const { return handlers_.size(); }

  // Calls every handler; handlers added or removed meanwhile take effect next time.
  void Invoke(Args... args) const {
    const auto handlers = handlers_;
    for (const auto& entry : handlers) entry.second(args...);
  }
  // The handlers as they are now, for callers that guard each call.
  std::vector<Handler> Handlers() const {
    std::vector<Handler> handlers;
    for (const auto& entry : handlers_) handlers.push_back(entry.second);
    return handlers;
  }

 private:
  std::vector<std::pair<int, Handler>> handlers_;
  int nextId_ = 1;
};

}  // namespace engine
