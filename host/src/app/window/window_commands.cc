/*
 * Registers the title bar's commands on the bridge. Each handler captures the raw window pointer,
 * acts on the GTK window and answers through its reply object. No reference to the window is
 * taken, so it must stay alive as long as the commands can be called.
 */
#include "app/window/window_commands.h"

namespace korvel {

void register_window_commands(DesktopBridge& bridge, GtkWindow* window) {
  using Reply = DesktopBridge::Reply;
  bridge.add_command("plugin:window|minimize", [window](const Json&, Reply r) {
    gtk_window_iconify(window);
    r.ok(nullptr);
  });
  bridge.add_command("plugin:window|maximize", [window](const Json&, Reply r) {
    gtk_window_maximize(window);
    r.ok(nullptr);
  });
  bridge.add_command("plugin:window|unmaximize", [window](const Json&, Reply r) {
    gtk_window_unmaximize(window);
    r.ok(nullptr);
  });
  bridge.add_command("plugin:window|is_maximized", [window](const Json&, Reply r) {
    r.ok(static_cast<bool>(gtk_window_is_maximized(window)));
  });
  bridge.add_command("plugin:window|inner_size", [window](const Json&, Reply r) {
    // Physical pixels, as the page's devicePixelRatio expects.
    int width = 0, height = 0;
    // GTK reports logical pixels, hence the scale factor: 1200 x 800 at scale 2 is answered as
    // 2400 x 1600.
    gtk_window_get_size(window, &width, &height);
    const int scale = gtk_widget_get_scale_factor(GTK_WIDGET(window));
    r.ok({{"width", width * scale}, {"height", height * scale}});
  });
  bridge.add_command("plugin:window|close", [window](const Json&, Reply r) {
    // The reply goes first, because the page waiting for it lives in the window about to close.
    r.ok(nullptr);
    gtk_window_close(window);
  });
  bridge.add_command("plugin:window|set_title", [window](const Json& args, Reply r) {
    if (!args.contains("title") || !args["title"].is_string()) {
      r.fail("Titre manquant");
      return;
    }
    gtk_window_set_title(window, args["title"].get<std::string>().c_str());
    r.ok(nullptr);
  });
  bridge.add_command("plugin:window|start_dragging", [window](const Json&, Reply r) {
    GdkDisplay* display = gtk_widget_get_display(GTK_WIDGET(window));
    GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(display));
    // The move starts from the pointer's position in root coordinates, read here because the
    // command carries none.
    int x = 0, y = 0;
    gdk_device_get_position(pointer, nullptr, &x, &y);
    gtk_window_begin_move_drag(window, GDK_BUTTON_PRIMARY, x, y, GDK_CURRENT_TIME);
    r.ok(nullptr);
  });
}

}  // namespace korvel
