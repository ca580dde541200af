# Writes the page into OUTPUT with the sizes of the files it fetches, which the page shows its
# progress by: cmake -DPAGE=index.html -DOUTPUT=folder -P WebPageSizes.cmake
set(sizes)
foreach(name IN ITEMS tumbrelix.wasm tumbrelix.data tumbrelix.js)
  file(SIZE ${OUTPUT}/${name} bytes)
  list(APPEND sizes "\"${name}\": ${bytes}")
endforeach()
list(JOIN sizes ", " sizes)
file(READ ${PAGE} page)
string(REPLACE "@TUMBRELIX_PAGE_FILES@" "{${sizes}}" page "${page}")
file(WRITE ${OUTPUT}/index.html "${page}")
