#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "EngineTest.h"
#include "LoopbackHttpServer.h"

// Steps the engine while a loopback server answers on its own thread.
template <class Base>
class HttpTestBase : public Base {
 protected:
  void SetUp() override {
    // Loopback servers only: nothing may go through a proxy configured on the machine.
    ::setenv("no_proxy", "127.0.0.1", 1);
    ::setenv("NO_PROXY", "127.0.0.1", 1);
    Base::SetUp();
  }

  // Steps frames until `done` holds, letting the server thread run between frames; false when
  // it still does not hold after `maxFrames`.
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 1200) {
    for (int frame = 0; frame < maxFrames && !done(); ++frame) {
      this->Step();
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return done();
  }
};
