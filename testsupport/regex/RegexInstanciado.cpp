// The std::regex instantiations every test program shares (see regex here).
#define VERO_REGEX_INSTANCIAR
#include <regex>
#include <string>

#if defined(__GLIBCXX__) && defined(_GLIBCXX_RELEASE) && _GLIBCXX_RELEASE >= 11 && _GLIBCXX_RELEASE <= 13
#define VERO_REGEX_EXTERNO
#include "RegexInstancias.inc"
#undef VERO_REGEX_EXTERNO
#endif
