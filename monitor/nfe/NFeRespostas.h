#pragma once
// The NF-e family's answer records: the keys every service answer shares,
// then one record per service, each filled from the component's web
// service after it ran.

#include <cstdint>
#include <string>

#include "foundation/runtime/DateTime.h"
#include "monitor/answer/VozuLibResposta.h"

namespace vero::documents::nfe {
class TVozuNFe;
}

namespace vero::monitor::nfe {

class TLibNFeServiceResposta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  using TVozuLibRespostaBase::TVozuLibRespostaBase;

  // Copies from the component's service; calls nothing, raises nothing.
  virtual void Processar(vero::documents::nfe::TVozuNFe& nfe) = 0;

  std::string Msg;
  std::string Versao;
  std::string tpAmb;
  std::string VerAplic;
  int32_t CStat = 0;
  std::string XMotivo;
  int32_t CUF = 0;
  vero::rtl::TDateTime DhRecbto = 0;
};

// Section "Status".
class TStatusServicoResposta : public TLibNFeServiceResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TStatusServicoResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(vero::documents::nfe::TVozuNFe& nfe) override;

  int32_t TMed = 0;
  vero::rtl::TDateTime DhRetorno = 0;
  std::string XObs;
};

}  // namespace vero::monitor::nfe
