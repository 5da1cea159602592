# The fuzz bodies as a library of their own, shared by the libFuzzer programs (fuzz/) and the
# replay test (tests/fuzzreplay/), so both run exactly the same code. Included from both places.
# Seeds live in corpus/<target>/; an input that once broke a body goes, minimised, into
# regressions/<target>/ and is replayed with the seeds.
set(TAVIX_FUZZ_CORPUS_DIR ${CMAKE_CURRENT_LIST_DIR}/corpus)
set(TAVIX_FUZZ_REGRESSION_DIR ${CMAKE_CURRENT_LIST_DIR}/regressions)
if(NOT TARGET tavix_fuzz_entries)
  add_library(tavix_fuzz_entries STATIC
    ${CMAKE_CURRENT_LIST_DIR}/FuzzEntries.cpp ${CMAKE_CURRENT_LIST_DIR}/FuzzEntries.h ${CMAKE_CURRENT_LIST_DIR}/FuzzChecks.h
    ${CMAKE_CURRENT_LIST_DIR}/ParserEntries.cpp
    ${CMAKE_CURRENT_LIST_DIR}/FuzzSession.cpp ${CMAKE_CURRENT_LIST_DIR}/FuzzSession.h)
  target_include_directories(tavix_fuzz_entries PUBLIC ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(tavix_fuzz_entries PUBLIC tavix_ui)

  # Writes the seed corpora: cmake --build <dir> --target fuzz_seed_writer, then
  # <dir>/.../fuzz_seed_writer fuzz/corpus. The parser seeds come from the test stand-ins, so it
  # is made where the tests are (its own main keeps the test main out).
  if(TARGET tavix_test_support)
    add_executable(fuzz_seed_writer EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/SeedWriter.cpp
      ${CMAKE_CURRENT_LIST_DIR}/ParserSeeds.cpp ${CMAKE_CURRENT_LIST_DIR}/ParserSeeds.h)
    target_link_libraries(fuzz_seed_writer PRIVATE tavix_fuzz_entries tavix_test_support)
  endif()
endif()
