# Writes sw.js into the web build's folder, after the page's files are built:
#   cmake -DWEB_DIR=<build/web> -DTEMPLATE=<src/app/web/sw.js.in> -P write_service_worker.cmake
# The cache is named after a hash of every cached file, so any change to the game makes a new one.
set(files index.html hexpop.js hexpop.wasm hexpop.data manifest.webmanifest icon-180.png icon-192.png
          icon-512.png)
set(digest "")
set(list "'./'")
foreach(file ${files})
  if(NOT EXISTS "${WEB_DIR}/${file}")
    message(FATAL_ERROR "write_service_worker: ${WEB_DIR}/${file} is missing")
  endif()
  file(SHA256 "${WEB_DIR}/${file}" hash)
  string(APPEND digest "${hash}")
  string(APPEND list ", '${file}'")
endforeach()
string(SHA256 digest "${digest}")
string(SUBSTRING "${digest}" 0 16 HEXPOP_WEB_VERSION)
set(HEXPOP_WEB_FILES "${list}")
configure_file("${TEMPLATE}" "${WEB_DIR}/sw.js" @ONLY)
