barnstack_test(refdata_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/D2TableMgrTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RefBaseTest.cpp
  LIBS bs_refdata)
