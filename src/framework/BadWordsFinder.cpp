/*
 * Compiles each bad word into a PCRE2 pattern and runs the patterns over free text. Awake splits
 * the word list into lines and passes them to Initialize, which empties the shared list and fills
 * it through AddBadWord; PatternOf writes the pattern and a Matcher compiles it. Censore and
 * HasBadWord then go through that list, so they find nothing until words have been added.
 */
#include "framework/BadWordsFinder.h"

// Has to precede the include: it makes the generic pcre2_ names stand for the 8-bit library.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ReferenceCodecs.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"

REGISTER_COMPONENT_AS(Brevon::BadWordsFinder, "BadWordsFinder");

namespace Brevon {

namespace {

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n\f\v");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n\f\v") - first + 1);
}

// The UTF-8 sequences of the text, one per code point (a stray byte stands alone).
std::vector<std::string_view> CodePoints(std::string_view text) {
  std::vector<std::string_view> points;
  for (size_t i = 0; i < text.size();) {
    size_t length = 1;
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead >= 0xF0)
      length = 4;
    else if (lead >= 0xE0)
      length = 3;
    else if (lead >= 0xC0)
      length = 2;
    // A sequence cut off by the end of the text yields only the bytes that are there.
    length = std::min(length, text.size() - i);
    points.push_back(text.substr(i, length));
    i += length;
  }
  return points;
}

bool SameLetter(std::string_view a, std::string_view b) {
  // Case is ignored for single bytes only; longer sequences must be equal, so a capital and a
  // small accented letter stay two letters.
  if (a.size() != 1 || b.size() != 1) return a == b;
  return std::tolower(static_cast<unsigned char>(a[0])) ==
         std::tolower(static_cast<unsigned char>(b[0]));
}

// A literal code point in a pattern: ASCII punctuation is escaped, the rest stands as it is.
std::string Escaped(std::string_view point) {
  const auto c = static_cast<unsigned char>(point[0]);
  // A word such as a.b must match a real dot, not any character.
  if (point.size() == 1 && c < 0x80 && !std::isalnum(c)) {
    return c < 0x20 ? "\\x{" + std::to_string(c) + "}" : std::string("\\") + point[0];
  }
  return std::string(point);
}

}  // namespace

// One compiled word; matches at most kMatchLimit steps each.
class BadWordsFinder::Matcher {
 public:
  explicit Matcher(std::string word) : word_(std::move(word)) {
    int error = 0;
    PCRE2_SIZE offset = 0;
    const std::string pattern = PatternOf(word_);
    // With PCRE2_MATCH_INVALID_UTF, malformed text does not make a search fail; the bad bytes just
    // match nothing.
    code_ = pcre2_compile(
        reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
        PCRE2_CASELESS | PCRE2_MULTILINE | PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF, &error,
        &offset, nullptr);
    if (!code_) {
      PCRE2_UCHAR message[256];
      pcre2_get_error_message(error, message, sizeof message);
      engine::Log::Warning(std::string(kLogName) + "word \"" + word_ +
                           "\" left out: " + reinterpret_cast<const char*>(message));
      // The other two pointers stay null here, which the free functions in the destructor accept.
      return;
    }
    // The result can be ignored: without JIT code pcre2_match uses its interpreter.
    pcre2_jit_compile(code_, PCRE2_JIT_COMPLETE);
    context_ = pcre2_match_context_create(nullptr);
    pcre2_set_match_limit(context_, kMatchLimit);
    data_ = pcre2_match_data_create_from_pattern(code_, nullptr);
  }
  ~Matcher() {
    pcre2_match_data_free(data_);
    pcre2_match_context_free(context_);
    pcre2_code_free(code_);
  }
  Matcher(const Matcher&) = delete;
  Matcher& operator=(const Matcher&) = delete;

  bool valid() const { return code_ != nullptr; }

  // The next match at or after `from`: its start and end, or none.
  std::optional<std::pair<size_t, size_t>> Find(const std::string& text, size_t from) const {
    // Searching the whole text from an offset, not a substring, lets \b see the character before
    // it. The match is written to data_, so two threads must not use one matcher at once, const or
    // not.
    const int result = pcre2_match(code_, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(),
                                   from, 0, data_, context_);
    if (result >= 0) {
      const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data_);
      return std::pair{static_cast<size_t>(ovector[0]), static_cast<size_t>(ovector[1])};
    }
    // An exceeded match limit also ends here; the caller sees it as no match.
    if (result != PCRE2_ERROR_NOMATCH) {
      PCRE2_UCHAR message[256];
      pcre2_get_error_message(result, message, sizeof message);
      engine::Log::Warning(std::string(kLogName) + "search for \"" + word_ +
                           "\" stopped: " + reinterpret_cast<const char*>(message));
    }
    return std::nullopt;
  }

 private:
  std::string word_;
  pcre2_code* code_ = nullptr;
  pcre2_match_context* context_ = nullptr;
  pcre2_match_data* data_ = nullptr;
};

BadWordsFinder::State& BadWordsFinder::state() {
  return engine::App::Get().Module<State>();
}

void BadWordsFinder::Awake() {
  if (!badWords) return;
  std::vector<std::string> words;
  std::string_view text = badWords->text();
  while (!text.empty()) {
    // Without a further line break the line runs to the end of the text: ab\r\ncd gives ab, then
    // cd.
    const size_t end = std::min(text.find('\n'), text.size());
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!line.empty()) words.emplace_back(line);
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  if (words.empty()) {
    engine::Log::Warning(std::string(kLogName) + "the word list is empty; earlier words stay");
    return;
  }
  Initialize(words);
}

void BadWordsFinder::Initialize(const std::vector<std::string>& words) {
  state().badWordMatchers.clear();
  for (const std::string& word : words) AddBadWord(Trim(word));
}

void BadWordsFinder::AddBadWord(std::string_view badWord) {
  if (badWord.empty()) return;
  auto matcher = std::make_shared<const Matcher>(std::string(badWord));
  // A word that fails to compile has been logged by the Matcher and is skipped.
  if (matcher->valid()) state().badWordMatchers.push_back(std::move(matcher));
}

// Foo becomes \b(F+)([\W|\d|_]*)(o+)\b, which finds fo and F-1ooo, but not food.
std::string BadWordsFinder::PatternOf(std::string_view word) {
  std::vector<std::string_view> letters;
  for (std::string_view point : CodePoints(word)) {
    if (letters.empty() || !SameLetter(letters.back(), point)) letters.push_back(point);
  }
  std::string pattern = patternStart;
  for (size_t i = 0; i < letters.size(); ++i) {
    pattern += Escaped(letters[i]);
    pattern += i + 1 < letters.size() ? patternBody : patternEnd;
  }
  return pattern;
}

size_t BadWordsFinder::matcherCount() {
  return state().badWordMatchers.size();
}

std::string BadWordsFinder::Censore(const std::string& text, const std::string& replaceWith) {
  std::string current = text;
  // Each word searches the output of the one before, replacements included, so the order of the
  // list can matter.
  for (const auto& matcher : state().badWordMatchers) {
    std::string censored;
    size_t copied = 0;
    bool matched = false;
    // Matches are never empty: every letter of a word takes at least one character.
    while (const auto match = matcher->Find(current, copied)) {
      // With the word foo, the text x foo y and the replacement #, the match is 2 to 5 and the
      // result is x # y.
      censored.append(current, copied, match->first - copied);
      censored += replaceWith;
      copied = match->second;
      matched = true;
    }
    if (!matched) continue;
    censored.append(current, copied);
    current = std::move(censored);
  }
  return current;
}

bool BadWordsFinder::HasBadWord(const std::string& text) {
  return std::any_of(state().badWordMatchers.begin(), state().badWordMatchers.end(),
                     [&](const auto& matcher) { return matcher->Find(text, 0).has_value(); });
}

}  // namespace Brevon
