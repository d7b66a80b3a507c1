/*
 * Checks how a layer matrix is parsed from JSON and which pairs of layers it then lets meet. The
 * rule tests splice their rules into one fixed set of named layers, parse the text and ask about
 * layer numbers. The other tests feed it unknown names, broken or absent configuration and layer
 * numbers out of range, and pin down the fallback for each.
 */
#include "engine/physics/LayerMatrix.h"

#include <gtest/gtest.h>

#include "AssetFolder.h"
#include "EngineTest.h"

using engine::LayerMatrix;

namespace {

using LayerMatrixTest = EngineTest;

constexpr const char* kNamed = R"({"layers": [{"index": 0, "name": "Default"},
  {"index": 9, "name": "Hero"}, {"index": 13, "name": "Gem"}, {"index": 12, "name": "Mark"}],
  "rules": [%s]})";

// An empty string leaves an empty rule list; several rules must bring their own commas, since the
// result has to parse as JSON.
std::string WithRules(const std::string& rules) {
  std::string text = kNamed;
  text.replace(text.find("%s"), 2, rules);
  return text;
}

struct RuleCase {
  const char* name;
  const char* rules;
  std::vector<std::pair<int, int>> meeting;
  std::vector<std::pair<int, int>> apart;
};

class LayerRuleTest : public EngineTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(LayerRuleTest, RulesKeepLayersApartBothWays) {
  const RuleCase& rule = GetParam();
  const LayerMatrix matrix = LayerMatrix::Parse(WithRules(rule.rules));
  for (const auto& [a, b] : rule.meeting) {
    EXPECT_TRUE(matrix.Meets(a, b)) << a << "-" << b;
    EXPECT_TRUE(matrix.Meets(b, a)) << b << "-" << a;
  }
  for (const auto& [a, b] : rule.apart) {
    EXPECT_FALSE(matrix.Meets(a, b)) << a << "-" << b;
    EXPECT_FALSE(matrix.Meets(b, a)) << b << "-" << a;
  }
}

// A pair meets only if both sides accept it, and a layer without a rule accepts every layer. In
// bothRestricted, 0-13 meet because Gem lists Default, while 9-0 stay apart because Hero lists
// only Gem. A layer with a rule must also list itself to meet itself, hence 13-13 apart.
INSTANTIATE_TEST_SUITE_P(Rules, LayerRuleTest,
                         ::testing::Values(RuleCase{"none", "", {{0, 0}, {9, 13}, {31, 4}}, {}},
                                           RuleCase{"onlyHero",
                                                    R"({"layer": "Gem", "meets": ["Hero"]})",
                                                    {{13, 9}, {0, 9}, {0, 12}},
                                                    {{13, 0}, {13, 13}, {13, 12}, {13, 31}}},
                                           RuleCase{"nothing",
                                                    R"({"layer": "Mark", "meets": []})",
                                                    {{0, 9}, {13, 13}},
                                                    {{12, 0}, {12, 9}, {12, 12}}},
                                           RuleCase{
                                               "bothRestricted",
                                               R"({"layer": "Gem", "meets": ["Hero", "Default"]},
                                  {"layer": "Hero", "meets": ["Gem"]})",
                                               {{9, 13}, {0, 13}},
                                               {{9, 0}, {9, 9}, {13, 13}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayerMatrixTest, UnknownNamesAreSkippedWithAWarning) {
  const LayerMatrix matrix =
      LayerMatrix::Parse(WithRules(R"({"layer": "Gem", "meets": ["Hero", "Ghost"]},
                                      {"layer": "Nobody", "meets": []})"));
  EXPECT_TRUE(Logged("\"Ghost\""));
  EXPECT_TRUE(Logged("\"Nobody\""));
  // The unknown "Ghost" drops out of the list alone; the rest of the Gem rule still holds.
  EXPECT_TRUE(matrix.Meets(13, 9));
  EXPECT_FALSE(matrix.Meets(13, 0));
}

TEST_F(LayerMatrixTest, MalformedOrMissingConfigurationLetsEverythingMeet) {
  ExpectError("Configs/Physics unreadable");

  for (const char* text : {"{", "[]", R"({"rules": 5})"}) {
    const LayerMatrix matrix = LayerMatrix::Parse(text);
    for (int layer = 0; layer < LayerMatrix::kLayerCount; ++layer) {
      EXPECT_EQ(matrix.MaskOf(layer), ~0u) << text;
    }
  }
  // The three texts above account for two errors between them, so one of them falls back without
  // an error.
  EXPECT_EQ(LoggedAt(engine::LogLevel::Error), 2u);

  AssetFolder empty;
  engine::Resources::UnloadUnusedAssets();
  EXPECT_EQ(LayerMatrix::Load().MaskOf(13), ~0u);
  EXPECT_TRUE(Logged("Configs/Physics not found"));
}

TEST_F(LayerMatrixTest, OutOfRangeLayersCountAsTheDefaultLayer) {
  const LayerMatrix matrix = LayerMatrix::Parse(WithRules(R"({"layer": "Gem", "meets": []})"));
  EXPECT_EQ(LayerMatrix::Bit(-1), LayerMatrix::Bit(0));
  EXPECT_EQ(LayerMatrix::Bit(32), LayerMatrix::Bit(0));
  // Layer 40 is taken as layer 0, and Gem meets nothing, so the answer is the one for 0-13.
  EXPECT_FALSE(matrix.Meets(40, 13));
}

}  // namespace
