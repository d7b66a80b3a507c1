/*
 * Drives one image's alpha between clear and covered. Cover and Reveal only set a direction on the
 * first enabled fade, and Update moves the amount that way each frame, while CoverAtOnce writes
 * the amount itself. Show copies the amount to the image and disables it at 0.
 */
#include "ui/UiScreenFade.h"

#include <algorithm>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/EnabledSet.h"
#include "engine/core/Time.h"

REGISTER_COMPONENT_AS(Brevon::UiScreenFade, "UiScreenFade");

namespace Brevon {

UiScreenFade* UiScreenFade::Instance() {
  return engine::EnabledSet<UiScreenFade>::first();
}

void UiScreenFade::Cover() {
  if (UiScreenFade* fade = Instance()) fade->direction_ = 1;
}

void UiScreenFade::CoverAtOnce() {
  UiScreenFade* fade = Instance();
  if (!fade) return;
  fade->amount_ = 1;
  fade->direction_ = 0;
  fade->covered_ = 0;
  fade->Show();
}

void UiScreenFade::Reveal() {
  if (UiScreenFade* fade = Instance(); fade && fade->amount_ > 0) fade->direction_ = -1;
}

void UiScreenFade::Awake() {
  if (!veil) veil = GetComponent<engine::Image>();
  if (veil) veil->raycastTarget = false;
  Show();
}

void UiScreenFade::OnEnable() {
  engine::EnabledSet<UiScreenFade>::Add(this);
}

void UiScreenFade::OnDisable() {
  engine::EnabledSet<UiScreenFade>::Remove(this);
}

void UiScreenFade::OnDestroy() {
  engine::EnabledSet<UiScreenFade>::Remove(this);
}

void UiScreenFade::Update() {
  const float delta = engine::Time::unscaledDeltaTime();
  // Counts only at rest under full cover. At the limit the direction turns and this same call
  // starts the fade out; a Cover() during the hold starts the count again.
  if (direction_ == 0 && amount_ >= 1) {
    covered_ += delta;
    if (covered_ >= kLongestCover) direction_ = -1;
  }
  if (direction_ == 0) return;
  // A frame of 0.07 s moves the amount by 0.2.
  amount_ = std::clamp(amount_ + direction_ * delta / kSeconds, 0.0f, 1.0f);
  if (amount_ <= 0 || amount_ >= 1) {
    direction_ = 0;
    covered_ = 0;
  }
  Show();
}

void UiScreenFade::Show() {
  if (!veil) return;
  veil->color.a = amount_;
  veil->SetEnabled(amount_ > 0);
}

}  // namespace Brevon
