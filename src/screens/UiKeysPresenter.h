#pragma once

#include "ui/UiResourcePresenter.h"

// The counter of the player's keys: the profile's, or the running level's start plus grabbed.
class UiKeysPresenter : public Brevon::UiResourcePresenter<UiKeysPresenter> {
 public:
  template <class F>
  void Fields(F& f) {
    UiResourcePresenter::Fields(f);
  }

  int Value() const override;
};
