/*
 * Tries out what the game will need, a writable folder and a display, and undoes each trial before
 * answering. An empty answer means no problem was found.
 */
#include "app/StartChecks.h"

#include <SDL.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

std::optional<std::string> StartChecks::FolderProblem(const std::filesystem::path& folder,
                                                      const std::string& what) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return "cannot make the " + what + " " + folder.string() + ": " + error.message();
  if (!std::filesystem::is_directory(folder, error)) {
    return "the " + what + " " + folder.string() + " is not a folder";
  }
  // The process id keeps two starts at the same time off each other's probe.
  const std::filesystem::path probe = folder / (".write-test-" + std::to_string(::getpid()));
  // Streams give no reason for a failure, so `errno` is cleared here and read before the removal
  // can change it.
  errno = 0;
  const bool written = static_cast<bool>(std::ofstream(probe) << "ok");
  const int reason = errno;
  std::filesystem::remove(probe, error);
  if (!written) {
    return "cannot write in the " + what + " " + folder.string() + ": " +
           std::strerror(reason ? reason : EACCES);
  }
  return std::nullopt;
}

std::optional<std::string> StartChecks::DisplayProblem() {
  const std::string advice = "; use --headless, or --screenshot, which may render off-screen";
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    return "no display to open a window on: " + std::string(SDL_GetError()) + advice;
  }
  // Asked before the shutdown below, after which no driver is current.
  const char* name = SDL_GetCurrentVideoDriver();
  const std::string driver = name ? name : "";
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // SDL can start these without any display, so a successful start alone proves nothing.
  if (driver == "offscreen" || driver == "dummy") {
    return "no display to open a window on (only SDL's " + driver + " driver started)" + advice;
  }
  return std::nullopt;
}
