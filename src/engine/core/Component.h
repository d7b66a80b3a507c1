#pragma once

#include <any>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

// Behaviour attached to a GameObject. The engine calls the lifecycle callbacks:
// Awake once when the object first comes alive active, OnEnable/OnDisable as the component
// becomes enabled and active in the hierarchy or stops being so, Start once before its first
// Update, the per-frame callbacks in execution order while enabled, OnDestroy at the end.
class Component : public Object {
 public:
  ~Component() override;

  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool isActiveAndEnabled() const;

  // Lower runs earlier in every per-frame callback; ties run in creation order.
  virtual int ExecutionOrder() const { return 0; }

  // Shortcut for gameObject()->GetComponent<T>(); defined in GameObject.h.
  template <class T>
  T* GetComponent() const;

  // Runs the routine at once up to its first wait; it belongs to this component from then on.
  void StartRoutine(Routine routine);
  void StopAllRoutines();
  size_t runningRoutineCount() const;

  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  // Physics contacts, delivered after the step to every component of both objects.
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  // A message sent by name (GameObject::SendMessage, BroadcastMessage). Returns whether this
  // component has a receiver for it.
  virtual bool ReceiveMessage(std::string_view /*message*/, const std::any& /*argument*/) {
    return false;
  }

 protected:
  // Components that take no part in the frame callbacks (transforms) pass false.
  explicit Component(bool takesFrameCallbacks = true)
      : Object(true), takesFrameCallbacks_(takesFrameCallbacks) {}

 private:
  friend class GameObject;
  friend class App;

  // Awake once; then OnEnable when enabled.
  void ComeAlive();
  void Enable();
  void Disable();
  void RunStart();
  // OnDisable (when enabled) and OnDestroy (when awoken); stops routines, reads null after.
  void Dispose();

  static constexpr std::size_t kRoutinesReserved = 4;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool enableDelivered_ = false;
  bool started_ = false;
  bool takesFrameCallbacks_;
  std::vector<Routine> routines_;
};

}  // namespace engine
