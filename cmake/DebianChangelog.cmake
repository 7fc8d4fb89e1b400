# Writes the released versions of CHANGELOG.md as a Debian changelog:
# cmake -DINPUT=CHANGELOG.md -DOUTPUT=changelog -DPACKAGE=starwrest
#       -DMAINTAINER="Name <address>" -P DebianChangelog.cmake
# A version is a heading "## 1.1.0 (2026-12-23)", its changes the items
# "- ..." below it, continued on indented lines. The unreleased changes wait
# for the version that releases them.

# The day of the week of a date (Zeller's congruence), as a changelog names it.
function(weekday year month day result)
  if(month LESS 3)
    math(EXPR month "${month} + 12")
    math(EXPR year "${year} - 1")
  endif()
  math(EXPR index "(${day} + 13 * (${month} + 1) / 5 + ${year} + ${year} / 4 - ${year} / 100 + ${year} / 400) % 7")
  set(names Sat Sun Mon Tue Wed Thu Fri)
  list(GET names ${index} name)
  set(${result} ${name} PARENT_SCOPE)
endfunction()

function(trailer year month day result)
  weekday(${year} ${month} ${day} name)
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  math(EXPR index "${month} - 1")
  list(GET months ${index} monthName)
  set(${result} "\n\n -- ${MAINTAINER}  ${name}, ${day} ${monthName} ${year} 12:00:00 +0000\n" PARENT_SCOPE)
endfunction()

file(STRINGS ${INPUT} lines)
set(out "")
set(inVersion FALSE)
set(closing "")
foreach(line IN LISTS lines)
  if(line MATCHES "^## ([0-9.]+) \\(([0-9]+)-([0-9]+)-([0-9]+)\\)$")
    string(APPEND out "${closing}")
    if(NOT out STREQUAL "")
      string(APPEND out "\n")
    endif()
    string(APPEND out "${PACKAGE} (${CMAKE_MATCH_1}) unstable; urgency=medium\n")
    math(EXPR month "${CMAKE_MATCH_3}")
    math(EXPR day "${CMAKE_MATCH_4}")
    trailer(${CMAKE_MATCH_2} ${month} ${day} closing)
    set(inVersion TRUE)
  elseif(line MATCHES "^## ")
    set(inVersion FALSE)
  elseif(inVersion AND line MATCHES "^- (.*)$")
    string(APPEND out "\n  * ${CMAKE_MATCH_1}")
  elseif(inVersion AND line MATCHES "^  (.*)$")
    string(APPEND out "\n    ${CMAKE_MATCH_1}")
  endif()
endforeach()
string(APPEND out "${closing}")
file(WRITE ${OUTPUT} "${out}")
