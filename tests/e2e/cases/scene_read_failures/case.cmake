# Each run reads one broken scene; every failure stops the run before the main panel.
set(ARGS --refuse "load:good.lws")
set(ARGS7 --refuse "motion:2")
