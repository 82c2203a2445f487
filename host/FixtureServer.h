#pragma once
// The API server of a scenario: an HTTP server on 127.0.0.1:9000, in a thread of its own,
// that answers each "METHOD /path" route with the content of a fixture file.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace host {

class FixtureServer {
 public:
  static constexpr const char* DEFAULT_ADDRESS = "127.0.0.1";
  // The library's API port.
  static constexpr int PORT = 9000;

  FixtureServer();
  ~FixtureServer();
  FixtureServer(const FixtureServer&) = delete;
  FixtureServer& operator=(const FixtureServer&) = delete;

  // Reads every fixture (relative to fixturesDir) and starts listening. False, with the
  // reason in `error`, when a fixture cannot be read or the port is taken.
  bool start(const std::map<std::string, std::string>& routes, const std::string& fixturesDir,
             const std::string& address, std::string& error);
  void stop();
  // "METHOD /path" of each request answered, in arrival order (read after stop()).
  std::vector<std::string> served() const;

 private:
  std::unique_ptr<httplib::Server> server_;
  std::thread thread_;
  std::shared_ptr<std::vector<std::string>> served_;
  std::shared_ptr<std::mutex> servedMutex_;
};

}  // namespace host
