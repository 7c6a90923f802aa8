#pragma once
// The CT-e services at the tax authorities, one object per kind of call,
// and their container, which the CT-e component reaches through
// ICTeServicos. Each service overrides the steps of the document core's
// call sequence that depend on it: address and version from the service
// table, SOAP names, message, answer, log and file names.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "documents/core/dfe/DistDFeInt.h"
#include "documents/core/dfe/RetConsCad.h"
#include "documents/core/dfe/RetEnvioDFe.h"
#include "documents/core/dfe/VozuDFeWebService.h"
#include "documents/cte/CTeServicos.h"
#include "documents/cte/EventoCTe.h"
#include "documents/cte/ProcCTe.h"
#include "documents/cte/RetEventoCTe.h"
#include "documents/cte/ViriZIr.h"
#include "documents/cte/ViriZIrConhecimentos.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::cte {

using VozuDFeConversao::TVozuTipoAmbiente;
using vkteConversaoCTe::TVersaoCTe;

class TCTeWebService : public TDFeWebService {
 public:
  explicit TCTeWebService(TViriZIr* AOwner);

  std::string ClassName() const override { return "TCTeWebService"; }

  void Clear() override;
  void InicializarServico() override;
  void DefinirURL() override;
  void FinalizarServico() override;
  std::string GerarVersaoDadosSoap() override;

  TStatusCTe Status = TStatusCTe::stCTeOcioso;
  TLayOutCTe Layout = TLayOutCTe::LayCTeStatusServico;

 protected:
  TViriZIr& CTe() { return *FPCTe; }
  TConfiguracoesCTe& ConfiguracoesCTe() { return FPCTe->Configuracoes(); }
  bool Versao400() { return ConfiguracoesCTe().Geral().VersaoDF() == TVersaoCTe::ve400; }
  std::string NameSpace() { return FPCTe->ObterNameSpaceURI(); }
  // The UF name of the service table: the contingency authoriser of the
  // emission form, else the state of the code.
  std::string NomeUF(int32_t AcUF);
  // Service table look-up for a model name and UF, "0.00" version text.
  void LerParametros(const std::string& AModelo, const std::string& AUF, TVozuTipoAmbiente AtpAmb,
                     const std::string& AServico, double AVersao);

 private:
  TViriZIr* FPCTe;
};

// ---- status ----

class TCTeStatusServico : public TCTeWebService {
 public:
  explicit TCTeStatusServico(TViriZIr* AOwner);
  std::string ClassName() const override { return "TCTeStatusServico"; }

  void DefinirServicoEAction() override;
  void DefinirURL() override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  std::vector<std::string> ElementosResposta() const override { return {"cteStatusServicoCTResult"}; }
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
  int32_t tMed = 0;
  vero::rtl::TDateTime dhRetorno = 0;
  std::string xObs;
};

// ---- reception ----

class TCTeRecepcao : public TCTeWebService {
 public:
  TCTeRecepcao(TViriZIr* AOwner, TConhecimentos* AConhecimentos);
  std::string ClassName() const override { return "TCTeRecepcao"; }

  void InicializarServico() override;
  void DefinirServicoEAction() override;
  void DefinirURL() override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  std::vector<std::string> ElementosResposta() const override {
    return {"cteRecepcaoLoteResult", "cteRecepcaoOSResult",   "cteOSRecepcaoResult",   "cteRecepcaoOSCTResult",
            "cteRecepcaoSincResult", "CTeRecepcaoGTVeResult", "cteRecepcaoSimpResult", "cteRecepcaoResult"};
  }
  std::string GerarMsgLog() override;
  std::string GerarPrefixoArquivo() override;
  void Clear() override;

  std::string Lote() const;
  void SetLote(const std::string& AValue) { fLote = AValue; }
  std::string Recibo() const;

  TConhecimentos* Conhecimentos;
  bool Sincrono = false;
  TVersaoCTe VersaoDF = TVersaoCTe::ve400;
  std::string versao;
  TVozuTipoAmbiente tpAmb = TVozuTipoAmbiente::taProducao;
  std::string verAplic;
  int32_t cStat = 0;
  int32_t cUF = 0;
  std::string xMotivo;
  vero::rtl::TDateTime dhRecbto = 0;
  int32_t tMed = 0;
  std::string Protocolo;
  std::string MsgUnZip;
  std::unique_ptr<TretEnvDFe> CTeRetorno;
  std::unique_ptr<TRetConsSitCTe> CTeRetornoSincrono;

 private:
  void AtualizarDocumento();
  std::string fLote, fRecibo;
};

// ---- lot result and receipt ----

// What the two queries of a lot by its receipt share: the address, the
// SOAP names and the answer's fields.
class TCTeConsultaRecibo : public TCTeWebService {
 public:
  TCTeConsultaRecibo(TViriZIr* AOwner, TConhecimentos* AConhecimentos)
      : TCTeWebService(AOwner), Conhecimentos(AConhecimentos) {}

  void InicializarServico() override;
  void DefinirServicoEAction() override;
  void DefinirURL() override;
  std::vector<std::string> ElementosResposta() const override { return {"cteRetRecepcaoResult"}; }

  TConhecimentos* Conhecimentos;
  std::string versao;
  TVozuTipoAmbiente tpAmb = TVozuTipoAmbiente::taProducao;
  std::string verAplic;
  int32_t cStat = 0, cUF = 0, cMsg = 0;
  std::string xMotivo, xMsg;
  TVersaoCTe VersaoDF = TVersaoCTe::ve400;
  std::unique_ptr<TRetConsReciDFe> CTeRetorno;

 protected:
  // The answer read into CTeRetorno and copied into the fields; Msg is its
  // reason.
  void LerRetorno();
};

class TCTeRetRecepcao : public TCTeConsultaRecibo {
 public:
  TCTeRetRecepcao(TViriZIr* AOwner, TConhecimentos* AConhecimentos);
  std::string ClassName() const override { return "TCTeRetRecepcao"; }

  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  void FinalizarServico() override {}
  std::string GerarMsgLog() override;
  std::string GerarPrefixoArquivo() override;
  void Clear() override;
  bool Executar() override;

  std::string Recibo() const;
  void SetRecibo(const std::string& AValue) { fRecibo = AValue; }

  // The waits between queries; tests give one that only records them.
  std::function<void(uint32_t AMilissegundos)> Aguardar;

  std::string ChaveCTe, Protocolo;

 private:
  bool TratarRespostaFinal();
  std::string fRecibo;
};

class TCTeRecibo : public TCTeConsultaRecibo {
 public:
  TCTeRecibo(TViriZIr* AOwner, TConhecimentos* AConhecimentos);
  std::string ClassName() const override { return "TCTeRecibo"; }

  void DefinirURL() override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  std::string GerarMsgLog() override;
  void Clear() override;

  std::string Recibo;
};

// ---- situation query ----

class TCTeConsulta : public TCTeWebService {
 public:
  TCTeConsulta(TViriZIr* AOwner, TConhecimentos* AConhecimentos);
  std::string ClassName() const override { return "TCTeConsulta"; }

  void DefinirServicoEAction() override;
  void DefinirURL() override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  std::vector<std::string> ElementosResposta() const override { return {"cteConsultaCTResult"}; }
  std::string GerarMsgLog() override;
  std::string GerarUFSoap() override;
  std::string GerarPrefixoArquivo() override;
  void Clear() override;

  const std::string& CTeChave() const { return fCTeChave; }
  void SetCTeChave(const std::string& AValue);

  TConhecimentos* Conhecimentos;
  bool ExtrairEventos = false;
  std::string versao;
  TVozuTipoAmbiente tpAmb = TVozuTipoAmbiente::taProducao;
  std::string verAplic;
  int32_t cStat = 0, cUF = 0;
  std::string xMotivo;
  std::string Protocolo;
  vero::rtl::TDateTime DhRecbto = 0;
  std::string RetCTeDFe;
  std::unique_ptr<TProcCTe> protCTe;
  std::unique_ptr<TRetCancCTe> retCancCTe;
  // The events the last answer returned; its reader owns them.
  TRetEventoCTeCollection& procEventoCTe() { return fRetorno->procEventoCTe(); }

 private:
  void SalvarEventos();
  std::string fCTeChave;
  std::unique_ptr<TRetConsSitCTe> fRetorno;
};

// ---- number voiding and registry ----

class TCTeInutilizacao : public TCTeWebService {
 public:
  explicit TCTeInutilizacao(TViriZIr* AOwner);
  std::string ClassName() const override { return "TCTeInutilizacao"; }

  void DefinirServicoEAction() override;
  void DefinirURL() override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  std::vector<std::string> ElementosResposta() const override { return {"cteInutilizacaoCTResult"}; }
  std::string GerarMsgLog() override;
  std::string GerarPrefixoArquivo() override;
  void Clear() override;

  const std::string& Justificativa() const { return fJustificativa; }
  void SetJustificativa(const std::string& AValue);
  std::string GerarPathInutilizacao();

  std::string CNPJ;
  int32_t Modelo = 0, Serie = 0, Ano = 0, NumeroInicial = 0, NumeroFinal = 0;
  std::string ID;
  std::string versao;
  TVozuTipoAmbiente tpAmb = TVozuTipoAmbiente::taProducao;
  std::string verAplic;
  int32_t cStat = 0, cUF = 0;
  std::string xMotivo;
  vero::rtl::TDateTime dhRecbto = 0;
  std::string Protocolo, NomeArquivo, XML_ProcInutCTe;

 private:
  std::string fJustificativa;
};

class TCTeConsultaCadastro : public TCTeWebService {
 public:
  explicit TCTeConsultaCadastro(TViriZIr* AOwner);
  std::string ClassName() const override { return "TCTeConsultaCadastro"; }

  void InicializarServico() override;
  void DefinirServicoEAction() override;
  void DefinirURL() override;
  void DefinirDadosMsg() override;
  void DefinirEnvelopeSoap() override;
  bool TratarResposta() override;
  std::vector<std::string> ElementosResposta() const override {
    return {"consultaCadastro2Result", "nfeResultMsg", "consultaCadastro4Result"};
  }
  void FinalizarServico() override;
  std::string GerarMsgLog() override;
  std::string GerarUFSoap() override;
  void Clear() override;

  const std::string& IE() const { return fIE; }
  const std::string& CNPJ() const { return fCNPJ; }
  const std::string& CPF() const { return fCPF; }
  // A non-empty value empties the other two.
  void SetIE(const std::string& AValue);
  void SetCNPJ(const std::string& AValue);
  void SetCPF(const std::string& AValue);

  std::string UF;
  std::string versao, verAplic;
  int32_t cStat = 0, cUF = 0;
  std::string xMotivo;
  vero::rtl::TDateTime dhCons = 0;
  std::unique_ptr<TRetConsCad> RetConsCad;

 private:
  std::string fIE, fCNPJ, fCPF, fBodyAnterior;
};

// ---- events ----

class TCTeEnvEvento : public TCTeWebService {
 public:
  TCTeEnvEvento(TViriZIr* AOwner, TEventoCTe* AEvento);
  std::string ClassName() const override { return "TCTeEnvEvento"; }

  void DefinirServicoEAction() override;
  void DefinirURL() override;
  void DefinirDadosMsg() override;
  void DefinirEnvelopeSoap() override;
  bool TratarResposta() override;
  std::vector<std::string> ElementosResposta() const override { return {"cteRecepcaoEventoResult"}; }
  std::string GerarMsgLog() override;
  std::string GerarPrefixoArquivo() override;
  void Clear() override;

  std::string GerarPathEvento(const std::string& ACNPJ, const std::string& AIE);

  // The event of the request this call sends: each goes on its own.
  int Indice = 0;
  int64_t idLote = 0;
  TEventoCTe* Evento;
  int32_t cStat = 0;
  std::string xMotivo;
  TVozuTipoAmbiente tpAmb = TVozuTipoAmbiente::taProducao;
  std::string CNPJ, IE;
  std::unique_ptr<TRetEventoCTe> EventoRetorno;

 private:
  TInfEvento& EventoAtual();
};

// ---- distribution and generic send ----

class TDistribuicaoDFe : public TCTeWebService {
 public:
  explicit TDistribuicaoDFe(TViriZIr* AOwner);
  std::string ClassName() const override { return "TDistribuicaoDFe"; }

  void DefinirServicoEAction() override;
  void DefinirURL() override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  std::vector<std::string> ElementosResposta() const override { return {"cteDistDFeInteresseResult"}; }
  std::string GerarMsgLog() override;
  std::string GerarMsgErro(const std::exception& E) override;
  void Clear() override;

  std::string GerarPathDistribuicao(const TdocZipCollectionItem& AItem);

  int32_t cUFAutor = 0;
  std::string CNPJCPF, ultNSU, NSU, chCTe;
  std::string NomeArq;
  std::vector<std::string> ListaArqs;
  std::unique_ptr<TRetDistDFeInt> retDistDFeInt;
};

class TCTeEnvioWebService : public TCTeWebService {
 public:
  explicit TCTeEnvioWebService(TViriZIr* AOwner);
  std::string ClassName() const override { return "TCTeEnvioWebService"; }

  void InicializarServico() override;
  void DefinirServicoEAction() override;
  void DefinirURL() override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  std::string GerarMsgErro(const std::exception& E) override;
  std::string GerarVersaoDadosSoap() override;
  void Clear() override;

  std::string XMLEnvio, URLEnvio, VersaoDados;
};

// ---- the container ----

class TWebServices : public ICTeServicos {
 public:
  explicit TWebServices(TViriZIr* AOwner);
  ~TWebServices() override;

  bool Envia(const std::string& ALote, bool ASincrono) override;
  bool EnviaOS(const std::string& ALote) override;
  bool Inutiliza(const std::string& ACNPJ, const std::string& AJustificativa, int32_t AAno, int32_t AModelo,
                 int32_t ASerie, int32_t ANumeroInicial, int32_t ANumeroFinal) override;

  std::string Msg() const override { return fMsg; }
  void LimparEnvio() override;
  bool StatusServico() override;
  bool RetornoLote(const std::string& ARecibo) override;
  bool Recibo(const std::string& ARecibo) override;
  bool Consulta(const std::string& AChave, bool AExtrairEventos) override;
  std::string ProtocoloConsulta() const override { return Consulta_->Protocolo; }
  // Each pending event in a request of its own, in order; stops at the
  // first the authority does not register.
  bool EnvEvento(int64_t AidLote) override;
  bool DistribuicaoDFe(int32_t AcUFAutor, const std::string& ACNPJCPF, const std::string& AultNSU,
                       const std::string& ANSU, const std::string& AchCTe) override;

  std::unique_ptr<TCTeStatusServico> StatusServico_;
  std::unique_ptr<TCTeRecepcao> Enviar;
  std::unique_ptr<TCTeRetRecepcao> Retorno;
  std::unique_ptr<TCTeRecibo> Recibo_;
  std::unique_ptr<TCTeConsulta> Consulta_;
  std::unique_ptr<TCTeInutilizacao> Inutilizacao;
  std::unique_ptr<TCTeConsultaCadastro> ConsultaCadastro;
  std::unique_ptr<TCTeEnvEvento> EnvEvento_;
  std::unique_ptr<TDistribuicaoDFe> DistribuicaoDFe_;
  std::unique_ptr<TCTeEnvioWebService> EnvioWebService;

 private:
  bool Resultado(TDFeWebService& AServico, bool AOk);
  TViriZIr* fCTe;
  std::string fMsg;
};

// The UF name of a code ("SP").
std::string NomeUFCTe(int32_t AcUF);

}  // namespace vero::documents::cte
