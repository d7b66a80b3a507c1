#pragma once

#include <filesystem>
#include <string>
#include <system_error>

namespace engine {

// Moves a damaged file aside under the first free numbered name, so that every damaged copy
// is kept for inspection: NAME<suffix>, NAME<suffix>.2, NAME<suffix>.3, ...
class KeptCopy {
 public:
  // The name the file now has; empty (error set) when it could not be moved.
  static std::filesystem::path MoveAside(const std::filesystem::path& file,
                                         const std::string& suffix, std::error_code& error);
};

}  // namespace engine
