#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace OrvelNimbra::Desktop {

// The desktop SDK's full-screen advert, drawn opaque over the game on a canvas of its own. A
// rewarded one counts down to its reward on a bar; the player may skip it at any time (early:
// no reward) and closes it once earned. An interstitial offers its close control after a
// moment. Counts unscaled time, since game time stands still while it is up. Self-answering
// adverts close on their own after a while.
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
    // Called once when it closes, with whether the reward was earned.
    std::function<void(bool earned)> onClosed;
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
  void BuildCard(engine::GameObject* root);
  void BuildCloseControl(engine::GameObject* root);
  void Refresh();
  // The share of the wait (to the reward, or to the close control) that has passed.
  float Progress() const;

  Plan plan_;
  double elapsed_ = 0;
  bool rewardGiven_ = false;
  bool closed_ = false;
  engine::Ref<engine::Text> status_;
  engine::Ref<engine::Text> hint_;
  engine::Ref<engine::Image> bar_;
  engine::Ref<engine::Button> close_;
  engine::Ref<engine::Image> closeFace_;
  engine::Ref<engine::Text> closeLabel_;
};

}  // namespace OrvelNimbra::Desktop
