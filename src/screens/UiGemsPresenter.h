#pragma once

#include "ui/UiResourcePresenter.h"

// The counter of the player's gems: the profile's, or the running level's start plus grabbed.
class UiGemsPresenter : public Brevon::UiResourcePresenter<UiGemsPresenter> {
 public:
  template <class F>
  void Fields(F& f) {
    UiResourcePresenter::Fields(f);
  }

  int Value() const override;
};
