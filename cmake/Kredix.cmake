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

# kredix_library(NAME folder DEPS libs...): one static library made of every source in the folder
# (and its sub-folders), with the repository root as include root so headers read
# #include "platform/TCanvas.h".
function(kredix_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(NOT sources)
    return()
  endif()
  add_library(${name} STATIC ${sources})
  kredix_rescan_mocs_on_new_files(${name} "${sources}")
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  kredix_warnings(${name})
endfunction()

# kredix_tests(folder DEPS libs...): one test program per test folder, from every source in it,
# with the shared test main. Each GoogleTest case becomes one CTest test.
function(kredix_tests folder)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
  if(NOT sources)
    return()
  endif()
  set(target tests_${folder})
  add_executable(${target} ${sources})
  kredix_rescan_mocs_on_new_files(${target} "${sources}")
  target_link_libraries(${target} PRIVATE kredix_test_main ${ARG_DEPS})
  kredix_warnings(${target})
  gtest_discover_tests(${target}
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_VALUES
    DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "${KREDIX_TEST_ENV}")
endfunction()
