# Helpers shared by the subsystem folders.

# Warnings for our own code only.
function(kredix_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
endfunction()

# The moc step of a target does not notice a file added to a globbed source list: when the list
# has changed since the last configure, its output stamp is removed so that it scans again.
function(kredix_rescan_mocs_on_new_files target sources)
  set(list_file ${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt)
  set(previous "")
  if(EXISTS ${list_file})
    file(READ ${list_file} previous)
  endif()
  if(NOT previous STREQUAL "${sources}")
    file(WRITE ${list_file} "${sources}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
  endif()
endfunction()

# kredix_library(NAME DEPS libs... [EXCLUDE sub-folders...] [ONLY prefixes...]
# [EXCLUDE_FILES prefixes...]): one static library made of every source in the folder and its
# sub-folders except the excluded ones (which build libraries of their own), with the repository
# root as include root so headers read #include "platform/canvas/TCanvas.h". A folder that builds
# two libraries splits its sources by path prefixes relative to the folder ("machine/",
# "TLMDrawBox"): ONLY keeps the sources that start with one of them, EXCLUDE_FILES drops them.
function(kredix_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;EXCLUDE;ONLY;EXCLUDE_FILES" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  foreach(dir ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${dir}/")
  endforeach()
  foreach(prefix ${ARG_EXCLUDE_FILES})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${prefix}")
  endforeach()
  if(ARG_ONLY)
    set(kept "")
    foreach(prefix ${ARG_ONLY})
      set(matching ${sources})
      list(FILTER matching INCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${prefix}")
      list(APPEND kept ${matching})
    endforeach()
    set(sources ${kept})
  endif()
  if(NOT sources)
    return()
  endif()
  add_library(${name} STATIC ${sources})
  kredix_rescan_mocs_on_new_files(${name} "${sources}")
  # The fuzz build is the one most often made from nothing (CI's smoke run): the Qt headers that
  # nearly every source includes are parsed once per library there.
  if(KREDIX_FUZZ)
    target_precompile_headers(${name} PRIVATE <QByteArray> <QString> <QStringList> <QHash> <QImage>
      <QPainterPath> <QTransform> <vector> <memory> <functional>)
    if("Qt6::Widgets" IN_LIST ARG_DEPS)
      target_precompile_headers(${name} PRIVATE <QWidget> <QDialog> <QLabel>)
    endif()
  endif()
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  kredix_warnings(${name})
endfunction()

# kredix_tests(folder DEPS libs... [EXCLUDE sub-folders...] [MAIN test-main]): one test program per
# test folder, tests_<folder> ("/" becomes "_"), from every source in it except the excluded
# sub-folders (which have programs of their own), with the shared test main (kredix_test_main
# unless MAIN names another). CTest runs each program as one test, so a run starts one process per
# program, not one per case; a failing case is named in its output.
function(kredix_tests folder)
  cmake_parse_arguments(ARG "" "MAIN" "DEPS;EXCLUDE" ${ARGN})
  if(NOT ARG_MAIN)
    set(ARG_MAIN kredix_test_main)
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
  foreach(dir ${ARG_EXCLUDE})
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_CURRENT_SOURCE_DIR}/${folder}/${dir}/")
  endforeach()
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" target tests_${folder})
  add_executable(${target} ${sources})
  kredix_rescan_mocs_on_new_files(${target} "${sources}")
  target_link_libraries(${target} PRIVATE ${ARG_MAIN} ${ARG_DEPS})
  kredix_warnings(${target})
  add_test(NAME ${target} COMMAND ${target} --gtest_brief=1)
  set_tests_properties(${target} PROPERTIES ENVIRONMENT "${KREDIX_TEST_ENV}")
endfunction()
