#pragma once

#include "framework/Base.h"

namespace Brevon {

// A screen: a full-screen state or a popup, created from its template under "States/".
class GameState : public Base {
 public:
  // Prepares the screen for closing; returns after how many seconds it may be destroyed.
  virtual float PreClose();
  // The screen's answer to the back key.
  virtual void Back();
  // Names the object after the screen type, the name its template is stored under.
  virtual void Reset();
};

}  // namespace Brevon
