# Run by ctest (cmake -P): builds TARGET in BUILD_DIR and succeeds only when the build fails
# because HEADER cannot be found there. FROM is the file the header comes from, which must
# exist: a refused include of a file that is gone proves nothing.
if(NOT EXISTS "${FROM}")
  message(FATAL_ERROR "${FROM} does not exist: the refusal of ${HEADER} proves nothing")
endif()

execute_process(COMMAND "${CMAKE_COMMAND}" --build "${BUILD_DIR}" --target "${TARGET}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "${TARGET} compiled: ${HEADER} is visible where it must not be")
endif()

get_filename_component(from_name "${FROM}" NAME)
string(REGEX REPLACE "([][+.*?()^$|\\\\])" "\\\\\\1" header_pattern "${HEADER}")
string(REGEX REPLACE "([][+.*?()^$|\\\\])" "\\\\\\1" from_pattern "${from_name}")
# The compiler's "not found" (GCC and Clang), or the form compiler's when the form is not among
# the ones the target may use.
set(not_found "fatal error: '?${header_pattern}'?(: No such file or directory| file not found)")
set(form_not_found
    "uic file \"${header_pattern}\",[ \n]*but the user interface file \"${from_pattern}\"[ \n]*could not be found")
if(NOT output MATCHES "${not_found}" AND NOT output MATCHES "${form_not_found}")
  message(FATAL_ERROR "${TARGET} failed, but not because ${HEADER} was not found:\n${output}")
endif()
message(STATUS "${HEADER} refused as it should be")
