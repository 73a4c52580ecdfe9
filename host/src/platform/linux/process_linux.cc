// Child processes (the backend server in its own process group, tied to the host; captured
// runs), other processes of the backend, and file locks.
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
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

// The program posix_spawnp would run: argv[0] as given when it holds a separator, else the
// first executable file of that name on this process's PATH.
std::string resolve_program(const std::string& name) {
  if (name.find('/') != std::string::npos) return name;
  const char* path = std::getenv("PATH");
  std::string dirs = path && *path ? path : "/bin:/usr/bin";
  for (std::size_t start = 0; start <= dirs.size();) {
    const std::size_t end = std::min(dirs.find(':', start), dirs.size());
    const std::string dir = end > start ? dirs.substr(start, end - start) : ".";
    const std::string candidate = dir + "/" + name;
    struct stat st {};
    if (stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) &&
        access(candidate.c_str(), X_OK) == 0) {
      return candidate;
    }
    start = end + 1;
  }
  return name;
}

[[noreturn]] void report_and_exit(int report_fd, int error) {
  ssize_t ignored = write(report_fd, &error, sizeof error);
  (void)ignored;
  _exit(127);
}

// Spawns with the given descriptors for stdout/stderr (-1: inherited). Returns pid, or -1 with
// *error set. fork and exec rather than posix_spawn so the child can ask for the parent-death
// signal; everything the child needs is prepared before the fork, since only async-signal-safe
// calls are allowed after it in a threaded process. A pipe closed on exec tells the parent
// whether the exec happened.
pid_t spawn(const LaunchSpec& spec, int out_fd, int err_fd, int* error) {
  auto args = spec.argv;
  auto env = merged_environment(spec.env_overrides);
  auto argv = c_strings(args);
  auto envp = c_strings(env);
  const std::string program = resolve_program(spec.argv.at(0));
  const std::string working_dir = spec.working_dir.string();
  int report[2];
  if (pipe2(report, O_CLOEXEC) != 0) {
    *error = errno;
    return -1;
  }
  const int null_fd = open("/dev/null", O_RDONLY | O_CLOEXEC);
  const pid_t parent = getpid();

  // Signals stay blocked until the exec, so none of the host's handlers runs in the child.
  sigset_t all, previous;
  sigfillset(&all);
  pthread_sigmask(SIG_SETMASK, &all, &previous);
  const pid_t pid = fork();
  if (pid == 0) {
    struct sigaction by_default {};
    by_default.sa_handler = SIG_DFL;
    for (int sig = 1; sig < NSIG; ++sig) sigaction(sig, &by_default, nullptr);
    if (spec.own_process_group && setpgid(0, 0) != 0) report_and_exit(report[1], errno);
    if (spec.ends_with_host) {
      // Sent when the thread that forked ends: launches that use it come from the main thread.
      if (prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) report_and_exit(report[1], errno);
      if (getppid() != parent) _exit(127);  // the host died before the request took hold
    }
    if (!working_dir.empty() && chdir(working_dir.c_str()) != 0) {
      report_and_exit(report[1], errno);
    }
    if (null_fd >= 0) dup2(null_fd, STDIN_FILENO);
    if (out_fd >= 0) dup2(out_fd, STDOUT_FILENO);
    if (err_fd >= 0) dup2(err_fd, STDERR_FILENO);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    execve(program.c_str(), argv.data(), envp.data());
    report_and_exit(report[1], errno);
  }
  const int fork_error = errno;
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);
  close(report[1]);
  if (null_fd >= 0) close(null_fd);
  if (pid < 0) {
    close(report[0]);
    *error = fork_error;
    return -1;
  }
  int child_error = 0;
  ssize_t n;
  while ((n = read(report[0], &child_error, sizeof child_error)) < 0 && errno == EINTR) {
  }
  close(report[0]);
  if (n == static_cast<ssize_t>(sizeof child_error)) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    *error = child_error;
    return -1;
  }
  *error = 0;
  return pid;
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

// A child of this process, released by waitpid.
class ForkedChild : public ChildProcess {
 public:
  explicit ForkedChild(pid_t pid) : pid_(pid) {}
  long pid() const override { return pid_; }
  void terminate_and_wait() override;
  void wait() override;
  std::optional<std::string> ended() override;

 private:
  pid_t pid_;
};

}  // namespace

void ForkedChild::terminate_and_wait() {
  const pid_t pid = pid_;
  // The server may have forked workers: end the whole group, politely first.
  kill(-pid, SIGTERM);
  if (!wait_exited(pid, std::chrono::seconds(3))) {
    kill(-pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
  }
  kill(-pid, SIGKILL);  // workers that outlived their parent
}

std::optional<std::string> ForkedChild::ended() {
  int status = 0;
  const pid_t r = waitpid(pid_, &status, WNOHANG);
  if (r == 0) return std::nullopt;
  if (r < 0) return std::string("état inconnu");
  return status_text(status);
}

void ForkedChild::wait() {
  int status = 0;
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
}

std::optional<ProcessInfo> inspect_process(long pid) {
  if (pid <= 0) return std::nullopt;
  const std::string dir = "/proc/" + std::to_string(pid);
  std::ifstream stat_file(dir + "/stat");
  std::string stat_line;
  if (!std::getline(stat_file, stat_line)) return std::nullopt;
  // "pid (comm) state ppid pgrp ...": comm may hold spaces and parentheses.
  std::istringstream fields(stat_line.substr(stat_line.rfind(')') + 1));
  std::string state;
  long ppid = 0, pgrp = 0;
  if (!(fields >> state >> ppid >> pgrp) || state == "Z" || state == "X") return std::nullopt;

  ProcessInfo info;
  info.leads_own_group = pgrp == pid;
  std::ifstream cmdline(dir + "/cmdline", std::ios::binary);
  for (std::string arg; std::getline(cmdline, arg, '\0');) info.command.push_back(arg);
  return info;
}

void end_process_group(long pid) {
  const auto gone_within = [pid](std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (inspect_process(pid)) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
  };
  kill(-static_cast<pid_t>(pid), SIGTERM);
  if (!gone_within(std::chrono::seconds(3))) {
    kill(-static_cast<pid_t>(pid), SIGKILL);
    gone_within(std::chrono::seconds(2));
  }
  kill(-static_cast<pid_t>(pid), SIGKILL);  // workers that outlived their parent
}

namespace {

class FlockedFile : public FileLock {
 public:
  explicit FlockedFile(int fd) : fd_(fd) {}
  ~FlockedFile() override { close(fd_); }

 private:
  int fd_;
};

}  // namespace

LockAttempt try_lock_file(const fs::path& file) {
  LockAttempt attempt;
  const int fd = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    attempt.error = std::strerror(errno);
    return attempt;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    attempt.held_elsewhere = errno == EWOULDBLOCK;
    if (!attempt.held_elsewhere) attempt.error = std::strerror(errno);
    close(fd);
    return attempt;
  }
  attempt.lock = std::make_unique<FlockedFile>(fd);
  return attempt;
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
    result.child = std::make_unique<ForkedChild>(pid);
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
