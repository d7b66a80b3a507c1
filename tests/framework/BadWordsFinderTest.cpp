/*
 * Checks the word filter, which turns each bad word into a pattern and holds the patterns in a
 * static list shared by HasBadWord and Censore. Initialize replaces the list, AddBadWord extends
 * it, and the component fills it from a text asset when it wakes. Letter case, repeated letters
 * and separators between letters do not hide a word, but word boundaries must surround it.
 */
#include "framework/BadWordsFinder.h"

#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"

using Brevon::BadWordsFinder;

namespace {

class BadWordsFinderTest : public EngineTest {};

TEST_F(BadWordsFinderTest, FindsVariantsOfAWordButNotTheWordInsideALongerOne) {
  BadWordsFinder::Initialize({"dog"});
  struct Case {
    const char* text;
    bool found;
  };
  const Case cases[] = {
      {"a dog here", true},    {"a DoG here", true},   {"a dooogg here", true},
      {"a d.o.g here", true},  {"a d1o2g here", true}, {"a d_o__g here", true},
      {"a d|o|g here", true},  {"dog", true},          {"a hotdog here", false},
      {"a dogma here", false}, {"a do here", false},   {"", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(BadWordsFinder::HasBadWord(c.text), c.found);
  }
  // The whole match is replaced, separators and repeated letters included, so both variants shrink
  // to the same three stars.
  EXPECT_EQ(BadWordsFinder::Censore("Dooog, d.o.g and hotdog", "***"), "***, *** and hotdog");
  EXPECT_EQ(BadWordsFinder::Censore("a dog b", ""), "a  b") << "an empty replacement deletes";
}

TEST_F(BadWordsFinderTest, PatternsEscapeTheWordAndMergeRepeatedLetters) {
  EXPECT_EQ(BadWordsFinder::PatternOf("a"), "\\b(a+)\\b");
  // Each letter may repeat, and between two letters any run of non-word characters, digits or
  // underscores may stand. The word boundaries at both ends keep "hotdog" and "dogma" out.
  EXPECT_EQ(BadWordsFinder::PatternOf("ab"), "\\b(a+)([\\W|\\d|_]*)(b+)\\b");
  // Neighbouring equal letters merge regardless of case, so "aAa" becomes a single group.
  EXPECT_EQ(BadWordsFinder::PatternOf("baAad"), BadWordsFinder::PatternOf("bad"));
  EXPECT_EQ(BadWordsFinder::PatternOf("a*"), "\\b(a+)([\\W|\\d|_]*)(\\*+)\\b");

  // A word with pattern characters stands for itself and breaks nothing.
  BadWordsFinder::Initialize({"x[y", "a.b*"});
  // An unescaped "[" would make the pattern invalid, so a count of 2 shows that both words were
  // accepted.
  EXPECT_EQ(BadWordsFinder::matcherCount(), 2u);
  EXPECT_TRUE(BadWordsFinder::HasBadWord("say x[y now"));
  EXPECT_FALSE(BadWordsFinder::HasBadWord("say axb now")) << "the dot is no wildcard";
  EXPECT_FALSE(BadWordsFinder::HasBadWord("say xy now"));
}

TEST_F(BadWordsFinderTest, AOneLetterWordIsFoundAlone) {
  BadWordsFinder::Initialize({"q"});
  EXPECT_TRUE(BadWordsFinder::HasBadWord("a q b"));
  EXPECT_TRUE(BadWordsFinder::HasBadWord("a QQQ b"));
  EXPECT_FALSE(BadWordsFinder::HasBadWord("a quick b"));
}

TEST_F(BadWordsFinderTest, InitializeClearsAndBlankWordsAddNothing) {
  BadWordsFinder::Initialize({"dog"});
  BadWordsFinder::AddBadWord("");
  BadWordsFinder::AddBadWord("cat");
  EXPECT_EQ(BadWordsFinder::matcherCount(), 2u);
  // The list is cleared before the new words are read, so blank words alone leave it empty.
  BadWordsFinder::Initialize({"  ", "\t"});
  EXPECT_EQ(BadWordsFinder::matcherCount(), 0u);
  EXPECT_FALSE(BadWordsFinder::HasBadWord("dog cat"));
  EXPECT_EQ(BadWordsFinder::Censore("dog cat", "*"), "dog cat");
}

TEST_F(BadWordsFinderTest, TheComponentLoadsItsListAndAnEmptyListKeepsEarlierWords) {
  BadWordsFinder::Initialize({"dog"});
  // On an active object the component wakes inside AddComponent, before a list can be assigned.
  auto* empty = engine::GameObject::Create("Empty")->AddComponent<BadWordsFinder>();
  EXPECT_EQ(BadWordsFinder::matcherCount(), 1u) << "no list: nothing loads";
  (void)empty;

  auto* finder = engine::GameObject::Create("Finder");
  // The object stays inactive until badWords is set, because waking is what loads the list.
  finder->SetActive(false);
  finder->AddComponent<BadWordsFinder>()->badWords =
      engine::Resources::Load<engine::TextAsset>("Configs/BadWords");
  finder->SetActive(true);
  EXPECT_GT(BadWordsFinder::matcherCount(), 5u);
  EXPECT_FALSE(BadWordsFinder::HasBadWord("dog")) << "the list replaced the earlier words";
  EXPECT_TRUE(BadWordsFinder::HasBadWord("what the h.e.c.k"));
}

TEST_F(BadWordsFinderTest, AHostileTextEndsWithinTheMatchLimit) {
  BadWordsFinder::Initialize({"abcdefgh"});
  // Long runs of each letter with separators: every group may give back characters.
  std::string hostile;
  // The loop stops before 'h', so the text has no match. The search still has about 24000
  // characters to try in many splits, and giving up has to count as not found and leave the text
  // unchanged.
  for (char letter = 'a'; letter < 'h'; ++letter) hostile += std::string(3000, letter) + "._";
  hostile += std::string(3000, 'g') + "!";
  EXPECT_FALSE(BadWordsFinder::HasBadWord(hostile));
  EXPECT_EQ(BadWordsFinder::Censore(hostile, "*"), hostile);
}

}  // namespace
