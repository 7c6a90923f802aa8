#pragma once
// The NFSE family's answer records: one per operation of the NFS-e
// component, each filled from that operation's response record after it
// ran, over the keys every service answer shares (the XML sent and
// received, the errors, alerts and note files).

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/runtime/DateTime.h"
#include "monitor/answer/VozuLibResposta.h"

namespace vero::documents::nfse {
class TNFSeWebserviceResponse;
class TNFSeEmiteResponse;
class TNFSeConsultaSituacaoResponse;
class TNFSeConsultaLoteRpsResponse;
class TNFSeConsultaNFSeporRpsResponse;
class TNFSeSubstituiNFSeResponse;
class TNFSeGerarTokenResponse;
class TNFSeConsultaNFSeResponse;
class TNFSeConsultaLinkNFSeResponse;
class TNFSeCancelaNFSeResponse;
class TNFSeEnviarEventoResponse;
class TNFSeConsultarEventoResponse;
class TNFSeConsultarDFeResponse;
class TNFSeConsultarParamResponse;
class TGeralConfNFSe;
}  // namespace vero::documents::nfse

namespace vero::monitor::nfse {

namespace dn = vero::documents::nfse;

// Sections "Erro" or "Alerta" plus the item's number.
class TNFSeEventoItem : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  using TVozuLibRespostaBase::TVozuLibRespostaBase;

  std::string Codigo, Descricao, Correcao;
};

// Sections "Arquivo" plus the item's number: one note the service returned.
class TNFSeArquivoItem : public TVozuLibArquivosResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  using TVozuLibArquivosResposta::TVozuLibArquivosResposta;

  std::string NumeroNota, CodigoVerificacao, NumeroRPS, SerieRPS;
};

// What every service answer shares.
class TLibNFSeServiceResposta : public TVozuLibRespostaEnvio {
 public:
  VERO_PUBLISHED_PROPERTIES
  using TVozuLibRespostaEnvio::TVozuLibRespostaEnvio;

  // The XML texts, then the errors, alerts and note files; the lists are
  // appended to.
  void Processar(const dn::TNFSeWebserviceResponse& AResposta);

  std::string XmlEnvio, XmlRetorno;
  TObjectList<TNFSeEventoItem> Erros;
  TObjectList<TNFSeEventoItem> Alertas;
  // Created empty and never filled: the notes go to InformacoesArquivo.
  TObjectList<TNFSeEventoItem> Resumos;

 protected:
  virtual void ProcessarErros(const dn::TNFSeWebserviceResponse& AResposta);
  void ProcessarAlertas(const dn::TNFSeWebserviceResponse& AResposta);
  void ProcessarArquivos(const dn::TNFSeWebserviceResponse& AResposta);
};

// Section "Envio".
class TEmiteResposta : public TLibNFSeServiceResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TEmiteResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(const dn::TNFSeEmiteResponse& r);

  std::string Lote;
  vero::rtl::TDateTime Data = 0;
  std::string Protocolo;
  int32_t MaxRps = 0;
  std::string ModoEnvio;
  bool Sucesso = false;
  std::string NumeroNota, CodigoVerificacao, Link, Situacao, DescSituacao;
};

// Section "Situacao".
class TConsultaSituacaoResposta : public TLibNFSeServiceResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TConsultaSituacaoResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(const dn::TNFSeConsultaSituacaoResponse& r);

  std::string Lote, Protocolo, Situacao;
};

// Section "ConsultaLoteRps".
class TConsultaLoteRpsResposta : public TLibNFSeServiceResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TConsultaLoteRpsResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(const dn::TNFSeConsultaLoteRpsResponse& r);

  std::string Lote, Protocolo, Situacao, DescSituacao, CodVerificacao;
  bool SucessoCanc = false;
  vero::rtl::TDateTime DataCanc = 0;
  std::string NumNotaSubstituidora;
};

// Section "ConsultaNFSePorRps".
class TConsultaNFSePorRpsResposta : public TLibNFSeServiceResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TConsultaNFSePorRpsResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(const dn::TNFSeConsultaNFSeporRpsResponse& r);

  std::string NumRPS, Serie, Tipo, CodVerificacao, NumNotaSubstituidora, NumeroNota;
  vero::rtl::TDateTime Data = 0;
};

// Section "SubstituirNFSe".
class TSubstituirNFSeResposta : public TLibNFSeServiceResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TSubstituirNFSeResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(const dn::TNFSeSubstituiNFSeResponse& r);

  std::string NumRPS, Serie, Tipo, CodVerificacao, PedCanc, NumNotaSubstituida, NumNotaSubstituidora;
};

// Section "GerarToken".
class TGerarTokenResposta : public TLibNFSeServiceResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TGerarTokenResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(const dn::TNFSeGerarTokenResponse& r);

  std::string Token;
  vero::rtl::TDateTime DataExpiracao = 0;
};

// Section "ConsultaNFSe"; Metodo is the operation's ordinal.
class TConsultaNFSeResposta : public TLibNFSeServiceResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TConsultaNFSeResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(const dn::TNFSeConsultaNFSeResponse& r);
  // The common keys of another response (the DANFSe download).
  void ProcessarComum(const dn::TNFSeWebserviceResponse& r) { TLibNFSeServiceResposta::Processar(r); }

  int32_t Metodo = 0;
  std::string Situacao;
};

// Section "ConsultaLinkNFSe".
class TConsultarLinkNFSeResposta : public TLibNFSeServiceResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TConsultarLinkNFSeResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(const dn::TNFSeConsultaLinkNFSeResponse& r);

  std::string NumeroNota, NumeroRps, SerieRps, Link;
};

// Section "InfCancelamento": the cancellation as asked.
class TInfCancelamentoNFSeResposta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  TInfCancelamentoNFSeResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);

  std::string NumeroNFSe, SerieNFSe, ChaveNFSe;
  vero::rtl::TDateTime DataEmissaoNFSe = 0;
  std::string CodCancelamento, MotCancelamento, NumeroLote;
  int32_t NumeroRps = 0;
  std::string SerieRps;
  double ValorNFSe = 0;
  std::string CodVerificacao, Email, NumeroNFSeSubst, SerieNFSeSubst, CodServ;
};

// Section "RetCancelamento": what the service answered.
class TRetCancelamentoNFSeResposta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  TRetCancelamentoNFSeResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);

  std::string NumeroLote, Situacao;
  vero::rtl::TDateTime DataHora = 0;
  std::string MSgCanc, Sucesso, Link, NumeroNota;
};

// Section "CancelarNFSe".
class TCancelarNFSeResposta : public TLibNFSeServiceResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TCancelarNFSeResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(const dn::TNFSeCancelaNFSeResponse& r);

  std::string CodVerificacao;
  std::unique_ptr<TInfCancelamentoNFSeResposta> InfCancelamento;
  std::unique_ptr<TRetCancelamentoNFSeResposta> RetCancelamento;
};

// Section "LinkNFSe".
class TLinkNFSeResposta : public TLibNFSeServiceResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TLinkNFSeResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(const std::string& ALink) { LinkNFSe = ALink; }

  std::string LinkNFSe;
};

// Section "GerarLote"; errors in the response raise with the record's text.
class TGerarLoteResposta : public TLibNFSeServiceResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TGerarLoteResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(const dn::TNFSeEmiteResponse& r);

  std::string Lote;
  int32_t MaxRps = 0;
  // The sending mode's ordinal.
  int32_t ModoEnvio = 0;
  std::string NomeArq;

 protected:
  void ProcessarErros(const dn::TNFSeWebserviceResponse& AResposta) override;
};

// Section "EnviarEvento".
class TEnviarEventoResposta : public TLibNFSeServiceResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TEnviarEventoResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(const dn::TNFSeEnviarEventoResponse& r);

  std::string Token;
  vero::rtl::TDateTime DataExpiracao = 0;
  bool SucessoCanc = false;
  std::string DescSituacao;
};

// Section "ConsultarEvento".
class TConsultaEventoResposta : public TLibNFSeServiceResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TConsultaEventoResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(const dn::TNFSeConsultarEventoResponse& r);

  std::string ChaveNFSe;
};

// Section "ConsultarDFe".
class TConsultaDFeResposta : public TLibNFSeServiceResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TConsultaDFeResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(const dn::TNFSeConsultarDFeResponse& r);

  int64_t NSU = 0;
  std::string ChaveNFSe;
};

// Section "ConsultarParametros"; Parametros holds the returned parameter
// lines.
class TConsultaParametrosResposta : public TLibNFSeServiceResposta {
 public:
  VERO_PUBLISHED_PROPERTIES
  TConsultaParametrosResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(const dn::TNFSeConsultarParamResponse& r);

  int32_t tpParamMunic = 0;
  int32_t CodigoMunicipio = 0;
  std::string CodigoServico;
  vero::rtl::TDateTime Competencia = 0;
  std::string NumeroBeneficio;
  std::string Parametros;
};

// Section "ObterInformacoesProvedor": what the selected provider is and
// offers, from the general settings.
class TObterInformacoesProvedorResposta : public TVozuLibRespostaBase {
 public:
  VERO_PUBLISHED_PROPERTIES
  TObterInformacoesProvedorResposta(TVozuLibRespostaTipo tipo, TVozuLibCodificacao codificacao);
  void Processar(const dn::TGeralConfNFSe& AGeral);

  std::string IdentificacaoProvedor, AutenticacoesRequeridas, ServicosDisponibilizados, Particularidades;
};

}  // namespace vero::monitor::nfse
