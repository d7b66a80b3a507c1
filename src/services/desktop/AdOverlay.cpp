/*
 * Builds a full-screen test advert from UI objects and drives it frame by frame. Open stores the
 * plan before Build, which reads it; Update then adds up unscaled time, settles the reward and
 * either closes the advert or redraws it through Refresh. Close, reached from the button or the
 * timer, reports the outcome and destroys the object. The banner has no component or stored
 * pointer and is looked up by the name of its root.
 */
#include "services/desktop/AdOverlay.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace OrvelNimbra::Desktop {

namespace {

constexpr const char* kOverlayName = "NimbraAdvert";
// ShowBanner and HideBanner find the strip by this name, so both must use the same one.
constexpr const char* kBannerName = "NimbraBanner";
constexpr const char* kBoldFont = "DejaVuSans-Bold";
constexpr glm::vec4 kBackdrop{0.07f, 0.09f, 0.2f, 1.0f};
constexpr glm::vec4 kCard{0.13f, 0.16f, 0.32f, 1.0f};
constexpr glm::vec4 kBarTrack{0.05f, 0.06f, 0.14f, 1.0f};
constexpr glm::vec4 kGold{1.0f, 0.8f, 0.25f, 1.0f};
constexpr glm::vec4 kHintColour{0.65f, 0.7f, 0.85f, 1.0f};
constexpr glm::vec4 kSkipColour{0.35f, 0.38f, 0.5f, 1.0f};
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
                    glm::vec2 anchorMax, const std::string& text, int size, bool bold = false) {
  auto* label = Child(parent, name, anchorMin, anchorMax)->AddComponent<engine::Text>();
  if (bold) label->font = engine::Font::Find(kBoldFont);
  label->text = text;
  label->fontSize = size;
  label->alignment = engine::TextAnchor::MiddleCenter;
  // The caption lies over the close button's image and must not take the press meant for it.
  label->raycastTarget = false;
  return label;
}

engine::Image* Panel(engine::GameObject* parent, const char* name, glm::vec2 anchorMin,
                     glm::vec2 anchorMax, glm::vec4 colour) {
  auto* image = Child(parent, name, anchorMin, anchorMax)->AddComponent<engine::Image>();
  image->color = colour;
  image->raycastTarget = false;
  return image;
}

engine::GameObject* CanvasRoot(const char* name) {
  auto* root = engine::GameObject::CreateUI(name);
  // An advert or banner has to outlast a scene change, so its root is kept across loads.
  engine::App::Get().DontDestroyOnLoad(root);
  root->AddComponent<engine::Canvas>()->sortingOrder = AdOverlay::kSortingOrder;
  return root;
}

engine::GameObject* FindRoot(const char* name) {
  for (const auto& root : engine::App::Get().roots()) {
    // Skipping destroyed roots lets ShowBanner build a new strip right after HideBanner, even if
    // the old root is still listed.
    if (root->name() == name && !root->destroyed()) return root.get();
  }
  return nullptr;
}

}  // namespace

// The returned overlay belongs to its game object and is gone after Close, so callers must not
// keep the bare pointer beyond that.
AdOverlay* AdOverlay::Open(Plan plan) {
  auto* overlay = CanvasRoot(kOverlayName)->AddComponent<AdOverlay>();
  overlay->plan_ = std::move(plan);
  overlay->Build();
  return overlay;
}

void AdOverlay::ShowBanner() {
  // A second show leaves the strip that is already up, so banners do not pile up.
  if (FindRoot(kBannerName)) return;
  // Both anchors lie on the bottom edge, which makes the anchored height zero; the 110 units come
  // from sizeDelta alone, while the width follows the screen.
  auto* strip = Child(CanvasRoot(kBannerName), "Strip", {0, 0}, {1, 0}, {0, 110});
  // With the pivot on its lower edge the strip grows upwards from the screen's bottom instead of
  // lying half outside it.
  static_cast<engine::RectTransform*>(strip->transform())->pivot = {0.5f, 0};
  auto* image = strip->AddComponent<engine::Image>();
  image->color = kBackdrop;
  image->raycastTarget = false;
  Panel(strip, "Edge", {0, 1}, {1, 1}, kGold)->rectTransform()->sizeDelta = {0, 4};
  Label(strip, "Text", {0, 0}, {1, 1}, "BANNER ADVERT", 40, true)->color = kGold;
}

void AdOverlay::HideBanner() {
  if (auto* banner = FindRoot(kBannerName)) engine::App::Get().Destroy(banner);
}

void AdOverlay::Build() {
  engine::GameObject* root = gameObject();
  // It takes every press, so nothing of the game under it can be touched.
  auto* backdrop = Child(root, "Backdrop", {0, 0}, {1, 1})->AddComponent<engine::Image>();
  // Unlike Panel, this leaves raycastTarget at its default. The backdrop is the first child, so
  // the card and the button are drawn over it.
  backdrop->color = kBackdrop;
  Label(root, "Title", {0, 0.74f}, {1, 0.84f}, plan_.rewarded ? "REWARDED ADVERT" : "ADVERT", 56,
        true)
      ->color = kGold;
  BuildCard(root);
  BuildCloseControl(root);
  // Must come last, as it uses the labels, bar and button made above. It also gives the first
  // frame its texts before any Update has run.
  Refresh();
}

// The advert's body: a card with its status line and the bar of the wait.
void AdOverlay::BuildCard(engine::GameObject* root) {
  engine::GameObject* card = Panel(root, "Card", {0.1f, 0.36f}, {0.9f, 0.68f}, kCard)->gameObject();
  Label(card, "Caption", {0, 0.72f}, {1, 0.92f}, "Desktop test advert", 34)->color = kHintColour;
  status_ = Label(card, "Status", {0, 0.38f}, {1, 0.68f}, "", 56, true);
  Panel(card, "Track", {0.1f, 0.16f}, {0.9f, 0.24f}, kBarTrack);
  // Shares the track's anchors and is added after it, so the gold fill covers the track as
  // fillAmount grows.
  bar_ = Panel(card, "Bar", {0.1f, 0.16f}, {0.9f, 0.24f}, kGold);
  bar_->type = engine::Image::Type::Filled;
  bar_->fillMethod = engine::Image::FillMethod::Horizontal;
  hint_ = Label(root, "Hint", {0, 0.24f}, {1, 0.3f}, "", 32);
  hint_->color = kHintColour;
}

void AdOverlay::BuildCloseControl(engine::GameObject* root) {
  auto* button = Child(root, "Close", {0.3f, 0.12f}, {0.7f, 0.2f});
  // One image serves as the button's press area and as the face that Refresh recolours between
  // skip and close.
  closeFace_ = button->AddComponent<engine::Image>();
  close_ = button->AddComponent<engine::Button>();
  close_->targetGraphic = closeFace_.get();
  close_->onClick.Add(*this, [this] { Close(); });
  closeLabel_ = Label(button, "Text", {0, 0}, {1, 1}, "CLOSE", 44, true);
}

void AdOverlay::Update() {
  elapsed_ += engine::Time::unscaledDeltaTime();
  // The reward is settled before the closing time is checked. A self-answering rewarded advert has
  // the same value for both, say 2 seconds, and would otherwise close unrewarded in that frame.
  if (plan_.rewardAfter >= 0 && elapsed_ >= plan_.rewardAfter) rewardGiven_ = true;
  // Returns at once, since nothing should be redrawn on an overlay that has just been destroyed.
  if (plan_.closeAfter >= 0 && elapsed_ >= plan_.closeAfter) return Close();
  Refresh();
}

float AdOverlay::Progress() const {
  const double wait = plan_.rewarded ? plan_.rewardAfter : plan_.closableAfter;
  // Covers a wait of zero, which would divide by zero, and the negative rewardAfter of an advert
  // without a reward; both show a full bar. Otherwise 7.5 of 30 seconds gives 0.25.
  if (wait <= 0) return 1;
  return static_cast<float>(std::clamp(elapsed_ / wait, 0.0, 1.0));
}

void AdOverlay::Refresh() {
  const bool closable = elapsed_ >= plan_.closableAfter;
  close_->gameObject()->SetActive(closable);
  bar_->fillAmount = Progress();
  // An advert planned without a reward stays in this state, so its button reads "SKIP" until it
  // closes.
  const bool skipping = plan_.rewarded && !rewardGiven_;
  closeLabel_->text = skipping ? "SKIP" : "CLOSE";
  closeFace_->color = skipping ? kSkipColour : kCloseColour;
  if (!plan_.rewarded) {
    const double left = plan_.closableAfter - elapsed_;
    // Rounding up keeps the countdown at 1 or more while the control is hidden: with 5 seconds to
    // wait and 3.2 elapsed, 1.8 are left and "Close in 2" is shown.
    status_->text = closable ? "Thank you!" : fmt::format("Close in {:.0f}", std::ceil(left));
    hint_->text = closable ? "You can close the advert now" : "";
    return;
  }
  if (rewardGiven_) {
    status_->text = "Reward earned!";
    hint_->text = "Close the advert to collect it";
  } else if (plan_.rewardAfter < 0) {
    status_->text = "No reward";
    hint_->text = "";
  } else {
    status_->text = fmt::format("Reward in {:.0f}", std::ceil(plan_.rewardAfter - elapsed_));
    hint_->text = "Skipping now gives no reward";
  }
}

void AdOverlay::Close() {
  // The flag is set before the callback, so a second press, the timer or a call from within
  // onClosed cannot report the outcome twice.
  if (std::exchange(closed_, true)) return;
  // Runs while the overlay still exists; the object is destroyed only after the outcome has been
  // passed on.
  if (plan_.onClosed) plan_.onClosed(rewardGiven_);
  engine::App::Get().Destroy(gameObject());
}

}  // namespace OrvelNimbra::Desktop
