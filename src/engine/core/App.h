#pragma once

#include <memory>
#include <vector>

#include "engine/core/AppModule.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scheduler.h"

namespace engine {

// The running engine: the scene's roots, the frame loop and its registries. One exists at a
// time; tests make a fresh one per case.
class App {
 public:
  App();
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  static App& Get();
  static bool Exists() { return current_ != nullptr; }

  // One frame: time, Start, fixed steps, Update, waits, LateUpdate, destroys, render.
  void Frame(double realDelta);

  Scheduler& scheduler() { return scheduler_; }
  // The App's module of type T, made on first use; it lives until the App ends, after the
  // scene. The game keeps its state in such modules, so a new App is a fresh game.
  template <class T>
  T& Module() {
    const size_t slot = AppModule::SlotOf<T>();
    if (slot < slots_.size() && slots_[slot]) return static_cast<T&>(*slots_[slot]);
    return static_cast<T&>(AddModule(slot, std::make_unique<T>()));
  }
  // The App's module of type T if it has been made, else null.
  template <class T>
  T* GetModule() const {
    const size_t slot = AppModule::SlotOf<T>();
    return slot < slots_.size() ? static_cast<T*>(slots_[slot]) : nullptr;
  }

  // The modules the frame loop drives, in the order it drives them.
  const std::vector<std::unique_ptr<AppModule>>& drivenModules() const { return modules_; }

  const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }
  // Keeps a root object (and so its subtree) when another scene loads.
  void DontDestroyOnLoad(GameObject* object);
  // Destroys every root not kept with DontDestroyOnLoad (before another scene is built).
  void ClearScene();

  // Removes the target at the end of this frame, or after `delay` seconds of game time.
  void Destroy(Object* target, float delay = 0);
  // Removes the target now: OnDisable, OnDestroy, and it reads null from then on.
  void DestroyImmediate(Object* target);

  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const;

  // Asks the loop to end after this frame.
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Calls `callback` on every component of every object, active ones only unless told.
  template <class Callback>
  void ForEachComponent(const Callback& callback, bool includeInactive = false) const;

  size_t updatingComponentCount() const { return updating_.size(); }

  // Hands over, into `moved` (cleared first), the transforms that moved, turned, scaled, changed
  // parent or layer since the last call, in the order they first did; the physics world follows
  // them each step instead of looking at every collider.
  void TakeMovedTransforms(std::vector<Transform*>& moved);

 private:
  friend class Component;
  friend class GameObject;
  friend class Transform;

  struct PendingDestroy {
    std::weak_ptr<Object> target;
    double dueTime;
  };

  void Register(Component* component);
  void Unregister(Component* component);
  void QueueStart(Component* component);
  // Holds what was destroyed this frame until the frame ends, so no callee vanishes mid-call.
  void Bury(std::shared_ptr<Object> object) { graveyard_.push_back(std::move(object)); }
  void BuryRoutine(Routine routine) { routineGraveyard_.push_back(std::move(routine)); }

  AppModule& AddModule(size_t slot, std::unique_ptr<AppModule> module);
  // Destroys the modules made on use, newest first, down to the first `kept`.
  void DestroyMadeOnUse(size_t kept);
  void RunStarts();
  void RunFixedSteps();
  void SortUpdating();
  template <class Callback>
  void ForEachUpdating(const Callback& callback);
  void RunPendingDestroys();
  void DestroyObjectNow(GameObject* object);
  // OnDestroy on every component below and including `object`; all read null after.
  void DisposeSubtree(GameObject& object);
  void DestroyComponentNow(Component* component);

  // process-wide: the one App that runs, reached from anywhere through Get.
  static inline App* current_ = nullptr;

  std::vector<std::shared_ptr<GameObject>> roots_;
  std::vector<std::weak_ptr<GameObject>> keptRoots_;
  std::vector<Transform*> movedTransforms_;
  std::vector<Component*> updating_;
  std::vector<Component*> joining_;
  // Storage reused to merge the joining components into updating_.
  std::vector<Component*> merged_;
  bool updatingHasGaps_ = false;
  std::vector<Component*> starting_;
  std::vector<Component*> startingNow_;
  std::vector<PendingDestroy> pendingDestroys_;
  // The destroys falling due this frame; kept to reuse its storage.
  std::vector<PendingDestroy> dueDestroys_;
  std::vector<std::shared_ptr<Object>> graveyard_;
  std::vector<Routine> routineGraveyard_;
  // Driven modules, in their order; then modules made on first use, in the order made.
  std::vector<std::unique_ptr<AppModule>> modules_;
  std::vector<AppModule::Made> madeOnUse_;
  std::vector<AppModule*> slots_;
  // How many of madeOnUse_ are the engine's own state (clocks, input), made first, ended last.
  size_t engineStateModules_ = 0;
  Scheduler scheduler_;
  double fixedAccumulator_ = 0;
  bool quitRequested_ = false;
};

template <class Callback>
void App::ForEachComponent(const Callback& callback, bool includeInactive) const {
  const auto roots = roots_;
  for (const auto& root : roots) {
    root->VisitTree(includeInactive, [&](const GameObject& object) {
      const auto components = object.components();
      for (const auto& component : components) {
        if (!component->destroyed()) callback(*component);
      }
      return false;
    });
  }
}

template <class T>
T* App::FindObjectOfType(bool includeInactive) const {
  for (const auto& root : roots_) {
    if (T* found = root->GetComponentInChildren<T>(includeInactive)) return found;
  }
  return nullptr;
}

// Shortcuts for App::Get().Destroy and DestroyImmediate.
inline void Destroy(Object* target, float delay = 0) {
  App::Get().Destroy(target, delay);
}
inline void DestroyImmediate(Object* target) {
  App::Get().DestroyImmediate(target);
}

}  // namespace engine
