#pragma once
// What the IBS/CBS sections of the INI layout offer besides the writer's
// and reader's own operations: the test of whether the issuer's group is
// filled, and the plain form of the issuer's sections for layouts that
// write INI sections of their own (no documentation, no blank-line marks,
// no tests, no national side: the caller decides whether to call it).

#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/VozuNFSeXWriter.h"
#include "foundation/runtime/IniFile.h"

namespace vero::documents::nfse {

void GerarINIIBSCBSSimples(vero::rtl::TCustomIniFile& ini, const TIBSCBSDPS& g);
void GerarINIIBSCBSValoresSimples(vero::rtl::TCustomIniFile& ini, const Tvalorestrib& v);

}  // namespace vero::documents::nfse
