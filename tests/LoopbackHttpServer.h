/*
 * Lets a test act as the remote side of an HTTP exchange over a real socket. The constructor binds
 * and listens before it starts the thread, so a client can connect as soon as it returns. Serve
 * then takes a connection through Read and ParseHead to the handler, records the request and sends
 * the reply through Write. The test's thread and the server's thread share stop_ and, under
 * mutex_, received_; the waits for connections and for data are short polls, so that a stop is
 * noticed.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

// A scripted HTTP/1.1 server for tests on 127.0.0.1, at a port the system picks. One
// background thread takes the connections one at a time and answers each request from the
// handler; it stops when the server is destroyed, and by itself after kLifetime at the latest.
class LoopbackHttpServer {
 public:
  // Counted from the start of Serve and applied to reading as well, so a client that sends half a
  // request cannot hold the thread longer.
  static constexpr auto kLifetime = std::chrono::seconds(30);

  struct Received {
    std::string method;
    std::string target;
    // Names in lower case; repeated headers joined by ", ".
    std::map<std::string, std::string> headers;
    std::string body;

    // The name must be given in lower case, as the keys are stored; a missing header reads as an
    // empty string.
    std::string Header(const std::string& name) const {
      const auto found = headers.find(name);
      return found == headers.end() ? "" : found->second;
    }
  };

  struct Reply {
    int status = 200;
    std::string body;
    std::vector<std::pair<std::string, std::string>> headers;
    // Keeps the connection open and never answers.
    bool silent = false;
    // The Content-Length announced, when it is not the body's.
    std::optional<size_t> contentLength;
  };

  using Handler = std::function<Reply(const Received&)>;

  explicit LoopbackHttpServer(Handler handler) : handler_(std::move(handler)) {
    listener_ = BoundSocket(port_);
    // The thread starts here in the body, after mutex_ and received_, which Serve uses, have been
    // constructed. If binding or listening fails, no thread starts.
    if (listener_ >= 0 && ::listen(listener_, 16) == 0) {
      thread_ = std::thread([this] { Serve(); });
    }
  }
  explicit LoopbackHttpServer(Reply reply)
      : LoopbackHttpServer([reply](const Received&) { return reply; }) {}

  ~LoopbackHttpServer() {
    stop_ = true;
    // Joined before the close, because Serve polls listener_ until it sees stop_.
    if (thread_.joinable()) thread_.join();
    if (listener_ >= 0) ::close(listener_);
  }
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  std::string Url(std::string_view path = "/") const {
    return "http://127.0.0.1:" + std::to_string(port_) + std::string(path);
  }

  std::vector<Received> received() const {
    std::lock_guard lock(mutex_);
    return received_;
  }
  size_t receivedCount() const {
    std::lock_guard lock(mutex_);
    return received_.size();
  }

  // A socket bound to a loopback port without listening: connections to it are refused.
  class RefusingPort {
   public:
    RefusingPort() : socket_(BoundSocket(port_)) {}
    ~RefusingPort() {
      if (socket_ >= 0) ::close(socket_);
    }
    RefusingPort(const RefusingPort&) = delete;
    RefusingPort& operator=(const RefusingPort&) = delete;
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

   private:
    // Declared before socket_, whose initialiser writes the real port here; in the other order
    // this 0 would overwrite it.
    int port_ = 0;
    int socket_;
  };

 private:
  using Clock = std::chrono::steady_clock;

  static int BoundSocket(int& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose; getsockname reads back which one it was.
    address.sin_port = 0;
    socklen_t length = sizeof(address);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
      ::close(fd);
      return -1;
    }
    port = ntohs(address.sin_port);
    return fd;
  }

  static const char* Reason(int status) {
    switch (status) {
      case 200:
        return "OK";
      case 204:
        return "No Content";
      case 302:
        return "Found";
      case 404:
        return "Not Found";
      case 500:
        return "Internal Server Error";
      default:
        return "Status";
    }
  }

  bool Running(Clock::time_point deadline) const { return !stop_ && Clock::now() < deadline; }

  void Serve() {
    const auto deadline = Clock::now() + kLifetime;
    std::vector<int> silent;
    while (Running(deadline)) {
      pollfd listening{listener_, POLLIN, 0};
      if (::poll(&listening, 1, 10) <= 0) continue;
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) continue;
      Received request;
      if (!Read(client, request, deadline)) {
        ::close(client);
        continue;
      }
      // Runs on the server's thread and without the lock, so the handler may call received(),
      // which does not hold this request yet. Recording comes before the reply, so a client that
      // has its answer finds its request in the list.
      const Reply reply = handler_(request);
      {
        std::lock_guard lock(mutex_);
        received_.push_back(std::move(request));
      }
      if (reply.silent) {
        // Held open until the loop ends, so the client sees neither data nor a close.
        silent.push_back(client);
        continue;
      }
      Write(client, reply);
      ::close(client);
    }
    for (int client : silent) ::close(client);
  }

  // Reads one request: the head up to its blank line, then Content-Length bytes of body.
  bool Read(int client, Received& request, Clock::time_point deadline) const {
    std::string data;
    size_t headEnd = std::string::npos;
    size_t wanted = 0;
    while (Running(deadline)) {
      // The head is parsed once, when its blank line has arrived. With headEnd 34 and
      // Content-Length 5, wanted is 34 + 4 + 5 = 43 bytes; without the header it is 38 and the
      // body is empty.
      if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
        ParseHead(std::string_view(data).substr(0, headEnd), request);
        const std::string length = request.Header("content-length");
        wanted = headEnd + 4 + (length.empty() ? 0 : std::stoul(length));
      }
      if (headEnd != std::string::npos && data.size() >= wanted) {
        request.body = data.substr(headEnd + 4, wanted - headEnd - 4);
        return true;
      }
      pollfd readable{client, POLLIN, 0};
      if (::poll(&readable, 1, 10) <= 0) continue;
      char buffer[4096];
      const ssize_t count = ::recv(client, buffer, sizeof(buffer), 0);
      // Closed by the client or failed before the request was complete; Serve drops it unrecorded.
      if (count <= 0) return false;
      data.append(buffer, static_cast<size_t>(count));
    }
    return false;
  }

  // The head comes without its final line break, so the line searches take its end when they find
  // none. In "GET /a?b=1 HTTP/1.1" the spaces are at 3 and 10, and the target is the 6 characters
  // from 4.
  static void ParseHead(std::string_view head, Received& request) {
    const auto lineEnd = std::min(head.find("\r\n"), head.size());
    const std::string_view requestLine = head.substr(0, lineEnd);
    const auto firstSpace = requestLine.find(' ');
    const auto secondSpace = requestLine.find(' ', firstSpace + 1);
    request.method = requestLine.substr(0, firstSpace);
    request.target = requestLine.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    size_t start = lineEnd + 2;
    while (start < head.size()) {
      const auto end = std::min(head.find("\r\n", start), head.size());
      const std::string_view line = head.substr(start, end - start);
      const auto colon = line.find(':');
      if (colon != std::string_view::npos) {
        std::string name(line.substr(0, colon));
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        const auto valueStart = line.find_first_not_of(' ', colon + 1);
        const std::string value =
            valueStart == std::string_view::npos ? "" : std::string(line.substr(valueStart));
        // A repeated header reads as one list, as HTTP combines them.
        auto [entry, added] = request.headers.emplace(name, value);
        if (!added) entry->second += ", " + value;
      }
      start = end + 2;
    }
  }

  static void Write(int client, const Reply& reply) {
    std::string response =
        "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) + "\r\n";
    for (const auto& [name, value] : reply.headers) response += name + ": " + value + "\r\n";
    // A 204 reply has no body to announce. A contentLength of 10 with the body "abc" leaves the
    // client 7 bytes short when the connection closes.
    if (reply.status != 204) {
      response +=
          "Content-Length: " + std::to_string(reply.contentLength.value_or(reply.body.size())) +
          "\r\n";
    }
    response += "Connection: close\r\n\r\n" + reply.body;
    size_t sent = 0;
    // send may take only part of the data. MSG_NOSIGNAL turns writing to a closed connection into
    // an error instead of a SIGPIPE that would end the test process.
    while (sent < response.size()) {
      const ssize_t count =
          ::send(client, response.data() + sent, response.size() - sent, MSG_NOSIGNAL);
      if (count <= 0) return;
      sent += static_cast<size_t>(count);
    }
  }

  Handler handler_;
  int port_ = 0;
  int listener_ = -1;
  std::atomic<bool> stop_{false};
  std::thread thread_;
  mutable std::mutex mutex_;
  std::vector<Received> received_;
};
