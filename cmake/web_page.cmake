# The page in build/web/: index.html (ours: Debian's emscripten 3.1.6 fails writing its own),
# hexpop.js, hexpop.wasm and hexpop.data (the assets with the DejaVu font, preloaded into /assets,
# where the game looks for them beside its program).
set(HEXPOP_WEB_PAGE ${CMAKE_SOURCE_DIR}/build/web CACHE PATH "Where the page is written")
set_target_properties(hexpop PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${HEXPOP_WEB_PAGE} SUFFIX .js)
set(HEXPOP_WEB_PRE_JS)
foreach(js ${CMAKE_SOURCE_DIR}/src/engine/web/web_platform.js)
  if(EXISTS ${js})
    list(APPEND HEXPOP_WEB_PRE_JS --pre-js ${js})
    set_property(TARGET hexpop APPEND PROPERTY LINK_DEPENDS ${js})
  endif()
endforeach()
# SDL's audio calls these from its own JavaScript; emscripten's SDL port would add them (through
# a file: a list with $ survives no shell).
file(WRITE ${CMAKE_BINARY_DIR}/web_library_funcs.json "[\"$autoResumeAudioContext\", \"$dynCall\"]")
target_link_options(hexpop PRIVATE
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/web_library_funcs.json
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1
  # main() returning ends the program (a headless run, a bad command line: Module.onExit hears the
  # code), unless the frames go on in the page, which keeps it alive until they end.
  -sEXIT_RUNTIME=1
  -sINITIAL_MEMORY=64MB
  -sMIN_WEBGL_VERSION=1
  -sMAX_WEBGL_VERSION=2
  -lidbfs.js
  ${HEXPOP_WEB_PRE_JS}
  --preload-file ${HEXPOP_ASSETS}@/assets)
# The packed assets follow the files they hold.
file(GLOB_RECURSE HEXPOP_ASSET_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
set_property(TARGET hexpop APPEND PROPERTY LINK_DEPENDS ${HEXPOP_ASSET_FILES})
configure_file(${CMAKE_SOURCE_DIR}/src/app/web/index.html ${HEXPOP_WEB_PAGE}/index.html COPYONLY)

# Installable and offline (src/app/web): the manifest, the icons, and the service worker last.
include(cmake/web_install.cmake)
