# The advert facade, its loader and the analytics door.
add_library(bs_ads STATIC
  ${CMAKE_CURRENT_LIST_DIR}/WaitLogEvent.cpp
  ${CMAKE_CURRENT_LIST_DIR}/WaitRequest.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdBudgetSettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdBudget.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SDKBundleSettings.cpp
  ${CMAKE_CURRENT_LIST_DIR}/SDKBundle.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdNotificationQueue.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdsHandler.cpp
  ${CMAKE_CURRENT_LIST_DIR}/AdManager.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OrvSDKTime.cpp
  ${CMAKE_CURRENT_LIST_DIR}/OrvSDKBundleBehaviour.cpp
)
target_link_libraries(bs_ads PUBLIC bs_refdata bs_frame_save bs_frame_text)
target_link_libraries(barnstack_core INTERFACE bs_ads)
