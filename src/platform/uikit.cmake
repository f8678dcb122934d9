add_library(bs_platform_uikit STATIC
  ${CMAKE_CURRENT_LIST_DIR}/JsonConvert.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Resources.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Sprite.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AudioClip.cpp
  ${CMAKE_CURRENT_LIST_DIR}/ComponentRegistry.cpp
  ${CMAKE_CURRENT_LIST_DIR}/TemplateLibrary.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Canvas.cpp
  ${CMAKE_CURRENT_LIST_DIR}/RectTransform.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Text.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Image.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Button.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AlphaGroup.cpp
  ${CMAKE_CURRENT_LIST_DIR}/LayoutGrid.cpp
  ${CMAKE_CURRENT_LIST_DIR}/EventTrigger.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WindowInfo.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Animator.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WorldText.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SpriteRenderer.cpp
)
target_link_libraries(bs_platform_uikit PUBLIC bs_platform_core nlohmann_json::nlohmann_json)
target_link_libraries(barnstack_core INTERFACE bs_platform_uikit)
