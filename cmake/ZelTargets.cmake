# A program staged into the application folder (or a folder beneath it).
# Programs staged into bin are shipped there unchanged, so the checksum list
# CHK covers them (see install/CMakeLists.txt).
function(zel_stage_program target)
  cmake_parse_arguments(ARG "" "SUBDIR;OUTPUT_NAME" "" ${ARGN})
  set(dir ${ZEL_APPDIR})
  if(ARG_SUBDIR)
    set(dir ${ZEL_APPDIR}/${ARG_SUBDIR})
  endif()
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${dir})
  if(ARG_OUTPUT_NAME)
    set_target_properties(${target} PROPERTIES OUTPUT_NAME ${ARG_OUTPUT_NAME})
  endif()
  if(ARG_SUBDIR STREQUAL "bin")
    set_property(GLOBAL APPEND PROPERTY ZEL_CHK_TARGETS ${target})
  endif()
endfunction()
