/*
 * Builds a level as children of one scene node and shares its actors through handles kept in an
 * application module. Load works in a fixed order: free the camera, destroy the old children, then
 * create roads, hero, food and lesson from PlayInfo. The illusion is not part of Load;
 * LoadIllusion hands the current hero to the factory, so it belongs after ResetHero.
 */
#include "world/PlayGround.h"

#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/App.h"
#include "engine/render/Camera.h"
#include "flow/PlayInfo.h"
#include "framework/ObjectEx.h"
#include "world/Factory.h"
#include "world/Followed.h"
#include "world/PhysicsLayer.h"
#include "world/ShapeLesson.h"

namespace {

// The illusion moves under these targets as the hero nears them: room for it up front, so
// that a running level allocates nothing for it.
void MakeRoomForTheIllusion(engine::Transform& node) {
  if (node.gameObject()->layer() == PhysicsLayer::IllusionTarget) node.ReserveChildren(1);
  for (size_t i = 0; i < node.childCount(); ++i) MakeRoomForTheIllusion(*node.GetChild(i));
}

}  // namespace

PlayGround::State& PlayGround::state() {
  return engine::App::Get().Module<State>();
}

REGISTER_COMPONENT_AS(PlayGround, "PlayGround");

PlayGround& PlayGround::Instance() {
  if (state().instance) return *state().instance;
  state().instance = engine::App::Get().FindObjectOfType<PlayGround>(true);
  if (!state().instance)
    state().instance = engine::GameObject::Create("PlayGround")->AddComponent<PlayGround>();
  return *state().instance;
}

void PlayGround::Load() {
  // The camera may hang under the hero, which Clear destroys, so it is detached first to outlive
  // it.
  DetachCamera();
  Clear();
  LayRoads();
  ResetHero();
  LoadFollowed();
  LoadLesson();
}

void PlayGround::ResetHero() {
  DetachCamera();
  if (hero()) Brevon::ObjectEx::DestroyNow(hero()->gameObject());
  hero() = Oro::Factory::Heros::Create(*transform());
  // Without a hero the camera stays detached.
  if (!hero()) return;
  hero()->Setup(Oro::PlayInfo::heroId());
  if (engine::Camera* camera = engine::Camera::main()) {
    camera->transform()->SetParent(hero()->transform(), true);
  }
}

void PlayGround::LoadFollowed() {
  if (followed()) Brevon::ObjectEx::DestroyNow(followed()->gameObject());
  followed() = nullptr;
  if (Oro::PlayInfo::foodId() <= 0) return;
  followed() = Oro::Factory::Followeds::Create(*transform());
  if (followed()) followed()->Setup(Oro::PlayInfo::foodId());
}

void PlayGround::LoadLesson() {
  // Only the handle is dropped here; the lesson's object is a child of the playground and goes
  // with Clear.
  lesson() = nullptr;
  if (Oro::PlayInfo::level().number > ShapeLesson::kLastLevel) return;
  lesson() = engine::GameObject::Create("ShapeLesson", transform())->AddComponent<ShapeLesson>();
}

void PlayGround::LoadIllusion() {
  heroIllusion() = Oro::Factory::Heros::CreateIllusion(*transform(), hero().get());
  // Walks the whole playground, so the roads with their targets must already be laid.
  MakeRoomForTheIllusion(*transform());
}

void PlayGround::Clear() {
  // Gathered first, so that no child is destroyed while the child list is being walked by index.
  std::vector<engine::GameObject*> children;
  for (size_t i = 0; i < transform()->childCount(); ++i) {
    children.push_back(transform()->GetChild(i)->gameObject());
  }
  for (engine::GameObject* child : children) Brevon::ObjectEx::DestroyNow(child);
}

void PlayGround::LayRoads() {
  const int theme = Oro::PlayInfo::level().theme;
  // Road pieces append their waypoints as they become active, so start, segments and end are
  // created in running order.
  Oro::Factory::Roads::CreateStart(*transform(), theme);
  for (int segment : Oro::PlayInfo::level().segments) {
    Oro::Factory::Roads::Create(*transform(), theme, segment);
  }
  Oro::Factory::Roads::CreateEnd(*transform(), theme);
}

void PlayGround::DetachCamera() {
  engine::Camera* camera = engine::Camera::main();
  if (camera && camera->transform()->parent()) camera->transform()->SetParent(nullptr, true);
}
