#include "app/FrameStepper.h"

#include "app/RunRecorder.h"
#include "app/RunReplayer.h"
#include "engine/core/App.h"
#include "engine/platform/Window.h"

void FrameStepper::Step() {
  if (window_) {
    if (drawn_) window_->SwapBuffers();
    window_->PollEvents();
  }
  if (auto* replayer = RunReplayer::active()) replayer->BeforeFrame();
  app_.Frame(kFrameSeconds);
  drawn_ = window_ != nullptr;
  if (auto* recorder = RunRecorder::active()) recorder->AfterFrame();
  if (auto* replayer = RunReplayer::active()) replayer->AfterFrame();
}
