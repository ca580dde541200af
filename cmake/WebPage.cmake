# The browser build: the program as tumbrelix.js and .wasm, the assets and fonts packed into
# tumbrelix.data, and the page that starts it, all in TUMBRELIX_WEB_OUTPUT.
set(TUMBRELIX_WEB_OUTPUT ${CMAKE_BINARY_DIR}/page CACHE PATH "Where the page is written")
set(TUMBRELIX_WEB_FONTS /usr/share/fonts/truetype/dejavu CACHE PATH "DejaVuSans.ttf and -Bold")

set_target_properties(tumbrelix PROPERTIES SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${TUMBRELIX_WEB_OUTPUT})
set(web_fonts ${CMAKE_BINARY_DIR}/web-fonts)
file(MAKE_DIRECTORY ${web_fonts})
file(COPY ${TUMBRELIX_WEB_FONTS}/DejaVuSans.ttf ${TUMBRELIX_WEB_FONTS}/DejaVuSans-Bold.ttf
  DESTINATION ${web_fonts})
set(web_page ${CMAKE_SOURCE_DIR}/app/web)
target_link_options(tumbrelix PRIVATE
  -fexceptions -sUSE_SDL=0 -sALLOW_MEMORY_GROWTH=1 -sFETCH=1 -sFETCH_SUPPORT_INDEXEDDB=0 -lidbfs.js -sFORCE_FILESYSTEM=1
  "-sEXPORTED_FUNCTIONS=_main"
  # SDL's audio calls these from its own JavaScript (a file: the names start with $).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_page}/library-functions.json"
  "-sEXPORTED_RUNTIME_METHODS=ccall"
  "SHELL:--pre-js ${web_page}/tabs.js"
  "SHELL:--pre-js ${web_page}/storage.js"
  "SHELL:--js-library ${web_page}/sound-library.js"
  "SHELL:--pre-js ${web_page}/sound.js"
  "SHELL:--pre-js ${web_page}/visibility.js"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/Resources@/Resources"
  "SHELL:--preload-file ${web_fonts}@/fonts")
set_property(TARGET tumbrelix APPEND PROPERTY LINK_DEPENDS
  ${web_page}/tabs.js ${web_page}/storage.js ${web_page}/sound-library.js ${web_page}/sound.js
  ${web_page}/visibility.js)
add_custom_command(TARGET tumbrelix POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${web_page}/index.html ${TUMBRELIX_WEB_OUTPUT}/index.html)

# A page of the browser test: the engine's HTTP client against the test's own server.
set(web_checks ${CMAKE_BINARY_DIR}/checks)
add_executable(http_client_check ${CMAKE_SOURCE_DIR}/tests/web/HttpClientCheck.cpp)
target_link_libraries(http_client_check PRIVATE tumbrelix_engine)
set_target_properties(http_client_check PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${web_checks})
target_link_options(http_client_check PRIVATE -fexceptions -sUSE_SDL=0 -sALLOW_MEMORY_GROWTH=1
  -sFETCH=1 -sFETCH_SUPPORT_INDEXEDDB=0)
add_custom_command(TARGET http_client_check POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/tests/web/http-check.html
          ${web_checks}/index.html)
