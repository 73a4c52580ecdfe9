// The main window: a GTK window whose whole content is the webview showing the interface.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>

#include "app/bridge/desktop_bridge.h"
#include "app/context.h"

namespace korvel {

// Schemes opened in the system's handler when the page links to them.
bool is_external_link(const std::string& uri);

class MainWindow {
 public:
  // automation: the view may be driven by WebDriver sessions (builds that allow it only).
  MainWindow(const AppContext& context, DesktopBridge& bridge, bool automation);
  MainWindow(const MainWindow&) = delete;
  MainWindow& operator=(const MainWindow&) = delete;

  GtkWindow* window() const { return window_; }
  WebKitWebView* view() const { return view_; }

  // Starts loading index.html from the asset origin.
  void load();

 private:
  GtkWindow* window_;
  WebKitWebView* view_;
};

}  // namespace korvel
