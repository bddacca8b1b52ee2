# Checks of what the package ships: the built program's command line, the icon, and the .deb under lintian.

# With no display at all, so that a program that started the game instead would fail. A script checks the
# exit statuses, which a pass pattern alone would ignore.
add_test(NAME command_line_without_display
         COMMAND ${CMAKE_COMMAND} -DPROGRAM=$<TARGET_FILE:vorttula> -DVERSION=${PROJECT_VERSION}
                 -P ${CMAKE_CURRENT_LIST_DIR}/CheckCommandLine.cmake)
set_tests_properties(command_line_without_display PROPERTIES
  ENVIRONMENT_MODIFICATION "DISPLAY=unset:;WAYLAND_DISPLAY=unset:;QT_QPA_PLATFORM=unset:" TIMEOUT 30)

# The icon is drawn by the host tool, so its test links the tool's drawing rather than the game.
find_package(GTest REQUIRED)
include(GoogleTest)
add_executable(test_icon ${PROJECT_SOURCE_DIR}/tests/cardgen/test_icon.cpp)
target_link_libraries(test_icon PRIVATE cardgen_drawing GTest::gtest_main)
gtest_discover_tests(test_icon DISCOVERY_TIMEOUT 60)

# Slow (it packs the whole build), so it carries a label of its own; a sanitizer build is no package.
find_program(LINTIAN lintian)
if(LINTIAN AND NOT VORTTULA_SANITIZE)
  add_test(NAME package_lintian
           COMMAND ${CMAKE_COMMAND} -DCPACK=${CMAKE_CPACK_COMMAND} -DLINTIAN=${LINTIAN}
                   -DCONFIG=${CMAKE_BINARY_DIR}/CPackConfig.cmake -DOUT=${CMAKE_BINARY_DIR}/package-check
                   -DVERSION=${PROJECT_VERSION} -P ${CMAKE_CURRENT_LIST_DIR}/CheckPackage.cmake)
  set_tests_properties(package_lintian PROPERTIES LABELS package TIMEOUT 600)
endif()
