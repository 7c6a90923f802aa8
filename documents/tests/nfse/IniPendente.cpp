// Stand-ins for the INI writer and reader until they join the library; remove it then.
#include "documents/nfse/VozuNFSeXReader.h"

namespace vero::documents::nfse {

bool TNFSeRClass::LerIni() { return false; }
std::string TNFSeWClass::GerarIni() { return "[IniPendente]"; }

}  // namespace vero::documents::nfse
