#pragma once

#include "ui/UiResourcePresenter.h"

// The counter of the player's coins: the profile's, or the running level's start plus grabbed.
class UiCoinsPresenter : public Brevon::UiResourcePresenter<UiCoinsPresenter> {
 public:
  template <class F>
  void Fields(F& f) {
    UiResourcePresenter::Fields(f);
  }

  int Value() const override;
};
