# Box2D 2.4.1 as Debian's source package holds it (third_party/box2d/README.md), built with the
# game on every platform and with the game's flags, so that the desktop and the page step the
# same bits. Defines box2d::box2d and tumbrelix_stable_math, the engine's portable libm.
add_library(tumbrelix_stable_math STATIC ${CMAKE_SOURCE_DIR}/engine/platform/StableMath.cpp)
target_include_directories(tumbrelix_stable_math PUBLIC ${CMAKE_SOURCE_DIR})

set(box2d_root ${CMAKE_SOURCE_DIR}/third_party/box2d)
file(GLOB_RECURSE box2d_sources CONFIGURE_DEPENDS ${box2d_root}/src/*.cpp)
add_library(box2d STATIC ${box2d_sources})
add_library(box2d::box2d ALIAS box2d)
target_include_directories(box2d SYSTEM PUBLIC ${box2d_root}/include)
target_include_directories(box2d PRIVATE ${box2d_root}/src)
# Every file that sees Box2D's inline functions must call the same sines as Box2D itself.
target_compile_options(box2d PUBLIC
  "SHELL:-include ${CMAKE_SOURCE_DIR}/third_party/Box2DStableMath.h")
target_link_libraries(box2d PUBLIC tumbrelix_stable_math)
# Its warnings are upstream's to mend.
target_compile_options(box2d PRIVATE -w)
set_target_properties(box2d PROPERTIES COMPILE_WARNING_AS_ERROR OFF)
