#include "app/window/engine_settings.h"

#include <spdlog/spdlog.h>

#include "platform/gpu.h"

namespace korvel {

WebKitWebContext* make_tuned_web_context(const std::string& data_dir,
                                         const std::string& cache_dir) {
  WebKitWebsiteDataManager* manager = webkit_website_data_manager_new(
      "base-data-directory", data_dir.c_str(), "base-cache-directory", cache_dir.c_str(), nullptr);
  WebKitWebContext* context = webkit_web_context_new_with_website_data_manager(manager);
  g_object_unref(manager);
  // Every file comes from memory and the page is never left: a resource cache only holds
  // copies of what the asset table already has.
  webkit_web_context_set_cache_model(context, WEBKIT_CACHE_MODEL_DOCUMENT_VIEWER);
  webkit_web_context_set_spell_checking_enabled(context, FALSE);
  return context;
}

void tune_view_settings(WebKitSettings* settings) {
  // Nothing in the interface uses these. Web Audio stays: the till beeps on a scan.
  webkit_settings_set_enable_webgl(settings, FALSE);
  webkit_settings_set_enable_media(settings, FALSE);
  webkit_settings_set_enable_media_stream(settings, FALSE);
  webkit_settings_set_enable_mediasource(settings, FALSE);
  webkit_settings_set_enable_encrypted_media(settings, FALSE);
  webkit_settings_set_enable_media_capabilities(settings, FALSE);
  webkit_settings_set_enable_webrtc(settings, FALSE);
  webkit_settings_set_enable_site_specific_quirks(settings, FALSE);
  // One page for the whole run: nothing to keep for a back navigation.
  webkit_settings_set_enable_page_cache(settings, FALSE);
  webkit_settings_set_enable_back_forward_navigation_gestures(settings, FALSE);

  // Without a GPU, accelerated compositing runs GL in software: more memory and no faster.
  if (platform::gpu_available()) {
    spdlog::info("Rendu : GPU détecté, composition accélérée.");
  } else {
    webkit_settings_set_hardware_acceleration_policy(settings,
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    spdlog::info("Rendu : aucun GPU détecté, composition accélérée désactivée.");
  }
}

}  // namespace korvel
