target_sources(bs_app_console PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BoostCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MissionCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResearchCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TipCommands.cpp
)
