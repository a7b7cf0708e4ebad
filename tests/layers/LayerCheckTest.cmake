# Runs cmake/LayerCheck.cmake over a small tree written here, one file per case, and
# expects it to name every faulty file or line and none of the sound ones.
# Run as: cmake -DSOURCE_DIR=<root> -DWORK_DIR=<scratch> -P LayerCheckTest.cmake
# file | its text | what the check must say of it, empty for nothing
cmake_minimum_required(VERSION 3.25)
set(cases
  "src/model/Sound.h|#pragma once\n#include <vector>\n#include \"model/Board.h\"\n#include \"model/Version.h\"\n|"
  "src/ai/Sound.cpp|#include \"ai/Sound.h\"\n#include \"model/..Dotted.h\"\n|"
  "src/model/Climbs.h|#pragma once\n#include \"../ai/Network.h\"\n|src/model/Climbs.h:2: an include beside"
  "src/ai/ThroughLink.cpp|#include \"ai/Network.h\"\n  #  include \"model/../rules/Events.h\"\n|src/ai/ThroughLink.cpp:2: an include beside"
  "src/rules/Absolute.cpp|#include \"/usr/src/players/Autopilot.h\"\n|src/rules/Absolute.cpp:1: an include beside"
  "src/players/Angled.cpp|#include <../qt/MainWindow.h>\n|src/players/Angled.cpp:1: an include beside"
  "src/util/Stray.h|#pragma once\n|src/util/Stray.h: not directly in a layer's folder"
  "src/model/deeper/Nested.h|#pragma once\n|src/model/deeper/Nested.h: not directly in a layer's folder")

file(REMOVE_RECURSE ${WORK_DIR})
set(expected "")
set(sound "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" case "${case}")
  list(GET case 0 path)
  list(GET case 1 text)
  list(LENGTH case fields)
  set(says "")
  if(fields GREATER 2)
    list(GET case 2 says)
  endif()
  string(REPLACE "\\n" "\n" text "${text}")
  file(WRITE ${WORK_DIR}/${path} "${text}")
  if(says)
    list(APPEND expected "${says}")
  else()
    list(APPEND sound ${path})
  endif()
endforeach()

execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK_DIR} -P ${SOURCE_DIR}/cmake/LayerCheck.cmake
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
# CMake wraps its messages at spaces.
string(REGEX REPLACE "[ \n]+" " " output "${output}")
set(wrong "")
if(result EQUAL 0)
  string(APPEND wrong "the check passed a tree with faults\n")
endif()
foreach(says IN LISTS expected)
  string(FIND "${output}" "${says}" at)
  if(at EQUAL -1)
    string(APPEND wrong "not reported: ${says}\n")
  endif()
endforeach()
foreach(path IN LISTS sound)
  string(FIND "${output}" "${path}" at)
  if(NOT at EQUAL -1)
    string(APPEND wrong "reported, though sound: ${path}\n")
  endif()
endforeach()
list(LENGTH expected count)
string(FIND "${output}" "${count} file(s) or include(s) beside the layers" at)
if(at EQUAL -1)
  string(APPEND wrong "not a count of ${count}\n")
endif()
if(wrong)
  message(FATAL_ERROR "${wrong}the check said:\n${output}")
endif()
