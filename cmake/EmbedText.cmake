# Turns a text file into a C++ raw string literal, included by the page store.
file(READ ${INPUT} CONTENT)
string(LENGTH "${CONTENT}" LEN)
set(OUT "// Generated from the page store; do not edit.\n")
# Raw string pieces of at most 4000 bytes keep every compiler happy.
set(POS 0)
while(POS LESS LEN)
  string(SUBSTRING "${CONTENT}" ${POS} 4000 PIECE)
  string(APPEND OUT "R\"STARWRESTPAGES(${PIECE})STARWRESTPAGES\"\n")
  math(EXPR POS "${POS} + 4000")
endwhile()
file(WRITE ${OUTPUT} "${OUT}")
