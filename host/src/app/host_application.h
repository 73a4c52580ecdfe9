// Builds the window and services, runs the set-up step and the window loop, stops the backend.
#pragma once

#include "app/context.h"

namespace korvel {

// Returns the process exit code.
int run_host_application(const AppContext& context, int argc, char** argv);

}  // namespace korvel
