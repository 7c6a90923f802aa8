#include "documents/nfse/providers/eGoverneISS/eGoverneISSProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
namespace fnd = vero::foundation;
using TI = TTipoIni;
using G = TConfigGeral;
using A = TVozuNFSeXAutenticacao;
using S = TVozuNFSeXServicosDispobilizados;
using P = TVozuNFSeXParticularidades;
using M = TConfigMsgDados;
using conv::TMetodo;
using leitura::Elemento;
using leitura::Filho;
using leitura::Texto;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::NomeAtributoId>(), ""),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "1"),  // meLoteAssincrono
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarNFSeAposCancelar>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerChaveAcesso>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteAssincrono>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarUnitario>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarLote>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarRps>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::CancelarNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &P::PermiteTagOutrasInformacoes>(), "1"),
};
constexpr TDescricaoCampo<M> kMsgDados[] = {
    pv::Valor<M>(TI::Texto, Membro<&M::Prefixo>(), "eis"),
    pv::Valor<M>(TI::Inteiro, Membro<&M::ConsultaLoteComNumeroLote>(), "1"),
};

// "tem:<operation>" holding "tem:request" with the message as it is; the
// action the service namespace, the interface and the operation.
#define VERO_EGOVERNE_OP(m, nome)                                                                            \
  TOperacaoSoap {                                                                                            \
    .Metodo = m, .Operacao = nome, .Prefixo = "tem", .NameSpace = TLocalNameSpace::NoEnvelope,              \
    .ArgMensagem = "tem:request", .Forma = TFormaMensagem::Inline, .Acao = TFormaAcao::Modelo,              \
    .TextoAcao = "{NameSpace}INotaFiscalEletronicaServico/{Operacao}"                                        \
  }
constexpr TOperacaoSoap kOperacoes[] = {
    VERO_EGOVERNE_OP(TMetodo::tmRecepcionar, "RTC_EmitirNFELote"),
    VERO_EGOVERNE_OP(TMetodo::tmGerar, "RTC_EmitirNFE"),
    VERO_EGOVERNE_OP(TMetodo::tmConsultarLote, "RTC_ConsultarLote"),
    VERO_EGOVERNE_OP(TMetodo::tmConsultarNFSePorRps, "RTC_ConsultarNFE"),
    VERO_EGOVERNE_OP(TMetodo::tmCancelarNFSe, "Cancelar"),
};
#undef VERO_EGOVERNE_OP
constexpr std::string_view kDeclaracoes[] = {
    "xmlns:eis=\"http://schemas.datacontract.org/2004/07/Eissnfe.Negocio.WebServices.Mensagem\"",
    "xmlns:eis1=\"http://schemas.datacontract.org/2004/07/Eissnfe.Dominio.DataTransferObject.Prestador\"",
    "xmlns:eis2=\"http://schemas.datacontract.org/2004/07/Eissnfe.Dominio.DataTransferObject.Contribuinte\"",
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = "http://tempuri.org/",
    .NameSpaceHomologacao = "http://tempuri.org/",
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaSoPrefixos,
    .Declaracoes = kDeclaracoes,
    // The access key goes inside every message.
    .SegredosNaMensagem = true,
};

constexpr auto Erro = &TVozuNFSeXProvider::AdicionarErro;

std::string Link(const std::string& ALink) {
  return vero::rtl::StringReplace(ALink, "&amp;", "&", vero::rtl::rfReplaceAll);
}


// A note of a reply: its number, code and link into the response (the
// code into ACodigo, the field of the response's kind) and a summary.
void LerNotaGerada(const TVozuXmlNode* ANota, TNFSeWebserviceResponse& AResposta, std::string& ACodigo,
                   std::string_view ANoCodigo, std::string_view ANoLink) {
  AResposta.NumeroNota = Texto(ANota, "Numero");
  ACodigo = Texto(ANota, ANoCodigo);
  AResposta.Link = Link(Texto(ANota, ANoLink));
  TNFSeResumoCollectionItem& r = *AResposta.Resumos().New();
  r.NumeroNota = AResposta.NumeroNota;
  r.CodigoVerificacao = ACodigo;
  r.Link = AResposta.Link;
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoeGoverneISS{
    .Geral = kGeral,
    .MsgDados = kMsgDados,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_eGoverneISS",
    .Leitor = "TNFSeR_eGoverneISS",
};

std::string TVozuNFSeProvidereGoverneISS::Chave() {
  return Componente().Configuracoes().Geral().Emitente().WSChaveAcesso;
}

std::string TVozuNFSeProvidereGoverneISS::PrepararRpsParaLote(const std::string& AXml) {
  return "<eis:NotaFiscal>" + fnd::SeparaDados(AXml, "eis:NotaFiscal") + "</eis:NotaFiscal>";
}

void TVozuNFSeProvidereGoverneISS::GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& AParams) {
  if (AResposta.ModoEnvio != TmodoEnvio::meLoteAssincrono)
    return AResposta.SetXmlEnvio(vero::rtl::StringReplace(AParams.Xml, "eis:NotaFiscal", "eis:NotaFiscal_RTC",
                                                          vero::rtl::rfReplaceAll));
  const std::string notas =
      vero::rtl::StringReplace(AParams.Xml, "eis:NotaFiscal", "eis1:NotaFiscalLote_RTC_DTO", vero::rtl::rfReplaceAll);
  AResposta.SetXmlEnvio("<eis:Notas>" + Elemento("eis1:ChaveAutenticacao", Chave()) +
                        Elemento("eis1:EmailContato", Componente().Configuracoes().Geral().Emitente().DadosEmitente.Email) +
                        "<eis1:Notas>" + notas + "</eis1:Notas></eis:Notas>");
}

void TVozuNFSeProvidereGoverneISS::PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) {
  if (CodigoLote.empty()) CodigoLote = AResposta.Lote;
  if (CodigoLote.empty()) return Erro(AResposta, "X111", "Número do Lote não informado.");
  AResposta.SetXmlEnvio(Elemento("eis:ChaveAutenticacao", Chave()) + Elemento("eis:CodigoLote", CodigoLote));
  CodigoLote.clear();
}

void TVozuNFSeProvidereGoverneISS::PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  if (AResposta.NumRPS.empty()) return Erro(AResposta, "X102", "Número do RPS/DPS não informado.");
  AResposta.SetXmlEnvio(Elemento("eis:ChaveAutenticacao", Chave()) + Elemento("eis:NumeroReciboUnico", AResposta.NumRPS));
}

void TVozuNFSeProvidereGoverneISS::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  if (inf.NumeroNFSe.empty()) return Erro(AResposta, "X108", "Número da NFSe não informado.");
  const bool homologacao = GetConfigGeral().Ambiente == VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  AResposta.SetXmlEnvio(Elemento("eis:ChaveAutenticacao", Chave()) +
                        Elemento("eis:Homologacao", homologacao ? "true" : "false") +
                        Elemento("eis:NumeroNota", inf.NumeroNFSe));
}

void TVozuNFSeProvidereGoverneISS::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                          const std::string&, const std::string& AMensagem) {
  if (ARaiz == nullptr) return;
  for (const TVozuXmlNode* item : ARaiz->ChildNodes().FindAllLocal(AMensagem)) {
    if (Texto(item, "Erro") != "false") {
      std::string msg = Texto(item, "MensagemErro");
      if (msg.empty()) msg = Texto(item, "Mensagem");
      if (msg.empty()) msg = "Ocorreu um erro, sem retorno do provedor";
      Erro(AResposta, "", msg);
      continue;
    }
    const std::string msg = Texto(item, "Mensagem");
    if (msg.empty()) continue;
    TNFSeEventoCollectionItem& a = *AResposta.Alertas().New();
    a.Descricao = msg;
  }
}

void TVozuNFSeProvidereGoverneISS::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  CodigoLote.clear();
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
  if (raiz == nullptr) return;
  const std::string resultado =
      AResposta.ModoEnvio == TmodoEnvio::meLoteAssincrono ? "RTC_EmitirNFELoteResult" : "RTC_EmitirNFEResult";
  ProcessarMensagemErros(raiz, AResposta, "", resultado);
  if (AResposta.Alertas().Count() > 0) {
    const std::string& texto = AResposta.Alertas()[0]->Descricao;
    // The code ends the first alert's sentence.
    AResposta.Lote = fnd::OnlyNumber(texto.size() > 20 ? texto.substr(texto.size() - 20) : texto);
    CodigoLote = AResposta.Lote;
  }
  for (const TVozuXmlNode* nota : Filho(raiz, resultado) == nullptr
                                      ? std::vector<TVozuXmlNode*>()
                                      : Filho(raiz, resultado)->ChildNodes().FindAllLocal("NotaFiscalGerada")) {
    LerNotaGerada(nota, AResposta, AResposta.CodigoVerificacao, "Autenticador", "Link");
  }
}

void TVozuNFSeProvidereGoverneISS::TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, AResposta, "", "RTC_ConsultarLoteResult");
  const TVozuXmlNode* geradas = Filho(Filho(raiz, "RTC_ConsultarLoteResult"), "NotasGeradas");
  if (geradas == nullptr) return;
  for (const TVozuXmlNode* nota : geradas->ChildNodes().FindAllLocal("NotaFiscalLoteGeradaDTO")) {
    const std::string erro = Texto(nota, "MensagemErro");
    if (!erro.empty()) Erro(AResposta, "", erro);
    LerNotaGerada(nota, AResposta, AResposta.CodigoVerificacao, "Autenticador", "Link");
  }
}

void TVozuNFSeProvidereGoverneISS::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, AResposta, "", "RTC_ConsultarNFEResult");
  const TVozuXmlNode* geradas = Filho(Filho(raiz, "RTC_ConsultarNFEResult"), "NotasGeradas");
  if (geradas == nullptr) return;
  for (const TVozuXmlNode* nota : geradas->ChildNodes().FindAllLocal("NotaFiscalConsultaDTO")) {
    const std::string erro = Texto(nota, "MensagemErro");
    if (!erro.empty()) Erro(AResposta, "", erro);
    LerNotaGerada(nota, AResposta, AResposta.CodVerificacao, "CodigoAutenticidade", "LinkNFE");
  }
}

void TVozuNFSeProvidereGoverneISS::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, AResposta, "", "CancelarResult");
}

}  // namespace vero::documents::nfse
