// Loopback connection test over Winsock, and threads with a chosen stack size.
#include <winsock2.h>
#include <ws2tcpip.h>
// Winsock before windows.h, as it asks.
#include <windows.h>

#include "platform/system.h"

namespace korvel::platform {

bool tcp_connect(const std::string& ipv4, int port) {
  // Started once for the whole process; the system cleans up when it ends.
  static const bool started = [] {
    WSADATA data;
    return WSAStartup(MAKEWORD(2, 2), &data) == 0;
  }();
  if (!started) return false;
  const SOCKET s =
      WSASocketW(AF_INET, SOCK_STREAM, IPPROTO_TCP, nullptr, 0, WSA_FLAG_NO_HANDLE_INHERIT);
  if (s == INVALID_SOCKET) return false;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<u_short>(port));
  inet_pton(AF_INET, ipv4.c_str(), &addr.sin_addr);
  const bool ok = connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  closesocket(s);
  return ok;
}

namespace {

DWORD WINAPI run_function(void* arg) {
  (*static_cast<const std::function<void()>*>(arg))();
  return 0;
}

}  // namespace

bool run_on_thread(std::size_t stack_bytes, const std::function<void()>& fn) {
  HANDLE thread =
      CreateThread(nullptr, stack_bytes, run_function, const_cast<std::function<void()>*>(&fn),
                   STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
  if (!thread) return false;
  WaitForSingleObject(thread, INFINITE);
  CloseHandle(thread);
  return true;
}

}  // namespace korvel::platform
