/*
 * Logs views, addresses and shared texts on a desktop and, for an address, runs the opener program
 * found on the PATH. View turns away a request that names an app and passes the rest to OpenURL,
 * which gets a program from Opener and hands it to Spawn. The answer is known only once the opener
 * has exited, so the caller waits for it.
 */
#include "engine/platform/DesktopIntents.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

extern char** environ;

namespace engine {

namespace {

constexpr std::string_view kOpenerName = "xdg-open";

// Starts the program without a shell: the address is a single argv entry, so spaces, quotes or "&"
// in it arrive unchanged. Both strings are copied because argv takes writable char pointers.
bool Spawn(const std::filesystem::path& program, const std::string& argument) {
  std::string programText = program.string();
  std::string argumentText = argument;
  char* argv[] = {programText.data(), argumentText.data(), nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, programText.c_str(), nullptr, nullptr, argv, environ) != 0) return false;
  int status = 0;
  // Waiting also reaps the child, so no zombie stays behind; one ended by a signal fails WIFEXITED
  // and counts as a failure.
  return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool DesktopIntents::View(const std::string& packageName, const std::string& uri) {
  if (packageName.find('.') != std::string::npos) {
    Log::Info("[Intent] No app " + packageName + " on the desktop to view " + uri);
    return false;
  }
  return OpenURL(uri);
}

bool DesktopIntents::OpenURL(const std::string& url) {
  Log::Info("[Intent] Open " + url);
  if (!useOpener_) return false;
  const auto opener = Opener();
  if (!opener) {
    Log::Info("[Intent] No desktop opener to hand the address to");
    return false;
  }
  return Spawn(*opener, url);
}

bool DesktopIntents::Send(const std::string& title, const std::string& text) {
  Log::Info("[Intent] Share " + (title.empty() ? std::string() : "\"" + title + "\" ") +
            std::to_string(text.size()) + " characters of text");
  return true;
}

std::optional<std::filesystem::path> DesktopIntents::Opener() {
  const char* path = std::getenv("PATH");
  if (!path) return std::nullopt;
  std::string_view folders(path);
  while (!folders.empty()) {
    const size_t colon = folders.find(':');
    const std::string_view folder = folders.substr(0, colon);
    const std::filesystem::path candidate = std::filesystem::path(folder) / kOpenerName;
    std::error_code error;
    // For "/usr/bin:/bin" the first folder is "/usr/bin", and removing 9 characters leaves "/bin".
    // An empty entry is skipped, as it would make the candidate relative to the working directory;
    // the error_code overload keeps an unreadable folder from throwing.
    if (!folder.empty() && std::filesystem::is_regular_file(candidate, error)) return candidate;
    if (colon == std::string_view::npos) break;
    folders.remove_prefix(colon + 1);
  }
  return std::nullopt;
}

}  // namespace engine
