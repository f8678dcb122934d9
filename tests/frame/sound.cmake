barnstack_test(frame_sound_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/SoundMgrTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SoundMixTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/MixBudgetTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/SettingsMgrTest.cpp
  LIBS bs_frame_present bs_platform_headless)
