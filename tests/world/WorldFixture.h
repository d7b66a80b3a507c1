#pragma once

#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "AssetFolder.h"
#include "config/ConfigFixture.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Animation.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "flow/PlayInfo.h"
#include "framework/ResourceEx.h"
#include "framework/ResourceFiles.h"
#include "framework/SimpleAnimation.h"
#include "world/Factory.h"
#include "world/Hero.h"
#include "world/HeroMovement.h"
#include "world/Road.h"

// A fresh engine and configuration and an asset folder of the test's own that also holds the
// resource catalogue. Its configuration assets are empty records, so the built-in defaults
// apply.
class WorldFixture : public ConfigFixture {
 protected:
  struct Entry {
    std::string path;
    int id;
  };

  void SetUp() override {
    ConfigFixture::SetUp();
    generatedRoot_ = engine::Resources::generatedRoot();
    engine::Resources::SetGeneratedRoot(assets.root());
    for (const char* config : {"Config", "Core", "Factory"}) {
      assets.Write(std::string("Configs/") + config, "{}");
    }
  }
  void TearDown() override {
    ConfigFixture::TearDown();
    engine::Resources::SetGeneratedRoot(generatedRoot_);
  }

  // The live targets of `refs`, for comparing lists of handles.
  template <class T>
  static std::vector<T*> Targets(const std::vector<engine::Ref<T>>& refs) {
    std::vector<T*> targets;
    for (const auto& ref : refs) targets.push_back(ref.get());
    return targets;
  }

  // A road piece at `position` whose chain holds waypoints at the given local positions, each
  // facing along +z of the piece unless `turns` gives its local yaw in degrees.
  engine::GameObject* MakePiece(const std::vector<glm::vec3>& waypoints,
                                const std::vector<float>& turns = {},
                                glm::vec3 position = glm::vec3(0)) {
    engine::GameObject* piece = engine::GameObject::Create("Piece");
    piece->transform()->SetPosition(position);
    piece->SetActive(false);
    Road* road = piece->AddComponent<Road>();
    for (size_t i = 0; i < waypoints.size(); ++i) {
      auto* waypoint =
          engine::GameObject::Create("Waypoint" + std::to_string(i), piece->transform());
      waypoint->transform()->SetLocalPosition(waypoints[i]);
      if (i < turns.size()) waypoint->transform()->SetLocalEulerAngles({0, turns[i], 0});
      road->chain.emplace_back(waypoint->transform());
    }
    piece->SetActive(true);
    return piece;
  }

  // A hero as the template builds it, on layer 9 at `position`: root with rigid body, movement
  // and hero; the visual root with the box collider, body and face; a combo particle and an
  // animation player with the clips 0 to 3, of which the finish clip (3) lasts `finishLength`.
  Hero* MakeHero(glm::vec3 position = glm::vec3(0), float finishLength = 0.5f) {
    engine::GameObject* root = engine::GameObject::Create("Hero");
    root->SetLayer(9);
    root->transform()->SetPosition(position);
    root->AddComponent<engine::Rigidbody>()->SetFreezeRotation(true);
    auto* movement = root->AddComponent<HeroMovement>();
    auto* hero = root->AddComponent<Hero>();
    engine::GameObject* visula = engine::GameObject::Create("Visula", root->transform());
    visula->SetLayer(9);
    visula->AddComponent<engine::BoxCollider>();
    auto* body = engine::GameObject::Create("Body", visula->transform())
                     ->AddComponent<engine::MeshRenderer>();
    auto* face = engine::GameObject::Create("Face", visula->transform())
                     ->AddComponent<engine::SpriteRenderer>();
    auto* particle = engine::GameObject::Create("Combo", root->transform())
                         ->AddComponent<engine::ParticleSystem>();
    particle->Stop(true);
    hero->visula = visula->transform();
    hero->body = body;
    hero->face = face;
    hero->movement = movement;
    hero->animator = MakeAnimator(*root, finishLength);
    hero->comboParticle = particle;
    return hero;
  }

  // A static floor whose top is at y = -0.5, where a hero at y = 0 stands.
  static void MakeFloor() {
    auto* floor = engine::GameObject::Create("Floor")->AddComponent<engine::BoxCollider>();
    floor->size = {1000, 1, 1000};
    floor->transform()->SetPosition({0, -1, 0});
  }

  // Writes the resource catalogue listing `entries`.
  void WriteCatalogue(const std::vector<Entry>& entries) {
    std::string files;
    for (const Entry& entry : entries) {
      const size_t slash = entry.path.rfind('/');
      files += std::string(files.empty() ? "" : ",") + R"({"path": ")" + entry.path +
               R"(", "dire": ")" + entry.path.substr(0, slash + 1) + R"(", "name": ")" +
               entry.path.substr(slash + 1) + R"(", "ids": [)" + std::to_string(entry.id) + "]}";
    }
    assets.Write("Configs/ResourceEx", R"({"justFilesWithId": true, "files": [)" + files + "]}");
    Brevon::ResourceEx::Unload();
    engine::Resources::UnloadUnusedAssets();
  }

  AssetFolder assets;

 private:
  static Brevon::SimpleAnimation* MakeAnimator(engine::GameObject& root, float finishLength) {
    auto* target = root.AddComponent<engine::Animation>();
    auto* animator = root.AddComponent<Brevon::SimpleAnimation>();
    animator->target = target;
    const char* names[] = {"Idle", "Run", "Impulse", "Finish"};
    for (int id = 0; id < 4; ++id) {
      const std::string length = id == Hero::kFinishAnimation ? std::to_string(finishLength) : "1";
      auto clip = engine::AnimationClip::FromJson(R"({"length": )" + length + R"(, "curves": []})",
                                                  names[id]);
      target->AddClip(clip, names[id]);
      animator->animations.push_back({names[id], names[id], clip, id});
    }
    return animator;
  }

  std::filesystem::path generatedRoot_;
};
