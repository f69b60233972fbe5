# libFuzzer targets, built only by clang. For coverage the code under test must be compiled with
# -fsanitize=fuzzer-no-link too; scripts/fuzz-briefly configures a tree that way.
if(TARGET fuzz_sysdata)
  return() # read twice: from the top level and through attach.cmake
endif()
if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  message(STATUS "fuzz: not clang, no fuzz targets")
  return()
endif()

# The codec and the container straight from their sources, over the kernel alone, so a fuzz
# build compiles no more of the tree than it needs.
add_library(fuzz_sysdata STATIC ${CMAKE_SOURCE_DIR}/sysdata/lzss.cpp
                                ${CMAKE_SOURCE_DIR}/sysdata/lzss_descend_x86_64.cpp
                                ${CMAKE_SOURCE_DIR}/sysdata/datafile.cpp)
target_include_directories(fuzz_sysdata PUBLIC ${CMAKE_SOURCE_DIR})
target_link_libraries(fuzz_sysdata PUBLIC platform_kernel)
target_compile_options(fuzz_sysdata PRIVATE ${TQ_WARNINGS})

# What each target links beyond the codec and the container; a target not named here needs only
# those.
set(_links_load_path render tqresources)
set(_links_profile platform_kernel)
set(_links_metafile_play platform_gdi)
set(_links_bitmap_read platform_gdi)
set(_links_pif_exec platform_kernel)
set(_links_batch_run platform_kernel)
set(_links_rc_compile rc_compiler platform_kernel)

file(GLOB _targets CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*_fuzz.cpp)
foreach(src ${_targets})
  get_filename_component(name ${src} NAME_WE)
  string(REGEX REPLACE "_fuzz$" "" name ${name})
  add_executable(fuzz_${name} ${src})
  target_compile_options(fuzz_${name} PRIVATE ${TQ_WARNINGS} -fsanitize=fuzzer)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  # The batch interpreter's own header lives beside the kernel's sources.
  target_include_directories(fuzz_${name} PRIVATE ${CMAKE_SOURCE_DIR}/platform)
  if(DEFINED _links_${name})
    target_link_libraries(fuzz_${name} PRIVATE ${_links_${name}})
  else()
    target_link_libraries(fuzz_${name} PRIVATE fuzz_sysdata)
  endif()
endforeach()
