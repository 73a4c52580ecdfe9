// What a window's page may call through the desktop bridge.
#pragma once

#include <set>
#include <string>

namespace korvel {

class Permissions {
 public:
  explicit Permissions(std::set<std::string> allowed) : allowed_(std::move(allowed)) {}
  bool allows(const std::string& command) const { return allowed_.contains(command); }

 private:
  std::set<std::string> allowed_;
};

// The main window: application queries, window queries and actions, and the update commands.
// The process-control and logging services are deliberately absent.
Permissions main_window_permissions();

}  // namespace korvel
