// Whether the machine offers a GPU the web engine can render with. Asked only by the
// WebKitGTK window: WebView2 chooses its own renderer.
#pragma once

#include <filesystem>

namespace korvel::platform {

// True when dri_dir holds a render node (renderD*) this process may open for reading and
// writing. Never throws.
bool render_node_available(const std::filesystem::path& dri_dir);

// render_node_available on the system's DRI folder.
bool gpu_available();

}  // namespace korvel::platform
