# Number and text formats: notation, composite formats, the big-number text, safe parses.
add_library(bs_frame_text STATIC
  ${CMAKE_CURRENT_LIST_DIR}/NumberFormat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NumberUtil.cpp
  ${CMAKE_CURRENT_LIST_DIR}/FormatArg.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TextFormat.cpp
  ${CMAKE_CURRENT_LIST_DIR}/HtmlColor.cpp
  ${CMAKE_CURRENT_LIST_DIR}/NotationText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ToolMgr.cpp
)
target_link_libraries(bs_frame_text PUBLIC bs_frame_core bs_platform_audio)
target_link_libraries(barnstack_core INTERFACE bs_frame_text)
