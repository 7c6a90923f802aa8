#pragma once
// The monitor's IBGE family: municipalities by code or by the beginning of
// their name, one answer record per municipality.

#include <string>

#include "monitor/answer/VozuLibResposta.h"
#include "monitor/command/VozuObjetoDFe.h"
#include "services/ibge/VozuIBGE.h"

namespace vero::services {

class TLibIBGEResposta : public vero::monitor::TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  // Section "Cidade" followed by the number, from 1.
  TLibIBGEResposta(int numero, vero::monitor::TVozuLibRespostaTipo tipo, vero::monitor::TVozuLibCodificacao codificacao);
  void Processar(const TVozuIBGECidade& cidade);

  std::string UF;
  std::string CodUF;
  std::string Municipio;
  std::string CodMunicipio;
  std::string Area;
};

class TVozuObjetoIBGE : public vero::monitor::TVozuObjetoDFe {
 public:
  TVozuObjetoIBGE(vero::monitor::TMonitorConfig* config, TVozuIBGE& ibge);

  TVozuIBGE& IBGE() const { return *fIBGE; }
  // The records of the municipalities found, one after the other.
  void Responder();

 private:
  TVozuIBGE* fIBGE;
};

}  // namespace vero::services
