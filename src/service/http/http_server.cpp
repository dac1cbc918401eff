#include "service/http/http_server.h"

#include <httplib.h>

#include <cstring>
#include <mutex>
#include <thread>

#include "common/text.h"
#include "service/http/web_folder.h"
#include "service/service.h"

namespace verbolina {
namespace {

using Routing = httplib::Server::HandlerResponse;

constexpr int threadCount = 32;
constexpr std::size_t maxDrainedBytes = 16 << 20;
const std::string submitPath = "/submitAir.php";
const Service::Reply notFound{404, "there is nothing at this address\n"};

void respond(httplib::Response& response, const Service::Reply& reply) {
  response.status = reply.status;
  response.set_header("Cache-Control", "no-store");
  response.set_content(reply.body, reply.status == 200 ? "application/x-www-form-urlencoded" : "text/plain");
}

// Keeps just enough for the service to see that a body is too large. The rest is read all the same: a client
// that is cut off while it sends never sees the refusal.
std::optional<std::string> readForm(const httplib::ContentReader& read) {
  std::string form;
  std::size_t total = 0;
  const bool whole = read([&](const char* bytes, std::size_t count) {
    form.append(bytes, std::min(count, Service::maxFormBytes + 1 - form.size()));
    return (total += count) < maxDrainedBytes;
  });
  if (!whole && total <= Service::maxFormBytes) return std::nullopt;
  return form;
}

void sendFile(const httplib::Request& request, httplib::Response& response,
              const std::shared_ptr<const WebFolder::File>& file) {
  const std::string tag = '"' + file->tag + '"';
  response.set_header("ETag", "W/" + tag);
  response.set_header("Cache-Control", "no-cache");
  response.set_header("Vary", "Accept-Encoding");
  if (request.get_header_value("If-None-Match").find(tag) != std::string::npos) {
    response.status = 304;
    return;
  }
  const bool gzip =
      file->gzipped && request.get_header_value("Accept-Encoding").find("gzip") != std::string::npos;
  if (gzip) response.set_header("Content-Encoding", "gzip");
  const std::string& bytes = gzip ? *file->gzipped : file->bytes;
  if (bytes.empty()) return response.set_content(bytes, file->type);
  // Given a plain body, httplib would compress it once more. `file` is held to keep the bytes alive.
  response.set_content_provider(
      bytes.size(), file->type,
      [file, &bytes](std::size_t offset, std::size_t count, httplib::DataSink& sink) {
        return sink.write(bytes.data() + offset, count);
      });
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

class HttpServer::Listener {
 public:
  explicit Listener(const Options& options)
      : address(options.address), service(options.dataDir), web(options.webDir) {
    try {
      service.checkStore();
    } catch (const DatabaseError& error) {
      throw std::runtime_error("Cannot keep scores in " + options.dataDir.string() + ": " + error.what());
    }
    route();
    bind();
    thread = std::thread([this] { http.listen_after_bind(); });
    // Until then, `stop` would do nothing.
    while (!http.is_running()) std::this_thread::yield();
  }

  ~Listener() {
    http.stop();
    thread.join();
  }

  ListenAddress address;

 private:
  void route() {
    // An open connection holds a thread, and every browser would keep several open.
    http.set_keep_alive_max_count(1);
    http.new_task_queue = [] { return new httplib::ThreadPool(threadCount); };
    http.set_tcp_nodelay(true);
    http.set_pre_routing_handler(
        [this](const auto& request, auto& response) { return dispatch(request, response); });
    http.Post(submitPath, [this](const auto& request, auto& response, const auto& read) {
      post(request, response, read);
    });
  }

  // Lets only a score through to httplib's routing, which reads any other body into memory without a limit.
  Routing dispatch(const httplib::Request& request, httplib::Response& response) {
    // Every reply is whole: httplib does not check a range against the size of what it sends.
    const_cast<httplib::Request&>(request).ranges.clear();
    if (!request.target.starts_with('/'))
      respond(response, notFound);
    else if (request.method == "GET" || request.method == "HEAD")
      get(request, response);
    else if (request.method != "POST" || request.path != submitPath)
      respond(response, notFound);
    else if (request.is_multipart_form_data())
      respond(response, {415, "the body must be URL-encoded\n"});
    else
      return Routing::Unhandled;
    return Routing::Handled;
  }

  void bind() {
    int socket = -1;
    // httplib's own options would let two servers share one port.
    http.set_socket_options([&socket](int made) {
      const int yes = 1;
      setsockopt(socket = made, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    int port = address.port;
    if (port == 0)
      port = http.bind_to_any_port(address.host);
    else if (!http.bind_to_port(address.host, port))
      port = -1;
    if (port < 0) {
      const std::string reason = socket < 0 ? "no such host" : std::strerror(errno);
      throw std::runtime_error("Cannot listen on " + address.text() + ": " + reason);
    }
    address.port = port;
    // httplib queues only five connections; the next would be kept waiting for a second.
    listen(socket, SOMAXCONN);
  }

  std::optional<Service::Reply> ask(const httplib::Request& request, std::optional<std::string> form) {
    const std::lock_guard lock(serviceMutex);
    return service.answer({request.target.substr(1), std::move(form)});
  }

  void get(const httplib::Request& request, httplib::Response& response) {
    if (const auto reply = ask(request, std::nullopt)) return respond(response, *reply);
    if (const auto file = web.find(request.path == "/" ? "index.html" : request.path.substr(1)))
      return sendFile(request, response, file);
    respond(response, notFound);
  }

  void post(const httplib::Request& request, httplib::Response& response,
            const httplib::ContentReader& read) {
    const auto form = readForm(read);
    respond(response,
            form ? ask(request, form).value_or(notFound) : Service::Reply{400, "the body is cut off\n"});
  }

  std::mutex serviceMutex;
  Service service;
  WebFolder web;
  httplib::Server http;
  std::thread thread;
};

HttpServer::HttpServer(const Options& options) : listener(std::make_unique<Listener>(options)) {}

HttpServer::~HttpServer() = default;

std::string HttpServer::url() const { return "http://" + listener->address.text() + "/"; }

}  // namespace verbolina
