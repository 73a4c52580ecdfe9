// The operating-system seam: everything the set-up logic needs from the OS.
// One implementation per platform lives beside this header (linux/, windows/). Text crossing
// the seam (arguments, environment, error texts) is UTF-8.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace korvel::platform {

namespace fs = std::filesystem;

// The running executable, when the OS can tell.
std::optional<fs::path> executable_path();

// The user's temporary directory.
fs::path temp_dir();

// The per-user roaming application-data folder (not yet suffixed by the identifier).
std::optional<fs::path> roaming_data_dir();

// The per-user folder for machine-local state (webview storage, service log).
std::optional<fs::path> local_state_dir();

// The user's download folder.
fs::path download_dir();

std::optional<std::string> env_var(const std::string& name);

// Separator between entries of the PATH variable.
char path_list_separator();

// Candidate names of the PHP binary, in search order, relative to a PHP folder.
struct PhpLayout {
  std::string binary;            // "php.exe" / "php"
  std::string bundled_subdir;    // "windows" / "linux"
  std::vector<fs::path> fixed;   // well-known install locations
  std::string opcache_primary;   // "php_opcache.dll"
  std::string opcache_fallback;  // "opcache.so"
};
const PhpLayout& php_layout();

struct LaunchSpec {
  std::vector<std::string> argv;  // argv[0] is searched on PATH when it has no separator
  fs::path working_dir;
  std::map<std::string, std::string> env_overrides;
  std::optional<fs::path> stdout_file;  // truncated; left at default when it cannot be opened
  std::optional<fs::path> stderr_file;
  bool own_process_group = false;  // so the whole server tree can be ended together
  // The OS ends the child when this process ends, however it ends (crash, SIGKILL, lost
  // display), so no server outlives the host (Linux: parent-death signal, so launch it from a
  // thread that lives as long as the process; Windows: a kill-on-close job object).
  bool ends_with_host = false;
};

// A running child process, owned by this handle (a pid alone cannot wait for or end a process
// on every system). Destroying it releases the handle; it does not stop the process.
class ChildProcess {
 public:
  virtual ~ChildProcess() = default;
  virtual long pid() const = 0;
  // Ends the child and everything in its process group (Windows has none: the child alone),
  // waits for it and releases it.
  virtual void terminate_and_wait() = 0;
  // Waits for the child to end on its own and releases it.
  virtual void wait() = 0;
  // The exit status text ("exit status: 1") once the child has ended, which also releases it;
  // nothing while it runs.
  virtual std::optional<std::string> ended() = 0;
};

// Another process as the OS shows it: what it was started with, and whether it leads its own
// process group (as the backend server does).
struct ProcessInfo {
  std::vector<std::string> command;
  bool leads_own_group = false;
};
// Nothing when no such process runs (or it has already ended).
std::optional<ProcessInfo> inspect_process(long pid);

// Ends a process that is not our child, and its process group: politely, then by force; returns
// once it is gone (or after a few seconds).
void end_process_group(long pid);

// An exclusive lock on a file, held until destroyed (or until the process ends, however it
// ends), never inherited by child processes.
class FileLock {
 public:
  virtual ~FileLock() = default;
};
struct LockAttempt {
  std::unique_ptr<FileLock> lock;  // set when taken
  bool held_elsewhere = false;     // another process holds it
  std::string error;               // the system's error text when the file cannot be used
};
LockAttempt try_lock_file(const fs::path& file);

struct LaunchResult {
  std::unique_ptr<ChildProcess> child;  // set on success
  std::string error;                    // the system's error text on failure
};
LaunchResult launch(const LaunchSpec& spec);

struct CapturedRun {
  bool launched = false;
  std::string error;        // when not launched
  std::string status_text;  // "exit status: 0", "signal: 9"
  int exit_code = -1;
  std::string out;
  std::string err;
};
// Runs to completion with both output streams captured.
CapturedRun run_captured(const LaunchSpec& spec);

// One TCP connection attempt; the connection is closed at once.
bool tcp_connect(const std::string& ipv4, int port);

void sleep_ms(int ms);

// Runs fn on a new thread with the given stack size and joins it. False when the thread
// cannot be created.
bool run_on_thread(std::size_t stack_bytes, const std::function<void()>& fn);

// Replaces this process with a fresh start of the executable (restart after exit).
void restart_self(const fs::path& executable, char** argv);

// Starts fn on a detached thread. False when the thread cannot be created.
bool start_detached(std::function<void()> fn);

}  // namespace korvel::platform
