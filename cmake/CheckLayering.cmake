# Fails the build when a layer reaches upwards, an engine module reaches one above it, a module's
# private headers are used from outside it, or a library other than the shared vocabulary (JSON
# and glm) is included above the engine.
# Usage: cmake -DROOT=<source folder> -P CheckLayering.cmake
cmake_minimum_required(VERSION 3.25)

# The engine's modules from the bottom up; modules on one line do not include each other.
set(engine_module_ranks
  platform=0
  core=1
  loop=2
  storage=3 net=3
  resources=4
  render=5 audio=5 physics=5 tween=5
  ui=6
  input=7)

set(problems "")

function(report file message hit)
  file(RELATIVE_PATH shown "${ROOT}" "${file}")
  set(problems "${problems}\n  ${shown}: ${message}: ${hit}" PARENT_SCOPE)
endfunction()

function(sources_of folder out)
  file(GLOB_RECURSE files "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  set(${out} ${files} PARENT_SCOPE)
endfunction()

function(check_folder folder regex message)
  sources_of(${folder} files)
  foreach(file IN LISTS files)
    file(STRINGS "${file}" hits REGEX "${regex}")
    foreach(hit IN LISTS hits)
      report("${file}" "${message}" "${hit}")
    endforeach()
  endforeach()
  set(problems "${problems}" PARENT_SCOPE)
endfunction()

function(rank_of module out)
  set(${out} "" PARENT_SCOPE)
  foreach(entry IN LISTS engine_module_ranks)
    if(entry MATCHES "^${module}=([0-9]+)$")
      set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

# Every engine module includes only modules below it.
function(check_module_order)
  sources_of(engine files)
  foreach(file IN LISTS files)
    file(RELATIVE_PATH inside "${ROOT}/engine" "${file}")
    if(NOT inside MATCHES "^([a-z]+)/")
      continue()  # the engine's own top, above every module
    endif()
    set(module ${CMAKE_MATCH_1})
    rank_of(${module} rank)
    if(rank STREQUAL "")
      report("${file}" "a module that has no place in the engine's order" "${module}")
      continue()
    endif()
    file(STRINGS "${file}" includes REGEX "#include *\"engine/[a-z]+/")
    foreach(include IN LISTS includes)
      string(REGEX MATCH "engine/([a-z]+)/" ignored "${include}")
      set(used ${CMAKE_MATCH_1})
      if(used STREQUAL module)
        continue()
      endif()
      rank_of(${used} used_rank)
      if(used_rank STREQUAL "" OR NOT used_rank LESS rank)
        report("${file}" "${module} includes a module that is not below it" "${include}")
      endif()
    endforeach()
  endforeach()
  set(problems "${problems}" PARENT_SCOPE)
endfunction()

# A module's internal/ headers are its own and its tests' (and the benchmarks', which measure
# them against the libraries, and engine/Engine.cpp, which makes the modules' systems); its
# shared/ headers are for the rest of the engine and its tests, never for the layers above.
function(check_private_headers)
  set(files "")
  foreach(folder IN ITEMS engine Valtrane Scripts app tools/simulate bench fuzz tests)
    sources_of(${folder} found)
    list(APPEND files ${found})
  endforeach()
  foreach(file IN LISTS files)
    file(RELATIVE_PATH shown "${ROOT}" "${file}")
    if(shown MATCHES "^tests/layering/")
      continue()  # the check's own examples of broken rules
    endif()
    file(STRINGS "${file}" includes REGEX "#include *\"engine/[a-z]+/(internal|shared)/")
    foreach(include IN LISTS includes)
      string(REGEX MATCH "engine/([a-z]+)/(internal|shared)/" ignored "${include}")
      set(owner ${CMAKE_MATCH_1})
      if(CMAKE_MATCH_2 STREQUAL "internal")
        if(NOT shown MATCHES "^((tests/)?engine/${owner}/|bench/|engine/Engine\\.cpp$)")
          report("${file}" "only ${owner} and its tests include its internal headers" "${include}")
        endif()
      elseif(NOT shown MATCHES "^(tests/)?engine/")
        report("${file}" "only the engine and its tests include a module's shared headers" "${include}")
      endif()
    endforeach()
  endforeach()
  set(problems "${problems}" PARENT_SCOPE)
endfunction()

# Processes, pipes and sockets are for tools; the layers stay portable to the browser.
set(posix_headers "#include *<(unistd|poll|fcntl|spawn|signal|netdb|sys/[a-z_]+|netinet/[a-z_]+|arpa/[a-z_]+)\\.h>")

check_folder(engine "#include *[\"<](Valtrane|Scripts|tools|app)/" "the engine includes a layer above it")
check_folder(Valtrane "#include *[\"<](Scripts|tools|app)/" "the framework includes a layer above it")
check_folder(Scripts "#include *[\"<](tools|app)/" "the game includes a tool or the program")
foreach(layer IN ITEMS Valtrane Scripts)
  check_folder(${layer} "#include *[<\"](SDL|box2d/|sqlite3|curl/|spdlog/)" "only the engine may include platform libraries")
endforeach()

# JSON (nlohmann) and glm are the vocabulary every layer shares: the engine's public headers
# hand their types up (its vectors and rotations are glm's, its asset readers take JSON), and
# the game's files are JSON. Both are header-only, keep no state and build the same in the
# page. Above the engine, any other library that a path names stays out.
set(shared_vocabulary "nlohmann|glm")
function(check_vocabulary folder)
  sources_of(${folder} files)
  foreach(file IN LISTS files)
    file(STRINGS "${file}" hits REGEX "#include *<[^>]+/")
    foreach(hit IN LISTS hits)
      if(NOT hit MATCHES "#include *<(${shared_vocabulary})/" AND NOT hit MATCHES "${posix_headers}")
        report("${file}" "above the engine only JSON and glm are shared" "${hit}")
      endif()
    endforeach()
  endforeach()
  set(problems "${problems}" PARENT_SCOPE)
endfunction()
foreach(layer IN ITEMS Valtrane Scripts app tools/simulate)
  check_vocabulary(${layer})
endforeach()
foreach(layer IN ITEMS engine Valtrane Scripts)
  check_folder(${layer} "${posix_headers}" "only tools may include POSIX process and socket headers")
endforeach()
# The engine is made by programs and test fixtures, never by the engine's modules or the layers
# that run inside it.
set(inside_the_engine Valtrane Scripts tools/simulate)
foreach(entry IN LISTS engine_module_ranks)
  string(REGEX REPLACE "=.*" "" module "${entry}")
  list(APPEND inside_the_engine engine/${module})
endforeach()
foreach(folder IN LISTS inside_the_engine)
  check_folder(${folder} "#include *\"engine/Engine\\.h\"" "only programs and tests make the engine")
endforeach()
check_module_order()
check_private_headers()

if(problems)
  message(FATAL_ERROR "The layering is broken:${problems}")
endif()
