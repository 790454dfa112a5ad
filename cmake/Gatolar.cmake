# The project root is the include root: game code writes #include "core/player_data.h".

# gatolar_game_library(NAME FOLDERS a b ...): one static library of every .cpp below the folders.
function(gatolar_game_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS" ${ARGN})
  set(srcs)
  foreach(folder ${ARG_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
    # *_main.cpp files hold main() of a program and are built on their own.
    list(FILTER found EXCLUDE REGEX "_main\\.cpp$")
    list(APPEND srcs ${found})
  endforeach()
  if(NOT srcs)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE gatolar_platform)
    return()
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}")
  target_link_libraries(${name} PUBLIC gatolar_platform)
endfunction()
