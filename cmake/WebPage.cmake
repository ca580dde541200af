# The browser build: the program as tumbrelix.js and .wasm, the assets and fonts packed into
# tumbrelix.data, the page that starts it with its manifest and icons, and the service worker
# that keeps them all offline, all in TUMBRELIX_WEB_OUTPUT.
set(TUMBRELIX_WEB_OUTPUT ${CMAKE_BINARY_DIR}/page CACHE PATH "Where the page is written")
set(TUMBRELIX_WEB_FONTS /usr/share/fonts/truetype/dejavu CACHE PATH "DejaVuSans.ttf and -Bold")
set(TUMBRELIX_WEB_PYTHON /usr/bin/python3 CACHE FILEPATH "A Python with fontTools (python3-fonttools)")
find_program(TUMBRELIX_OGGENC oggenc REQUIRED)
find_program(TUMBRELIX_ZOPFLI zopfli REQUIRED)
find_program(TUMBRELIX_ZOPFLIPNG zopflipng REQUIRED)

set_target_properties(tumbrelix PROPERTIES SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY ${TUMBRELIX_WEB_OUTPUT})

# The fonts cut to the characters the game can show: a twentieth of their size.
set(web_fonts ${CMAKE_BINARY_DIR}/web-fonts)
set(font_names DejaVuSans.ttf DejaVuSans-Bold.ttf)
list(TRANSFORM font_names PREPEND ${TUMBRELIX_WEB_FONTS}/ OUTPUT_VARIABLE whole_fonts)
list(TRANSFORM font_names PREPEND ${web_fonts}/ OUTPUT_VARIABLE cut_fonts)
file(GLOB_RECURSE shown_text_files CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/Scripts/*.cpp
  ${CMAKE_SOURCE_DIR}/Scripts/*.h ${CMAKE_SOURCE_DIR}/app/*.cpp ${CMAKE_SOURCE_DIR}/app/*.h
  ${CMAKE_SOURCE_DIR}/assets/Resources/*.json ${CMAKE_SOURCE_DIR}/assets/Resources/*.txt)
add_custom_command(OUTPUT ${cut_fonts}
  COMMAND ${TUMBRELIX_WEB_PYTHON} ${CMAKE_SOURCE_DIR}/tools/web/cut_fonts.py --out ${web_fonts}
          --code ${CMAKE_SOURCE_DIR}/Scripts ${CMAKE_SOURCE_DIR}/app
          --resources ${CMAKE_SOURCE_DIR}/assets/Resources --fonts ${whole_fonts}
  DEPENDS ${CMAKE_SOURCE_DIR}/tools/web/cut_fonts.py ${whole_fonts} ${shown_text_files}
  COMMENT "Cutting the page's fonts")

# The effects as Ogg Vorbis in place of their WAVE files, a sixth of their size.
set(web_sounds ${CMAKE_BINARY_DIR}/web-sounds)
file(GLOB wave_sounds CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/Resources/Audios/*.wav)
set(ogg_sounds)
foreach(wave IN LISTS wave_sounds)
  get_filename_component(name ${wave} NAME_WE)
  set(ogg ${web_sounds}/${name}.ogg)
  # A fixed stream serial number: the same WAVE, the same file.
  add_custom_command(OUTPUT ${ogg}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${web_sounds}
    COMMAND ${TUMBRELIX_OGGENC} --quiet --quality 6 --serial 1 --output ${ogg} ${wave}
    DEPENDS ${wave})
  list(APPEND ogg_sounds ${ogg})
endforeach()
# The pictures packed tighter, pixel for pixel the same.
set(web_pictures ${CMAKE_BINARY_DIR}/web-pictures)
file(GLOB_RECURSE pictures RELATIVE ${CMAKE_SOURCE_DIR}/assets/Resources CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/assets/Resources/*.png)
set(packed_pictures)
foreach(picture IN LISTS pictures)
  set(packed ${web_pictures}/${picture})
  get_filename_component(folder ${packed} DIRECTORY)
  add_custom_command(OUTPUT ${packed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${TUMBRELIX_ZOPFLIPNG} -y -q ${CMAKE_SOURCE_DIR}/assets/Resources/${picture} ${packed}
    DEPENDS ${CMAKE_SOURCE_DIR}/assets/Resources/${picture})
  list(APPEND packed_pictures ${packed})
endforeach()
add_custom_target(web_packed_files DEPENDS ${cut_fonts} ${ogg_sounds} ${packed_pictures})
add_dependencies(tumbrelix web_packed_files)

set(web_page ${CMAKE_SOURCE_DIR}/app/web)
# The optimiser's smallest form of the program: the download is what a phone waits for.
target_link_options(tumbrelix PRIVATE -Oz
  -fexceptions -sUSE_SDL=0 -sALLOW_MEMORY_GROWTH=1 -sFETCH=1 -sFETCH_SUPPORT_INDEXEDDB=0 -lidbfs.js -sFORCE_FILESYSTEM=1
  "-sEXPORTED_FUNCTIONS=_main"
  # SDL's audio calls these from its own JavaScript (a file: the names start with $).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_page}/library-functions.json"
  "-sEXPORTED_RUNTIME_METHODS=ccall"
  "SHELL:--pre-js ${web_page}/tabs.js"
  "SHELL:--pre-js ${web_page}/storage.js"
  "SHELL:--js-library ${web_page}/sound-library.js"
  "SHELL:--js-library ${web_page}/display-library.js"
  "SHELL:--pre-js ${web_page}/sound.js"
  "SHELL:--pre-js ${web_page}/visibility.js"
  "SHELL:--pre-js ${web_page}/offline.js"
  "SHELL:--pre-js ${web_page}/share.js"
  "SHELL:--exclude-file *.wav"
  "SHELL:--exclude-file ${CMAKE_SOURCE_DIR}/assets/Resources/*.png"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets/Resources@/Resources"
  "SHELL:--preload-file ${web_sounds}@/Resources/Audios"
  "SHELL:--preload-file ${web_pictures}@/Resources"
  "SHELL:--preload-file ${web_fonts}@/fonts")
set_property(TARGET tumbrelix APPEND PROPERTY LINK_DEPENDS
  ${web_page}/tabs.js ${web_page}/storage.js ${web_page}/sound-library.js
  ${web_page}/display-library.js ${web_page}/sound.js ${web_page}/visibility.js
  ${web_page}/offline.js ${web_page}/share.js ${web_page}/index.html ${cut_fonts} ${ogg_sounds}
  ${packed_pictures})
# The program and its packed files also gzip-compressed, tighter than a server would on the fly:
# tools/web/serve.py sends these.
add_custom_command(TARGET tumbrelix POST_BUILD
  COMMAND ${CMAKE_COMMAND} -DPAGE=${web_page}/index.html -DOUTPUT=${TUMBRELIX_WEB_OUTPUT}
          -P ${CMAKE_SOURCE_DIR}/cmake/WebPageSizes.cmake
  COMMAND ${TUMBRELIX_ZOPFLI} --i5 ${TUMBRELIX_WEB_OUTPUT}/tumbrelix.wasm
          ${TUMBRELIX_WEB_OUTPUT}/tumbrelix.data ${TUMBRELIX_WEB_OUTPUT}/tumbrelix.js)

# What the page is made of, relative to TUMBRELIX_WEB_OUTPUT: the service worker keeps these.
set(web_program tumbrelix.js tumbrelix.wasm tumbrelix.data)
set(web_icons icons/icon-192.png icons/icon-512.png icons/icon-maskable-512.png)
set(web_files index.html manifest.webmanifest favicon.ico ${web_icons} ${web_program})
list(JOIN web_files "|" web_file_list)
list(TRANSFORM web_icons PREPEND ${web_page}/ OUTPUT_VARIABLE web_icon_sources)
set(web_worker ${TUMBRELIX_WEB_OUTPUT}/service-worker.js)
add_custom_command(OUTPUT ${web_worker}
  COMMAND ${CMAKE_COMMAND} -E copy ${web_page}/manifest.webmanifest ${web_page}/icons/favicon.ico
          ${TUMBRELIX_WEB_OUTPUT}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TUMBRELIX_WEB_OUTPUT}/icons
  COMMAND ${CMAKE_COMMAND} -E copy ${web_icon_sources} ${TUMBRELIX_WEB_OUTPUT}/icons
  COMMAND ${CMAKE_COMMAND} -DFOLDER=${TUMBRELIX_WEB_OUTPUT} "-DFILES=${web_file_list}"
          -DTEMPLATE=${web_page}/service-worker.js -P ${CMAKE_SOURCE_DIR}/cmake/ServiceWorker.cmake
  DEPENDS tumbrelix ${web_page}/manifest.webmanifest
          ${web_page}/icons/favicon.ico ${web_icon_sources} ${web_page}/service-worker.js
          ${CMAKE_SOURCE_DIR}/cmake/ServiceWorker.cmake
  COMMENT "Writing the page and its service worker" VERBATIM)
add_custom_target(tumbrelix_page ALL DEPENDS ${web_worker})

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

# A page of the browser test: the engine's bounded Ogg decoding in the browser.
set(ogg_check ${CMAKE_BINARY_DIR}/ogg-check)
add_executable(ogg_bound_check ${CMAKE_SOURCE_DIR}/tests/web/OggBoundCheck.cpp)
target_link_libraries(ogg_bound_check PRIVATE tumbrelix_engine Vorbis::vorbisenc)
set_target_properties(ogg_bound_check PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${ogg_check})
target_link_options(ogg_bound_check PRIVATE -fexceptions -sUSE_SDL=0 -sALLOW_MEMORY_GROWTH=1
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${web_page}/library-functions.json"
  "SHELL:--js-library ${web_page}/sound-library.js")
add_custom_command(TARGET ogg_bound_check POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/tests/web/ogg-check.html
          ${ogg_check}/index.html)
