target_sources(bs_app_console PRIVATE
  ${CMAKE_CURRENT_LIST_DIR}/AdsCommands.cpp
)
