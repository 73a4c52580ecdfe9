// The one piece of shared host state: the running backend server, if any.
#pragma once

#include <memory>
#include <mutex>
#include <optional>

#include "platform/system.h"

namespace korvel {

class BackendSlot {
 public:
  explicit BackendSlot(std::unique_ptr<platform::ChildProcess> child) : child_(std::move(child)) {}

  std::unique_ptr<platform::ChildProcess> take() {
    std::lock_guard lock(mutex_);
    return std::move(child_);
  }

 private:
  std::mutex mutex_;
  std::unique_ptr<platform::ChildProcess> child_;
};

// Registered once per run by the set-up step; read by the exit handler.
class BackendRegistry {
 public:
  void register_slot(std::unique_ptr<platform::ChildProcess> child) {
    if (!slot_) slot_.emplace(std::move(child));
  }
  BackendSlot* slot() { return slot_ ? &*slot_ : nullptr; }

 private:
  std::optional<BackendSlot> slot_;
};

// On the exit request: stop the server the set-up step started. A second call does nothing.
void on_exit_requested(BackendRegistry& registry);

}  // namespace korvel
