#include "engine/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "engine/Log.h"

namespace engine {

// ---------------------------------------------------------------------------
// HttpRequest, HttpResponse

HttpRequest::HttpRequest() = default;

HttpRequest::~HttpRequest() {
  dropCallback();
}

void HttpRequest::setRequestData(const char* data, size_t length) {
  if (data == nullptr || length == 0) {
    requestData_.clear();
    return;
  }
  requestData_.assign(data, data + length);
}

void HttpRequest::setResponseCallback(Ref* target, HttpResponseCallback callback) {
  // Retain first: setting the same target again must not let it go in between.
  if (target) target->retain();
  Ref* old = target_;
  target_ = target;
  callback_ = std::move(callback);
  if (old) old->release();
}

void HttpRequest::dropCallback() {
  callback_ = nullptr;
  Ref* old = target_;
  target_ = nullptr;
  if (old) old->release();
}

HttpResponse::HttpResponse(HttpRequest* request) : request_(request) {
  if (request_) request_->retain();
}

HttpResponse::~HttpResponse() {
  if (request_) request_->release();
}

// ---------------------------------------------------------------------------
// HttpClient

namespace {

// One request on its way: the easy handle and what has arrived for it.
struct Transfer {
  CURLM* multi = nullptr;
  HttpRequest* request = nullptr;  // retained by the client
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::vector<char> body;
  size_t maxBodySize = 0;
  bool tooLarge = false;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  bool fake = false;  // waits for a test's answer instead of the network

  // Set once the transfer has ended (or could not start).
  bool done = false;
  CURLcode result = CURLE_OK;
  long responseCode = 0;
  std::string failure;  // why it failed off the network: could not start, or a test's answer

  Transfer(CURLM* m, HttpRequest* r) : multi(m), request(r) { request->retain(); }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  void closeHandle() {
    if (easy) {
      curl_multi_remove_handle(multi, easy);
      curl_easy_cleanup(easy);
      easy = nullptr;
    }
    curl_slist_free_all(headers);
    headers = nullptr;
  }

  ~Transfer() {
    closeHandle();
    // Last, since letting go of the request may destroy its target, whose destructor
    // may come back into the client.
    request->dropCallback();
    request->release();
  }
};

size_t onBodyBytes(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const size_t length = size * count;
  if (length > t->maxBodySize - t->body.size()) {
    t->tooLarge = true;
    return 0;  // aborts the transfer with CURLE_WRITE_ERROR
  }
  t->body.insert(t->body.end(), data, data + length);
  return length;
}

bool hasHeader(const std::vector<std::string>& lines, const char* name) {
  const size_t n = std::strlen(name);
  for (const std::string& line : lines) {
    if (line.size() >= n && strncasecmp(line.c_str(), name, n) == 0) return true;
  }
  return false;
}

long toCurlMillis(std::chrono::milliseconds value) {
  return value.count() > 0 ? static_cast<long>(value.count()) : 0L;  // 0: no limit
}

HttpClient* instance = nullptr;

}  // namespace

struct HttpClient::Impl {
  CURLM* multi = nullptr;
  // In the order they were sent; replies of one poll are delivered in this order.
  std::vector<std::unique_ptr<Transfer>> transfers;
  bool polling = false;

  std::unique_ptr<Transfer> take(Transfer* t) {
    auto it = std::find_if(transfers.begin(), transfers.end(),
                           [t](const std::unique_ptr<Transfer>& p) { return p.get() == t; });
    if (it == transfers.end()) return nullptr;
    std::unique_ptr<Transfer> owned = std::move(*it);
    transfers.erase(it);
    return owned;
  }

  std::unique_ptr<Transfer> takeFirstDone() {
    for (auto& p : transfers) {
      if (p->done) return take(p.get());
    }
    return nullptr;
  }

  Transfer* find(CURL* easy) {
    for (auto& p : transfers) {
      if (p->easy == easy) return p.get();
    }
    return nullptr;
  }

  Transfer* findWaitingFake(HttpRequest* request) {
    for (auto& p : transfers) {
      if (p->fake && !p->done && p->request == request) return p.get();
    }
    return nullptr;
  }
};

HttpClient* HttpClient::getInstance() {
  if (!instance) instance = new HttpClient();
  return instance;
}

void HttpClient::destroyInstance() {
  if (!instance) return;
  // Cancel while the instance is still reachable: a target released here may call back in.
  instance->cancelAll();
  delete instance;
  instance = nullptr;
}

HttpClient::HttpClient() : impl_(new Impl) {
  static const bool globalReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  if (globalReady) impl_->multi = curl_multi_init();
  if (!impl_->multi) logv(LogLevel::Error, "HttpClient", "libcurl could not be initialised");
}

HttpClient::~HttpClient() {
  cancelAll();
  if (impl_->multi) curl_multi_cleanup(impl_->multi);
  delete impl_;
}

void HttpClient::send(HttpRequest* request) {
  if (!request) return;
  auto t = std::make_unique<Transfer>(impl_->multi, request);
  t->maxBodySize = maxResponseSize_;

  // A request that cannot start still answers, from the next poll(), like any failure.
  auto failNow = [&t](const char* why) {
    t->closeHandle();
    t->done = true;
    t->result = CURLE_FAILED_INIT;
    t->failure = why;
  };

  if (fakeTransport_) {
    t->fake = true;
    impl_->transfers.push_back(std::move(t));
    return;
  }

  if (!impl_->multi || !(t->easy = curl_easy_init())) {
    failNow("libcurl could not start the transfer");
    impl_->transfers.push_back(std::move(t));
    return;
  }

  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
  curl_easy_setopt(e, CURLOPT_URL, request->getUrl().c_str());
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, toCurlMillis(connectTimeout_));
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, toCurlMillis(readTimeout_));
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorBuffer);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBodyBytes);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
  // Fails early when the announced length is already over the cap.
  curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxResponseSize_));

  const std::vector<std::string>& lines = request->getHeaders();
  for (const std::string& line : lines) t->headers = curl_slist_append(t->headers, line.c_str());
  // libcurl would otherwise wait for a "100 Continue" before sending a larger body.
  if (!hasHeader(lines, "Expect:")) t->headers = curl_slist_append(t->headers, "Expect:");
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);

  // The body is copied: the caller may change or release the request after send().
  const std::vector<char>& data = request->getRequestData();
  auto setBody = [e, &data]() {
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(data.size()));
    curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, data.empty() ? "" : data.data());
  };
  switch (request->getRequestType()) {
    case HttpRequest::Type::GET:
      if (data.empty()) {
        curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
      } else {
        // Setting a body makes libcurl send a POST: name the method after it.
        setBody();
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "GET");
      }
      break;
    case HttpRequest::Type::POST:
      setBody();
      break;
    case HttpRequest::Type::PUT:
      setBody();
      curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "PUT");
      break;
    case HttpRequest::Type::DELETE:
      if (!data.empty()) setBody();
      curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "DELETE");
      break;
  }

  if (curl_multi_add_handle(impl_->multi, e) != CURLM_OK) failNow("libcurl could not queue the transfer");
  impl_->transfers.push_back(std::move(t));
}

void HttpClient::poll() {
  if (impl_->polling) return;
  impl_->polling = true;
  struct Guard {
    bool& flag;
    ~Guard() { flag = false; }
  } guard{impl_->polling};

  int running = 0;
  if (impl_->multi) curl_multi_perform(impl_->multi, &running);

  int queued = 0;
  while (CURLMsg* msg = impl_->multi ? curl_multi_info_read(impl_->multi, &queued) : nullptr) {
    if (msg->msg != CURLMSG_DONE) continue;
    // Read the message before the handle goes: removing it frees the message.
    CURL* easy = msg->easy_handle;
    const CURLcode result = msg->data.result;
    Transfer* t = impl_->find(easy);
    if (!t) continue;
    t->result = result;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &t->responseCode);
    t->closeHandle();
    t->done = true;
  }

  // Callbacks may send or cancel: take one finished transfer at a time.
  while (std::unique_ptr<Transfer> t = impl_->takeFirstDone()) {
    RefPtr<HttpResponse> response(new HttpResponse(t->request));
    response->release();  // the RefPtr holds the only reference

    const bool completed = t->result == CURLE_OK && t->responseCode > 0 && !t->tooLarge;
    if (completed) {
      response->succeeded_ = true;
      response->responseCode_ = t->responseCode;
      response->data_ = std::move(t->body);
    } else {
      response->succeeded_ = false;
      response->responseCode_ = -1;
      if (!t->failure.empty()) {
        response->errorBuffer_ = t->failure;
      } else if (t->tooLarge || t->result == CURLE_FILESIZE_EXCEEDED) {
        response->errorBuffer_ = formatString("reply larger than %zu bytes", t->maxBodySize);
      } else if (t->errorBuffer[0] != '\0') {
        response->errorBuffer_ = t->errorBuffer;
      } else {
        response->errorBuffer_ = curl_easy_strerror(t->result);
      }
    }

    const std::string& tag = t->request->getTag();
    if (completed) {
      log("HttpClient: reply to \"%s\": code %ld, %zu bytes", tag.c_str(), response->responseCode_,
          response->data_.size());
    } else {
      log("HttpClient: request \"%s\" failed: %s", tag.c_str(),
          t->failure.empty() ? curl_easy_strerror(t->result) : t->failure.c_str());
    }

    // A copy: the callback may replace the request's callback while it runs. The
    // request still retains the target here; the Transfer lets it go afterwards.
    HttpResponseCallback callback = t->request->getCallback();
    if (callback) callback(this, response.get());
  }
}

bool HttpClient::pollUntilIdle(int maxMillis) {
  if (impl_->polling) return pendingCount() == 0;  // a callback cannot wait for itself
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(0, maxMillis));
  for (;;) {
    poll();
    if (pendingCount() == 0) return true;
    const auto now = std::chrono::steady_clock::now();
    if (now >= deadline || !impl_->multi) return false;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count();
    curl_multi_poll(impl_->multi, nullptr, 0, static_cast<int>(std::min<long long>(left, 50) + 1), nullptr);
  }
}

size_t HttpClient::pendingCount() const {
  return impl_->transfers.size();
}

void HttpClient::cancelForTarget(Ref* target) {
  if (!target) return;
  std::vector<std::unique_ptr<Transfer>> dropped;
  auto& list = impl_->transfers;
  for (auto it = list.begin(); it != list.end();) {
    if ((*it)->request->getTarget() == target) {
      dropped.push_back(std::move(*it));
      it = list.erase(it);
    } else {
      ++it;
    }
  }
  // `dropped` goes out of scope only now, once the list is consistent again.
}

void HttpClient::cancelAll() {
  std::vector<std::unique_ptr<Transfer>> dropped;
  dropped.swap(impl_->transfers);
}

void HttpClient::reset() {
  cancelAll();
  fakeTransport_ = false;
  connectTimeout_ = kDefaultTimeout;
  readTimeout_ = kDefaultTimeout;
  maxResponseSize_ = kDefaultMaxResponseSize;
}

std::vector<HttpRequest*> HttpClient::getRequestsAwaitingReplyForTesting() const {
  std::vector<HttpRequest*> waiting;
  for (const auto& t : impl_->transfers) {
    if (t->fake && !t->done) waiting.push_back(t->request);
  }
  return waiting;
}

bool HttpClient::replyForTesting(HttpRequest* request, long code, const std::string& body) {
  if (code <= 0) return failForTesting(request, "no reply");
  Transfer* t = impl_->findWaitingFake(request);
  if (!t) return false;
  t->done = true;
  t->result = CURLE_OK;
  t->responseCode = code;
  if (body.size() > t->maxBodySize) {
    t->tooLarge = true;
  } else {
    t->body.assign(body.begin(), body.end());
  }
  return true;
}

bool HttpClient::failForTesting(HttpRequest* request, const std::string& error) {
  Transfer* t = impl_->findWaitingFake(request);
  if (!t) return false;
  t->done = true;
  t->result = CURLE_COULDNT_CONNECT;
  t->failure = error.empty() ? "no reply" : error;
  return true;
}

}  // namespace engine
