/*
 * Checks that render_node_available reports a GPU only when the folder holds a render node the
 * current user can open. Ordinary files in a temporary folder take the place of devices, so the
 * name and the permissions decide.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/gpu.h"
#include "temp_dir.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;

TEST(RenderNode, FoundOnlyAsAnOpenableRenderNode) {
  struct Case {
    const char* name;
    std::vector<std::string> nodes;
    bool expected;
  };
  const std::vector<Case> cases{
      {"no node", {}, false},
      {"display card only", {"card0"}, false},
      {"render node", {"card0", "renderD128"}, true},
      {"render node among others", {"by-path/pci-0000:00:02.0-render", "renderD129"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    testing::TempDir dir;
    // For the by-path name this creates a subfolder holding the file, and the search must still
    // reach renderD129 beside it.
    for (const auto& node : c.nodes) testing::write_file(dir.path() / node, "");
    EXPECT_EQ(platform::render_node_available(dir.path()), c.expected);
  }
}

TEST(RenderNode, MissingFolderMeansNoGpu) {
  testing::TempDir dir;
  EXPECT_FALSE(platform::render_node_available(dir.path() / "dri"));
}

TEST(RenderNode, NodeThisUserMayNotOpenDoesNotCount) {
  // Permission bits do not hold root back, so the node below would open.
  if (::geteuid() == 0) GTEST_SKIP() << "root may open any node";
  testing::TempDir dir;
  testing::write_file(dir.path() / "renderD128", "");
  // Read permission alone is not enough for the node to count.
  fs::permissions(dir.path() / "renderD128", fs::perms::owner_read);
  EXPECT_FALSE(platform::render_node_available(dir.path()));
}

}  // namespace
}  // namespace korvel
