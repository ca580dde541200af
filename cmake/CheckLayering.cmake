# Fails the build when a layer reaches upwards or a library type leaks out of the engine.
function(check_folder folder regex message)
  file(GLOB_RECURSE files "${ROOT}/${folder}/*.h" "${ROOT}/${folder}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${file}" hits REGEX "${regex}")
    if(hits)
      message(FATAL_ERROR "${file}: ${message}: ${hits}")
    endif()
  endforeach()
endfunction()

# Processes, pipes and sockets are for tools; the layers stay portable to the browser.
set(posix_headers "#include *<(unistd|poll|fcntl|spawn|signal|netdb|sys/[a-z_]+|netinet/[a-z_]+|arpa/[a-z_]+)\\.h>")

check_folder(engine "#include *[\"<](Valtrane|Scripts|tools|app)/" "the engine includes a layer above it")
check_folder(Valtrane "#include *[\"<](Scripts|tools|app)/" "the framework includes a layer above it")
check_folder(Scripts "#include *[\"<](tools|app)/" "the game includes a tool or the program")
foreach(layer IN ITEMS Valtrane Scripts)
  check_folder(${layer} "#include *[<\"](SDL|box2d/|sqlite3|curl/)" "only the engine may include platform libraries")
endforeach()
foreach(layer IN ITEMS engine Valtrane Scripts)
  check_folder(${layer} "${posix_headers}" "only tools may include POSIX process and socket headers")
endforeach()
