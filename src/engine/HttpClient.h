#pragma once
// The engine's HTTP client: asynchronous requests over libcurl's multi interface,
// driven from the frame loop. There is no second thread: send() only queues a
// transfer, and poll(), called once per frame on the engine thread, moves every
// transfer forward and calls the callbacks of those that finished. Callbacks run
// from poll() only, as plain calls on the engine thread.
//
// Reply semantics (HttpResponse):
// - isSucceed() is true when the transfer completed and an HTTP status line arrived,
//   whatever the status: a 404 or a 500 reply "succeeded" with its code and body, and
//   the caller branches on getResponseCode() (200 is the only plain success).
// - isSucceed() is false and getResponseCode() is -1 for every transfer failure:
//   time-out, refused connection, no route, unknown host, malformed URL, a reply
//   larger than the size cap, a cancelled start. getErrorBuffer() says what happened
//   and the body is empty.
//
// Ownership: send() retains the request until its reply has been delivered or it
// is cancelled; the request retains its callback target for as long, so a target
// released by its owner meanwhile stays alive until then. A screen that is going
// away and wants no reply calls cancelForTarget(this): no callback runs then.
//
// Privacy: URLs and bodies can carry secrets (game id, passwords, tokens) and are
// never logged; the client logs at most the tag, the status code and the body length.
#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "engine/Ref.h"

namespace engine {

class HttpClient;
class HttpResponse;

using HttpResponseCallback = std::function<void(HttpClient* client, HttpResponse* response)>;

class HttpRequest : public Ref {
 public:
  enum class Type { GET, POST, PUT, DELETE };

  // Starts with one reference owned by the creator: send() it, then release() it.
  HttpRequest();
  ~HttpRequest() override;

  void setRequestType(Type type) { type_ = type; }
  Type getRequestType() const { return type_; }

  void setUrl(const std::string& url) { url_ = url; }
  const std::string& getUrl() const { return url_; }

  // Whole header lines, e.g. "Content-Type: application/json; charset=utf-8".
  void setHeaders(const std::vector<std::string>& headers) { headers_ = headers; }
  const std::vector<std::string>& getHeaders() const { return headers_; }

  // The body, sent with every type; a GET with a body stays a GET.
  void setRequestData(const char* data, size_t length);
  const std::vector<char>& getRequestData() const { return requestData_; }
  std::string getRequestDataString() const { return std::string(requestData_.begin(), requestData_.end()); }

  void setTag(const std::string& tag) { tag_ = tag; }
  const std::string& getTag() const { return tag_; }

  // The target (may be null) is retained from here until the reply has been delivered,
  // the request is cancelled, or the callback is set again.
  void setResponseCallback(Ref* target, HttpResponseCallback callback);
  void setResponseCallback(HttpResponseCallback callback) {
    setResponseCallback(nullptr, std::move(callback));
  }
  Ref* getTarget() const { return target_; }
  const HttpResponseCallback& getCallback() const { return callback_; }
  // Forgets the callback and lets go of the target (the client does this after delivery).
  void dropCallback();

  // Opaque pointer for the caller; the request neither owns nor reads it.
  void setUserData(void* userData) { userData_ = userData; }
  void* getUserData() const { return userData_; }

 private:
  Type type_ = Type::GET;
  std::string url_;
  std::vector<std::string> headers_;
  std::vector<char> requestData_;
  std::string tag_;
  Ref* target_ = nullptr;
  HttpResponseCallback callback_;
  void* userData_ = nullptr;
};

class HttpResponse : public Ref {
 public:
  // Retains the request it answers.
  explicit HttpResponse(HttpRequest* request);
  ~HttpResponse() override;

  HttpRequest* getHttpRequest() const { return request_; }
  bool isSucceed() const { return succeeded_; }
  // The HTTP status code, or -1 when the transfer failed.
  long getResponseCode() const { return responseCode_; }
  const std::vector<char>& getResponseData() const { return data_; }
  std::string getResponseDataString() const { return std::string(data_.begin(), data_.end()); }
  // Why a transfer failed (empty when it completed).
  const std::string& getErrorBuffer() const { return errorBuffer_; }

 private:
  friend class HttpClient;
  HttpRequest* request_;
  bool succeeded_ = false;
  long responseCode_ = -1;
  std::vector<char> data_;
  std::string errorBuffer_;
};

class HttpClient {
 public:
  static constexpr std::chrono::milliseconds kDefaultTimeout{10000};
  // A reply body larger than this fails with code -1 instead of growing without bound.
  static constexpr size_t kDefaultMaxResponseSize = size_t{64} << 20;

  static HttpClient* getInstance();
  // Cancels everything and frees the instance (shutdown, tests); getInstance() makes a
  // new one. Not from inside a callback.
  static void destroyInstance();

  // Queues the request (retaining it); nothing is sent before the next poll().
  // Settings in force at send() time apply to that request.
  void send(HttpRequest* request);

  // Time allowed to connect, and for the whole exchange (connect, send, reply); 10 s
  // each by default, zero or less for no limit.
  void setTimeoutForConnect(std::chrono::milliseconds timeout) { connectTimeout_ = timeout; }
  std::chrono::milliseconds getTimeoutForConnect() const { return connectTimeout_; }
  void setTimeoutForRead(std::chrono::milliseconds timeout) { readTimeout_ = timeout; }
  std::chrono::milliseconds getTimeoutForRead() const { return readTimeout_; }
  void setMaxResponseSize(size_t bytes) { maxResponseSize_ = bytes; }
  size_t getMaxResponseSize() const { return maxResponseSize_; }

  // Once per frame on the engine thread: moves transfers forward without blocking and
  // delivers every reply completed since the last call. A callback may send, cancel or
  // poll (a nested poll does nothing).
  void poll();

  // Tests and the host only: polls, waiting on the sockets in between, until no request
  // is pending or maxMillis have passed. True when idle.
  bool pollUntilIdle(int maxMillis);

  // Requests sent and not yet delivered or cancelled.
  size_t pendingCount() const;

  // Drops the pending requests of this target (null: none), or all of them: no callback
  // runs, and the requests let go of their targets at once.
  void cancelForTarget(Ref* target);
  void cancelAll();

  // Restores the default time-outs and size cap and the real transport after
  // cancelling everything (tests).
  void reset();

  // ---- In-memory transport for tests of the layers above.
  // While on, send() opens no connection: the request waits in memory until the test
  // answers it; the reply is delivered by the next poll(), as a real one would be.
  void setFakeTransportForTesting(bool on) { fakeTransport_ = on; }
  bool isFakeTransportForTesting() const { return fakeTransport_; }
  // Requests sent through the fake transport and not answered or cancelled, in send order.
  std::vector<HttpRequest*> getRequestsAwaitingReplyForTesting() const;
  // Answers with a status and a body (the size cap applies); a code of 0 or less answers
  // as a transfer failure. False when the request is not waiting for an answer.
  bool replyForTesting(HttpRequest* request, long code, const std::string& body);
  // Answers as a transfer failure (code -1) with this error text.
  bool failForTesting(HttpRequest* request, const std::string& error);

  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

 private:
  HttpClient();
  ~HttpClient();

  struct Impl;
  Impl* impl_;
  std::chrono::milliseconds connectTimeout_ = kDefaultTimeout;
  std::chrono::milliseconds readTimeout_ = kDefaultTimeout;
  size_t maxResponseSize_ = kDefaultMaxResponseSize;
  bool fakeTransport_ = false;
};

}  // namespace engine
