#include "lib/setup/setup_step.h"

#include "lib/backend/backend_launch.h"
#include "lib/data/data_area.h"
#include "lib/log/path_text.h"
#include "lib/php/php_ini.h"
#include "lib/php/php_search.h"
#include "platform/system.h"

namespace korvel {

bool run_setup_step(const std::string& identifier, const InstallLocation& where,
                    const StartupLog& log, BackendRegistry& registry) {
  log.write(std::nullopt, "=== Démarrage de Korvel Desktop ===");
  if (where.executable) log.write(std::nullopt, "Executable: " + quoted_path(*where.executable));
  log.write(std::nullopt, where.resource_dir
                              ? "Resource directory: Some(" + quoted_path(*where.resource_dir) + ")"
                              : std::string("Resource directory: None"));

  const auto backend_dir = find_backend_directory(identifier, where);
  if (!backend_dir) {
    log.write(std::nullopt, "Aucun backend local détecté -> Mode Vezav en ligne.");
    registry.register_slot(nullptr);
    return true;
  }
  log.write(std::nullopt, "Backend directory trouvé: " + quoted_path(*backend_dir));

  const auto root = data_area_root(platform::roaming_data_dir(), platform::temp_dir(), identifier);
  const DataArea area = provision_data_area(root, *backend_dir, log);

  const auto& layout = platform::php_layout();
  const auto php_binary = find_php(where.resource_dir, base_directories(where), layout);
  log.write(area.root, "Binaire PHP détecté: " + quoted_path(php_binary));
  const PhpSetup php = prepare_php_ini(php_binary, area.root, area.logs, layout,
                                       platform::env_var("PATH"), platform::path_list_separator());
  log.write(area.root, "Fichier php.ini préparé: " + quoted_path(php.ini_path));

  return start_local_backend(area, php, *backend_dir, log, registry);
}

}  // namespace korvel
