#pragma once
// Pictures baked at build time (tools/bake), in a file of our own that decodes at the speed of
// a copy: the flat art is mostly long stretches of one colour, so the pixels are kept as runs.
//
//   "GPIX", then three little-endian 32-bit words: version (1), width, height; then words until
//   width * height pixels are told, row after row (runs go on across rows):
//     n with the top bit set: the next word is a pixel, repeated n & 0x7FFFFFFF times;
//     n without it: n pixels follow, word by word.
// Pixels are ARGB8888 with straight alpha (0xAARRGGBB). Files end in kBakedPictureExtension.
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

std::string EncodePixelFile(const uint32_t* pixels, int width, int height, int pitch);

// The size a file says it has; false when it is not one of ours.
bool PixelFileSize(std::string_view file, int& width, int& height);
// Fills `out` (width * height pixels, `pitch` pixels from one row to the next) from the file.
// False when the file is not whole and well-formed or not of that size; `out` may then be
// partly written.
bool DecodePixelFile(std::string_view file, uint32_t* out, int width, int height, int pitch);

}  // namespace eng
