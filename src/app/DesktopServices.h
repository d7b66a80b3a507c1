#pragma once

#include <string>
#include <vector>

// The options that set up the desktop stand-in of the services SDK.
struct DesktopServicesOptions {
  // A file or an http(s) address of remote values.
  std::string remoteConfig;
  std::string cloudDir;
  // "key=value" settings of the stand-in.
  std::vector<std::string> settings;
};

// Installs the stand-in as the App's Java bridge, before the boot. The player answers the
// adverts in the window unless a setting says otherwise; without the player, store and social
// pages are only logged, never handed to the desktop's opener. False, with the reason on standard
// error, when a setting does not apply.
bool InstallDesktopServices(const DesktopServicesOptions& options, bool player);
