#include "app/window/automation.h"

#include <spdlog/spdlog.h>

#include <cstring>

#include "lib/update/semver.h"

namespace korvel {

bool automation_requested(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], kAutomationFlag) == 0) return true;
  }
  return false;
}

namespace {

struct Target {
  WebKitWebView* view;
  const AppConfig* config;
};

// The session is answered with the window the user would see, not a new browsing context, so
// tests exercise the real window with its scheme, bridge and downloads.
WebKitWebView* session_view(WebKitAutomationSession*, gpointer data) {
  return static_cast<Target*>(data)->view;
}

void session_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer data) {
  const auto* target = static_cast<Target*>(data);
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, target->config->product_name.c_str());
  if (const auto version = parse_semver(target->config->version)) {
    webkit_application_info_set_version(info, version->major, version->minor, version->patch);
  }
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(session_view), data);
  spdlog::info("Session d'automatisation ouverte : {}", webkit_automation_session_get_id(session));
}

}  // namespace

void allow_automation(WebKitWebContext* context, WebKitWebView* view, const AppConfig& config) {
  static Target target;  // one main window per process
  target = {view, &config};
  webkit_web_context_set_automation_allowed(context, TRUE);
  g_signal_connect(context, "automation-started", G_CALLBACK(session_started), &target);
}

}  // namespace korvel
