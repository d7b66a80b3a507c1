#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

namespace OrvelNimbra::Desktop {

// The desktop SDK's analytics: every call appended as one JSON line to "analytics.jsonl" in
// the data folder. Each line goes out in one write; a line a kill cut short is cut off before
// the next one is appended, so no broken line ever stands before a good one.
class DesktopAnalyticsLog {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";

  void Append(const nlohmann::ordered_json& call);

 private:
  // Drops a last line without its line break.
  static void CutUnfinishedLine(const std::filesystem::path& path);

  bool checked_ = false;
};

}  // namespace OrvelNimbra::Desktop
