/*
 * Keeps preferences as one JSON object in memory, guarded by a mutex, and writes the whole object
 * out when something changed. Setters mark the store dirty; Save turns it into text and gives it
 * to SaveWriter while an App exists, or writes it directly otherwise. Background results come back
 * through NoteWritten, which marks the store dirty again after a failure. Open and Close save and
 * flush before they take the lock, since those callbacks take the same lock.
 */
#include "engine/platform/PlayerPrefs.h"

#include <fmt/format.h>

#include <cstdint>
#include <mutex>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/App.h"
#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/KeptCopy.h"
#include "engine/platform/SaveWriter.h"

namespace engine {

namespace {

constexpr const char* kFileName = "PlayerPrefs.json";

struct PlayerPrefsState {
  std::mutex mutex;
  nlohmann::json values = nlohmann::json::object();
  // Empty before Open and after Close; saving then succeeds without writing and leaves the dirty
  // flag as it is.
  std::optional<std::filesystem::path> file;
  bool dirty = false;
  // Set from the first failed write until one succeeds, so a save retried every frame does not
  // fill the log.
  bool saveFailing = false;
};

PlayerPrefsState& State() {
  // process-wide: the store of the data folder, opened once from the command line before any
  // App; what one game saved, the next reads.
  static PlayerPrefsState state;
  return state;
}

// The pointer refers into the stored values, so it may be used only while the caller holds the
// mutex.
const nlohmann::json* Find(const PlayerPrefsState& state, std::string_view key) {
  const auto found = state.values.find(key);
  return found == state.values.end() ? nullptr : &*found;
}

void Set(std::string_view key, nlohmann::json value) {
  std::lock_guard lock(State().mutex);
  State().values[key] = std::move(value);
  State().dirty = true;
}

bool IsInt(const nlohmann::json& value) {
  // Unsigned values are tested first because is_number_integer accepts them too:
  // 18446744073709551615 read as a signed 64-bit number would be -1 and wrongly pass as an int. A
  // stored 3000000000 is out of range, so GetInt returns its default.
  if (value.is_number_unsigned()) return std::in_range<int>(value.get<std::uint64_t>());
  return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

// A failed write leaves the changes pending for the next save; only the first one warns.
void NoteFailure(PlayerPrefsState& state) {
  if (!state.saveFailing) {
    Log::Warning(fmt::format("PlayerPrefs: could not write {}; will retry on the next save",
                             state.file->string()));
  }
  state.saveFailing = true;
  state.dirty = true;
}

// The outcome of a background write of file, on the main thread.
void NoteWritten(const std::filesystem::path& file, std::error_code error) {
  std::lock_guard lock(State().mutex);
  PlayerPrefsState& state = State();
  // A result for a folder that has since been closed or replaced must not touch the flags of the
  // current store.
  if (state.file != file) return;
  if (error) {
    NoteFailure(state);
  } else {
    state.saveFailing = false;
  }
}

// The caller must hold the mutex. True means written, handed to the writer or nothing to do, so a
// background failure shows up only later, through NoteWritten.
bool SaveLocked(PlayerPrefsState& state) {
  if (!state.dirty || !state.file) return true;
  const std::string text =
      state.values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  // Cleared before the write is handed over, so that a change made while it is under way sets the
  // flag again and is saved next time.
  state.dirty = false;
  if (App::Exists()) {
    // The callback holds its own copy of the path, because the store may have moved to another
    // file by the time it runs.
    SaveWriter::Write(*state.file, text,
                      [file = *state.file](std::error_code error) { NoteWritten(file, error); });
    return true;
  }
  if (!AtomicFile::Write(*state.file, text)) {
    NoteFailure(state);
    return false;
  }
  state.saveFailing = false;
  return true;
}

// Waits for the running App's queued saves, so that the store's file reads as last saved.
void FlushSaves() {
  if (App::Exists()) SaveWriter::Flush();
}

void SetAside(const std::filesystem::path& file) {
  std::error_code error;
  const std::filesystem::path aside = KeptCopy::MoveAside(file, ".corrupt", error);
  if (error) {
    Log::Warning(
        fmt::format("PlayerPrefs: {} is corrupt and could not be moved aside ({}); "
                    "starting empty",
                    file.string(), error.message()));
  } else {
    Log::Warning(fmt::format("PlayerPrefs: {} is corrupt; moved it to {} and starting empty",
                             file.string(), aside.string()));
  }
}

nlohmann::json Load(const std::filesystem::path& file) {
  std::error_code error;
  // A first launch has no preferences yet.
  if (!std::filesystem::exists(file, error)) return nlohmann::json::object();
  const std::optional<std::string> text = AtomicFile::Read(file);
  // Depth is checked before parsing. The parser is told not to throw, so broken text gives a
  // discarded value; that, unreadable or too deeply nested text and valid JSON such as [1, 2] all
  // fail the object test below.
  nlohmann::json values = text && JsonDepth::Within(*text)
                              ? nlohmann::json::parse(*text, nullptr, false)
                              : nlohmann::json();
  if (values.is_object()) return values;
  SetAside(file);
  return nlohmann::json::object();
}

}  // namespace

void PlayerPrefs::Open(const std::filesystem::path& dataFolder) {
  Save();
  // Must run before the lock is taken: flushing calls NoteWritten on this thread, and locking the
  // mutex twice would deadlock.
  FlushSaves();
  std::lock_guard lock(State().mutex);
  PlayerPrefsState& state = State();
  state.file = dataFolder / kFileName;
  state.values = Load(*state.file);
  state.dirty = false;
  state.saveFailing = false;
}

void PlayerPrefs::Close() {
  Save();
  FlushSaves();
  std::lock_guard lock(State().mutex);
  PlayerPrefsState& state = State();
  state.values = nlohmann::json::object();
  state.file.reset();
  state.dirty = false;
  state.saveFailing = false;
}

void PlayerPrefs::SetInt(std::string_view key, int value) {
  Set(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
  Set(key, value);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  Set(key, value);
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
  std::lock_guard lock(State().mutex);
  const nlohmann::json* value = Find(State(), key);
  return value && IsInt(*value) ? value->get<int>() : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
  std::lock_guard lock(State().mutex);
  const nlohmann::json* value = Find(State(), key);
  // Only floating-point values count: after SetInt(key, 2) this returns the default, while
  // SetFloat(key, 2) is saved as 2.0 and still reads as a float after loading.
  return value && value->is_number_float() ? value->get<float>() : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
  std::lock_guard lock(State().mutex);
  const nlohmann::json* value = Find(State(), key);
  return value && value->is_string() ? value->get<std::string>() : std::string(defaultValue);
}

bool PlayerPrefs::HasKey(std::string_view key) {
  std::lock_guard lock(State().mutex);
  return Find(State(), key) != nullptr;
}

void PlayerPrefs::DeleteKey(std::string_view key) {
  std::lock_guard lock(State().mutex);
  const auto found = State().values.find(key);
  // Deleting an absent key leaves the store unchanged, so it causes no write.
  if (found == State().values.end()) return;
  State().values.erase(found);
  State().dirty = true;
}

void PlayerPrefs::DeleteAll() {
  std::lock_guard lock(State().mutex);
  State().values = nlohmann::json::object();
  State().dirty = true;
}

bool PlayerPrefs::Save() {
  std::lock_guard lock(State().mutex);
  return SaveLocked(State());
}

}  // namespace engine
