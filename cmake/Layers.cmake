# gc_layer(NAME DIR DEPS...): a static library gc_NAME from every .cpp under DIR.
# Sources are globbed so that adding a file needs no edit here.
function(gc_layer name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
  list(FILTER sources EXCLUDE REGEX ".*/LibraryMain\\.cpp$")
  if(NOT sources)
    set(sources ${CMAKE_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(gc_${name} STATIC ${sources})
  target_include_directories(gc_${name} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(gc_${name} PUBLIC ${ARGN})
endfunction()

# gc_test_dir(DIR DEPS...): one GoogleTest executable per test folder.
function(gc_test_dir dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  string(REPLACE "/" "_" target "test_${dir}")
  add_executable(${target} ${sources})
  target_link_libraries(${target} PRIVATE ${ARGN} gc_testsupport GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${target} PRIVATE GC_TEST_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES TIMEOUT 120 ENVIRONMENT "GC_SOURCE_DIR=${CMAKE_SOURCE_DIR};TZ=UTC")
endfunction()
