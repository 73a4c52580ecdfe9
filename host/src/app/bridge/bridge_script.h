// The script injected before the page's own: the frozen global korvelHost.
#pragma once

namespace korvel {

// The script below repeats this text as channelEvent, while emit_channel uses the constant;
// changing one alone leaves the page listening for the wrong name.
inline constexpr const char* kChannelEventName = "korvelhost:channel";

// Calls and answers both travel as JSON text. Omitted args are sent as {}, and arguments that
// cannot be serialised reject the promise without reaching the host.
inline constexpr const char* kBridgeScript = R"JS((() => {
  const handler = window.webkit && window.webkit.messageHandlers &&
      window.webkit.messageHandlers.korvelHost;
  if (!handler || window.korvelHost) return;
  const post = handler.postMessage.bind(handler);
  const host = Object.freeze({
    channelEvent: 'korvelhost:channel',
    invoke(command, args) {
      let payload;
      try {
        payload = JSON.stringify({ command: String(command), args: args === undefined ? {} : args });
      } catch (e) {
        return Promise.reject(new Error('Arguments non sérialisables : ' + e.message));
      }
      return post(payload).then(
        (reply) => JSON.parse(reply),
        (error) => { throw new Error(typeof error === 'string' ? error : String(error && error.message || error)); });
    },
  });
  Object.defineProperty(window, 'korvelHost', { value: host, enumerable: true });
})();)JS";

}  // namespace korvel
