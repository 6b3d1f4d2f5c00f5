# The scene of scene_write_saved_scene, whose saved form is known.
file(COPY ${CASE_DIR}/../scene_write_saved_scene/scene.lws DESTINATION ${WORK_DIR})
set(ARGS --refuse load:saved.lws)
set(EXPECT_TEXT_FILES saved.lws ../scene_write_saved_scene/expected-saved.lws)
