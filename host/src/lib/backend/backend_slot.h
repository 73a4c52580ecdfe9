// The one piece of shared host state: the running backend server, if any.
#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/system.h"

namespace korvel {

class BackendSlot {
 public:
  // record: the file naming the running server, removed once it is stopped (empty: none).
  BackendSlot(std::unique_ptr<platform::ChildProcess> child, std::filesystem::path record)
      : child_(std::move(child)), record_(std::move(record)) {}

  std::unique_ptr<platform::ChildProcess> take() {
    std::lock_guard lock(mutex_);
    return std::move(child_);
  }
  bool running() {
    std::lock_guard lock(mutex_);
    return child_ != nullptr;
  }
  // The exit status once the server has ended by itself, which also empties the slot; nothing
  // while it runs or once the exit handler has taken it.
  std::optional<std::string> ended() {
    std::lock_guard lock(mutex_);
    if (!child_) return std::nullopt;
    auto status = child_->ended();
    if (status) child_.reset();
    return status;
  }
  const std::filesystem::path& record() const { return record_; }

 private:
  std::mutex mutex_;
  std::unique_ptr<platform::ChildProcess> child_;
  std::filesystem::path record_;
};

// Registered once per run by the set-up step; read by the exit handler.
class BackendRegistry {
 public:
  void register_slot(std::unique_ptr<platform::ChildProcess> child,
                     std::filesystem::path record = {}) {
    if (!slot_) slot_.emplace(std::move(child), std::move(record));
  }
  BackendSlot* slot() { return slot_ ? &*slot_ : nullptr; }

 private:
  std::optional<BackendSlot> slot_;
};

// On the exit request: stop the server the set-up step started and remove its record. A second
// call does nothing.
void on_exit_requested(BackendRegistry& registry);

}  // namespace korvel
