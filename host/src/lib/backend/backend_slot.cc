/*
 * Taking the child out of the slot under its lock gives one caller ownership, so termination and
 * record removal happen at most once.
 */
#include "lib/backend/backend_slot.h"

#include <spdlog/spdlog.h>

#include <system_error>

namespace korvel {

void on_exit_requested(BackendRegistry& registry) {
  BackendSlot* slot = registry.slot();
  if (!slot) return;
  if (auto child = slot->take()) {
    spdlog::info("Arrêt du serveur PHP embarqué...");
    child->terminate_and_wait();
    std::error_code ec;
    if (!slot->record().empty()) std::filesystem::remove(slot->record(), ec);
  }
}

}  // namespace korvel
