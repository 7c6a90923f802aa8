#pragma once
// The monitor's GTIN family: one look-up answered with the product data and
// the registry's status.

#include <cstdint>
#include <string>

#include "monitor/answer/VozuLibResposta.h"
#include "monitor/command/VozuObjetoDFe.h"
#include "services/gtin/VozuGTIN.h"

namespace vero::services {

class TGTINResposta : public vero::monitor::TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  // Section "Consulta".
  TGTINResposta(vero::monitor::TVozuLibRespostaTipo tipo, vero::monitor::TVozuLibCodificacao codificacao);
  void Processar(TVozuGTIN& gtin);

  std::string NCM;
  std::string CEST;
  std::string xProd;
  int32_t cStat = 0;
  int32_t tpGTIN = 0;
  std::string xMotivo;
  vero::rtl::TDateTime dhResp = 0;
};

class TVozuObjetoGTIN : public vero::monitor::TVozuObjetoDFe {
 public:
  TVozuObjetoGTIN(vero::monitor::TMonitorConfig* config, TVozuGTIN& gtin);
  TVozuGTIN& GTIN() const { return *fGTIN; }
  vero::monitor::TVozuLibRespostaTipo TipoResposta() const;

 private:
  TVozuGTIN* fGTIN;
};

}  // namespace vero::services
