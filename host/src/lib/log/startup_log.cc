/*
 * Formats one timestamped line, appends it to one or two files, then hands the bare message to
 * spdlog. Each append opens and closes its file again, so calls share no handle or lock.
 */
#include "lib/log/startup_log.h"

#include <spdlog/spdlog.h>

#include <cstdio>
#include <fstream>
#include <system_error>

namespace korvel {

namespace fs = std::filesystem;

std::string format_startup_line(std::chrono::system_clock::time_point now,
                                const std::string& message) {
  using namespace std::chrono;
  const auto since_epoch = duration_cast<milliseconds>(now.time_since_epoch()).count();
  char stamp[32] = "0.000";
  if (since_epoch >= 0) {
    // The zero padding keeps the fraction right: 12005 ms becomes 12.005, not 12.5.
    std::snprintf(stamp, sizeof stamp, "%lld.%03lld", static_cast<long long>(since_epoch / 1000),
                  static_cast<long long>(since_epoch % 1000));
  }
  return "[" + std::string(stamp) + "] " + message + "\n";
}

namespace {

// One append call per line: lines from the two writer threads never interleave.
void append_line(const fs::path& file, const std::string& line) {
  std::ofstream out;
  // Must come before open(): libstdc++ honours the request only while no file is open.
  out.rdbuf()->pubsetbuf(nullptr, 0);  // no buffer: the whole line goes out in one write
  out.open(file, std::ios::binary | std::ios::app);
  out.write(line.data(), static_cast<std::streamsize>(line.size()));
}

}  // namespace

fs::path StartupLog::temp_log_path() const { return temp_dir_ / "korvel_standalone.log"; }

fs::path StartupLog::data_area_log_path(const fs::path& data_area) {
  return data_area / "logs" / "korvel_startup.log";
}

void StartupLog::write(const std::optional<fs::path>& data_area, const std::string& message) const {
  const std::string line = format_startup_line(std::chrono::system_clock::now(), message);
  append_line(temp_log_path(), line);
  if (data_area) {
    std::error_code ec;
    // This logs directory sits beside storage and is not DataArea::logs, so provisioning does not
    // create it; without this step the append could not open its file.
    fs::create_directories(*data_area / "logs", ec);
    append_line(data_area_log_path(*data_area), line);
  }
  spdlog::info("{}", message);
}

}  // namespace korvel
