// Helpers of the Windows tests: the programs built beside the test program, the fixture's
// reports, and waiting for something to happen.
#pragma once

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "lib/log/path_text.h"
#include "platform/system.h"
#include "temp_dir.h"

namespace korvel::testing {

// Finds the programs built beside the test program, reads back what the fixture reported, and
// polls for things that happen in other processes. A test names a report file when it starts the
// fixture; fake_runs turns that file into FakeRun objects, whose values method looks up variables.
// wait_until and process_alive are for events that do not announce themselves to the test.
inline std::filesystem::path program_dir() { return platform::executable_path()->parent_path(); }
inline std::filesystem::path fake_php() { return program_dir() / "fake_php.exe"; }
inline std::filesystem::path setup_exe() { return program_dir() / "korvel-vezav-setup.exe"; }

// One start of the fixture as it reported it.
struct FakeRun {
  long pid = 0;
  std::vector<std::string> args;
  std::string cwd;
  // Starts as true, so a report that lacks this line fails a check for no window.
  bool console_window = true;
  std::vector<std::string> env;  // "NAME=value"

  // Every value of a variable, its name compared without regard to case.
  std::vector<std::string> values(const std::string& name) const {
    std::vector<std::string> out;
    for (const auto& entry : env) {
      // Starts past the first character because drive entries begin with an equals sign:
      // =C:=C:\Users has the name =C: and the value C:\Users.
      const auto eq = entry.find('=', 1);
      if (eq == name.size() &&
          CompareStringOrdinal(platform_wide(entry.substr(0, eq)).c_str(), -1,
                               platform_wide(name).c_str(), -1, TRUE) == CSTR_EQUAL) {
        out.push_back(entry.substr(eq + 1));
      }
    }
    return out;
  }

 private:
  static std::wstring platform_wide(const std::string& s) { return path_from_utf8(s).wstring(); }
};

inline std::vector<FakeRun> fake_runs(const std::filesystem::path& report) {
  std::vector<FakeRun> runs;
  FakeRun run;
  const std::string text = read_file(report);
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end - start);
    start = end == std::string::npos ? text.size() : end + 1;
    const auto value = [&](const char* key) { return line.substr(std::string(key).size()); };
    if (line.starts_with("pid=")) run.pid = std::stol(value("pid="));
    if (line.starts_with("arg=")) run.args.push_back(value("arg="));
    if (line.starts_with("cwd=")) run.cwd = value("cwd=");
    if (line.starts_with("console_window=")) run.console_window = value("console_window=") == "yes";
    if (line.starts_with("env=")) run.env.push_back(value("env="));
    // A run counts once its end line is there; a start still being reported is left out. The exact
    // match needs bare line breaks, since read_file keeps a carriage return.
    if (line == "end") runs.push_back(std::exchange(run, FakeRun{}));
  }
  return runs;
}

inline bool wait_until(const std::function<bool()>& done, std::chrono::seconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // The condition is tried before the clock, so it runs at least once even with a limit of zero.
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

inline bool process_alive(long pid) {
  HANDLE h = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(pid));
  if (!h) return false;
  // An ended process can still be opened while someone holds a handle to it, so opening is not
  // proof enough. A wait of zero that times out means it is still running.
  const bool alive = WaitForSingleObject(h, 0) == WAIT_TIMEOUT;
  CloseHandle(h);
  return alive;
}

}  // namespace korvel::testing
