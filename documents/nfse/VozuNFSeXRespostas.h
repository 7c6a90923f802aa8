#pragma once
// One response per NFS-e operation: the request sent, the raw and extracted
// reply, the success flag, errors, alerts, document summaries and the
// operation's own results. A response is reused for every run of its
// operation; Clear returns it to the empty state. Request records it owns
// are replaced on Clear, so they are filled after it.
#include <cstdint>
#include <memory>
#include <string>

#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/VozuNFSeXRequisicoes.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/StringList.h"

namespace vero::documents {
class TVozuXmlDocument;
}

namespace vero::documents::nfse {

class TNFSeEventoCollectionItem {
 public:
  std::string Codigo;
  std::string Descricao;
  std::string Correcao;
};
class TNFSeEventoCollection : public TNFSeLista<TNFSeEventoCollectionItem> {};

class TNFSeResumoCollectionItem {
 public:
  // Each member has its initializer, so a summary can be given with only
  // the fields it has: {.NumeroNota = n, .NumeroRps = r}.
  std::string NumeroNota{};
  std::string CodigoVerificacao{};
  std::string NumeroRps{};
  std::string SerieRps{};
  std::string Situacao{};
  std::string DescSituacao{};
  std::string Link{};
  std::string UrlVerificaAutenticidade{};
  std::string Protocolo{};
  std::string SerieNota{};
  TDateTime Data = 0;
  int64_t NSU = 0;
  std::string ChaveAcesso{};
  std::string TipoDocumento{};
  std::string TipoEvento{};
  // For a provider layout that needs them.
  std::string Reservado1{}, Reservado2{};
  std::string NomeArq{};
  int32_t nSeqEvento = 0;
  std::string Reservado3{}, Reservado4{};
  // A returned event: its identifier digits, type and the note's key.
  std::string idEvento{};
  conv::TtpEvento tpEvento = conv::TtpEvento::teNenhum;
  std::string idNota{};
  std::string ArquivoXml{};
};
class TNFSeResumoCollection : public TNFSeLista<TNFSeResumoCollectionItem> {};

// A cancelled note of a cancellation reply; its fields belong to the
// provider layouts that return such lists.
class TNotasCanceladasCollectionItem {};
class TNotasCanceladasCollection : public TNFSeLista<TNotasCanceladasCollectionItem> {};

class TRetCancelamento {
 public:
  std::string NumeroLote;
  std::string Situacao;
  TDateTime DataHora = 0;
  std::string MSgCanc;
  std::string Sucesso;
  std::string Link;
  std::string NumeroNota;
  TPedidoCancelamento& Pedido() { return *FPedido; }
  TNotasCanceladasCollection& NotasCanceladas() { return *FNotasCanceladas; }

 private:
  std::unique_ptr<TPedidoCancelamento> FPedido = std::make_unique<TPedidoCancelamento>();
  std::unique_ptr<TNotasCanceladasCollection> FNotasCanceladas = std::make_unique<TNotasCanceladasCollection>();
};

class TNFSeCancelamento {
 public:
  TDateTime DataHora = 0;
  std::string Situacao;
  // The reason a query's answer gives for a cancelled note.
  std::string Motivo;
};

class TNFSeWebserviceResponse {
 public:
  TNFSeWebserviceResponse() = default;
  TNFSeWebserviceResponse(const TNFSeWebserviceResponse&) = delete;
  TNFSeWebserviceResponse& operator=(const TNFSeWebserviceResponse&) = delete;
  virtual ~TNFSeWebserviceResponse() = default;
  virtual void Clear();

  std::string Situacao;
  std::string DescSituacao;
  std::string Lote;
  bool Sucesso = false;
  std::string NumeroNota;
  std::string SerieNota;
  TDateTime Data = 0;
  TDateTime DataCanc = 0;
  bool SucessoCanc = false;
  std::string IdNota;
  std::string idDps;
  std::string Link;
  // For a provider layout that needs it.
  std::string Reservado;
  int32_t cStat = 0;
  std::string Protocolo;
  std::string NumeroRps;
  std::string SerieRps;
  std::string CodigoVerificacao;
  std::string IdEvento;
  conv::TtpEvento tpEvento = conv::TtpEvento::teCancelamento;
  int32_t nSeqEvento = 0;
  std::string NumNotaSubstituidora;
  std::string ArquivoSalvo;
  TNFSeEventoCollection& Alertas() { return *FAlertas; }
  TNFSeEventoCollection& Erros() { return *FErros; }
  TNFSeResumoCollection& Resumos() { return *FResumos; }
  std::string EnvelopeEnvio;
  std::string EnvelopeRetorno;
  const std::string& XmlEnvio() const { return FXmlEnvio; }
  void SetXmlEnvio(const std::string& valor) { FXmlEnvio = valor; }
  const std::string& XmlRetorno() const { return FXmlRetorno; }
  void SetXmlRetorno(const std::string& valor) { FXmlRetorno = valor; }
  // The parsed tree of a text, kept for whoever reads XmlRetorno while it
  // still holds that text; taken once.
  void GuardarArvoreRetorno(std::string ATexto, std::shared_ptr<vero::documents::TVozuXmlDocument> ADocumento) {
    FTextoDaArvore = std::move(ATexto);
    FArvoreRetorno = std::move(ADocumento);
  }
  // The kept tree while XmlRetorno holds its text; null otherwise.
  const vero::documents::TVozuXmlDocument* ArvoreRetorno() const {
    return FArvoreRetorno && FTextoDaArvore == FXmlRetorno ? FArvoreRetorno.get() : nullptr;
  }
  std::shared_ptr<vero::documents::TVozuXmlDocument> TomarArvoreRetorno() {
    std::shared_ptr<vero::documents::TVozuXmlDocument> r;
    if (FArvoreRetorno && FTextoDaArvore == FXmlRetorno) r = std::move(FArvoreRetorno);
    FArvoreRetorno.reset();
    FTextoDaArvore.clear();
    return r;
  }
  std::string HtmlRetorno;

 private:
  std::unique_ptr<TNFSeEventoCollection> FAlertas = std::make_unique<TNFSeEventoCollection>();
  std::unique_ptr<TNFSeEventoCollection> FErros = std::make_unique<TNFSeEventoCollection>();
  std::unique_ptr<TNFSeResumoCollection> FResumos = std::make_unique<TNFSeResumoCollection>();
  std::string FXmlEnvio;
  std::string FXmlRetorno;
  std::string FTextoDaArvore;
  std::shared_ptr<vero::documents::TVozuXmlDocument> FArvoreRetorno;
};

class TNFSeEmiteResponse : public TNFSeWebserviceResponse {
 public:
  void Clear() override;
  int32_t MaxRps = 0;
  int32_t MinRps = 0;
  conv::TmodoEnvio ModoEnvio = conv::TmodoEnvio::meAutomatico;
  std::string CodigoVerificacao;
  // The national key of the note a single-RPS answer names.
  std::string ChaveNotaNacional;
  std::string Reservado;
  std::string NomeArq;
};

class TNFSeConsultaSituacaoResponse : public TNFSeWebserviceResponse {
 public:
  void Clear() override;
};

class TNFSeConsultaLoteRpsResponse : public TNFSeWebserviceResponse {
 public:
  TNFSeConsultaLoteRpsResponse() { TNFSeConsultaLoteRpsResponse::Clear(); }
  void Clear() override;
  std::string CodigoVerificacao;
};

class TNFSeConsultaNFSeporRpsResponse : public TNFSeWebserviceResponse {
 public:
  void Clear() override;
  std::string NumRPS;
  std::string Serie;
  std::string Tipo;
  std::string CodVerificacao;
  TNFSeCancelamento& Cancelamento() { return *FCancelamento; }
  std::string Reservado;
  // Absent until the first Clear.
  TInfConsultaNFSe* InfConsultaNFSe() { return FInfConsultaNFSe.get(); }

 private:
  std::unique_ptr<TNFSeCancelamento> FCancelamento = std::make_unique<TNFSeCancelamento>();
  std::unique_ptr<TInfConsultaNFSe> FInfConsultaNFSe;
};

class TNFSeConsultaNFSeResponse : public TNFSeWebserviceResponse {
 public:
  TNFSeConsultaNFSeResponse() { TNFSeConsultaNFSeResponse::Clear(); }
  void Clear() override;
  conv::TMetodo Metodo = conv::TMetodo::tmConsultarNFSe;
  TInfConsultaNFSe& InfConsultaNFSe() { return *FInfConsultaNFSe; }

 private:
  std::unique_ptr<TInfConsultaNFSe> FInfConsultaNFSe;
};

class TNFSeCancelaNFSeResponse : public TNFSeWebserviceResponse {
 public:
  TNFSeCancelaNFSeResponse() { TNFSeCancelaNFSeResponse::Clear(); }
  void Clear() override;
  std::string CodVerificacao;
  TInfCancelamento& InfCancelamento() { return *FInfCancelamento; }
  TRetCancelamento& RetCancelamento() { return *FRetCancelamento; }

 private:
  std::unique_ptr<TInfCancelamento> FInfCancelamento;
  std::unique_ptr<TRetCancelamento> FRetCancelamento;
};

// Clears as the cancellation does; the substitution's own fields stay.
class TNFSeSubstituiNFSeResponse : public TNFSeCancelaNFSeResponse {
 public:
  std::string NumRPS;
  std::string Serie;
  std::string Tipo;
  std::string CodVerificacao;
  std::string PedCanc;
  std::string NumNotaSubstituida;
  std::string NumNotaSubstituidora;
};

class TNFSeGerarTokenResponse : public TNFSeWebserviceResponse {
 public:
  void Clear() override;
  std::string Token;
  TDateTime DataExpiracao = 0;
};

class TNFSeEnviarEventoResponse : public TNFSeWebserviceResponse {
 public:
  void Clear() override;
  std::string Token;
  TDateTime DataExpiracao = 0;
  TInfEvento& InfEvento() { return *FInfEvento; }

 private:
  std::unique_ptr<TInfEvento> FInfEvento = std::make_unique<TInfEvento>();
};

class TNFSeConsultarEventoResponse : public TNFSeWebserviceResponse {
 public:
  void Clear() override;
  std::string ChaveNFSe;
};

class TNFSeConsultarDFeResponse : public TNFSeWebserviceResponse {
 public:
  void Clear() override;
  int64_t NSU = 0;
  std::string ChaveNFSe;
  std::string Reservado;
  // The document whose distribution is read, when not the certificate's.
  std::string CNPJConsulta;
};

class TNFSeConsultarParamResponse : public TNFSeWebserviceResponse {
 public:
  void Clear() override;
  conv::TParamMunic tpParamMunic = conv::TParamMunic::pmAliquota;
  int32_t CodigoMunicipio = 0;
  std::string CodigoServico;
  TDateTime Competencia = 0;
  std::string NumeroBeneficio;
  vero::rtl::TStringList& Parametros() { return *FParametros; }

 private:
  std::unique_ptr<vero::rtl::TStringList> FParametros = std::make_unique<vero::rtl::TStringList>();
};

class TNFSeConsultarSeqRpsResponse : public TNFSeWebserviceResponse {
 public:
  void Clear() override;
  std::string CodCid;
  std::string IMPrestador;
  std::string CPFCNPJRemetente;
  int32_t NroUltimoRps = 0;
};

class TNFSeConsultaLinkNFSeResponse : public TNFSeWebserviceResponse {
 public:
  TNFSeConsultaLinkNFSeResponse() { TNFSeConsultaLinkNFSeResponse::Clear(); }
  void Clear() override;
  conv::TMetodo Metodo = conv::TMetodo::tmConsultarLinkNFSe;
  TInfConsultaLinkNFSe& InfConsultaLinkNFSe() { return *FInfConsultaLinkNFSe; }

 private:
  std::unique_ptr<TInfConsultaLinkNFSe> FInfConsultaLinkNFSe;
};

class TNFSeObterDANFSEResponse : public TNFSeWebserviceResponse {
 public:
  TNFSeObterDANFSEResponse() { TNFSeObterDANFSEResponse::Clear(); }
  void Clear() override;
  conv::TMetodo Metodo = conv::TMetodo::tmObterDANFSE;
  std::string ChaveNFSe;
};

class TNFSeAbreSessaoResponse : public TNFSeWebserviceResponse {
 public:
  std::string HashIdentificador;
};

class TNFSeFechaSessaoResponse : public TNFSeWebserviceResponse {
 public:
  std::string HashIdentificador;
};

// What a provider's preparation step hands to its message builder.
class TNFSeParamsResponse {
 public:
  void Clear();
  std::string Xml;
  std::string TagEnvio;
  std::string Prefixo;
  std::string Prefixo2;
  std::string NameSpace;
  std::string NameSpace2;
  std::string IdAttr;
  std::string Versao;
  // Operation-specific fragments (e.g. what follows a cancellation code).
  std::string Extra1, Extra2, Extra3;
};

}  // namespace vero::documents::nfse
