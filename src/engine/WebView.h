#pragma once
// A web page over the scene. Headless: nothing is fetched or shown; the view records what
// it was asked to load, and tests (or the host) play a load through simulateLoad, which
// runs the call-backs a real page load would.
#include <functional>
#include <string>

#include "engine/Node.h"

namespace engine {
namespace ui {

class WebView : public Node {
 public:
  using ShouldStartLoading = std::function<bool(WebView*, const std::string& url)>;
  using LoadingCallback = std::function<void(WebView*, const std::string& url)>;

  static WebView* create();
  const char* typeName() const override { return "WebView"; }
  std::string getSnapshotText() const override { return lastUrl_.empty() ? baseUrl_ : lastUrl_; }
  // A box labelled with the page's address.
  void appendSnapshot(SnapshotWriter& writer) const override;

  void loadHTMLString(const std::string& html, const std::string& baseUrl = "");
  void loadURL(const std::string& url);
  void reload() { ++reloadCount_; }
  void stopLoading() { loading_ = false; }

  void setScalesPageToFit(bool fit) { scalesPageToFit_ = fit; }
  bool getScalesPageToFit() const { return scalesPageToFit_; }
  void setBackgroundTransparent(bool transparent) { backgroundTransparent_ = transparent; }
  bool isBackgroundTransparent() const { return backgroundTransparent_; }

  void setOnShouldStartLoading(ShouldStartLoading callback) { shouldStart_ = std::move(callback); }
  void setOnDidFinishLoading(LoadingCallback callback) { didFinish_ = std::move(callback); }
  void setOnDidFailLoading(LoadingCallback callback) { didFail_ = std::move(callback); }

  // ---- what was asked (for tests)
  const std::string& getLastHTML() const { return lastHtml_; }
  const std::string& getBaseURL() const { return baseUrl_; }
  // The link of the last loadURL ("" after loadHTMLString).
  const std::string& getLastURL() const { return lastUrl_; }
  int getLoadCount() const { return loadCount_; }
  int getReloadCount() const { return reloadCount_; }
  // A load was asked for and not yet played or stopped.
  bool isLoading() const { return loading_; }
  // The native view shows only while the node and all its ancestors are visible.
  bool isShownOnScreen() const;

  // Plays the load of `url`: asks should-start; when that allows it, reports finished
  // (succeed) or failed. Returns what should-start answered (true without a call-back).
  bool simulateLoad(const std::string& url, bool succeed);

  WebView() = default;

 private:
  std::string lastHtml_;
  std::string baseUrl_;
  std::string lastUrl_;
  int loadCount_ = 0;
  int reloadCount_ = 0;
  bool loading_ = false;
  bool scalesPageToFit_ = false;
  bool backgroundTransparent_ = false;
  ShouldStartLoading shouldStart_;
  LoadingCallback didFinish_;
  LoadingCallback didFail_;
};

}  // namespace ui
}  // namespace engine
