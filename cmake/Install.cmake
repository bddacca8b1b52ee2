# Installation into a Linux desktop, the Debian package, the desktop-file checks and the benchmarks.
include(GNUInstallDirs)

set(VORTTULA_DESKTOP_DIR ${PROJECT_SOURCE_DIR}/resources/desktop)
set(VORTTULA_APP_ID io.github.vorttula.Vorttula)

# The icon sizes that cardgen draws; a desktop picks the nearest one.
set(VORTTULA_ICON_SIZES 16 24 32 48 64 128 256)
set(VORTTULA_ICON_DIR ${CMAKE_BINARY_DIR}/icons)
set(VORTTULA_ICONS)
foreach(size ${VORTTULA_ICON_SIZES})
  list(APPEND VORTTULA_ICONS ${VORTTULA_ICON_DIR}/vorttula-${size}.png)
endforeach()
add_custom_command(
  OUTPUT ${VORTTULA_ICONS}
  COMMAND cardgen --icons ${VORTTULA_ICON_DIR}
  DEPENDS cardgen
  COMMENT "Drawing the application icons"
  VERBATIM)
add_custom_target(vorttula_icons ALL DEPENDS ${VORTTULA_ICONS})

# Debian policy wants the changelog and the manual page compressed with gzip -9n (no name, no time stamp).
set(VORTTULA_PACKAGE_DIR ${PROJECT_SOURCE_DIR}/resources/package)
set(VORTTULA_DOC_BUILD_DIR ${CMAKE_BINARY_DIR}/doc)
set(VORTTULA_GZIPPED)
foreach(source ${VORTTULA_PACKAGE_DIR}/changelog ${PROJECT_SOURCE_DIR}/docs/vorttula.6)
  get_filename_component(name ${source} NAME)
  add_custom_command(
    OUTPUT ${VORTTULA_DOC_BUILD_DIR}/${name}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VORTTULA_DOC_BUILD_DIR}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${VORTTULA_DOC_BUILD_DIR}/${name}
    COMMAND gzip -9nf ${VORTTULA_DOC_BUILD_DIR}/${name}
    DEPENDS ${source}
    COMMENT "Compressing ${name}"
    VERBATIM)
  list(APPEND VORTTULA_GZIPPED ${VORTTULA_DOC_BUILD_DIR}/${name}.gz)
endforeach()
add_custom_target(vorttula_docs ALL DEPENDS ${VORTTULA_GZIPPED})

# Debian keeps games in /usr/games (its policy, 11.11), so the package sets the program's folder when it
# installs; any other install puts the program beside the others, in bin/.
install(CODE "if(NOT DEFINED VORTTULA_PROGRAM_DIR)
  set(VORTTULA_PROGRAM_DIR ${CMAKE_INSTALL_BINDIR})
endif()")
install(TARGETS vorttula RUNTIME DESTINATION "\${VORTTULA_PROGRAM_DIR}")
install(FILES ${VORTTULA_DOC_BUILD_DIR}/vorttula.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# Named after the package, not the project, as Debian expects.
install(FILES ${VORTTULA_PACKAGE_DIR}/copyright ${VORTTULA_DOC_BUILD_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/vorttula)
install(FILES ${VORTTULA_DESKTOP_DIR}/vorttula.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VORTTULA_DESKTOP_DIR}/${VORTTULA_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
foreach(size ${VORTTULA_ICON_SIZES})
  install(FILES ${VORTTULA_ICON_DIR}/vorttula-${size}.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME vorttula.png)
endforeach()

# The validators are optional at build time; ./dev test installs them so the checks always run there.
if(VORTTULA_TESTS)
  find_program(DESKTOP_FILE_VALIDATE desktop-file-validate)
  if(DESKTOP_FILE_VALIDATE)
    add_test(NAME desktop_entry_valid COMMAND ${DESKTOP_FILE_VALIDATE} ${VORTTULA_DESKTOP_DIR}/vorttula.desktop)
  endif()
  find_program(APPSTREAMCLI appstreamcli)
  if(APPSTREAMCLI)
    add_test(NAME metainfo_valid
             COMMAND ${APPSTREAMCLI} validate --no-net ${VORTTULA_DESKTOP_DIR}/${VORTTULA_APP_ID}.metainfo.xml)
  endif()
  include(${CMAKE_CURRENT_LIST_DIR}/PackageTests.cmake)
endif()

# Debian package: cpack -G DEB in the build directory.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorttula)
set(CPACK_PACKAGE_VENDOR "Vorttula")
set(CPACK_PACKAGE_CONTACT "Vorttula developers <vorttula@users.noreply.github.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "card game for learning to sort by comparison")
# Lines of at most 80 characters, as Debian asks of a description.
set(CPACK_PACKAGE_DESCRIPTION "A row of cards is dealt face down; two pointers compare two cards at a time
and an arrow swaps them. Counters show how many comparisons and swaps the
player needed to put the row in order.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/vorttula/vorttula")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_CUSTOM_INSTALL_VARIABLES "VORTTULA_PROGRAM_DIR=games")
# dpkg-shlibdeps adds the C++ runtime and the Qt 6 libraries the executable links (Qt's platform plugins
# ship with libqt6gui6); the sans font the game draws with comes from fonts-liberation2.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2")
include(CPack)

option(VORTTULA_BENCH "Build the benchmarks" OFF)
if(VORTTULA_BENCH)
  add_subdirectory(bench)
endif()
