#pragma once
// Small pictures encoded in the test with libpng and libjpeg.
#include <cstdint>
#include <vector>

namespace testing_support {

// A width x height picture whose pixel (x, y) is RGBA (x*10, y*10, 100, 200); 8-bit RGBA PNG.
std::vector<uint8_t> makeRgbaPng(int width, int height);
// An 8-bit greyscale PNG (every pixel grey level 77) and a 2-colour palette PNG with a
// transparent entry 0 and opaque red entry 1 (pixel (x, y) uses entry (x + y) % 2).
std::vector<uint8_t> makeGrayPng(int width, int height);
std::vector<uint8_t> makePalettePng(int width, int height);
// A baseline JPEG of a flat colour (RGB), or greyscale when gray is true.
std::vector<uint8_t> makeJpeg(int width, int height, uint8_t r, uint8_t g, uint8_t b, bool gray = false);

// Rewrites the size declared in a PNG's header (and its checksum) or a JPEG's frame header.
void setPngDeclaredSize(std::vector<uint8_t>& png, uint32_t width, uint32_t height);
void setJpegDeclaredSize(std::vector<uint8_t>& jpeg, uint16_t width, uint16_t height);

}  // namespace testing_support
