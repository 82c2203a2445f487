#pragma once
// Runs a test in a fixed time zone (POSIX TZ text); the previous zone comes back afterwards.
#include <cstdlib>
#include <ctime>
#include <string>

namespace accounttest {

class FixedZone {
 public:
  explicit FixedZone(const char* zone) {
    const char* old = std::getenv("TZ");
    had_ = old != nullptr;
    if (had_) old_ = old;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~FixedZone() {
    if (had_) {
      setenv("TZ", old_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }
  FixedZone(const FixedZone&) = delete;
  FixedZone& operator=(const FixedZone&) = delete;

 private:
  bool had_ = false;
  std::string old_;
};

}  // namespace accounttest
