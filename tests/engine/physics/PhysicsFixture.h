/*
 * Gives the physics tests their common ground: a component that records contact callbacks and a
 * fixture that builds boxes and advances the simulation. A test creates its boxes, puts a journal
 * on those it wants to watch, steps the physics and then reads the recorded entries. Whether a box
 * is static depends only on whether a Rigidbody was added to its object.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "EngineTest.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"

// Writes down every contact callback it receives, in order.
class ContactJournal : public engine::Component {
 public:
  // Holds the other object's name as a copy, so an entry can still be read after that object is
  // destroyed. Trigger entries leave the velocity at zero.
  struct Entry {
    std::string kind;
    std::string other;
    glm::vec3 relativeVelocity{0.0f};
  };

  void OnCollisionEnter(const engine::Collision& collision) override { Note("enter", collision); }
  void OnCollisionStay(const engine::Collision& collision) override { Note("stay", collision); }
  void OnCollisionExit(const engine::Collision& collision) override { Note("exit", collision); }
  void OnTriggerEnter(engine::Collider& other) override {
    entries.push_back({"triggerEnter", other.gameObject()->name()});
  }
  void OnTriggerExit(engine::Collider& other) override {
    entries.push_back({"triggerExit", other.gameObject()->name()});
  }

  size_t Count(const std::string& kind) const {
    return std::count_if(entries.begin(), entries.end(),
                         [&](const Entry& entry) { return entry.kind == kind; });
  }
  // The pointer leads into the entries vector, so a callback recorded later can invalidate it. Use
  // it before stepping again; null means no such entry.
  const Entry* First(const std::string& kind) const {
    auto found = std::find_if(entries.begin(), entries.end(),
                              [&](const Entry& entry) { return entry.kind == kind; });
    return found == entries.end() ? nullptr : &*found;
  }
  // The kinds in order, with runs of "stay" folded into one.
  std::vector<std::string> Story() const {
    std::vector<std::string> story;
    for (const Entry& entry : entries) {
      // Only a repeated "stay" is dropped: enter, stay, stay, exit becomes enter, stay, exit. A
      // second "enter" in a row is kept, so a duplicate callback still shows up in a comparison.
      if (story.empty() || story.back() != entry.kind || entry.kind != "stay") {
        story.push_back(entry.kind);
      }
    }
    return story;
  }

  std::vector<Entry> entries;

 private:
  void Note(const char* kind, const engine::Collision& collision) {
    entries.push_back({kind, collision.gameObject->name(), collision.relativeVelocity});
  }
};

// A fresh engine with helpers to build boxes; steps of exactly one physics step each.
class PhysicsTest : public EngineTest {
 protected:
  void StepPhysics(int steps = 1) { Step(steps, 0.02); }

  // A static box, or a static trigger.
  engine::BoxCollider* StaticBox(const std::string& name, const glm::vec3& position,
                                 const glm::vec3& size = glm::vec3(1.0f), int layer = 0,
                                 bool trigger = false) {
    // No Rigidbody is added, which keeps the box static. The layer and position are in place
    // before the collider exists; size and trigger flag can only follow it.
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetLayer(layer);
    object->transform()->SetPosition(position);
    auto* box = object->AddComponent<engine::BoxCollider>();
    box->size = size;
    box->isTrigger = trigger;
    return box;
  }

  // A unit box body that ignores gravity, moving at `velocity`.
  engine::Rigidbody* MovingBox(const std::string& name, const glm::vec3& position,
                               const glm::vec3& velocity, int layer = 0) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetLayer(layer);
    object->transform()->SetPosition(position);
    object->AddComponent<engine::BoxCollider>();
    auto* body = object->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    body->SetVelocity(velocity);
    return body;
  }

  // Works for any component, collider or body, because the journal goes on its object. Call it
  // after adding a component whose callback should run before the journal's.
  static ContactJournal* JournalOn(engine::Component* component) {
    return component->gameObject()->AddComponent<ContactJournal>();
  }
};
