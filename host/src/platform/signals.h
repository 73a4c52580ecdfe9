// Termination requests from the OS (Ctrl+C, session end), delivered on the window loop.
#pragma once

#include <functional>

namespace korvel::platform {

void on_termination_request(std::function<void()> handler);

}  // namespace korvel::platform
