/*
 * Creates web views that filter navigation by the scheme of the address, and loads links through
 * the same test. isWebAddress decides both in loadLink and in the callback that create installs.
 */
#include "account/AccountWebView.h"

#include <cctype>

#include "engine/Log.h"

namespace accountweb {

namespace {

bool startsWithNoCase(const std::string& text, const char* prefix) {
  size_t i = 0;
  for (; prefix[i] != '\0'; ++i) {
    if (i >= text.size()) return false;
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool isWebAddress(const std::string& url) {
  return startsWithNoCase(url, "http://") || startsWithNoCase(url, "https://");
}

engine::ui::WebView* create(const engine::Size& size) {
  engine::ui::WebView* view = engine::ui::WebView::create();
  view->setContentSize(size);
  view->setScalesPageToFit(true);
  view->setOnShouldStartLoading([](engine::ui::WebView*, const std::string& url) {
    if (isWebAddress(url)) return true;
    // Only the length is logged, which keeps the address itself out of the log.
    engine::log("AccountWebView: refused to open a page that is not http or https (%zu bytes)", url.size());
    return false;
  });
  return view;
}

bool loadLink(engine::ui::WebView* view, const std::string& url) {
  if (!view) return false;
  if (!isWebAddress(url)) {
    engine::log("AccountWebView: refused to load a link that is not http or https (%zu bytes)", url.size());
    return false;
  }
  view->loadURL(url);
  return true;
}

}  // namespace accountweb
