cmake_minimum_required(VERSION 3.22)
# The temporary folder of one test run: every test gets it as TMPDIR (see tests/CMakeLists.txt).
#   cmake -DFOLDER=<run folder> -DROOT_LIST=<file> -DMODE=prepare -P test_run_folder.cmake
#     makes the folder and notes what it and the root of the file system hold;
#   ... -DMODE=check ...
#     names what the tests added to either, removes it from the folder (the folder too once empty),
#     and fails when there was anything.
# What the folder held before stays: a second ctest run in the same build folder at once would
# find the first one's files (a run of its own wants a build folder of its own).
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
  file(MAKE_DIRECTORY "${FOLDER}")
  list_entries("${_root}/" _root_before)
  list_entries("${FOLDER}" _folder_before)
  file(WRITE "${ROOT_LIST}" "${_root_before}")
  file(WRITE "${ROOT_LIST}.folder" "${_folder_before}")
elseif(MODE STREQUAL "check")
  set(_faults "")
  set(_folder_before "")
  if(EXISTS "${ROOT_LIST}.folder")
    file(READ "${ROOT_LIST}.folder" _folder_before)
  endif()
  list_entries("${FOLDER}" _left)
  foreach(_entry ${_left})
    if(NOT _entry IN_LIST _folder_before)
      string(APPEND _faults "  left in the run's temporary folder: ${_entry}\n")
      file(REMOVE_RECURSE "${FOLDER}/${_entry}")
    endif()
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
  list_entries("${FOLDER}" _still)
  if(NOT _still)
    file(REMOVE_RECURSE "${FOLDER}")
  endif()
  file(REMOVE "${ROOT_LIST}" "${ROOT_LIST}.folder")
  if(_faults)
    message(FATAL_ERROR "The tests left files behind:\n${_faults}")
  endif()
  message(STATUS "The tests left nothing behind")
else()
  message(FATAL_ERROR "MODE is prepare or check")
endif()
