/*
 * Declares the objects through which a program puts questions to the MDF-e authority. The caller
 * sets input fields, runs Executar and reads the outcome from public fields and Msg.
 * TMDFeWebService ties a service to its table row and to the owning component, while the derived
 * classes override the steps that choose the address, write the request and read the answer.
 * TWebServices builds one object of each service over the same owner, so sends, queries and events
 * work on the component's own manifests and event lot. The owner is held by plain pointer and must
 * outlive them.
 */
#pragma once
// The MDF-e services at the tax authorities, one object per kind of call,
// and their container, which the MDF-e component reaches through
// IMDFeServicos. What differs between the services (status, layout, file
// names, service, action, result element, success codes) is one row of
// cServicosMDFe; the classes add what a row cannot say.

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "documents/core/dfe/DistDFeInt.h"
#include "documents/core/dfe/ProcDFe.h"
#include "documents/core/dfe/RetEnvioDFe.h"
#include "documents/core/dfe/VozuDFeWebService.h"
#include "documents/mdfe/EventoMDFe.h"
#include "documents/mdfe/MDFeServicos.h"
#include "documents/mdfe/RetEventoMDFe.h"
#include "documents/mdfe/VozuMDFe.h"
#include "documents/mdfe/VozuMDFeManifestos.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::mdfe {

using VozuDFeConversao::TVozuTipoAmbiente;

// One service of the family as the authority publishes it.
struct TServicoMDFe {
  // Serves both as the look-up key and as the text ClassName returns, so it has to equal the name
  // a constructor passes, such as TMDFeConsulta.
  const char* Classe;
  TStatusMDFe Status;
  TLayOutMDFe Layout;
  const char* ArqEnv;
  const char* ArqResp;
  // Appended to the wsdl address; the action adds its suffix.
  const char* Servico;
  const char* Acao;
  // The answer's result elements, the first found wins.
  std::initializer_list<const char*> Resultado;
  // Codes of a successful answer; empty: decided by the service.
  std::initializer_list<int32_t> Sucesso;
};

// Keyed by the service class's name.
const TServicoMDFe& ServicoMDFe(const std::string& AClasse);
// The query, event and distribution services call this after filling their status fields, so a
// refused answer still leaves its code and reason to read.
bool SucessoMDFe(const TServicoMDFe& AServico, int32_t AcStat);

class TMDFeWebService : public TDFeWebService {
 public:
  // AClasse picks the table row. A derived constructor such as TMDFeConsulta's calls Clear itself,
  // because a virtual call made while this base is being built would not reach the derived
  // version.
  explicit TMDFeWebService(TVozuMDFe* AOwner, const char* AClasse = "TMDFeStatusServico");

  std::string ClassName() const override { return fServico->Classe; }

  void Clear() override;
  void InicializarServico() override;
  void DefinirServicoEAction() override;
  void DefinirURL() override;
  void FinalizarServico() override;
  std::string GerarVersaoDadosSoap() override;
  // The row's result elements.
  std::vector<std::string> ElementosResposta() const override;

  TStatusMDFe Status = TStatusMDFe::stMDFeOcioso;
  TLayOutMDFe Layout = TLayOutMDFe::LayMDFeStatusServico;

 protected:
  // Dereferences the owner without a test, so a service needs a non-null AOwner.
  TVozuMDFe& MDFe() { return *FPMDFe; }
  TConfiguracoesMDFe& ConfiguracoesMDFe() { return FPMDFe->Configuracoes(); }
  std::string NameSpace() { return FPMDFe->ObterNameSpaceURI(); }
  const TServicoMDFe& Descricao() const { return *fServico; }
  // The row's file names, status and layout.
  void AplicarLinha();
  std::string Resultado() const;
  // Service table look-up for a UF code, "0.00" version text.
  void LerParametros(int32_t AcUF, TVozuTipoAmbiente AtpAmb, double AVersao);

 private:
  TVozuMDFe* FPMDFe;
  // Points to a row that has to outlive the service. The row's initializer_list members do not own
  // their elements, so a copy of a row would still refer to the same arrays.
  const TServicoMDFe* fServico;
};

// ---- status ----

class TMDFeStatusServico : public TMDFeWebService {
 public:
  explicit TMDFeStatusServico(TVozuMDFe* AOwner);

  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  std::string GerarMsgLog() override;
  std::string GerarMsgErro(const std::exception& E) override;
  void Clear() override;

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

// ---- sending ----

class TMDFeRecepcao : public TMDFeWebService {
 public:
  TMDFeRecepcao(TVozuMDFe* AOwner, TManifestos* AManifestos);

  void InicializarServico() override;
  void DefinirURL() override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  std::string GerarMsgLog() override;
  std::string GerarPrefixoArquivo() override;
  void Clear() override;

  std::string Lote() const;
  void SetLote(const std::string& AValue) { fLote = AValue; }
  std::string Recibo() const;

  // Borrowed: the container passes the component's own collection, the same one the receipt and
  // situation services get.
  TManifestos* Manifestos;
  // Envia sets the mode and the lot after Clear, so neither depends on what Clear leaves behind.
  bool Sincrono = true;
  TVersaoMDFe VersaoDF = TVersaoMDFe::ve300;
  std::string versao;
  TVozuTipoAmbiente tpAmb = TVozuTipoAmbiente::taProducao;
  std::string verAplic;
  int32_t cStat = 0;
  int32_t cUF = 0;
  std::string xMotivo;
  vero::rtl::TDateTime dhRecbto = 0;
  int32_t TMed = 0;
  std::string Protocolo;
  std::string MsgUnZip;
  std::unique_ptr<TRetConsSitMDFe> MDFeRetornoSincrono;

 private:
  std::string fLote, fRecibo;
};

// ---- lot result and receipt ----

class TMDFeRetRecepcao : public TMDFeWebService {
 public:
  TMDFeRetRecepcao(TVozuMDFe* AOwner, TManifestos* AManifestos);

  void InicializarServico() override;
  void DefinirURL() override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  // Empty on purpose of the override: the base class's closing step does not run for this service.
  void FinalizarServico() override {}
  std::string GerarMsgLog() override;
  std::string GerarPrefixoArquivo() override;
  void Clear() override;
  bool Executar() override;

  std::string Recibo() const;
  // Envia calls this once the service has been cleared, since the receipt comes from the send just
  // answered.
  void SetRecibo(const std::string& AValue) { fRecibo = AValue; }

  // The waits between queries; tests give one that only records them.
  std::function<void(uint32_t AMilissegundos)> Aguardar;

  TManifestos* Manifestos;
  std::string versao;
  TVozuTipoAmbiente tpAmb = TVozuTipoAmbiente::taProducao;
  std::string verAplic;
  int32_t cStat = 0, cUF = 0, cMsg = 0;
  std::string xMotivo, xMsg;
  std::string ChaveMDFe, Protocolo;
  TVersaoMDFe VersaoDF = TVersaoMDFe::ve300;
  std::unique_ptr<TRetConsReciDFe> MDFeRetorno;

 private:
  bool TratarRespostaFinal();
  std::string fRecibo;
};

// Asks by the receipt written into Recibo. The container creates this object but none of its own
// methods runs it, so callers use it directly.
class TMDFeRecibo : public TMDFeWebService {
 public:
  TMDFeRecibo(TVozuMDFe* AOwner, TManifestos* AManifestos);

  void InicializarServico() override;
  void DefinirURL() override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  std::string GerarMsgLog() override;
  std::string GerarPrefixoArquivo() override;
  void Clear() override;

  TManifestos* Manifestos;
  std::string Recibo;
  std::string versao;
  TVozuTipoAmbiente tpAmb = TVozuTipoAmbiente::taProducao;
  std::string verAplic;
  int32_t cStat = 0, cUF = 0, cMsg = 0;
  std::string xMotivo, xMsg;
  TVersaoMDFe VersaoDF = TVersaoMDFe::ve300;
  std::unique_ptr<TRetConsReciDFe> RetConsReciDFe;
};

// ---- situation query ----

class TMDFeConsulta : public TMDFeWebService {
 public:
  // AManifestos may be null or empty; the query then works on the key alone and updates no
  // document.
  TMDFeConsulta(TVozuMDFe* AOwner, TManifestos* AManifestos);

  void DefinirURL() override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  std::string GerarMsgLog() override;
  std::string GerarUFSoap() override;
  std::string GerarPrefixoArquivo() override;
  void Clear() override;

  const std::string& MDFeChave() const { return fMDFeChave; }
  // Keeps the digits; "Chave \"...\" inválida." for a wrong key.
  void SetMDFeChave(const std::string& AValue);

  TManifestos* Manifestos;
  // Not reset by Clear, so it can be set before the run.
  bool ExtrairEventos = false;
  // An event's protocol if the answer holds a cancellation or closing, otherwise the manifest's
  // own.
  std::string Protocolo;
  vero::rtl::TDateTime DhRecbto = 0;
  std::string xMotivo, versao, verAplic;
  TVozuTipoAmbiente tpAmb = TVozuTipoAmbiente::taProducao;
  int32_t cStat = 0, cUF = 0;
  // Manifest, protocol and events in one text, filled when a loaded manifest is updated and the
  // answer has events.
  std::string RetMDFeDFe;
  std::unique_ptr<TProcDFe> procMDFe;
  std::unique_ptr<TProcInfraSA> procInfraSA;
  // The events of the last answer; its reader keeps them.
  TRetEventoMDFeCollection* procEventoMDFe() { return fRetorno->procEventoMDFe(); }

 private:
  // Takes its text by value because the loop eats it piece by piece.
  void SalvarEventos(std::string AEventos);
  // Clear leaves the key alone, so one set before the run is still there when the request is
  // written.
  std::string fMDFeChave;
  // Replaced by Clear and again for each answer, which ends the life of a pointer obtained from
  // procEventoMDFe().
  std::unique_ptr<TRetConsSitMDFe> fRetorno;
};

// ---- events and manifests not closed ----

class TMDFeEnvEvento : public TMDFeWebService {
 public:
  TMDFeEnvEvento(TVozuMDFe* AOwner, TEventoMDFe* AEvento);

  void DefinirURL() override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  std::string GerarMsgLog() override;
  std::string GerarPrefixoArquivo() override;
  void Clear() override;

  std::string GerarPathEvento(const std::string& ACNPJ, const std::string& AIE);

  int64_t idLote = 0;
  // Borrowed from the component. The request is built from it, and the Ids, protocols and XML are
  // written back into it.
  TEventoMDFe* Evento;
  int32_t cStat = 0;
  std::string xMotivo;
  TVozuTipoAmbiente tpAmb = TVozuTipoAmbiente::taProducao;
  std::unique_ptr<TRetEventoMDFe> EventoRetorno;
};

class TMDFeConsultaMDFeNaoEnc : public TMDFeWebService {
 public:
  explicit TMDFeConsultaMDFeNaoEnc(TVozuMDFe* AOwner);

  void DefinirURL() override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  std::string GerarMsgLog() override;
  std::string GerarMsgErro(const std::exception& E) override;
  void Clear() override;

  // May carry punctuation; the request takes its digits.
  std::string CNPJCPF;
  std::string versao, verAplic, xMotivo;
  TVozuTipoAmbiente tpAmb = TVozuTipoAmbiente::taProducao;
  int32_t cStat = 0, cUF = 0;
  // Appended to by each answer and emptied by Clear.
  std::unique_ptr<TRetInfMDFeCollection> InfMDFe;
  std::unique_ptr<TRetConsMDFeNaoEnc> RetConsMDFeNaoEnc;
};

// ---- distribution and generic send ----

class TDistribuicaoDFe : public TMDFeWebService {
 public:
  explicit TDistribuicaoDFe(TVozuMDFe* AOwner);

  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  std::string GerarMsgLog() override;
  std::string GerarMsgErro(const std::exception& E) override;
  void Clear() override;

  std::string GerarPathDistribuicao(const TdocZipCollectionItem& AItem);

  // Inputs of the query; Clear keeps them so they can be set before the run.
  std::string CNPJCPF, ultNSU, NSU, chMDFe;
  std::string NomeArq;
  // Names given to the received documents, listed even when the settings keep the files from being
  // written.
  std::vector<std::string> ListaArqs;
  std::unique_ptr<TRetDistDFeInt> retDistDFeInt;
};

// Carries a ready message to an address of the caller's choice, without the address look-up and
// without a test of success codes.
class TMDFeEnvioWebService : public TMDFeWebService {
 public:
  explicit TMDFeEnvioWebService(TVozuMDFe* AOwner);

  void InicializarServico() override;
  void DefinirServicoEAction() override;
  void DefinirURL() override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  // Sends what the caller gives: any XML answer is its result.
  std::vector<std::string> ElementosResposta() const override { return {}; }
  std::string GerarMsgErro(const std::exception& E) override;
  std::string GerarVersaoDadosSoap() override;
  void Clear() override;
  bool Executar() override;

  std::string XMLEnvio, URLEnvio, VersaoDados;
};

// ---- the container ----

class TWebServices : public IMDFeServicos {
 public:
  explicit TWebServices(TVozuMDFe* AOwner);
  ~TWebServices() override;

  std::string Msg() const override { return fMsg; }
  void LimparEnvio() override;
  bool Envia(const std::string& ALote, bool ASincrono) override;
  // Returns false for a refused answer, where Envia goes through GerarErro.
  bool Consulta(const std::string& AChave, bool AExtrairEventos) override;
  std::string ProtocoloConsulta() const override { return Consulta_->Protocolo; }
  bool EnvEvento(int64_t AidLote) override;
  bool DistribuicaoDFe(const std::string& ACNPJCPF, const std::string& AultNSU, const std::string& ANSU,
                       const std::string& AchMDFe) override;
  bool ConsultaMDFeNaoEnc(const std::string& ACNPJCPF);

  std::unique_ptr<TMDFeStatusServico> StatusServico;
  std::unique_ptr<TMDFeRecepcao> Enviar;
  std::unique_ptr<TMDFeRetRecepcao> Retorno;
  std::unique_ptr<TMDFeRecibo> Recibo;
  // The trailing underscore is needed because a class cannot have a field and a method of the same
  // name, here Consulta.
  std::unique_ptr<TMDFeConsulta> Consulta_;
  std::unique_ptr<TMDFeEnvEvento> EnvEvento_;
  std::unique_ptr<TMDFeConsultaMDFeNaoEnc> ConsMDFeNaoEnc;
  std::unique_ptr<TDistribuicaoDFe> DistribuicaoDFe_;
  std::unique_ptr<TMDFeEnvioWebService> EnvioWebService;

 private:
  void AtualizarRetorno();
  TVozuMDFe* fMDFe;
  // Outcome text of the last run; a query stopped by a wrong key leaves the earlier text in place.
  std::string fMsg;
};

}  // namespace vero::documents::mdfe
