/*
 * Runs one frame at a time, taking its length from the active replayer or else the fixed clock,
 * with the recording and replay hooks around it.
 */
#include "app/FrameStepper.h"

#include "app/ReplayPacer.h"
#include "app/RunRecorder.h"
#include "app/RunReplayer.h"
#include "engine/core/App.h"
#include "engine/platform/Window.h"

void FrameStepper::Step() {
  auto* replayer = RunReplayer::active();
  const double seconds = replayer ? replayer->FrameSeconds() : kFrameSeconds;
  if (window_) {
    Show();
    if (pacer_) pacer_->Wait(seconds);
    window_->PollEvents();
  }
  if (replayer) replayer->BeforeFrame();
  app_.Frame(seconds);
  // The new frame stays unshown until Show or the next Step swaps it in.
  drawn_ = window_ != nullptr;
  if (auto* recorder = RunRecorder::active()) recorder->AfterFrame();
  if (replayer) replayer->AfterFrame();
}

void FrameStepper::Show() {
  if (!drawn_) return;
  window_->SwapBuffers();
  drawn_ = false;
}
