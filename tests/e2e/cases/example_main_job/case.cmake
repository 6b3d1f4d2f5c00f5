# Runs examples/main-job.ks itself, from the folder that it is written for: the working folder
# stands for the repository root, with a copy of examples/, and the host runs in build/out.
set(repository ${WORK_DIR})
file(COPY ${EXAMPLES}/ DESTINATION ${repository}/examples)
set(WORK_DIR ${repository}/build/out)
file(MAKE_DIRECTORY ${WORK_DIR})
file(COPY_FILE ${EXAMPLES}/main-job.ks ${WORK_DIR}/script.ks)

# The source scene must come through the run unchanged, and the saved scene is compared byte
# for byte: on Windows, whose text mode writes every line break as CR LF, with those breaks.
set(EXPECT_FILES ../../examples/night-hall.lws ../../../../examples/night-hall.lws)
set(EXPECT_TEXT_FILES saved.lws expected-saved.lws)
