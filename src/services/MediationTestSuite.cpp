/*
 * Registers a console command whose handler only writes a log line; no suite opens from here.
 */
#include "services/MediationTestSuite.h"

#include "engine/core/Log.h"
#include "framework/ConsoleAttribute.h"

CONSOLE_COMMAND(Infrastructure::MediationTestSuite::Launch, "Test", "AdMob", "");

namespace Infrastructure {

void MediationTestSuite::Launch() {
  engine::Log::Info("[Ad] The mediation test suite exists only on phones");
}

}  // namespace Infrastructure
