#include "screens/State_Main.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "profile/NextLevel.h"
#include "ui/UiShowHide.h"
#include "world/PlayGround.h"

REGISTER_COMPONENT(State_Main);

void State_Main::ResetLevelModel() {
  Oro::NextLevel::Prepare();
}

void State_Main::ResetLevelModel(int levelNumber) {
  Oro::NextLevel::Prepare(levelNumber);
}

void State_Main::Awake() {
  if (play) play->onClick.Add(*this, [this] { Play(); });
}

void State_Main::Start() {
  ResetLevelModel();
  PlayGround::Instance().Load();
  Brevon::UiShowHide::ShowAll(*transform());
}

void State_Main::Play() {
  engine::Log::Info("[State_Main] Play: the playing state is not built yet");
}
