#pragma once
// Fills a CT-e model (CT-e, simplified CT-e, CT-e OS or GTV-e) from the
// CT-e INI layout. The keys of each section are the rows of the CT-e field
// tables; what the code here adds is the sequence of sections of each
// document kind, the choices between groups and where a list ends.

#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/vkteConversaoCTe.h"
#include "documents/cte/CTeClass.h"

namespace vero::rtl {
class TCustomIniFile;
}

namespace vero::documents::cte {

class TCTeIniReader {
 public:
  explicit TCTeIniReader(TCTe* ACTe) : FCTe(ACTe) {}

  // The INI text, or the name of a file holding it. Always true; failures
  // are raised, leaving what was read in the model. The model is not
  // cleared first: lists grow.
  bool LerIni(const std::string& AIniString);

  // The configuration's layout version, environment and emission form
  // code: the defaults of "versao", "tpAmb" and "tpEmis".
  TVersaoCTe VersaoDF = TVersaoCTe::ve200;
  VozuDFeConversao::TVozuTipoAmbiente Ambiente = VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  int FormaEmissaoCodigo = 0;

 private:
  using Ini = vero::rtl::TCustomIniFile;
  void LerIde(const Ini& ini);
  void LerCompl(const Ini& ini);
  void LerToma4(const Ini& ini);
  void LerEmit(const Ini& ini);
  void LerRem(const Ini& ini);
  void LerLocColeta(const Ini& ini);
  void LerExped(const Ini& ini);
  void LerReceb(const Ini& ini);
  void LerDest(const Ini& ini);
  void LerVPrest(const Ini& ini);
  void LerComp(const Ini& ini);
  void LerImpostos(const Ini& ini);
  void LerInfCteAnu(const Ini& ini);

  TCTe* FCTe;
};

}  // namespace vero::documents::cte
