# The page's install and offline files, beside index.html in build/web: the web app manifest, the
# icons drawn by the game's own icon code, and the service worker (sw.js), whose cache is named
# after a hash of every file it keeps, so each build replaces the one before.
add_executable(hexpop_icons tools/make_icons.cpp)
target_link_libraries(hexpop_icons PRIVATE art engine_sdl)
# A build-time tool: it runs in Node (the machine's files as its own), not in the page.
target_link_options(hexpop_icons PRIVATE -sENVIRONMENT=node -sNODERAWFS=1 -sSINGLE_FILE=1)

set(HEXPOP_WEB_ICONS ${HEXPOP_WEB_PAGE}/icon-180.png ${HEXPOP_WEB_PAGE}/icon-192.png
                     ${HEXPOP_WEB_PAGE}/icon-512.png)
add_custom_command(OUTPUT ${HEXPOP_WEB_ICONS}
  COMMAND ${CMAKE_CROSSCOMPILING_EMULATOR} $<TARGET_FILE:hexpop_icons> --web ${HEXPOP_WEB_PAGE}
  DEPENDS hexpop_icons
  COMMENT "Drawing the web app's icons")
configure_file(${CMAKE_SOURCE_DIR}/src/app/web/manifest.webmanifest ${HEXPOP_WEB_PAGE}/manifest.webmanifest
               COPYONLY)

set(HEXPOP_SW_TEMPLATE ${CMAKE_SOURCE_DIR}/src/app/web/sw.js.in)
set(HEXPOP_SW_WRITER ${CMAKE_SOURCE_DIR}/src/app/web/write_service_worker.cmake)
add_custom_command(OUTPUT ${HEXPOP_WEB_PAGE}/sw.js
  COMMAND ${CMAKE_COMMAND} -DWEB_DIR=${HEXPOP_WEB_PAGE} -DTEMPLATE=${HEXPOP_SW_TEMPLATE} -P ${HEXPOP_SW_WRITER}
  DEPENDS hexpop ${HEXPOP_WEB_ICONS} ${HEXPOP_WEB_PAGE}/index.html ${HEXPOP_WEB_PAGE}/manifest.webmanifest
          ${HEXPOP_SW_TEMPLATE} ${HEXPOP_SW_WRITER}
  COMMENT "Writing the service worker")
add_custom_target(web_install ALL DEPENDS ${HEXPOP_WEB_PAGE}/sw.js)
