# Joins the fuzz targets to a configure of the whole tree without the top-level list naming
# this folder:  cmake ... -DCMAKE_PROJECT_INCLUDE=<tree>/fuzz/attach.cmake
# (scripts/fuzz-briefly does this). The targets are read once the top level is done.
set(TQ_FUZZ_TARGETS ${CMAKE_CURRENT_LIST_DIR}/fuzz_targets.cmake)
cmake_language(DEFER DIRECTORY ${CMAKE_SOURCE_DIR} CALL include ${TQ_FUZZ_TARGETS})
