#include "documents/nfse/providers/SigISSWeb/SigISSWebProvider.h"

#include <array>
#include <exception>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/dates/VozuUtilDateTime.h"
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
using conv::TMetodo;
using leitura::Filho;
using leitura::Texto;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "|"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "3"),  // meUnitario
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarLoteAposEnvio>(), "0"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarNFSeAposCancelar>(), "0"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::CancelamentoComMotivo>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerLoginSenha>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarUnitario>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarRps>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::CancelarNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::GerarToken>(), "1"),
};

// Every call but the login carries the token of the component's last
// login, as the service wrote it.
constexpr TCabecalhoHttp kToken[] = {{"Authorization", "{Token}"}};
constexpr TOperacaoRest kOperacoesRest[] = {
    {.Metodo = TMetodo::tmGerarToken, .Path = "rest/login", .MetodoHTTP = "POST", .MimeType = "application/json"},
    {.Metodo = TMetodo::tmGerar, .Path = "rest/nfes", .MetodoHTTP = "POST", .MimeType = "text/xml",
     .Cabecalhos = kToken},
    // The path of the values, set by the request step.
    {.Metodo = TMetodo::tmConsultarNFSePorRps, .Path = "{Path}", .MetodoHTTP = "GET", .MimeType = "application/json",
     .Corpo = TCorpoRest::Nenhum, .Cabecalhos = kToken},
    {.Metodo = TMetodo::tmCancelarNFSe, .Path = "{Path}", .MetodoHTTP = "GET", .MimeType = "application/json",
     .Corpo = TCorpoRest::Nenhum, .Cabecalhos = kToken},
};
// A text answer becomes one message and ends the chain; an XML one is
// decoded and cleaned, its ampersands escaped again.
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::ConverteANSItoUTF8},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::TextoParaMensagem},
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverEspacosEntreTags},
    {TPassoLimpeza::LimparTextoRetorno},
    {TPassoLimpeza::RemoverPrefixosDesnecessarios},
    {TPassoLimpeza::Substituir, "&", "&amp;"},
};
constexpr TDefinicaoClienteSoap kCliente{
    .Limpeza = kLimpeza,
    .OperacoesRest = kOperacoesRest,
    // The login carries the password.
    .SegredosNaMensagem = true,
};

// The taxation kinds as the system's digits.
constexpr std::array<std::string_view, 9> kCodigosTributacao{"1", "5", "2", "3", "8", "4", "7", "6", "9"};
constexpr std::array<int, 9> kValoresTributacao{0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr TTabelaDaConversao kTabelas[] = {{TConversaoNFSe::Tributacao, {kCodigosTributacao, kValoresTributacao}}};

void Erro(TNFSeWebserviceResponse& r, std::string_view codigo, std::string_view texto) {
  TNFSeEventoCollectionItem& e = *r.Erros().New();
  e.Codigo = std::string(codigo);
  e.Descricao = std::string(texto);
}

// The answer as the reply steps read it: a text answer (one message) as
// the system's error record, its entities decoded.
std::string DocumentoDaResposta(const std::string& ARetorno) {
  if (!ARetorno.starts_with("<a><ListaMensagemRetorno>")) return ARetorno;
  TVozuXmlDocument doc;
  doc.LoadFromXml(ARetorno);
  const std::string texto =
      fnd::ParseText(leitura::Texto(Filho(Filho(doc.Root(), "ListaMensagemRetorno"), "MensagemRetorno"), "Mensagem"));
  return "<a><erros><erro><codigo></codigo><descricao>" + fnd::EscaparTextoXml(texto) +
         "</descricao><correcao></correcao></erro></erros></a>";
}

// What each answer holds when it is the service's.
constexpr TRetornoEsperado kRetornos[] = {
    {TServicoNFSe::Emitir, "numero_nf|rps|erros"},
    {TServicoNFSe::ConsultaNFSeporRps, "numero_nf|rps|erros"},
    {TServicoNFSe::CancelaNFSe, "protocolo|codigoStatus|erros"},
};

constexpr const char* kDeclaracao = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";

}  // namespace

extern const TDefinicaoProvedor kDefinicaoSigISSWeb{
    .Geral = kGeral,
    // No message has a namespace.
    .Cliente = TTipoClienteNFSe::Rest,
    .MimeType = "application/json",
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_SigISSWeb",
    .Leitor = "TNFSeR_SigISSWeb",
    .Tabelas = kTabelas,
    .Retornos = kRetornos,
};

std::string TVozuNFSeProviderSigISSWeb::PrepararRpsParaLote(const std::string& AXml) {
  return fnd::SeparaDados(AXml, "notafiscal");
}

void TVozuNFSeProviderSigISSWeb::Preparar(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) {
  if (AServico == TServicoNFSe::GerarToken)
    return PrepararGerarToken(static_cast<TNFSeGerarTokenResponse&>(AResposta));
  TVozuNFSeProviderSigISSWebBase::Preparar(AServico, AResposta);
}

void TVozuNFSeProviderSigISSWeb::TratarRetorno(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) {
  if (AServico == TServicoNFSe::GerarToken)
    return TratarRetornoGerarToken(static_cast<TNFSeGerarTokenResponse&>(AResposta));
  TVozuNFSeProviderSigISSWebBase::TratarRetorno(AServico, AResposta);
}

void TVozuNFSeProviderSigISSWeb::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                        const std::string& ALista, const std::string& AMensagem) {
  if (ARaiz == nullptr) return;
  TVozuXmlNode* lista = Filho(ARaiz, ALista);
  if (lista == nullptr) lista = ARaiz;
  for (const TVozuXmlNode* item : lista->ChildNodes().FindAllLocal(AMensagem)) {
    const std::string descricao = Texto(item, "descricao");
    if (descricao == "Operação concluída com sucesso") continue;
    TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
    e.Codigo = Texto(item, "codigo");
    e.Descricao = descricao;
    e.Correcao.clear();
  }
}

void TVozuNFSeProviderSigISSWeb::PrepararGerarToken(TNFSeGerarTokenResponse& AResposta) {
  AResposta.Clear();
  const auto& emitente = Componente().Configuracoes().Geral().Emitente();
  if (emitente.WSUser.empty()) return Erro(AResposta, "X119", "Emitente.WSUser não informado.");
  if (emitente.WSSenha.empty()) return Erro(AResposta, "X120", "Emitente.WSSenha não informada.");
  Path.clear();
  Method.clear();
  AResposta.SetXmlEnvio("{\"login\":\"" + fnd::EscaparTextoJSON(fnd::OnlyNumber(emitente.WSUser)) + "\",\"senha\":\"" +
                        fnd::EscaparTextoJSON(emitente.WSSenha) + "\"}");
}

void TVozuNFSeProviderSigISSWeb::TratarRetornoGerarToken(TNFSeGerarTokenResponse& AResposta) {
  try {
    AResposta.SetXmlRetorno(DocumentoDaResposta(AResposta.XmlRetorno()));
    // The element's text as the service meant it, entities decoded.
    const std::string descricao = fnd::ParseText(fnd::SeparaDados(AResposta.XmlRetorno(), "descricao"));
    if (descricao.find("Bearer") != std::string::npos) {
      AResposta.Token = descricao;
      return;
    }
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
    if (raiz == nullptr) return;
    ProcessarMensagemErros(raiz, AResposta, "erros", "erro");
  } catch (const std::exception& e) {
    Erro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

void TVozuNFSeProviderSigISSWeb::PrepararEmitir(TNFSeEmiteResponse& AResposta) {
  TNotasFiscais& notas = Componente().NotasFiscais();
  if (notas.Count() == 0) return Erro(AResposta, "X002", "Nenhum RPS adicionado ao componente.");
  if (notas.Count() > AResposta.MaxRps)
    return Erro(AResposta, "X003",
                "Conjunto de RPS transmitidos (máximo de " + std::to_string(AResposta.MaxRps) + " RPS)" +
                    " excedido. Quantidade atual: " + std::to_string(notas.Count()));
  std::string lote;
  for (int i = 0; i < notas.Count(); ++i) {
    TNotaFiscal& nota = notas.Items(i);
    std::string xml, alertas;
    GerarXml(nota.NFSe(), xml, alertas);
    xml = fnd::ChangeLineBreak(xml, "");
    nota.XmlRps = xml;
    SalvarXmlRps(nota, nota.NFSe().IdentificacaoRps.Numero + nota.NFSe().IdentificacaoRps.Serie);
    nota.XmlRps = kDeclaracao + fnd::RemoverDeclaracaoXML(xml);
    lote += nota.XmlRps;
  }
  Path.clear();
  Method.clear();
  AResposta.SetXmlEnvio(kDeclaracao + fnd::RemoverDeclaracaoXML(lote));
}

TVozuXmlNode* TVozuNFSeProviderSigISSWeb::LerNota(TVozuXmlDocument& ADoc, TNFSeWebserviceResponse& AResposta,
                                                  std::string& ACodigo) {
  AResposta.SetXmlRetorno(DocumentoDaResposta(AResposta.XmlRetorno()));
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, ADoc);
  if (raiz == nullptr) return nullptr;
  ACodigo = Texto(raiz, "codigo");
  AResposta.NumeroNota = Texto(raiz, "numero_nf");
  AResposta.SerieNota = Texto(raiz, "serie");
  AResposta.NumeroRps = Texto(raiz, "rps");
  AResposta.SerieRps = Texto(raiz, "serie_rps");
  AResposta.Data = fnd::TextoParaDataFormato(Texto(raiz, "data_emissao"), "DD/MM/YYYY");
  return raiz;
}

void TVozuNFSeProviderSigISSWeb::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = LerNota(doc, AResposta, AResposta.CodigoVerificacao);
    if (raiz == nullptr) return;
    ProcessarMensagemErros(raiz, AResposta, "erros", "erro");
    // An answer naming no note (a page in its place) loads none.
    if (AResposta.Erros().Count() > 0 || (AResposta.NumeroRps.empty() && AResposta.NumeroNota.empty())) return;
    TNotaFiscal& nota = CarregarXmlNfse(Componente().NotasFiscais().FindByRps(AResposta.NumeroRps), *raiz);
    SalvarXmlNfse(nota, fnd::OnlyNumber(AResposta.NumeroNota));
  } catch (const std::exception& e) {
    Erro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

void TVozuNFSeProviderSigISSWeb::PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  if (AResposta.NumeroRps.empty()) return Erro(AResposta, "X102", "Número do RPS/DPS não informado.");
  if (AResposta.SerieRps.empty()) return Erro(AResposta, "X103", "Série do Rps não informada.");
  Path = "rest/nfes/pegaxml/" + fnd::EncodeURLElement(AResposta.NumeroRps) + "/serierps/" +
         fnd::EncodeURLElement(AResposta.SerieRps);
  Method.clear();
  AResposta.SetXmlEnvio("");
}

void TVozuNFSeProviderSigISSWeb::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  try {
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = LerNota(doc, AResposta, AResposta.CodigoVerificacao);
    if (raiz == nullptr) return;
    if (Texto(raiz, "cancelada") == "S") {
      AResposta.Cancelamento().DataHora = fnd::TextoParaDataFormato(Texto(raiz, "data_canc"), "DD/MM/YYYY");
      AResposta.Cancelamento().Motivo = Texto(raiz, "motivo_canc");
    }
    ProcessarMensagemErros(raiz, AResposta, "erros", "erro");
    // An answer naming no note (a page in its place) loads none.
    if (AResposta.Erros().Count() > 0 || (AResposta.NumeroRps.empty() && AResposta.NumeroNota.empty())) return;
    TNotaFiscal& nota = CarregarXmlNfse(Componente().NotasFiscais().FindByRps(AResposta.NumeroRps), *raiz);
    SalvarXmlNfse(nota, fnd::OnlyNumber(AResposta.NumeroNota));
  } catch (const std::exception& e) {
    Erro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

void TVozuNFSeProviderSigISSWeb::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  if (inf.NumeroNFSe.empty()) return Erro(AResposta, "X108", "Número da NFSe não informado.");
  if (inf.SerieNFSe.empty()) return Erro(AResposta, "X112", "Série da NFSe não informada.");
  if (inf.MotCancelamento.empty()) return Erro(AResposta, "X110", "Motivo do Cancelamento não informado.");
  // Each value one path segment, whatever it holds.
  Path = "rest/nfes/cancela/" + fnd::EncodeURLElement(inf.NumeroNFSe) + "/serie/" +
         fnd::EncodeURLElement(inf.SerieNFSe) + "/motivo/" + fnd::EncodeURLElement(inf.MotCancelamento);
  Method.clear();
  AResposta.SetXmlEnvio("");
}

void TVozuNFSeProviderSigISSWeb::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  try {
    AResposta.SetXmlRetorno(DocumentoDaResposta(AResposta.XmlRetorno()));
    TVozuXmlDocument doc;
    TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
    if (raiz == nullptr) return;
    AResposta.Protocolo = Texto(raiz, "protocolo");
    AResposta.Situacao = Texto(raiz, "codigoStatus");
    ProcessarMensagemErros(raiz, AResposta, "erros", "erro");
  } catch (const std::exception& e) {
    Erro(AResposta, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

}  // namespace vero::documents::nfse
