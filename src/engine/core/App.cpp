/*
 * Runs the game: App owns the root objects and modules, and Frame takes them through one pass of
 * starts, fixed steps, updates, destroys and rendering. Components enter through Register and
 * QueueStart into waiting lists, which are merged or swapped in before a pass, so callbacks can
 * add components while a list is being walked. Removal writes null into the lists being walked,
 * and the gaps are erased later. Destroyed objects and routines go to graveyards that are emptied
 * at the end of the frame.
 */
#include "engine/core/App.h"
#include "engine/core/Guarded.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/PlayerPrefs.h"

namespace engine {

namespace {

// At most this many physics steps per frame; a long stall does not snowball.
constexpr int kMaxFixedStepsPerFrame = 17;

// Warns of game objects, components and coroutine frames that outlive the app.
void ReportLeaks() {
  const size_t objects = Object::liveSceneObjects();
  const size_t frames = CoroutineFrame::liveCount();
  if (objects == 0 && frames == 0) return;
  Log::Warning("App ended with " + std::to_string(objects) + " live objects and " +
               std::to_string(frames) + " coroutine frames");
}

}  // namespace

App::App() {
  if (current_) throw std::logic_error("only one engine::App may exist at a time");
  // Set before the modules are made, so that code run by their constructors can already reach this
  // App through Get.
  current_ = this;
  Time::Run(&Module<Clocks>());
  Input::Run(&Module<InputState>());
  // Clocks and input are the first entries of madeOnUse_; this count lets the destructor keep them
  // until the other modules are gone.
  engineStateModules_ = madeOnUse_.size();
  for (auto& made : AppModule::CreateAll()) {
    modules_.push_back(std::move(made.module));
    // The slot number is the index into slots_, so the table grows to fit and skipped slots stay
    // null.
    if (slots_.size() <= made.slot) slots_.resize(made.slot + 1, nullptr);
    slots_[made.slot] = modules_.back().get();
  }
}

App::~App() {
  // Over a copy that is gone after the loop: destroying a root removes it from roots_.
  for (const auto& root : std::vector(roots_)) DestroyObjectNow(root.get());
  graveyard_.clear();
  routineGraveyard_.clear();
  scheduler_.Clear();
  TaskFrames::DestroyAll();
  // Modules go last: destroyed components unregister from them. The game's state goes first,
  // newest first, while the engine's modules still exist; the clocks and input last of all.
  DestroyMadeOnUse(engineStateModules_);
  modules_.clear();
  Time::Run(nullptr);
  Input::Run(nullptr);
  DestroyMadeOnUse(0);
  current_ = nullptr;
  ReportLeaks();
}

void App::DestroyMadeOnUse(size_t kept) {
  while (madeOnUse_.size() > kept) {
    // The module leaves the list and its slot before it is destroyed at the end of the loop body,
    // so GetModule no longer finds it during its destructor. The size is read again each time, so
    // a module added meanwhile is destroyed too.
    auto module = std::move(madeOnUse_.back());
    madeOnUse_.pop_back();
    slots_[module.slot] = nullptr;
  }
}

AppModule& App::AddModule(size_t slot, std::unique_ptr<AppModule> module) {
  if (slots_.size() <= slot) slots_.resize(slot + 1, nullptr);
  AppModule& made = *module;
  madeOnUse_.push_back({slot, std::move(module)});
  slots_[slot] = &made;
  return made;
}

App& App::Get() {
  if (!current_) throw std::logic_error("no engine::App is running");
  return *current_;
}

void App::Frame(double realDelta) {
  Time::Advance(realDelta);
  Input::NewFrame();
  RunStarts();
  RunFixedSteps();
  for (const auto& module : modules_) Guarded([&] { module->BeforeUpdate(); });
  ForEachUpdating([](Component& component) { component.Update(); });
  scheduler_.ResumeFrameWaits();
  ForEachUpdating([](Component& component) { component.LateUpdate(); });
  // Destroys run after LateUpdate and before Render, so the modules render without the objects
  // that fell due this frame.
  RunPendingDestroys();
  for (const auto& module : modules_) Guarded([&] { module->Render(); });
  scheduler_.ResumeEndOfFrame();
  PlayerPrefs::Save();
  graveyard_.clear();
  routineGraveyard_.clear();
}

void App::RunStarts() {
  // A Start may queue further components. They land in starting_, and the loop repeats until it is
  // empty, so they start within the same frame.
  while (!starting_.empty()) {
    startingNow_.swap(starting_);
    // Nulls left by Unregister must go before the order is checked, because the comparison
    // dereferences its arguments.
    std::erase(startingNow_, nullptr);
    const auto byOrder = [](Component* a, Component* b) {
      return a->ExecutionOrder() < b->ExecutionOrder();
    };
    // std::stable_sort takes a buffer from the heap; what a running level makes is in order.
    if (!std::is_sorted(startingNow_.begin(), startingNow_.end(), byOrder)) {
      std::stable_sort(startingNow_.begin(), startingNow_.end(), byOrder);
    }
    for (size_t i = 0; i < startingNow_.size(); ++i) {
      Component* component = startingNow_[i];
      // A Start that ran earlier in this batch may have unregistered this component, which leaves
      // null here.
      if (component) Guarded([component] { component->RunStart(); });
    }
    startingNow_.clear();
  }
}

void App::RunFixedSteps() {
  // Time left over is carried to the next frame: with a fixed step of 0.02 and a frame of 0.05,
  // two steps run and 0.01 remains.
  fixedAccumulator_ += Time::deltaTime();
  int steps = 0;
  while (fixedAccumulator_ >= Time::fixedDeltaTime && steps < kMaxFixedStepsPerFrame) {
    fixedAccumulator_ -= Time::fixedDeltaTime;
    ++steps;
    Time::AdvanceFixed();
    ForEachUpdating([](Component& component) { component.FixedUpdate(); });
    for (const auto& module : modules_) Guarded([&] { module->FixedStep(); });
    scheduler_.ResumeFixedStep();
  }
  // At the limit the remaining time is dropped, so the next frame does not begin with a backlog.
  if (steps == kMaxFixedStepsPerFrame) fixedAccumulator_ = 0;
}

void App::SortUpdating() {
  if (updatingHasGaps_) {
    // The merge below dereferences each entry, so the gaps have to be erased first.
    std::erase(updating_, nullptr);
    updatingHasGaps_ = false;
  }
  if (joining_.empty()) return;
  const auto byOrder = [](Component* a, Component* b) {
    const int orderA = a->ExecutionOrder();
    const int orderB = b->ExecutionOrder();
    // Equal execution orders fall back to the instance id, which keeps the sequence the same from
    // pass to pass.
    return orderA != orderB ? orderA < orderB : a->instanceId() < b->instanceId();
  };
  // The list is in order already: only the newcomers are sorted, then merged in.
  std::sort(joining_.begin(), joining_.end(), byOrder);
  merged_.clear();
  std::merge(updating_.begin(), updating_.end(), joining_.begin(), joining_.end(),
             std::back_inserter(merged_), byOrder);
  // The swap leaves the old storage in merged_ for the next merge.
  updating_.swap(merged_);
  joining_.clear();
}

template <class Callback>
void App::ForEachUpdating(const Callback& callback) {
  SortUpdating();
  // The list holds the started components that are enabled on active objects. Components
  // enabled meanwhile join it at the next pass; disabled ones leave a gap.
  for (size_t i = 0; i < updating_.size(); ++i) {
    Component* component = updating_[i];
    if (component) Guarded([&] { callback(*component); });
  }
}

void App::TakeMovedTransforms(std::vector<Transform*>& moved) {
  moved.clear();
  // Swapping hands over the list and takes the caller's emptied storage in return, so both buffers
  // are reused.
  moved.swap(movedTransforms_);
  // With the flag cleared, a transform can be listed again when it next moves.
  for (Transform* transform : moved) transform->moved_ = false;
}

void App::Register(Component* component) {
  joining_.push_back(component);
}

void App::Unregister(Component* component) {
  // A component made this frame is both joining and waiting for its Start.
  std::erase(joining_, component);
  // ForEachUpdating may be in the middle of this list, so the entry becomes null; erasing it would
  // shift the others and make the loop skip one.
  auto found = std::find(updating_.begin(), updating_.end(), component);
  if (found != updating_.end()) {
    *found = nullptr;
    updatingHasGaps_ = true;
  }
  std::replace(starting_.begin(), starting_.end(), component, static_cast<Component*>(nullptr));
  std::replace(startingNow_.begin(), startingNow_.end(), component,
               static_cast<Component*>(nullptr));
}

void App::QueueStart(Component* component) {
  starting_.push_back(component);
}

void App::DontDestroyOnLoad(GameObject* object) {
  // Any object in a tree may be passed; its root is what gets kept. The reference is weak, so
  // being on the list does not keep a destroyed root alive.
  GameObject* root = object->transform()->root()->gameObject();
  keptRoots_.push_back(std::static_pointer_cast<GameObject>(root->shared_from_this()));
}

void App::ClearScene() {
  std::erase_if(keptRoots_, [](const auto& kept) { return kept.expired(); });
  // A copy, because DestroyObjectNow removes the root from roots_ during the loop.
  const auto roots = roots_;
  for (const auto& root : roots) {
    const bool kept = std::any_of(keptRoots_.begin(), keptRoots_.end(),
                                  [&](const auto& entry) { return entry.lock() == root; });
    if (!kept) DestroyObjectNow(root.get());
  }
}

void App::Destroy(Object* target, float delay) {
  if (!target || target->destroyed()) return;
  // The weak reference lets a target that is gone by then be skipped. A negative delay counts as
  // 0, which falls due at the next RunPendingDestroys.
  pendingDestroys_.push_back({target->weak_from_this(), Time::time() + std::max(0.0f, delay)});
}

void App::DestroyImmediate(Object* target) {
  if (!target || target->destroyed()) return;
  if (auto* object = dynamic_cast<GameObject*>(target)) {
    DestroyObjectNow(object);
  } else if (dynamic_cast<Transform*>(target)) {
    Log::Error("Destroying a transform is not allowed; destroy its game object instead");
  } else if (auto* component = dynamic_cast<Component*>(target)) {
    DestroyComponentNow(component);
  }
}

void App::RunPendingDestroys() {
  if (pendingDestroys_.empty()) return;
  const double now = Time::time();
  // Entries still waiting move to the front and due ones to the back: at time 3, due times 1, 5
  // and 2 leave 5 in front and 1 and 2 behind it.
  auto due = std::partition(pendingDestroys_.begin(), pendingDestroys_.end(),
                            [now](const PendingDestroy& entry) { return entry.dueTime > now; });
  // The due entries leave the pending list before anything is destroyed, so an OnDestroy that
  // calls Destroy can add to that list without disturbing this loop.
  dueDestroys_.assign(std::make_move_iterator(due),
                      std::make_move_iterator(pendingDestroys_.end()));
  pendingDestroys_.erase(due, pendingDestroys_.end());
  for (const auto& entry : dueDestroys_) {
    if (auto target = entry.target.lock()) DestroyImmediate(target.get());
  }
  dueDestroys_.clear();
}

void App::DestroyObjectNow(GameObject* object) {
  if (object->destroyed()) return;
  // An active object is deactivated first, while its components and children are still in place;
  // OnDestroy follows in DisposeSubtree.
  if (object->activeInHierarchy_) {
    object->activeInHierarchy_ = false;
    object->Deactivate();
  }
  DisposeSubtree(*object);
  // Holds the object through the next line, since the sibling list may have the last owning
  // reference. Bury then keeps it until the graveyard is cleared.
  auto self = std::static_pointer_cast<GameObject>(object->shared_from_this());
  std::erase(object->transform_->Siblings(), self);
  object->transform_->parent_ = nullptr;
  object->transform_->InvalidateWorld();
  Bury(std::move(self));
}

void App::DisposeSubtree(GameObject& object) {
  // The size is read on each turn, so a component added by an OnDestroy is disposed of too. An
  // object's own components go before those of its children.
  for (size_t i = 0; i < object.components_.size(); ++i) object.components_[i]->Dispose();
  object.MarkDestroyed();
  for (const auto& child : object.transform_->children_) DisposeSubtree(*child);
}

void App::DestroyComponentNow(Component* component) {
  // Disposed of while still attached, so its callbacks can reach the game object; only then does
  // the owner let go of it.
  component->Dispose();
  if (GameObject* owner = component->gameObject()) owner->RemoveComponent(component);
}

}  // namespace engine
