list(APPEND BS_ECONOMY_SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/Money.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DesignEvent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/BonusChannels.cpp
  ${CMAKE_CURRENT_LIST_DIR}/CurrencyMgr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GradeMgr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NewAnimalPort.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpawnNestInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FactoryInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FactoryMgr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AnimalMergeMgr.cpp
)
