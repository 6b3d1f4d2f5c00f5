# A scene with envelopes of objects, lights, the camera and the scene is read and saved: unedited,
# the saved file is the source byte for byte (on Windows with its text mode's CR LF).
set(EXPECT_TEXT_FILES saved.lws scene.lws)
set(EXPECT_UNCHANGED scene.lws)
