# Installing and packaging: `cmake --install build/release --prefix P` (DESTDIR works too) and
# `cpack --config build/release/CPackConfig.cmake` for a .deb. The game finds its data relative to
# the binary (bin/../share/hexpop), so an installed, a moved and the build tree's copy all run.
include(GNUInstallDirs)

# The icon is drawn by the game's own art code at build time, at each usual size.
add_executable(hexpop_icons tools/make_icons.cpp)
target_link_libraries(hexpop_icons PRIVATE art engine_sdl)
set(HEXPOP_ICONS ${CMAKE_BINARY_DIR}/icons)
add_custom_command(OUTPUT ${HEXPOP_ICONS}/hicolor/256x256/apps/hexpop.png
  COMMAND hexpop_icons ${HEXPOP_ICONS}
  DEPENDS hexpop_icons
  COMMENT "Drawing the application icon")

# The man page is made from --help, so the two never disagree.
set(HEXPOP_MAN ${CMAKE_BINARY_DIR}/man/hexpop.6)
add_custom_command(OUTPUT ${HEXPOP_MAN}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/help-to-man $<TARGET_FILE:hexpop> ${PROJECT_VERSION} > ${HEXPOP_MAN}
  DEPENDS hexpop ${CMAKE_SOURCE_DIR}/scripts/help-to-man
  COMMENT "Writing the man page")
add_custom_target(desktop_files ALL DEPENDS ${HEXPOP_ICONS}/hicolor/256x256/apps/hexpop.png ${HEXPOP_MAN})

install(TARGETS hexpop RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${HEXPOP_ASSETS}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/hexpop)
install(FILES packaging/hexpop.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${HEXPOP_ICONS}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${HEXPOP_MAN} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hexpop)
set(CPACK_PACKAGE_VENDOR "hexpop")
set(CPACK_PACKAGE_CONTACT "hexpop developers <hexpop@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "portrait bubble-shooter puzzle game")
set(CPACK_PACKAGE_DESCRIPTION "Aim the launcher and shoot coloured balls into a honeycomb field; groups of three\nor more burst and loose balls fall into scoring pots. Levels, stars, a level map,\nlives, gems and boosts.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The runtime libraries are found by dpkg-shlibdeps from what the binary links.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_STRIP_FILES ON)
include(CPack)

if(HEXPOP_TESTS)
  add_test(NAME Install.MovedCopyFindsItsLevelsAndFont
           COMMAND ${CMAKE_SOURCE_DIR}/tests/install/installed_copy_runs.sh ${CMAKE_BINARY_DIR})
endif()
