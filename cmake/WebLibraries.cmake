# The browser build's libraries, built static by tools/web/deps.sh.
# SDL2_image decodes and writes PNG with its own stb_image and miniz, yet its package still
# asks for libpng: an empty stand-in answers.
add_library(PNG::PNG INTERFACE IMPORTED)

# The static packages name their targets X-static; the game links the plain names.
function(tumbrelix_static_names)
  foreach(name IN ITEMS SDL2::SDL2 SDL2_image::SDL2_image SDL2_mixer::SDL2_mixer
                        SDL2_ttf::SDL2_ttf)
    if(NOT TARGET ${name} AND TARGET ${name}-static)
      add_library(${name} ALIAS ${name}-static)
    endif()
  endforeach()
endfunction()

# Header-only libraries the desktop finds in the system's include folder: copied apart, so that
# no other desktop header is seen by the browser's compiler.
set(TUMBRELIX_WEB_GLM /usr/include/glm CACHE PATH "GLM's headers (libglm-dev)")
file(COPY ${TUMBRELIX_WEB_GLM} DESTINATION ${CMAKE_BINARY_DIR}/web-include)
include_directories(SYSTEM ${CMAKE_SOURCE_DIR}/cmake/web-include ${CMAKE_BINARY_DIR}/web-include)
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine)
