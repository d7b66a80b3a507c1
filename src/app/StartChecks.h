#pragma once

#include <filesystem>
#include <optional>
#include <string>

// What must hold before the game starts; each answer is the reason it does not, for one line
// on standard error.
class StartChecks {
 public:
  // The folder exists or can be made, is a folder, and takes a new file; `what` names it in
  // the reason ("data folder").
  static std::optional<std::string> FolderProblem(const std::filesystem::path& folder,
                                                  const std::string& what);
  // A window can reach a display (X11 or Wayland).
  static std::optional<std::string> DisplayProblem();
};
