# Qt's code generators rerun, with Ninja, only when a file they scanned before changes: a header
# added to a globbed folder would never get its moc file. When the target's set of files changes,
# dropping the generators' timestamp makes them run again.
function(velorin_autogen_on_new_files target)
  string(JOIN "\n" _list ${ARGN})
  set(_record ${CMAKE_CURRENT_BINARY_DIR}/${target}_files.txt)
  set(_old "")
  if(EXISTS ${_record})
    file(READ ${_record} _old)
  endif()
  if(NOT _old STREQUAL _list)
    file(WRITE ${_record} "${_list}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

# velorin_add_library(<folder> [DEPS targets...])
# Builds every source of the folder into the static library velorin_<folder>.
# Sources are picked up by glob so that adding a file needs no build-file edit.
function(velorin_add_library folder)
  cmake_parse_arguments(ARG "" "" "DEPS;SOURCES" ${ARGN})
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  list(FILTER _src EXCLUDE REGEX "/main\\.cpp$")
  if(NOT _src AND NOT ARG_SOURCES)
    # A folder whose code has not arrived yet still offers its target to dependents.
    add_library(velorin_${folder} INTERFACE)
    target_include_directories(velorin_${folder} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(velorin_${folder} INTERFACE ${ARG_DEPS})
    return()
  endif()
  add_library(velorin_${folder} STATIC ${_src} ${ARG_SOURCES})
  target_include_directories(velorin_${folder} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(velorin_${folder} PUBLIC ${ARG_DEPS})
  velorin_autogen_on_new_files(velorin_${folder} ${_src} ${ARG_SOURCES})
endfunction()
