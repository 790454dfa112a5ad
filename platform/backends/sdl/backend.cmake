# The SDL2 backend: window, input, sound, and the renderer that also draws offscreen for the
# headless driver's screenshots. SDL is linked here alone and its headers stay private to these
# files (the backend's own headers only forward-declare SDL's types), so nothing above can
# include them.
find_package(SDL2 REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(GATOLAR_SDL_EXTRAS REQUIRED IMPORTED_TARGET SDL2_image)
# Texts: FreeType draws the glyphs and HarfBuzz places them (font_raster.h), the libraries
# SDL2_ttf is made of, called directly so that a text drawn again allocates nothing.
pkg_check_modules(GATOLAR_FONT_LIBS REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
target_link_libraries(gatolar_backend_sdl PRIVATE SDL2::SDL2 PkgConfig::GATOLAR_SDL_EXTRAS
  PkgConfig::GATOLAR_FONT_LIBS)
