# Helpers shared by the folders' CMakeLists.

# tq_library(NAME DIR [DEPS ...]): a static library of every .cpp in DIR (not below it).
function(tq_library name dir)
  file(GLOB _src CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(_src)
    add_library(${name} STATIC ${_src})
  else()
    add_library(${name} INTERFACE)
  endif()
  get_target_property(_type ${name} TYPE)
  if(_type STREQUAL "INTERFACE_LIBRARY")
    target_link_libraries(${name} INTERFACE ${ARGN})
  else()
    target_compile_options(${name} PRIVATE ${TQ_WARNINGS})
    target_link_libraries(${name} PUBLIC ${ARGN})
  endif()
endfunction()

# tq_test(NAME DIR [DEPS ...]): one GoogleTest executable of every .cpp in DIR, registered with ctest.
function(tq_test name dir)
  file(GLOB _src CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT _src)
    return()
  endif()
  add_executable(${name} ${_src})
  target_compile_options(${name} PRIVATE ${TQ_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main Threads::Threads)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       PROPERTIES ENVIRONMENT "TQ_DISPLAY=headless")
endfunction()
