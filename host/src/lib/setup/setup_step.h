// The set-up step run once when the window loop is ready. It never aborts start-up.
#pragma once

#include <string>

#include "lib/backend/backend_slot.h"
#include "lib/log/startup_log.h"
#include "lib/mode/backend_search.h"

namespace korvel {

// Logs the start, decides the mode and, in standalone mode, provisions the data area, writes
// php.ini and starts the local backend. Returns false only on a fatal thread-creation failure.
bool run_setup_step(const std::string& identifier, const InstallLocation& where,
                    const StartupLog& log, BackendRegistry& registry);

}  // namespace korvel
