barnstack_test(frame_bus_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SendTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SendPayloadTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SendTypeTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LocalSaveTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StoredValueTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SaveReplacementTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SaveKeyTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SaveKeyCatalogueTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SaveMigrationsTest.cpp
  LIBS bs_frame_save bs_platform_headless)
