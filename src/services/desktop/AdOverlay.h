#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
class RectTransform;
}  // namespace engine

namespace OrvelNimbra::Desktop {

// The desktop SDK's full-screen advert, drawn over the game on a canvas of its own. A rewarded
// one counts down to its reward; the player may close it at any time (early: no reward). An
// interstitial offers its close control after a moment. Counts unscaled time, since game time
// stands still while it is up. Self-answering adverts close on their own after a while.
class AdOverlay : public engine::Component {
 public:
  struct Plan {
    bool rewarded = false;
    // Unscaled seconds until the reward; negative for none.
    double rewardAfter = -1;
    // Unscaled seconds until the close control shows.
    double closableAfter = 0;
    // Unscaled seconds until it closes by itself; negative to wait for the player.
    double closeAfter = -1;
    std::function<void()> onRewarded;
    std::function<void()> onClosed;
  };

  static constexpr int kSortingOrder = 32000;

  // Opens an overlay on the root object "NimbraAdvert".
  static AdOverlay* Open(Plan plan);
  // The bottom strip of a shown banner, on the root object "NimbraBanner".
  static void ShowBanner();
  static void HideBanner();

  void Update() override;
  // Ends the advert: the close answer, then the overlay goes.
  void Close();

 private:
  void Build();
  void Refresh();

  Plan plan_;
  double elapsed_ = 0;
  bool rewardGiven_ = false;
  bool closed_ = false;
  engine::Ref<engine::Text> status_;
  engine::Ref<engine::Button> close_;
};

}  // namespace OrvelNimbra::Desktop
