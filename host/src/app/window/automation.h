// WebDriver sessions (WebKitWebDriver) driving the main window, in builds that allow it.
#pragma once

#include <webkit2/webkit2.h>

#include "app/config/app_config.h"

namespace korvel {

inline constexpr const char* kAutomationFlag = "--automation";

// True when the command line asks for automation.
bool automation_requested(int argc, char** argv);

// Lets the WebDriver start sessions on this context; every session drives `view`, which must
// have been created with "is-controlled-by-automation" set.
void allow_automation(WebKitWebContext* context, WebKitWebView* view, const AppConfig& config);

}  // namespace korvel
