# korvel_add_test: one GoogleTest executable, its tests registered with CTest under a label.
#
#   korvel_add_test(NAME SOURCES file... [LIBS target...] LABEL headless|gui
#                   [ENVIRONMENT VAR=value...] [OWN_MAIN])
#
# headless: needs no display and no QApplication; such tests also join the target
#           korvel_headless_tests, the only tests the sanitizer build compiles and runs.
# gui:      runs on Qt's offscreen platform.
# OWN_MAIN: the sources bring their own main() instead of gtest_main.
include_guard(GLOBAL)
include(GoogleTest)

add_custom_target(korvel_headless_tests)

function(korvel_add_test name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "OWN_MAIN" "LABEL" "SOURCES;LIBS;ENVIRONMENT")
    if(NOT arg_LABEL MATCHES "^(headless|gui)$")
        message(FATAL_ERROR "korvel_add_test(${name}): LABEL must be headless or gui")
    endif()

    add_executable(${name} ${arg_SOURCES})
    target_link_libraries(${name} PRIVATE ${arg_LIBS} GTest::gtest)
    if(NOT arg_OWN_MAIN)
        target_link_libraries(${name} PRIVATE GTest::gtest_main)
    endif()

    set(environment ${arg_ENVIRONMENT})
    if(arg_LABEL STREQUAL "gui")
        list(APPEND environment QT_QPA_PLATFORM=offscreen)
    else()
        add_dependencies(korvel_headless_tests ${name})
    endif()
    set(properties LABELS ${arg_LABEL})
    if(environment)
        list(JOIN environment "\\;" environment)
        list(APPEND properties ENVIRONMENT "${environment}")
    endif()
    gtest_discover_tests(${name} PROPERTIES ${properties})
endfunction()
