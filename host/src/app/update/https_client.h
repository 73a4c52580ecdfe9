// HTTPS-only downloads for the update service.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace korvel {

struct HttpsOptions {
  std::map<std::string, std::string> headers;
  std::optional<std::string> ca_file;  // extra trust anchor (tests only)
  long timeout_seconds = 0;            // 0: no overall limit, stalls still abort
  // Called once with the announced length (0 when unknown), then with each chunk's length.
  std::function<void(std::uint64_t content_length)> on_start;
  std::function<void(std::size_t chunk)> on_chunk;
};

struct HttpsResult {
  std::string body;
  std::string error;  // French, empty on success
};

HttpsResult https_get(const std::string& url, const HttpsOptions& options);

}  // namespace korvel
