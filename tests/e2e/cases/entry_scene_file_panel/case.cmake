# No settings file is found beside the build's host, so every run starts with an empty path.
set(ARGS3 --refuse "panel:Keyloom version 1.3")
set(ARGS4 --refuse "control:Original Scene File")
