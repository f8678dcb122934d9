add_library(bs_platform_analytics STATIC
  ${CMAKE_CURRENT_LIST_DIR}/SqliteAnalyticsSink.cpp
  ${CMAKE_CURRENT_LIST_DIR}/headless/SimulatedAdNetwork.cpp
)
target_link_libraries(bs_platform_analytics PUBLIC bs_platform_store)
target_link_libraries(barnstack_core INTERFACE bs_platform_analytics)
