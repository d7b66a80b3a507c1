#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/RecordingHeader.h"

// What a recording copies of the machine it was made on: a digest of the assets, the saved
// files of the data folder; and their return into a replay's own folder.
class RunSnapshot {
 public:
  // SHA-1 over the paths and bytes of every file of the asset folders, hex.
  static std::string AssetsDigest();
  // The data folder's files, without its cache and recordings; files past the header's
  // bounds are left out with a warning.
  static std::vector<RecordingHeader::SavedFile> SavedFiles(const std::filesystem::path& data);
  // Writes the files into `folder`; throws RecordingError when one cannot be written.
  static void Restore(const std::vector<RecordingHeader::SavedFile>& files,
                      const std::filesystem::path& folder);
};
