#include "services/desktop/AdOverlay.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace OrvelNimbra::Desktop {

namespace {

constexpr const char* kOverlayName = "NimbraAdvert";
constexpr const char* kBannerName = "NimbraBanner";
constexpr glm::vec4 kBackdrop{0.07f, 0.09f, 0.2f, 0.97f};
constexpr glm::vec4 kGold{1.0f, 0.8f, 0.25f, 1.0f};
constexpr glm::vec4 kCloseColour{0.85f, 0.2f, 0.25f, 1.0f};

// A UI child covering the part of its parent between the anchors, inset by sizeDelta.
engine::GameObject* Child(engine::GameObject* parent, const char* name, glm::vec2 anchorMin,
                          glm::vec2 anchorMax, glm::vec2 sizeDelta = {0, 0}) {
  auto* child = engine::GameObject::CreateUI(name, parent->transform());
  auto* rect = static_cast<engine::RectTransform*>(child->transform());
  rect->anchorMin = anchorMin;
  rect->anchorMax = anchorMax;
  rect->sizeDelta = sizeDelta;
  return child;
}

engine::Text* Label(engine::GameObject* parent, const char* name, glm::vec2 anchorMin,
                    glm::vec2 anchorMax, const std::string& text, int size) {
  auto* label = Child(parent, name, anchorMin, anchorMax)->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = size;
  label->alignment = engine::TextAnchor::MiddleCenter;
  label->raycastTarget = false;
  return label;
}

engine::GameObject* CanvasRoot(const char* name) {
  auto* root = engine::GameObject::CreateUI(name);
  engine::App::Get().DontDestroyOnLoad(root);
  root->AddComponent<engine::Canvas>()->sortingOrder = AdOverlay::kSortingOrder;
  return root;
}

engine::GameObject* FindRoot(const char* name) {
  for (const auto& root : engine::App::Get().roots()) {
    if (root->name() == name && !root->destroyed()) return root.get();
  }
  return nullptr;
}

}  // namespace

AdOverlay* AdOverlay::Open(Plan plan) {
  auto* overlay = CanvasRoot(kOverlayName)->AddComponent<AdOverlay>();
  overlay->plan_ = std::move(plan);
  overlay->Build();
  return overlay;
}

void AdOverlay::ShowBanner() {
  if (FindRoot(kBannerName)) return;
  auto* strip = Child(CanvasRoot(kBannerName), "Strip", {0, 0}, {1, 0}, {0, 110});
  static_cast<engine::RectTransform*>(strip->transform())->pivot = {0.5f, 0};
  auto* image = strip->AddComponent<engine::Image>();
  image->color = kBackdrop;
  image->raycastTarget = false;
  Label(strip, "Text", {0, 0}, {1, 1}, "BANNER ADVERT", 40)->color = kGold;
}

void AdOverlay::HideBanner() {
  if (auto* banner = FindRoot(kBannerName)) engine::App::Get().Destroy(banner);
}

void AdOverlay::Build() {
  engine::GameObject* root = gameObject();
  auto* backdrop = Child(root, "Backdrop", {0, 0}, {1, 1})->AddComponent<engine::Image>();
  backdrop->color = kBackdrop;
  Label(root, "Title", {0, 0.6f}, {1, 0.8f}, plan_.rewarded ? "REWARDED ADVERT" : "ADVERT", 64)
      ->color = kGold;
  status_ = Label(root, "Status", {0, 0.4f}, {1, 0.6f}, "", 48);
  auto* button = Child(root, "Close", {0.3f, 0.12f}, {0.7f, 0.2f});
  auto* face = button->AddComponent<engine::Image>();
  face->color = kCloseColour;
  close_ = button->AddComponent<engine::Button>();
  close_->targetGraphic = face;
  close_->onClick.Add(*this, [this] { Close(); });
  Label(button, "Text", {0, 0}, {1, 1}, "CLOSE", 44);
  Refresh();
}

void AdOverlay::Update() {
  elapsed_ += engine::Time::unscaledDeltaTime();
  if (!rewardGiven_ && plan_.rewardAfter >= 0 && elapsed_ >= plan_.rewardAfter) {
    rewardGiven_ = true;
    if (plan_.onRewarded) plan_.onRewarded();
  }
  if (plan_.closeAfter >= 0 && elapsed_ >= plan_.closeAfter) return Close();
  Refresh();
}

void AdOverlay::Refresh() {
  close_->gameObject()->SetActive(elapsed_ >= plan_.closableAfter);
  if (!plan_.rewarded) return;
  status_->text = rewardGiven_ ? "Reward earned!"
                  : plan_.rewardAfter < 0
                      ? "No reward"
                      : fmt::format("Reward in {:.0f}", std::ceil(plan_.rewardAfter - elapsed_));
}

void AdOverlay::Close() {
  if (std::exchange(closed_, true)) return;
  if (plan_.onClosed) plan_.onClosed();
  engine::App::Get().Destroy(gameObject());
}

}  // namespace OrvelNimbra::Desktop
