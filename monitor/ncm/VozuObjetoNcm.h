#pragma once
// The monitor's NCM family over the NCM table, and its answers: plain lines
// for the searches, or the record of the found entries.

#include <memory>
#include <string>

#include "foundation/runtime/StringList.h"
#include "monitor/answer/VozuLibResposta.h"
#include "monitor/command/VozuObjetoDFe.h"
#include "services/ncm/VozuNCMs.h"

namespace vero::services {

class TNCMsRespostaSimples {
 public:
  vero::rtl::TStringList Linhas;
};

class TNCMsRespostaExtendido : public vero::monitor::TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  // Section "NCMs".
  TNCMsRespostaExtendido(vero::monitor::TVozuLibRespostaTipo tipo, vero::monitor::TVozuLibCodificacao codificacao);
  int32_t Quantidade = 0;
  // The component's NCMsFiltrados, not owned.
  const TVozuNCMsList* Items = nullptr;
};

class TNCMsRespostaFactory {
 public:
  TNCMsRespostaFactory(bool extendido, vero::monitor::TVozuLibRespostaTipo tipo,
                       vero::monitor::TVozuLibCodificacao codificacao);
  void Processar(const TVozuNCMs& ncms);
  std::string Gerar() const;

 private:
  bool fExtendido;
  std::unique_ptr<TNCMsRespostaSimples> fSimples;
  std::unique_ptr<TNCMsRespostaExtendido> fExtendidoResp;
};

class TVozuObjetoNcm : public vero::monitor::TVozuObjetoDFe {
 public:
  TVozuObjetoNcm(vero::monitor::TMonitorConfig* config, TVozuNCMs& ncms);
  TVozuNCMs& NCMs() const { return *fNCMs; }
  vero::monitor::TVozuLibRespostaTipo TipoResposta() const;

 private:
  TVozuNCMs* fNCMs;
};

}  // namespace vero::services
