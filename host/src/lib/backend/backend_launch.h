// Starting the local backend: server launch, readiness wait, initialisation worker.
#pragma once

#include <filesystem>
#include <string>

#include "lib/backend/backend_slot.h"
#include "lib/data/data_area.h"
#include "lib/log/startup_log.h"
#include "lib/php/php_ini.h"

namespace korvel {

bool is_blank(const std::string& text);

// Decodes child output as UTF-8, replacing invalid sequences with U+FFFD.
std::string valid_utf8(const std::string& bytes);

// Never fails: every outcome is logged and the window opens regardless. Launches the server on
// the calling thread and registers it, then returns: workers wait for it to answer and run the
// initialisation command. Returns false only when a worker thread cannot be created (fatal for
// the caller).
bool start_local_backend(const DataArea& area, const PhpSetup& php,
                         const std::filesystem::path& backend_dir, const StartupLog& log,
                         BackendRegistry& registry);

}  // namespace korvel
