/*
 * Makes a uniquely named temporary folder with a data folder inside, and removes the whole tree on
 * destruction, ignoring errors because a destructor must not throw.
 */
#include "app/ReplayFolder.h"

#include <stdlib.h>

#include <string>

#include "app/RecordingError.h"

ReplayFolder::ReplayFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "oro-replay-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw RecordingError("cannot make a folder to replay in");
  path_ = pattern;
  std::filesystem::create_directories(data());
}

ReplayFolder::~ReplayFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}
