barnstack_test(refdata_tests
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/D2TableMgrTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RefBaseTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RefRowsTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LanguageMgrTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/RefDataMgrTest.cpp
    ${CMAKE_CURRENT_LIST_DIR}/ShippedTablesTest.cpp
  LIBS bs_refdata bs_platform_uikit)
