# The broker stand-in as a library of its own, without any test framework: its settings page, web
# server, trading sockets and desks. The tests' support library and the demo broker program
# (demo/) are both built on it, so what the tests prove is what a person runs. Every file of
# support/ belongs to it except the fixtures and helpers of the tests, listed here; those stay in
# the tests' own support library (tests/CMakeLists.txt), which may use GoogleTest and Qt Test.
set(TAVIX_TEST_ONLY_SUPPORT
  ApplicationLinkStandIn.h BrokerScreenFixture.h CheckedModel.h FakeClock.cpp FakeClock.h GlobalState.cpp GlobalState.h
  LogWatch.cpp LogWatch.h LoginScreenStandIn.h LoopbackSessionTest.h NetworkProbeStandIn.h OfflineServices.h
  OpenSslTripleDes.cpp OpenSslTripleDes.h QuietServices.h QuoteBurst.cpp QuoteBurst.h QuoteRate.cpp QuoteRate.h
  RecordingSessionLink.h RegistrationFixture.h RequestRecords.h ScreenFixture.h SessionFixture.h StoreDirectory.h
  TavixModuleImport.cpp
  TestHelpers.h QmlHarness.cpp QmlHarness.h NamedInstruments.h)
list(TRANSFORM TAVIX_TEST_ONLY_SUPPORT PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
file(GLOB TAVIX_BROKER_STANDIN_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp ${CMAKE_CURRENT_LIST_DIR}/*.h)
list(REMOVE_ITEM TAVIX_BROKER_STANDIN_SOURCES ${TAVIX_TEST_ONLY_SUPPORT})

# Its channels (the web server with the settings page and the two trading sockets) and the login
# reply need nothing above the lower layers, so that the tests of those layers and of the business
# logic link no more than their layer.
set(TAVIX_BROKER_BASE_SOURCES BrokerStandIn.cpp BrokerStandIn.h FrameSocketStandIn.cpp FrameSocketStandIn.h HttpStandIn.cpp
                              HttpStandIn.h LoginReplyFixture.cpp LoginReplyFixture.h)
list(TRANSFORM TAVIX_BROKER_BASE_SOURCES PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
list(REMOVE_ITEM TAVIX_BROKER_STANDIN_SOURCES ${TAVIX_BROKER_BASE_SOURCES})
add_library(tavix_broker_base STATIC ${TAVIX_BROKER_BASE_SOURCES})
# Its files include each other as "support/<name>.h".
target_include_directories(tavix_broker_base PUBLIC ${CMAKE_CURRENT_LIST_DIR}/..)
target_link_libraries(tavix_broker_base PUBLIC tavix_base Qt6::Core Qt6::Network)

add_library(tavix_broker_standin STATIC ${TAVIX_BROKER_STANDIN_SOURCES})
# The chart server packs its bars as the chart screen reads them (ui/charts/HistoryPacking.h).
target_link_libraries(tavix_broker_standin PUBLIC tavix_broker_base tavix_ui)
