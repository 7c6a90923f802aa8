// Stand-in for the INI reader until it joins the library; remove it then.
#include "documents/nfse/VozuNFSeXReader.h"

namespace vero::documents::nfse {

bool TNFSeRClass::LerIni() { return false; }

}  // namespace vero::documents::nfse
