/*
 * Checks where the data area lives and how provision_data_area fills it. Each Provision test first
 * lays out a seed, a database or part of the tree, then calls run() and compares the files on disk
 * and the startup log. The outcome depends on the database already there: one holding data, or
 * whose size can't be read, is kept, while a missing or zero-byte one is replaced by the seed, or
 * by an empty file when the seed is missing or empty.
 */
#include "lib/data/data_area.h"

#include <gtest/gtest.h>

#include "lib/log/path_text.h"
#include "temp_dir.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;
using testing::read_file;
using testing::TempDir;
using testing::write_file;

TEST(DataAreaRoot, RoamingFolderAndIdentifierElseTemporaryFallback) {
  EXPECT_EQ(data_area_root(fs::path("/home/awa/.local/share"), "/tmp", "com.korvel.standalone"),
            fs::path("/home/awa/.local/share/com.korvel.standalone"));
  // Without a roaming folder the identifier is not used as the folder name.
  EXPECT_EQ(data_area_root(std::nullopt, "/tmp", "com.korvel.standalone"),
            fs::path("/tmp/korvel_standalone"));
}

class Provision : public ::testing::Test {
 protected:
  fs::path root() const { return dir.path() / "area"; }
  fs::path backend() const { return dir.path() / "backend"; }
  fs::path seed() const { return backend() / "database" / "database.sqlite"; }
  fs::path db() const { return root() / "database.sqlite"; }
  // Provisioning happens here and not in the fixture's setup, so files must be in place before
  // this call. The temporary log goes to dir, outside the area, and log() reads the area's own
  // copy.
  DataArea run() { return provision_data_area(root(), backend(), StartupLog(dir.path())); }
  std::string log() const { return read_file(root() / "logs" / "korvel_startup.log"); }
  TempDir dir;
};

TEST_F(Provision, CreatesTheWholeStorageTreeEvenWhenPartlyThere) {
  // One branch exists beforehand, so a folder that is already there must not stop the rest from
  // being made.
  fs::create_directories(root() / "storage" / "logs");
  const DataArea area = run();
  for (const char* sub :
       {"storage/framework/views", "storage/framework/cache/data", "storage/framework/sessions",
        "storage/logs", "storage/app/public", "cache"}) {
    EXPECT_TRUE(fs::is_directory(root() / sub)) << sub;
  }
  EXPECT_EQ(area.logs, root() / "storage" / "logs");
  EXPECT_EQ(area.database, db());
  EXPECT_NE(log().find("] Dossier AppData: " + quoted_path(root()) + "\n"), std::string::npos);
}

TEST_F(Provision, FirstStartCopiesTheSeedByteForByte) {
  std::string content(1 << 20, '\0');
  // 251 is prime and does not divide 7919, so the bytes run through 0 to 250: 0, 138, 25 and so
  // on. Zero bytes, line ends and values above 127 would expose a copy that treats the data as
  // text.
  for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i * 7919 % 251);
  write_file(seed(), content);
  run();
  EXPECT_EQ(read_file(db()), content);
  EXPECT_NE(log().find("Base SQLite pré-ensemencée copiée depuis " + quoted_path(seed())),
            std::string::npos);
  // The += joins the suffix to the file name without a separator, giving database.sqlite.partial.
  // No such file may be left beside the finished database.
  EXPECT_FALSE(fs::exists(fs::path(db()) += ".partial"));
}

TEST_F(Provision, ZeroByteDatabaseIsReplacedBySeed) {
  write_file(db(), "");
  write_file(seed(), "SQLite format 3");
  run();
  EXPECT_EQ(read_file(db()), "SQLite format 3");
}

struct NoSeedCase {
  const char* name;
  bool seed_present;
};

class ProvisionWithoutUsableSeed : public Provision,
                                   public ::testing::WithParamInterface<NoSeedCase> {};

TEST_P(ProvisionWithoutUsableSeed, CreatesAnEmptyDatabase) {
  // An empty seed must lead to the same result and the same log line as no seed at all.
  if (GetParam().seed_present) write_file(seed(), "");
  run();
  EXPECT_TRUE(fs::exists(db()));
  EXPECT_EQ(fs::file_size(db()), 0u);
  EXPECT_NE(log().find("Nouvelle base SQLite initialisée à " + quoted_path(db())),
            std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Seeds, ProvisionWithoutUsableSeed,
                         ::testing::Values(NoSeedCase{"NoSeed", false},
                                           NoSeedCase{"EmptySeed", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Provision, DatabaseHoldingDataIsNeverReplaced) {
  write_file(db(), "données de la boutique");
  write_file(seed(), "graine plus récente");
  run();
  EXPECT_EQ(read_file(db()), "données de la boutique");
  // Two searches are needed because find is case-sensitive: "Nouvelle base SQLite" does not
  // contain "Base SQLite".
  EXPECT_EQ(log().find("Base SQLite"), std::string::npos);
  EXPECT_EQ(log().find("Nouvelle base"), std::string::npos);
}

TEST_F(Provision, DatabaseWhoseSizeCannotBeReadIsLeftAlone) {
  // A folder in its place: it exists, but has no file size.
  write_file(db() / "inside", "x");
  write_file(seed(), "graine");
  run();
  EXPECT_EQ(read_file(db() / "inside"), "x");
  EXPECT_NE(log().find("base conservée"), std::string::npos);
  EXPECT_EQ(log().find("Nouvelle base"), std::string::npos);
}

}  // namespace
}  // namespace korvel
