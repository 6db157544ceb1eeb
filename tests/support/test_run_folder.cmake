cmake_minimum_required(VERSION 3.22)
# The temporary folder of one test run: every test gets it as TMPDIR (see tests/CMakeLists.txt).
#   cmake -DFOLDER=<run folder> -DROOT_LIST=<file> -DMODE=prepare -P test_run_folder.cmake
#     makes the folder anew and notes what the root of the file system holds;
#   ... -DMODE=check ...
#     names what the tests left in the folder and what they added at the root, removes the folder,
#     and fails when there was either.
# ROOT (default "/") is the folder whose new entries count; a test of this script gives another.
if(NOT DEFINED ROOT)
  set(ROOT /)
endif()
string(REGEX REPLACE "/$" "" _root "${ROOT}")

function(list_entries folder result)
  # Hidden entries too: a leftover ".something" is as much left over as any.
  file(GLOB _entries LIST_DIRECTORIES true RELATIVE "${folder}" "${folder}/*" "${folder}/.*")
  list(REMOVE_ITEM _entries . ..)
  list(REMOVE_DUPLICATES _entries)
  list(SORT _entries)
  set(${result} "${_entries}" PARENT_SCOPE)
endfunction()

if(MODE STREQUAL "prepare")
  file(REMOVE_RECURSE "${FOLDER}")
  file(MAKE_DIRECTORY "${FOLDER}")
  list_entries("${_root}/" _before)
  file(WRITE "${ROOT_LIST}" "${_before}")
elseif(MODE STREQUAL "check")
  set(_faults "")
  list_entries("${FOLDER}" _left)
  foreach(_entry ${_left})
    string(APPEND _faults "  left in the run's temporary folder: ${_entry}\n")
  endforeach()
  if(EXISTS "${ROOT_LIST}")
    file(READ "${ROOT_LIST}" _before)
    list_entries("${_root}/" _after)
    foreach(_entry ${_after})
      if(NOT _entry IN_LIST _before)
        string(APPEND _faults "  new at ${ROOT}: ${_entry}\n")
      endif()
    endforeach()
  endif()
  file(REMOVE_RECURSE "${FOLDER}")
  file(REMOVE "${ROOT_LIST}")
  if(_faults)
    message(FATAL_ERROR "The tests left files behind:\n${_faults}")
  endif()
  message(STATUS "The tests left nothing behind")
else()
  message(FATAL_ERROR "MODE is prepare or check")
endif()
