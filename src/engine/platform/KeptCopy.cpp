/*
 * Tries names in turn until one is free and renames the file to it, keeping earlier copies.
 */
#include "engine/platform/KeptCopy.h"

namespace engine {

std::filesystem::path KeptCopy::MoveAside(const std::filesystem::path& file,
                                          const std::string& suffix, std::error_code& error) {
  const std::string base = file.string() + suffix;
  std::filesystem::path kept = base;
  // If the check itself fails the search ends, and the rename sets or clears error anew.
  for (int copy = 2; std::filesystem::exists(kept, error); ++copy) {
    kept = base + "." + std::to_string(copy);
  }
  std::filesystem::rename(file, kept, error);
  return error ? std::filesystem::path() : kept;
}

}  // namespace engine
