/*
 * Runs a mode's body and turns an exception from it into log lines, a quit event and a fixed exit
 * code.
 */
#include "app/FailSafe.h"

#include <exception>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

int FailSafe::Run(const std::function<int()>& body) {
  try {
    return body();
  } catch (...) {
    engine::Log::Exception(std::current_exception());
  }
  engine::Log::Error("The game stopped on an error; saving what it can");
  try {
    if (engine::App::Exists()) engine::Application::SendQuit();
  } catch (...) {
    // A second exception, thrown while quitting, is logged and leaves the exit code unchanged.
    engine::Log::Exception(std::current_exception());
  }
  return kExitCode;
}
