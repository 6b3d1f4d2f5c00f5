# Runs examples/main-job.ks itself, from the folder that it is written for: the working folder
# stands for the repository root, with a copy of examples/, and the host runs in build/out.
set(repository ${WORK_DIR})
file(COPY ${EXAMPLES}/ DESTINATION ${repository}/examples)
set(WORK_DIR ${repository}/build/out)
file(MAKE_DIRECTORY ${WORK_DIR})
file(COPY_FILE ${EXAMPLES}/main-job.ks ${WORK_DIR}/script.ks)

# The saved scene is compared byte for byte where text mode leaves line breaks alone; on
# Windows every line of it ends in CR LF.
# The source scene must come through the run unchanged.
set(EXPECT_FILES ../../examples/character.lws ../../../../examples/character.lws)
if(NOT EMULATOR)
  list(APPEND EXPECT_FILES saved.lws expected-saved.lws)
endif()
