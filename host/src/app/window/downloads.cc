/*
 * Gives every download of a web context a destination in the download folder and logs how it went.
 * The context's signal attaches two handlers to each new download. When WebKit asks where to
 * write, the suggested name is first reduced to a bare one and then numbered until it is free.
 */
#include "app/window/downloads.h"

#include <spdlog/spdlog.h>

#include <system_error>

#include "lib/log/path_text.h"
#include "platform/system.h"

namespace korvel {

namespace fs = std::filesystem;

// Cuts at the last slash of either kind, then strips leading dots and spaces: "../a/.env" becomes
// "env", while ".." ends up empty and becomes "telechargement".
std::string safe_download_name(const std::string& suggested) {
  std::string name = suggested;
  if (const auto slash = name.find_last_of("/\\"); slash != std::string::npos) {
    name = name.substr(slash + 1);
  }
  while (!name.empty() && (name.front() == '.' || name.front() == ' ')) name.erase(0, 1);
  return name.empty() ? "telechargement" : name;
}

fs::path unique_destination(const fs::path& dir, const std::string& name) {
  std::error_code ec;
  fs::path candidate = dir / name;
  const fs::path stem = fs::path(name).stem();
  const fs::path ext = fs::path(name).extension();
  // With "bon.pdf" taken, the next candidate is "bon (2).pdf", then "bon (3).pdf". Should exists()
  // fail, it returns false and the loop ends with the current candidate.
  for (int n = 2; fs::exists(candidate, ec); ++n) {
    candidate = dir / (stem.string() + " (" + std::to_string(n) + ")" + ext.string());
  }
  return candidate;
}

namespace {

gboolean decide_destination(WebKitDownload* download, const gchar* suggested, gpointer) {
  const fs::path dir = platform::download_dir();
  std::error_code ec;
  fs::create_directories(dir, ec);
  const fs::path destination =
      unique_destination(dir, safe_download_name(suggested ? suggested : ""));
  // The name was free a moment ago, but another program may have taken it since; the download then
  // fails instead of replacing that file.
  webkit_download_set_allow_overwrite(download, FALSE);
  webkit_download_set_destination(download, destination.c_str());
  spdlog::info("Téléchargement enregistré dans {}", quoted_path(destination));
  return TRUE;
}

void download_failed(WebKitDownload*, GError* error, gpointer) {
  spdlog::warn("Échec du téléchargement : {}", error ? error->message : "erreur inconnue");
}

void download_started(WebKitWebContext*, WebKitDownload* download, gpointer) {
  g_signal_connect(download, "decide-destination", G_CALLBACK(decide_destination), nullptr);
  g_signal_connect(download, "failed", G_CALLBACK(download_failed), nullptr);
}

}  // namespace

void handle_downloads(WebKitWebContext* context) {
  g_signal_connect(context, "download-started", G_CALLBACK(download_started), nullptr);
}

}  // namespace korvel
