#pragma once

#include <memory>
#include <string>
#include <vector>

#include "WorldFixture.h"
#include "config/Settings.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Platform.h"
#include "engine/render/MeshRenderer.h"
#include "framework/Vibration.h"
#include "world/Hero.h"
#include "world/Obstacle.h"
#include "world/PlayGround.h"

// Records the lengths of the vibrations the game asks for.
class RecordingVibrator : public engine::IVibrator {
 public:
  bool hasVibrator() const override { return true; }
  bool hasAmplitudeControl() const override { return false; }
  void Vibrate(std::int64_t milliseconds) override { lengths.push_back(milliseconds); }
  void VibrateOneShot(std::int64_t milliseconds, int /*amplitude*/) override {
    lengths.push_back(milliseconds);
  }
  void Cancel() override {}

  std::vector<std::int64_t> lengths;
};

// A world with a vibrator that records, vibration allowed, and helpers for track objects.
class TrackFixture : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    engine::Platform::SetVibrator(vibrator);
  }
  void TearDown() override {
    engine::Platform::SetVibrator(nullptr);
    WorldFixture::TearDown();
  }

  // A straight road of 100 units along +z from the origin, so that a hero there has far to go.
  void LayRoad() { MakePiece({{0, 0, 0}, {0, 0, 100}}); }

  // A hero at the origin of a laid road that is the playground's hero, running (Moving) but
  // held in place.
  Hero* MakeStandingHero() {
    LayRoad();
    Hero* hero = MakeHero();
    PlayGround::hero() = hero;
    hero->Go();
    hero->movement->SetDisabled(true);
    return hero;
  }

  // Makes the hero immortal with a one-step combo.
  static void MakeImortal(Hero& hero) {
    Oro::PlayInfo::level().comboCount = 1;
    hero.AddCombo();
  }

  // An obstacle box of `size` at `position` under `parent`, drawn by a child renderer with a
  // material of its own.
  static Obstacle* MakeObstacle(glm::vec3 position, engine::Transform* parent = nullptr,
                                glm::vec3 size = glm::vec3(3, 3, 1)) {
    engine::GameObject* object = engine::GameObject::Create("Obstacle", parent);
    object->transform()->SetPosition(position);
    object->AddComponent<engine::BoxCollider>()->size = size;
    auto* renderer = engine::GameObject::Create("Mesh", object->transform())
                         ->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::Material::Create(engine::Material::Shader::Lit));
    return object->AddComponent<Obstacle>();
  }

  // The hero's collider, as track triggers see it.
  static engine::Collider& ColliderOf(Hero& hero) {
    return *hero.visula->GetComponent<engine::BoxCollider>();
  }

  std::shared_ptr<RecordingVibrator> vibrator = std::make_shared<RecordingVibrator>();
};
