#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/JsonUtility.h"
#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"

namespace engine {

// An asset that is one JSON record: null when the file cannot be read; a malformed file gives
// the record's defaults and the error line "<what> <file> cannot be read, <outcome>: <why>",
// and a member whose value does not fit keeps its default with the error line
// "<what> <file>: <member> <problem>; skipped". Each line's text after "<what> " is added to
// `problems` when given.
template <class T>
std::shared_ptr<T> LoadJsonRecord(const std::filesystem::path& file, std::string_view what,
                                  std::string_view outcome,
                                  std::vector<std::string>* problems = nullptr) {
  const auto text = AtomicFile::Read(file);
  if (!text) return nullptr;
  auto record = std::make_shared<T>();
  FieldReadContext context;
  const auto report = [&](const std::string& problem) {
    Log::Error(std::string(what) + " " + problem);
    if (problems) problems->push_back(problem);
  };
  context.onMisfit = [&](const std::string& member, const std::string& problem) {
    report(file.string() + ": " + member + " " + problem + "; skipped");
  };
  try {
    JsonUtility::FromJsonOverwrite(*text, *record, context);
  } catch (const std::exception& error) {
    report(file.string() + " cannot be read, " + std::string(outcome) + ": " + error.what());
  }
  return record;
}

}  // namespace engine
