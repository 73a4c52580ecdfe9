// Child processes: the backend server in its own process group, and captured runs.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

#include "platform/system.h"

extern char** environ;

namespace korvel::platform {

namespace {

std::vector<std::string> merged_environment(const std::map<std::string, std::string>& overrides) {
  std::map<std::string, std::string> env;
  for (char** e = environ; *e; ++e) {
    const std::string entry(*e);
    const auto eq = entry.find('=');
    if (eq != std::string::npos) env[entry.substr(0, eq)] = entry.substr(eq + 1);
  }
  for (const auto& [key, value] : overrides) env[key] = value;
  std::vector<std::string> out;
  for (const auto& [key, value] : env) out.push_back(key + "=" + value);
  return out;
}

std::vector<char*> c_strings(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (auto& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

// Spawns with the given descriptors for stdout/stderr (-1: inherited). Returns pid or -errno.
pid_t spawn(const LaunchSpec& spec, int out_fd, int err_fd, int* error) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  short flags = POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
  if (spec.own_process_group) {
    flags |= POSIX_SPAWN_SETPGROUP;
    posix_spawnattr_setpgroup(&attr, 0);
  }
  sigset_t empty, all;
  sigemptyset(&empty);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attr, &empty);
  posix_spawnattr_setsigdefault(&attr, &all);
  posix_spawnattr_setflags(&attr, flags);

  if (!spec.working_dir.empty()) {
    posix_spawn_file_actions_addchdir_np(&actions, spec.working_dir.c_str());
  }
  const int null_fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (null_fd >= 0) posix_spawn_file_actions_adddup2(&actions, null_fd, STDIN_FILENO);
  if (out_fd >= 0) posix_spawn_file_actions_adddup2(&actions, out_fd, STDOUT_FILENO);
  if (err_fd >= 0) posix_spawn_file_actions_adddup2(&actions, err_fd, STDERR_FILENO);

  auto args = spec.argv;
  auto env = merged_environment(spec.env_overrides);
  auto argv = c_strings(args);
  auto envp = c_strings(env);
  pid_t pid = -1;
  *error = posix_spawnp(&pid, argv[0], &actions, &attr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attr);
  if (null_fd >= 0) close(null_fd);
  return *error == 0 ? pid : -1;
}

int open_output(const std::optional<fs::path>& file) {
  if (!file) return -1;
  return open(file->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
}

std::string status_text(int status) {
  if (WIFEXITED(status)) return "exit status: " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) {
    return "signal: " + std::to_string(WTERMSIG(status)) + " (" + strsignal(WTERMSIG(status)) + ")";
  }
  return "status " + std::to_string(status);
}

bool wait_exited(pid_t pid, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    const pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid || (r < 0 && errno == ECHILD)) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

}  // namespace

void ChildProcess::terminate_and_wait() {
  const auto pid = static_cast<pid_t>(pid_);
  // The server may have forked workers: end the whole group, politely first.
  kill(-pid, SIGTERM);
  if (!wait_exited(pid, std::chrono::seconds(3))) {
    kill(-pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
  }
  kill(-pid, SIGKILL);  // workers that outlived their parent
}

void ChildProcess::wait() {
  int status = 0;
  while (waitpid(static_cast<pid_t>(pid_), &status, 0) < 0 && errno == EINTR) {
  }
}

void restart_self(const fs::path& executable, char** argv) { execv(executable.c_str(), argv); }

LaunchResult launch(const LaunchSpec& spec) {
  const int out_fd = open_output(spec.stdout_file);
  const int err_fd = open_output(spec.stderr_file);
  int error = 0;
  const pid_t pid = spawn(spec, out_fd, err_fd, &error);
  if (out_fd >= 0) close(out_fd);
  if (err_fd >= 0) close(err_fd);
  LaunchResult result;
  if (pid > 0) {
    result.child = std::make_unique<ChildProcess>(pid);
  } else {
    result.error = std::string(std::strerror(error)) + " (os error " + std::to_string(error) + ")";
  }
  return result;
}

std::string read_back(int fd) {
  std::string out;
  char buffer[8192];
  lseek(fd, 0, SEEK_SET);
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    out.append(buffer, static_cast<std::size_t>(n));
  }
  return out;
}

CapturedRun run_captured(const LaunchSpec& spec) {
  CapturedRun run;
  // Outputs go to anonymous files rather than pipes: a child still running when the host
  // exits keeps writing without meeting a closed pipe.
  const int out_fd = memfd_create("korvel-out", MFD_CLOEXEC);
  const int err_fd = memfd_create("korvel-err", MFD_CLOEXEC);
  if (out_fd < 0 || err_fd < 0) {
    run.error = std::strerror(errno);
    if (out_fd >= 0) close(out_fd);
    if (err_fd >= 0) close(err_fd);
    return run;
  }
  int error = 0;
  const pid_t pid = spawn(spec, out_fd, err_fd, &error);
  if (pid <= 0) {
    run.error = std::string(std::strerror(error)) + " (os error " + std::to_string(error) + ")";
  } else {
    run.launched = true;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    run.status_text = status_text(status);
    run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = read_back(out_fd);
    run.err = read_back(err_fd);
  }
  close(out_fd);
  close(err_fd);
  return run;
}

}  // namespace korvel::platform
