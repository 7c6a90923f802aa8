#include "documents/nfse/VozuNFSeXRespostas.h"

namespace vero::documents::nfse {

namespace {

template <typename T>
void Esvaziar(TNFSeLista<T>& lista) {
  for (int i = lista.Count() - 1; i >= 0; --i) lista.Delete(i);
}

}  // namespace

// The reserved text, cStat, CodigoVerificacao, NumNotaSubstituidora and
// ArquivoSalvo survive a Clear.
void TNFSeWebserviceResponse::Clear() {
  Situacao.clear();
  DescSituacao.clear();
  Lote.clear();
  Sucesso = false;
  NumeroNota.clear();
  SerieNota.clear();
  Data = 0;
  DataCanc = 0;
  SucessoCanc = false;
  IdNota.clear();
  idDps.clear();
  Link.clear();
  Protocolo.clear();
  NumeroRps.clear();
  SerieRps.clear();
  IdEvento.clear();
  tpEvento = conv::TtpEvento::teCancelamento;
  nSeqEvento = 0;
  Esvaziar(*FAlertas);
  Esvaziar(*FErros);
  Esvaziar(*FResumos);
  FXmlEnvio.clear();
  FXmlRetorno.clear();
  EnvelopeEnvio.clear();
  EnvelopeRetorno.clear();
  HtmlRetorno.clear();
}

void TNFSeEmiteResponse::Clear() {
  TNFSeWebserviceResponse::Clear();
  MaxRps = 0;
  MinRps = 0;
  ModoEnvio = conv::TmodoEnvio::meLoteAssincrono;
  CodigoVerificacao.clear();
  ChaveNotaNacional.clear();
  NomeArq.clear();
}

void TNFSeConsultaSituacaoResponse::Clear() {
  TNFSeWebserviceResponse::Clear();
  Lote.clear();
  Situacao.clear();
  Protocolo.clear();
  tpEvento = conv::TtpEvento::teNenhum;
}

void TNFSeConsultaLoteRpsResponse::Clear() {
  TNFSeWebserviceResponse::Clear();
  Lote.clear();
  Protocolo.clear();
  Situacao.clear();
  CodigoVerificacao.clear();
}

void TNFSeConsultaNFSeporRpsResponse::Clear() {
  TNFSeWebserviceResponse::Clear();
  NumRPS.clear();
  Serie.clear();
  Tipo.clear();
  CodVerificacao.clear();
  NumNotaSubstituidora.clear();
  Reservado.clear();
  FCancelamento = std::make_unique<TNFSeCancelamento>();
  FInfConsultaNFSe = std::make_unique<TInfConsultaNFSe>();
}

void TNFSeConsultaNFSeResponse::Clear() {
  TNFSeWebserviceResponse::Clear();
  Metodo = conv::TMetodo::tmConsultarNFSe;
  FInfConsultaNFSe = std::make_unique<TInfConsultaNFSe>();
}

void TNFSeCancelaNFSeResponse::Clear() {
  TNFSeWebserviceResponse::Clear();
  FInfCancelamento = std::make_unique<TInfCancelamento>();
  FRetCancelamento = std::make_unique<TRetCancelamento>();
}

void TNFSeGerarTokenResponse::Clear() {
  TNFSeWebserviceResponse::Clear();
  Token.clear();
  DataExpiracao = 0;
}

void TNFSeEnviarEventoResponse::Clear() {
  TNFSeWebserviceResponse::Clear();
  Token.clear();
  DataExpiracao = 0;
}

void TNFSeConsultarEventoResponse::Clear() {
  TNFSeWebserviceResponse::Clear();
  ChaveNFSe.clear();
  tpEvento = conv::TtpEvento::teNenhum;
  nSeqEvento = 0;
}

void TNFSeConsultarDFeResponse::Clear() {
  TNFSeWebserviceResponse::Clear();
  NSU = -1;
  ChaveNFSe.clear();
  Reservado.clear();
  CNPJConsulta.clear();
}

void TNFSeConsultarParamResponse::Clear() {
  TNFSeWebserviceResponse::Clear();
  tpParamMunic = conv::TParamMunic::pmConvenio;
  CodigoMunicipio = 0;
  CodigoServico.clear();
  Competencia = 0;
  NumeroBeneficio.clear();
  FParametros->Clear();
}

void TNFSeConsultarSeqRpsResponse::Clear() {
  TNFSeWebserviceResponse::Clear();
  CodCid.clear();
  IMPrestador.clear();
  CPFCNPJRemetente.clear();
  NroUltimoRps = 0;
}

void TNFSeConsultaLinkNFSeResponse::Clear() {
  TNFSeWebserviceResponse::Clear();
  Metodo = conv::TMetodo::tmConsultarLinkNFSe;
  FInfConsultaLinkNFSe = std::make_unique<TInfConsultaLinkNFSe>();
}

void TNFSeObterDANFSEResponse::Clear() {
  TNFSeWebserviceResponse::Clear();
  Metodo = conv::TMetodo::tmObterDANFSE;
  ChaveNFSe.clear();
}

void TNFSeParamsResponse::Clear() { *this = TNFSeParamsResponse(); }

}  // namespace vero::documents::nfse
