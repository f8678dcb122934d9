barnstack_test(view_rules_tests
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/ViewRulesTest.cpp
  LIBS bs_view)
barnstack_test(view_scene_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/FactorySceneTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FxCoinProxyTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/EarnLabelTest.cpp
  LIBS barnstack_app)
