#pragma once

namespace engine {
class App;
class Window;
}  // namespace engine

class ReplayPacer;

// Runs the frames of the driver and the headless modes on the virtual 60 fps clock (a replay:
// on its recorded frame times): in the window it shows the previous frame and takes the
// window's events first; a run being recorded or replayed is recorded or checked after each
// frame.
class FrameStepper {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60.0;

  // The window may be null.
  FrameStepper(engine::App& app, engine::Window* window) : app_(app), window_(window) {}

  void Step();
  // Shows the frame drawn and not shown yet, if any.
  void Show();
  // In the window, the pacer holds each frame until it is due (a replay at real speed).
  void SetPacer(ReplayPacer* pacer) { pacer_ = pacer; }

  engine::App& app() const { return app_; }
  engine::Window* window() const { return window_; }
  // Whether a frame was drawn in the window and not shown yet (a screenshot reads it).
  bool drawn() const { return drawn_; }

 private:
  engine::App& app_;
  engine::Window* window_;
  ReplayPacer* pacer_ = nullptr;
  bool drawn_ = false;
};
