#pragma once

#include "framework/Base.h"

// Beside a button: plays the click sound on every click; without a button it removes itself.
class UiButtonSound : public Brevon::Base {
 public:
  template <class F>
  void Fields(F& /*f*/) {}

  void Start() override;
};
