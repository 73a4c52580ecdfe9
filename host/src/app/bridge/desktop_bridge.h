// The desktop bridge: page calls by command name with JSON arguments, answered asynchronously.
#pragma once

#include <webkit2/webkit2.h>

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/bridge/permissions.h"

namespace korvel {

using Json = nlohmann::json;

class DesktopBridge {
 public:
  // Answers one call exactly once; may be used from any thread.
  class Reply {
   public:
    void ok(Json value) const;
    void fail(std::string message) const;

   private:
    friend class DesktopBridge;
    struct Pending;
    std::shared_ptr<Pending> pending_;
  };
  using Handler = std::function<void(const Json& args, Reply reply)>;

  DesktopBridge(Permissions permissions, std::string allowed_origin);

  void add_command(const std::string& name, Handler handler);

  // Injects korvelHost into every page the view loads and listens for its calls.
  void attach(WebKitWebView* view);

  // Delivers a channel message to the page as a DOM event; may be used from any thread.
  void emit_channel(const std::string& channel, const Json& message);

 private:
  static gboolean on_message(WebKitUserContentManager*, JSCValue* message,
                             WebKitScriptMessageReply* reply, gpointer self);
  void dispatch(const std::string& payload, Reply reply);

  Permissions permissions_;
  std::string allowed_origin_;
  std::map<std::string, Handler> commands_;
  WebKitWebView* view_ = nullptr;
};

}  // namespace korvel
