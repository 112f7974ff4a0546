# Read by CTest as it starts, once for each sanitized test program: lists the program's tests and splits them into
# shards of at most `tests_per_shard`, so that new tests, such as those of a new level, make more shards by themselves.
# Each shard leaves its results in `results_folder`, where ./check counts them.

set(ENV{ASAN_OPTIONS} ${asan_options})
execute_process(COMMAND "${program}" --gtest_list_tests OUTPUT_VARIABLE listing RESULT_VARIABLE status)
unset(ENV{ASAN_OPTIONS})
if(NOT status EQUAL 0)
  # One shard, which runs the program and so shows what went wrong.
  set(listing "")
endif()
# A test's line starts with two spaces, under its suite's line.
string(REGEX MATCHALL "(^|\n)  [^\n]+" tests "${listing}")
list(LENGTH tests count)
# Eight at the least, which spreads a program of a few long tests over the processors.
math(EXPR shards "(${count} + ${tests_per_shard} - 1) / ${tests_per_shard}")
if(count LESS 8)
  set(least ${count})
else()
  set(least 8)
endif()
if(shards LESS least)
  set(shards ${least})
endif()
if(shards LESS 1)
  set(shards 1)
endif()

math(EXPR last "${shards} - 1")
foreach(shard RANGE ${last})
  set(name ${folder}.${shard})
  add_test(${name} "${program}" --gtest_brief=1)
  set_tests_properties(${name} PROPERTIES TIMEOUT ${timeout} ENVIRONMENT
    "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard};ASAN_OPTIONS=${asan_options};GTEST_OUTPUT=xml:${results_folder}/${name}.xml")
endforeach()
