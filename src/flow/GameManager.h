#pragma once

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/assets/Resources.h"
#include "engine/core/AppModule.h"
#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/TypeName.h"
#include "engine/ui/Canvas.h"
#include "flow/GameState.h"
#include "framework/Base.h"
#include "framework/ExecutionOrder.h"

namespace Brevon {

// Owns the screens: one current state with a history of state types, and a stack of popups
// over it. The component itself routes the back key to the top screen every frame.
class GameManager : public Base {
 public:
  // A screen type as the history keeps it.
  struct ScreenType {
    std::type_index type;
    std::string name;
    // Whether a template's screen is of this type or a subclass of it.
    bool (*isCarriedBy)(const GameState& screen);
    template <class T>
    static ScreenType Of() {
      return {typeid(T), engine::TypeName<T>(),
              [](const GameState& screen) { return dynamic_cast<const T*>(&screen) != nullptr; }};
    }
    bool operator==(const ScreenType& other) const { return type == other.type; }
  };

  int ExecutionOrder() const override { return Brevon::ExecutionOrder::kGameManager; }
  void LateUpdate() override;

  // Opens state T in place of the current one; with resetStack the history is forgotten.
  template <class T>
  static T* OpenState(bool resetStack) {
    return dynamic_cast<T*>(OpenState(ScreenType::Of<T>(), resetStack));
  }
  // Goes back to the previous state type; the last state is never closed this way.
  static GameState* CloseCurrentState();

  // Loads the template of T and opens it as a popup.
  template <class T>
  static T* OpenPopup() {
    const std::string name = engine::TypeName<T>();
    auto prefab = engine::Resources::Load<engine::Prefab>(StatesPath() + name);
    if (!prefab) {
      engine::Log::Error("game could not find " + name);
      return nullptr;
    }
    return OpenPopup<T>(prefab);
  }
  // Opens the given template as a popup.
  template <class T>
  static T* OpenPopup(const std::shared_ptr<engine::Prefab>& prefab) {
    if (!prefab) return nullptr;
    return dynamic_cast<T*>(OpenPopup(*prefab, ScreenType::Of<T>()));
  }
  // Closes that popup if it is open, at any depth.
  static bool ClosePopup(GameState* popup);
  // Closes the top popup, or all of them; returns how many are still open.
  static int ClosePopup(bool closeAll);
  // Closes the screen if it is an open popup or the current state, then raises OnBackButton.
  static void Back(GameState* gameState);

  static GameState* CurrentPopup();
  static GameState* CurrentState() { return state().currentState.get(); }
  static bool IsEmpty();

  static const std::string& StatesPath() { return state().statesPath; }
  static void SetStatesPath(std::string path) { state().statesPath = std::move(path); }
  static engine::Canvas* Canvas() { return state().canvas.get(); }
  static void SetCanvas(engine::Canvas* canvas) { state().canvas = canvas; }

  static const std::vector<ScreenType>& typeStack() { return state().typeStack; }
  // Open popups, top first (null entries never occur).
  static std::vector<GameState*> stateStack();

  static engine::Event<GameState*>& OnBackButton() { return state().onBackButton; }
  static engine::Event<GameState*>& OnOpenState() { return state().onOpenState; }

 private:
  static GameState* OpenState(const ScreenType& type, bool resetStack);
  static GameState* OpenPopup(const engine::Prefab& prefab, const ScreenType& type);
  // Builds a state from its template; null (and logged) when there is none or it is refused.
  static GameState* CreateState(const ScreenType& type, const std::string& missingMessage);
  // Builds a screen from its template; null (and logged) when the root has no screen of type.
  static GameState* CreateScreen(const engine::Prefab& prefab, const ScreenType& type);
  static void MakeCurrent(GameState* state);
  static void Close(GameState* screen);
  static void AttachState(GameState* screen);

  struct State : engine::AppModule {
    std::vector<ScreenType> typeStack;
    std::vector<engine::Ref<GameState>> stateStack;
    engine::Ref<GameState> currentState;
    std::string statesPath = "States/";
    engine::Ref<engine::Canvas> canvas;
    engine::Event<GameState*> onBackButton;
    engine::Event<GameState*> onOpenState;
  };
  static State& state();
};

}  // namespace Brevon
