#pragma once
// MD5 (RFC 1321) of a byte string as 32 lower-case hexadecimal digits.
#include <string>

namespace md5 {

std::string hexDigest(const std::string& bytes);

}  // namespace md5
