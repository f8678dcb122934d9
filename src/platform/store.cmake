add_library(bs_platform_store STATIC
  ${CMAKE_CURRENT_LIST_DIR}/MemorySettingsStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SqliteStatement.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SaveFileQuarantine.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SqliteSettingsStore.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SavePath.cpp
)
target_link_libraries(bs_platform_store PUBLIC bs_platform_core PkgConfig::SQLITE3)
target_link_libraries(barnstack_core INTERFACE bs_platform_store)
