# A scene with a byte-order mark and lines that end in a CR alone is read and saved: unedited,
# the saved file is the source byte for byte, on every platform.
set(EXPECT_FILES saved.lws scene.lws)
set(EXPECT_UNCHANGED scene.lws)
