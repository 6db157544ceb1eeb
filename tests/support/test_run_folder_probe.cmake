cmake_minimum_required(VERSION 3.22)
# Proves that the check of test_run_folder.cmake fails and names both kinds of leftover: a file left
# in the run's folder and one added at the root (here a folder of the probe's own in place of "/").
#   cmake -DPROBE=<scratch folder> -DSCRIPT=<test_run_folder.cmake> -P test_run_folder_probe.cmake
file(REMOVE_RECURSE "${PROBE}")
file(MAKE_DIRECTORY "${PROBE}/root")
set(_run -DFOLDER=${PROBE}/tmp -DROOT_LIST=${PROBE}/root.txt -DROOT=${PROBE}/root)
execute_process(COMMAND ${CMAKE_COMMAND} ${_run} -DMODE=prepare -P ${SCRIPT} RESULT_VARIABLE _prepared)
file(TOUCH "${PROBE}/tmp/test_x-1234" "${PROBE}/root/stray")
execute_process(COMMAND ${CMAKE_COMMAND} ${_run} -DMODE=check -P ${SCRIPT}
  RESULT_VARIABLE _checked OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
set(_folder_gone TRUE)
if(EXISTS "${PROBE}/tmp")
  set(_folder_gone FALSE)
endif()
file(REMOVE_RECURSE "${PROBE}")
if(NOT _prepared EQUAL 0 OR _checked EQUAL 0 OR NOT _folder_gone
   OR NOT _err MATCHES "left in the run's temporary folder: test_x-1234"
   OR NOT _err MATCHES "new at [^\n]*/root: stray")
  message(FATAL_ERROR "prepare ${_prepared}, check ${_checked}, folder removed ${_folder_gone}:\n${_out}${_err}")
endif()
