# The browser page (emcmake cmake -S . -B build-web): the program `gatolar` made into
# index.html, its script, the game's wasm, and the assets packed into the page's file system at
# /assets (the baked pictures beside it, when GATOLAR_WEB_BAKED_DIR names them). Included by the top-level CMakeLists.txt when GATOLAR_BACKEND is web.
set(web_dir "${CMAKE_CURRENT_LIST_DIR}")
set(page_dir "${PROJECT_BINARY_DIR}/page")

set_target_properties(gatolar PROPERTIES
  OUTPUT_NAME index SUFFIX ".html" RUNTIME_OUTPUT_DIRECTORY "${page_dir}")
target_link_options(gatolar PRIVATE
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
if(GATOLAR_BAKED_DIR)
  # The baked pictures instead of the SVG files: their index in the package, each picture a file
  # beside the page, fetched when it is first drawn (the copies at the sizes the native screens
  # draw are not in the page's copy: the canvas has the phone's own pixels, the browser scales).
  target_link_options(gatolar PRIVATE "SHELL:--exclude-file *.svg"
    "--preload-file=${GATOLAR_WEB_BAKED_DIR}/index.txt@/baked/index.txt")
  set_property(TARGET gatolar APPEND PROPERTY LINK_DEPENDS "${GATOLAR_WEB_BAKED_DIR}/index.txt")
  add_custom_command(TARGET gatolar POST_BUILD
    COMMAND "${CMAKE_COMMAND}" "-DFROM=${GATOLAR_WEB_BAKED_DIR}" "-DTO=${page_dir}/baked"
      -P "${web_dir}/copy_baked.cmake")
endif()
# The page's icon: the first cat's head.
configure_file("${PROJECT_SOURCE_DIR}/assets/CatHelpers/Heads/CatHead1.svg" "${page_dir}/icon.svg"
  COPYONLY)
