barnstack_test(economy_registry_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/CurrencyMgrTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FactoryMgrTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FactoryInfoTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SpawnNestTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/BonusChannelsTest.cpp
  LIBS bs_economy bs_platform_headless)
