target_sources(barnstack_app PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/BoostCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/MissionCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ResearchCommands.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TipCommands.cpp
)
