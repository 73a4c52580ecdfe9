// The start-up log writer shared by every set-up stage and the initialisation worker.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace korvel {

// "[<seconds>.<millis>] message\n"; "[0.000] ..." when the clock reads before 1970.
std::string format_startup_line(std::chrono::system_clock::time_point now,
                                const std::string& message);

class StartupLog {
 public:
  explicit StartupLog(std::filesystem::path temp_dir) : temp_dir_(std::move(temp_dir)) {}

  // Appends to the temporary-directory log, to <data area>/logs when given, and passes the
  // message to the logging service. File errors are ignored.
  void write(const std::optional<std::filesystem::path>& data_area,
             const std::string& message) const;

  std::filesystem::path temp_log_path() const;
  static std::filesystem::path data_area_log_path(const std::filesystem::path& data_area);

 private:
  std::filesystem::path temp_dir_;
};

}  // namespace korvel
