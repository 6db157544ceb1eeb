cmake_minimum_required(VERSION 3.22)
# Proves that the check of test_run_folder.cmake fails and names every kind of leftover: a file left
# in the run's folder, one added at the root (here a folder of the probe's own in place of "/"), and
# the System V segment and semaphore of a noted program that ended without removing them, which it
# removes. Those of a program the run did not note (another run's) it leaves alone.
#   cmake -DPROBE=<scratch folder> -DSCRIPT=<test_run_folder.cmake> -DPYTHON=<python3>
#         -P test_run_folder_probe.cmake
file(REMOVE_RECURSE "${PROBE}")
file(MAKE_DIRECTORY "${PROBE}/root")
set(_run -DFOLDER=${PROBE}/tmp -DROOT_LIST=${PROBE}/root.txt -DROOT=${PROBE}/root)
execute_process(COMMAND ${CMAKE_COMMAND} ${_run} -DMODE=prepare -P ${SCRIPT} RESULT_VARIABLE _prepared)
file(TOUCH "${PROBE}/tmp/test_x-1234" "${PROBE}/root/stray")
get_filename_component(_leave "${CMAKE_CURRENT_LIST_DIR}/leave_ipc.py" ABSOLUTE)
execute_process(COMMAND ${PYTHON} ${_leave} ${PROBE}/tmp/.started-programs OUTPUT_VARIABLE _noted OUTPUT_STRIP_TRAILING_WHITESPACE)
execute_process(COMMAND ${PYTHON} ${_leave} OUTPUT_VARIABLE _other OUTPUT_STRIP_TRAILING_WHITESPACE)
separate_arguments(_noted)
separate_arguments(_other)
list(LENGTH _noted _made)
list(LENGTH _other _made_other)
execute_process(COMMAND ${CMAKE_COMMAND} ${_run} -DMODE=check -P ${SCRIPT}
  RESULT_VARIABLE _checked OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
set(_folder_gone TRUE)
if(EXISTS "${PROBE}/tmp")
  set(_folder_gone FALSE)
endif()
# What of the made objects is still there after the check, as "m<id>" and "s<id>" (ipcs -i answers 0
# also for an ID it does not find).
set(_kept "")
foreach(_made_ids _noted _other)
  list(LENGTH ${_made_ids} _count)
  if(_count EQUAL 2)
    list(GET ${_made_ids} 0 _segment)
    list(GET ${_made_ids} 1 _semaphores)
    execute_process(COMMAND ipcs -m -i ${_segment} OUTPUT_QUIET ERROR_VARIABLE _missing)
    if(NOT _missing MATCHES "not found")
      list(APPEND _kept m${_segment})
    endif()
    execute_process(COMMAND ipcs -s -i ${_semaphores} OUTPUT_QUIET ERROR_VARIABLE _missing)
    if(NOT _missing MATCHES "not found")
      list(APPEND _kept s${_semaphores})
    endif()
  endif()
endforeach()
set(_expected_kept "")
if(_made_other EQUAL 2)
  list(GET _other 0 _segment)
  list(GET _other 1 _semaphores)
  set(_expected_kept "m${_segment};s${_semaphores}")
  execute_process(COMMAND ipcrm -m ${_segment} -s ${_semaphores} OUTPUT_QUIET ERROR_QUIET)
endif()
file(REMOVE_RECURSE "${PROBE}")
if(NOT _made EQUAL 2 OR NOT _made_other EQUAL 2 OR NOT _kept STREQUAL _expected_kept
   OR NOT _err MATCHES "System V shared-memory segment [0-9]+ \\(4096 bytes\\) of process"
   OR NOT _err MATCHES "System V semaphore set [0-9]+ last used by process")
  message(FATAL_ERROR "made ${_noted} noted and ${_other} not noted, still there after the check: "
    "${_kept} (expected ${_expected_kept}):\n${_out}${_err}")
endif()
if(NOT _prepared EQUAL 0 OR _checked EQUAL 0 OR NOT _folder_gone
   OR NOT _err MATCHES "left in the run's temporary folder: test_x-1234"
   OR NOT _err MATCHES "new at [^\n]*/root: stray")
  message(FATAL_ERROR "prepare ${_prepared}, check ${_checked}, folder removed ${_folder_gone}:\n${_out}${_err}")
endif()
