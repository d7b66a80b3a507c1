/*
 * Keeps a joy count and a rating in the player preferences and lets the two decide whether the
 * prompt opens. CheckJoy either hands its continuation to the prompt or runs it itself, never
 * both.
 */
#include "services/Rateus.h"

#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/SocialAndSharing.h"

int Rateus::Joy() {
  return engine::PlayerPrefs::GetInt(kJoyKey, 0);
}

void Rateus::SetJoy(int value) {
  engine::PlayerPrefs::SetInt(kJoyKey, value);
}

int Rateus::Current() {
  return engine::PlayerPrefs::GetInt(kCurrentKey, 0);
}

void Rateus::SetCurrent(int value) {
  engine::PlayerPrefs::SetInt(kCurrentKey, value);
}

void Rateus::AddJoy(int value) {
  SetJoy(Joy() + value);
}

void Rateus::CheckJoy(Action nextTask) {
  if (Joy() >= kPromptJoy && Current() <= kHighestLowRating) {
    // A count of 3 becomes -3, so six more points are needed to reach the threshold again.
    SetJoy(-Joy());
    SetCurrent(0);
    if (IPrompt* prompt = Prompt::Find("[Rateus] No rating prompt is installed; not asked")) {
      prompt->Open(std::move(nextTask));
      return;
    }
  }
  if (nextTask) nextTask();
}

void Rateus::Send() {
  if (Current() > kHighestLowRating) Brevon::SocialAndSharing::RateUs();
}
