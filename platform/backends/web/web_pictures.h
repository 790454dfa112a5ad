#pragma once
// The page's pictures. A baked one (render/pixel_file.h) is a file beside the page in the
// browser's own format (gatolar-bake --web), fetched the first time it is drawn and decoded by
// the browser away from the frames, so that the page never carries the SVG files, the browser
// never rasterises a vector and no frame waits on a decode; until it is ready, it draws
// nothing. Any other picture is read from the page's file system and decoded by the browser.
#include <string>

namespace eng {

// The page's id of the picture in `file`, for gatolar_web_picture.
int OpenWebPicture(const std::string& file);

}  // namespace eng
