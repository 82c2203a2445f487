/*
 * Hashes a byte string with OpenSSL's one-call digest and spells the result in hexadecimal, two
 * characters per byte.
 */
#include "model/Md5.h"

#include <openssl/evp.h>

namespace md5 {

std::string hexDigest(const std::string& bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  // A failed digest gives an empty string, which no real result can equal.
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr) != 1) return "";
  static const char hex[] = "0123456789abcdef";
  std::string text;
  text.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // The high half comes first: byte 0x3a gives '3', then 'a'.
    text += hex[digest[i] >> 4];
    text += hex[digest[i] & 0x0f];
  }
  return text;
}

}  // namespace md5
