add_library(bs_frame_util STATIC
  ${CMAKE_CURRENT_LIST_DIR}/NumberFormat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormatArg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextFormat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HtmlColor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/GameRandom.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NotationText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToolMgr.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NumberUtil.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Util.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PriceButton.cpp
)
target_link_libraries(bs_frame_util PUBLIC bs_frame_timers bs_frame_assets bs_frame_bus bs_platform_uikit)
target_link_libraries(barnstack_core INTERFACE bs_frame_util)
