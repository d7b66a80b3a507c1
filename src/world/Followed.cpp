/*
 * Runs the food along the road until it is caught or gets away. Start places it on the path, Go
 * releases it, and Update moves it towards the seeker's destination; both endings go through
 * Vanish.
 */
#include "world/Followed.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "flow/PlayInfo.h"
#include "framework/Vibration.h"
#include "world/Factory.h"
#include "world/Road.h"

REGISTER_COMPONENT_AS(Followed, "Followed");

namespace {
constexpr std::int64_t kCatchVibrationMilliseconds = 100;
}

Followed* Followed::Setup(int followedId) {
  if (visula) Oro::Factory::Followeds::CreateVisual(*visula, followedId);
  return this;
}

void Followed::Go() {
  SetDisabled(false);
}

float Followed::Speed() const {
  const glm::vec2 speed = Oro::PlayInfo::level().foodSpeed;
  // Blends from x at the start to y at the end: foodSpeed (4, 8) at progress 0.25 gives 5.
  return glm::mix(speed.x, speed.y, std::clamp(Progress(), 0.0f, 1.0f));
}

void Followed::Start() {
  if (Road::path().empty()) return;
  // Starts at the second path point, or at the only one when the path has just one.
  pathIndex = std::min(1, static_cast<int>(Road::path().size()) - 1);
  transform()->SetPosition(Road::path()[static_cast<size_t>(pathIndex)]->position());
}

void Followed::Update() {
  if (disabled) return;
  RoadSeeker::Update();
  transform()->SetPosition(engine::Mathf::MoveTowards(transform()->position(), Destination(),
                                                      Speed() * engine::Time::deltaTime()));
  if (Progress() > kEscapeProgress) Vanish();
}

void Followed::OnTriggerEnter(engine::Collider& /*other*/) {
  if (disabled) return;
  ++Oro::PlayInfo::result().grabFoods;
  Brevon::Vibration::Vibrate(kCatchVibrationMilliseconds);
  Vanish();
}

void Followed::Vanish() {
  // Set before destruction, so a later Update or trigger returns early and one food is not counted
  // twice.
  disabled = true;
  DestroySelf();
}
