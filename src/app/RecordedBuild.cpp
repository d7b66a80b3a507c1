/*
 * Stamps a recording's header with this build's version, commit and assets digest, and compares
 * such a header with the running build. The match is exact: a difference in any of the three is a
 * mismatch.
 */
#include "app/RecordedBuild.h"

#include <fmt/format.h>

#include "app/RunSnapshot.h"

std::string RecordedBuild::Version() {
  return ORO_VERSION;
}

std::string RecordedBuild::Commit() {
  return ORO_COMMIT;
}

void RecordedBuild::Describe(RecordingHeader& header) {
  header.version = Version();
  header.commit = Commit();
  header.assets = RunSnapshot::AssetsDigest();
}

std::optional<std::string> RecordedBuild::Mismatch(const RecordingHeader& header) {
  if (header.version != Version() || header.commit != Commit()) {
    return fmt::format("recorded by build {} ({}), this is build {} ({})", header.version,
                       header.commit, Version(), Commit());
  }
  // Computed only once the build matches, so a different build is reported first.
  const std::string assets = RunSnapshot::AssetsDigest();
  if (header.assets != assets) {
    return fmt::format("recorded with other assets (digest {}, these are {})", header.assets,
                       assets);
  }
  return std::nullopt;
}
