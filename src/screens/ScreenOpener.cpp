/*
 * Turns a popup's type name into an opened popup by looking it up in one table of names and
 * functions. OpenPopup calls the function of the matching row and Names copies out the same rows,
 * so the two cannot disagree. The chest and the loading cover have functions of their own because
 * they need more than a plain open.
 */
#include "screens/ScreenOpener.h"

#include <utility>

#include "config/OroConfig.h"
#include "flow/GameManager.h"
#include "screens/Loading.h"
#include "screens/Popup_Chest.h"
#include "screens/Popup_Heros.h"
#include "screens/Popup_Loading.h"
#include "screens/Popup_OpenChest.h"
#include "screens/Popup_Rateus.h"
#include "screens/Popup_Settings.h"

namespace {

using Opener = Brevon::GameState* (*)();

// Gives each popup type a function of the one signature the table can store.
template <class T>
Brevon::GameState* Open() {
  return Brevon::GameManager::OpenPopup<T>();
}

// The single chest opens with the daily reward's model, as the daily reward opens it.
Brevon::GameState* OpenDailyChest() {
  auto* chest = Brevon::GameManager::OpenPopup<Popup_Chest>();
  if (chest) chest->Setup(Oro::Config::DailyReward().reward, "dailyReward");
  return chest;
}

// The loading cover opens as start-up opens it, held by Loading's count.
Brevon::GameState* OpenLoadingCover() {
  Loading::Show();
  return Loading::instance();
}

const std::vector<std::pair<std::string, Opener>>& Openers() {
  static const std::vector<std::pair<std::string, Opener>> openers{
      {"Popup_Chest", &OpenDailyChest},      {"Popup_Heros", &Open<Popup_Heros>},
      {"Popup_Loading", &OpenLoadingCover},  {"Popup_OpenChest", &Open<Popup_OpenChest>},
      {"Popup_Rateus", &Open<Popup_Rateus>}, {"Popup_Settings", &Open<Popup_Settings>},
  };
  return openers;
}

}  // namespace

Brevon::GameState* ScreenOpener::OpenPopup(std::string_view typeName) {
  // The match is exact and case-sensitive; a name without a row opens nothing.
  for (const auto& [name, open] : Openers()) {
    if (name == typeName) return open();
  }
  return nullptr;
}

std::vector<std::string> ScreenOpener::Names() {
  std::vector<std::string> names;
  for (const auto& entry : Openers()) names.push_back(entry.first);
  return names;
}
