// The set-up step run once when the window loop is ready. It never aborts start-up.
#pragma once

#include <memory>
#include <string>

#include "lib/backend/backend_slot.h"
#include "lib/log/startup_log.h"
#include "lib/mode/backend_search.h"
#include "platform/system.h"

namespace korvel {

enum class SetupOutcome {
  kDone,
  kAlreadyRunning,  // another host runs on the same data area: this one must end
  kThreadFailed,    // the initialisation worker could not be created: fatal
};

struct SetupResult {
  SetupOutcome outcome = SetupOutcome::kDone;
  std::unique_ptr<platform::FileLock> instance_lock;  // held for the whole run
};

// Logs the start, decides the mode and, in standalone mode, takes the data area's instance
// lock, provisions the data area, writes php.ini and starts the local backend.
SetupResult run_setup_step(const std::string& identifier, const InstallLocation& where,
                           const StartupLog& log, BackendRegistry& registry);

}  // namespace korvel
