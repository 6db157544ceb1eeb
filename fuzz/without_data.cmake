# Runs a harness that reads through the main window from a folder of its own, beside no factory
# data: it must say on standard error what is missing and end with a status other than 0 and 255
# (the program's own end when it finds no factory presets).
# cmake -DHARNESS=<harness executable> -P without_data.cmake
if(NOT HARNESS)
  message(FATAL_ERROR "HARNESS is not set")
endif()
string(RANDOM LENGTH 8 _suffix)
# The test run's temporary folder (see velorin_use_test_run_folder).
if(NOT DEFINED ENV{TMPDIR} OR NOT IS_DIRECTORY "$ENV{TMPDIR}")
  message(FATAL_ERROR "TMPDIR names no folder")
endif()
set(_folder "$ENV{TMPDIR}/fuzz-without-data-${_suffix}")
file(MAKE_DIRECTORY ${_folder})
get_filename_component(_name ${HARNESS} NAME)
# A hard link where the file system allows one: the harness finds its program folder through the
# link's own path, not the target's.
file(CREATE_LINK ${HARNESS} ${_folder}/${_name} COPY_ON_ERROR)
execute_process(COMMAND ${_folder}/${_name}
  RESULT_VARIABLE _status OUTPUT_VARIABLE _out ERROR_VARIABLE _err TIMEOUT 120)
file(REMOVE_RECURSE ${_folder})
set(_expected "holds no factory presets in settings/: build the target velorin_data")
string(FIND "${_err}" "${_expected}" _at)
if(_at LESS 0 OR _status EQUAL 0 OR _status EQUAL 255)
  message(FATAL_ERROR "${_name} without its data ended with status ${_status}; standard error:\n${_err}")
endif()
message(STATUS "${_name} without its data: status ${_status}, ${_err}")
