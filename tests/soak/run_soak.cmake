# One soak run: a scene of 411 items and 200 object envelopes (dissolves), 611 tracks with 164
# keys each (100 204 keys), a session of ACTIONS main panel actions, both from fixed seeds, run
# by keyloom-soak.
file(MAKE_DIRECTORY ${WORK})
execute_process(COMMAND ${SCENE_GEN} --objects 200 --bones 1 --envelopes 1 --lights 10 --keys 164
                        --seed 7 --output ${WORK}/scene.lws RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "keyloom-scene-gen failed: ${result}")
endif()
execute_process(COMMAND ${SESSION_GEN} --actions ${ACTIONS} --seed 11 --output ${WORK}/session.ks
                RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "keyloom-session-gen failed: ${result}")
endif()
execute_process(COMMAND ${SOAK} ${WORK}/scene.lws ${WORK}/session.ks RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the soak run failed: ${result}")
endif()
