// Child processes (started without a console window; the backend server in a job object that
// ends it with the host; captured runs), other processes of the backend, and file locks.
#include <windows.h>
// After windows.h, which they need.
#include <shellapi.h>
#include <winternl.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/system.h"
#include "platform/windows/command_line_windows.h"
#include "platform/windows/environment_windows.h"
#include "platform/windows/text_windows.h"

namespace korvel::platform {

namespace {

// Closes a kernel handle when it goes out of scope.
struct HandleCloser {
  void operator()(HANDLE h) const {
    if (h && h != INVALID_HANDLE_VALUE) CloseHandle(h);
  }
};
using Handle = std::unique_ptr<void, HandleCloser>;

// The job every child that must die with the host joins. Its handle is never closed: the
// system closes it when this process ends, however it ends, and kill-on-close then ends every
// process in it.
HANDLE host_job() {
  static const HANDLE job = [] {
    HANDLE h = CreateJobObjectW(nullptr, nullptr);
    if (!h) return h;
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(h, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    return h;
  }();
  return job;
}

std::string status_text(DWORD code) { return "exit code: " + std::to_string(code); }

// A child of this process, held by its process handle.
class WindowsChild : public ChildProcess {
 public:
  WindowsChild(HANDLE process, DWORD pid) : process_(process), pid_(pid) {}
  long pid() const override { return static_cast<long>(pid_); }

  void terminate_and_wait() override {
    // A console-less child cannot be asked politely: PHP's server keeps no state to flush.
    TerminateProcess(process_.get(), 1);
    WaitForSingleObject(process_.get(), INFINITE);
    process_.reset();
  }
  void wait() override {
    WaitForSingleObject(process_.get(), INFINITE);
    process_.reset();
  }
  std::optional<std::string> ended() override {
    if (!process_) return std::string("état inconnu");
    if (WaitForSingleObject(process_.get(), 0) != WAIT_OBJECT_0) return std::nullopt;
    DWORD code = 0;
    GetExitCodeProcess(process_.get(), &code);
    process_.reset();
    return status_text(code);
  }

 private:
  Handle process_;
  DWORD pid_;
};

// An output file the child inherits; kept when it cannot be opened (the stream stays default).
Handle inheritable_file(const fs::path& file, DWORD disposition, DWORD flags) {
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE h = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE,
                         FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, &inherit,
                         disposition, flags, nullptr);
  return Handle(h == INVALID_HANDLE_VALUE ? nullptr : h);
}

struct Spawned {
  Handle process;
  DWORD pid = 0;
  std::string error;
};

// CreateProcessW without a console window, with the merged environment, handing the child only
// the given standard handles (never the host's other inheritable handles).
Spawned spawn(const LaunchSpec& spec, HANDLE out, HANDLE err) {
  Spawned result;
  std::wstring line = command_line(spec.argv);
  const std::wstring env =
      environment_block(merged_environment(current_environment(), spec.env_overrides));
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  Handle null_in(CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherit,
                             OPEN_EXISTING, 0, nullptr));

  STARTUPINFOEXW info{};
  info.StartupInfo.cb = sizeof info;
  info.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
  info.StartupInfo.hStdInput = null_in.get();
  info.StartupInfo.hStdOutput = out;
  info.StartupInfo.hStdError = err;
  std::vector<HANDLE> inherited;
  for (HANDLE h : {null_in.get(), out, err}) {
    if (h && h != INVALID_HANDLE_VALUE &&
        std::find(inherited.begin(), inherited.end(), h) == inherited.end()) {
      inherited.push_back(h);
    }
  }
  SIZE_T size = 0;
  InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
  std::vector<unsigned char> storage(size);
  auto* attributes = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(storage.data());
  const bool restrict_handles =
      !inherited.empty() && InitializeProcThreadAttributeList(attributes, 1, 0, &size) &&
      UpdateProcThreadAttribute(attributes, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, inherited.data(),
                                inherited.size() * sizeof(HANDLE), nullptr, nullptr);
  if (restrict_handles) info.lpAttributeList = attributes;

  DWORD flags = CREATE_NO_WINDOW | CREATE_UNICODE_ENVIRONMENT | EXTENDED_STARTUPINFO_PRESENT;
  if (spec.own_process_group) flags |= CREATE_NEW_PROCESS_GROUP;
  if (spec.ends_with_host) flags |= CREATE_SUSPENDED;  // joins the job before it runs
  const std::wstring dir = spec.working_dir.empty() ? std::wstring() : spec.working_dir.wstring();
  PROCESS_INFORMATION pi{};
  const BOOL created =
      CreateProcessW(nullptr, line.data(), nullptr, nullptr, inherited.empty() ? FALSE : TRUE,
                     flags, const_cast<wchar_t*>(env.c_str()), dir.empty() ? nullptr : dir.c_str(),
                     &info.StartupInfo, &pi);
  const DWORD create_error = GetLastError();
  if (restrict_handles) DeleteProcThreadAttributeList(attributes);
  if (!created) {
    result.error = error_text(create_error);
    return result;
  }
  Handle thread(pi.hThread);
  result.process.reset(pi.hProcess);
  result.pid = pi.dwProcessId;
  if (spec.ends_with_host) {
    const HANDLE job = host_job();
    if (!job || !AssignProcessToJobObject(job, pi.hProcess)) {
      result.error = error_text(GetLastError());
      TerminateProcess(pi.hProcess, 1);
      result.process.reset();
      return result;
    }
    ResumeThread(pi.hThread);
  }
  return result;
}

std::string read_back(HANDLE file) {
  std::string out;
  SetFilePointer(file, 0, nullptr, FILE_BEGIN);
  char buffer[8192];
  DWORD n = 0;
  while (ReadFile(file, buffer, sizeof buffer, &n, nullptr) && n > 0) out.append(buffer, n);
  return out;
}

}  // namespace

LaunchResult launch(const LaunchSpec& spec) {
  const auto output = [](const std::optional<fs::path>& file) {
    return file ? inheritable_file(*file, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL) : Handle();
  };
  const Handle out = output(spec.stdout_file);
  const Handle err = output(spec.stderr_file);
  Spawned spawned = spawn(spec, out ? out.get() : GetStdHandle(STD_OUTPUT_HANDLE),
                          err ? err.get() : GetStdHandle(STD_ERROR_HANDLE));
  LaunchResult result;
  if (spawned.process) {
    result.child = std::make_unique<WindowsChild>(spawned.process.release(), spawned.pid);
  } else {
    result.error = spawned.error;
  }
  return result;
}

CapturedRun run_captured(const LaunchSpec& spec) {
  CapturedRun run;
  // Outputs go to temporary files deleted on close rather than pipes: a child still running
  // when the host exits keeps writing without meeting a closed pipe.
  const auto scratch = [](const wchar_t* name) {
    return inheritable_file(
        temp_dir() / (std::wstring(name) + std::to_wstring(GetCurrentProcessId()) + L"-" +
                      std::to_wstring(GetTickCount64()) + L".tmp"),
        CREATE_ALWAYS, FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE);
  };
  const Handle out = scratch(L"korvel-out-");
  const Handle err = scratch(L"korvel-err-");
  if (!out || !err) {
    run.error = error_text(GetLastError());
    return run;
  }
  Spawned spawned = spawn(spec, out.get(), err.get());
  if (!spawned.process) {
    run.error = spawned.error;
    return run;
  }
  run.launched = true;
  WaitForSingleObject(spawned.process.get(), INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(spawned.process.get(), &code);
  run.status_text = status_text(code);
  run.exit_code = static_cast<int>(code);
  run.out = read_back(out.get());
  run.err = read_back(err.get());
  return run;
}

namespace {

// What another process was started with, read from its process parameters (the one way that
// works on every Windows version).
std::optional<std::wstring> command_line_of(HANDLE process) {
  using Query = NTSTATUS(NTAPI*)(HANDLE, PROCESSINFOCLASS, PVOID, ULONG, PULONG);
  const auto query = reinterpret_cast<Query>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQueryInformationProcess")));
  PROCESS_BASIC_INFORMATION basic{};
  if (!query || query(process, ProcessBasicInformation, &basic, sizeof basic, nullptr) < 0) {
    return std::nullopt;
  }
  const auto read = [process](const void* from, void* to, std::size_t size) {
    SIZE_T done = 0;
    return ReadProcessMemory(process, from, to, size, &done) && done == size;
  };
  PEB peb{};
  RTL_USER_PROCESS_PARAMETERS parameters{};
  if (!read(basic.PebBaseAddress, &peb, sizeof peb) ||
      !read(peb.ProcessParameters, &parameters, sizeof parameters)) {
    return std::nullopt;
  }
  std::wstring line(parameters.CommandLine.Length / sizeof(wchar_t), L'\0');
  if (!read(parameters.CommandLine.Buffer, line.data(), parameters.CommandLine.Length)) {
    return std::nullopt;
  }
  return line;
}

}  // namespace

std::optional<ProcessInfo> inspect_process(long pid) {
  if (pid <= 0) return std::nullopt;
  Handle process(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ | SYNCHRONIZE, FALSE,
                             static_cast<DWORD>(pid)));
  if (!process || WaitForSingleObject(process.get(), 0) == WAIT_OBJECT_0) return std::nullopt;
  ProcessInfo info;
  // Windows has no process-group leader to check: the recorded command line is the guard.
  info.leads_own_group = true;
  const auto line = command_line_of(process.get());
  int argc = 0;
  if (wchar_t** args = line ? CommandLineToArgvW(line->c_str(), &argc) : nullptr) {
    for (int i = 0; i < argc; ++i) info.command.push_back(narrow(args[i]));
    LocalFree(args);
  }
  return info;
}

void end_process_group(long pid) {
  Handle process(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, static_cast<DWORD>(pid)));
  if (!process) return;
  TerminateProcess(process.get(), 1);
  WaitForSingleObject(process.get(), 5000);
}

namespace {

class LockedFile : public FileLock {
 public:
  explicit LockedFile(HANDLE h) : handle_(h) {}

 private:
  Handle handle_;  // closing it releases the lock
};

}  // namespace

LockAttempt try_lock_file(const fs::path& file) {
  LockAttempt attempt;
  Handle h(CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE,
                       FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr));
  if (h.get() == INVALID_HANDLE_VALUE || !h) {
    attempt.error = error_text(GetLastError());
    return attempt;
  }
  OVERLAPPED whole{};
  if (!LockFileEx(h.get(), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, MAXDWORD,
                  MAXDWORD, &whole)) {
    const DWORD code = GetLastError();
    attempt.held_elsewhere = code == ERROR_LOCK_VIOLATION;
    if (!attempt.held_elsewhere) attempt.error = error_text(code);
    return attempt;
  }
  attempt.lock = std::make_unique<LockedFile>(h.release());
  return attempt;
}

void restart_self(const fs::path& executable, char** argv) {
  std::vector<std::string> args{narrow(executable.wstring())};
  for (char** a = argv + 1; *a; ++a) args.emplace_back(*a);
  LaunchSpec spec;
  spec.argv = std::move(args);
  if (launch(spec).child) ExitProcess(0);
}

}  // namespace korvel::platform
