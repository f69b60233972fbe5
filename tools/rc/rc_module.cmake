# Included by the folders that compile resource scripts (the rc target may be defined later).

# tq_resource_module(TARGET SCRIPT FUNCTION): compiles SCRIPT into a library TARGET defining
# FUNCTION (returning its tq::ResourceModule). Headers and files the script reads are tracked.
function(tq_resource_module target script function)
  get_filename_component(_name ${script} NAME_WE)
  set(_out ${CMAKE_CURRENT_BINARY_DIR}/${_name}_resources.cpp)
  add_custom_command(
    OUTPUT ${_out}
    COMMAND rc --function ${function} --depfile ${_out}.d -o ${_out} ${script}
    DEPENDS rc ${script}
    DEPFILE ${_out}.d
    COMMENT "Compiling resources ${_name}.rc"
    VERBATIM)
  add_library(${target} STATIC ${_out})
  target_link_libraries(${target} PUBLIC platform_headers)
  target_compile_options(${target} PRIVATE ${TQ_WARNINGS})
endfunction()
