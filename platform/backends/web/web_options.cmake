# Compiler settings and libraries of the web build, before any floor is made (included by the
# top-level CMakeLists.txt when GATOLAR_BACKEND is web).

# The save file's reader reports a damaged file by throwing; the browser's own exceptions cost
# nothing until one is thrown.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)
# The standard library of Debian's emscripten has coroutines only under experimental.
add_compile_options(-Wno-deprecated-experimental-coroutine)

# The system's header-only libraries for the web build. Emscripten's toolchain looks for packages
# in its own sysroot only, and the whole of /usr/include would bring the host's C library along,
# so the page's build sees each library's own folder alone, through a link in the build tree.
find_path(GATOLAR_NLOHMANN_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include
  NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(web_include "${PROJECT_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${web_include}")
file(CREATE_LINK "${GATOLAR_NLOHMANN_JSON_INCLUDE}/nlohmann" "${web_include}/nlohmann" SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${web_include}")

# The pictures the page ships: those the native build's baker made (tools/bake; scripts/web
# builds it into build-web/host first), each at its own size as the browser's own format
# (gatolar-bake --web), in place of the SVG files. Without
# them the page carries the SVG files and the browser draws those.
set(GATOLAR_WEB_BAKED_DIR "" CACHE PATH
  "The page's copy of the baked pictures with its index.txt (gatolar-bake --web), shipped with the page")
if(GATOLAR_WEB_BAKED_DIR AND EXISTS "${GATOLAR_WEB_BAKED_DIR}/index.txt")
  # Where the game finds the index in the page's file system (the pictures lie beside the page).
  set(GATOLAR_BAKED_DIR "/baked")
else()
  if(GATOLAR_WEB_BAKED_DIR)
    message(WARNING "GATOLAR_WEB_BAKED_DIR=${GATOLAR_WEB_BAKED_DIR} has no index.txt: the page carries the SVG files")
  endif()
  set(GATOLAR_BAKED_DIR "")
endif()
