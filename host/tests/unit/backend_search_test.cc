/*
 * Checks which folder find_backend_directory picks for an application identifier and an install
 * location, and in which order base_directories lists the places to search. The fixture builds a
 * fake install in a temporary folder and turns a folder into a backend by putting an artisan file
 * in it. An empty result means cloud mode.
 */
#include "lib/mode/backend_search.h"

#include <gtest/gtest.h>

#include "temp_dir.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;
using testing::write_file;

class BackendSearch : public ::testing::Test {
 protected:
  void add_artisan(const fs::path& backend) { write_file(backend / "artisan", "<?php"); }
  // The executable sits directly in the resource directory, so both lead to the same base folder.
  InstallLocation install() const { return {dir.path(), dir.path() / "korvel-vezav"}; }
  TempDir dir;
};

TEST_F(BackendSearch, CloudIdentifierIgnoresACompleteBackend) {
  add_artisan(dir.path() / "resources" / "backend");
  add_artisan(dir.path() / "backend");
  EXPECT_FALSE(find_backend_directory("com.korvel.cloud", install()));
}

TEST_F(BackendSearch, IdentifierComparisonIsExactAndCaseSensitive) {
  add_artisan(dir.path() / "backend");
  // A usable backend exists, so a result here shows that other case or a trailing space stops the
  // text from counting as the cloud identifier.
  EXPECT_TRUE(find_backend_directory("COM.KORVEL.CLOUD", install()));
  EXPECT_TRUE(find_backend_directory("com.korvel.cloud ", install()));
}

TEST_F(BackendSearch, NoBackendMeansCloudMode) {
  EXPECT_FALSE(find_backend_directory("com.korvel.standalone", install()));
}

TEST_F(BackendSearch, ResourcesBackendUnderTheResourceDirectoryWins) {
  add_artisan(dir.path() / "backend");
  add_artisan(dir.path() / "resources" / "backend");
  EXPECT_EQ(find_backend_directory("com.korvel.standalone", install()),
            dir.path() / "resources" / "backend");
}

TEST_F(BackendSearch, ArtisanMustBeThereNotJustTheFolder) {
  fs::create_directories(dir.path() / "resources" / "backend");
  add_artisan(dir.path() / "backend");
  EXPECT_EQ(find_backend_directory("com.korvel.standalone", install()), dir.path() / "backend");
}

TEST_F(BackendSearch, WithoutResourceDirectoryTheExecutableFoldersAreSearchedInOrder) {
  const fs::path exe = dir.path() / "bin" / "korvel-vezav";
  // This deeper folder is reached from the base bin/resources, which is searched after bin. From
  // bin itself, resources/backend already matches, so the deeper one must lose.
  add_artisan(dir.path() / "bin" / "resources" / "resources" / "backend");
  add_artisan(dir.path() / "bin" / "resources" / "backend");
  EXPECT_EQ(find_backend_directory("x", {std::nullopt, exe}),
            dir.path() / "bin" / "resources" / "backend");
}

TEST(BaseDirectories, ResourceThenExecutableFolderThenItsResources) {
  const InstallLocation where{fs::path("/res"), fs::path("/opt/k/korvel")};
  EXPECT_EQ(base_directories(where), (std::vector<fs::path>{"/res", "/opt/k", "/opt/k/resources",
                                                            "/opt/k/resources/resources"}));
  EXPECT_EQ(base_directories({std::nullopt, std::nullopt}), std::vector<fs::path>{});
}

}  // namespace
}  // namespace korvel
