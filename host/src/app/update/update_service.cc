/*
 * Lets the page look for an update, download it and start its installer. check stores the release
 * metadata and gives the page a numeric rid; download exchanges that rid for one naming a verified
 * package, and install writes the package to disk and launches it. The page handles only these
 * numbers, never the package bytes. Network work runs on detached threads, so the shared resource
 * table is guarded by a mutex.
 */
#include "app/update/update_service.h"

#include <glib.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "app/update/https_client.h"
#include "lib/log/path_text.h"
#include "lib/update/minisign.h"
#include "lib/update/semver.h"
#include "platform/system.h"

namespace korvel {

namespace fs = std::filesystem;

UpdateSettings update_settings(const AppConfig& config) {
  UpdateSettings s{config.version, config.update_endpoint, config.update_pubkey,
                   config.update_platform, std::nullopt};
  // The environment can replace the endpoint, key and certificate file only in a build with
  // test_overrides; otherwise the embedded values stand.
  if (config.test_overrides) {
    if (auto v = platform::env_var("KORVEL_TEST_UPDATE_ENDPOINT")) s.endpoint = *v;
    if (auto v = platform::env_var("KORVEL_TEST_UPDATE_PUBKEY")) s.public_key = *v;
    s.ca_file = platform::env_var("KORVEL_TEST_UPDATE_CA_FILE");
  }
  return s;
}

namespace {

std::map<std::string, std::string> request_headers(const Json& args) {
  std::map<std::string, std::string> headers;
  if (args.contains("headers") && args["headers"].is_object()) {
    for (const auto& [name, value] : args["headers"].items()) {
      // Entries whose value is not a string are skipped without an error.
      if (value.is_string()) headers[name] = value.get<std::string>();
    }
  }
  return headers;
}

std::optional<long> rid_arg(const Json& args, const char* name) {
  // Only JSON integers count: 7 is accepted, while "7" and 7.5 give nothing.
  if (!args.contains(name) || !args[name].is_number_integer()) return std::nullopt;
  return args[name].get<long>();
}

// Bridge calls that touch the network run off the window loop.
void in_background(std::function<void()> work) { std::thread(std::move(work)).detach(); }

}  // namespace

// The handlers and their detached threads keep a bare this, so the service and the bridge must
// stay alive while any of them can run.
UpdateService::UpdateService(UpdateSettings settings, DesktopBridge& bridge)
    : settings_(std::move(settings)), bridge_(bridge) {
  using Reply = DesktopBridge::Reply;
  if (!settings_.enabled()) {
    spdlog::info(
        "Mises à jour désactivées : cette version n'a pas d'adresse de publication ou de clé "
        "de signature.");
  }
  // Registered even when updates are disabled, so that check can answer null instead of the page
  // getting an unknown-command error.
  bridge.add_command("plugin:updater|check", [this](const Json& args, Reply r) {
    in_background([this, args, r] { check(args, r); });
  });
  bridge.add_command("plugin:updater|download", [this](const Json& args, Reply r) {
    in_background([this, args, r] {
      auto result = download(args);
      if (auto* rid = std::get_if<long>(&result))
        r.ok(*rid);
      else
        r.fail(std::get<std::string>(result));
    });
  });
  // Runs on the thread that dispatched the call, as there is no network work here.
  bridge.add_command("plugin:updater|install", [this](const Json& args, Reply r) {
    const auto package = rid_arg(args, "bytesRid");
    if (!package) {
      r.fail("Mise à jour : paquet téléchargé inconnu");
      return;
    }
    if (auto error = install(*package))
      r.fail(*error);
    else
      r.ok(nullptr);
  });
  // Does both steps on one worker, passing the package rid straight to install, so the page gets
  // null or an error and never sees the rid.
  bridge.add_command("plugin:updater|download_and_install", [this](const Json& args, Reply r) {
    in_background([this, args, r] {
      auto result = download(args);
      if (auto* error = std::get_if<std::string>(&result)) {
        r.fail(*error);
        return;
      }
      if (auto error = install(std::get<long>(result)))
        r.fail(*error);
      else
        r.ok(nullptr);
    });
  });
}

long UpdateService::store(Resource resource) {
  std::lock_guard lock(mutex_);
  // Metadata and packages share one counter, so a rid names a single entry of one kind. Taking the
  // number and inserting happen under the same lock.
  const long rid = next_rid_++;
  resources_.emplace(rid, std::move(resource));
  return rid;
}

std::optional<UpdateService::Resource> UpdateService::lookup(long rid) {
  std::lock_guard lock(mutex_);
  const auto it = resources_.find(rid);
  if (it == resources_.end()) return std::nullopt;
  // Returns a copy, so callers can go on reading the entry after the lock is released.
  return it->second;
}

void UpdateService::check(const Json& args, DesktopBridge::Reply reply) {
  // Nothing can be newer than what this build may install: the interface shows no error.
  if (!settings_.enabled()) {
    reply.ok(nullptr);
    return;
  }
  HttpsOptions options;
  options.headers = request_headers(args);
  options.ca_file = settings_.ca_file;
  // The metadata request has an overall limit of 60 seconds; download sets none, because a large
  // package on a slow line may need longer.
  options.timeout_seconds = 60;
  const HttpsResult fetched = https_get(settings_.endpoint, options);
  if (!fetched.error.empty()) {
    spdlog::warn("Vérification de mise à jour impossible : {}", fetched.error);
    reply.fail("Vérification de mise à jour impossible : " + fetched.error);
    return;
  }
  auto parsed = parse_release_metadata(fetched.body, settings_.platform_key);
  if (auto* error = std::get_if<std::string>(&parsed)) {
    reply.fail("Vérification de mise à jour impossible : " + *error);
    return;
  }
  const auto& meta = std::get<ReleaseMetadata>(parsed);
  const auto offered = parse_semver(meta.version);
  const auto current = parse_semver(settings_.current_version);
  // Only a strictly higher version is offered: with 1.4.0 installed, 1.4.0 and 1.3.9 give null and
  // 1.4.1 goes on. A version that cannot be parsed also gives null, not an error.
  if (!offered || !current || !(*offered > *current)) {
    reply.ok(nullptr);
    return;
  }
  spdlog::info("Mise à jour disponible : {}", meta.version);
  // Storing the metadata here creates the rid that the page later passes to download.
  const Json description{
      {"rid", store(meta)},      {"currentVersion", settings_.current_version},
      {"version", meta.version}, {"date", meta.pub_date},
      {"body", meta.notes},      {"rawJson", Json::parse(meta.raw, nullptr, false)}};
  reply.ok(description);
}

std::variant<long, std::string> UpdateService::download(const Json& args) {
  const auto rid = rid_arg(args, "rid");
  const auto resource = rid ? lookup(*rid) : std::nullopt;
  // A rid that is unknown, or that names a downloaded package, leaves meta null and gets the same
  // answer.
  const auto* meta = resource ? std::get_if<ReleaseMetadata>(&*resource) : nullptr;
  if (!meta) return std::string("Mise à jour inconnue : relancez la vérification");

  // Progress is optional: without a channel name no callbacks are set and no events are sent.
  const std::string channel = args.contains("onEvent") && args["onEvent"].is_string()
                                  ? args["onEvent"].get<std::string>()
                                  : "";
  HttpsOptions options;
  options.headers = request_headers(args);
  options.ca_file = settings_.ca_file;
  if (!channel.empty()) {
    options.on_start = [this, channel](std::uint64_t length) {
      bridge_.emit_channel(channel, {{"event", "Started"}, {"data", {{"contentLength", length}}}});
    };
    options.on_chunk = [this, channel](std::size_t chunk) {
      bridge_.emit_channel(channel, {{"event", "Progress"}, {"data", {{"chunkLength", chunk}}}});
    };
  }
  // The callbacks run on this worker during the transfer; emit_channel passes their events to the
  // window loop.
  HttpsResult fetched = https_get(meta->url, options);
  if (!fetched.error.empty())
    return "Téléchargement de la mise à jour impossible : " + fetched.error;
  // Finished means that the transfer is complete. The signature is checked afterwards, so the call
  // can still fail after this event.
  if (!channel.empty()) bridge_.emit_channel(channel, {{"event", "Finished"}});

  // Checks the signature over the complete downloaded bytes. A package is stored only after this
  // passes, and install accepts nothing but stored packages.
  if (auto reason = minisign_verify(settings_.public_key, meta->signature, fetched.body)) {
    spdlog::warn("Mise à jour {} refusée : {}", meta->version, *reason);
    return "Mise à jour refusée : " + *reason;
  }
  return store(VerifiedPackage{meta->version, std::move(fetched.body)});
}

// Returns an error text, or nothing once the installer has been started; its own outcome is not
// reported.
std::optional<std::string> UpdateService::install(long package_rid) {
  const auto resource = lookup(package_rid);
  const auto* package = resource ? std::get_if<VerifiedPackage>(&*resource) : nullptr;
  // The rid from check does not work here, because it names metadata and not a package.
  if (!package) return "Mise à jour : paquet téléchargé inconnu";

  // A private folder, so nobody can swap the verified installer before it starts.
  GError* error = nullptr;
  // GLib replaces the X characters to make a new folder that only the current user can enter.
  gchar* dir = g_dir_make_tmp("korvel-update-XXXXXX", &error);
  if (!dir) {
    std::string message = error ? error->message : "dossier temporaire indisponible";
    g_clear_error(&error);
    return "Installation de la mise à jour impossible : " + message;
  }
  const fs::path installer = fs::path(dir) / ("korvel-vezav-" + package->version + "-installer");
  g_free(dir);
  {
    // The inner block closes the stream before the launch, since Linux refuses to execute a file
    // that is still open for writing.
    std::ofstream out(installer, std::ios::binary | std::ios::trunc);
    out << package->bytes;
    if (!out) return std::string("Installation de la mise à jour impossible : écriture refusée");
  }
  std::error_code ec;
  // A newly written file is not executable, so the owner gets full rights and everyone else none.
  fs::permissions(installer, fs::perms::owner_all, fs::perm_options::replace, ec);

  platform::LaunchSpec spec;
  spec.argv = {installer.string()};
  spec.working_dir = installer.parent_path();
  spec.own_process_group = true;  // the installer outlives the host
  auto launched = platform::launch(spec);
  if (!launched.child) return "Lancement de l'installateur impossible : " + launched.error;
  spdlog::info("Installateur de la mise à jour {} lancé : {}", package->version,
               quoted_path(installer));
  // Shared ownership keeps the child object alive in the waiting closure after install returns.
  // Waiting for the child in the background lets its exit be collected without blocking the window
  // loop.
  std::shared_ptr<platform::ChildProcess> child = std::move(launched.child);
  platform::start_detached([child] { child->wait(); });
  return std::nullopt;
}

}  // namespace korvel
