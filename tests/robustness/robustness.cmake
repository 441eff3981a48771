# Abuse of the program from outside: the monkey on both scenes, scripts from pipes and folders, what a
# sanitizer report exits with.

add_executable(monkey robustness/monkey.cpp)
target_link_libraries(monkey PRIVATE ${HEXHOUSE_LIBS})
# The sanitizer tree is about 17 times slower (800 against 14,000 events a second here): under a minute each alone.
if(HEXHOUSE_SANITIZE)
  set(monkey_events 40000)
else()
  set(monkey_events 100000)
endif()
set(monkey_prefs ${CMAKE_CURRENT_BINARY_DIR}/prefs-monkey.json)
add_test(NAME monkey.both_scenes
  COMMAND sh -c "rm -f '${monkey_prefs}' && exec '$<TARGET_FILE:monkey>' --seed 11 --events ${monkey_events} --scenes Menu,Scen --prefs '${monkey_prefs}'")
set_tests_properties(monkey.both_scenes PROPERTIES
  ENVIRONMENT ${test_env}
  PASS_REGULAR_EXPRESSION "monkey: no crash"
  TIMEOUT 600)

# Scripts from a pipe are read once and run; a folder is an error; a screenshot from standard input is
# drawn offscreen by itself. Each checks the exit code the README gives.
set(cli_prefs ${CMAKE_CURRENT_BINARY_DIR}/prefs-cli.json)
set(hexhouse_run "'$<TARGET_FILE:hexhouse>' --headless --scene Scen --prefs '${cli_prefs}'")
set(cli_shot ${CMAKE_CURRENT_BINARY_DIR}/stdin-shot.png)
# The exit code is checked by the command (a pass pattern alone would ignore it).
function(cli_test name code expected command)
  add_test(NAME cli.${name}
    COMMAND bash -c "rm -f '${cli_prefs}'; ${command}; code=$?; echo \"exit $code\"; test $code -eq ${code}")
  set_tests_properties(cli.${name} PROPERTIES ENVIRONMENT ${test_env}
    PASS_REGULAR_EXPRESSION "${expected}.*exit ${code}")
endfunction()
cli_test(stdin_failure_fails 1 "0 passed, 1 failed"
  "printf 'frames 1\\nexpect time.frame == 99\\n' | ${hexhouse_run} --script /dev/stdin")
cli_test(process_substitution_runs 0 "1 passed, 0 failed"
  "${hexhouse_run} --script <(printf 'frames 1\\nexpect time.frame == 1\\n')")
cli_test(folder_is_an_error 2 "it is a folder" "${hexhouse_run} --script '${CMAKE_CURRENT_SOURCE_DIR}/robustness'")
cli_test(endless_source_is_an_error 2 "larger than 4 MiB" "${hexhouse_run} --script /dev/zero")
cli_test(stdin_screenshot_draws 0 "PNG written"
  "rm -f '${cli_shot}' && printf 'frames 2\\nscreenshot ${cli_shot}\\n' | ${hexhouse_run} --script - && cmp -n 8 '${cli_shot}' <(printf '\\211PNG\\r\\n\\032\\n') && echo 'PNG written'")

# In the sanitizer tree a report exits with 3 (not 1 like a failed expectation). The test's own
# ASAN_OPTIONS leaves out the abort CI asks for, so the exit code is the sanitizer's own. (The probe is
# built in every tree, so no source lies unbuilt, and run only where a sanitizer watches it.)
add_executable(sanitizer_probe robustness/sanitizer_probe.cpp)
target_link_libraries(sanitizer_probe PRIVATE ${HEXHOUSE_LIBS})
if(HEXHOUSE_SANITIZE)
  foreach(kind heap float)
    add_test(NAME sanitizer.${kind}_report_exits_3
      COMMAND bash -c "'$<TARGET_FILE:sanitizer_probe>' ${kind}; code=$?; echo \"exit $code\"; test $code -eq 3")
    set_tests_properties(sanitizer.${kind}_report_exits_3 PROPERTIES
      ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0;UBSAN_OPTIONS=print_stacktrace=0" PASS_REGULAR_EXPRESSION "exit 3")
  endforeach()
endif()
