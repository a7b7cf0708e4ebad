# Builds each probe target in FAILS, which must fail for want of HEADER alone, and each in
# COMPILES, which must build; both separated by commas.
# Run as: cmake -DBUILD_DIR= -DHEADER= -DFAILS= -DCOMPILES= -P ProbeIncludes.cmake
cmake_minimum_required(VERSION 3.25)
string(REPLACE "," ";" FAILS "${FAILS}")
string(REPLACE "," ";" COMPILES "${COMPILES}")
set(wrong "")
foreach(probe IN LISTS FAILS COMPILES)
  execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${probe}
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  # The words of GCC and of Clang for a header not found.
  string(FIND "${output}" "${HEADER}: No such file or directory" gccMissing)
  string(FIND "${output}" "'${HEADER}' file not found" clangMissing)
  if(probe IN_LIST COMPILES)
    if(NOT result EQUAL 0)
      string(APPEND wrong "${probe}: ${HEADER} should compile here but does not:\n${output}\n")
    endif()
  elseif(result EQUAL 0)
    string(APPEND wrong "${probe}: ${HEADER} compiles where the layers forbid it\n")
  elseif(gccMissing EQUAL -1 AND clangMissing EQUAL -1)
    string(APPEND wrong "${probe}: failed, but not for want of ${HEADER}:\n${output}\n")
  endif()
endforeach()
if(wrong)
  message(FATAL_ERROR "${wrong}")
endif()
list(LENGTH FAILS failed)
list(LENGTH COMPILES compiled)
message(STATUS "${HEADER}: not found in ${failed} earlier layer(s), compiled in ${compiled}")
