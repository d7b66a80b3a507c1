#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/core/AppModule.h"
#include "engine/core/Component.h"

namespace Brevon {

// Finds and masks the words of a list in free text, caught in capitals, with stretched
// letters and with separators (non-word characters, digits, underscores) slipped between
// letters, but not inside longer words. The matchers are shared by every caller; a component
// in a scene loads them from its word list when created.
class BadWordsFinder : public engine::Component {
 public:
  static constexpr const char* kLogName = "[BadWords] ";
  static constexpr const char* patternStart = "\\b(";
  static constexpr const char* patternBody = "+)([\\W|\\d|_]*)(";
  static constexpr const char* patternEnd = "+)\\b";
  // Backtracking steps one match may take before it gives up, whatever the text.
  static constexpr unsigned kMatchLimit = 200'000;

  // One word per line.
  std::shared_ptr<engine::TextAsset> badWords;

  template <class F>
  void Fields(F& f) {
    f("badWords", badWords);
  }

  void Awake() override;

  // Replaces the matchers by those of the words, trimmed; blank words add nothing.
  static void Initialize(const std::vector<std::string>& words);
  static void AddBadWord(std::string_view badWord);
  static std::string Censore(const std::string& text, const std::string& replaceWith);
  static bool HasBadWord(const std::string& text);

  // The pattern of one word: its characters escaped, runs of one letter merged.
  static std::string PatternOf(std::string_view word);
  static size_t matcherCount();

 private:
  class Matcher;
  struct State : engine::AppModule {
    std::vector<std::shared_ptr<const Matcher>> badWordMatchers;
  };
  static State& state();
};

}  // namespace Brevon
