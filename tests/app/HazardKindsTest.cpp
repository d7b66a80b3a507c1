/*
 * Checks which colliders HazardKinds calls hazards when the deciding component sits on the parent
 * of the collider's object. It asks twice, so that both the first lookup and the remembered answer
 * are covered, and then changes a layer to see that the memory does not hide it.
 */
#include <gtest/gtest.h>

#include "EngineTest.h"
#include "app/HazardKinds.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "world/DeadZone.h"
#include "world/Obstacle.h"

namespace {

using HazardKindsTest = EngineTest;

engine::BoxCollider* ColliderUnder(engine::GameObject& parent) {
  engine::GameObject* child = engine::GameObject::Create("part", parent.transform());
  // The child takes the parent's layer, so the wall's part carries the obstacle layer itself.
  child->SetLayer(parent.layer());
  return child->AddComponent<engine::BoxCollider>();
}

TEST_F(HazardKindsTest, ObstaclesAndDeadZonesAreHazardsUntilAnObstacleIsKnockedAway) {
  engine::GameObject* wall = engine::GameObject::Create("wall");
  wall->SetLayer(Obstacle::kLayer);
  wall->AddComponent<Obstacle>();
  engine::GameObject* pit = engine::GameObject::Create("pit");
  pit->AddComponent<DeadZone>();
  engine::GameObject* floor = engine::GameObject::Create("floor");
  engine::BoxCollider* wallPart = ColliderUnder(*wall);
  engine::BoxCollider* pitPart = ColliderUnder(*pit);
  engine::BoxCollider* floorPart = ColliderUnder(*floor);
  Step();

  HazardKinds kinds;
  EXPECT_TRUE(kinds.IsHazard(*wallPart));
  EXPECT_TRUE(kinds.IsHazard(*pitPart));
  EXPECT_FALSE(kinds.IsHazard(*floorPart));
  // Asked again, from what it remembers.
  EXPECT_TRUE(kinds.IsHazard(*wallPart));
  EXPECT_FALSE(kinds.IsHazard(*floorPart));

  // Only the part's own layer changes; the Obstacle above it stays, so the layer has to be looked
  // at on each call.
  wallPart->gameObject()->SetLayer(Obstacle::kKnockedAwayLayer);
  EXPECT_FALSE(kinds.IsHazard(*wallPart));
}

}  // namespace
