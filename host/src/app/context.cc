/*
 * Builds the application context on a separate thread and returns it through locals the worker
 * fills by reference. An empty result comes with a message in error.
 */
#include "app/context.h"

#include "app/window/embedded_assets.h"
#include "platform/system.h"

namespace korvel {

namespace {

constexpr std::size_t kContextStackBytes = 8 * 1024 * 1024;

}  // namespace

std::optional<AppContext> build_context_on_large_stack(std::string& error) {
  std::optional<AppContext> context;
  const bool ran = platform::run_on_thread(kContextStackBytes, [&] {
    try {
      AssetTable assets = embedded_assets();
      if (!assets.find("/index.html")) {
        error = "la table des fichiers de l'interface ne contient pas /index.html";
        return;
      }
      context.emplace(AppContext{app_config(), assets, main_window_permissions()});
    } catch (const std::exception& e) {
      // Exceptions are turned into text inside the worker, because they would not reach the
      // calling thread by themselves.
      error = e.what();
    }
  });
  if (!ran) error = "impossible de créer le fil de construction du contexte";
  return context;
}

}  // namespace korvel
