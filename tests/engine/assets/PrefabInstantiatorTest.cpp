/*
 * Builds object trees from prefab JSON written to a test asset folder and checks the result, the
 * references between objects and the log. Linker is the probe: its fields cover a number, a list,
 * an object reference, a component reference and an asset. Well-formed prefabs must come out
 * whole, while content that does not fit is logged with its file, object and field, and the rest
 * of the tree is still built. Tests announce an expected error with ExpectError before the call
 * that logs it. The last test covers the Resources cache from which prefabs and text assets are
 * loaded.
 */
#include <gtest/gtest.h>

#include "AssetFolder.h"
#include "EngineTest.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/PrefabInstantiator.h"
#include "engine/assets/ReferenceCodecs.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/JsonUtility.h"
#include "engine/core/RectTransform.h"

using engine::GameObject;
using engine::Prefab;
using engine::Ref;
using engine::Resources;

namespace {

// Sees its references already resolved when it wakes up.
class Linker : public engine::Component {
 public:
  int count = 0;
  std::vector<int> steps;
  Ref<GameObject> target;
  Ref<Linker> peer;
  // Named by an asset path such as Notes/Hello, whereas target and peer take paths starting with
  // "#" that lead to an object inside the prefab.
  std::shared_ptr<engine::TextAsset> note;
  bool resolvedAtAwake = false;

  // The state is sampled here because a look at target after Instantiate could not tell whether it
  // was set before or after Awake.
  void Awake() override { resolvedAtAwake = static_cast<bool>(target); }

  template <class F>
  void Fields(F& f) {
    f("count", count);
    f("steps", steps);
    f("target", target);
    f("peer", peer);
    f("note", note);
  }
};

REGISTER_COMPONENT(Linker);

class PrefabInstantiatorTest : public EngineTest {
 protected:
  AssetFolder assets;

  // The path carries no file extension, and the loaded prefab is not kept here, so
  // UnloadUnusedAssets() can drop it between two builds.
  GameObject* Instantiate(std::string_view path) {
    return engine::Instantiate(Resources::Load<Prefab>(path));
  }
};

TEST_F(PrefabInstantiatorTest, BuildsTreeWithFieldsAndReferences) {
  assets.Write("Notes/Hello", "hello", ".txt");
  assets.Write("Game/Panel", R"({
    "name": "Panel", "layer": 5,
    "transform": {"position": {"x": 1, "y": 2, "z": 3}, "scale": {"x": 2, "y": 2, "z": 2}},
    "components": [{"type": "Linker", "count": 7, "target": "#Child/Leaf", "peer": "#Child",
                    "note": "Notes/Hello"}],
    "children": [{"name": "Child", "components": [{"type": "Linker"}],
                  "children": [{"name": "Leaf", "active": false}]}]
  })");
  GameObject* panel = Instantiate("Game/Panel");
  ASSERT_NE(panel, nullptr);
  auto* linker = panel->GetComponent<Linker>();
  EXPECT_EQ(panel->layer(), 5);
  EXPECT_EQ(panel->transform()->localPosition(), glm::vec3(1, 2, 3));
  EXPECT_EQ(linker->count, 7);
  ASSERT_TRUE(linker->target);
  EXPECT_EQ(linker->target->name(), "Leaf");
  EXPECT_FALSE(linker->target->activeSelf());
  // A component reference is written as the path of its object: "#Child" yields the Linker that
  // sits on Child.
  EXPECT_EQ(linker->peer.get(),
            panel->transform()->Find("Child")->gameObject()->GetComponent<Linker>());
  ASSERT_TRUE(linker->note);
  EXPECT_EQ(linker->note->text(), "hello");
  // The target is a grandchild of the panel, so references have to be resolved after the whole
  // tree exists and yet before Awake runs.
  EXPECT_TRUE(linker->resolvedAtAwake);
}

TEST_F(PrefabInstantiatorTest, NestedPrefabIsExpandedWithOverridesAndOwnReferences) {
  assets.Write("Game/Wall", R"({
    "name": "Wall", "components": [{"type": "Linker", "target": "#Brick"}],
    "children": [{"name": "Brick"}]
  })");
  assets.Write("Game/Road", R"({
    "name": "Road", "rect": {"sizeDelta": {"x": 10, "y": 20}},
    "components": [{"type": "Linker", "target": "#Left/Brick"}],
    "children": [
      {"prefab": "Game/Wall", "name": "Left", "transform": {"position": {"x": -1, "y": 0, "z": 0}}},
      {"prefab": "Game/Wall", "name": "Right", "active": false}
    ]
  })");
  GameObject* road = Instantiate("Game/Road");
  ASSERT_NE(road, nullptr);
  // A "rect" entry in place of "transform" gives the object a RectTransform.
  auto* rect = dynamic_cast<engine::RectTransform*>(road->transform());
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(rect->sizeDelta, glm::vec2(10, 20));
  // The name given beside "prefab" replaces the nested root's own, so this copy of Wall is found
  // as Left.
  engine::Transform* left = road->transform()->Find("Left");
  ASSERT_NE(left, nullptr);
  EXPECT_EQ(left->localPosition().x, -1.0f);
  // A reference inside the nested prefab starts at the root of its own copy: "#Brick" in Wall
  // means Left/Brick here. Road's own "#Left/Brick" starts at Road and reaches into the copy, so
  // both end at the same object.
  EXPECT_EQ(left->gameObject()->GetComponent<Linker>()->target.get(),
            left->Find("Brick")->gameObject());
  EXPECT_EQ(road->GetComponent<Linker>()->target.get(), left->Find("Brick")->gameObject());
  EXPECT_FALSE(road->transform()->Find("Right")->gameObject()->activeSelf());
}

TEST_F(PrefabInstantiatorTest, BadContentIsLoggedAndSkipped) {
  // The last child names the prefab itself, an expansion that would not end without a depth limit.
  // The Linker stands behind two bad components to show that they do not stop the ones after them.
  assets.Write("Game/Broken", R"({
    "name": "Broken",
    "components": [{"type": "NoSuchComponent"}, {"type": 3}, {"type": "Linker", "target": "#Missing"}],
    "children": [{"prefab": "Game/Absent"}, {"prefab": "Game/Broken"}]
  })");
  ExpectError("unknown component type 'NoSuchComponent'");
  ExpectError("a component on Broken has no type name");
  ExpectError("nested prefab not found: Game/Absent");
  ExpectError("nesting too deep");
  ExpectError("Linker.target on Broken refers to #Missing, which is not there");
  GameObject* broken = Instantiate("Game/Broken");

  ASSERT_NE(broken, nullptr);
  EXPECT_TRUE(Logged("unknown component type 'NoSuchComponent'"));
  EXPECT_TRUE(Logged("a component on Broken has no type name"));
  EXPECT_TRUE(Logged("nested prefab not found: Game/Absent"));
  EXPECT_TRUE(Logged("nesting too deep"));
  // The component is kept although its reference could not be resolved; the field just stays
  // empty.
  EXPECT_FALSE(broken->GetComponent<Linker>()->target);
}

TEST_F(PrefabInstantiatorTest, NamesAndNestedPathsThatAreNotTextsAreLoggedWithTheFile) {
  assets.Write("Game/Odd", R"({"name": 5, "components": [{"type": "Linker", "count": 2}],
    "children": [{"prefab": 7}, {"name": ["Kid"]}]})");
  ExpectError("Prefab Game/Odd: \"name\" of an object is of type number, not a text; skipped");
  ExpectError("Prefab Game/Odd: \"prefab\" of an object is of type number, not a text; skipped");
  ExpectError("Prefab Game/Odd: \"name\" of an object is of type array, not a text; skipped");
  GameObject* odd = Instantiate("Game/Odd");
  ASSERT_NE(odd, nullptr);
  EXPECT_EQ(odd->name(), "GameObject");
  EXPECT_EQ(odd->GetComponent<Linker>()->count, 2);
  // A bad "prefab" value drops that child, while a bad "name" costs just the name: of the two
  // children, the second remains and is called GameObject, as is the root.
  ASSERT_EQ(odd->transform()->childCount(), 1u);
  EXPECT_EQ(odd->transform()->GetChild(0)->gameObject()->name(), "GameObject");
}

TEST_F(PrefabInstantiatorTest, ComponentsOrChildrenThatAreNotArraysAreLoggedWithTheFile) {
  assets.Write("Game/Flat", R"({"name": "Flat", "components": {"type": "Linker"},
    "children": [{"name": "Kid", "children": "none"}]})");
  ExpectError("Prefab Game/Flat: \"components\" of Flat holds object, not an array; skipped");
  ExpectError("Prefab Game/Flat: \"children\" of Kid holds string, not an array; skipped");
  GameObject* flat = Instantiate("Game/Flat");
  ASSERT_NE(flat, nullptr);
  // A lone object is not taken as a list of one, so even a component that is valid in itself is
  // not added.
  EXPECT_EQ(flat->GetComponent<Linker>(), nullptr);
  // The text in "children" belongs to Kid, so Kid loses its own children but remains a child of
  // Flat.
  EXPECT_EQ(flat->transform()->childCount(), 1u);
}

TEST_F(PrefabInstantiatorTest, ATreeMadeInCodeNamesItsFileInMisfitLines) {
  ExpectError("Prefab Game/Gem: Linker.count on Gem holds string, not an integer; skipped");
  // This prefab is not loaded from a file; the second argument supplies the name that its log
  // lines carry.
  const auto prefab = Prefab::FromJson(
      nlohmann::ordered_json::parse(R"({"name": "Gem", "components": [{"type": "Linker",
        "count": "x"}]})"),
      "Game/Gem");
  ASSERT_NE(engine::Instantiate(prefab), nullptr);
}

TEST_F(PrefabInstantiatorTest, AssetFieldsThatLoadNothingAreLoggedWithTheFileOrWarned) {
  struct Case {
    const char* note;
    const char* logged;
  };
  // Each note is raw JSON pasted into the prefab text, so the quotes around Notes/Absent belong to
  // the value and make it a string.
  const Case cases[] = {
      {R"("Notes/Absent")", "names Notes/Absent, which loads no TextAsset"},
      {"5", "holds number, not an asset path"},
      {R"({"path": "Notes/Absent"})", "holds object, not an asset path"},
  };
  for (const Case& c : cases) {
    // Emptied for each row, so that the count of one error below covers this row's build alone.
    logs.clear();
    const std::string line =
        std::string("Prefab Game/Noted: Linker.note on GameObject ") + c.logged + "; skipped";
    ExpectError(line);
    assets.Write("Game/Noted",
                 std::string(R"({"components": [{"type": "Linker", "note": )") + c.note + "}]}");
    // The file was rewritten under the same path; without this, Load could return the cached
    // prefab of the row before.
    engine::Resources::UnloadUnusedAssets();
    GameObject* noted = Instantiate("Game/Noted");
    ASSERT_NE(noted, nullptr);
    EXPECT_FALSE(noted->GetComponent<Linker>()->note);
    EXPECT_EQ(LoggedAt(engine::LogLevel::Error), 1u) << c.note;
    EXPECT_TRUE(Logged(line)) << c.note;
  }
  // A reader that hears no misfits, as a configuration asset's, warns.
  logs.clear();
  // Filled straight from JSON, with no prefab and so no file to name: the absent asset gives a
  // warning here, not an error.
  Linker record;
  engine::JsonUtility::FromJsonOverwrite(R"({"note": "Notes/Absent"})", record);
  EXPECT_EQ(LoggedAt(engine::LogLevel::Warning), 1u);
  EXPECT_TRUE(Logged("TextAsset Notes/Absent not found"));
}

TEST_F(PrefabInstantiatorTest, MisfitFieldsAreLoggedOncePerFileWithObjectAndFieldAndSkipped) {
  struct Case {
    const char* fields;
    const char* logged;
  };
  // Each row breaks one field in one way. 1e30 is a number but exceeds the range of int; the index
  // in steps[1] counts from zero, so it means the value true. "#Child/Leaf" does exist but has no
  // Linker, and its message differs from the one for a path that leads nowhere. Reference paths
  // start at Root, although the component sits on Child.
  const Case cases[] = {
      {R"("count": "seven")", "Linker.count on Root/Child holds string, not an integer"},
      {R"("count": 1e30)", "Linker.count on Root/Child holds 1e+30, out of range"},
      {R"("steps": [4, true])", "Linker.steps[1] on Root/Child holds boolean, not an integer"},
      {R"("steps": {"a": 1})", "Linker.steps on Root/Child holds object, not an array"},
      {R"("target": 5)", "Linker.target on Root/Child holds number, not a reference path"},
      {R"("target": "#Nowhere")",
       "Linker.target on Root/Child refers to #Nowhere, which is not there"},
      {R"("peer": "#Child/Leaf")",
       "Linker.peer on Root/Child refers to #Child/Leaf, which has no Linker"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields);
    RestartApp();
    logs.clear();
    const std::string line = std::string("Prefab Game/Fields: ") + c.logged + "; skipped";
    ExpectError(line);
    assets.Write("Game/Fields", std::string(R"({"name": "Root", "children": [{"name": "Child",)"
                                            R"( "components": [{"type": "Linker", )") +
                                    c.fields + R"(}], "children": [{"name": "Leaf"}]}]})");
    Resources::UnloadUnusedAssets();
    // Built twice from the same prefab: both trees must keep the defaults, but the misfit may be
    // logged just once.
    for (int build = 0; build < 2; ++build) {
      GameObject* root = Instantiate("Game/Fields");
      ASSERT_NE(root, nullptr);
      const auto* linker = root->transform()->Find("Child")->gameObject()->GetComponent<Linker>();
      EXPECT_EQ(linker->count, 0);
      EXPECT_FALSE(linker->target);
      EXPECT_FALSE(linker->peer);
    }
    EXPECT_EQ(std::count_if(logs.begin(), logs.end(),
                            [&](const Line& logged) { return logged.message == line; }),
              1);
  }
}

TEST_F(PrefabInstantiatorTest, PlacementsThatDoNotFitAreNamedAndKeepTheirDefaults) {
  // Each entry is judged by itself: the text in x leaves the position at zero, "no" leaves the
  // panel active, and layer 40, above the limit of 31, leaves it on layer 0.
  assets.Write("Game/Placed", R"({"name": "Placed", "transform": {"position": {"x": "far"}},
    "children": [{"name": "Panel", "rect": [1, 2], "active": "no", "layer": 40}]})");
  ExpectError("Prefab Game/Placed: transform.position.x on Placed holds string, not a number");
  ExpectError("Prefab Game/Placed: rect on Panel holds array, not an object; skipped");
  ExpectError("Prefab Game/Placed: active on Panel holds string, not a boolean; skipped");
  ExpectError("Prefab Game/Placed: layer on Panel holds 40, not a layer from 0 to 31; skipped");
  GameObject* placed = Instantiate("Game/Placed");
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->transform()->localPosition(), glm::vec3(0));
  GameObject* panel = placed->transform()->Find("Panel")->gameObject();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(panel->layer(), 0);
}

TEST_F(PrefabInstantiatorTest, AMisfitInANestedPrefabNamesItsOwnFileOnceForAllCopies) {
  assets.Write("Game/Wall",
               R"({"name": "Wall", "components": [{"type": "Linker", "count": "x"}]})");
  assets.Write("Game/Road", R"({"name": "Road", "children": [
      {"prefab": "Game/Wall", "name": "Left"}, {"prefab": "Game/Wall", "name": "Right"}]})");
  // The file named is Game/Wall, where the bad value stands, while the object path is that of the
  // first copy in the built tree, Road/Left.
  const std::string line =
      "Prefab Game/Wall: Linker.count on Road/Left holds string, not an integer; skipped";
  ExpectError(line);
  for (int build = 0; build < 2; ++build) ASSERT_NE(Instantiate("Game/Road"), nullptr);
  EXPECT_EQ(std::count_if(logs.begin(), logs.end(),
                          [&](const Line& logged) {
                            // Matches the field rather than the full line, so that a second report
                            // naming Road/Right would be counted too. Two builds with two walls
                            // each make four copies and still one line.
                            return logged.message.find("Linker.count") != std::string::npos;
                          }),
            1);
}

TEST_F(PrefabInstantiatorTest, ResourcesCacheAndUnload) {
  assets.Write("Notes/A", "a", ".txt");
  EXPECT_EQ(Resources::Load<engine::TextAsset>("Notes/Missing"), nullptr);
  EXPECT_EQ(Resources::Load<engine::TextAsset>("../outside"), nullptr);
  auto first = Resources::Load<engine::TextAsset>("Notes/A");
  // Comparing the pointers shows that the second load returns the cached object, not a new one
  // with equal text.
  EXPECT_EQ(first, Resources::Load<engine::TextAsset>("Notes/A"));
  EXPECT_EQ(first->name(), "A");
  // Taken while first still holds the asset, so the unload that follows must leave the count as it
  // is. After the reset no one holds it, and exactly one entry goes.
  const size_t cached = Resources::cachedCount();
  Resources::UnloadUnusedAssets();
  EXPECT_EQ(Resources::cachedCount(), cached);
  first.reset();
  Resources::UnloadUnusedAssets();
  EXPECT_EQ(Resources::cachedCount(), cached - 1);
}

}  // namespace
