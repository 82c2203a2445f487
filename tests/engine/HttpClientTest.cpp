// The HTTP client against real servers on loopback. Each test serves on its own
// 127.0.0.N address and an ephemeral port, so the tests can run in parallel.
#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/HttpClient.h"
#include "platform/AndroidLog.h"

namespace {

using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;

constexpr int kIdleBoundMillis = 10000;  // only a bound: every test finishes far sooner
const char* const kJsonHeader = "Content-Type: application/json; charset=utf-8";

// A loopback address of the running test's own.
std::string testHost() {
  // The hash of the full test name modulo 250 gives a last number from 2 to 251, which leaves out
  // .0, .1 and .255. Two names may share a number; the ephemeral ports still keep their servers
  // apart.
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const size_t h = std::hash<std::string>()(std::string(info->test_suite_name()) + "." + info->name());
  return "127.0.0." + std::to_string(2 + h % 250);
}

// A reference-counted object that reports its own end. The counter belongs to the test and must
// outlive the target, because the destructor writes to it. A count is kept so that each test can
// tell how many of its targets have gone.
struct Target : engine::Ref {
  explicit Target(int* destroyed) : destroyed_(destroyed) {}
  ~Target() override { ++*destroyed_; }
  int* destroyed_;
  int replies = 0;
};

// What the server saw of one request (written on the server's threads).
struct Seen {
  std::string method;
  std::string body;
  std::string contentType;
};

// Sends a request and gives up the creator's reference at once, as callers do.
void sendAndRelease(HttpRequest::Type type, const std::string& url, const std::string& body,
                    engine::HttpResponseCallback callback, const std::string& tag = "",
                    engine::Ref* target = nullptr) {
  auto* request = new HttpRequest();
  request->setRequestType(type);
  request->setUrl(url);
  request->setHeaders({kJsonHeader});
  request->setRequestData(body.data(), body.size());
  request->setTag(tag);
  request->setResponseCallback(target, std::move(callback));
  // The client has to take its own reference in send(), because the release below gives up the one
  // that came with new.
  HttpClient::getInstance()->send(request);
  request->release();
}

// Fixture with a real server on its own thread and the client singleton on the test's thread. A
// test adds its extra routes, calls startServer(), sends requests and then polls until the client
// is idle, which is when callbacks run. The server's handlers and the test share seen_ and
// gateOpen_, both guarded by mutex_. Tests that need no HTTP server leave startServer() out, and
// TearDown() copes with that.
class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host_ = testHost();
    // One request per connection: no worker is left waiting on an idle keep-alive socket.
    server_.set_keep_alive_max_count(1);
    const auto record = [this](const httplib::Request& req, httplib::Response& res) {
      {
        // Handlers run on the server's threads while the test may read seen_ from its own. The
        // inner block ends the lock before the reply is built.
        std::lock_guard<std::mutex> lock(mutex_);
        seen_.push_back({req.method, req.body, req.get_header_value("Content-Type")});
      }
      res.set_content("{\"error\":0}", "application/json");
    };
    server_.Get("/echo", record);
    server_.Post("/echo", record);
    server_.Put("/echo", record);
    server_.Delete("/echo", record);
    server_.Get("/hang", [this](const httplib::Request&, httplib::Response& res) {
      std::unique_lock<std::mutex> lock(mutex_);
      // Blocks until TearDown() opens the gate. The condition is checked again on each wake-up,
      // and a gate that is already open lets the handler straight through.
      gateCv_.wait(lock, [this] { return gateOpen_; });
      res.set_content("late", "text/plain");
    });
  }

  // Routes must be registered before this call, since the server's thread reads them once it runs.
  // The function returns void because ASSERT_GT leaves it with a plain return.
  void startServer() {
    port_ = server_.bind_to_any_port(host_);
    ASSERT_GT(port_, 0) << "cannot bind " << host_;
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // The socket already listens; wait only so that stop() cannot come before the loop.
    while (!server_.is_running()) std::this_thread::yield();
  }

  void TearDown() override {
    // Close the client's connections first, then release a blocked handler, then stop.
    HttpClient::destroyInstance();
    {
      std::lock_guard<std::mutex> lock(mutex_);
      // Set under the lock, so that a handler cannot check the gate, find it closed and then miss
      // the notification before it starts to wait.
      gateOpen_ = true;
    }
    gateCv_.notify_all();
    // Without startServer() there is no thread to join and no loop to stop.
    if (thread_.joinable()) {
      server_.stop();
      thread_.join();
    }
  }

  // Uses port_, so call it after startServer() or after setting the port by hand, as the tests
  // with their own sockets do.
  std::string url(const std::string& path) const {
    return "http://" + host_ + ":" + std::to_string(port_) + path;
  }

  // Hands out a copy made under the lock, so the test can go through it while handlers may still
  // be adding entries.
  std::vector<Seen> seen() {
    std::lock_guard<std::mutex> lock(mutex_);
    return seen_;
  }

  static void send(HttpRequest::Type type, const std::string& url, const std::string& body,
                   engine::HttpResponseCallback callback, engine::Ref* target = nullptr,
                   const std::string& tag = "") {
    // The last two arguments change places: here the target comes before the tag, in
    // sendAndRelease() the tag comes first.
    sendAndRelease(type, url, body, std::move(callback), tag, target);
  }

  // The one reply to a single request.
  struct Reply {
    // A count instead of a flag, so that a reply delivered twice is noticed as well as one that
    // does not come.
    int calls = 0;
    bool succeeded = false;
    // Zero means that no callback has filled this in; a failed exchange gives -1.
    long code = 0;
    std::string body;
    std::string error;
    std::string tag;
    std::string requestBody;
  };

  // Copies all values out while the callback runs, so the test does not touch the response or its
  // request afterwards. The Reply behind the pointer must live until the delivery is over.
  static engine::HttpResponseCallback capture(Reply* out) {
    return [out](HttpClient*, HttpResponse* response) {
      ++out->calls;
      out->succeeded = response->isSucceed();
      out->code = response->getResponseCode();
      out->body = response->getResponseDataString();
      out->error = response->getErrorBuffer();
      out->tag = response->getHttpRequest()->getTag();
      out->requestBody = response->getHttpRequest()->getRequestDataString();
    };
  }

  Reply fetch(HttpRequest::Type type, const std::string& url, const std::string& body = "") {
    // A local is enough for the callback to write into, because the delivery happens inside
    // pollUntilIdle() below, before this function returns.
    Reply reply;
    send(type, url, body, capture(&reply));
    EXPECT_TRUE(HttpClient::getInstance()->pollUntilIdle(kIdleBoundMillis));
    EXPECT_EQ(reply.calls, 1);
    return reply;
  }

  std::string host_;
  int port_ = 0;
  httplib::Server server_;
  std::thread thread_;
  std::mutex mutex_;
  std::vector<Seen> seen_;
  std::condition_variable gateCv_;
  bool gateOpen_ = false;
};

// ---------------------------------------------------------------------------
// What goes out

struct MethodCase {
  HttpRequest::Type type;
  const char* body;
  const char* method;
};

// The requests go out one after another, each answered before the next is sent. So entry i of what
// the server saw belongs to case i.
TEST_F(HttpClientTest, EachTypeGoesOutWithItsMethodBodyAndHeader) {
  const MethodCase cases[] = {
      {HttpRequest::Type::GET, "", "GET"},
      {HttpRequest::Type::POST, "{\n   \"userId\" : \"an\"\n}\n", "POST"},
      {HttpRequest::Type::POST, "", "POST"},
      {HttpRequest::Type::PUT, "{\"x\":1}", "PUT"},
      {HttpRequest::Type::DELETE, "{\"x\":2}", "DELETE"},
  };
  startServer();
  for (const MethodCase& c : cases) {
    const Reply reply = fetch(c.type, url("/echo"), c.body);
    EXPECT_TRUE(reply.succeeded) << c.method;
    EXPECT_EQ(reply.code, 200) << c.method;
    EXPECT_EQ(reply.body, "{\"error\":0}");
  }
  const std::vector<Seen> got = seen();
  // Must stop the test on a mismatch, because the loop below uses the same index for both lists.
  ASSERT_EQ(got.size(), std::size(cases));
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].method, cases[i].method) << i;
    EXPECT_EQ(got[i].body, cases[i].body) << i;
    EXPECT_EQ(got[i].contentType, "application/json; charset=utf-8") << i;
  }
}

// A one-shot server that keeps the raw request: the test server library does not
// read the body of a GET, and a GET with a body is exactly what must be checked.
class RawRecorder {
 public:
  // Binds to port 0 so that the system picks a free one. When bind or listen fails, port_ stays 0
  // and no thread starts; the test checks port() for that. The thread is started last, once the
  // socket is listening and the port is known.
  explicit RawRecorder(const std::string& host) {
    sock_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    ::inet_pton(AF_INET, host.c_str(), &addr.sin_addr);
    if (::bind(sock_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(sock_, 1) != 0)
      return;
    // The address structure still holds port 0 from the bind; this call fills in the port that was
    // really assigned, in network byte order.
    socklen_t len = sizeof addr;
    ::getsockname(sock_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { serveOne(); });
  }
  ~RawRecorder() {
    ::shutdown(sock_, SHUT_RDWR);  // wakes accept() when no client came
    // The join comes between shutdown and close: closing first would free the descriptor number
    // while the thread may still be using it in accept().
    if (thread_.joinable()) thread_.join();
    ::close(sock_);
  }
  int port() const { return port_; }
  // Call once the client has its reply (the one exchange is over by then).
  const std::string& request() {
    // The join also makes request_ readable without a lock, since the thread has finished writing
    // by then. A second call finds nothing to join and returns the same text.
    if (thread_.joinable()) thread_.join();
    return request_;
  }

 private:
  void serveOne() {
    const int conn = ::accept(sock_, nullptr, nullptr);
    // Reached with a negative value when the destructor shut the socket down before a client
    // connected; request_ then stays empty.
    if (conn < 0) return;
    std::string in;
    char buf[4096];
    size_t headerEnd = std::string::npos;
    size_t wanted = 0;
    for (;;) {
      const ssize_t n = ::recv(conn, buf, sizeof buf, 0);
      // Zero means the client closed its side and a negative value is an error. What has arrived
      // so far is kept, so a failed check can show it.
      if (n <= 0) break;
      in.append(buf, static_cast<size_t>(n));
      // Searches the whole text gathered so far, because the blank line that ends the headers may
      // be split over two reads.
      if (headerEnd == std::string::npos && (headerEnd = in.find("\r\n\r\n")) != std::string::npos) {
        const size_t at = in.find("Content-Length: ");
        // The name with its colon and space is 16 characters long, so the number starts at at + 16
        // and stoul stops at the line end. The comparison with headerEnd ignores the same words
        // inside a body. Without the header wanted stays 0.
        if (at != std::string::npos && at < headerEnd) wanted = std::stoul(in.substr(at + 16));
      }
      // The four characters are the blank line itself. With headerEnd at 200 and a body of 23
      // bytes, reading ends at 200 + 4 + 23 = 227 bytes. Waiting for the client to close instead
      // could block, since it keeps the connection open for the reply.
      if (headerEnd != std::string::npos && in.size() >= headerEnd + 4 + wanted) break;
    }
    request_ = in;
    // The length of 2 matches "ok", so the client knows when the reply is complete, and the close
    // header tells it not to use this connection again.
    const std::string reply = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok";
    ::send(conn, reply.data(), reply.size(), MSG_NOSIGNAL);
    ::close(conn);
  }

  int sock_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::string request_;
};

TEST_F(HttpClientTest, GetWithBodyStaysGetAndCarriesTheBody) {
  RawRecorder recorder(host_);
  ASSERT_GT(recorder.port(), 0);
  // Points url() at the recorder, since the fixture's own server is not started in this test.
  port_ = recorder.port();
  const std::string body = "{\n   \"gameId\" : \"G1\"\n}\n";
  const Reply reply = fetch(HttpRequest::Type::GET, url("/game/bootstrap?gameId=G1&cpid=1"), body);
  EXPECT_EQ(reply.code, 200);
  EXPECT_EQ(reply.body, "ok");
  const std::string& raw = recorder.request();
  // Searching backwards from position 0 can match at the very start only, so this checks the
  // request line as a prefix.
  EXPECT_EQ(raw.rfind("GET /game/bootstrap?gameId=G1&cpid=1 HTTP/1.1\r\n", 0), 0u) << raw;
  EXPECT_THAT(raw, ::testing::HasSubstr("\r\nContent-Type: application/json; charset=utf-8\r\n"));
  EXPECT_THAT(raw, ::testing::HasSubstr("\r\nContent-Length: " + std::to_string(body.size()) + "\r\n"));
  // Such a header would ask for an interim reply before the body, and the recorder does not send
  // one.
  EXPECT_THAT(raw, ::testing::Not(::testing::HasSubstr("Expect:")));
  // The body must be the last thing sent, byte for byte, including its line breaks.
  EXPECT_EQ(raw.substr(raw.size() - body.size()), body);
}

TEST_F(HttpClientTest, ReplyCarriesTheRequestWithItsTagAndBody) {
  startServer();
  Reply reply;
  const std::string body = "{\n   \"password\" : \"secret\"\n}\n";
  send(HttpRequest::Type::POST, url("/echo"), body, capture(&reply), nullptr, "/auth/login");
  ASSERT_TRUE(HttpClient::getInstance()->pollUntilIdle(kIdleBoundMillis));
  ASSERT_EQ(reply.calls, 1);
  EXPECT_EQ(reply.tag, "/auth/login");
  EXPECT_EQ(reply.requestBody, body);
}

TEST_F(HttpClientTest, BodyChangedAfterSendDoesNotChangeWhatGoesOut) {
  startServer();
  auto* request = new HttpRequest();
  request->setRequestType(HttpRequest::Type::POST);
  request->setUrl(url("/echo"));
  request->setRequestData("first", 5);
  HttpClient::getInstance()->send(request);
  // Nothing has gone out yet, because the client does its work in poll. The server can see "first"
  // only if send() took its own copy of the body.
  request->setRequestData("second, longer", 14);
  request->release();
  ASSERT_TRUE(HttpClient::getInstance()->pollUntilIdle(kIdleBoundMillis));
  ASSERT_EQ(seen().size(), 1u);
  EXPECT_EQ(seen()[0].body, "first");
}

// ---------------------------------------------------------------------------
// Replies and failures

TEST_F(HttpClientTest, StatusCodesArriveAsTheyAreWithTheirBody) {
  const struct {
    int status;
    const char* body;
  } cases[] = {{200, "ok"},  {201, "made"}, {204, ""}, {404, "not here"}, {500, "{\"err\":\"boom\"}"},
               {503, "busy"}};
  for (const auto& c : cases) {
    const std::string path = "/status/" + std::to_string(c.status);
    // Captures the case by value, so the handler, which lives as long as the server, holds no
    // reference to this test's locals.
    server_.Get(path, [c](const httplib::Request&, httplib::Response& res) {
      res.status = c.status;
      // HTTP allows no body with a 204, so this handler sets none and the client must report an
      // empty one.
      if (c.status != 204) res.set_content(c.body, "text/plain");
    });
  }
  startServer();
  for (const auto& c : cases) {
    const Reply reply = fetch(HttpRequest::Type::GET, url("/status/" + std::to_string(c.status)));
    // The exchange completed: the caller branches on the code.
    EXPECT_TRUE(reply.succeeded) << c.status;
    EXPECT_EQ(reply.code, c.status);
    EXPECT_EQ(reply.body, c.body) << c.status;
    EXPECT_EQ(reply.error, "") << c.status;
  }
}

TEST_F(HttpClientTest, RefusedConnectionFailsWithMinusOne) {
  // A port bound on our address but not listening: the connection is refused.
  const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = 0;
  ASSERT_EQ(::inet_pton(AF_INET, host_.c_str(), &addr.sin_addr), 1);
  // Binding to port 0 reserves a free port. The socket stays open until the reply is in, so no
  // other program can start listening on that port in the meantime.
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  socklen_t len = sizeof addr;
  ASSERT_EQ(::getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &len), 0);
  port_ = ntohs(addr.sin_port);

  const Reply reply = fetch(HttpRequest::Type::POST, url("/auth/login"), "{}");
  ::close(sock);
  EXPECT_FALSE(reply.succeeded);
  // There was no HTTP status to report, so the code is -1 and the reason is in the error text. The
  // test asks for some text without fixing its wording.
  EXPECT_EQ(reply.code, -1);
  EXPECT_EQ(reply.body, "");
  EXPECT_NE(reply.error, "");
}

TEST_F(HttpClientTest, UnusableUrlsFailFromPollNotFromSend) {
  // Only http and https are spoken: a link to a file or another protocol is refused.
  const char* const urls[] = {"", "not a url", "file:///etc/hostname", "ftp://127.0.0.1/x"};
  for (const char* u : urls) {
    Reply reply;
    send(HttpRequest::Type::GET, u, "", capture(&reply));
    // Even a link that cannot be used gives no callback from inside send(). Callers thus see a
    // failure arrive in the same way as a reply, from a later poll.
    EXPECT_EQ(reply.calls, 0) << u;
    ASSERT_TRUE(HttpClient::getInstance()->pollUntilIdle(kIdleBoundMillis)) << u;
    EXPECT_EQ(reply.calls, 1) << u;
    EXPECT_FALSE(reply.succeeded) << u;
    EXPECT_EQ(reply.code, -1) << u;
    EXPECT_EQ(reply.body, "") << u;
  }
}

TEST_F(HttpClientTest, UrlsAndBodiesNeverReachTheLog) {
  // Links carry tokens in their query and bodies carry passwords: only the tag is logged.
  std::string logged;
  // The sink writes into the local string, so it must be gone before that string is destroyed.
  platform::setLogSink([&logged](platform::LogPriority, const std::string& tag, const std::string& text) {
    logged += tag + ": " + text + "\n";
  });
  // Resets the sink on each way out, including the early return of a failed ASSERT. It is declared
  // after logged and so destroyed before it, and the later TearDown() logs to the normal sink
  // again.
  struct SinkReset {
    ~SinkReset() { platform::resetLogSink(); }
  } resetSinkOnReturn;
  startServer();
  const Reply ok =
      fetch(HttpRequest::Type::POST, url("/echo?token=queryTok3n"), "{\"password\":\"b0dyPass\"}");
  EXPECT_TRUE(ok.succeeded);
  // The same on the failure paths: a refused connection and a link that cannot start.
  const int sock = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  ASSERT_EQ(::inet_pton(AF_INET, host_.c_str(), &addr.sin_addr), 1);
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  socklen_t len = sizeof addr;
  ASSERT_EQ(::getsockname(sock, reinterpret_cast<sockaddr*>(&addr), &len), 0);
  // Path, query and body each carry a word of their own, so a leak found below tells which part
  // was logged.
  const std::string refused =
      "http://" + host_ + ":" + std::to_string(ntohs(addr.sin_port)) + "/refusedPath?t=x";
  const Reply failed = fetch(HttpRequest::Type::GET, refused, "refusedB0dy");
  ::close(sock);
  EXPECT_EQ(failed.code, -1);
  const Reply unusable = fetch(HttpRequest::Type::POST, "ftp://unusableHost/x", "unusableB0dy");
  EXPECT_EQ(unusable.code, -1);

  // Without this check an empty log would pass the loop below and prove nothing.
  EXPECT_NE(logged.find("HttpClient"), std::string::npos);  // the replies were logged, by tag
  for (const char* secret :
       {"queryTok3n", "b0dyPass", "/echo", "refusedPath", "refusedB0dy", "unusableHost", "unusableB0dy"}) {
    EXPECT_EQ(logged.find(secret), std::string::npos) << secret << " in:\n" << logged;
  }
}

TEST_F(HttpClientTest, HungServerTimesOutWithMinusOne) {
  startServer();
  // The default of ten seconds is as long as kIdleBoundMillis, so the wait could end before the
  // time-out does. 300 ms leave plenty of room.
  HttpClient::getInstance()->setTimeoutForRead(std::chrono::milliseconds(300));
  const Reply reply = fetch(HttpRequest::Type::GET, url("/hang"));
  EXPECT_FALSE(reply.succeeded);
  EXPECT_EQ(reply.code, -1);
  EXPECT_EQ(reply.body, "");
  // TearDown opens the gate, so the blocked handler returns before the server stops.
}

TEST_F(HttpClientTest, DefaultsAreTenSecondsAndSixtyFourMebibytes) {
  HttpClient* client = HttpClient::getInstance();
  // All three values are first moved away from their defaults, so the checks below can pass only
  // if reset() puts them back.
  client->setTimeoutForConnect(std::chrono::seconds(1));
  client->setTimeoutForRead(std::chrono::seconds(2));
  client->setMaxResponseSize(3);
  client->reset();
  EXPECT_EQ(client->getTimeoutForConnect(), std::chrono::seconds(10));
  EXPECT_EQ(client->getTimeoutForRead(), std::chrono::seconds(10));
  EXPECT_EQ(client->getMaxResponseSize(), size_t{64} << 20);
}

// Makes bytes whose order can be checked. The i / 7 term keeps the pattern from repeating every
// 256 bytes: byte 0 is 0 and byte 256 is 36. Byte 65536 is 146, so a lost or swapped block of 64
// KiB shows up too.
std::string patternBytes(size_t size) {
  std::string bytes(size, '\0');
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 7) & 0xff);
  return bytes;
}

TEST_F(HttpClientTest, ReplyOfSeveralMegabytesArrivesIntact) {
  const std::string big = patternBytes(size_t{6} << 20);
  server_.Get("/big", [&big](const httplib::Request&, httplib::Response& res) {
    res.set_content(big, "application/octet-stream");
  });
  startServer();
  const Reply reply = fetch(HttpRequest::Type::GET, url("/big"));
  EXPECT_TRUE(reply.succeeded);
  EXPECT_EQ(reply.code, 200);
  ASSERT_EQ(reply.body.size(), big.size());
  // Compared inside EXPECT_TRUE because EXPECT_EQ would print both strings, megabytes of raw
  // bytes, on a mismatch. The sizes were checked just before.
  EXPECT_TRUE(reply.body == big);
}

TEST_F(HttpClientTest, ReplyOverTheSizeCapFailsWithMinusOne) {
  const std::string big = patternBytes(size_t{2} << 20);
  // Announced length (refused before the body) and chunked (refused while it streams).
  server_.Get("/sized", [&big](const httplib::Request&, httplib::Response& res) {
    res.set_content(big, "application/octet-stream");
  });
  server_.Get("/chunked", [&big](const httplib::Request&, httplib::Response& res) {
    res.set_chunked_content_provider("application/octet-stream",
                                     [&big](size_t offset, httplib::DataSink& sink) {
                                       // The library calls this again with a growing offset. The 2
                                       // MiB go out as 32 pieces of 64 KiB, and the next call,
                                       // with the offset at the end, closes the chunked body.
                                       if (offset >= big.size()) {
                                         sink.done();
                                         return true;
                                       }
                                       const size_t n = std::min<size_t>(64 * 1024, big.size() - offset);
                                       // The result is passed on, so a failed write, such as after
                                       // the client has hung up, ends the transfer.
                                       return sink.write(big.data() + offset, n);
                                     });
  });
  startServer();
  // The cap is half the size of the reply. It must be set before the request goes out, because the
  // client takes it at send().
  HttpClient::getInstance()->setMaxResponseSize(size_t{1} << 20);
  for (const char* path : {"/sized", "/chunked"}) {
    const Reply reply = fetch(HttpRequest::Type::GET, url(path));
    EXPECT_FALSE(reply.succeeded) << path;
    EXPECT_EQ(reply.code, -1) << path;
    // The chunked reply has delivered some data by the time it is refused, and that part must not
    // reach the caller.
    EXPECT_EQ(reply.body, "") << path;
    EXPECT_THAT(reply.error, ::testing::HasSubstr("larger than")) << path;
  }
  // Exactly at the cap is still fine.
  HttpClient::getInstance()->setMaxResponseSize(big.size());
  for (const char* path : {"/sized", "/chunked"}) {
    const Reply reply = fetch(HttpRequest::Type::GET, url(path));
    EXPECT_EQ(reply.code, 200) << path;
    EXPECT_EQ(reply.body.size(), big.size()) << path;
  }
}

// ---------------------------------------------------------------------------
// Delivery, targets and cancelling

TEST_F(HttpClientTest, RepliesAreDeliveredOnlyInsidePollOnTheCallingThread) {
  startServer();
  HttpClient* client = HttpClient::getInstance();
  int calls = 0;
  std::thread::id callbackThread;
  HttpClient* passedClient = nullptr;
  send(HttpRequest::Type::GET, url("/echo"), "", [&](HttpClient* c, HttpResponse*) {
    ++calls;
    callbackThread = std::this_thread::get_id();
    passedClient = c;
  });
  EXPECT_EQ(calls, 0);
  // A request counts as pending from send() on, before any poll has touched it.
  EXPECT_EQ(client->pendingCount(), 1u);
  // Nothing moves without poll(): the server has not even been reached.
  EXPECT_TRUE(seen().empty());
  ASSERT_TRUE(client->pollUntilIdle(kIdleBoundMillis));
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(callbackThread, std::this_thread::get_id());
  EXPECT_EQ(passedClient, client);
  EXPECT_EQ(client->pendingCount(), 0u);
}

TEST_F(HttpClientTest, TargetReleasedByItsOwnerStaysAliveUntilTheReply) {
  startServer();
  int destroyed = 0;
  auto* target = new Target(&destroyed);
  // Starts at -1, which neither outcome can give, so a callback that did not run fails the check
  // for 0.
  int destroyedDuringCallback = -1;
  send(
      HttpRequest::Type::GET, url("/echo"), "",
      [target, &destroyed, &destroyedDuringCallback](HttpClient*, HttpResponse*) {
        destroyedDuringCallback = destroyed;
        ++target->replies;  // the target is still a live object here
      },
      target);
  // The target had two references, one from new and one taken through the request. This drops the
  // first, and the delivery drops the second.
  target->release();  // the owner lets go before the reply: only the request holds it
  EXPECT_EQ(destroyed, 0);
  ASSERT_TRUE(HttpClient::getInstance()->pollUntilIdle(kIdleBoundMillis));
  EXPECT_EQ(destroyedDuringCallback, 0);
  EXPECT_EQ(destroyed, 1);  // let go right after the delivery
}

TEST_F(HttpClientTest, CancelForTargetDropsOnlyThatTargetsRequestsWithoutCallback) {
  startServer();
  HttpClient* client = HttpClient::getInstance();
  int destroyedA = 0;
  int destroyedB = 0;
  auto* a = new Target(&destroyedA);
  auto* b = new Target(&destroyedB);
  // Builds a callback that holds a bare pointer to its target. The reference kept by the request
  // is what makes the pointer valid when the reply comes.
  const auto count = [](Target* t) { return [t](HttpClient*, HttpResponse*) { ++t->replies; }; };
  send(HttpRequest::Type::GET, url("/echo"), "", count(a), a);
  send(HttpRequest::Type::GET, url("/echo"), "", count(b), b);
  // The requests of a stand on both sides of b's, so the cancel has to remove the first and the
  // last entry and leave the middle one.
  send(HttpRequest::Type::GET, url("/echo"), "", count(a), a);
  client->poll();  // under way, perhaps already answered: cancelling still wins
  client->cancelForTarget(a);
  client->cancelForTarget(nullptr);  // cancels nothing
  EXPECT_EQ(client->pendingCount(), 1u);
  // The one reference left is the test's own from new, so both cancelled requests have already
  // given theirs up.
  EXPECT_EQ(a->getReferenceCount(), 1u);  // the requests let go of it at once
  ASSERT_TRUE(client->pollUntilIdle(kIdleBoundMillis));
  EXPECT_EQ(a->replies, 0);
  EXPECT_EQ(b->replies, 1);
  a->release();
  b->release();
  EXPECT_EQ(destroyedA, 1);
  EXPECT_EQ(destroyedB, 1);
}

TEST_F(HttpClientTest, CancelAllDropsEverythingAndReleasesTargets) {
  startServer();
  HttpClient* client = HttpClient::getInstance();
  int destroyed = 0;
  auto* target = new Target(&destroyed);
  int calls = 0;
  const auto onReply = [&calls](HttpClient*, HttpResponse*) { ++calls; };
  send(HttpRequest::Type::GET, url("/echo"), "", onReply, target);
  // This one has no target and its reply is held back, so cancelAll() has to drop requests of both
  // kinds, with and without a target.
  send(HttpRequest::Type::GET, url("/hang"), "", onReply);
  target->release();
  client->poll();
  client->cancelAll();
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(client->pendingCount(), 0u);
  // Nothing is pending any more, so this returns at once. It would also bring out a reply that was
  // left over.
  EXPECT_TRUE(client->pollUntilIdle(kIdleBoundMillis));
  EXPECT_EQ(calls, 0);
}

TEST_F(HttpClientTest, CallbackMaySendCancelAndPollWithoutHarm) {
  startServer();
  HttpClient* client = HttpClient::getInstance();
  int destroyed = 0;
  auto* other = new Target(&destroyed);
  std::vector<std::string> order;
  // This callback changes the client's list of requests while the client is delivering from it: it
  // removes one request and adds another. The client must not rely on that list staying as it was
  // during the call.
  send(HttpRequest::Type::GET, url("/echo"), "", [&](HttpClient* c, HttpResponse*) {
    order.push_back("first");
    c->poll();                  // nested: does nothing
    c->cancelForTarget(other);  // the second request, answered or not, gets no callback
    send(HttpRequest::Type::POST, url("/echo"), "again", [&](HttpClient*, HttpResponse* r) {
      order.push_back("follow-up " + std::to_string(r->getResponseCode()));
    });
  });
  // The other request hangs, so it cannot be answered before the first.
  send(
      HttpRequest::Type::GET, url("/hang"), "", [&](HttpClient*, HttpResponse*) { order.push_back("other"); },
      other);
  other->release();
  // Becoming idle includes the follow-up that was sent from within the first callback, so one call
  // covers both exchanges.
  ASSERT_TRUE(client->pollUntilIdle(kIdleBoundMillis));
  EXPECT_THAT(order, ::testing::ElementsAre("first", "follow-up 200"));
  // The test let go of the target before polling, so the cancel inside the callback dropped the
  // last reference.
  EXPECT_EQ(destroyed, 1);
}

TEST_F(HttpClientTest, RequestWithoutCallbackCompletesQuietly) {
  startServer();
  auto* request = new HttpRequest();
  request->setUrl(url("/echo"));
  HttpClient::getInstance()->send(request);
  request->release();
  EXPECT_TRUE(HttpClient::getInstance()->pollUntilIdle(kIdleBoundMillis));
  // With no callback to observe, the server's record is the proof that the request really went
  // out.
  EXPECT_EQ(seen().size(), 1u);
}

// ---------------------------------------------------------------------------
// The in-memory transport

class HttpClientFakeTransportTest : public ::testing::Test {
 protected:
  // From here on requests stay inside the client until the test answers them, so no server or
  // network is needed. Destroying the instance afterwards drops this mode and whatever is still
  // waiting.
  void SetUp() override { HttpClient::getInstance()->setFakeTransportForTesting(true); }
  void TearDown() override { HttpClient::destroyInstance(); }
};

TEST_F(HttpClientFakeTransportTest, HoldsRequestsUntilAnsweredAndDeliversAtTheNextPoll) {
  HttpClient* client = HttpClient::getInstance();
  client->setMaxResponseSize(5);  // taken at send()
  std::vector<std::string> replies;
  const auto onReply = [&replies](HttpClient*, HttpResponse* r) {
    // Packs a reply into one line: tag, 1 or 0 for success, code, then body and error in brackets.
    // A 500 with the body "oops" reads "/auth/login 1 500 [oops] []".
    replies.push_back(r->getHttpRequest()->getTag() + " " + std::to_string(r->isSucceed()) + " " +
                      std::to_string(r->getResponseCode()) + " [" + r->getResponseDataString() + "] [" +
                      r->getErrorBuffer() + "]");
  };
  sendAndRelease(HttpRequest::Type::GET, "http://api.test:9000/game/bootstrap?gameId=X", "{}", onReply,
                 "/game/bootstrap");
  sendAndRelease(HttpRequest::Type::POST, "http://api.test:9000/auth/login", "{\"userId\":\"an\"}", onReply,
                 "/auth/login");
  sendAndRelease(HttpRequest::Type::POST, "http://api.test:9000/auth/register", "", onReply,
                 "/auth/register");

  // These are bare pointers to requests that the client holds until they are delivered or
  // cancelled. The third is used again after the first poll, which works because it is still
  // unanswered then.
  std::vector<HttpRequest*> waiting = client->getRequestsAwaitingReplyForTesting();
  ASSERT_EQ(waiting.size(), 3u);
  EXPECT_EQ(waiting[0]->getUrl(), "http://api.test:9000/game/bootstrap?gameId=X");
  EXPECT_EQ(waiting[0]->getRequestType(), HttpRequest::Type::GET);
  EXPECT_EQ(waiting[1]->getRequestDataString(), "{\"userId\":\"an\"}");
  EXPECT_THAT(waiting[1]->getHeaders(), ::testing::ElementsAre(kJsonHeader));

  client->poll();
  EXPECT_TRUE(replies.empty());
  // The second request is answered before the first, so the order checked below shows that
  // delivery does not follow the order of the answers.
  EXPECT_TRUE(client->replyForTesting(waiting[1], 500, "oops"));
  EXPECT_TRUE(client->failForTesting(waiting[0], "time-out"));
  EXPECT_FALSE(client->replyForTesting(waiting[0], 200, "again"));  // already answered
  EXPECT_TRUE(replies.empty());                                     // nothing is delivered outside poll()
  EXPECT_EQ(client->getRequestsAwaitingReplyForTesting().size(), 1u);
  client->poll();
  // Delivered in send order.
  EXPECT_THAT(replies,
              ::testing::ElementsAre("/game/bootstrap 0 -1 [] [time-out]", "/auth/login 1 500 [oops] []"));

  // Six bytes against a cap of five. The answer itself is accepted, hence true, but the poll
  // delivers it as a failure with code -1 and no body.
  EXPECT_TRUE(client->replyForTesting(waiting[2], 200, "sixsix"));
  client->poll();
  ASSERT_EQ(replies.size(), 3u);
  // Checks the beginning only, as the error text goes on after these words.
  EXPECT_THAT(replies[2], ::testing::StartsWith("/auth/register 0 -1 [] [reply larger than 5 bytes"));
  EXPECT_EQ(client->pendingCount(), 0u);
}

TEST_F(HttpClientFakeTransportTest, CancelledRequestCannotBeAnswered) {
  HttpClient* client = HttpClient::getInstance();
  int destroyed = 0;
  auto* target = new Target(&destroyed);
  int calls = 0;
  sendAndRelease(
      HttpRequest::Type::GET, "http://api.test/x", "", [&calls](HttpClient*, HttpResponse*) { ++calls; }, "",
      target);
  target->release();
  HttpRequest* request = client->getRequestsAwaitingReplyForTesting().at(0);
  // The test takes its own reference because the cancel below drops the client's, and the pointer
  // is still needed for the attempt to answer.
  request->retain();
  client->cancelForTarget(target);
  EXPECT_EQ(destroyed, 1);
  // The request object still exists but is no longer waiting, so the answer is turned down and no
  // callback follows.
  EXPECT_FALSE(client->replyForTesting(request, 200, "{}"));
  client->poll();
  EXPECT_EQ(calls, 0);
  request->release();
}

TEST(HttpRequest, HoldsItsTargetUntilDroppedOrReplaced) {
  int destroyedA = 0;
  int destroyedB = 0;
  auto* a = new Target(&destroyedA);
  auto* b = new Target(&destroyedB);
  auto* request = new HttpRequest();
  request->setResponseCallback(a, [](HttpClient*, HttpResponse*) {});
  a->release();
  EXPECT_EQ(destroyedA, 0);
  // The request now holds the sole reference to a. Setting the same target must not release the
  // old one before the new one is retained, or a would be destroyed within the call.
  request->setResponseCallback(a, [](HttpClient*, HttpResponse*) {});  // same target again
  EXPECT_EQ(destroyedA, 0);
  // Replacing the target lets go of a, whose last reference this was, and takes one on b.
  request->setResponseCallback(b, [](HttpClient*, HttpResponse*) {});
  EXPECT_EQ(destroyedA, 1);
  b->release();
  int data = 7;
  request->setUserData(&data);
  EXPECT_EQ(request->getUserData(), &data);
  request->release();  // never sent: letting it go frees the target too
  EXPECT_EQ(destroyedB, 1);
}

}  // namespace
