#pragma once
// The web views of the account screens (mail, the VIP and rule pages). They scale the page
// to fit and navigate only to http and https addresses: the server's HTML or link may ask
// for a file, a script or an app scheme, and those are refused.
#include <string>

#include "engine/Types.h"
#include "engine/WebView.h"

namespace accountweb {

// True for an address that starts with "http://" or "https://" (the scheme in any case).
bool isWebAddress(const std::string& url);

// A web view of that size that allows every http and https navigation and refuses the rest.
engine::ui::WebView* create(const engine::Size& size);

// Loads a link when it is a web address; false (nothing loaded, a logged refusal) otherwise.
bool loadLink(engine::ui::WebView* view, const std::string& url);

}  // namespace accountweb
