barnstack_test(ads_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/WaitGateTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AdManagerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AdBudgetTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/AdsHandlerTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SDKSettingsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/OrvSDKTimeTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SqliteAnalyticsSinkTest.cpp
  LIBS bs_ads bs_platform_analytics bs_platform_headless PkgConfig::SQLITE3)
