#pragma once
// The GNRE services, one object per kind of call, and their container.
// What differs between the calls (status, layout, file names, service,
// answer element, success code) is one row of cServicosGNRE; the classes
// add what a row cannot say.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "documents/core/VozuDFeConversao.h"
#include "documents/core/dfe/VozuDFeWebService.h"
#include "documents/gnre/GNREConfigUF.h"
#include "documents/gnre/GNREMensagens.h"
#include "documents/gnre/GNRERetornoGuias.h"
#include "documents/gnre/webservices/GNREComponenteWS.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::gnre {

using TTipoAmbienteWS = VozuDFeConversao::TVozuTipoAmbiente;

// One call as the authority publishes it.
struct TServicoGNRE {
  const char* Classe;
  TStatusGNRE Status;
  TLayOutGNRE Layout;
  const char* ArqEnv;
  const char* ArqResp;
  // Appended to the wsdl address; the action is the same text.
  const char* Servico;
  // The answer element holding the message.
  const char* Resposta;
  // The answer code TratarResposta takes as success; 0: decided by the call.
  int32_t Sucesso;
};

// Keyed by the call class's name.
const TServicoGNRE& ServicoGNRE(const std::string& AClasse);

class TGNREWebService : public TDFeWebService {
 public:
  TGNREWebService(IComponenteGNREWS& AComponente, const char* AClasse);

  std::string ClassName() const override { return fServico->Classe; }

  void Clear() override;
  void InicializarServico() override;
  void DefinirServicoEAction() override;
  void DefinirURL() override;
  void FinalizarServico() override;
  std::string ObterUrlWsdl() override;
  std::string GerarVersaoDadosSoap() override;
  std::string GerarMsgLog() override;
  // The row's answer element.
  std::vector<std::string> ElementosResposta() const override;

  TStatusGNRE Status = TStatusGNRE::stGNREIdle;
  TLayOutGNRE Layout = TLayOutGNRE::LayGNRERecepcao;
  TTipoAmbienteWS ambiente = TTipoAmbienteWS::taProducao;
  int32_t cUF = 0;
  int32_t codigo = 0;
  std::string descricao;

 protected:
  IComponenteGNREWS& GNRE() { return fComponente; }
  TConfiguracoesGNRE& ConfiguracoesGNRE() { return fComponente.ConfiguracoesGNRE(); }
  const TServicoGNRE& Descricao() const { return *fServico; }
  // The row's status, layout and file names; the configured environment
  // and UF; the results emptied.
  void AplicarLinha();
  // The answer's message: the answer element's content, entities decoded.
  std::string Mensagem() const;

 private:
  IComponenteGNREWS& fComponente;
  const TServicoGNRE* fServico;
};

// ---- batch ----

class TGNRERecepcao : public TGNREWebService {
 public:
  explicit TGNRERecepcao(IComponenteGNREWS& AComponente);

  void Clear() override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  std::string GerarMsgLog() override;

  std::string numeroRecibo;
  vero::rtl::TDateTime dataHoraRecibo = 0;
  int32_t tempoEstimadoProc = 0;
  std::unique_ptr<TTretLote_GNRE> Retorno;
};

// ---- batch result, once ----

class TGNRERecibo : public TGNREWebService {
 public:
  explicit TGNRERecibo(IComponenteGNREWS& AComponente, const char* AClasse = "TGNRERecibo");

  void Clear() override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  std::string GerarPrefixoArquivo() override { return numeroRecibo; }

  std::string numeroRecibo;
  std::string resultado;
  std::string protocolo;
  std::unique_ptr<TTResultLote_GNRE> Retorno;

 protected:
  bool fIncluirPDF = false;
};

// ---- batch result with the first wait and retries ----

class TGNRERetRecepcao : public TGNRERecibo {
 public:
  explicit TGNRERetRecepcao(IComponenteGNREWS& AComponente);

  void Clear() override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;
  // The status stays over the retries; Executar resets it.
  void FinalizarServico() override {}
  bool Executar() override;

  // The component's returned-guide list, filled from the last result
  // (2.00 guides as XML, layout-1 lines as text); emptied first.
  void PreencherGuiasRetorno(TGuiasRetorno& AGuias) const;

  bool incluirPDFGuias = false;
  // The waits; tests give one that only records them.
  std::function<void(uint32_t AMilissegundos)> Aguardar;

 private:
  void SalvarGuias();
};

// ---- a State's configuration ----

class TGNREConsultaUF : public TGNREWebService {
 public:
  explicit TGNREConsultaUF(IComponenteGNREWS& AComponente);

  void Clear() override;
  void DefinirURL() override;
  void DefinirDadosMsg() override;
  bool TratarResposta() override;

  std::string Uf;
  int32_t receita = 0;
  std::string exigeUfFavorecida, exigeReceita, exigeContribuinteEmitente, exigeDataVencimento,
      exigeDocumentoOrigem, exigePeriodoApuracao, exigeDetalhamentoReceita, exigeDataPagamento,
      exigePeriodoReferencia, exigeContribuinteDestinatario, exigeParcela, exigeProduto, exigeConvenio;
  std::unique_ptr<TTConfigUf> Retorno;
};

// ---- the container ----

class TWebServices {
 public:
  explicit TWebServices(IComponenteGNREWS& AComponente);

  // Sends the batch and, when a receipt came back, fetches its result;
  // a failed step raises with its message.
  bool Envia();

  IComponenteGNREWS& Owner;
  std::unique_ptr<TGNRERecepcao> Enviar;
  std::unique_ptr<TGNRERetRecepcao> Retorno;
  std::unique_ptr<TGNRERecibo> Recibo;
  std::unique_ptr<TGNREConsultaUF> ConsultaUF;
};

}  // namespace vero::documents::gnre
