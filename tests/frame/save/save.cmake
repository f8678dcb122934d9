barnstack_test(frame_save_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/LocalSaveTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StoredValueTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SaveReplacementTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SaveKeyCatalogueTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SaveKeyTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SaveMigrationsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SettingsMgrTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TimeMgrTest.cpp
  LIBS bs_frame_save bs_platform_headless)
