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

# velorin_add_library(<folder> [DEPS targets...] [PCH kind])
# Builds every source of the folder into the static library velorin_<folder>.
# Sources are picked up by glob so that adding a file needs no build-file edit.
# PCH names the precompiled set (see velorin_add_pch_host), or is OFF; by default widgets for a
# library that links Qt's widgets, core otherwise.
function(velorin_add_library folder)
  cmake_parse_arguments(ARG "" "PCH" "DEPS;SOURCES" ${ARGN})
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
  if(DEFINED ARG_PCH AND NOT ARG_PCH)
  elseif(ARG_PCH)
    velorin_use_pch(velorin_${folder} ${ARG_PCH})
  elseif("Qt6::Widgets" IN_LIST ARG_DEPS)
    velorin_use_pch(velorin_${folder} widgets)
  else()
    velorin_use_pch(velorin_${folder} core)
  endif()
endfunction()

# Writes, one line per folder library, what it links ("folder=dep;dep;..."), for the layering test.
function(velorin_record_link_layers file)
  set(_lines "")
  foreach(_row ${VELORIN_LAYERS})
    string(REPLACE " " ";" _folders "${_row}")
    foreach(_f ${_folders})
      if(TARGET velorin_${_f})
        get_target_property(_deps velorin_${_f} INTERFACE_LINK_LIBRARIES)
        if(NOT _deps)
          set(_deps "")
        endif()
        string(APPEND _lines "${_f}=${_deps}\n")
      endif()
    endforeach()
  endforeach()
  file(WRITE ${file}.new "${_lines}")
  file(COPY_FILE ${file}.new ${file} ONLY_IF_DIFFERENT)
endfunction()

# Precompiled headers. Most of a translation unit's compile time goes to parsing the standard, Qt and
# Google Test headers, again for every file. One precompiled set per kind of code is built once, in a
# host target of its own, and every target of that kind reuses it; GCC checks that the flags agree and
# says so (-Winvalid-pch) where they do not. A set holds only what every user of the kind has on its
# include path, so that the build with -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON compiles as well. A
# larger set is not cheaper: each file loads the whole set, used or not. A set with a Qt header makes
# Qt's keywords (slots, signals, emit) macros in every file of its targets.
set(VELORIN_PCH_STD <algorithm> <array> <atomic> <cmath> <cstdint> <cstdlib> <cstring> <functional>
  <map> <memory> <string> <utility> <vector>)
set(VELORIN_PCH_QTCORE <QByteArray> <QCoreApplication> <QDir> <QFile> <QFileInfo> <QHash> <QList> <QMap>
  <QObject> <QSettings> <QString> <QStringList> <QVariant>)
set(VELORIN_PCH_QTWIDGETS <QImage> <QColor> <QPainter> <QPixmap> <QAction> <QApplication> <QCheckBox>
  <QComboBox> <QDialog> <QGroupBox> <QHBoxLayout> <QLabel> <QMouseEvent> <QPushButton> <QVBoxLayout>
  <QWidget>)

# velorin_add_pch_host(<kind> LIBS <targets> HEADERS <headers>)
# Builds the precompiled headers of one kind of code in the target velorin_pch_<kind>, whose flags are
# those of LIBS. Targets that include Qt's test headers must sit in the host's folder: those headers
# read QT_TESTCASE_BUILDDIR, which names the folder.
function(velorin_add_pch_host kind)
  cmake_parse_arguments(ARG "" "" "LIBS;HEADERS" ${ARGN})
  set(_src ${CMAKE_CURRENT_BINARY_DIR}/velorin_pch_${kind}.cpp)
  file(CONFIGURE OUTPUT ${_src} CONTENT "// Translation unit of the precompiled headers only.\n")
  add_library(velorin_pch_${kind} OBJECT ${_src})
  target_link_libraries(velorin_pch_${kind} PRIVATE ${ARG_LIBS})
  set_target_properties(velorin_pch_${kind} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
  # C++ headers only: a C file of a target gets no precompiled set.
  set(_headers "")
  foreach(_h ${ARG_HEADERS})
    list(APPEND _headers "$<$<COMPILE_LANGUAGE:CXX>:${_h}>")
  endforeach()
  target_precompile_headers(velorin_pch_${kind} PRIVATE ${_headers})
  set_property(GLOBAL PROPERTY VELORIN_PCH_HEADERS_${kind} "${_headers}")
endfunction()

# velorin_use_pch(<target> <kind>)
# Compiles the target with the precompiled headers of its kind. Clang rejects a precompiled header
# whose macro definitions differ from the file's; there each target precompiles the set itself.
function(velorin_use_pch target kind)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_precompile_headers(${target} REUSE_FROM velorin_pch_${kind})
  else()
    get_property(_headers GLOBAL PROPERTY VELORIN_PCH_HEADERS_${kind})
    target_precompile_headers(${target} PRIVATE ${_headers})
  endif()
endfunction()

# Every test of a run gets TMPDIR in the run's own temporary folder under the build tree, which the
# fixture velorin_test_tmp makes first and checks and removes last (tests/CMakeLists.txt). Tests
# found in a test program at run time get these properties through gtest_discover_tests; the
# others get them from velorin_use_test_run_folder() at the end of the folder that adds them.
set(VELORIN_TEST_TMP ${CMAKE_BINARY_DIR}/test-tmp)
set(VELORIN_TEST_PROPERTIES ENVIRONMENT_MODIFICATION "TMPDIR=set:${VELORIN_TEST_TMP}"
  FIXTURES_REQUIRED velorin_test_tmp)
function(velorin_use_test_run_folder)
  get_property(_tests DIRECTORY PROPERTY TESTS)
  foreach(_test ${_tests})
    get_test_property(${_test} FIXTURES_SETUP _setup)
    get_test_property(${_test} FIXTURES_CLEANUP _cleanup)
    if(_setup OR _cleanup)
      continue()
    endif()
    set_property(TEST ${_test} APPEND PROPERTY ENVIRONMENT_MODIFICATION "TMPDIR=set:${VELORIN_TEST_TMP}")
    set_property(TEST ${_test} APPEND PROPERTY FIXTURES_REQUIRED velorin_test_tmp)
  endforeach()
endfunction()
