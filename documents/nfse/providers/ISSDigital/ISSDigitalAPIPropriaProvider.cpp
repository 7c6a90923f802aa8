#include "documents/nfse/providers/ISSDigital/ISSDigitalAPIPropriaProvider.h"

#include <string>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "documents/nfse/providers/RespostasAPIPropria.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

namespace {

using leitura::Filho;
using leitura::Texto;

namespace pv = provedor;
namespace fnd = vero::foundation;
using TI = TTipoIni;
using G = TConfigGeral;
using MD = TConfigMsgDados;
using AS = TConfigAssinar;
using D = TDocElement;
using S = TVozuNFSeXServicosDispobilizados;
using TP = TPassoAjuste;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::NomeAtributoId>(), "Id"),
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "|"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoEnvio>(), "0"),  // XML
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoRetorno>(), "0"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoEnvioSoap>(), "0"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoRetornoSoap>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarSituacao>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarLote>(), "1"),
};
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarSituacao, &D::ElementoInf>(), "ConsultarStatusDps"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarSituacao, &D::ElementoDoc>(), "ConsultarStatusDps"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarLote, &D::ElementoInf>(), "ConsultarDps"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarLote, &D::ElementoDoc>(), "ConsultarDps"),
};
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarSituacao>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarLote>(), "1"),
};

// The DPS goes as it is (no line breaks) to the operation's own address;
// the event packed to the note's events, as nationally.
constexpr TAjusteMensagem kAjustes[] = {
    {TMetodo::tmGerar, TP::RemoverQuebras},
    {TMetodo::tmGerar, TP::DefinirPath, ""},
    {TMetodo::tmGerar, TP::DefinirMetodo, "POST"},
    {TMetodo::tmEnviarEvento, TP::RemoverQuebras},
    {TMetodo::tmEnviarEvento, TP::GZipBase64},
    {TMetodo::tmEnviarEvento, TP::MembroJSON, "pedidoRegistroEventoXmlGZipB64"},
    {TMetodo::tmEnviarEvento, TP::DefinirPath, "/nfse/{ChaveNFSeEvento}/eventos"},
    {TMetodo::tmEnviarEvento, TP::DefinirMetodo, "POST"},
};

// The message in "<xml>" of a ws-prefixed element, no action.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, TFormaMensagem forma, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "ws", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgMensagem = "xml", .Forma = forma, .Resposta1 = "return", .Resposta2 = resposta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmGerar, "RecepcionarDps", TFormaMensagem::CDATA, "retornoNFSe"),
    Op(TMetodo::tmConsultarSituacao, "ConsultarStatusDps", TFormaMensagem::Escapada, "retornoRTC"),
    Op(TMetodo::tmConsultarLote, "ConsultarDps", TFormaMensagem::Escapada, "retornoRTC"),
};
// The national requests stay JSON.
constexpr auto Json = OperacaoJsonNacional;
constexpr TOperacaoRest kOperacoesRest[] = {
    Json(TMetodo::tmConsultarNFSePorRps), Json(TMetodo::tmConsultarNFSePorChave), Json(TMetodo::tmEnviarEvento),
    Json(TMetodo::tmConsultarEvento),     Json(TMetodo::tmConsultarDFe),          Json(TMetodo::tmConsultarParam),
    Json(TMetodo::tmObterDANFSE),
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceISSDigital,
    .NameSpaceHomologacao = kNameSpaceISSDigital,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaTextoPrimeiroSemPrefixos,
    .OperacoesRest = kOperacoesRest,
};

constexpr TRetornoEsperado kRetornos[] = {
    {TServicoNFSe::Emitir, "emissao|erros|protocolo|status|ListaMensagemAlertaRetorno"},
    {TServicoNFSe::ConsultaSituacao, "infRetorno|ListaMensagemAlertaRetorno"},
    {TServicoNFSe::ConsultaLoteRps, "infRetorno|ListaMensagemAlertaRetorno"},
};

// One message: nothing without a code and a description, nor without a
// description and a correction; an alert for "L000" codes.
void Classificar(TNFSeWebserviceResponse& r, const std::string& codigo, const std::string& descricao,
                 const std::string& correcao) {
  if (codigo.empty() && descricao.empty()) return;
  if (descricao.empty() && correcao.empty()) return;
  TNFSeEventoCollectionItem& e =
      codigo.find("L000") != std::string::npos ? *r.Alertas().New() : *r.Erros().New();
  e.Codigo = codigo;
  e.Descricao = descricao;
  e.Correcao = correcao;
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoISSDigitalAPIPropria{
    .Geral = kGeral,
    .MsgDados = kMsgDados,
    .Assinar = kAssinar,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_ISSDigitalAPIPropria",
    .Ajustes = kAjustes,
    .Retornos = kRetornos,
};

std::unique_ptr<TVozuNFSeXWebservice> TVozuNFSeProviderISSDigitalAPIPropria::CriarServiceClient(TMetodo AMetodo) {
  // The table's rows: the three XML operations as SOAP, the others as JSON.
  return TVozuNFSeXProvider::CriarServiceClient(AMetodo);
}

// ======== emission ========

void TVozuNFSeProviderISSDigitalAPIPropria::PrepararEmitir(TNFSeEmiteResponse& r) {
  TVozuNFSeProviderISSDigitalAPIPropriaBase::PrepararEmitir(r);
  if (r.Erros().Count() != 0) return;
  // The DPS travel joined, without their declarations.
  r.SetXmlEnvio(fnd::RemoverDeclaracaoXML(r.XmlEnvio(), true));
  Path.clear();
  Method = "POST";
}

void TVozuNFSeProviderISSDigitalAPIPropria::TratarRetornoEmitir(TNFSeEmiteResponse& r) {
  LerRetornoXml(r, [&](TVozuXmlNode* raiz) {
    ProcessarMensagemErros(raiz, r, "erros", "erro");
    const std::string dh = Texto(raiz, "dhRecebimento");
    if (!dh.empty()) r.Data = fnd::TextoISOParaDataHora(dh);
    r.Protocolo = Texto(raiz, "protocolo");
    r.Situacao = Texto(raiz, "status");
    if (TVozuXmlNode* emissao = Filho(raiz, "emissao")) {
      r.idDps = Texto(emissao, "idDps");
      r.IdNota = Texto(emissao, "chaveAcesso");
      r.NumeroRps = Texto(emissao, "numeroDps");
      r.SerieRps = Texto(emissao, "serieDps");
      r.NumeroNota = Texto(emissao, "numeroNotaFiscal");
      r.Link = Texto(emissao, "linkPdf");
    }
  });
}

// ======== situation and batch queries ========

void TVozuNFSeProviderISSDigitalAPIPropria::PrepararConsulta(TNFSeWebserviceResponse& r, const std::string& ARaiz) {
  if (r.Protocolo.empty()) {
    AdicionarErro(r, "X101", "Número do Protocolo não informado.");
    return;
  }
  // The batch number given to these queries carries the DPS key.
  if (r.Lote.empty()) {
    AdicionarErro(r, "X126", "Chave da DPS não informada.");
    return;
  }
  r.SetXmlEnvio("<" + ARaiz + " xmlns=\"" + std::string(kNameSpaceNFSeNacional) + "\" Id=\"" +
                fnd::EscaparTextoXml(r.Lote) + "\"><CNPJ>" + fnd::OnlyAlphaNum(CNPJEmitente()) + "</CNPJ><IM>" +
                fnd::OnlyAlphaNum(InscMunEmitente()) + "</IM><Protocolo>" + fnd::EscaparTextoXml(r.Protocolo) +
                "</Protocolo></" + ARaiz + ">");
  Path.clear();
  Method = "POST";
}

void TVozuNFSeProviderISSDigitalAPIPropria::PrepararConsultaSituacao(TNFSeConsultaSituacaoResponse& r) {
  PrepararConsulta(r, "ConsultarStatusDps");
}
void TVozuNFSeProviderISSDigitalAPIPropria::PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& r) {
  PrepararConsulta(r, "ConsultarDps");
}

void TVozuNFSeProviderISSDigitalAPIPropria::TratarRetornoConsulta(TNFSeWebserviceResponse& r) {
  LerRetornoXml(r, [&](TVozuXmlNode* raiz) {
    ProcessarMensagemErros(raiz, r, "infRetorno", "erro");
    if (TVozuXmlNode* inf = Filho(raiz, "infRetorno")) r.Situacao = Texto(inf, "status");
    r.Sucesso = r.Erros().Count() == 0;
  });
}

void TVozuNFSeProviderISSDigitalAPIPropria::TratarRetornoConsultaSituacao(TNFSeConsultaSituacaoResponse& r) {
  TratarRetornoConsulta(r);
}
void TVozuNFSeProviderISSDigitalAPIPropria::TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& r) {
  TratarRetornoConsulta(r);
}

// ======== messages ========

void TVozuNFSeProviderISSDigitalAPIPropria::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& r,
                                                                   const std::string& ALista,
                                                                   const std::string& AMensagem) {
  if (TVozuXmlNode* lista = Filho(ARaiz, ALista)) {
    const auto itens = lista->ChildNodes().FindAllLocal(AMensagem);
    for (TVozuXmlNode* m : itens) Classificar(r, Texto(m, "codigo"), Texto(m, "descricao"), Texto(m, "correcao"));
    if (itens.empty()) {
      std::string descricao = Texto(lista, "descricao");
      if (descricao.empty()) descricao = Texto(lista, "detalhe");
      Classificar(r, Texto(lista, "codigo"), descricao, Texto(lista, "correcao"));
    }
  }
  if (TVozuXmlNode* alertas = Filho(ARaiz, "ListaMensagemAlertaRetorno")) {
    auto ler = [&](TVozuXmlNode* m) {
      const std::string descricao = Texto(m, "descricao");
      if (descricao.empty()) return;
      TNFSeEventoCollectionItem& e = *r.Alertas().New();
      e.Codigo = Texto(m, "codigo");
      e.Descricao = descricao;
      e.Correcao = Texto(m, "correcao");
    };
    const auto itens = alertas->ChildNodes().FindAllLocal(AMensagem);
    for (TVozuXmlNode* m : itens) ler(m);
    if (itens.empty()) ler(alertas);
  }
}

}  // namespace vero::documents::nfse
