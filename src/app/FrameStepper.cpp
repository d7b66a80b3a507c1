/*
 * Shows each drawn frame one step late, so it stays readable between steps.
 */
#include "app/FrameStepper.h"

#include "engine/core/App.h"
#include "engine/platform/Window.h"

void FrameStepper::Step() {
  if (window_) {
    if (drawn_) window_->SwapBuffers();
    window_->PollEvents();
  }
  app_.Frame(kFrameSeconds);
  drawn_ = window_ != nullptr;
}
