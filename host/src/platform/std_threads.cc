// The seam's pieces the C++ library serves alike on every system.
#include <chrono>
#include <system_error>
#include <thread>

#include "platform/system.h"

namespace korvel::platform {

void sleep_ms(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

bool start_detached(std::function<void()> fn) {
  try {
    std::thread(std::move(fn)).detach();
    return true;
  } catch (const std::system_error&) {
    return false;
  }
}

}  // namespace korvel::platform
