#pragma once

// The game's update order in one place: lower runs first within each step of the frame, and
// components without one run at 0 in creation order.
namespace Brevon::ExecutionOrder {

// Fits the canvas before any screen reads its size.
constexpr int kGameCanvas = -9999;
// Routes the back key and opens screens before they update.
constexpr int kGameManager = -1000;
// Hides first-level views before the other creation callbacks see them.
constexpr int kUiViewOnLevel = -500;
// The on-screen buttons update the input hub before the game reads it.
constexpr int kInputScreenButton = -100;
// The playing state applies the player controller's drag of this frame.
constexpr int kStatePlaying = 50;
// The level run's driver reads the frame's outcome after the game has updated.
constexpr int kLevelRun = 100;
// The autoplay bot reads the screens after the game has updated.
constexpr int kAutoplay = 100;

}  // namespace Brevon::ExecutionOrder
