barnstack_test(frame_present_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/UtilTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/PriceButtonTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ObjectPoolTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SoundMgrTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SoundMixTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MixBudgetTest.cpp
  LIBS bs_frame_present bs_platform_headless)
