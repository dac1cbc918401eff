#pragma once

#include <arpa/inet.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>

namespace verbolina::client {

inline const std::string formType = "application/x-www-form-urlencoded";
inline const std::string boardPath = "/loadAir.php?gameid=308&mod=0";
inline const std::string boardRequest =
    "GET " + boardPath + " HTTP/1.1\r\nHost: x\r\nConnection: close\r\n\r\n";

inline std::string postRequest(const std::string& form) {
  return "POST /submitAir.php HTTP/1.1\r\nHost: x\r\nConnection: close\r\nContent-Type: " + formType +
         "\r\nContent-Length: " + std::to_string(form.size()) + "\r\n\r\n" + form;
}

// A client on a loopback address of its own, so that the server tells it from the others: the whole of
// 127.0.0.0/8 reaches this machine.
class Connection {
 public:
  // A `window` of bytes keeps the server from sending more than that ahead of what is read.
  Connection(const std::string& from, const std::string& url, int window = 0)
      : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
    if (socket < 0) throw std::runtime_error("out of sockets");
    const timeval patience{.tv_sec = 30};
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    if (window > 0) setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &window, sizeof window);
    const auto port = static_cast<std::uint16_t>(std::stoi(url.substr(url.rfind(':') + 1)));
    sockaddr_in address{.sin_family = AF_INET};
    inet_pton(AF_INET, from.c_str(), &address.sin_addr);
    if (bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
      throw std::runtime_error("cannot send from " + from);
    address.sin_port = htons(port);
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
      throw std::runtime_error("cannot connect to " + url);
  }

  Connection(const Connection&) = delete;
  ~Connection() { close(socket); }

  void send(std::string_view bytes) { ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
  // Sends nothing more, but still hears the reply.
  void finish() { shutdown(socket, SHUT_WR); }

  // All that comes until the server closes the connection.
  std::string reply() {
    std::string bytes;
    char part[4096];
    for (ssize_t count; (count = recv(socket, part, sizeof part, 0)) > 0;) bytes.append(part, count);
    return bytes;
  }

  // One reply of a connection that is kept open: its head and its body. Empty if the connection ends first.
  std::string nextReply() {
    std::size_t end;
    while ((end = pending.find("\r\n\r\n")) == std::string::npos)
      if (!receive()) return "";
    std::string head = pending.substr(0, end);
    std::ranges::transform(head, head.begin(), [](unsigned char c) { return std::tolower(c); });
    const std::size_t length = head.find("content-length:");
    const std::size_t size =
        end + 4 + (length == std::string::npos ? 0 : std::stoul(head.substr(length + 15)));
    while (pending.size() < size)
      if (!receive()) return "";
    std::string whole = pending.substr(0, size);
    pending.erase(0, size);
    return whole;
  }

  // Whether a reply has begun, or the connection has ended.
  bool heardWithin(std::chrono::milliseconds wait) {
    pollfd ready{.fd = socket, .events = POLLIN};
    return poll(&ready, 1, static_cast<int>(wait.count())) == 1;
  }

  bool closedWithin(std::chrono::milliseconds wait) {
    pollfd ready{.fd = socket, .events = POLLIN};
    char byte;
    return poll(&ready, 1, static_cast<int>(wait.count())) == 1 && recv(socket, &byte, 1, MSG_PEEK) <= 0;
  }

 private:
  bool receive() {
    char part[65536];
    const ssize_t count = recv(socket, part, sizeof part, 0);
    if (count > 0) pending.append(part, count);
    return count > 0;
  }

  int socket;
  std::string pending;
};

// A crowd of connections on loopback needs a file for each of its ends. Whether the process may open
// `needed`.
inline bool mayOpenFiles(rlim_t needed) {
  rlimit open{};
  getrlimit(RLIMIT_NOFILE, &open);
  open.rlim_cur = std::max(open.rlim_cur, std::min(open.rlim_max, needed));
  return setrlimit(RLIMIT_NOFILE, &open) == 0 && open.rlim_cur >= needed;
}

inline std::string ask(const std::string& from, const std::string& url, const std::string& request) {
  Connection connection(from, url);
  connection.send(request);
  return connection.reply();
}

}  // namespace verbolina::client
