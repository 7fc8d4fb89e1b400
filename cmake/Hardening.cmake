# The hardening Debian builds its packages with: stack protection, programs
# that load at any address, and a relocation table made read-only once the
# program has bound it at start. The optimised builds also fortify the string
# and memory functions; the sanitizers' builds do without, as the fortified
# functions would hide faults from them and need optimisation anyway. Only
# for Linux programs: a web page's WebAssembly has none of these.
if(NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
  return()
endif()
include(CheckPIESupported)
check_pie_supported()
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_compile_options(-fstack-protector-strong)
add_link_options(-Wl,-z,relro,-z,now)
if(NOT STARWREST_SANITIZE AND NOT STARWREST_FUZZ)
  add_compile_definitions($<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:_FORTIFY_SOURCE=2>)
endif()
