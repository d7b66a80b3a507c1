/*
 * Writes each analytics call as one line of JSON at the end of a file in the data folder. The
 * first Append also repairs the file's end, and this must come before the new line is written, or
 * that line would be joined to the broken one.
 */
#include "services/desktop/DesktopAnalyticsLog.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace OrvelNimbra::Desktop {

void DesktopAnalyticsLog::Append(const nlohmann::ordered_json& call) {
  const auto path = engine::Application::persistentDataPath() / kFileName;
  if (!std::exchange(checked_, true)) CutUnfinishedLine(path);
  // Invalid UTF-8 is replaced, as dump would otherwise throw on it.
  const std::string line =
      call.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
  const int file = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  // A short write counts as a failure too.
  const bool written =
      file >= 0 && ::write(file, line.data(), line.size()) == static_cast<ssize_t>(line.size());
  if (file >= 0) ::close(file);
  if (!written) engine::Log::Error("[Nimbra] Could not append to " + path.string());
}

void DesktopAnalyticsLog::CutUnfinishedLine(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return;
  const std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (content.empty() || content.back() == '\n') return;
  // For "a\nbc" the last break is at 1, so 2 bytes stay; without any break the file is emptied.
  const size_t kept = content.rfind('\n') == std::string::npos ? 0 : content.rfind('\n') + 1;
  engine::Log::Warning("[Nimbra] " + path.filename().string() +
                       " ended in an unfinished line; cut");
  std::filesystem::resize_file(path, kept);
}

}  // namespace OrvelNimbra::Desktop
