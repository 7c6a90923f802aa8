// The INI side of the writer and reader bases: the note as INI text through
// the INI writer, the INI text read into the note, and the plain IBS/CBS
// sections a layout with INI sections of its own may use.

#include <stdexcept>

#include "documents/nfse/VozuNFSeXIniIBSCBS.h"
#include "documents/nfse/VozuNFSeXIniWriter.h"
#include "documents/nfse/VozuNFSeXIniReader.h"
#include "documents/nfse/VozuNFSeXReader.h"
#include "documents/nfse/VozuNFSeXWriter.h"

namespace vero::documents::nfse {

std::string TNFSeWClass::GerarIni() {
  if (NFSe == nullptr) throw std::logic_error("TNFSeWClass::GerarIni sem nota");
  TNFSeIniWriter escritor(*NFSe, Provider);
  escritor.GerarTodasSecoes = Opcoes().GerarTodasSecoes;
  escritor.Documentar = Opcoes().Documentar;
  PrepararIni(escritor);
  return escritor.GerarIni();
}

bool TNFSeRClass::LerIni() {
  if (NFSe == nullptr) throw std::logic_error("TNFSeRClass::LerIni sem nota");
  return LerIniNFSe(Arquivo(), *NFSe, Provider);
}

void TNFSeWClass::GerarINIIBSCBS(vero::rtl::TCustomIniFile& AINIRec, const TIBSCBSDPS& IBSCBS) {
  GerarINIIBSCBSSimples(AINIRec, IBSCBS);
}

void TNFSeWClass::GerarINIIBSCBSValores(vero::rtl::TCustomIniFile& AINIRec, const Tvalorestrib& valores) {
  GerarINIIBSCBSValoresSimples(AINIRec, valores);
}

}  // namespace vero::documents::nfse
