/*
 * Records what the view was asked to load and plays the outcome on demand: a load request sets
 * loading_, and stopLoading or an allowed simulateLoad clears it.
 */
#include "engine/WebView.h"

#include "engine/Snapshot.h"

namespace engine {
namespace ui {

WebView* WebView::create() {
  return createNode<WebView>();
}

void WebView::appendSnapshot(SnapshotWriter& writer) const {
  writer.frameBox(this, "web: " + getSnapshotText());
}

void WebView::loadHTMLString(const std::string& html, const std::string& baseUrl) {
  lastHtml_ = html;
  baseUrl_ = baseUrl;
  // With the link empty, getSnapshotText falls back to baseUrl_.
  lastUrl_.clear();
  ++loadCount_;
  loading_ = true;
}

void WebView::loadURL(const std::string& url) {
  lastUrl_ = url;
  lastHtml_.clear();
  baseUrl_.clear();
  ++loadCount_;
  loading_ = true;
}

bool WebView::isShownOnScreen() const {
  for (const Node* n = this; n; n = n->getParent()) {
    if (!n->isVisible()) return false;
  }
  return isRunning();
}

bool WebView::simulateLoad(const std::string& url, bool succeed) {
  // Call-backs may drop the view: keep it alive until they return.
  RefPtr<WebView> self(this);
  const bool allowed = shouldStart_ ? shouldStart_(this, url) : true;
  if (!allowed) return false;
  // Cleared before the finish or fail call-back runs, so a call-back that asks for another load
  // leaves loading_ true.
  loading_ = false;
  if (succeed) {
    if (didFinish_) didFinish_(this, url);
  } else if (didFail_) {
    didFail_(this, url);
  }
  return true;
}

}  // namespace ui
}  // namespace engine
