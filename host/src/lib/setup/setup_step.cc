/*
 * Start-up runs from logging to backend search, then either stops in online mode or goes on to
 * lock, provision and launch. Each standalone step feeds the next: the root gives the lock file
 * and the data area, and the PHP found gives the php.ini setup that the backend is started with.
 * The lock must come before provisioning, and it leaves inside the result, so the caller decides
 * how long it is held.
 */
#include "lib/setup/setup_step.h"

#include "lib/backend/backend_launch.h"
#include "lib/data/data_area.h"
#include "lib/log/path_text.h"
#include "lib/php/php_ini.h"
#include "lib/php/php_search.h"
#include "platform/system.h"

namespace korvel {

namespace {

// One host per data area: two servers and two start-up syncs on one database would fight.
// Never aborts the start for a lock that cannot be taken for another reason.
SetupResult lock_data_area(const std::filesystem::path& root, const StartupLog& log) {
  std::error_code ec;
  // With ec the call does not throw. A folder that could not be created shows up just below, as a
  // lock file that cannot be opened.
  std::filesystem::create_directories(root, ec);
  platform::LockAttempt attempt = platform::try_lock_file(root / "korvel.lock");
  if (attempt.held_elsewhere) {
    log.write(root, "Korvel Vezav est déjà ouvert sur la zone de données " + quoted_path(root) +
                        " : cette seconde instance se ferme.");
    return {.outcome = SetupOutcome::kAlreadyRunning, .instance_lock = nullptr};
  }
  if (!attempt.lock) {
    log.write(root, "Avertissement: verrou de la zone de données indisponible (" + attempt.error +
                        ") : une seconde instance ne serait pas détectée.");
  }
  // The lock may be null here although the outcome is kDone, so a null lock must not be read as a
  // failure.
  return {.outcome = SetupOutcome::kDone, .instance_lock = std::move(attempt.lock)};
}

}  // namespace

SetupResult run_setup_step(const std::string& identifier, const InstallLocation& where,
                           const StartupLog& log, BackendRegistry& registry) {
  log.write(std::nullopt, "=== Démarrage de Korvel Desktop ===");
  if (where.executable) log.write(std::nullopt, "Executable: " + quoted_path(*where.executable));
  log.write(std::nullopt, where.resource_dir
                              ? "Resource directory: Some(" + quoted_path(*where.resource_dir) + ")"
                              : std::string("Resource directory: None"));

  const auto backend_dir = find_backend_directory(identifier, where);
  if (!backend_dir) {
    log.write(std::nullopt, "Aucun backend local détecté -> Mode Vezav en ligne.");
    // This path returns the default result, kDone without a lock: online instances do not exclude
    // each other.
    registry.register_slot(nullptr);
    return {};
  }
  log.write(std::nullopt, "Backend directory trouvé: " + quoted_path(*backend_dir));

  const auto root = data_area_root(platform::roaming_data_dir(), platform::temp_dir(), identifier);
  SetupResult result = lock_data_area(root, log);
  // Leaving before provisioning keeps a second instance from writing to an area in use. No slot
  // has been registered on this path.
  if (result.outcome != SetupOutcome::kDone) return result;
  const DataArea area = provision_data_area(root, *backend_dir, log);

  const auto& layout = platform::php_layout();
  const auto php_binary = find_php(where.resource_dir, base_directories(where), layout);
  log.write(area.root, "Binaire PHP détecté: " + quoted_path(php_binary));
  const PhpSetup php = prepare_php_ini(php_binary, area.root, area.logs, layout,
                                       platform::env_var("PATH"), platform::path_list_separator());
  log.write(area.root, "Fichier php.ini préparé: " + quoted_path(php.ini_path));

  if (!start_local_backend(area, php, *backend_dir, log, registry)) {
    // Only the outcome changes, so the lock stays held while the caller handles the failure.
    result.outcome = SetupOutcome::kThreadFailed;
  }
  return result;
}

}  // namespace korvel
