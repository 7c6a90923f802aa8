# What the executable exports to one of our modules whose code calls the
# program's: the program's own symbols (namespace vero) that the module
# leaves undefined or defines only weakly (inline functions' statics, vtables,
# type information: one copy for both, the executable's).
#   NM        the nm program
#   MODULO    the module, linked
#   LISTA     the linker's dynamic list written, every such symbol
#   EXTERNOS  the linker script written: the undefined ones, which the
#             executable's link must take out of the archives even when
#             nothing of its own calls them
execute_process(COMMAND "${NM}" -D --format=posix "${MODULO}"
                OUTPUT_VARIABLE _saida RESULT_VARIABLE _rc)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "${NM} failed on ${MODULO}")
endif()
string(REPLACE "\n" ";" _linhas "${_saida}")
set(_lista "{\n")
set(_externos "")
foreach(_linha IN LISTS _linhas)
  if(_linha MATCHES "^([^ ]+) ([A-Za-z])")
    set(_nome "${CMAKE_MATCH_1}")
    set(_tipo "${CMAKE_MATCH_2}")
    if(NOT _nome MATCHES "4vero")
      continue()
    endif()
    if(_tipo STREQUAL "U")
      string(APPEND _lista "  \"${_nome}\";\n")
      string(APPEND _externos "EXTERN(\"${_nome}\")\n")
    elseif(_tipo MATCHES "^[WVu]$")
      string(APPEND _lista "  \"${_nome}\";\n")
    endif()
  endif()
endforeach()
string(APPEND _lista "};\n")
# Rewritten only when changed: the executable relinks only then.
foreach(_par IN ITEMS "LISTA;_lista" "EXTERNOS;_externos")
  list(GET _par 0 _arquivo)
  list(GET _par 1 _texto)
  set(_antigo "")
  if(EXISTS "${${_arquivo}}")
    file(READ "${${_arquivo}}" _antigo)
  endif()
  if(NOT _antigo STREQUAL "${${_texto}}")
    file(WRITE "${${_arquivo}}" "${${_texto}}")
  endif()
endforeach()
