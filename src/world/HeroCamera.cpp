/*
 * Eases a stored hero-relative pose and a target field of view towards values picked from the
 * hero's state, then writes them to the main camera. The pose reaches the camera only while the
 * camera hangs under the hero, so detaching it when the hero loses is enough to hold it still.
 * Attaching and detaching happen inside the state handlers, before the parent check in Update.
 * Obstacles are hidden or shown again in every state.
 */
#include "world/HeroCamera.h"

#include <algorithm>
#include <cmath>

#include "config/OroConfig.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "world/Hero.h"
#include "world/Obstacle.h"
#include "world/PlayGround.h"

REGISTER_COMPONENT_AS(HeroCamera, "HeroCamera");

namespace {

// Amplitude per axis, in units for the position and in degrees for the rotation.
constexpr float kDrift = 0.3f;

const Oro::Model::StaticModel& StaticData() {
  return Oro::Config::StaticData();
}

float NormalFov() {
  return static_cast<float>(StaticData().cameraFov.x);
}

}  // namespace

void HeroCamera::Start() {
  fov = NormalFov();
  // Seeding position and rotation from the camera's current local pose makes the first blend start
  // there instead of at zero.
  if (engine::Camera* camera = engine::Camera::main()) {
    position = camera->transform()->localPosition();
    rotation = camera->transform()->localEulerAngles();
  }
}

void HeroCamera::Update() {
  Hero* hero = PlayGround::hero().get();
  engine::Camera* camera = engine::Camera::main();
  if (!hero || !camera) return;
  const auto& cinematic = StaticData().cinematicCamera;
  switch (hero->State()) {
    case Hero::StateMode::Ready:
      Cinematic(*camera, *hero->transform(), cinematic.starting.position,
                cinematic.starting.rotation);
      break;
    case Hero::StateMode::Losing:
    case Hero::StateMode::Losed:
      Detach(*camera);
      break;
    case Hero::StateMode::Finished:
      Cinematic(*camera, *hero->transform(), cinematic.finished.position,
                cinematic.finished.rotation);
      break;
    case Hero::StateMode::Moving:
    case Hero::StateMode::Impulsed:
      Follow(*camera, *hero->transform(), hero->IsImortal());
      break;
  }
  HideObstaclesBeforeHero(*camera, *hero);
  engine::Transform* view = camera->transform();
  if (view->parent() == hero->transform()) {
    view->SetLocalPosition(position);
    view->SetLocalEulerAngles(rotation);
  }
  camera->fieldOfView =
      engine::Mathf::MoveTowards(camera->fieldOfView, fov, kFovSpeed * engine::Time::deltaTime());
}

void HeroCamera::Cinematic(engine::Camera& camera, engine::Transform& hero,
                           const glm::vec3& basePosition, const glm::vec3& baseRotation) {
  fov = NormalFov();
  AttachTo(camera, hero);
  const float t = static_cast<float>(engine::Time::time());
  const glm::vec3 targetPosition =
      basePosition + kDrift * glm::vec3(std::sin(0.6f * t), std::cos(0.4f * t), std::sin(0.4f * t));
  const glm::vec3 targetRotation =
      baseRotation + kDrift * glm::vec3(std::sin(0.4f * t), std::sin(0.5f * t), std::cos(0.6f * t));
  position = glm::mix(position, targetPosition, BlendFactor());
  // Euler angles blend linearly, not the shorter way round: 200 degrees goes to 0 through 100.
  rotation = glm::mix(rotation, targetRotation, BlendFactor());
}

void HeroCamera::Follow(engine::Camera& camera, engine::Transform& hero, bool imortal) {
  const glm::ivec2 fovs = StaticData().cameraFov;
  fov = static_cast<float>(imortal ? fovs.y : fovs.x);
  AttachTo(camera, hero);
  const auto& gameplay = Oro::Config::Gameplay();
  position = glm::mix(position, gameplay.cameraPosition, BlendFactor());
  rotation = glm::mix(rotation, gameplay.cameraRotation, BlendFactor());
}

// Depths are measured along the view direction, not as straight distances. With the hero at depth
// 10, an obstacle at 8 is hidden (8 < 8.5) and one at 9 is drawn again.
void HeroCamera::HideObstaclesBeforeHero(const engine::Camera& camera, const Hero& hero) {
  const glm::vec3 eye = camera.transform()->position();
  const glm::vec3 forward = camera.transform()->forward();
  const float heroDepth = glm::dot(hero.transform()->position() - eye, forward);
  for (const engine::Ref<Obstacle>& obstacle : Obstacle::all()) {
    if (!obstacle) continue;
    const float depth = glm::dot(obstacle->transform()->position() - eye, forward);
    obstacle->SetHidden(depth < heroDepth - kNearerDepth);
  }
}

void HeroCamera::Detach(engine::Camera& camera) {
  // Losing and Losed call this every frame; the check lets the target field of view reset only on
  // the frame that detaches. position and rotation stay untouched, so a later AttachTo resumes
  // from the last hero-relative pose.
  if (!camera.transform()->parent()) return;
  camera.transform()->SetParent(nullptr, true);
  fov = NormalFov();
}

void HeroCamera::AttachTo(engine::Camera& camera, engine::Transform& hero) {
  if (!camera.transform()->parent()) camera.transform()->SetParent(&hero, true);
}

float HeroCamera::BlendFactor() const {
  // Without the cap a long frame would overshoot the target: speed 4 and a 0.5 s frame give 2,
  // which is cut to 1 and lands exactly on it.
  return std::min(1.0f, StaticData().cinematicCamera.blendSpeed * engine::Time::deltaTime());
}
