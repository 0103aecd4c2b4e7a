# Installing and packaging: `cmake --install build/release --prefix P` (DESTDIR works too) and
# `cpack --config build/release/CPackConfig.cmake` for a .deb. The layout is Debian's for games:
# the program in P/games, its data in P/share/games/hexpop. The game finds its data relative to
# the binary, so an installed, a moved and the build tree's copy all run.
include(GNUInstallDirs)
set(HEXPOP_INSTALL_BINDIR games)
set(HEXPOP_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/games/hexpop)
set(HEXPOP_INSTALL_DOCDIR ${CMAKE_INSTALL_DATADIR}/doc/hexpop)
# The shipped fonts are Debian's DejaVu fonts; the package links to them instead of carrying copies.
set(HEXPOP_SYSTEM_FONTS /usr/share/fonts/truetype/dejavu)

# The icon is drawn by the game's own art code at build time, at each usual size.
add_executable(hexpop_icons tools/make_icons.cpp)
target_link_libraries(hexpop_icons PRIVATE art engine_sdl)
set(HEXPOP_ICONS ${CMAKE_BINARY_DIR}/icons)
add_custom_command(OUTPUT ${HEXPOP_ICONS}/hicolor/256x256/apps/hexpop.png
  COMMAND hexpop_icons ${HEXPOP_ICONS}
  DEPENDS hexpop_icons
  COMMENT "Drawing the application icon")

# The man page is made from --help, so the two never disagree; it and the changelog are installed
# compressed, as Debian's policy asks (-n: no time stamp, so a rebuild makes the same bytes).
set(HEXPOP_MAN ${CMAKE_BINARY_DIR}/man/hexpop.6)
add_custom_command(OUTPUT ${HEXPOP_MAN}.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/help-to-man $<TARGET_FILE:hexpop> ${PROJECT_VERSION} > ${HEXPOP_MAN}
  COMMAND gzip -9nf ${HEXPOP_MAN}
  DEPENDS hexpop ${CMAKE_SOURCE_DIR}/scripts/help-to-man
  COMMENT "Writing the man page")
set(HEXPOP_CHANGELOG ${CMAKE_BINARY_DIR}/doc/changelog.gz)
add_custom_command(OUTPUT ${HEXPOP_CHANGELOG}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/doc
  COMMAND gzip -9nc ${CMAKE_SOURCE_DIR}/packaging/changelog > ${HEXPOP_CHANGELOG}
  DEPENDS ${CMAKE_SOURCE_DIR}/packaging/changelog
  COMMENT "Compressing the changelog")
# Everything an install needs beyond the game; ./play and ./test build it too, so the install
# steps of README work after either.
add_custom_target(install_files ALL
  DEPENDS ${HEXPOP_ICONS}/hicolor/256x256/apps/hexpop.png ${HEXPOP_MAN}.gz ${HEXPOP_CHANGELOG})

install(TARGETS hexpop RUNTIME DESTINATION ${HEXPOP_INSTALL_BINDIR})
install(DIRECTORY ${HEXPOP_ASSETS}/ DESTINATION ${HEXPOP_INSTALL_DATADIR} PATTERN fonts EXCLUDE)
# Links to the system's fonts: relative inside /usr (Debian's policy for links within one top
# folder), absolute from any other prefix, so a moved prefix still finds them.
install(CODE "
  set(fonts \"\${CMAKE_INSTALL_PREFIX}/${HEXPOP_INSTALL_DATADIR}/fonts\")
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${fonts}\")
  foreach(font DejaVuSans.ttf DejaVuSans-Bold.ttf)
    set(target ${HEXPOP_SYSTEM_FONTS}/\${font})
    if(CMAKE_INSTALL_PREFIX STREQUAL \"/usr\")
      file(RELATIVE_PATH target \"\${fonts}\" \"\${target}\")
    endif()
    message(STATUS \"Installing: \$ENV{DESTDIR}\${fonts}/\${font} -> \${target}\")
    file(CREATE_LINK \"\${target}\" \"\$ENV{DESTDIR}\${fonts}/\${font}\" SYMBOLIC)
  endforeach()")
install(FILES packaging/hexpop.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${HEXPOP_ICONS}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${HEXPOP_MAN}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES packaging/copyright ${HEXPOP_CHANGELOG} DESTINATION ${HEXPOP_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME hexpop)
set(CPACK_PACKAGE_VENDOR "hexpop")
# A role address of the project, not a person's.
set(CPACK_PACKAGE_CONTACT "hexpop packaging team <packaging@hexpop.com>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "portrait bubble-shooter puzzle game")
# The long description under the summary line: lines of at most 80 columns (lintian's limit).
set(CPACK_PACKAGE_DESCRIPTION "Aim the launcher and shoot coloured balls into a honeycomb field: groups
of three or more burst, and balls left hanging fall into scoring pots.
Levels on a map with stars to earn, lives, gems and boosts, a colour-blind
mode and a left-handed layout.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.hexpop.com/")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The runtime libraries are found by dpkg-shlibdeps from what the binary links; the fonts are linked.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
# Store pages and links open through xdg-open.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_STRIP_FILES ON)
include(CPack)

if(HEXPOP_TESTS)
  add_test(NAME Install.MovedCopyFindsItsLevelsAndFont
           COMMAND ${CMAKE_SOURCE_DIR}/tests/install/installed_copy_runs.sh ${CMAKE_BINARY_DIR})
endif()
