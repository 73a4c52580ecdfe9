// Operating mode: cloud, or standalone with a local backend found beside the executable.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace korvel {

inline constexpr const char* kCloudIdentifier = "com.korvel.cloud";

struct InstallLocation {
  std::optional<std::filesystem::path> resource_dir;
  std::optional<std::filesystem::path> executable;
};

// Resource directory, executable directory, then its resources and resources/resources.
std::vector<std::filesystem::path> base_directories(const InstallLocation& where);

// The backend directory, or nothing for cloud mode. The cloud identifier never searches.
std::optional<std::filesystem::path> find_backend_directory(const std::string& identifier,
                                                            const InstallLocation& where);

}  // namespace korvel
