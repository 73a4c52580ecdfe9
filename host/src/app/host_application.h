// Builds the window and services, runs the set-up step and the window loop, stops the backend.
#pragma once

#include "app/context.h"

namespace korvel {

// Runs until the exit request and ends the process; returns only when the display cannot be
// opened (with the exit code).
int run_host_application(const AppContext& context, int argc, char** argv);

}  // namespace korvel
