#include "tests/services/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace services_test {

LoopbackServer::LoopbackServer(int connections, Handler handler) : handler_(std::move(handler)) {
  listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
  if (listener_ < 0) throw std::runtime_error("no socket");
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = 0;
  if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener_, 4) != 0) {
    ::close(listener_);
    throw std::runtime_error("cannot listen on loopback");
  }
  socklen_t length = sizeof address;
  ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  thread_ = std::thread([this, connections] { Serve(connections); });
}

LoopbackServer::~LoopbackServer() {
  stopping_ = true;
  // Wakes a blocked accept or receive, so a test that went wrong still ends.
  ::shutdown(listener_, SHUT_RDWR);
  if (const int client = client_.load(); client >= 0) ::shutdown(client, SHUT_RDWR);
  Join();
  ::close(listener_);
}

void LoopbackServer::Join() {
  if (thread_.joinable()) thread_.join();
}

std::string LoopbackServer::url(const std::string& path, const std::string& scheme) const {
  return scheme + "://127.0.0.1:" + std::to_string(port_) + path;
}

std::string LoopbackServer::Answer(int status, const std::string& reason,
                                   const std::vector<std::string>& headers,
                                   const std::string& body) {
  std::string text = "HTTP/1.1 " + std::to_string(status) + " " + reason + "\r\n";
  for (const std::string& header : headers) text += header + "\r\n";
  text += "Content-Length: " + std::to_string(body.size()) + "\r\n";
  text += "Connection: close\r\n\r\n";
  return text + body;
}

void LoopbackServer::Serve(int connections) {
  for (int i = 0; i < connections && !stopping_; ++i) {
    const int client = ::accept(listener_, nullptr, nullptr);
    if (client < 0) return;
    client_ = client;
    // Reads up to the end of the request's head; bytes that are no HTTP at all
    // (a TLS greeting) count as the whole request.
    std::string request;
    char buffer[4096];
    while (request.find("\r\n\r\n") == std::string::npos) {
      const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      request.append(buffer, static_cast<size_t>(got));
      if (request.rfind("GET ", 0) != 0) break;
    }
    requestLines_.push_back(request.substr(0, request.find("\r\n")));
    const std::string answer = handler_(request);
    size_t sent = 0;
    while (sent < answer.size()) {
      const ssize_t put = ::send(client, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
      if (put <= 0) break;
      sent += static_cast<size_t>(put);
    }
    if (!answer.empty()) ::shutdown(client, SHUT_WR);
    // Waits for the client to hang up: it then has read the whole answer, or
    // given up on one that never came.
    while (::recv(client, buffer, sizeof buffer, 0) > 0) {
    }
    client_ = -1;
    ::close(client);
  }
}

}  // namespace services_test
