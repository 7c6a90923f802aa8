# cmake -DENTRADA=<file> -DSAIDA=<file.cpp> -DNAMESPACE=<ns> -DSIMBOLO=<name> -P EmbedText.cmake
# Writes a .cpp defining `extern const char* const <name>` holding the file's
# text, so a data file kept in the tree becomes a built-in resource.
file(READ "${ENTRADA}" _texto)
string(FIND "${_texto}" ")vero_recurso\"" _conflito)
if(NOT _conflito EQUAL -1)
  message(FATAL_ERROR "${ENTRADA} holds the raw-string delimiter")
endif()
file(WRITE "${SAIDA}.tmp"
  "// Generated from ${ENTRADA}; edit that file.\n"
  "namespace ${NAMESPACE} {\n"
  "extern const char* const ${SIMBOLO};\n"
  "const char* const ${SIMBOLO} = R\"vero_recurso(${_texto})vero_recurso\";\n"
  "}  // namespace ${NAMESPACE}\n")
file(COPY_FILE "${SAIDA}.tmp" "${SAIDA}" ONLY_IF_DIFFERENT)
file(REMOVE "${SAIDA}.tmp")
