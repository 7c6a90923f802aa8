#pragma once
// The BP-e services at the tax authorities, one object per kind of call.
// What differs between the calls (status value, layout, file names,
// service, action, result elements, success codes) is one row of
// cServicosBPe; the classes add what a row cannot say.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "documents/bpe/BPeClass.h"
#include "documents/bpe/BPeServicos.h"
#include "documents/bpe/EventoBPe.h"
#include "documents/bpe/RetConsSitBPe.h"
#include "documents/bpe/RetEventoBPe.h"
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

// Codes of the answers: processed (authorised), cancelled, and a
// reception answer the authority accepted.
bool CStatProcessadoBPe(int32_t AcStat);
bool CStatCanceladoBPe(int32_t AcStat);
bool CStatAceitoBPe(int32_t AcStat);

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
  // The row's result elements.
  std::vector<std::string> ElementosResposta() const override;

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

// ---- reception ----

class TBPeRecepcao : public TBPeWebService {
 public:
  TBPeRecepcao(IComponenteBPeWS& AComponente, IBilhetesBPeWS& ABilhetes);

  void Clear() override;
  void InicializarServico() override;
  void DefinirURL() override;
  void DefinirServicoEAction() override;
  void DefinirDadosMsg() override;
  void SalvarEnvio() override;
  bool TratarResposta() override;
  std::string GerarPrefixoArquivo() override;
  std::string GerarMsgLog() override;

  std::string Lote;
  IBilhetesBPeWS& Bilhetes;
  std::string versao;
  TVozuTipoAmbiente tpAmb = TVozuTipoAmbiente::taProducao;
  std::string verAplic;
  int32_t cStat = 0;
  int32_t cUF = 0;
  std::string xMotivo;
  vero::rtl::TDateTime dhRecbto = 0;
  int32_t TMed = 0;
  std::string Protocolo;
  std::string XMLEnviado;
  DedoVAdConversao::TVersaoBPe VersaoDF = DedoVAdConversao::TVersaoBPe::ve100;
  std::unique_ptr<TRetConsSitBPe> RetornoRecepcao;
};

// ---- consultation by access key ----

class TConsSitBPe {
 public:
  std::string GerarXML() const;

  TVozuTipoAmbiente tpAmb = TVozuTipoAmbiente::taProducao;
  std::string chBPe;
  std::string Versao;
};

class TBPeConsulta : public TBPeWebService {
 public:
  TBPeConsulta(IComponenteBPeWS& AComponente, IBilhetesBPeWS& ABilhetes);

  void Clear() override;
  void DefinirURL() override;
  void DefinirServicoEAction() override;
  void DefinirDadosMsg() override;
  std::string GerarUFSoap() override;
  std::string GerarPrefixoArquivo() override;
  bool TratarResposta() override;
  std::string GerarMsgLog() override;

  const std::string& BPeChave() const { return fBPeChave; }
  // Keeps the digits; "Chave \"...\" inválida." for a wrong key.
  void SetBPeChave(const std::string& AValor);

  bool ExtrairEventos = false;
  IBilhetesBPeWS& Bilhetes;
  std::string Protocolo;
  vero::rtl::TDateTime dhRecbto = 0;
  std::string xMotivo;
  std::string versao;
  TVozuTipoAmbiente tpAmb = TVozuTipoAmbiente::taProducao;
  std::string verAplic;
  int32_t cStat = 0;
  int32_t cUF = 0;
  std::string XMLBPeDFe;
  std::unique_ptr<TProcDFe> protBPe;
  std::unique_ptr<TRetEventoBPeCollection> procEventoBPe;

 private:
  void SalvarEventos(std::string AEventos);
  std::string fBPeChave;
};

// ---- events ----

// Each event of the request goes in an exchange of its own, in order; each
// answer fills that event's return group and file, and the first event
// the authority does not register ends the sending with its reason.
class TBPeEnvEvento : public TBPeWebService {
 public:
  TBPeEnvEvento(IComponenteBPeWS& AComponente, TEventoBPe& AEvento);

  void Clear() override;
  bool Executar() override;
  void DefinirURL() override;
  void DefinirServicoEAction() override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  std::string GerarPrefixoArquivo() override;
  std::string GerarMsgLog() override;
  std::string GerarPathEvento(const std::string& ACNPJ, const std::string& AIE);

  int64_t idLote = 0;
  TEventoBPe& EventoBPe;
  int32_t cStat = 0;
  std::string xMotivo;
  TVozuTipoAmbiente tpAmb = TVozuTipoAmbiente::taProducao;
  std::string CNPJ;
  std::unique_ptr<TRetEventoBPe> EventoRetorno;

 private:
  TInfEventoCollectionItem& Atual();
  int fAtual = 0;
};

// ---- generic sender ----

class TBPeEnvioWebService : public TBPeWebService {
 public:
  explicit TBPeEnvioWebService(IComponenteBPeWS& AComponente);

  void Clear() override;
  void InicializarServico() override;
  void DefinirURL() override;
  void DefinirServicoEAction() override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  // Sends what the caller gives: any XML answer is its result.
  std::vector<std::string> ElementosResposta() const override { return {}; }
  std::string GerarVersaoDadosSoap() override;
  std::string GerarMsgErro(const std::exception& E) override;

  std::string XMLEnvio;
  std::string URLEnvio;
  std::string VersaoDados;
};

// ---- the container ----

class TWebServices : public IBPeServicos {
 public:
  TWebServices(IComponenteBPeWS& AComponente, IBilhetesBPeWS& ABilhetes, TEventoBPe& AEvento);
  ~TWebServices() override;

  // ---- IBPeServicos: the message is that of the last call run ----
  std::string Msg() const override { return fMsg; }
  bool ConsultarSituacao(const std::string& AChave) override;
  std::string ProtocoloConsulta() const override { return Consulta->Protocolo; }
  bool EnviarLoteEventos(int64_t AidLote) override;

  IComponenteBPeWS& Owner;
  std::unique_ptr<TBPeStatusServico> StatusServico;
  std::unique_ptr<TBPeRecepcao> Enviar;
  std::unique_ptr<TBPeConsulta> Consulta;
  std::unique_ptr<TBPeEnvEvento> EnvEvento;
  std::unique_ptr<TBPeEnvioWebService> EnvioWebService;

 private:
  std::string fMsg;
};

}  // namespace vero::documents::bpe
