# The browser page (emcmake cmake -S . -B build-web): index.html, its script, the game's wasm,
# and the assets packed into the page's file system at /assets. Included by the top-level
# CMakeLists.txt when GATOLAR_BACKEND is web.
set(web_dir "${CMAKE_CURRENT_LIST_DIR}")
set(page_dir "${PROJECT_BINARY_DIR}/page")

# The save file's reader reports a damaged file by throwing; the browser's own exceptions cost
# nothing until one is thrown.
set(web_exceptions -fwasm-exceptions)
# The standard library of Debian's emscripten has coroutines only under experimental.
target_compile_options(gatolar_platform PUBLIC -Wno-deprecated-experimental-coroutine)
target_compile_options(gatolar_platform PUBLIC ${web_exceptions})

add_executable(gatolar app/gatolar_web_main.cpp)
target_link_libraries(gatolar PRIVATE gatolar_game gatolar_platform)
set_target_properties(gatolar PROPERTIES
  OUTPUT_NAME index SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY "${page_dir}")
target_link_options(gatolar PRIVATE
  ${web_exceptions}
  "--js-library=${web_dir}/web_glue.js"
  "--pre-js=${web_dir}/web_pre.js"
  "--shell-file=${web_dir}/shell.html"
  "--preload-file=${PROJECT_SOURCE_DIR}/assets@/assets"
  # The fonts and the music are files of the page beside it: the browser loads the fonts while
  # the package comes in, and streams the music only once it plays.
  "SHELL:--exclude-file */Fonts" "SHELL:--exclude-file */Music"
  -lidbfs.js
  -sENVIRONMENT=web
  # The page is small and readable as it stands; minifying it needs a tool Debian lacks.
  -sMINIFY_HTML=0
  -sALLOW_MEMORY_GROWTH=1
  -sEXPORTED_FUNCTIONS=_main,_gatolar_web_text,_gatolar_web_backspace,_gatolar_web_locate,_gatolar_web_text_of,_gatolar_web_scene,_malloc,_free
  -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,getValue)
set_property(TARGET gatolar APPEND PROPERTY LINK_DEPENDS
  "${web_dir}/web_glue.js" "${web_dir}/web_pre.js" "${web_dir}/shell.html")
add_custom_command(TARGET gatolar POST_BUILD
  COMMAND "${CMAKE_COMMAND}" -E copy_directory "${PROJECT_SOURCE_DIR}/assets/Fonts" "${page_dir}/Fonts"
  COMMAND "${CMAKE_COMMAND}" -E copy_directory "${PROJECT_SOURCE_DIR}/assets/Music" "${page_dir}/Music")
# The page's icon: the first cat's head.
configure_file("${PROJECT_SOURCE_DIR}/assets/CatHelpers/Heads/CatHead1.svg" "${page_dir}/icon.svg"
  COPYONLY)
