#pragma once
// The page's pictures. A baked one (render/pixel_file.h) is a file beside the page, fetched the
// first time it is drawn and decoded by our own decoder, so that the page never carries the SVG
// files and the browser never rasterises a vector; until it has come, it draws nothing. Any
// other picture is read from the page's file system and decoded by the browser.
#include <string>

namespace eng {

// The page's id of the picture in `file`, for gatolar_web_picture.
int OpenWebPicture(const std::string& file);

}  // namespace eng
