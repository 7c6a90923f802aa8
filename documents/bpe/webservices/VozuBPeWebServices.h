#pragma once
// The BP-e services at the tax authorities, one object per kind of call.
// What differs between the calls (status value, layout, file names,
// service, action, result elements, success codes) is one row of
// cServicosBPe; the classes add what a row cannot say.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "documents/bpe/BPeServicos.h"
#include "documents/bpe/VozuBPeConfiguracoes.h"
#include "documents/core/DedoVAdConversao.h"
#include "documents/core/VozuDFeConversao.h"
#include "documents/core/dfe/VozuDFeWebService.h"
#include "documents/core/xml/DFeSSLTipos.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents {
class TVozuDFe;
}

namespace vero::documents::bpe {

using DedoVAdConversao::TLayOutBPe;
using VozuDFeConversao::TVozuTipoAmbiente;

// One call of the family as the authority publishes it.
struct TServicoBPe {
  const char* Classe;
  // The component's status while the call runs.
  uint8_t Status;
  TLayOutBPe Layout;
  const char* ArqEnv;
  const char* ArqResp;
  // Appended to the wsdl address; the action adds its suffix.
  const char* Servico;
  const char* Acao;
  // The answer's result elements, the first found wins.
  std::initializer_list<const char*> Resultado;
  // Codes of a successful answer; empty: decided by the call.
  std::initializer_list<int32_t> Sucesso;
};

// Keyed by the call class's name.
const TServicoBPe& ServicoBPe(const std::string& AClasse);
bool SucessoBPe(const TServicoBPe& AServico, int32_t AcStat);

// The shared virtual authoriser's host, as its sections of the services
// INI name it: its status answers get the one-hour correction.
inline constexpr const char* cHostSVRS = "svrs.rs.gov.br";

class TBPeWebService : public TDFeWebService {
 public:
  TBPeWebService(IComponenteBPeWS& AComponente, const char* AClasse);

  std::string ClassName() const override { return fServico->Classe; }

  void Clear() override;
  void InicializarServico() override;
  void DefinirURL() override;
  void DefinirServicoEAction() override;
  void FinalizarServico() override;
  std::string GerarVersaoDadosSoap() override;

  uint8_t Status = 0;
  TLayOutBPe Layout = TLayOutBPe::LayBPeStatusServico;

 protected:
  IComponenteBPeWS& BPe() { return fComponente; }
  TConfiguracoesBPe& ConfiguracoesBPe() { return fComponente.ConfiguracoesBPe(); }
  const TServicoBPe& Descricao() const { return *fServico; }
  // The row's status, layout and file names.
  void AplicarLinha();
  // The content of the row's first result element found in the answer.
  std::string Resultado() const;

 private:
  IComponenteBPeWS& fComponente;
  const TServicoBPe* fServico;
  TSSLType fSSLTypeAnterior = TSSLType::LT_TLSv1_2;
  std::string fElementoCabecalhoAnterior;
};

// ---- status ----

class TBPeStatusServico : public TBPeWebService {
 public:
  explicit TBPeStatusServico(IComponenteBPeWS& AComponente);

  void Clear() override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  std::string GerarMsgLog() override;
  std::string GerarMsgErro(const std::exception& E) override;

  std::string versao;
  TVozuTipoAmbiente tpAmb = TVozuTipoAmbiente::taProducao;
  std::string verAplic;
  int32_t cStat = 0;
  std::string xMotivo;
  int32_t cUF = 0;
  vero::rtl::TDateTime dhRecbto = 0;
  int32_t TMed = 0;
  vero::rtl::TDateTime dhRetorno = 0;
  std::string xObs;
};

}  // namespace vero::documents::bpe
