// korvel-vezav-setup.exe end to end, installed under a folder with spaces and letters outside
// ASCII: the start-up log without PHP and with the fixture standing in for php.exe, what the
// server receives, its stop at the end, and the job object ending it when the host is killed.
#include <gtest/gtest.h>

#include "lib/backend/server_record.h"
#include "lib/log/startup_log.h"
#include "platform/windows/command_line_windows.h"
#include "platform/windows/environment_windows.h"
#include "windows_fixture.h"

namespace korvel {
namespace {

namespace fs = std::filesystem;
using testing::TempDir;

// Runs the installed set-up program and judges it from outside, by its log, its output file, the
// fixture's report and the processes left behind. SetupConsole lays out an install folder and
// clears the data area; SetupRun starts the program with its temporary folder and report path
// pointed into the test's folder. A test then waits for a log message, checks what was written,
// and ends the run by closing its input or by killing it. The data area and port 8001 are the real
// ones, so two runs must not overlap.
constexpr const char* kIdentifier = "com.korvel.standalone";

// One run of the console entry with its input on a pipe, so the test decides when it ends.
class SetupRun {
 public:
  SetupRun(const fs::path& exe, const fs::path& temp, const fs::path& report, const fs::path& out) {
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    HANDLE read_end = nullptr;
    CreatePipe(&read_end, &input_, &inherit, 0);
    // The write end stays out of the child. If the child held a copy of it, closing input_ here
    // would not bring end of input, and finish would time out.
    SetHandleInformation(input_, HANDLE_FLAG_INHERIT, 0);
    HANDLE output = CreateFileW(out.c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    // The merge replaces any inherited TMP and TEMP, however they are spelled, so the program's
    // temporary log lands where temp_log reads it.
    const std::wstring env = platform::environment_block(platform::merged_environment(
        platform::current_environment(), {{"TMP", utf8_text(temp)},
                                          {"TEMP", utf8_text(temp)},
                                          {"KORVEL_FAKE_REPORT", utf8_text(report)}}));
    STARTUPINFOW info{};
    info.cb = sizeof info;
    info.dwFlags = STARTF_USESTDHANDLES;
    info.hStdInput = read_end;
    info.hStdOutput = output;
    info.hStdError = output;
    // CreateProcessW may write into the command line, hence a modifiable string passed through
    // data().
    std::wstring line = platform::command_line({utf8_text(exe)});
    PROCESS_INFORMATION pi{};
    // CREATE_UNICODE_ENVIRONMENT has to go with the wide block; without it the block would be read
    // as ANSI text.
    started_ = CreateProcessW(nullptr, line.data(), nullptr, nullptr, TRUE,
                              CREATE_NO_WINDOW | CREATE_UNICODE_ENVIRONMENT,
                              const_cast<wchar_t*>(env.c_str()), nullptr, &info, &pi);
    CloseHandle(read_end);
    CloseHandle(output);
    if (started_) {
      process_ = pi.hProcess;
      CloseHandle(pi.hThread);
    }
  }
  ~SetupRun() {
    // finish sets input_ to null after closing it, which keeps it from being closed twice. A test
    // that fails early leaves the program running, and the kill below ends it.
    if (input_) CloseHandle(input_);
    if (process_) {
      TerminateProcess(process_, 1);
      CloseHandle(process_);
    }
  }
  bool started() const { return started_; }
  // End of input: the console entry stops its server and ends.
  bool finish() {
    CloseHandle(input_);
    input_ = nullptr;
    return WaitForSingleObject(process_, 20000) == WAIT_OBJECT_0;
  }
  // Gives the program no chance to run its own clean-up, unlike finish.
  void kill() { TerminateProcess(process_, 9); }

 private:
  bool started_ = false;
  HANDLE input_ = nullptr;
  HANDLE process_ = nullptr;
};

class SetupConsole : public ::testing::Test {
 protected:
  void SetUp() override {
    install_ = dir_.path() / L"Programmes Boutique Aïcha";
    backend_ = install_ / "resources" / "backend";
    testing::write_file(backend_ / "artisan", "<?php\n");
    testing::write_file(backend_ / "server.php", "<?php\n");
    testing::write_file(backend_ / "public" / "index.php", "<?php\n");
    testing::write_file(backend_ / "database" / "database.sqlite", "SQLite format 3 (graine)");
    // The install folder exists by now: write_file created it on the way to the backend files.
    fs::copy_file(testing::setup_exe(), install_ / "korvel-vezav-setup.exe");
    fs::create_directories(temp_);
    data_area_ = *platform::roaming_data_dir() / kIdentifier;
    // This folder lies in the real profile, not under dir_, so what an earlier run left there
    // could change what set-up logs and copies.
    fs::remove_all(data_area_);
    // The server needs 127.0.0.1:8001 to itself; another suite may still be using it.
    ASSERT_TRUE(testing::wait_until([] { return !platform::tcp_connect("127.0.0.1", 8001); },
                                    std::chrono::seconds(600)));
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(data_area_, ec);
  }

  // Returned as a fresh object, built in place at the caller. A copy would share the handles, and
  // both destructors would close them.
  SetupRun start() {
    return SetupRun(install_ / "korvel-vezav-setup.exe", temp_, report_, dir_.path() / "out.txt");
  }
  std::string temp_log() const { return testing::read_file(temp_ / "korvel_standalone.log"); }
  bool logged(const std::string& text) const { return temp_log().find(text) != std::string::npos; }
  // The log's messages, without their time stamps.
  std::vector<std::string> messages() const {
    std::vector<std::string> out;
    const std::string log = temp_log();
    for (std::size_t start = 0; start < log.size();) {
      // An entry ends where a line break is followed by an opening bracket, so a message that
      // spans lines stays whole: the output lines after "init stdout:" belong to it until the next
      // time stamp.
      const std::size_t next = log.find("\n[", start);
      const std::size_t end = next == std::string::npos ? log.size() : next + 1;
      const std::string line = log.substr(start, end - start);
      // The first closing bracket and space end the time stamp. The line break that closes the
      // entry is taken off next, while one belonging to the message itself stays.
      out.push_back(line.substr(line.find("] ") + 2));
      out.back().pop_back();
      start = end;
    }
    return out;
  }

  TempDir dir_;
  fs::path install_, backend_, data_area_;
  // Built from dir_, so dir_ has to be declared first.
  fs::path temp_ = dir_.path() / "tmp";
  fs::path report_ = dir_.path() / "report.txt";
};

// The install folder holds no php.exe here, and the bare name php is left to the inherited PATH,
// so the expected launch errors need a machine where that finds nothing.
TEST_F(SetupConsole, WithoutPhpEveryStageIsLoggedAndTheLaunchErrorsToo) {
  SetupRun run = start();
  ASSERT_TRUE(run.started());
  // This is the last of the ten messages; waiting for an earlier one could end the program before
  // the rest are logged.
  ASSERT_TRUE(testing::wait_until([&] { return logged("Erreur lors du lancement de artisan: "); },
                                  std::chrono::seconds(60)))
      << temp_log();
  ASSERT_TRUE(run.finish());

  const auto m = messages();
  ASSERT_EQ(m.size(), 10u) << temp_log();
  EXPECT_EQ(m[0], "=== D\xC3\xA9marrage de Korvel Desktop ===");
  EXPECT_EQ(m[1], "Executable: " + quoted_path(install_ / "korvel-vezav-setup.exe"));
  EXPECT_EQ(m[2], "Resource directory: Some(" + quoted_path(install_) + ")");
  EXPECT_EQ(m[3], "Backend directory trouv\xC3\xA9: " + quoted_path(backend_));
  EXPECT_EQ(m[4], "Dossier AppData: " + quoted_path(data_area_));
  EXPECT_EQ(m[5],
            "Base SQLite pr\xC3\xA9-ensemenc\xC3\xA9"
            "e copi\xC3\xA9"
            "e depuis " +
                quoted_path(backend_ / "database" / "database.sqlite"));
  EXPECT_EQ(m[6], "Binaire PHP d\xC3\xA9tect\xC3\xA9: \"php\"");
  EXPECT_EQ(m[7], "Fichier php.ini pr\xC3\xA9par\xC3\xA9: " + quoted_path(data_area_ / "php.ini"));
  EXPECT_TRUE(m[8].starts_with("ERREUR: Impossible de lancer le serveur PHP: ")) << m[8];
  EXPECT_TRUE(m[9].starts_with("Erreur lors du lancement de artisan: ")) << m[9];
  EXPECT_TRUE(m[1].find("A\xC3\xAF"
                        "cha") != std::string::npos)
      << m[1];
  EXPECT_EQ(testing::read_file(data_area_ / "database.sqlite"), "SQLite format 3 (graine)");
  EXPECT_EQ(testing::read_file(StartupLog::data_area_log_path(data_area_)).size() > 0, true);
}

TEST_F(SetupConsole, WithTheFixtureTheServerRunsWithTheBackendEnvironmentAndStopsAtTheEnd) {
  fs::create_directories(install_ / "php");
  fs::copy_file(testing::fake_php(), install_ / "php" / "php.exe");
  SetupRun run = start();
  ASSERT_TRUE(run.started());
  ASSERT_TRUE(testing::wait_until([&] { return logged("init stderr:"); }, std::chrono::seconds(60)))
      << temp_log();

  const auto runs = testing::fake_runs(report_);
  ASSERT_EQ(runs.size(), 2u);
  // The two children may report in either order, so the server is told apart by its last argument.
  const auto& server = runs[0].args.back() == "server.php" ? runs[0] : runs[1];
  const auto& init = &server == &runs[0] ? runs[1] : runs[0];
  const std::string ini = utf8_text(data_area_ / "php.ini");
  EXPECT_EQ(server.args, (std::vector<std::string>{"-c", ini, "-S", "127.0.0.1:8001", "-t",
                                                   "public", "server.php"}));
  EXPECT_EQ(init.args, (std::vector<std::string>{"-c", ini, "-d", "opcache.enable_cli=0", "artisan",
                                                 "korvel:init-standalone"}));
  for (const auto* child : {&server, &init}) {
    EXPECT_EQ(child->cwd, utf8_text(backend_));
    EXPECT_FALSE(child->console_window);
    EXPECT_EQ(child->values("PHPRC"), std::vector<std::string>{utf8_text(data_area_)});
    EXPECT_EQ(child->values("DB_DATABASE"),
              std::vector<std::string>{utf8_text(data_area_ / "database.sqlite")});
    const auto path = child->values("PATH");
    ASSERT_EQ(path.size(), 1u);
    EXPECT_TRUE(path[0].starts_with(utf8_text(install_ / "php") + ";")) << path[0];
  }

  const auto m = messages();
  const std::string php = quoted_path(install_ / "php" / "php.exe");
  const std::vector<std::string> expected{
      "Binaire PHP d\xC3\xA9tect\xC3\xA9: " + php,
      "Fichier php.ini pr\xC3\xA9par\xC3\xA9: " + quoted_path(data_area_ / "php.ini"),
      "Serveur PHP d\xC3\xA9marr\xC3\xA9 sur 127.0.0.1:8001 (PID: " + std::to_string(server.pid) +
          ")",
      "Serveur PHP \xC3\xA9"
      "coute avec succ\xC3\xA8s sur 127.0.0.1:8001.",
      "Statut korvel:init-standalone: exit code: 0",
      "init stdout:\nInitialisation termin\xC3\xA9"
      "e\n",
      "init stderr:\navertissement de test\n"};
  ASSERT_GE(m.size(), expected.size());
  // Compares the last seven messages, from the PHP binary on; the ones before them are checked in
  // the test without PHP.
  EXPECT_EQ(std::vector<std::string>(m.end() - static_cast<long>(expected.size()), m.end()),
            expected)
      << temp_log();
  EXPECT_EQ(read_server_record(server_record_path(data_area_))->pid, server.pid);

  ASSERT_TRUE(run.finish());
  // The server must be gone by the time the program has ended, so there is no waiting here.
  EXPECT_FALSE(testing::process_alive(server.pid));
  EXPECT_FALSE(fs::exists(server_record_path(data_area_)));
  EXPECT_NE(testing::read_file(dir_.path() / "out.txt")
                .find("Arr\xC3\xAAt du serveur PHP embarqu\xC3\xA9..."),
            std::string::npos);
}

TEST_F(SetupConsole, KillingTheHostEndsItsServerThroughTheJob) {
  fs::create_directories(install_ / "php");
  fs::copy_file(testing::fake_php(), install_ / "php" / "php.exe");
  SetupRun run = start();
  ASSERT_TRUE(run.started());
  ASSERT_TRUE(
      testing::wait_until([&] { return logged("coute avec succ"); }, std::chrono::seconds(60)))
      << temp_log();
  // Read while the host still runs, so that the pid to watch is known before the kill.
  const long server = read_server_record(server_record_path(data_area_))->pid;
  ASSERT_TRUE(testing::process_alive(server));

  run.kill();

  // The killed host cannot wait for its server to end, so the test has to, first for the process
  // and then for the port.
  EXPECT_TRUE(testing::wait_until([&] { return !testing::process_alive(server); },
                                  std::chrono::seconds(20)));
  EXPECT_TRUE(testing::wait_until([] { return !platform::tcp_connect("127.0.0.1", 8001); },
                                  std::chrono::seconds(20)));
}

}  // namespace
}  // namespace korvel
