# Turns a file into the bytes of a C++ array initialiser, included where the
# program needs the file's contents without reading it from disk.
file(READ ${INPUT} CONTENT HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," BYTES "${CONTENT}")
get_filename_component(NAME ${INPUT} NAME)
set(OUT "// Generated from ${NAME}; do not edit.\n")
# Sixteen bytes a line, of five characters each.
string(LENGTH "${BYTES}" LENGTH)
foreach(START RANGE 0 ${LENGTH} 80)
  string(SUBSTRING "${BYTES}" ${START} 80 LINE)
  if(NOT LINE STREQUAL "")
    string(APPEND OUT "${LINE}\n")
  endif()
endforeach()
file(WRITE ${OUTPUT} "${OUT}")
