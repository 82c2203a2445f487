#pragma once
// Connects the host to the library as the Java part would: the host's game events enter
// through the library's event bus, and every call the library makes into the Java part is
// recorded, traced and handed to the host as a command.
#include <memory>

#include "Host.h"

namespace platform {
class RecordingJavaBridge;
}

namespace host {

class LibraryLink {
 public:
  explicit LibraryLink(Host& host);
  ~LibraryLink();
  LibraryLink(const LibraryLink&) = delete;
  LibraryLink& operator=(const LibraryLink&) = delete;

  platform::RecordingJavaBridge& bridge() { return *bridge_; }

 private:
  std::unique_ptr<platform::RecordingJavaBridge> bridge_;
};

}  // namespace host
