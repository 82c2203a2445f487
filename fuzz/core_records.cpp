// The device description and the server's custom error from arbitrary text: a read either
// succeeds or leaves the record exactly as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/CJsonSerializer.h"
#include "core/DeviceInfo.h"
#include "core/SFSCustomError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);

  DeviceInfo info;
  info.UID = "kept";
  if (!CJsonSerializer::Deserialize(&info, text) && info.UID != "kept") std::abort();

  SFSCustomError error;
  error.cmd = "kept";
  error.action = 7;
  if (!CJsonSerializer::Deserialize(&error, text) && (error.cmd != "kept" || error.action != 7)) std::abort();
  error.getMessage();
  return 0;
}
