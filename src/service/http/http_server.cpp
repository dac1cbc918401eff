#include "service/http/http_server.h"

#include <malloc.h>
#include <microhttpd.h>
#include <netdb.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <cstring>
#include <map>
#include <set>
#include <thread>

#include "common/form.h"
#include "common/text.h"
#include "service/http/crowd.h"
#include "service/http/web_folder.h"
#include "service/service.h"

namespace verbolina {
namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr std::size_t maxDrainedBytes = 16 << 20;
const std::string submitPath = "/submitAir.php";
const Service::Reply notFound{404, "there is nothing at this address\n"};

int portOf(const sockaddr_storage& address) {
  return ntohs(address.ss_family == AF_INET6 ? reinterpret_cast<const sockaddr_in6&>(address).sin6_port
                                             : reinterpret_cast<const sockaddr_in&>(address).sin_port);
}

// Sets the port of `address` to the one it really has. The socket is the caller's to close.
int listenOn(ListenAddress& address) {
  const addrinfo hints{.ai_flags = AI_PASSIVE | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(address.host.c_str(), std::to_string(address.port).c_str(), &hints, &found) != 0)
    throw std::runtime_error("Cannot listen on " + address.text() + ": no such host");
  const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> owned(found, freeaddrinfo);
  int error = 0;
  for (const addrinfo* at = found; at; at = at->ai_next) {
    const int socket =
        ::socket(at->ai_family, at->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, at->ai_protocol);
    // A restarted server takes its port at once, but never while another still listens on it.
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_storage bound{};
    socklen_t size = sizeof bound;
    if (bind(socket, at->ai_addr, at->ai_addrlen) == 0 && listen(socket, SOMAXCONN) == 0 &&
        getsockname(socket, reinterpret_cast<sockaddr*>(&bound), &size) == 0) {
      address.port = portOf(bound);
      return socket;
    }
    error = errno;
    if (socket >= 0) close(socket);
  }
  throw std::runtime_error("Cannot listen on " + address.text() + ": " + std::strerror(error));
}

std::string header(MHD_Connection* connection, const char* name) {
  const char* value = MHD_lookup_connection_value(connection, MHD_HEADER_KIND, name);
  return value ? value : "";
}

// One line of the log, whatever the message holds.
void logFault(const char* what) noexcept {
  std::fputs("Cannot answer a request: ", stderr);
  for (; *what; ++what) std::fputc(static_cast<unsigned char>(*what) < ' ' ? ' ' : *what, stderr);
  std::fputc('\n', stderr);
}

// The library is C, so nothing may be thrown through it: what fails fails alone, and says so in the log.
template <typename Work, typename Otherwise>
auto guarded(const Work& work, const Otherwise& otherwise) noexcept {
  try {
    return work();
  } catch (const std::exception& error) {
    logFault(error.what());
  } catch (...) {
    logFault("an unknown fault");
  }
  return otherwise();
}

}  // namespace

std::optional<ListenAddress> ListenAddress::parse(std::string_view text) {
  const std::size_t colon = text.rfind(':');
  if (colon == std::string_view::npos) return std::nullopt;
  std::string_view host = text.substr(0, colon);
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
  const auto port = parseNumber(text.substr(colon + 1));
  if (host.empty() || !port || *port < 0 || *port > 65535) return std::nullopt;
  return ListenAddress{std::string(host), static_cast<int>(*port)};
}

std::string ListenAddress::text() const {
  return (host.find(':') == std::string::npos ? host : "[" + host + "]") + ":" + std::to_string(port);
}

// Every connection is handled by one loop, which never waits for a client; the crowd's limits drop a
// connection that keeps the server busy without ever finishing its request.
class HttpServer::Listener {
 public:
  explicit Listener(const Options& options)
      : address(options.address),
        service(options.dataDir, options.clock),
        web(options.webDir),
        limits(options.limits),
        proxies(options.proxies),
        crowd({static_cast<std::size_t>(limits.waitingPerPlayer), limits.grace, limits.requestTime,
               connectionsAllowed(limits)}) {
    try {
      service.checkStore();
    } catch (const DatabaseError& error) {
      throw std::runtime_error("Cannot keep scores in " + options.dataDir.string() + ": " + error.what());
    }
    listening = Descriptor(listenOn(address));
    start();
    thread = std::thread([this] { run(); });
  }

  ~Listener() {
    stopping = true;
    eventfd_write(wake.get(), 1);
    thread.join();
    // Gives the socket back, so that it is closed once.
    if (MHD_quiesce_daemon(daemon) == MHD_INVALID_SOCKET) listening.release();
    MHD_stop_daemon(daemon);
  }

  ListenAddress address;

 private:
  class Descriptor {
   public:
    explicit Descriptor(int fd = -1) : fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&& other) noexcept {
      std::swap(fd, other.fd);
      return *this;
    }
    ~Descriptor() {
      if (fd >= 0) close(fd);
    }

    int get() const { return fd; }
    int release() { return std::exchange(fd, -1); }

   private:
    int fd;
  };

  // One connection, and the request that it is sending.
  struct Peer {
    int socket = -1;
    std::optional<Address> from;
    bool fromProxy = false;
    bool turnedAway = false;
    std::string target;  // as it was sent, with its query
    bool begun = false;
    std::string form;
    std::size_t received = 0;
  };

  // Sockets that the loop keeps for itself: the listener, its polls, the scores and a file being read.
  static constexpr std::size_t ownSockets = 64;
  // Beyond the crowd's limit, so that the loop can take a connection in and drop another for it.
  static constexpr std::size_t spareSockets = 64;

  static std::size_t connectionsAllowed(const Limits& limits) {
    if (limits.connections > 0) return static_cast<std::size_t>(limits.connections);
    rlimit open{};
    getrlimit(RLIMIT_NOFILE, &open);
    const std::size_t reserved = ownSockets + spareSockets;
    return open.rlim_cur > 2 * reserved ? static_cast<std::size_t>(open.rlim_cur) - reserved : reserved;
  }

  void start() {
    const auto idleSeconds = static_cast<unsigned>(
        std::max<std::int64_t>(1, std::chrono::ceil<std::chrono::seconds>(limits.requestTime).count()));
    const auto mostConnections = static_cast<unsigned>(connectionsAllowed(limits) + spareSockets);
    daemon = MHD_start_daemon(
        MHD_USE_EPOLL, 0, nullptr, nullptr, &Listener::onRequest, this, MHD_OPTION_LISTEN_SOCKET,
        listening.get(), MHD_OPTION_CONNECTION_LIMIT, mostConnections, MHD_OPTION_CONNECTION_TIMEOUT,
        idleSeconds, MHD_OPTION_NOTIFY_CONNECTION, &Listener::onConnection, this, MHD_OPTION_URI_LOG_CALLBACK,
        &Listener::onTarget, this, MHD_OPTION_NOTIFY_COMPLETED, &Listener::onCompleted, this, MHD_OPTION_END);
    if (!daemon) throw std::runtime_error("Cannot serve on " + address.text());
    const int connections = MHD_get_daemon_info(daemon, MHD_DAEMON_INFO_EPOLL_FD)->epoll_fd;
    for (const int watched : {connections, wake.get()}) {
      epoll_event event{.events = EPOLLIN, .data = {.ptr = nullptr}};
      epoll_ctl(poller.get(), EPOLL_CTL_ADD, watched, &event);
    }
  }

  // The poller hears the library's connections, the wake-up, and each client that hangs up: the library
  // reads what a client sent with its last bytes and then waits for more that never comes.
  void run() {
    while (!stopping) {
      epoll_event events[64];
      const int count = epoll_wait(poller.get(), events, std::size(events), waitMs());
      for (int i = 0; i < count; ++i)
        if (events[i].data.ptr) hungUp.insert(static_cast<MHD_Connection*>(events[i].data.ptr));
      eventfd_t ignored = 0;
      eventfd_read(wake.get(), &ignored);
      MHD_run(daemon);
      closeHungUp();
      dropDue();
      trimAfterACrowd();
    }
  }

  // The allocator keeps what a crowd of connections took, for good, unless it is told to give it back; that
  // walks all that it keeps, so it is told only once a crowd has shrunk to a quarter of its peak.
  void trimAfterACrowd() {
    constexpr std::size_t crowdSize = 1024;
    mostPeers = std::max(mostPeers, peers.size());
    if (mostPeers - peers.size() < crowdSize || peers.size() > mostPeers / 4) return;
    malloc_trim(0);
    mostPeers = peers.size();
  }

  // Once the library has read all that a client sent before it hung up; until then, a request may still be
  // whole in what is left.
  void closeHungUp() {
    for (auto at = hungUp.begin(); at != hungUp.end();) {
      const auto found = peers.find(*at);
      int unread = 0;
      if (found != peers.end() && ioctl(found->second.socket, FIONREAD, &unread) == 0 && unread > 0) {
        ++at;
        continue;
      }
      crowd.hungUp(*at);
      at = hungUp.erase(at);
    }
  }

  int waitMs() const {
    const auto now = Clock::now();
    Clock::duration wait = std::chrono::hours(1);
    MHD_UNSIGNED_LONG_LONG due = 0;
    if (MHD_get_timeout(daemon, &due) == MHD_YES)
      wait = std::min<Clock::duration>(wait, milliseconds(std::min(due, 3'600'000ull)));
    if (const auto next = crowd.next()) wait = std::min(wait, *next - now);
    return static_cast<int>(std::chrono::ceil<milliseconds>(std::max(wait, Clock::duration::zero())).count());
  }

  // The loop then closes each such connection as one whose client hung up. Only this thread closes
  // connections, so a socket cut off here is still its peer's own.
  void dropDue() {
    for (const Crowd::Id connection : crowd.due(Clock::now())) {
      const auto found = peers.find(static_cast<MHD_Connection*>(const_cast<void*>(connection)));
      if (found != peers.end()) shutdown(found->second.socket, SHUT_RDWR);
    }
  }

  // Whom a connection counts against while it waits: nobody for a proxy's, until a request names a player.
  std::optional<Address> waiter(const Peer& peer) const {
    return peer.fromProxy || !peer.from ? std::nullopt : std::optional(peer.from->player());
  }

  static void onConnection(void* self, MHD_Connection* connection, void**,
                           MHD_ConnectionNotificationCode code) {
    auto& listener = *static_cast<Listener*>(self);
    guarded(
        [&] {
          if (code == MHD_CONNECTION_NOTIFY_CLOSED) return listener.closed(connection);
          listener.opened(connection);
        },
        // One that cannot be counted is not kept.
        [&] {
          if (code == MHD_CONNECTION_NOTIFY_STARTED) shutdown(socketOf(connection), SHUT_RDWR);
        });
  }

  void opened(MHD_Connection* connection) {
    Peer& peer = peers[connection];
    peer.socket = socketOf(connection);
    peer.from =
        Address::of(*MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CLIENT_ADDRESS)->client_addr);
    peer.fromProxy = peer.from && std::ranges::find(proxies, *peer.from) != proxies.end();
    peer.turnedAway = !crowd.opened(connection, waiter(peer), Clock::now());
    epoll_event event{.events = EPOLLRDHUP | EPOLLET, .data = {.ptr = connection}};
    epoll_ctl(poller.get(), EPOLL_CTL_ADD, peer.socket, &event);
    dropDue();
  }

  void closed(MHD_Connection* connection) {
    crowd.closed(connection);
    hungUp.erase(connection);
    peers.erase(connection);
  }

  static int socketOf(MHD_Connection* connection) {
    return MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD)->connect_fd;
  }

  // The target before it is decoded: the service reads its own query.
  static void* onTarget(void* self, const char* target, MHD_Connection* connection) {
    auto& listener = *static_cast<Listener*>(self);
    guarded(
        [&] {
          listener.peers[connection].target = target;
          listener.crowd.begun(connection);
        },
        [] {});
    return nullptr;
  }

  static void onCompleted(void* self, MHD_Connection* connection, void**, MHD_RequestTerminationCode) {
    auto& listener = *static_cast<Listener*>(self);
    guarded([&] { listener.completed(connection); }, [] {});
  }

  void completed(MHD_Connection* connection) {
    const auto found = peers.find(connection);
    if (found == peers.end()) return;
    Peer& peer = found->second;
    peer = {peer.socket, peer.from, peer.fromProxy, peer.turnedAway};
    crowd.answered(connection, waiter(peer), Clock::now());
  }

  static MHD_Result onRequest(void* self, MHD_Connection* connection, const char*, const char* method,
                              const char*, const char* upload, std::size_t* size, void**) {
    auto& listener = *static_cast<Listener*>(self);
    return guarded([&] { return listener.request(connection, method, upload, *size); },
                   [&] {
                     *size = 0;
                     return listener.failed(connection);
                   });
  }

  // Answers once the request has arrived whole: a reply that came sooner would close the connection, since
  // the body could not be read past.
  MHD_Result request(MHD_Connection* connection, std::string_view method, const char* upload,
                     std::size_t& size) {
    Peer& peer = peers[connection];
    if (!std::exchange(peer.begun, true)) {
      if (peer.fromProxy) crowd.sentBy(connection, player(connection, peer));
      return MHD_YES;
    }
    if (size == 0) return answer(connection, peer, method);
    // Keeps just enough for the service to see that a body is too large. The rest is read all the same: a
    // client that is cut off while it sends never sees the refusal.
    peer.form.append(upload, std::min(size, Service::maxFormBytes + 1 - peer.form.size()));
    peer.received += std::exchange(size, 0);
    return peer.received <= maxDrainedBytes ? MHD_YES : MHD_NO;
  }

  // Made of what needs no memory, which may be what ran out.
  MHD_Result failed(MHD_Connection* connection) noexcept {
    static const char body[] = "the server could not answer this request\n";
    MHD_Response* response =
        MHD_create_response_from_buffer(sizeof body - 1, const_cast<char*>(body), MHD_RESPMEM_PERSISTENT);
    if (!response) return MHD_NO;
    MHD_add_response_header(response, "Content-Type", "text/plain");
    MHD_add_response_header(response, "Connection", "close");
    const MHD_Result queued = MHD_queue_response(connection, 500, response);
    MHD_destroy_response(response);
    crowd.answering(connection);
    return queued;
  }

  // The player that a proxy's request names. A proxy adds to what the header already said, so only what the
  // trusted proxies wrote counts; a request that names nobody counts against the proxy itself.
  Address player(MHD_Connection* connection, const Peer& peer) const {
    std::string forwarded;
    MHD_get_connection_values(
        connection, MHD_HEADER_KIND,
        [](void* all, MHD_ValueKind, const char* name, const char* value) {
          if (lower(name) == "x-forwarded-for") *static_cast<std::string*>(all) += std::string(",") + value;
          return MHD_YES;
        },
        &forwarded);
    return forwardedFor(forwarded, proxies).value_or(*peer.from).player();
  }

  MHD_Result answer(MHD_Connection* connection, Peer& peer, std::string_view method) {
    if (peer.turnedAway) return respond(connection, peer, {503, "the server is full; try again soon\n"});
    const std::string path = unescape(std::string_view(peer.target).substr(0, peer.target.find('?')), false);
    if (!path.starts_with('/')) return respond(connection, peer, notFound);
    if (method == "GET" || method == "HEAD") return get(connection, peer, path);
    if (method != "POST" || path != submitPath) return respond(connection, peer, notFound);
    if (lower(header(connection, "Content-Type")).starts_with("multipart/form-data"))
      return respond(connection, peer, {415, "the body must be URL-encoded\n"});
    return respond(connection, peer, service.answer({peer.target.substr(1), peer.form}).value_or(notFound));
  }

  MHD_Result get(MHD_Connection* connection, Peer& peer, const std::string& path) {
    if (const auto reply = service.answer({peer.target.substr(1), std::nullopt}))
      return respond(connection, peer, *reply);
    if (const auto file = web.find(path == "/" ? "index.html" : path.substr(1)))
      return send(connection, file);
    return respond(connection, peer, notFound);
  }

  MHD_Result respond(MHD_Connection* connection, Peer& peer, const Service::Reply& reply) {
    MHD_Response* response = MHD_create_response_from_buffer(
        reply.body.size(), const_cast<char*>(reply.body.data()), MHD_RESPMEM_MUST_COPY);
    if (!response) return MHD_NO;
    MHD_add_response_header(response, "Cache-Control", "no-store");
    MHD_add_response_header(response, "Content-Type",
                            reply.status == 200 ? "application/x-www-form-urlencoded" : "text/plain");
    if (peer.turnedAway) {
      MHD_add_response_header(response, "Connection", "close");
      MHD_add_response_header(response, "Retry-After", "1");
    }
    return queue(connection, reply.status, response);
  }

  MHD_Result send(MHD_Connection* connection, const std::shared_ptr<const WebFolder::File>& file) {
    const std::string tag = '"' + file->tag + '"';
    const bool fresh = header(connection, "If-None-Match").find(tag) == std::string::npos;
    const bool gzip =
        fresh && file->gzipped && header(connection, "Accept-Encoding").find("gzip") != std::string::npos;
    static const std::string nothing;
    const std::string& bytes = !fresh ? nothing : gzip ? *file->gzipped : file->bytes;
    // The reply holds `file`, which holds the bytes.
    auto* held = new std::shared_ptr<const WebFolder::File>(file);
    MHD_Response* response = MHD_create_response_from_buffer_with_free_callback_cls(
        bytes.size(), const_cast<char*>(bytes.data()),
        [](void* held) { delete static_cast<std::shared_ptr<const WebFolder::File>*>(held); }, held);
    if (!response) {
      delete held;
      return MHD_NO;
    }
    MHD_add_response_header(response, "ETag", ("W/" + tag).c_str());
    // A browser asks each time whether its copy is still the build's.
    MHD_add_response_header(response, "Cache-Control", "no-cache");
    MHD_add_response_header(response, "Vary", "Accept-Encoding");
    if (fresh) MHD_add_response_header(response, "Content-Type", file->type.c_str());
    if (gzip) MHD_add_response_header(response, "Content-Encoding", "gzip");
    return queue(connection, fresh ? 200 : 304, response);
  }

  MHD_Result queue(MHD_Connection* connection, int status, MHD_Response* response) {
    const MHD_Result queued = MHD_queue_response(connection, status, response);
    MHD_destroy_response(response);
    crowd.answering(connection);
    return queued;
  }

  Service service;
  WebFolder web;
  Limits limits;
  std::vector<Address> proxies;
  Descriptor listening;
  Descriptor wake{eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)};
  Descriptor poller{epoll_create1(EPOLL_CLOEXEC)};
  MHD_Daemon* daemon = nullptr;
  // Touched only by the thread that runs the loop, until it has ended.
  std::map<MHD_Connection*, Peer> peers;
  std::set<MHD_Connection*> hungUp;
  std::size_t mostPeers = 0;  // since memory was last given back
  Crowd crowd;
  std::atomic<bool> stopping = false;
  std::thread thread;
};

HttpServer::HttpServer(const Options& options) : listener(std::make_unique<Listener>(options)) {}

HttpServer::~HttpServer() = default;

std::string HttpServer::url() const { return "http://" + listener->address.text() + "/"; }

}  // namespace verbolina
