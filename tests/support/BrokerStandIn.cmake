# The broker stand-in as a library of its own, without any test framework: its settings page, web
# server, trading sockets and desks. The tests' support library and the demo broker program
# (demo/) are both built on it, so what the tests prove is what a person runs.
set(TAVIX_BROKER_STANDIN_SOURCES
  BrokerStandIn.cpp BrokerStandIn.h
  ChartBarsFixture.cpp ChartBarsFixture.h
  ChartServerStandIn.cpp ChartServerStandIn.h
  ConversionDesk.cpp ConversionDesk.h
  FrameSocketStandIn.cpp FrameSocketStandIn.h
  HttpStandIn.cpp HttpStandIn.h
  IndexDesk.cpp IndexDesk.h
  InstrumentInfoDesk.cpp InstrumentInfoDesk.h
  LoginReplyFixture.cpp LoginReplyFixture.h
  MarketWatchBrokerScript.cpp MarketWatchBrokerScript.h
  MessageDesk.cpp MessageDesk.h
  NewsPageStandIn.cpp NewsPageStandIn.h
  OrderDesk.cpp OrderDesk.h
  ReportDesk.cpp ReportDesk.h
  SessionBroker.cpp SessionBroker.h
  TradeHistoryDesk.cpp TradeHistoryDesk.h)
list(TRANSFORM TAVIX_BROKER_STANDIN_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)

add_library(tavix_broker_standin STATIC ${TAVIX_BROKER_STANDIN_SOURCES})
# Its files include each other as "support/<name>.h".
target_include_directories(tavix_broker_standin PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(tavix_broker_standin PUBLIC tavix_core Qt6::Core Qt6::Network)
