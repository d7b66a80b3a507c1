/*
 * Keeps pending saves in arrival order with one entry per path, found by a linear search.
 */
#include "engine/platform/SaveQueue.h"

#include <algorithm>
#include <utility>

namespace engine {

void SaveQueue::Add(const std::filesystem::path& path, std::string_view bytes,
                    OnWritten onWritten) {
  auto waiting = std::find_if(saves_.begin(), saves_.end(),
                              [&](const Save& save) { return save.path == path; });
  // With A and B waiting, another save of A keeps its place in front. Paths are compared as
  // written, without resolving them.
  if (waiting == saves_.end()) waiting = saves_.insert(saves_.end(), Save{path, {}, {}});
  waiting->bytes.assign(bytes);
  if (onWritten) waiting->callbacks.push_back(std::move(onWritten));
}

std::optional<SaveQueue::Save> SaveQueue::Take() {
  if (saves_.empty()) return std::nullopt;
  Save oldest = std::move(saves_.front());
  saves_.pop_front();
  return oldest;
}

}  // namespace engine
