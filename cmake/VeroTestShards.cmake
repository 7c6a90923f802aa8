# Run after a test program links (cmake -P): lists its cases and writes the
# CTest file that runs them in shards of at most BATCH cases, one process per
# shard (GoogleTest's own sharding: case i goes to shard i mod N, so the slow
# cases of one suite spread over the shards).
#
# Starting a sanitized test program costs up to a second and a half before
# its first case; one process per case spent more of the test stage starting
# programs than running cases.
#
# -D TARGET=<name> -D EXE=<program> -D OUT=<ctest file> -D WORKDIR=<folder>
# -D BATCH=<cases per shard> -D TIMEOUT=<seconds per shard>
# -D SLOTS=<jobs of the test run one shard takes>

execute_process(
  COMMAND "${EXE}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKDIR}"
  TIMEOUT 60
  RESULT_VARIABLE rc
  OUTPUT_VARIABLE listing
  ERROR_VARIABLE erro)
if(NOT rc EQUAL 0)
  file(REMOVE "${OUT}")
  message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${rc}):\n${listing}\n${erro}")
endif()

# Cases gtest runs: a suite or case named DISABLED_ is left out by gtest
# itself and counts for no shard.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" linhas "${listing}")
set(casos 0)
set(suite_desligada FALSE)
foreach(linha IN LISTS linhas)
  if(linha MATCHES "^  ([^ ]+)")
    if(NOT suite_desligada AND NOT CMAKE_MATCH_1 MATCHES "^DISABLED_")
      math(EXPR casos "${casos} + 1")
    endif()
  elseif(linha MATCHES "^([^ ]+)")
    if(CMAKE_MATCH_1 MATCHES "^DISABLED_|/DISABLED_")
      set(suite_desligada TRUE)
    else()
      set(suite_desligada FALSE)
    endif()
  endif()
endforeach()

if(casos EQUAL 0)
  set(shards 1)
else()
  math(EXPR shards "(${casos} + ${BATCH} - 1) / ${BATCH}")
endif()

if(NOT SLOTS)
  set(SLOTS 1)
endif()

set(texto "# ${TARGET}: ${casos} cases in ${shards} shards of at most ${BATCH}\n")
math(EXPR ultimo "${shards} - 1")
foreach(i RANGE ${ultimo})
  math(EXPR numero "${i} + 1")
  set(nome "${TARGET}/${numero}of${shards}")
  string(APPEND texto
    "add_test([==[${nome}]==] [==[${EXE}]==])\n"
    "set_tests_properties([==[${nome}]==] PROPERTIES"
    " WORKING_DIRECTORY [==[${WORKDIR}]==]"
    " TIMEOUT ${TIMEOUT}"
    " PROCESSORS ${SLOTS}"
    " ENVIRONMENT [==[GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${i}]==])\n")
endforeach()
file(WRITE "${OUT}" "${texto}")
