# Floors. The code stacks in floors (engine, ground, player state, catalogues, screens, scenes,
# program), each built as one static library that links only the floors below it. Every source
# writes its includes from the project root ("core/player_data_component.h"), but a floor's
# sources do not see the project root: they see a view of it, a folder in the build tree holding
# links to their own folders and to the folders of the floors below, and nothing else. So an
# include that climbs a floor does not compile. scripts/check-layers catches the rest (headers
# that no source of their floor includes).

# gatolar_floor(NAME [SOURCES files...] [ENTRIES paths...] [BELOW floors...] [LIBS libs...])
#   SOURCES  the floor's .cpp files (none: an interface library, for a floor that is still empty)
#   ENTRIES  what the floor adds to the view, as paths from the project root: folders, or single
#            files where a folder is shared with a floor above (platform/*.h). A path may name a
#            folder that does not exist yet; it shows up as soon as someone creates it.
#   BELOW    the floors it stands on: it links them and sees their entries
#   LIBS     other libraries it links privately (SDL for its backend)
function(gatolar_floor name)
  cmake_parse_arguments(ARG "" "" "SOURCES;ENTRIES;BELOW;LIBS" ${ARGN})
  set(view ${ARG_ENTRIES})
  foreach(below ${ARG_BELOW})
    get_property(entries TARGET ${below} PROPERTY GATOLAR_VIEW)
    list(APPEND view ${entries})
  endforeach()
  list(REMOVE_DUPLICATES view)
  list(SORT view)
  gatolar_make_view("${PROJECT_BINARY_DIR}/floors/${name}" "${view}")

  if(ARG_SOURCES)
    add_library(${name} STATIC ${ARG_SOURCES})
    set(scope PUBLIC)
  else()
    add_library(${name} INTERFACE)
    set(scope INTERFACE)
  endif()
  target_include_directories(${name} ${scope} "${PROJECT_BINARY_DIR}/floors/${name}")
  target_link_libraries(${name} ${scope} ${ARG_BELOW})
  if(ARG_LIBS)
    target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  endif()
  set_property(TARGET ${name} PROPERTY GATOLAR_VIEW "${view}")
endfunction()

# Links under `dir` to each path of `entries` (sorted); a path inside a folder that is already
# linked is skipped, so nothing is ever written through a link into the source tree.
function(gatolar_make_view dir entries)
  file(REMOVE_RECURSE "${dir}")
  file(MAKE_DIRECTORY "${dir}")
  set(linked)
  foreach(entry ${entries})
    set(covered FALSE)
    foreach(done ${linked})
      string(FIND "${entry}/" "${done}/" at)
      if(at EQUAL 0)
        set(covered TRUE)
      endif()
    endforeach()
    if(covered)
      continue()
    endif()
    get_filename_component(parent "${dir}/${entry}" DIRECTORY)
    file(MAKE_DIRECTORY "${parent}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${entry}" "${dir}/${entry}" SYMBOLIC)
    list(APPEND linked "${entry}")
  endforeach()
endfunction()

# The .cpp files below the given folders of the project root, globbed so that adding a file never
# means editing a list; EXCLUDE drops each folder's subfolder of that name (the screens' catalogue/).
function(gatolar_sources out)
  cmake_parse_arguments(ARG "" "EXCLUDE" "FOLDERS" ${ARGN})
  set(srcs)
  foreach(folder ${ARG_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
    if(ARG_EXCLUDE)
      list(FILTER found EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/${folder}/${ARG_EXCLUDE}/")
    endif()
    list(APPEND srcs ${found})
  endforeach()
  set(${out} ${srcs} PARENT_SCOPE)
endfunction()
