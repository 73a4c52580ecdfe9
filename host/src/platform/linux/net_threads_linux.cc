// Loopback connection test and threads with a chosen stack size.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <pthread.h>
#include <sys/socket.h>
#include <unistd.h>

#include "platform/system.h"

namespace korvel::platform {

bool tcp_connect(const std::string& ipv4, int port) {
  // Close-on-exec keeps a child process launched meanwhile from inheriting the socket.
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  inet_pton(AF_INET, ipv4.c_str(), &addr.sin_addr);
  // Success means that something accepts connections on the port; no data is exchanged before the
  // close.
  const bool ok = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
  close(fd);
  return ok;
}

namespace {

void* run_function(void* arg) {
  (*static_cast<const std::function<void()>*>(arg))();
  return nullptr;
}

}  // namespace

// Blocks until fn has ended. False means that no thread was created and fn never ran.
bool run_on_thread(std::size_t stack_bytes, const std::function<void()>& fn) {
  pthread_attr_t attr;
  if (pthread_attr_init(&attr) != 0) return false;
  pthread_attr_setstacksize(&attr, stack_bytes);
  pthread_t thread;
  const int rc =
      pthread_create(&thread, &attr, run_function, const_cast<std::function<void()>*>(&fn));
  pthread_attr_destroy(&attr);
  if (rc != 0) return false;
  // The new thread uses fn through its address, so returning before the join could leave it with a
  // dangling pointer.
  pthread_join(thread, nullptr);
  return true;
}

}  // namespace korvel::platform
