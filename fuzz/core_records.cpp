// The device description and the server's custom error from arbitrary text: a read either
// succeeds or leaves the record exactly as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/CustomError.h"
#include "core/DeviceInfoData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  DeviceInfoData info;
  info.UID = "kept";
  if (!info.parse(text) && info.UID != "kept") std::abort();

  CustomErrorData error;
  error.cmd = "kept";
  error.action = 7;
  if (!error.parse(text) && (error.cmd != "kept" || error.action != 7)) std::abort();
  error.getMessage();
  return 0;
}
