#pragma once

#include "ui/UiResourcePresenter.h"

// The counter of the player's score: the profile's, or the running level's total.
class UiScoresPresenter : public Brevon::UiResourcePresenter<UiScoresPresenter> {
 public:
  template <class F>
  void Fields(F& f) {
    UiResourcePresenter::Fields(f);
  }

  int Value() const override;
};
