#pragma once

#include <string>

// How a bot player of some skill falls short of the fit policy: it sees each change of shape
// the road asks for `reactionSeconds` late, heads for the wrong shape on a share of them (for
// `wrongSeconds`, then corrects), and is later still on another share (by `lateSeconds`).
// All zero is the fit policy itself.
struct SkillProfile {
  std::string name;
  float reactionSeconds = 0;
  // Shares of the changes of shape, 0 to 1.
  float wrongRate = 0;
  float lateRate = 0;
  float wrongSeconds = 0;
  float lateSeconds = 0;

  template <class F>
  void Fields(F& f) {
    f("name", name);
    f("reactionSeconds", reactionSeconds);
    f("wrongRate", wrongRate);
    f("lateRate", lateRate);
    f("wrongSeconds", wrongSeconds);
    f("lateSeconds", lateSeconds);
  }
};
