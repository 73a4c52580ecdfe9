// Termination requests from the OS (Ctrl+C, a closed console, session end). On Linux they are
// delivered on the window loop; on Windows on a thread of the system, before the process ends.
#pragma once

#include <functional>

namespace korvel::platform {

void on_termination_request(std::function<void()> handler);

}  // namespace korvel::platform
