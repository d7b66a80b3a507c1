/*
 * Walks folders in a fixed order to fingerprint the assets and to copy the saved files into a
 * recording, and writes such copies back for a replay. Both readers share one sorted listing, so
 * the same files give the same digest and the same list on any machine. Restore takes what
 * SavedFiles returned, with paths relative to the folder.
 */
#include "app/RunSnapshot.h"

#include <fmt/format.h>
#include <nettle/sha1.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>

#include "app/Recording.h"
#include "app/RecordingError.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace {

namespace fs = std::filesystem;

std::string ReadSnapshotBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Regular files under `root`, relative and sorted; none when it does not exist.
std::vector<fs::path> SnapshotFilesUnder(const fs::path& root) {
  std::vector<fs::path> files;
  std::error_code error;
  // A missing root sets `error` at once, so the loop body never runs.
  for (fs::recursive_directory_iterator it(root, error), end; !error && it != end;
       it.increment(error)) {
    if (it->is_regular_file()) files.push_back(fs::relative(it->path(), root));
  }
  // Directory iteration has no set order; unsorted, the digest would differ between equal folders.
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace

std::string RunSnapshot::AssetsDigest() {
  sha1_ctx context;
  sha1_init(&context);
  for (const fs::path& root : {engine::Resources::root(), engine::Resources::generatedRoot()}) {
    for (const fs::path& file : SnapshotFilesUnder(root)) {
      // Only the relative path is hashed, with forward slashes, so where the assets are installed
      // does not change the digest. Renaming a file does.
      const std::string name = file.generic_string() + '\n';
      const std::string bytes = ReadSnapshotBytes(root / file);
      sha1_update(&context, name.size(), reinterpret_cast<const std::uint8_t*>(name.data()));
      sha1_update(&context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    }
  }
  std::array<std::uint8_t, SHA1_DIGEST_SIZE> digest{};
  sha1_digest(&context, digest.size(), digest.data());
  std::string hex;
  // Two digits a byte, 0x0a giving "0a", so the text is always 40 characters.
  for (const std::uint8_t byte : digest) hex += fmt::format("{:02x}", byte);
  return hex;
}

std::vector<RecordingHeader::SavedFile> RunSnapshot::SavedFiles(const fs::path& data) {
  std::vector<RecordingHeader::SavedFile> saved;
  for (const fs::path& file : SnapshotFilesUnder(data)) {
    const std::string path = file.generic_string();
    // The slash keeps the match to the folders: "cache/a" is skipped, a file named "cached" is
    // not.
    if (path.starts_with("cache/") || path.starts_with("recordings/")) continue;
    const auto size = fs::file_size(data / file);
    // The size is tested before the file is read. Once the list is full the loop goes on, so that
    // each file left out gets its warning.
    if (!RecordingHeader::SafePath(path) || size > RecordingHeader::kMaxFileBytes ||
        saved.size() == RecordingHeader::kMaxFiles) {
      engine::Log::Warning(fmt::format("[Recording] Left out of the recording: {}", path));
      continue;
    }
    std::string bytes = ReadSnapshotBytes(data / file);
    // A recording kept in the data folder is no saved file of the game: copying it would
    // nest each recording in the next.
    if (bytes.starts_with(Recording::kMagic)) continue;
    saved.push_back({path, std::move(bytes)});
  }
  return saved;
}

void RunSnapshot::Restore(const std::vector<RecordingHeader::SavedFile>& files,
                          const fs::path& folder) {
  for (const auto& file : files) {
    const fs::path target = folder / file.path;
    std::error_code error;
    // The error is not read here: without its folder the file fails to open, and the check below
    // throws.
    fs::create_directories(target.parent_path(), error);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out.write(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()));
    if (!out) throw RecordingError(fmt::format("cannot write {}", target.string()));
  }
}
