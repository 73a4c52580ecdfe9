#include <unistd.h>

#include <system_error>

#include "platform/gpu.h"

namespace korvel::platform {

bool render_node_available(const std::filesystem::path& dri_dir) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(dri_dir, ec), end; !ec && it != end;
       it.increment(ec)) {
    // Card nodes need display rights; a render node is what an unprivileged GL client opens.
    if (it->path().filename().string().starts_with("renderD") &&
        ::access(it->path().c_str(), R_OK | W_OK) == 0) {
      return true;
    }
  }
  return false;
}

bool gpu_available() { return render_node_available("/dev/dri"); }

}  // namespace korvel::platform
