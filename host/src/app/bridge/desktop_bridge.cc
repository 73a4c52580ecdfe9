/*
 * Carries calls from the page to named handlers and their answers back. The injected script posts
 * JSON text; on_message checks the page's address and the message type, then dispatch parses the
 * text, applies the permissions and runs the handler with a Reply. Copies of a Reply may move to
 * other threads, but they share one Pending, whose state is touched on the window-loop thread.
 * emit_channel works in the other direction, pushing events to the page by evaluating a script.
 */
#include "app/bridge/desktop_bridge.h"

#include <spdlog/spdlog.h>

#include "app/bridge/bridge_script.h"

namespace korvel {

namespace {

// Must equal the signal detail in attach and the messageHandlers entry the script looks for.
constexpr const char* kHandlerName = "korvelHost";

// Runs fn on the window-loop thread (at once when already there).
void on_main_thread(std::function<void()> fn) {
  // GLib hands the callback a single pointer, so the closure lives on the heap until the destroy
  // callback frees it.
  auto* boxed = new std::function<void()>(std::move(fn));
  g_main_context_invoke_full(
      nullptr, G_PRIORITY_DEFAULT,
      [](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      boxed, [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

}  // namespace

struct DesktopBridge::Reply::Pending {
  WebKitScriptMessageReply* reply;
  JSCContext* context;
  bool answered = false;
  // Runs once the last Reply copy is gone: a call whose handler never answered still settles the
  // page's promise, with an error.
  ~Pending() {
    if (!answered)
      webkit_script_message_reply_return_error_message(reply, "Aucune réponse de l'hôte");
    webkit_script_message_reply_unref(reply);
    g_object_unref(context);
  }
};

void DesktopBridge::Reply::ok(Json value) const {
  auto pending = pending_;
  // The value is serialised on the caller's thread and parsed again by the script, so nullptr
  // travels as the text null.
  on_main_thread([pending, text = value.dump()] {
    // The first answer wins and later ones do nothing. The flag needs no lock because it is read
    // and set on one thread.
    if (pending->answered) return;
    pending->answered = true;
    JSCValue* js = jsc_value_new_string(pending->context, text.c_str());
    webkit_script_message_reply_return_value(pending->reply, js);
    g_object_unref(js);
  });
}

void DesktopBridge::Reply::fail(std::string message) const {
  auto pending = pending_;
  on_main_thread([pending, message = std::move(message)] {
    if (pending->answered) return;
    pending->answered = true;
    webkit_script_message_reply_return_error_message(pending->reply, message.c_str());
  });
}

DesktopBridge::DesktopBridge(Permissions permissions, std::string allowed_origin)
    : permissions_(std::move(permissions)), allowed_origin_(std::move(allowed_origin)) {}

void DesktopBridge::add_command(const std::string& name, Handler handler) {
  commands_[name] = std::move(handler);
}

void DesktopBridge::attach(WebKitWebView* view) {
  view_ = view;
  WebKitUserContentManager* manager = webkit_web_view_get_user_content_manager(view);
  // Injection at document start makes korvelHost available before the page's own scripts run;
  // embedded frames do not get it.
  WebKitUserScript* script =
      webkit_user_script_new(kBridgeScript, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                             WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, nullptr, nullptr);
  webkit_user_content_manager_add_script(manager, script);
  webkit_user_script_unref(script);
  // Connected before the handler is registered, so no message can arrive without a receiver. The
  // signal keeps a bare this, so the bridge must outlive its use by the view.
  g_signal_connect(manager, "script-message-with-reply-received::korvelHost",
                   G_CALLBACK(&DesktopBridge::on_message), this);
  webkit_user_content_manager_register_script_message_handler_with_reply(manager, kHandlerName,
                                                                         nullptr);
}

gboolean DesktopBridge::on_message(WebKitUserContentManager*, JSCValue* message,
                                   WebKitScriptMessageReply* reply, gpointer self) {
  auto* bridge = static_cast<DesktopBridge*>(self);
  // Pending takes its own references to the reply and the script context, since a handler may
  // answer long after this callback has returned.
  Reply answer;
  // WebKit objects are released on the window-loop thread, whichever thread answered last.
  answer.pending_ = std::shared_ptr<Reply::Pending>(
      new Reply::Pending{webkit_script_message_reply_ref(reply),
                         JSC_CONTEXT(g_object_ref(jsc_value_get_context(message)))},
      [](Reply::Pending* p) { on_main_thread([p] { delete p; }); });

  // The bridge is visible to whatever the view shows: only the asset origin may use it.
  const char* uri = bridge->view_ ? webkit_web_view_get_uri(bridge->view_) : nullptr;
  if (!uri || !g_str_has_prefix(uri, bridge->allowed_origin_.c_str())) {
    answer.fail("Appel refusé : la page n'appartient pas à l'application");
    return TRUE;
  }
  if (!jsc_value_is_string(message)) {
    answer.fail("Appel mal formé");
    return TRUE;
  }
  // dispatch copies the text, so the buffer can be freed here even if the handler is still working
  // in the background.
  char* payload = jsc_value_to_string(message);
  bridge->dispatch(payload, answer);
  g_free(payload);
  return TRUE;
}

void DesktopBridge::dispatch(const std::string& payload, Reply reply) {
  const Json call = Json::parse(payload, nullptr, false);
  if (call.is_discarded() || !call.is_object() || !call.contains("command") ||
      !call["command"].is_string()) {
    reply.fail("Appel mal formé");
    return;
  }
  const std::string command = call["command"];
  // Handlers always receive an object: args given as [1, 2] or left out become {}.
  const Json args =
      call.contains("args") && call["args"].is_object() ? call["args"] : Json::object();
  // Checked before the lookup, so a registered command without a grant, such as
  // plugin:process|exit for the main window, stops here.
  if (!permissions_.allows(command)) {
    spdlog::warn("Commande refusée pour la fenêtre main : {}", command);
    reply.fail("Commande non autorisée : " + command);
    return;
  }
  const auto it = commands_.find(command);
  if (it == commands_.end()) {
    reply.fail("Commande inconnue : " + command);
    return;
  }
  // Covers what a handler throws before it returns, not work it has moved to another thread.
  try {
    it->second(args, reply);
  } catch (const std::exception& e) {
    reply.fail(std::string("Erreur de l'hôte : ") + e.what());
  }
}

void DesktopBridge::emit_channel(const std::string& channel, const Json& message) {
  const Json detail{{"channel", channel}, {"message", message}};
  // Serialising the name and the detail quotes and escapes them, so quotes inside a message cannot
  // end the script expression early.
  std::string script = std::string("window.dispatchEvent(new CustomEvent(") +
                       Json(kChannelEventName).dump() + ", { detail: " + detail.dump() + " }));";
  on_main_thread([this, script = std::move(script)] {
    // Tested on the loop thread when the event is delivered; events that arrive before attach are
    // dropped.
    if (!view_) return;
    webkit_web_view_evaluate_javascript(view_, script.c_str(), -1, nullptr, nullptr, nullptr,
                                        nullptr, nullptr);
  });
}

}  // namespace korvel
