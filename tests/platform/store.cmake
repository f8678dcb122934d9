barnstack_test(platform_store_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/StoreBackendTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SqliteStoreTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StoreQuarantineTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/StoreSavePathTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SqliteCrashTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SaveRecoveryTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SaveTextTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SaveRecoveryKillTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BackupOrderTest.cpp
  LIBS bs_platform_store PkgConfig::SQLITE3 ZLIB::ZLIB nlohmann_json::nlohmann_json)
