# The translations: po/LL.po for each language named in po/LINGUAS, compiled (and checked) by
# msgfmt into <assets>/locale/LL.mo, with LINGUAS beside them so the game knows what it ships. The
# browser build packs them with the other assets.
find_program(HEXPOP_MSGFMT msgfmt REQUIRED)
file(STRINGS ${CMAKE_SOURCE_DIR}/po/LINGUAS HEXPOP_LINGUAS REGEX "^[^#]")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/po/LINGUAS)
set(HEXPOP_CATALOGUES)
foreach(lang ${HEXPOP_LINGUAS})
  string(STRIP "${lang}" lang)
  set(mo ${HEXPOP_ASSETS}/locale/${lang}.mo)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${HEXPOP_ASSETS}/locale
    COMMAND ${HEXPOP_MSGFMT} --check -o ${mo} ${CMAKE_SOURCE_DIR}/po/${lang}.po
    DEPENDS ${CMAKE_SOURCE_DIR}/po/${lang}.po
    COMMENT "Compiling the ${lang} catalogue")
  list(APPEND HEXPOP_CATALOGUES ${mo})
endforeach()
add_custom_command(OUTPUT ${HEXPOP_ASSETS}/locale/LINGUAS
  COMMAND ${CMAKE_COMMAND} -E make_directory ${HEXPOP_ASSETS}/locale
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/po/LINGUAS ${HEXPOP_ASSETS}/locale/LINGUAS
  DEPENDS ${CMAKE_SOURCE_DIR}/po/LINGUAS)
add_custom_target(catalogues ALL DEPENDS ${HEXPOP_CATALOGUES} ${HEXPOP_ASSETS}/locale/LINGUAS)
add_dependencies(assets catalogues)
set_property(TARGET hexpop APPEND PROPERTY LINK_DEPENDS ${HEXPOP_CATALOGUES})

# A pseudo-language for the tests: every text 40 % longer and full of accents, made from the
# template, so a layout that only just fits English shows up before a translator meets it.
if(HEXPOP_TESTS AND NOT EMSCRIPTEN)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  set(HEXPOP_PSEUDO_CATALOGUE ${CMAKE_BINARY_DIR}/pseudo/en_XA.mo)
  add_custom_command(OUTPUT ${HEXPOP_PSEUDO_CATALOGUE}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/pseudo
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/scripts/pseudo-language ${CMAKE_SOURCE_DIR}/po/hexpop.pot
            ${CMAKE_BINARY_DIR}/pseudo/en_XA.po
    COMMAND ${HEXPOP_MSGFMT} --check -o ${HEXPOP_PSEUDO_CATALOGUE} ${CMAKE_BINARY_DIR}/pseudo/en_XA.po
    DEPENDS ${CMAKE_SOURCE_DIR}/po/hexpop.pot ${CMAKE_SOURCE_DIR}/scripts/pseudo-language
    COMMENT "Making the pseudo-language")
  add_custom_target(pseudo_language ALL DEPENDS ${HEXPOP_PSEUDO_CATALOGUE})
endif()
