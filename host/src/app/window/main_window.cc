/*
 * Builds the main window around one web view and keeps that view, and the popups it opens, on the
 * application's own pages. The constructor prepares the web context first, because the view is
 * bound to it at creation, and then applies settings, bridge and signal handlers. Nothing is
 * loaded until load() is called, so these are in place before the first page. Each navigation then
 * passes through one policy handler, which lets it proceed, hands it to the system or drops it.
 */
#include "app/window/main_window.h"

#include <spdlog/spdlog.h>

#include "app/window/asset_scheme.h"
#include "app/window/automation.h"
#include "app/window/downloads.h"
#include "app/window/engine_settings.h"
#include "platform/system.h"

namespace korvel {

// The match is a case-sensitive prefix test. "http:" is not in the list, so a plain http link is
// refused rather than opened.
bool is_external_link(const std::string& uri) {
  for (const char* scheme : {"https:", "tel:", "whatsapp:"}) {
    if (uri.starts_with(scheme)) return true;
  }
  return false;
}

namespace {

bool stays_in_app(const std::string& uri) {
  return uri.starts_with(kAssetOrigin) || uri.empty() || uri == "about:blank" ||
         uri.starts_with(std::string("blob:") + kAssetOrigin);
}

void open_externally(const std::string& uri) {
  GError* error = nullptr;
  if (!g_app_info_launch_default_for_uri(uri.c_str(), nullptr, &error)) {
    spdlog::warn("Impossible d'ouvrir le lien externe {} : {}", uri,
                 error ? error->message : "erreur inconnue");
    g_clear_error(&error);
  }
}

// The bridge is visible to whatever the view shows, so the view never leaves the asset origin.
gboolean decide_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                       WebKitPolicyDecisionType type, gpointer) {
  // Response decisions are a different class from navigation ones, so they must be dealt with
  // before the cast below. Returning FALSE leaves the choice to WebKit's default.
  if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) {
    auto* response = WEBKIT_RESPONSE_POLICY_DECISION(decision);
    if (!webkit_response_policy_decision_is_mime_type_supported(response)) {
      // A type the view cannot display becomes a download, which then goes through the handlers
      // set by handle_downloads().
      webkit_policy_decision_download(decision);
      return TRUE;
    }
    return FALSE;
  }
  auto* navigation = WEBKIT_NAVIGATION_POLICY_DECISION(decision);
  WebKitNavigationAction* action =
      webkit_navigation_policy_decision_get_navigation_action(navigation);
  const std::string uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  if (stays_in_app(uri)) return FALSE;
  if (is_external_link(uri)) {
    open_externally(uri);
  } else {
    spdlog::warn("Navigation refusée hors de l'application : {}", uri);
  }
  // Reached for external links too: the system's handler has the address by now, and the view
  // stays on its current page.
  webkit_policy_decision_ignore(decision);
  return TRUE;
}

// Declared early because create_popup() and watch() refer to each other: a popup opened from a
// popup gets the same handlers.
void watch(WebKitWebView* view);

void show_popup(WebKitWebView* popup, gpointer) {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 900, 700);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(popup));
  g_object_bind_property(popup, "title", window, "title", G_BINDING_DEFAULT);
  gtk_widget_show_all(window);
}

// Destroying the toplevel takes the contained view with it. For a popup that was never shown, the
// toplevel is the view itself.
void close_popup(WebKitWebView* popup, gpointer) {
  gtk_widget_destroy(gtk_widget_get_toplevel(GTK_WIDGET(popup)));
}

// window.open() inside the application (printing a generated PDF, a ticket) gets a window of
// its own, bound by the same navigation rules; anything else goes to the system's handler.
GtkWidget* create_popup(WebKitWebView* view, WebKitNavigationAction* action, gpointer) {
  const std::string uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
  if (!stays_in_app(uri)) {
    if (is_external_link(uri)) open_externally(uri);
    return nullptr;
  }
  // WebKit requires the view returned from "create" to be related to the one that opened it. It
  // gets its window only on "ready-to-show".
  auto* popup = WEBKIT_WEB_VIEW(webkit_web_view_new_with_related_view(view));
  watch(popup);
  g_signal_connect(popup, "ready-to-show", G_CALLBACK(show_popup), nullptr);
  g_signal_connect(popup, "close", G_CALLBACK(close_popup), nullptr);
  return GTK_WIDGET(popup);
}

void watch(WebKitWebView* view) {
  g_signal_connect(view, "decide-policy", G_CALLBACK(decide_policy), nullptr);
  g_signal_connect(view, "create", G_CALLBACK(create_popup), nullptr);
}

void load_changed(WebKitWebView* view, WebKitLoadEvent event, gpointer) {
  if (event == WEBKIT_LOAD_FINISHED)
    spdlog::info("Page chargée : {}", webkit_web_view_get_uri(view));
}

// Without a local state directory, storage falls back to the temporary one, where it may not last.
// The identifier in both paths keeps applications apart.
WebKitWebContext* make_web_context(const AppConfig& config) {
  // Webview storage (localStorage, IndexedDB) is machine-local state, kept apart from the
  // standalone data area.
  const auto state = platform::local_state_dir().value_or(platform::temp_dir());
  const std::string data_dir = (state / config.identifier / "webview").string();
  const std::string cache_dir =
      (std::filesystem::path(g_get_user_cache_dir()) / config.identifier).string();
  return make_tuned_web_context(data_dir, cache_dir);
}

}  // namespace

MainWindow::MainWindow(const AppContext& context, DesktopBridge& bridge, bool automation) {
  const WindowConfig& wc = context.config.main_window;
  window_ = GTK_WINDOW(gtk_window_new(GTK_WINDOW_TOPLEVEL));
  gtk_window_set_title(window_, wc.title.c_str());
  gtk_window_set_default_size(window_, wc.width, wc.height);
  GdkGeometry hints{};
  hints.min_width = wc.min_width;
  hints.min_height = wc.min_height;
  gtk_window_set_geometry_hints(window_, nullptr, &hints, GDK_HINT_MIN_SIZE);
  gtk_window_set_resizable(window_, TRUE);
  gtk_window_set_decorated(window_, TRUE);
  gtk_window_set_role(window_, wc.label.c_str());

  WebKitWebContext* web_context = make_web_context(context.config);
  register_asset_scheme(web_context, context.assets);
  handle_downloads(web_context);

  WebKitUserContentManager* content = webkit_user_content_manager_new();
  // The context and the automation flag can only be set at construction, hence g_object_new. The
  // view holds its own references to context and content manager, so the local ones can be
  // released afterwards.
  view_ = WEBKIT_WEB_VIEW(g_object_new(
      WEBKIT_TYPE_WEB_VIEW, "web-context", web_context, "user-content-manager", content,
      "is-controlled-by-automation", static_cast<gboolean>(automation), nullptr));
  g_object_unref(content);
  if (automation) allow_automation(web_context, view_, context.config);
  g_object_unref(web_context);

  WebKitSettings* settings = webkit_web_view_get_settings(view_);
  webkit_settings_set_javascript_can_access_clipboard(settings, TRUE);
  // Printing opens the generated PDF with window.open() after an asynchronous request, which
  // is no longer inside the user's click.
  webkit_settings_set_javascript_can_open_windows_automatically(settings, TRUE);
  webkit_settings_set_enable_developer_extras(settings, FALSE);
  tune_view_settings(settings);

  bridge.attach(view_);
  watch(view_);
  g_signal_connect(view_, "load-changed", G_CALLBACK(load_changed), nullptr);

  gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
  gtk_widget_show_all(GTK_WIDGET(window_));
  gtk_window_present(window_);
  gtk_widget_grab_focus(GTK_WIDGET(view_));
}

void MainWindow::load() {
  webkit_web_view_load_uri(view_, (std::string(kAssetOrigin) + "index.html").c_str());
}

}  // namespace korvel
