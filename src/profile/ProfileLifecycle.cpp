/*
 * Saves the profile when the app pauses or quits, but not when it resumes.
 */
#include "profile/ProfileLifecycle.h"

#include "profile/Profile.h"

namespace Infrastructure {

void ProfileLifecycle::OnApplicationPause(bool paused) {
  if (paused) Profile::Save();
}

void ProfileLifecycle::OnApplicationQuit() {
  Profile::Save();
}

}  // namespace Infrastructure
