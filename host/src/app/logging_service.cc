/*
 * Builds the process-wide logger from a stdout sink and, when possible, a rotating file sink.
 * Making it the default sends the plain spdlog calls of the other services here.
 */
#include "app/logging_service.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <vector>

#include "platform/system.h"

namespace korvel {

std::optional<std::filesystem::path> install_logging_service(const std::string& identifier) {
  std::vector<spdlog::sink_ptr> sinks{std::make_shared<spdlog::sinks::stdout_sink_mt>()};
  std::optional<std::filesystem::path> file;
  if (const auto state = platform::local_state_dir()) {
    const auto dir = *state / identifier / "logs";
    std::error_code ec;
    // The error code is ignored on purpose: if the folder is missing, opening the file below
    // throws and stdout remains.
    std::filesystem::create_directories(dir, ec);
    try {
      file = dir / "korvel-vezav.log";
      sinks.push_back(std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file->string(),
                                                                             kLogFileMaxBytes, 1));
    } catch (const spdlog::spdlog_ex&) {
      file.reset();  // records then go to stdout only
    }
  }
  auto logger = std::make_shared<spdlog::logger>("app_lib", sinks.begin(), sinks.end());
  logger->set_pattern("[%Y-%m-%d][%H:%M:%S][%n][%l] %v");
  logger->set_level(spdlog::level::info);
  // Each record at info or above is flushed at once, so it is not left in a buffer if the process
  // ends abruptly.
  logger->flush_on(spdlog::level::info);
  spdlog::set_default_logger(logger);
  return file;
}

}  // namespace korvel
