#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace engine {

// The saves waiting for engine::SaveWriter, oldest first. A save of a path that is still
// waiting replaces its bytes in place and adds its callback, so only the newest content of a
// path is written and every caller hears that write's outcome. Not locked: the writer locks.
class SaveQueue {
 public:
  // The outcome of a write: clear once the bytes are in place, else why they are not.
  using OnWritten = std::function<void(std::error_code)>;

  struct Save {
    std::filesystem::path path;
    std::string bytes;
    std::vector<OnWritten> callbacks;
  };

  void Add(const std::filesystem::path& path, std::string_view bytes, OnWritten onWritten);
  // The oldest waiting save, taken out of the queue; nullopt when none waits.
  std::optional<Save> Take();
  bool empty() const { return saves_.empty(); }

 private:
  std::deque<Save> saves_;
};

}  // namespace engine
