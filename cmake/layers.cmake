# The layers' include roots. Every include names its header by the path from the source root
# ("core/error_tick.h", "host/fltk/x11/display.h"), and no target is given the source root itself:
# each layer's root is a folder of the build tree that holds links to that layer's own folders
# and files and nothing else. A source file therefore finds the headers of its own layer and of
# the layers its target links, and an include across a line the layering forbids names a file
# that is not there, which fails the build.
get_filename_component(WUGGLE_SOURCE_ROOT ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)

# wuggle_layer_root(TARGET PUBLIC|PRIVATE|INTERFACE PATH...): gives TARGET the root that holds
# the PATHs, folders or files named from the source root.
function(wuggle_layer_root target scope)
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  foreach(path IN LISTS ARGN)
    if(NOT EXISTS ${WUGGLE_SOURCE_ROOT}/${path})
      message(FATAL_ERROR "${target}'s include root names ${path}, which the sources lack")
    endif()
    get_filename_component(folder ${root}/${path} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${WUGGLE_SOURCE_ROOT}/${path} ${root}/${path} SYMBOLIC)
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()
