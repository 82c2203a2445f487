/*
 * Serves fixed JSON bodies over HTTP from a background thread and records which routes were asked
 * for. The fixtures are read and the port bound on the caller's thread, so errors are reported by
 * start() itself; only then does the listening thread begin. The handlers and served() share the
 * request list under one mutex, and the list outlives the server, so it can be read after stop().
 */
#include "FixtureServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "Scenario.h"

namespace host {

FixtureServer::FixtureServer()
    : served_(std::make_shared<std::vector<std::string>>()), servedMutex_(std::make_shared<std::mutex>()) {}

FixtureServer::~FixtureServer() {
  stop();
}

bool FixtureServer::start(const std::map<std::string, std::string>& routes, const std::string& fixturesDir,
                          const std::string& address, std::string& error) {
  server_ = std::make_unique<httplib::Server>();
  for (const auto& entry : routes) {
    // Named copies: a lambda cannot capture a structured binding in C++17.
    const std::string route = entry.first;
    const std::string& fixture = entry.second;
    // A route splits at its first space: "GET /api/x" has it at index 3, giving the method "GET"
    // and the path "/api/x".
    const size_t space = route.find(' ');
    const std::string method = route.substr(0, space);
    const std::string path = route.substr(space + 1);
    std::string body;
    if (!readWholeFile(fixturesDir + "/" + fixture, body)) {
      error = "cannot read fixture " + fixturesDir + "/" + fixture;
      server_.reset();
      return false;
    }
    auto served = served_;
    auto mutex = servedMutex_;
    // The handler owns a copy of the body, so the fixture files are not read again while requests
    // are answered.
    httplib::Server::Handler handler = [body, route, served, mutex](const httplib::Request&,
                                                                    httplib::Response& res) {
      {
        std::lock_guard<std::mutex> lock(*mutex);
        served->push_back(route);
      }
      res.set_content(body, "application/json; charset=utf-8");
    };
    if (method == "GET") {
      server_->Get(path, handler);
    } else if (method == "POST") {
      server_->Post(path, handler);
    } else {
      error = "unknown method in route \"" + route + "\"";
      server_.reset();
      return false;
    }
  }
  // The address is this run's alone: without port reuse a second host run on it fails to
  // bind instead of sharing the port and receiving the other run's replies.
  server_->set_socket_options([](int sock) {
    // SO_REUSEADDR lets a new run bind although connections of a finished one still linger in
    // TIME_WAIT.
    int yes = 1;
    ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
  });
  // Cleared so that an old error is not reported as the reason for a failed bind; if it is still 0
  // afterwards, the message carries no reason.
  errno = 0;
  if (!server_->bind_to_port(address.c_str(), PORT)) {
    const std::string where = address + ":" + std::to_string(PORT);
    error = errno == EADDRINUSE
                ? where + " is in use (another host run?); --address chooses another loopback address"
                : "cannot listen on " + where + (errno ? std::string(": ") + std::strerror(errno) : "");
    server_.reset();
    return false;
  }
  httplib::Server* server = server_.get();
  thread_ = std::thread([server] { server->listen_after_bind(); });
  // This version has no wait-until-ready: wait for the loop to run.
  for (int i = 0; i < 500 && !server_->is_running(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  return true;
}

void FixtureServer::stop() {
  // The order matters: stop() ends the listening loop, join() waits for the thread, and only then
  // may the server go, since the thread uses it through a raw pointer. A second call finds nothing
  // to do, so the destructor may follow an explicit stop().
  if (server_) server_->stop();
  if (thread_.joinable()) thread_.join();
  server_.reset();
}

std::vector<std::string> FixtureServer::served() const {
  std::lock_guard<std::mutex> lock(*servedMutex_);
  return *served_;
}

}  // namespace host
