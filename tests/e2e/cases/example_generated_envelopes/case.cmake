# A scene from keyloom-scene-gen whose objects have envelopes, with bones, parented objects and
# lights, goes through a whole run. The generator writes the module's own layout, envelope
# blocks too, so the saved scene must be the generated one byte for byte (on Windows, whose text
# mode writes every line break as CR LF, with those breaks), and the same seed must give the
# same file twice.
# The generator is built beside the host, with the host's suffix (".exe" in the Windows build).
get_filename_component(bin ${HOST} DIRECTORY)
get_filename_component(suffix ${HOST} LAST_EXT)
set(generator ${bin}/keyloom-scene-gen${suffix})
foreach(copy generated.lws again.lws)
  execute_process(
    COMMAND ${EMULATOR} ${generator} --objects 12 --bones 2 --envelopes 2 --lights 3 --keys 7
            --seed 43 --output ${copy}
    WORKING_DIRECTORY ${WORK_DIR} RESULT_VARIABLE generated)
  if(NOT generated EQUAL 0)
    message(FATAL_ERROR "keyloom-scene-gen failed: ${generated}")
  endif()
endforeach()
file(RELATIVE_PATH generated_from_case ${CASE_DIR} ${WORK_DIR}/generated.lws)
set(EXPECT_FILES again.lws ${generated_from_case})
set(EXPECT_TEXT_FILES saved.lws ${generated_from_case})
