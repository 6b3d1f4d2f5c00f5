# Runs one end-to-end case. The working folder is made anew: the case folder's files are
# copied into it, and the host runs there, so relative paths in scripts name those copies.
#
# case.cmake may set:
#   ARGS, ARGS2, …        extra host arguments of run 1, 2, …
#   EXIT_CODE, EXIT_CODE2 expected exit status (default 0)
#   EXAMPLE_FILES         files of examples/ to copy into the working folder too
#   HOST_BESIDE           files of the case to put beside a private copy of the host and the
#                         module (in work/bin), which then runs instead of the build's host
#   EXPECT_FILES          pairs: file made in the working folder, expected file of the case
#   EXPECT_TEXT_FILES     the same for files the module writes in text mode: the expected file
#                         has LF breaks, which count as CR LF in the Windows build
#   EXPECT_MISSING        files that must not exist after the runs
#   EXPECT_UNCHANGED      files that the runs must leave as the case shipped them (or, for a
#                         file the case does not hold, as examples/ has it)
#   TEST_MODULE, TEST_MODULE2, …  NAME: run 1, 2, … loads the test module host_module_NAME.p
#                         of tests/host_modules (built beside keyloom.p) instead of keyloom.p
#   EXPECT_STDERR, EXPECT_STDERR2, …  text that the standard error of run 1, 2, … must hold
#   STDIN, STDIN2, …      file of the case that run 1, 2, … gets as its standard input
file(REMOVE_RECURSE ${WORK_DIR} ${WORK_DIR}.expected)
file(MAKE_DIRECTORY ${WORK_DIR})
file(COPY ${CASE_DIR}/ DESTINATION ${WORK_DIR})
set(EXIT_CODE 0)
if(EXISTS ${CASE_DIR}/case.cmake)
  include(${CASE_DIR}/case.cmake)
endif()
foreach(example ${EXAMPLE_FILES})
  file(COPY ${EXAMPLES}/${example} DESTINATION ${WORK_DIR})
endforeach()

set(host ${HOST})
if(HOST_BESIDE)
  file(MAKE_DIRECTORY ${WORK_DIR}/bin)
  file(COPY ${HOST} ${MODULE} DESTINATION ${WORK_DIR}/bin)
  get_filename_component(host_name ${HOST} NAME)
  set(host ${WORK_DIR}/bin/${host_name})
  foreach(file ${HOST_BESIDE})
    file(COPY ${CASE_DIR}/${file} DESTINATION ${WORK_DIR}/bin)
  endforeach()
endif()

function(check_same actual expected what)
  if(NOT EXISTS ${actual})
    message(FATAL_ERROR "${what}: ${actual} was not written")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${actual} ${expected}
                  RESULT_VARIABLE differ)
  if(differ)
    file(READ ${actual} actual_text)
    file(READ ${expected} expected_text)
    message(FATAL_ERROR "${what} differs from ${expected}\n--- got:\n${actual_text}\n--- expected:\n${expected_text}")
  endif()
endfunction()

set(run 1)
set(suffix "")
while(EXISTS ${CASE_DIR}/script${suffix}.ks)
  set(args ${ARGS${suffix}})
  set(expected_code "${EXIT_CODE${suffix}}")
  if(expected_code STREQUAL "")
    set(expected_code 0)
  endif()
  set(test_module "${TEST_MODULE${suffix}}")
  if(NOT test_module STREQUAL "")
    get_filename_component(module_dir ${MODULE} DIRECTORY)
    list(PREPEND args --plugin ${module_dir}/host_module_${test_module}.p)
  endif()
  set(stdin_option "")
  if(NOT "${STDIN${suffix}}" STREQUAL "")
    set(stdin_option INPUT_FILE ${WORK_DIR}/${STDIN${suffix}})
  endif()
  execute_process(
    COMMAND ${EMULATOR} ${host} --script script${suffix}.ks --transcript transcript${suffix}.txt ${args}
    ${stdin_option}
    WORKING_DIRECTORY ${WORK_DIR}
    RESULT_VARIABLE code
    OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code STREQUAL expected_code)
    message(FATAL_ERROR "run ${run}: exit status ${code}, expected ${expected_code}\nstdout:\n${out}\nstderr:\n${err}")
  endif()
  set(expected_err "${EXPECT_STDERR${suffix}}")
  if(NOT expected_err STREQUAL "")
    string(FIND "${err}" "${expected_err}" err_at)
    if(err_at EQUAL -1)
      message(FATAL_ERROR "run ${run}: standard error lacks \"${expected_err}\"\nstderr:\n${err}")
    endif()
  endif()
  check_same(${WORK_DIR}/transcript${suffix}.txt ${CASE_DIR}/expected${suffix}.transcript "run ${run} transcript")
  math(EXPR run "${run} + 1")
  set(suffix ${run})
endwhile()

# Compares each pair of `pairs`; with `text` the expected file's breaks become CR LF under
# Windows, whose text mode writes every break so.
function(check_pairs pairs text)
  list(LENGTH pairs pair_items)
  if(pair_items EQUAL 0)
    return()
  endif()
  math(EXPR last "${pair_items} - 1")
  foreach(i RANGE 0 ${last} 2)
    math(EXPR j "${i} + 1")
    list(GET pairs ${i} made)
    list(GET pairs ${j} expected)
    set(expected_file ${CASE_DIR}/${expected})
    if(text AND EMULATOR)
      file(READ ${expected_file} expected_text)
      string(REPLACE "\n" "\r\n" expected_text "${expected_text}")
      get_filename_component(expected_name ${expected} NAME)
      set(expected_file ${WORK_DIR}.expected/${expected_name})
      file(WRITE ${expected_file} "${expected_text}")
    endif()
    check_same(${WORK_DIR}/${made} ${expected_file} "${made}")
  endforeach()
endfunction()
check_pairs("${EXPECT_FILES}" FALSE)
check_pairs("${EXPECT_TEXT_FILES}" TRUE)
foreach(file ${EXPECT_MISSING})
  if(EXISTS ${WORK_DIR}/${file})
    message(FATAL_ERROR "${file} should not exist")
  endif()
endforeach()
foreach(file ${EXPECT_UNCHANGED})
  set(shipped ${CASE_DIR}/${file})
  if(NOT EXISTS ${shipped})
    set(shipped ${EXAMPLES}/${file})
  endif()
  check_same(${WORK_DIR}/${file} ${shipped} "${file}")
endforeach()
