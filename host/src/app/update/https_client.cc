/*
 * Fetches one HTTPS address into memory with libcurl, blocking the calling thread until the
 * transfer ends. https_get sets up the handle, and on_data collects the body while reporting
 * progress through the optional callbacks. Failures come back as text in the result, with the body
 * emptied.
 */
#include "app/update/https_client.h"

#include <curl/curl.h>

#include <mutex>

namespace korvel {

namespace {

struct Transfer {
  CURL* curl;
  const HttpsOptions* options;
  std::string* body;
  bool started = false;
};

size_t on_data(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t n = size * count;
  // The length is known only once the headers are in, so it is read at the first chunk. An empty
  // body therefore never triggers on_start, and libcurl's -1 for an unknown length is reported as
  // 0.
  if (!t->started) {
    t->started = true;
    curl_off_t length = -1;
    curl_easy_getinfo(t->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    if (t->options->on_start)
      t->options->on_start(length > 0 ? static_cast<std::uint64_t>(length) : 0);
  }
  t->body->append(data, n);
  if (t->options->on_chunk) t->options->on_chunk(n);
  // Returning any other count would make libcurl abort the transfer.
  return n;
}

}  // namespace

HttpsResult https_get(const std::string& url, const HttpsOptions& options) {
  static std::once_flag init;
  // Calls may come from several worker threads, and the global initialisation must happen once.
  std::call_once(init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

  HttpsResult result;
  if (url.rfind("https://", 0) != 0) {
    result.error = "adresse refusée, HTTPS obligatoire : " + url;
    return result;
  }
  CURL* curl = curl_easy_init();
  if (!curl) {
    result.error = "client HTTP indisponible";
    return result;
  }
  Transfer transfer{curl, &options, &result.body};
  curl_slist* headers = nullptr;
  for (const auto& [name, value] : options.headers) {
    headers = curl_slist_append(headers, (name + ": " + value).c_str());
  }
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https");
  // Redirects are held to the same rule, so one leading to plain http fails instead of being
  // followed.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 10L);
  // Keeps libcurl from using signals for timeouts, which does not suit a process with several
  // threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 20L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  // Gives up when the speed stays below 1 byte per second for 60 seconds, which ends a stalled
  // download even with no overall limit.
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 60L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, options.timeout_seconds);
  curl_easy_setopt(curl, CURLOPT_USERAGENT, "korvel-vezav-updater");
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, on_data);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  if (options.ca_file) curl_easy_setopt(curl, CURLOPT_CAINFO, options.ca_file->c_str());

  const CURLcode code = curl_easy_perform(curl);
  long status = 0;
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
  if (code != CURLE_OK) {
    result.error = std::string("échec de la connexion : ") + curl_easy_strerror(code);
  } else if (status >= 400) {
    result.error = "le serveur a répondu " + std::to_string(status);
  }
  // An error page with status 404 has already filled the body, so it is dropped rather than
  // returned as content.
  if (!result.error.empty()) result.body.clear();
  curl_slist_free_all(headers);
  curl_easy_cleanup(curl);
  return result;
}

}  // namespace korvel
