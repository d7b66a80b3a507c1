/*
 * Reads, writes and lists the fields of a live component by name, with JSON as the common value
 * type. A component offers its fields through a Fields visitor, and REGISTER_COMPONENT makes that
 * visitor reachable for ComponentFields. Gauge holds one field of each kind under test, and its
 * defaults are the values that the tests expect to read back, so changing one means changing the
 * tables too.
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "engine/assets/ComponentFields.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/ReferenceCodecs.h"

using engine::ComponentFields;
using nlohmann::ordered_json;
using SetResult = engine::ComponentFields::SetResult;

namespace {

struct Tuning {
  float gain = 0.5f;
  template <class F>
  void Fields(F& f) {
    f("gain", gain);
  }
};

class Gauge : public engine::Component {
 public:
  int level = 3;
  float ratio = 0.1f;
  std::string label = "ready";
  glm::vec2 size{1.0f, 2.0f};
  Tuning tuning;
  engine::Ref<engine::GameObject> target;

  template <class F>
  void Fields(F& f) {
    // The order of these calls is the order in which Names() lists the fields.
    f("level", level);
    f("ratio", ratio);
    f("label", label);
    f("size", size);
    f("tuning", tuning);
    f("target", target);
  }
};
REGISTER_COMPONENT(Gauge);

// Registered by no one.
class Stray : public engine::Component {};

class ComponentFieldsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    gauge = engine::GameObject::Create("Gauge")->AddComponent<Gauge>();
  }
  Gauge* gauge = nullptr;
};

TEST_F(ComponentFieldsTest, GetsOneFieldThroughItsCodec) {
  EXPECT_EQ(ComponentFields::Get(*gauge, "level"), ordered_json(3));
  EXPECT_EQ(ComponentFields::Get(*gauge, "label"), ordered_json("ready"));
  EXPECT_EQ(ComponentFields::Get(*gauge, "size"), ordered_json::parse(R"({"x":1.0,"y":2.0})"));
  EXPECT_EQ(ComponentFields::Get(*gauge, "tuning"), ordered_json::parse(R"({"gain":0.5})"));
  // An unset reference reads as JSON null, which differs from the nullopt given for a field that
  // does not exist.
  EXPECT_EQ(ComponentFields::Get(*gauge, "target"), ordered_json());
  EXPECT_EQ(ComponentFields::Get(*gauge, "missing"), std::nullopt);
  EXPECT_EQ(ComponentFields::Names(*gauge),
            (std::vector<std::string>{"level", "ratio", "label", "size", "tuning", "target"}));
}

TEST_F(ComponentFieldsTest, SetsOneFieldAndLeavesTheOthers) {
  struct Case {
    const char* field;
    ordered_json value;
    SetResult result;
    ordered_json readBack;
  };
  // A whole number written as 4.0 fits an int, but 4.8 is refused, not cut to 4. 1e300 exceeds the
  // range of a float. An object with some members missing is merged: {"y":5} leaves x at 1.0. The
  // double 0.1 reads back as 0.1f, since the field stores a float.
  const Case cases[] = {
      {"level", 9, SetResult::Done, 9},
      {"level", 4.8, SetResult::DidNotFit, 3},
      {"level", 4.0, SetResult::Done, 4},
      {"level", "nine", SetResult::DidNotFit, 3},
      {"level", 3, SetResult::Done, 3},
      {"ratio", 0.1, SetResult::Done, 0.1f},
      {"ratio", 0.25, SetResult::Done, 0.25},
      {"ratio", 1e300, SetResult::DidNotFit, 0.1f},
      {"label", "go", SetResult::Done, "go"},
      {"label", false, SetResult::DidNotFit, "ready"},
      {"size", ordered_json::parse(R"({"y":5})"), SetResult::Done,
       ordered_json::parse(R"({"x":1.0,"y":5.0})")},
      {"tuning", ordered_json::parse(R"({"gain":2})"), SetResult::Done,
       ordered_json::parse(R"({"gain":2.0})")},
      {"target", "#", SetResult::DidNotFit, ordered_json()},
      {"missing", 1, SetResult::UnknownField, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.value.dump());
    // Each row gets a new Gauge, so a refused value reads back as the default: 4.8 leaves level at
    // 3, not at the 9 of the row before.
    auto* fresh = engine::GameObject::Create("Fresh")->AddComponent<Gauge>();
    EXPECT_EQ(ComponentFields::Set(*fresh, c.field, c.value), c.result);
    // For an unknown field Get() returns nullopt, which would not equal the null in the table.
    if (c.result != SetResult::UnknownField) {
      EXPECT_EQ(ComponentFields::Get(*fresh, c.field), c.readBack);
    }
  }
}

TEST_F(ComponentFieldsTest, SetLeavesTheOtherFields) {
  gauge->label = "kept";
  ASSERT_EQ(ComponentFields::Set(*gauge, "level", 8), SetResult::Done);
  EXPECT_EQ(gauge->level, 8);
  EXPECT_EQ(gauge->label, "kept");
  EXPECT_EQ(gauge->size, glm::vec2(1.0f, 2.0f));
}

TEST_F(ComponentFieldsTest, UnregisteredTypeHasNoFields) {
  auto* stray = engine::GameObject::Create("Stray")->AddComponent<Stray>();
  EXPECT_EQ(ComponentFields::Get(*stray, "level"), std::nullopt);
  // Set() tells an unregistered type from an unknown field, while Get() answers nullopt for both.
  EXPECT_EQ(ComponentFields::Set(*stray, "level", 1), SetResult::NotRegistered);
  EXPECT_TRUE(ComponentFields::Names(*stray).empty());
}

}  // namespace
