#pragma once
// Fills a manifest from the MDF-e INI layout (text, or the name of a file
// holding it). The keys of each section are the rows of MDFeIniCampos.h;
// what the code adds is the order of the sections, the modal chosen, the
// conditions between keys and where each list ends.

#include <cstdint>
#include <string>

#include "documents/core/vkmdfeConversaoMDFe.h"
#include "documents/mdfe/MDFeClass.h"

namespace vero::rtl {
class TCustomIniFile;
}

namespace vero::documents::mdfe {

class TMDFeIniReader {
 public:
  explicit TMDFeIniReader(TMDFe* AOwner) : FMDFe(AOwner) {}

  // Always true; failures are raised and leave what was read in the model.
  // The model is not cleared: lists grow.
  bool LerIni(const std::string& AIniString);

  // The configured layout version and emission form code: the defaults of
  // "versao" and "tpEmis".
  TVersaoMDFe VersaoDF = TVersaoMDFe::ve300;
  int32_t tpEmis = 1;

  TMDFe* MDFe() const { return FMDFe; }

 private:
  using Ini = vero::rtl::TCustomIniFile;
  void LerIde(const Ini& ini);
  void LerRodo(const Ini& ini);
  void LerInfPag(const Ini& ini);
  void LerVeiculos(const Ini& ini);
  void LerAquav(const Ini& ini);
  void LerFerrov(const Ini& ini);
  void LerInfDoc(const Ini& ini);
  void LerSeg(const Ini& ini);
  void LerFechamento(const Ini& ini);

  TMDFe* FMDFe;
};

}  // namespace vero::documents::mdfe
