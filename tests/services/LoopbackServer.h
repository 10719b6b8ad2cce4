#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace services_test {

// A tiny HTTP server on 127.0.0.1 at a port the system picks, serving a fixed
// number of connections one after another on its own thread, one request each.
// The handler turns the request's text into the raw bytes to send back; an empty
// answer sends nothing and waits for the client to hang up. It never sleeps: it
// blocks on its sockets, and the destructor shuts them to end it and joins.
class LoopbackServer {
 public:
  using Handler = std::function<std::string(const std::string& request)>;

  LoopbackServer(int connections, Handler handler);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  std::string url(const std::string& path, const std::string& scheme = "http") const;
  // The requests' first lines, once the server has finished (after Join).
  const std::vector<std::string>& requestLines() const { return requestLines_; }
  void Join();

  // An HTTP/1.1 answer that closes the connection.
  static std::string Answer(int status, const std::string& reason,
                            const std::vector<std::string>& headers, const std::string& body);

 private:
  void Serve(int connections);

  Handler handler_;
  int listener_ = -1;
  std::atomic<int> client_{-1};
  std::atomic<bool> stopping_{false};
  uint16_t port_ = 0;
  std::vector<std::string> requestLines_;
  std::thread thread_;
};

}  // namespace services_test
