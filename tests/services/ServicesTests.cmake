# End-to-end runs of the services on the desktop SDK (included by the top-level CMakeLists
# after add_driver_script).
set(ORO_ADS_REMOTE ${CMAKE_SOURCE_DIR}/tests/driver/ads_remote.remote.json)
# A remote config that switches campaign_losing off: its advert never shows.
add_driver_script(ads_remote "--seed 7 --remote-config ${ORO_ADS_REMOTE}")
add_test(NAME services.analytics_run
  COMMAND ${CMAKE_COMMAND} -DORO=$<TARGET_FILE:oro> -DWORK=${CMAKE_BINARY_DIR}/analytics-run
    -DREMOTE=${ORO_ADS_REMOTE} -P ${CMAKE_SOURCE_DIR}/tests/services/AnalyticsRun.cmake)
add_test(NAME services.cloud_merge
  COMMAND ${CMAKE_COMMAND} -DORO=$<TARGET_FILE:oro> -DWORK=${CMAKE_BINARY_DIR}/cloud-merge
    -P ${CMAKE_SOURCE_DIR}/tests/services/CloudMerge.cmake)
add_test(NAME services.notifications_run
  COMMAND ${CMAKE_COMMAND} -DORO=$<TARGET_FILE:oro> -DWORK=${CMAKE_BINARY_DIR}/notifications-run
    -P ${CMAKE_SOURCE_DIR}/tests/services/NotificationsRun.cmake)
set_tests_properties(services.analytics_run services.cloud_merge services.notifications_run
  PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null")
# In the window the player watches a rewarded advert to its reward or skips it with the mouse;
# game time stands still until the advert closes and goes on after.
add_driver_script(window_adverts
  "--window --seed 7 --sdk adAnswer=player --remote-config ${ORO_ADS_REMOTE}")
set_tests_properties(app.driver.window_adverts PROPERTIES ENVIRONMENT
  "ALSOFT_DRIVERS=null;ASAN_OPTIONS=detect_leaks=0")
