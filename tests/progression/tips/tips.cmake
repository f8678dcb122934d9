barnstack_test(progression_tips_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/TipGiftTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/TipGuideTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/GuideMgrTest.cpp
  LIBS bs_prog_tips bs_prog_research bs_platform_headless)
