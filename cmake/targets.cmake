# How the project's libraries, programs and tests are declared.

include(GoogleTest)

function(modara_executable name)
  add_executable(${name} ${ARGN})
  if(MODARA_SANITIZE)
    target_sources(${name} PRIVATE ${PROJECT_SOURCE_DIR}/cmake/sanitizer_defaults.cpp)
  endif()
endfunction()

# Sets `result` to every .cpp file below the given folders.
function(modara_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# modara_library(name FOLDERS ... PUBLIC ... PRIVATE ...): everything in the folders but main.cpp.
function(modara_library name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;PUBLIC;PRIVATE" ${ARGN})
  modara_sources(sources ${ARG_FOLDERS})
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# modara_program(name folder libraries...): the program whose main.cpp is in the folder.
function(modara_program name folder)
  modara_executable(${name} ${folder}/main.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# modara_tests(name FOLDERS ... LINK ... [NEEDS_CONTENT]): ctest runs each case as its own process.
function(modara_tests name)
  cmake_parse_arguments(ARG "NEEDS_CONTENT" "" "FOLDERS;LINK" ${ARGN})
  modara_sources(sources ${ARG_FOLDERS})
  list(FILTER sources EXCLUDE REGEX "/support/[^/]*$")
  modara_executable(${name} ${sources})
  # Tests spend their time in the game's code; optimising their own only slows the build.
  target_compile_options(${name} PRIVATE -O0)
  target_link_libraries(${name} PRIVATE test_support ${ARG_LINK} GTest::gmock_main)
  if(ARG_NEEDS_CONTENT)
    add_dependencies(${name} assets)
  endif()
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES LABELS ${name} TIMEOUT 900)
endfunction()
