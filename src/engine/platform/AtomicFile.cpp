#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Unique per process and call, so concurrent writers never share a temporary file.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
  // process-wide: with the process id, names every temporary file apart.
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temporary = path;
  // Appended to the name itself, so the temporary stays in the target's folder and the rename
  // stays within one filesystem: "save.json" in process 812 gives "save.json.tmp812-0", then
  // "save.json.tmp812-1".
  temporary += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  return temporary;
}

// The process id in a temporary's name "<target>.tmp<pid>-<n>", or nullopt for other names.
std::optional<pid_t> WriterOf(const std::string& name, const std::string& target) {
  const std::string prefix = target + ".tmp";
  if (!name.starts_with(prefix)) return std::nullopt;
  const char* first = name.data() + prefix.size();
  const char* last = name.data() + name.size();
  pid_t pid = 0;
  const auto [end, error] = std::from_chars(first, last, pid);
  // A number and then "-" must follow the prefix: for "a.json", "a.json.tmp42-0" gives 42, while
  // "a.json.tmp42" and "a.json.tmpx-0" give nullopt, as does a number too large for pid_t.
  if (error != std::errc() || end == first || end == last || *end != '-') return std::nullopt;
  return pid;
}

bool IsOtherLiveProcess(pid_t pid) {
  // Signal 0 delivers nothing and just tests for the process; EPERM means it exists but belongs to
  // someone else.
  return pid != ::getpid() && (::kill(pid, 0) == 0 || errno == EPERM);
}

// Temporaries of path left by writers that were killed mid-way. Writes of one target within a
// process are one after the other, so this process's own temporaries are stale as well.
void RemoveStaleTemporaries(const std::filesystem::path& folder,
                            const std::filesystem::path& path) {
  std::error_code error;
  const std::string target = path.filename().string();
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    const std::optional<pid_t> writer = WriterOf(name, target);
    // A failed removal is ignored, as a leftover does not hinder the new write.
    if (writer && !IsOtherLiveProcess(*writer)) std::filesystem::remove(entry.path(), error);
  }
}

// One write may take fewer bytes than offered, so the view shrinks by the count taken until it is
// empty. An interrupted call is repeated; a result of 0 counts as failure, or the loop could spin
// forever.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

bool WriteSynced(const std::filesystem::path& file, std::string_view bytes) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  // The data must reach the disk before the rename, or a power loss could leave the target's name
  // on incomplete content.
  const bool synced = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  // Close comes first in the condition so that the descriptor is released even after a failed
  // write.
  return ::close(fd) == 0 && synced;
}

// A rename changes the folder's entries, not the file, so the folder needs its own fsync to make
// it last.
bool SyncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  return ::close(fd) == 0 && synced;
}

// Appends blocks of up to 64 KiB until read returns 0 at the end of the file. After a failure
// bytes may hold a part, which Read discards.
bool ReadAll(int fd, std::string& bytes) {
  std::array<char, 64 * 1024> buffer;
  while (true) {
    const ssize_t count = ::read(fd, buffer.data(), buffer.size());
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return false;
    if (count == 0) return true;
    bytes.append(buffer.data(), static_cast<size_t>(count));
  }
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
  // A bare file name has no parent path and belongs to the current folder.
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return false;

  RemoveStaleTemporaries(folder, path);
  const std::filesystem::path temporary = TemporaryPathFor(path);
  if (!WriteSynced(temporary, bytes) || ::rename(temporary.c_str(), path.c_str()) != 0) {
    ::unlink(temporary.c_str());
    return false;
  }
  // The new content is in place and reads back; only its survival of a power loss is in doubt.
  if (!SyncFolder(folder)) {
    Log::Warning("AtomicFile: could not sync the folder of " + path.string() + ": " +
                 std::strerror(errno));
  }
  return true;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path) {
  std::error_code error;
  return Read(path, error);
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path,
                                            std::error_code& error) {
  error.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    // ENOENT leaves error clear, which is how a caller knows that the file is absent.
    if (errno != ENOENT) error = std::error_code(errno, std::generic_category());
    return std::nullopt;
  }
  std::string bytes;
  const bool complete = ReadAll(fd, bytes);
  // Taken before close, which may overwrite errno.
  if (!complete) error = std::error_code(errno, std::generic_category());
  ::close(fd);
  if (!complete) return std::nullopt;
  return bytes;
}

}  // namespace engine
