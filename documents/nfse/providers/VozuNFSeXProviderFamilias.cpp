/*
 * Builds the request messages and reads the replies for a group of electronic service invoice
 * providers: a shared base, own layouts, and the ABRASF 1.00 and 2.0x generations. Preparar and
 * TratarRetorno pick the step for the requested service; a preparing step checks its input, fills
 * a TNFSeParamsResponse with prefixes, namespaces and the RPS list, and hands it to a
 * GerarMsgDados method that joins the text. A reading step parses the reply, collects its messages
 * into the response's errors, then loads the notes into the component. Failures mostly travel as
 * coded entries in the response, so callers look at the error count between steps. Constant tables
 * of presets, given out by Definicoes, supply the configuration these steps consult.
 */
#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

#include <string_view>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuDFeException.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Reader.h"
#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Writer.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Reader.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"
#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalReader.h"
#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalWriter.h"
#include "documents/nfse/layouts/Proprios.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

namespace {

// The error text must contain the "%s" marker: without it find gives npos and replace throws
// std::out_of_range in place of the provider's own exception.
[[noreturn]] void NaoImplementado(std::string_view nome) {
  std::string msg = err_nao_imp;
  msg.replace(msg.find("%s"), 2, nome);
  throw EVozuDFeException(CreateTexto, msg);
}

// Calls below use it as a plain function with the response first, so AdicionarErro must stay
// static and not be overloaded. A call through a pointer also gets no default arguments.
constexpr auto Erro = &TVozuNFSeXProvider::AdicionarErro;

using leitura::Filho;
using leitura::Texto;

// Callers below compare the result with 0 to tell an absent date from a real one.
vero::rtl::TDateTime Data(const TVozuXmlNode* no, std::string_view nome, TFormatoCampo formato) {
  return leitura::DataHora(no, nome, formato);
}

// An element around XML already built (a group, the RPS list).
std::string ElementoXml(const std::string& prefixo, std::string_view nome, const std::string& xml) {
  // The content goes in untouched, so text from outside has to be escaped before it gets here. The
  // prefix already carries its colon, or is empty when the element has none.
  return "<" + prefixo + std::string(nome) + ">" + xml + "</" + prefixo + std::string(nome) + ">";
}

// An element around a value: what the caller gave arrives as text, never
// as markup of the message.
std::string Elemento(const std::string& prefixo, std::string_view nome, const std::string& valor) {
  return ElementoXml(prefixo, nome, vero::foundation::EscaparTextoXml(valor));
}

// The RPS's root start tag with the declarations of the message around it
// that it lacks (by prefix). The signed element's canonical form takes every
// namespace in scope, so an RPS signed alone only verifies inside its
// message when it already declared what the message root declares.
std::string DeclararNoRps(const std::string& xml, const std::string& declaracoes) {
  // Skips the XML declaration, comments and a DOCTYPE by stepping past each opening bracket
  // followed by a question or exclamation mark, so that ini ends on the first real element.
  size_t ini = 0;
  while ((ini = xml.find('<', ini)) != std::string::npos && ini + 1 < xml.size() &&
         (xml[ini + 1] == '?' || xml[ini + 1] == '!'))
    ++ini;
  // A text with no element, or with a start tag that is not closed, comes back as it was.
  if (ini == std::string::npos) return xml;
  size_t fim = xml.find('>', ini);
  if (fim == std::string::npos) return xml;
  // For an empty element that closes itself, the insertion point moves back before the slash, so
  // the new declarations stay among the attributes.
  if (fim > ini && xml[fim - 1] == '/') --fim;
  const std::string tag = xml.substr(ini, fim - ini);
  std::string novas;
  size_t i = 0;
  // Walks the declarations one by one. Given xmlns="u1" xmlns:t="u2" and a tag that already has
  // xmlns:t, the first pass takes the name xmlns and adds it, the second takes xmlns:t and leaves
  // it out.
  while ((i = declaracoes.find("xmlns", i)) != std::string::npos) {
    const size_t igual = declaracoes.find('=', i);
    if (igual == std::string::npos) break;
    // The search starts two places after the equals sign, past the opening quote, and so finds the
    // closing one. This needs double quotes and no blanks around the sign, the form
    // DeclararNameSpace writes.
    const size_t aspa = declaracoes.find('"', igual + 2);
    if (aspa == std::string::npos) break;
    const std::string nome = declaracoes.substr(i, igual - i);
    // The blank in front and the equals sign behind make the match exact: a tag with only xmlns:t
    // does not count as having the default xmlns. Declaring a name twice on one tag would make the
    // XML ill-formed.
    if (tag.find(" " + nome + "=") == std::string::npos) novas += " " + declaracoes.substr(i, aspa + 1 - i);
    i = aspa + 1;
  }
  return xml.substr(0, fim) + novas + xml.substr(fim);
}

// The reply's document; "X201" when empty. A text that does not parse
// reads as no document.
}  // namespace

// ======== shared steps ========

void TVozuNFSeProviderFamilia::Preparar(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) {
  // The service decides the concrete response type, and the cast is unchecked: the caller must
  // pass the response class that belongs to AServico, or the behaviour is undefined. Services not
  // listed go on to the base provider. A new service needs its case here and in TratarRetorno.
  switch (AServico) {
    case TServicoNFSe::Emitir: return PrepararEmitir(static_cast<TNFSeEmiteResponse&>(AResposta));
    case TServicoNFSe::ConsultaSituacao:
      return PrepararConsultaSituacao(static_cast<TNFSeConsultaSituacaoResponse&>(AResposta));
    case TServicoNFSe::ConsultaLoteRps:
      return PrepararConsultaLoteRps(static_cast<TNFSeConsultaLoteRpsResponse&>(AResposta));
    case TServicoNFSe::ConsultaNFSeporRps:
      return PrepararConsultaNFSeporRps(static_cast<TNFSeConsultaNFSeporRpsResponse&>(AResposta));
    case TServicoNFSe::ConsultaNFSe: return PrepararConsultaNFSe(static_cast<TNFSeConsultaNFSeResponse&>(AResposta));
    case TServicoNFSe::CancelaNFSe: return PrepararCancelaNFSe(static_cast<TNFSeCancelaNFSeResponse&>(AResposta));
    case TServicoNFSe::SubstituiNFSe:
      return PrepararSubstituiNFSe(static_cast<TNFSeSubstituiNFSeResponse&>(AResposta));
    case TServicoNFSe::ConsultaLinkNFSe:
      return PrepararConsultaLinkNFSe(static_cast<TNFSeConsultaLinkNFSeResponse&>(AResposta));
    default: return TVozuNFSeXProvider::Preparar(AServico, AResposta);
  }
}

// Mirror of Preparar for the reply, under the same rule: AResposta must be the class that belongs
// to AServico, since the casts are not checked.
void TVozuNFSeProviderFamilia::TratarRetorno(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) {
  switch (AServico) {
    case TServicoNFSe::Emitir: return TratarRetornoEmitir(static_cast<TNFSeEmiteResponse&>(AResposta));
    case TServicoNFSe::ConsultaSituacao:
      return TratarRetornoConsultaSituacao(static_cast<TNFSeConsultaSituacaoResponse&>(AResposta));
    case TServicoNFSe::ConsultaLoteRps:
      return TratarRetornoConsultaLoteRps(static_cast<TNFSeConsultaLoteRpsResponse&>(AResposta));
    case TServicoNFSe::ConsultaNFSeporRps:
      return TratarRetornoConsultaNFSeporRps(static_cast<TNFSeConsultaNFSeporRpsResponse&>(AResposta));
    case TServicoNFSe::ConsultaNFSe:
      return TratarRetornoConsultaNFSe(static_cast<TNFSeConsultaNFSeResponse&>(AResposta));
    case TServicoNFSe::CancelaNFSe:
      return TratarRetornoCancelaNFSe(static_cast<TNFSeCancelaNFSeResponse&>(AResposta));
    case TServicoNFSe::SubstituiNFSe:
      return TratarRetornoSubstituiNFSe(static_cast<TNFSeSubstituiNFSeResponse&>(AResposta));
    case TServicoNFSe::ConsultaLinkNFSe:
      return TratarRetornoConsultaLinkNFSe(static_cast<TNFSeConsultaLinkNFSeResponse&>(AResposta));
    default: return TVozuNFSeXProvider::TratarRetorno(AServico, AResposta);
  }
}

// From here to the link query stand the fallbacks for services a family does not offer. They raise
// an exception instead of adding an error to the response, so a service reaches its message only
// where a derived provider overrides the step.
void TVozuNFSeProviderFamilia::PrepararEmitir(TNFSeEmiteResponse&) { NaoImplementado("Preparar Emitir"); }
void TVozuNFSeProviderFamilia::TratarRetornoEmitir(TNFSeEmiteResponse&) { NaoImplementado("Tratar Retorno Emitir"); }
void TVozuNFSeProviderFamilia::PrepararConsultaSituacao(TNFSeConsultaSituacaoResponse&) {
  NaoImplementado("Consulta Situação");
}
void TVozuNFSeProviderFamilia::TratarRetornoConsultaSituacao(TNFSeConsultaSituacaoResponse&) {
  NaoImplementado("Tratar Retorno Consulta Situação");
}
void TVozuNFSeProviderFamilia::PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse&) {
  NaoImplementado("Preparar Consulta Lote Rps");
}
void TVozuNFSeProviderFamilia::TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse&) {
  NaoImplementado("Tratar Retorno Consulta Lote Rps");
}
void TVozuNFSeProviderFamilia::PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse&) {
  NaoImplementado("Preparar Consulta NFSe por Rps");
}
void TVozuNFSeProviderFamilia::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse&) {
  NaoImplementado("Tratar Retorno Consulta NFSe por Rps");
}
void TVozuNFSeProviderFamilia::PrepararConsultaNFSe(TNFSeConsultaNFSeResponse&) {
  NaoImplementado("Preparar Consulta NFSe");
}
void TVozuNFSeProviderFamilia::TratarRetornoConsultaNFSe(TNFSeConsultaNFSeResponse&) {
  NaoImplementado("Tratar Retorno Consulta NFSe");
}
void TVozuNFSeProviderFamilia::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse&) {
  NaoImplementado("Preparar Cancela NFSe");
}
void TVozuNFSeProviderFamilia::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse&) {
  NaoImplementado("Tratar Retorno Cancela NFSe");
}
void TVozuNFSeProviderFamilia::PrepararSubstituiNFSe(TNFSeSubstituiNFSeResponse&) {
  NaoImplementado("Preparar Substitui NFSe");
}
void TVozuNFSeProviderFamilia::TratarRetornoSubstituiNFSe(TNFSeSubstituiNFSeResponse&) {
  NaoImplementado("Tratar Retorno Substitui NFSe");
}

// The link query falls back to the base provider instead of raising. The call is qualified on
// purpose: an unqualified Preparar would come back through the switch above and recurse without
// end.
void TVozuNFSeProviderFamilia::PrepararConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& AResposta) {
  TVozuNFSeXProvider::Preparar(TServicoNFSe::ConsultaLinkNFSe, AResposta);
}
void TVozuNFSeProviderFamilia::TratarRetornoConsultaLinkNFSe(TNFSeConsultaLinkNFSeResponse& AResposta) {
  TVozuNFSeXProvider::TratarRetorno(TServicoNFSe::ConsultaLinkNFSe, AResposta);
}

// Checks the batch before any RPS is written. The checks do not stop at the first failure, so one
// call can report a missing batch number and a wrong quantity together. The result speaks only of
// errors added here, not of those already in the response.
bool TVozuNFSeProviderFamilia::VerificarLote(TNFSeEmiteResponse& AResposta, bool AExigeLote) {
  const int antes = AResposta.Erros().Count();
  if (AExigeLote && AResposta.Lote.empty()) Erro(AResposta, "X111", "Número do Lote não informado.");
  // The batch number names the saved files.
  else if (AExigeLote && !NomeDeArquivoSeguro(AResposta.Lote))
    Erro(AResposta, "X111", "Número do Lote não informado.");
  const int n = Componente().NotasFiscais().Count();
  if (n == 0) Erro(AResposta, "X002", "Nenhum RPS adicionado ao componente.");
  // Both limits are inclusive: with a maximum of 50, fifty notes pass and fifty-one give X003.
  if (n > AResposta.MaxRps)
    Erro(AResposta, "X003",
         "Conjunto de RPS transmitidos (máximo de " + std::to_string(AResposta.MaxRps) + " RPS)" +
             " excedido. Quantidade atual: " + std::to_string(n));
  // Sending a single RPS is exempt from the minimum, which applies to batches. In the other modes
  // an empty component gets this error beside X002 when the minimum is above zero.
  if (AResposta.ModoEnvio != TmodoEnvio::meUnitario && n < AResposta.MinRps)
    Erro(AResposta, "X005",
         "Conjunto de RPS transmitidos (mínimo de " + std::to_string(AResposta.MinRps) + " RPS)" +
             ". Quantidade atual: " + std::to_string(n));
  return AResposta.Erros().Count() == antes;
}

// Writes, optionally signs, saves and joins the RPS of the loaded notes. A signing failure adds
// X801 and returns an empty text, which is also the result for no notes, so callers must test the
// error count and not the text. Notes handled before the failure keep their XmlRps and their saved
// files.
std::string TVozuNFSeProviderFamilia::ListaRps(TNFSeWebserviceResponse& AResposta, bool AAssinar, int AQuantidade,
                                               const std::string& ANameSpaceMensagem) {
  TNotasFiscais& notas = Componente().NotasFiscais();
  // A negative quantity means all the notes; otherwise the smaller number counts. With three notes
  // loaded, -1 gives three, 1 gives one and 5 gives three.
  const int n = AQuantidade < 0 ? notas.Count() : std::min(AQuantidade, notas.Count());
  const TConfigMsgDados& md = GetConfigMsgDados();
  // The same attribute name is used to find the identifier and to tell the signer about it; the
  // two calls below must agree on it.
  const std::string idAttr = GetConfigAssinar().AtributoIdDoProvedor ? GetConfigGeral().NomeAtributoId : "ID";
  std::string lista;
  for (int i = 0; i < n; ++i) {
    TNotaFiscal& nota = notas.Items(i);
    std::string xml, alertas;
    // The writer's own refusals raise to the caller.
    GerarXml(nota.NFSe(), xml, alertas);
    xml = TratarRpsGerado(xml);
    if (AAssinar) {
      // The declarations have to be in place before signing, because adding them afterwards would
      // change what the signature covers.
      if (!ANameSpaceMensagem.empty()) xml = DeclararNoRps(xml, ANameSpaceMensagem);
      // The signer gets the qualified name of the root: prefix "t" and element "Rps" give "t:Rps",
      // and with no types prefix it stays "Rps". The inner element is passed without prefix.
      const std::string doc = md.PrefixoTipos.empty() ? md.XmlRps.ElementoDoc
                                                      : md.PrefixoTipos + ":" + md.XmlRps.ElementoDoc;
      try {
        xml = Componente().SSL().Assinar(xml, doc, md.XmlRps.ElementoInf, "", "",
                                         DefinirIDSignature(xml, md.XmlRps.ElementoInf, idAttr), idAttr);
      } catch (const std::exception& e) {
        Erro(AResposta, "X801", std::string("Erro ao Assinar: ") + e.what());
        return {};
      }
    }
    // An RPS that carries the issuer's secrets (its client says so) is
    // saved with them masked; the note keeps it as sent.
    const TDefinicaoProvedor* cliente = DefinicaoCliente();
    const bool segredos = cliente != nullptr && cliente->Operacoes != nullptr && cliente->Operacoes->SegredosNaMensagem;
    // What SalvarXmlRps stores is whatever XmlRps holds at that moment. The masked text therefore
    // goes in first and the full one is put back right after; swapping these steps would write the
    // secrets to the file.
    nota.XmlRps = segredos ? MascararSegredos(&Componente(), xml) : xml;
    // Number and series are joined without a separator to name the file: number 12 and series A
    // give 12A.
    SalvarXmlRps(nota, nota.NFSe().IdentificacaoRps.Numero + nota.NFSe().IdentificacaoRps.Serie);
    nota.XmlRps = xml;
    // An XML declaration is allowed only at the very start of a document, so it must go before the
    // RPS is placed inside the list.
    lista += PrepararRpsParaLote(vero::foundation::RemoverDeclaracaoXML(xml));
  }
  return lista;
}

// Works out the root's namespace declarations and the two prefixes used by the messages: Prefixo
// for the message elements, Prefixo2 for the typed ones inside. With prefixes "a" and "t" and
// namespaces u1 and u2, NameSpace becomes xmlns:a="u1" xmlns:t="u2" with a blank before each,
// Prefixo "a:" and Prefixo2 "t:".
void TVozuNFSeProviderFamilia::DeclararNameSpace(const TDocElement& AElemento, TNFSeParamsResponse& AParams) {
  const TConfigMsgDados& md = GetConfigMsgDados();
  // Starts from empty values, so parameters that are used again do not keep an earlier element's
  // prefixes.
  AParams.Prefixo.clear();
  AParams.Prefixo2.clear();
  AParams.NameSpace.clear();
  if (!AElemento.NameSpace.empty()) {
    if (!md.Prefixo.empty()) {
      AParams.NameSpace = " xmlns:" + md.Prefixo + "=\"" + AElemento.NameSpace + "\"";
      AParams.Prefixo = md.Prefixo + ":";
    } else {
      // Without a message prefix the namespace becomes the default one, and Prefixo stays empty so
      // the elements are written bare.
      AParams.NameSpace = " xmlns=\"" + AElemento.NameSpace + "\"";
    }
  }
  const std::string& tipos = md.XmlRps.NameSpace;
  if (tipos.empty()) return;
  // A types namespace equal to the element's own adds no second declaration; only the prefix is
  // taken, in the last branch.
  if (tipos != AElemento.NameSpace) {
    if (!md.PrefixoTipos.empty()) {
      AParams.NameSpace += " xmlns:" + md.PrefixoTipos + "=\"" + tipos + "\"";
      AParams.Prefixo2 = md.PrefixoTipos + ":";
    } else if (AParams.NameSpace.empty()) {
      AParams.NameSpace = " xmlns=\"" + tipos + "\"";
    }
    // A second default declaration on the same element would make the
    // message no XML at all: the element's own stays.
  } else if (!md.PrefixoTipos.empty()) {
    AParams.Prefixo2 = md.PrefixoTipos + ":";
  }
}

// The attribute comes with its leading blank, ready to follow a tag name. The 2.0x presets give
// versao="2.00"; an empty attribute name gives an empty text, so the message carries no version.
std::string TVozuNFSeProviderFamilia::AtributoVersao() {
  const TConfigWebServices& ws = GetConfigWebServices();
  if (ws.NomeAtributoVersao.empty()) return {};
  return " " + ws.NomeAtributoVersao + "=\"" + ws.VersaoDados + "\"";
}

// The start of a message that carries no RPS. Only the tag name, the declarations and the prefixes
// are filled; the remaining fields stay empty and add nothing when a GerarMsgDados method joins
// them.
TNFSeParamsResponse TVozuNFSeProviderFamilia::ParametrosMensagem(const TDocElement& AElemento) {
  TNFSeParamsResponse p;
  p.TagEnvio = AElemento.ElementoDoc;
  DeclararNameSpace(AElemento, p);
  return p;
}

// Modes other than the synchronous and the single one fall to the ordinary batch element. The
// result refers into the configuration and is not a copy.
const TDocElement& TVozuNFSeProviderFamilia::ElementoEmissao(TmodoEnvio AModo) {
  const TConfigMsgDados& md = GetConfigMsgDados();
  return AModo == TmodoEnvio::meLoteSincrono ? md.LoteRpsSincrono
         : AModo == TmodoEnvio::meUnitario   ? md.GerarNFSe
                                             : md.LoteRps;
}

// Gathers what the emission message needs. False means the response has errors, and AParams is
// then only partly filled and must not be used to write a message.
bool TVozuNFSeProviderFamilia::ParametrosLote(TNFSeEmiteResponse& AResposta, const TDocElement& AElemento,
                                              bool AAssinar, TNFSeParamsResponse& AParams) {
  // This comes before ListaRps, which copies these declarations into an RPS about to be signed.
  DeclararNameSpace(AElemento, AParams);
  AParams.Xml = ListaRps(AResposta, AAssinar, -1, AParams.NameSpace);
  // Counts the whole error list, so an error left in the response by an earlier step also stops
  // the message here.
  if (AResposta.Erros().Count() > 0) return false;
  AParams.TagEnvio = AElemento.ElementoDoc;
  // Repeats the root's declarations on the batch element for systems that want them there. When
  // the setting is off, NameSpace2 stays empty.
  if (GetConfigMsgDados().NameSpaceRpsNoLote) AParams.NameSpace2 = AParams.NameSpace;
  AParams.IdAttr = DefinirIDLote(AResposta.Lote);
  AParams.Versao = AtributoVersao();
  return true;
}

// A substitution joins a ready cancellation request with exactly one new RPS. Unlike
// VerificarLote, it stops at the first failure, so at most one of the three input errors is
// reported.
bool TVozuNFSeProviderFamilia::ParametrosSubstituicao(TNFSeSubstituiNFSeResponse& AResposta,
                                                      TNFSeParamsResponse& AParams) {
  if (AResposta.PedCanc.empty()) {
    Erro(AResposta, "X107", "Pedido de Cancelamento não informado.");
    return false;
  }
  const int n = Componente().NotasFiscais().Count();
  if (n == 0) {
    Erro(AResposta, "X002", "Nenhum RPS adicionado ao componente.");
    return false;
  }
  if (n > 1) {
    Erro(AResposta, "X003",
         "Conjunto de RPS transmitidos (máximo de 1 RPS) excedido. Quantidade atual: " + std::to_string(n));
    return false;
  }
  const TDocElement& el = GetConfigMsgDados().SubstituirNFSe;
  DeclararNameSpace(el, AParams);
  // The quantity 1 repeats the rule just checked, and the signing flag is the one for
  // substitutions, separate from that of the batch.
  AParams.Xml = ListaRps(AResposta, GetConfigAssinar().RpsSubstituirNFSe, 1, AParams.NameSpace);
  if (AResposta.Erros().Count() > 0) return false;
  AParams.TagEnvio = el.ElementoDoc;
  const std::string& id = GetConfigGeral().NomeAtributoId;
  // The identifier comes from the digits of the RPS number: with the attribute name "Id" and
  // number 12 the result is Id="Sub_12". With no attribute name configured, the element goes
  // without identifier.
  if (!id.empty())
    AParams.IdAttr =
        " " + id + "=\"Sub_" +
        vero::foundation::OnlyNumber(Componente().NotasFiscais().Items(0).NFSe().IdentificacaoRps.Numero) + "\"";
  return true;
}

// This and the two methods after it are the fallbacks reached from PrepararConsultaPorTipo: a
// family that does not override one of them raises when that kind of query is asked.
void TVozuNFSeProviderFamilia::PrepararConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse&) {
  NaoImplementado("Preparar Consulta NFSe por Faixa");
}
void TVozuNFSeProviderFamilia::PrepararConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse&) {
  NaoImplementado("Preparar Consulta NFSe Servico Prestado");
}
void TVozuNFSeProviderFamilia::PrepararConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse&) {
  NaoImplementado("Preparar Consulta NFSe Servico Tomado");
}

// Sends the query to its own step and sets Metodo before it, so the method is known even when that
// step stops on an error. True says only that the type was recognised, not that a message was
// written; false leaves the response untouched for the caller to decide.
bool TVozuNFSeProviderFamilia::PrepararConsultaPorTipo(TNFSeConsultaNFSeResponse& AResposta) {
  switch (AResposta.InfConsultaNFSe().tpConsulta) {
    case TtpConsulta::tcPorFaixa:
    // A period shares the range method. The step called from here has to look at tpConsulta again
    // to tell the two apart.
    case TtpConsulta::tcPorPeriodo:
      AResposta.Metodo = TMetodo::tmConsultarNFSePorFaixa;
      PrepararConsultaNFSeporFaixa(AResposta);
      return true;
    case TtpConsulta::tcServicoPrestado:
      AResposta.Metodo = TMetodo::tmConsultarNFSeServicoPrestado;
      PrepararConsultaNFSeServicoPrestado(AResposta);
      return true;
    case TtpConsulta::tcServicoTomado:
      AResposta.Metodo = TMetodo::tmConsultarNFSeServicoTomado;
      PrepararConsultaNFSeServicoTomado(AResposta);
      return true;
    default: return false;
  }
}

// Takes over date and protocol even when the reply has none, which clears earlier values. The
// batch number is different: a reply without it leaves the one that was sent.
void TVozuNFSeProviderFamilia::LerRecibo(TVozuXmlNode* ARaiz, TNFSeEmiteResponse& AResposta) {
  AResposta.Data = Data(ARaiz, "DataRecebimento", FormatoDataRecebimento);
  AResposta.Protocolo = Texto(ARaiz, "Protocolo");
  const std::string lote = Texto(ARaiz, "NumeroLote");
  if (!lote.empty()) AResposta.Lote = lote;
}

// The number is tested first and the code only after it, so a request lacking both reports X108
// alone.
bool TVozuNFSeProviderFamilia::NumeroECodigoCancelamento(TNFSeCancelaNFSeResponse& AResposta) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  if (inf.NumeroNFSe.empty()) {
    Erro(AResposta, "X108", "Número da NFSe não informado.");
    return false;
  }
  if (inf.CodCancelamento.empty()) {
    Erro(AResposta, "X109", "Código de Cancelamento não informado.");
    return false;
  }
  return true;
}

// Copies the outcome from the response into its cancellation record, so it must run after
// LerNfseCancelamento has set the date and the flag. The flag is stored as the text "true" or
// "false".
void TVozuNFSeProviderFamilia::RegistrarCancelamento(TNFSeCancelaNFSeResponse& AResposta) {
  TRetCancelamento& ret = AResposta.RetCancelamento();
  ret.DataHora = AResposta.DataCanc;
  ret.Sucesso = AResposta.SucessoCanc ? "true" : "false";
}

// ======== own layouts ========

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;

// Preset values are written as text, and enumerated settings as their ordinal; changing the order
// of the enumeration changes what these numbers select.
constexpr TDescricaoCampo<G> kGeralProprio[] = {
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::Layout>(), "1"),  // loProprio
};
constexpr TDefinicaoProvedor kProprio{.Geral = kGeralProprio};

}  // namespace

// The list receives pointers, not copies. That works because the definitions are constants that
// live as long as the program.
void TVozuNFSeProviderProprio::Definicoes(std::vector<const TDefinicaoProvedor*>& ALista) const {
  ALista.push_back(&kProprio);
}

// Replaces each line break by ASubstituto, whichever of the three usual forms it takes. With "|"
// as the substitute, a, CR LF, b, LF, c becomes a|b|c; with an empty one it becomes abc.
std::string TVozuNFSeProviderProprio::TratarQuebraDeLinha(const std::string& ATexto, const std::string& ASubstituto) {
  std::string r;
  for (size_t i = 0; i < ATexto.size(); ++i) {
    if (ATexto[i] == '\r') {
      // Steps over the line feed of a CR LF pair so that the pair counts as one break and not two.
      if (i + 1 < ATexto.size() && ATexto[i + 1] == '\n') ++i;
      r += ASubstituto;
    } else if (ATexto[i] == '\n') {
      r += ASubstituto;
    } else {
      r += ATexto[i];
    }
  }
  return r;
}

// Does nothing on its own: errors in the reply of an own layout reach the response only through an
// override.
void TVozuNFSeProviderProprio::ProcessarMensagemErros(TVozuXmlNode*, TNFSeWebserviceResponse&, const std::string&,
                                                      const std::string&) {}

// The frame that own layouts share for emission: check, write the RPS, then let
// GerarMsgDadosEmitir write the envelope. A batch number is required except when a single RPS is
// sent.
void TVozuNFSeProviderProprio::PrepararEmitir(TNFSeEmiteResponse& AResposta) {
  if (!VerificarLote(AResposta, AResposta.ModoEnvio != TmodoEnvio::meUnitario)) return;
  TNotasFiscais& notas = Componente().NotasFiscais();
  // Notes without a batch number take the one of this response, and a number already present is
  // kept. It has to happen before ParametrosLote, which writes the RPS from these notes.
  for (int i = 0; i < notas.Count(); ++i)
    if (notas.Items(i).NFSe().NumeroLote.empty()) notas.Items(i).NFSe().NumeroLote = AResposta.Lote;
  TNFSeParamsResponse p;
  if (!ParametrosLote(AResposta, ElementoEmissao(AResposta.ModoEnvio), GetConfigAssinar().Rps, p)) return;
  p.Xml = TratarQuebraDeLinha(p.Xml, "");
  GerarMsgDadosEmitir(AResposta, p);
}

// An empty hook: until a provider overrides it, no message text is set in the response.
void TVozuNFSeProviderProprio::GerarMsgDadosEmitir(TNFSeEmiteResponse&, TNFSeParamsResponse&) {}

// Same frame as the emission: ParametrosSubstituicao checks and fills the parameters, and the
// message itself comes from the hook below, which is empty until overridden.
void TVozuNFSeProviderProprio::PrepararSubstituiNFSe(TNFSeSubstituiNFSeResponse& AResposta) {
  TNFSeParamsResponse p;
  if (!ParametrosSubstituicao(AResposta, p)) return;
  p.Xml = TratarQuebraDeLinha(p.Xml, "");
  GerarMsgDadosSubstituiNFSe(AResposta, p);
}

void TVozuNFSeProviderProprio::GerarMsgDadosSubstituiNFSe(TNFSeSubstituiNFSeResponse&, TNFSeParamsResponse&) {}

// Queries by number and by access key are handled here, the others by PrepararConsultaPorTipo. A
// type nobody recognises still gets a Metodo and then an error, not an exception.
void TVozuNFSeProviderProprio::PrepararConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) {
  switch (AResposta.InfConsultaNFSe().tpConsulta) {
    case TtpConsulta::tcPorNumero:
      AResposta.Metodo = TMetodo::tmConsultarNFSe;
      return PrepararConsultaNFSeporNumero(AResposta);
    case TtpConsulta::tcPorChave:
      AResposta.Metodo = TMetodo::tmConsultarNFSePorChave;
      return PrepararConsultaNFSeporChave(AResposta);
    default:
      if (PrepararConsultaPorTipo(AResposta)) return;
      AResposta.Metodo = TMetodo::tmConsultarNFSe;
      Erro(AResposta, kCodigoNaoImplementado, kMsgNaoImplementado);
  }
}

// Chooses the reader from the same query type that chose the message, so a type added to one
// switch belongs in the other as well. Here an unknown type is passed over in silence.
void TVozuNFSeProviderProprio::TratarRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) {
  switch (AResposta.InfConsultaNFSe().tpConsulta) {
    case TtpConsulta::tcPorNumero: return TratarRetornoConsultaNFSeporNumero(AResposta);
    case TtpConsulta::tcPorFaixa:
    case TtpConsulta::tcPorPeriodo: return TratarRetornoConsultaNFSeporFaixa(AResposta);
    case TtpConsulta::tcServicoPrestado: return TratarRetornoConsultaNFSeServicoPrestado(AResposta);
    case TtpConsulta::tcServicoTomado: return TratarRetornoConsultaNFSeServicoTomado(AResposta);
    case TtpConsulta::tcPorChave: return TratarRetornoConsultaNFSeporChave(AResposta);
    default: return;
  }
}

// Own layouts that offer a query by number or by key override these. Otherwise the request raises,
// unlike an unknown type, which only adds an error.
void TVozuNFSeProviderProprio::PrepararConsultaNFSeporNumero(TNFSeConsultaNFSeResponse&) {
  NaoImplementado("Preparar Consulta NFSe por Numero");
}
void TVozuNFSeProviderProprio::PrepararConsultaNFSeporChave(TNFSeConsultaNFSeResponse&) {
  NaoImplementado("Prepara Consulta NFSe por Chave");
}

// The presets of systems without a client certificate, and of the JSON ones.
namespace {
// Turns off both the certificate on the HTTP connection and the demand for one in the
// authentication settings.
constexpr TDescricaoCampo<G> kGeralProprioSemCertificado[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &TVozuNFSeXAutenticacao::RequerCertificado>(), "0"),
};
// Switches schema validation off for these systems.
constexpr TDescricaoCampo<TConfigSchemas> kSchemasProprioSemCertificado[] = {
    pv::Valor<TConfigSchemas>(TI::Inteiro, Membro<&TConfigSchemas::Validar>(), "0"),
};
// Moves the message, the reply, their SOAP forms, the RPS and the note to the same format
// together, and turns off the note query that follows a cancellation.
constexpr TDescricaoCampo<G> kGeralProprioJSON[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarNFSeAposCancelar>(), "0"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoEnvio>(), "1"),  // JSON
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoRetorno>(), "1"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoEnvioSoap>(), "1"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoRetornoSoap>(), "1"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoRps>(), "1"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::FormatoNFSe>(), "1"),
};
}  // namespace
// The extern is needed: a constant at namespace level is otherwise private to its translation
// unit, and other providers could not refer to this definition.
extern const TDefinicaoProvedor kDefinicaoProprioSemCertificado{
    .Geral = kGeralProprioSemCertificado,
    .Schemas = kSchemasProprioSemCertificado,
    .DefinirNameSpace = true,
};
extern const TDefinicaoProvedor kDefinicaoProprioJSON{.Geral = kGeralProprioJSON};

// An own layout's RPS, written and signed alone.
bool TVozuNFSeProviderProprio::GerarRpsAssinado(TNFSe& ANFSe, TNFSeWebserviceResponse& AResposta, std::string& AXml) {
  std::string xml, alertas;
  GerarXml(ANFSe, xml, alertas);
  // Encoding and line breaks are settled before the signature, so the signed text needs no further
  // change that would invalidate it.
  AXml = vero::foundation::ChangeLineBreak(vero::foundation::ConverteXMLtoUTF8(xml), "");
  const TConfigAssinar& assinar = GetConfigAssinar();
  // Either flag is enough to ask for a signature. With both off, the unsigned text counts as
  // success.
  if (!assinar.Rps && !assinar.RpsGerarNFSe) return true;
  const TConfigMsgDados& md = GetConfigMsgDados();
  const std::string idAttr = assinar.AtributoIdDoProvedor ? GetConfigGeral().NomeAtributoId : "ID";
  try {
    // Here the document element goes to the signer without a types prefix, unlike in ListaRps.
    AXml = Componente().SSL().Assinar(AXml, md.XmlRps.ElementoDoc, md.XmlRps.ElementoInf, "", "",
                                      DefinirIDSignature(AXml, md.XmlRps.ElementoInf, idAttr), idAttr);
  } catch (const std::exception& e) {
    // When signing raises, the assignment has not happened and AXml still holds the unsigned text.
    // The caller must go by the false result and not by the text being filled.
    AdicionarErro(AResposta, "X801", std::string("Erro ao Assinar: ") + e.what());
    return false;
  }
  return true;
}

// ======== ABRASF 1.00 ========

namespace {

using S = TVozuNFSeXServicosDispobilizados;
using WS = TConfigWebServices;
using MD = TConfigMsgDados;

// What both ABRASF generations state: the layout and the services both
// offer; each generation's definition follows it.
constexpr TDescricaoCampo<G> kGeralABRASF[] = {
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::Layout>(), "0"),  // loABRASF
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteAssincrono>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarLote>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarRps>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::CancelarNfse>(), "1"),
};
constexpr TDefinicaoProvedor kABRASF{.Geral = kGeralABRASF};

// The first generation sends asynchronous batches by default and asks for the batch's situation
// after sending. Its list of services adds the situation and the plain note query to the common
// ones.
constexpr TDescricaoCampo<G> kGeralV1[] = {
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "1"),  // meLoteAssincrono
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarSituacaoAposEnvio>(), "1"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarPorFaixaAposCancelar>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarSituacao>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarNfse>(), "1"),
};
// Unlike the 2.0x table, this one names no version attribute; while that name is empty,
// AtributoVersao writes nothing in the batch.
constexpr TDescricaoCampo<WS> kWebServicesV1[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "1.00"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "1.00"),
};
// The header GerarCabecalho gives for these versions and namespace.
constexpr TDescricaoCampo<MD> kMsgDadosV1[] = {
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarNFSePorFaixa, &TDocElement::ElementoInf>(), ""),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarNFSePorFaixa, &TDocElement::ElementoDoc>(), "ConsultarNfseEnvio"),
    pv::Valor<MD>(TI::Texto, Membro<&MD::Cabecalho>(),
                  "<cabecalho versao=\"1.00\" xmlns=\"http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd\">"
                  "<versaoDados>1.00</versaoDados></cabecalho>"),
};
// Where each reply of the family's readers brings its answer.
constexpr TRetornoEsperado kRetornosV1[] = {
    {TServicoNFSe::Emitir, "Protocolo"},
    {TServicoNFSe::ConsultaSituacao, "Situacao"},
    {TServicoNFSe::ConsultaLoteRps, "CompNfse|ComplNfse"},
    {TServicoNFSe::ConsultaNFSeporRps, "CompNfse|ComplNfse"},
    {TServicoNFSe::ConsultaNFSe, "CompNfse|ComplNfse"},
    {TServicoNFSe::CancelaNFSe, "Cancelamento"},
};
constexpr TDefinicaoProvedor kABRASFv1{
    .Geral = kGeralV1,
    .WebServices = kWebServicesV1,
    .MsgDados = kMsgDadosV1,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpaceABRASFv1,
    .Retornos = kRetornosV1,
};

}  // namespace

void TVozuNFSeProviderABRASFv1::Definicoes(std::vector<const TDefinicaoProvedor*>& ALista) const {
  ALista.push_back(&kABRASF);
  ALista.push_back(&kABRASFv1);
}

// Only batch sending is offered here. The synchronous, single and test modes get an error in the
// response instead of an exception, and for the rest the batch number is mandatory.
void TVozuNFSeProviderABRASFv1::PrepararEmitir(TNFSeEmiteResponse& AResposta) {
  if (AResposta.ModoEnvio == TmodoEnvio::meLoteSincrono || AResposta.ModoEnvio == TmodoEnvio::meUnitario ||
      AResposta.ModoEnvio == TmodoEnvio::meTeste) {
    Erro(AResposta, kCodigoNaoImplementado, kMsgNaoImplementado);
    return;
  }
  if (!VerificarLote(AResposta, true)) return;
  TNFSeParamsResponse p;
  // The batch element is fixed, since the modes for which ElementoEmissao would choose another one
  // were refused above.
  if (ParametrosLote(AResposta, GetConfigMsgDados().LoteRps, GetConfigAssinar().Rps, p))
    GerarMsgDadosEmitir(AResposta, p);
}

// Writes root, LoteRps, header fields and the RPS list, in that order. P goes on the message's own
// elements and T on the typed fields. The issuer appears as a bare Cnpj, where the 2.0x version
// writes a CpfCnpj group.
void TVozuNFSeProviderABRASFv1::GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& p) {
  const std::string& P = p.Prefixo;
  const std::string& T = p.Prefixo2;
  const int n = Componente().NotasFiscais().Count();
  // QuantidadeRps counts the notes of the component, which matches the list because ParametrosLote
  // asks ListaRps for all of them. The list goes in through ElementoXml, as escaping it would turn
  // its markup into text.
  AResposta.SetXmlEnvio("<" + P + p.TagEnvio + p.NameSpace + ">" + "<" + P + "LoteRps" + p.NameSpace2 + p.IdAttr +
                        p.Versao + ">" + Elemento(T, "NumeroLote", AResposta.Lote) +
                        Elemento(T, "Cnpj", vero::foundation::OnlyNumber(CNPJEmitente())) +
                        GetInscMunic(InscMunEmitente(), T) + Elemento(T, "QuantidadeRps", std::to_string(n)) +
                        ElementoXml(T, "ListaRps", p.Xml) + "</" + P + "LoteRps>" + "</" + P + p.TagEnvio + ">");
}

// The receipt is read even when the reply brought errors, so a protocol that comes with them is
// not lost.
void TVozuNFSeProviderABRASFv1::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  TVozuXmlDocument doc;
  if (!CarregarRetorno(AResposta, doc)) return;
  ProcessarMensagemErros(doc.Root(), AResposta);
  LerRecibo(doc.Root(), AResposta);
}

namespace {

// The note's group: "CompNfse", or "ComplNfse" as some systems (and their
// own descriptions) name it.
bool EhGrupoDaNota(const TVozuXmlNode* no) {
  // Compares the local name, so a namespace prefix on the element makes no difference.
  if (no == nullptr) return false;
  const std::string nome = no->LocalName();
  return nome == "CompNfse" || nome == "ComplNfse";
}

// CompNfse wins when both names are present; null means that neither was found.
TVozuXmlNode* GrupoDaNota(const TVozuXmlNode* no) {
  TVozuXmlNode* g = Filho(no, "CompNfse");
  return g != nullptr ? g : Filho(no, "ComplNfse");
}

// Two RPS numbers alike as numbers ("0305" is 305), or as texts when they
// are none.
bool MesmoNumero(const std::string& a, const std::string& b) {
  // The default -1 marks a text that is no number, so the numeric comparison needs two
  // non-negative values. "0305" and "305" are equal as 305, while "12A" and "12" are compared as
  // texts and differ. Blanks around the values are ignored in both cases.
  const std::string x = vero::rtl::Trim(a), y = vero::rtl::Trim(b);
  const int64_t nx = vero::rtl::StrToInt64Def(x, -1), ny = vero::rtl::StrToInt64Def(y, -1);
  return nx >= 0 && ny >= 0 ? nx == ny : x == y;
}

// The group itself takes the message prefix and its fields the types prefix. GetInscMunic returns
// finished XML, hence no second wrapping or escaping.
std::string Prestador(TVozuNFSeXProvider& p, const TNFSeParamsResponse& params, const std::string& cnpj,
                      const std::string& im) {
  return "<" + params.Prefixo + "Prestador>" + Elemento(params.Prefixo2, "Cnpj", vero::foundation::OnlyNumber(cnpj)) +
         p.GetInscMunic(im, params.Prefixo2) + "</" + params.Prefixo + "Prestador>";
}

}  // namespace

// A situation is asked by protocol, so a response without one gets X101 and no message is written.
void TVozuNFSeProviderABRASFv1::PrepararConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta) {
  if (AResposta.Protocolo.empty()) {
    Erro(AResposta, "X101", "Número do Protocolo não informado.");
    return;
  }
  TNFSeParamsResponse p = ParametrosMensagem(GetConfigMsgDados().ConsultarSituacao);
  GerarMsgDadosConsultaSituacao(AResposta, p);
}

// Protocolo is a field of the message and takes Prefixo, while the fields inside the Prestador
// group take Prefixo2.
void TVozuNFSeProviderABRASFv1::GerarMsgDadosConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta,
                                                              TNFSeParamsResponse& p) {
  AResposta.SetXmlEnvio("<" + p.Prefixo + p.TagEnvio + p.NameSpace + ">" +
                        Prestador(*this, p, CNPJEmitente(), InscMunEmitente()) +
                        Elemento(p.Prefixo, "Protocolo", AResposta.Protocolo) + "</" + p.Prefixo + p.TagEnvio + ">");
}

// The errors do not stop the reading: the situation is taken beside them, and a reply without one
// leaves Situacao empty. The batch number keeps its value when the reply gives none.
void TVozuNFSeProviderABRASFv1::TratarRetornoConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta) {
  TVozuXmlDocument doc;
  if (!CarregarRetorno(AResposta, doc)) return;
  ProcessarMensagemErros(doc.Root(), AResposta);
  const std::string lote = Texto(doc.Root(), "NumeroLote");
  if (!lote.empty()) AResposta.Lote = lote;
  AResposta.Situacao = Texto(doc.Root(), "Situacao");
}

void TVozuNFSeProviderABRASFv1::PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) {
  if (AResposta.Protocolo.empty()) {
    Erro(AResposta, "X101", "Número do Protocolo não informado.");
    return;
  }
  TNFSeParamsResponse p = ParametrosMensagem(GetConfigMsgDados().ConsultarLote);
  GerarMsgDadosConsultaLoteRps(AResposta, p);
}

// The body is the same as in the situation query; only the root's name and namespace, taken from
// another configuration element, tell the two apart.
void TVozuNFSeProviderABRASFv1::GerarMsgDadosConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta,
                                                             TNFSeParamsResponse& p) {
  AResposta.SetXmlEnvio("<" + p.Prefixo + p.TagEnvio + p.NameSpace + ">" +
                        Prestador(*this, p, CNPJEmitente(), InscMunEmitente()) +
                        Elemento(p.Prefixo, "Protocolo", AResposta.Protocolo) + "</" + p.Prefixo + p.TagEnvio + ">");
}

// Stops once the reply carries errors. Going on would add a missing-list error on top of the
// reason the system gave.
void TVozuNFSeProviderABRASFv1::TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) {
  TVozuXmlDocument doc;
  if (!CarregarRetorno(AResposta, doc)) return;
  ProcessarMensagemErros(doc.Root(), AResposta);
  if (AResposta.Erros().Count() > 0) return;
  LerListaNfse(doc.Root(), AResposta);
}

// Only the number is required. Series and type may be empty and are settled when the message is
// written.
void TVozuNFSeProviderABRASFv1::PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  if (AResposta.NumRPS.empty()) {
    Erro(AResposta, "X102", "Número do RPS/DPS não informado.");
    return;
  }
  TNFSeParamsResponse p = ParametrosMensagem(GetConfigMsgDados().ConsultarNFSeRps);
  GerarMsgDadosConsultaNFSeporRps(AResposta, p);
}

// An empty type is sent as 1; an empty series is sent as it is.
void TVozuNFSeProviderABRASFv1::GerarMsgDadosConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta,
                                                                TNFSeParamsResponse& p) {
  const std::string& T = p.Prefixo2;
  AResposta.SetXmlEnvio("<" + p.Prefixo + p.TagEnvio + p.NameSpace + ">" + "<" + p.Prefixo + "IdentificacaoRps>" +
                        Elemento(T, "Numero", AResposta.NumRPS) + Elemento(T, "Serie", AResposta.Serie) +
                        Elemento(T, "Tipo", AResposta.Tipo.empty() ? std::string("1") : AResposta.Tipo) + "</" +
                        p.Prefixo + "IdentificacaoRps>" + Prestador(*this, p, CNPJEmitente(), InscMunEmitente()) +
                        "</" + p.Prefixo + p.TagEnvio + ">");
}

// Finds the note, checks that it belongs to the RPS asked for, and only then loads it. Errors in
// the reply end the reading before any note is touched.
void TVozuNFSeProviderABRASFv1::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  TVozuXmlDocument doc;
  if (!CarregarRetorno(AResposta, doc)) return;
  ProcessarMensagemErros(doc.Root(), AResposta);
  if (AResposta.Erros().Count() > 0) return;
  // Some systems answer the note inside a list, as the batch query does.
  TVozuXmlNode* comp = GrupoDaNota(doc.Root());
  if (comp == nullptr) comp = GrupoDaNota(Filho(doc.Root(), "ListaNfse"));
  if (comp == nullptr) {
    Erro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
    return;
  }
  // An answer for another RPS is refused before its note is taken.
  const std::string recebido = Texto(Filho(Filho(Filho(comp, "Nfse"), "InfNfse"), "IdentificacaoRps"), "Numero");
  // An answer that names no RPS is accepted, since there is nothing to compare. For the request
  // 305, an answer with 0305 passes by value and one with 306 raises. This stands before LerNfse,
  // which would already have loaded and saved the foreign note.
  if (!recebido.empty() && !MesmoNumero(recebido, AResposta.NumRPS))
    throw EVozuDFeException(CreateTexto, "Resposta de outro documento: RPS pedido " + AResposta.NumRPS +
                                             ", RPS recebido " + recebido + ".");
  // LerNfse gives false when the group has no Nfse or no InfNfse inside, which counts here as no
  // note returned.
  if (!LerNfse(Filho(comp, "Nfse"), comp, AResposta)) Erro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
  LerNfseCancelamento(comp, AResposta);
}

// Metodo is set before the type is checked, so a refused query carries it as well. Only number and
// period are accepted.
void TVozuNFSeProviderABRASFv1::PrepararConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) {
  const TtpConsulta tipo = AResposta.InfConsultaNFSe().tpConsulta;
  AResposta.Metodo = TMetodo::tmConsultarNFSe;
  if (tipo != TtpConsulta::tcPorNumero && tipo != TtpConsulta::tcPorPeriodo) {
    Erro(AResposta, kCodigoNaoImplementado, kMsgNaoImplementado);
    return;
  }
  TNFSeParamsResponse p = ParametrosMensagem(GetConfigMsgDados().ConsultarNFSe);
  GerarMsgDadosConsultaNFSe(AResposta, p);
}

// Each filter is written when its data is present, whatever the query type, so number, period and
// parties can appear together in one request.
void TVozuNFSeProviderABRASFv1::GerarMsgDadosConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta,
                                                          TNFSeParamsResponse& p) {
  const TInfConsultaNFSe& inf = AResposta.InfConsultaNFSe();
  const std::string& P = p.Prefixo;
  const std::string& T = p.Prefixo2;
  std::string xml = "<" + P + p.TagEnvio + p.NameSpace + ">" + Prestador(*this, p, CNPJEmitente(), InscMunEmitente());
  // This generation asks for one number: the initial one is sent, and the final one takes no part.
  if (!inf.NumeroIniNFSe.empty()) xml += Elemento(P, "NumeroNfse", inf.NumeroIniNFSe);
  // A date of 0 means not given, and the period needs both ends before it is written.
  if (inf.DataInicial > 0 && inf.DataFinal > 0)
    xml += "<" + P + "PeriodoEmissao>" +
           Elemento(P, "DataInicial", vero::rtl::FormatDateTime("yyyy-mm-dd", inf.DataInicial)) +
           Elemento(P, "DataFinal", vero::rtl::FormatDateTime("yyyy-mm-dd", inf.DataFinal)) + "</" + P +
           "PeriodoEmissao>";
  // GetCpfCnpj returns XML already built, so the wrapper is the one that does not escape.
  if (!inf.CNPJTomador.empty())
    xml += "<" + P + "Tomador>" + ElementoXml(T, "CpfCnpj", GetCpfCnpj(inf.CNPJTomador, T)) +
           GetInscMunic(inf.IMTomador, T) + "</" + P + "Tomador>";
  if (!inf.CNPJInter.empty())
    xml += "<" + P + "IntermediarioServico>" + Elemento(T, "RazaoSocial", inf.RazaoInter) +
           ElementoXml(T, "CpfCnpj", GetCpfCnpj(inf.CNPJInter, T)) + GetInscMunic(inf.IMInter, T) + "</" + P +
           "IntermediarioServico>";
  AResposta.SetXmlEnvio(xml + "</" + P + p.TagEnvio + ">");
}

void TVozuNFSeProviderABRASFv1::TratarRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) {
  TVozuXmlDocument doc;
  if (!CarregarRetorno(AResposta, doc)) return;
  ProcessarMensagemErros(doc.Root(), AResposta);
  if (AResposta.Erros().Count() > 0) return;
  LerListaNfse(doc.Root(), AResposta);
}

// Number and code are checked first, then the reason when the configuration asks for one. A
// missing field ends the step with its error and without a message.
void TVozuNFSeProviderABRASFv1::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  if (!NumeroECodigoCancelamento(AResposta)) return;
  TInfCancelamento& inf = AResposta.InfCancelamento();
  TNFSeParamsResponse p;
  const TDocElement& el = GetConfigMsgDados().CancelarNFSe;
  DeclararNameSpace(el, p);
  // The root's name is fixed here, while the namespace still comes from the configured element.
  p.TagEnvio = "CancelarNfseEnvio";
  if (GetConfigGeral().CancelamentoComMotivo) {
    if (inf.MotCancelamento.empty()) {
      Erro(AResposta, "X110", "Motivo do Cancelamento não informado.");
      return;
    }
    p.Extra1 = Elemento(p.Prefixo2, "MotivoCancelamento", inf.MotCancelamento);
  }
  // The identifier is built from the digits of the issuer's CNPJ and municipal registration and
  // from the note number. It is needed on the group that the message writes as
  // InfPedidoCancelamento.
  p.IdAttr = DefinirIDCancelamento(vero::foundation::OnlyNumber(CNPJEmitente()),
                                   vero::foundation::OnlyNumber(InscMunEmitente()), inf.NumeroNFSe);
  GerarMsgDadosCancelaNFSe(AResposta, p);
}

// Pedido takes the message prefix here, whereas the 2.0x message gives it the types prefix.
// Extra1, the optional reason, is ready XML or empty and follows the cancellation code.
void TVozuNFSeProviderABRASFv1::GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta,
                                                         TNFSeParamsResponse& p) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  const std::string& P = p.Prefixo;
  const std::string& T = p.Prefixo2;
  AResposta.SetXmlEnvio("<" + P + p.TagEnvio + p.NameSpace + ">" + "<" + P + "Pedido>" + "<" + T +
                        "InfPedidoCancelamento" + p.IdAttr + ">" + "<" + T + "IdentificacaoNfse>" +
                        Elemento(T, "Numero", inf.NumeroNFSe) +
                        Elemento(T, "Cnpj", vero::foundation::OnlyNumber(CNPJEmitente())) +
                        GetInscMunic(InscMunEmitente(), T) + Elemento(T, "CodigoMunicipio", GetConfigGeral().CodIBGE) +
                        "</" + T + "IdentificacaoNfse>" + Elemento(T, "CodigoCancelamento", inf.CodCancelamento) +
                        p.Extra1 + "</" + T + "InfPedidoCancelamento>" + "</" + P + "Pedido>" + "</" + P + p.TagEnvio +
                        ">");
}

void TVozuNFSeProviderABRASFv1::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  TVozuXmlDocument doc;
  if (!CarregarRetorno(AResposta, doc)) return;
  ProcessarMensagemErros(doc.Root(), AResposta);
  if (AResposta.Erros().Count() > 0) return;
  TVozuXmlNode* canc = Filho(doc.Root(), "Cancelamento");
  if (canc == nullptr) {
    Erro(AResposta, "X204", "Confirmação do Cancelamento não encontrada.");
    return;
  }
  // The Cancelamento element is passed where a note group is usual: LerNfseCancelamento looks for
  // NfseCancelamento inside it and otherwise reads the element itself. It has to come before
  // RegistrarCancelamento, which copies what it found.
  LerNfseCancelamento(canc, AResposta);
  RegistrarCancelamento(AResposta);
}

// Appends the reply's messages to the errors, whose count tells the calling steps whether to go
// on. Entries already there are kept. The list is looked for under the given name, then under two
// other names, and in the end the root itself serves as the list.
void TVozuNFSeProviderABRASFv1::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                       const std::string& ALista, const std::string& AMensagem) {
  if (ARaiz == nullptr) return;
  TVozuXmlNode* lista = Filho(ARaiz, ALista);
  if (lista == nullptr) lista = Filho(ARaiz, "ListaMensagemRetornoLote");
  if (lista == nullptr) lista = Filho(ARaiz, "Listamensagemretorno");
  // Covers replies that put the messages directly under the root without a list around them.
  if (lista == nullptr) lista = ARaiz;
  std::vector<TVozuXmlNode*> itens = lista->ChildNodes().FindAllLocal(AMensagem);
  // The second item name is tried only when the first finds nothing, so the two are not mixed.
  if (itens.empty()) itens = lista->ChildNodes().FindAllLocal("tcMensagemRetorno");
  for (TVozuXmlNode* item : itens) {
    const std::string mensagem = Texto(item, "Mensagem");
    // An entry without text is no error, even when it has a code. Some replies can thus carry an
    // empty message group and still be read on.
    if (mensagem.empty()) continue;
    TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
    e.Codigo = Texto(item, "Codigo");
    e.Descricao = mensagem;
    e.Correcao = Texto(item, "Correcao");
  }
}

// Accepts several shapes of confirmation, trying the outer group, the confirmation's name and the
// inner group in turn. When no confirmation is found, the response keeps its earlier date and
// flag.
void TVozuNFSeProviderABRASFv1::LerNfseCancelamento(TVozuXmlNode* AComp, TNFSeWebserviceResponse& AResposta) {
  TVozuXmlNode* canc = Filho(AComp, "NfseCancelamento");
  if (canc == nullptr) canc = AComp;
  TVozuXmlNode* conf = Filho(canc, "Confirmacao");
  if (conf == nullptr) conf = Filho(canc, "ConfirmacaoCancelamento");
  // The v03 schemas put the date and the flag one level down.
  TVozuXmlNode* inf = Filho(conf, "InfConfirmacaoCancelamento");
  if (inf == nullptr) inf = conf;
  if (inf == nullptr) return;
  // The date is looked for in three places, and the first that is not 0 wins: DataHora, then
  // DataHoraCancelamento in the same group, then DataHoraCancelamento beside the inner group. The
  // last is tried only when there is an inner group, as otherwise it would repeat the second.
  vero::rtl::TDateTime data = Data(inf, "DataHora", FormatoDataHora);
  if (data == 0) data = Data(inf, "DataHoraCancelamento", FormatoDataHora);
  if (data == 0 && inf != conf) data = Data(conf, "DataHoraCancelamento", FormatoDataHora);
  AResposta.DataCanc = data;
  // Most 1.00 confirmations carry their date and no flag: a confirmation
  // with a cancellation date is the cancellation done.
  AResposta.SucessoCanc = Filho(inf, "Sucesso") != nullptr ? vero::rtl::LowerCase(Texto(inf, "Sucesso")) == "true"
                                                            : data > 0;
  // The description needs both the date and the flag, and any other outcome clears it.
  AResposta.DescSituacao = data > 0 && AResposta.SucessoCanc ? "Nota Cancelada" : "";
}

// Takes one note from the reply into the response's summaries and into the component. ANfse is
// what is read and AGuardar what is stored, the whole group, so the note keeps what stands beside
// Nfse. False means the note is incomplete and nothing was added.
bool TVozuNFSeProviderABRASFv1::LerNfse(TVozuXmlNode* ANfse, TVozuXmlNode* AGuardar,
                                        TNFSeWebserviceResponse& AResposta) {
  TVozuXmlNode* inf = Filho(ANfse, "InfNfse");
  if (ANfse == nullptr || inf == nullptr) return false;
  TNFSeResumoCollectionItem& resumo = *AResposta.Resumos().New();
  resumo.NumeroNota = Texto(inf, "Numero");
  resumo.CodigoVerificacao = Texto(inf, "CodigoVerificacao");
  TVozuXmlNode* idRps = Filho(inf, "IdentificacaoRps");
  resumo.NumeroRps = Texto(idRps, "Numero");
  resumo.SerieRps = Texto(idRps, "Serie");
  // The response's own fields follow the note just read, so after a list they describe the last
  // one, while Resumos keeps an entry for each.
  AResposta.NumeroNota = resumo.NumeroNota;
  AResposta.CodigoVerificacao = resumo.CodigoVerificacao;
  AResposta.NumeroRps = resumo.NumeroRps;
  AResposta.SerieRps = resumo.SerieRps;
  resumo.Data = Data(inf, "DataEmissao", FormatoDataEmissao);
  AResposta.Data = resumo.Data;
  TNotasFiscais& notas = Componente().NotasFiscais();
  // A positive RPS number identifies the note that was sent, which may not know its note number
  // yet. An RPS number that is empty, 0 or no number falls back to the lookup by note number.
  TNotaFiscal* nota = vero::rtl::StrToIntDef(resumo.NumeroRps, 0) > 0 ? notas.FindByRps(resumo.NumeroRps)
                                                                        : notas.FindByNFSe(resumo.NumeroNota);
  TNotaFiscal& carregada = CarregarXmlNfse(nota, *AGuardar);
  carregada.Confirmada = true;
  resumo.NomeArq = SalvarXmlNfse(carregada, resumo.NumeroNota);
  return true;
}

// A missing list and a list without notes are told apart as X202 and X203. In both cases no note
// is loaded.
void TVozuNFSeProviderABRASFv1::LerListaNfse(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta) {
  TVozuXmlNode* lista = Filho(ARaiz, "ListaNfse");
  if (lista == nullptr) {
    Erro(AResposta, "X202", "Lista de NFSe não encontrada! (ListaNfse)");
    return;
  }
  std::vector<TVozuXmlNode*> comps;
  for (TVozuXmlNode* no : lista->ChildNodes())
    if (EhGrupoDaNota(no)) comps.push_back(no);
  if (comps.empty()) {
    Erro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
    return;
  }
  // A group without a readable note is passed over without an error, since the result of LerNfse
  // is not looked at here. The cancellation is read for the group all the same.
  for (TVozuXmlNode* comp : comps) {
    LerNfse(Filho(comp, "Nfse"), comp, AResposta);
    LerNfseCancelamento(comp, AResposta);
  }
}

// The RPS list for messages that are not batches, so no batch number is asked. An empty text can
// mean an error, and callers therefore check the error count.
std::string TVozuNFSeProviderABRASFv1::ListaRpsUnitario(TNFSeEmiteResponse& AResposta) {
  if (!VerificarLote(AResposta, false)) return {};
  const std::string& ns = GetConfigMsgDados().GerarNFSe.NameSpace;
  const bool assinar = GetConfigAssinar().RpsGerarNFSe;
  // The declaration built here is the same default one that PrepararGerarNfseEnvio writes on the
  // root. A signed RPS thus declares beforehand what it will find in scope inside the message.
  std::string lista = ListaRps(AResposta, assinar, -1, ns.empty() ? std::string() : " xmlns=\"" + ns + "\"");
  if (AResposta.Erros().Count() > 0) return {};
  // A signed RPS is left as the signature covers it.
  return assinar ? lista : vero::foundation::ChangeLineBreak(lista, "");
}

// Writes the single emission without prefixes, whatever prefix is configured. Errors already in
// the response stop it too.
void TVozuNFSeProviderABRASFv1::PrepararGerarNfseEnvio(TNFSeEmiteResponse& AResposta) {
  const std::string lista = ListaRpsUnitario(AResposta);
  if (AResposta.Erros().Count() > 0) return;
  const std::string& ns = GetConfigMsgDados().GerarNFSe.NameSpace;
  AResposta.SetXmlEnvio("<GerarNfseEnvio" + (ns.empty() ? std::string() : " xmlns=\"" + ns + "\"") + ">" + lista +
                        "</GerarNfseEnvio>");
}

// Reads messages, date and protocol of a single emission. Unlike LerRecibo, it does not touch the
// batch number.
void TVozuNFSeProviderABRASFv1::LerRetornoUnitario(TVozuXmlNode* ARaiz, TNFSeEmiteResponse& AResposta) {
  ProcessarMensagemErros(ARaiz, AResposta, "ListaMensagemRetorno", "MensagemRetorno");
  // The second list only beside the first: alone, the first call's
  // fallback already read it.
  if (Filho(ARaiz, "ListaMensagemRetorno") != nullptr && Filho(ARaiz, "ListaMensagemRetornoLote") != nullptr)
    ProcessarMensagemErros(ARaiz, AResposta, "ListaMensagemRetornoLote", "MensagemRetorno");
  AResposta.Data = Data(ARaiz, "DataRecebimento", FormatoDataRecebimento);
  AResposta.Protocolo = Texto(ARaiz, "Protocolo");
}

// A shorter way to load a note that must name its RPS: without the element holding that number it
// returns false and adds nothing. Unlike LerNfse, it looks the note up by RPS only and fills just
// the note and RPS numbers in the response.
bool TVozuNFSeProviderABRASFv1::CarregarCompNfse(TVozuXmlNode* AComp, TNFSeWebserviceResponse& AResposta) {
  TVozuXmlNode* numero = Filho(Filho(Filho(Filho(AComp, "Nfse"), "InfNfse"), "IdentificacaoRps"), "Numero");
  if (numero == nullptr) return false;
  TVozuXmlNode* inf = Filho(Filho(AComp, "Nfse"), "InfNfse");
  TNFSeResumoCollectionItem& resumo = *AResposta.Resumos().New();
  resumo.NumeroRps = vero::rtl::Trim(numero->Content());
  resumo.NumeroNota = Texto(inf, "Numero");
  resumo.CodigoVerificacao = Texto(inf, "CodigoVerificacao");
  AResposta.NumeroNota = resumo.NumeroNota;
  AResposta.NumeroRps = resumo.NumeroRps;
  TNotaFiscal& nota = CarregarXmlNfse(Componente().NotasFiscais().FindByRps(resumo.NumeroRps), *AComp);
  nota.Confirmada = true;
  resumo.NomeArq = SalvarXmlNfse(nota, resumo.NumeroNota);
  return true;
}

// ======== ABRASF 2.0x ========

namespace {

using AS = TConfigAssinar;

// The issuer's CpfCnpj and InscricaoMunicipal, with the types prefix T.
std::string Emitente(TVozuNFSeXProvider& p, const std::string& T) {
  // Both calls return finished XML, so the CpfCnpj wrapper must not escape its content.
  return ElementoXml(T, "CpfCnpj", p.GetCpfCnpj(p.CNPJEmitente(), T)) + p.GetInscMunic(p.InscMunEmitente(), T);
}

// Those inside the message's group AGrupo ("Prestador", "Consulente").
std::string GrupoEmitente(TVozuNFSeXProvider& p, const TNFSeParamsResponse& params, std::string_view AGrupo) {
  return ElementoXml(params.Prefixo, AGrupo, Emitente(p, params.Prefixo2));
}

// The second generation sends synchronous batches by default and, unlike the first, queries by
// range after a cancellation. It adds the single emission, the two services queries, the range
// query and the substitution.
constexpr TDescricaoCampo<G> kGeralV2[] = {
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "2"),  // meLoteSincrono
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarPorFaixaAposCancelar>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteSincrono>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarUnitario>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarFaixaNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarServicoPrestado>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarServicoTomado>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::SubstituirNfse>(), "1"),
};
// Naming the version attribute is what makes AtributoVersao write the version on the batch
// element.
constexpr TDescricaoCampo<WS> kWebServicesV2[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.00"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.00"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::NomeAtributoVersao>(), "versao"),
};
// ElementoInf is the part of the RPS that ListaRps has signed, and ElementoDoc its root. With
// NameSpaceRpsNoLote at 0 the batch element does not repeat the root's declarations.
constexpr TDescricaoCampo<MD> kMsgDadosV2[] = {
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::XmlRps, &TDocElement::ElementoInf>(), "InfDeclaracaoPrestacaoServico"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::XmlRps, &TDocElement::ElementoDoc>(), "Rps"),
    pv::Valor<MD>(TI::Inteiro, Membro<&MD::NameSpaceRpsNoLote>(), "0"),
    pv::Valor<MD>(TI::Texto, Membro<&MD::Cabecalho>(),
                  "<cabecalho versao=\"2.00\" xmlns=\"http://www.abrasf.org.br/nfse.xsd\">"
                  "<versaoDados>2.00</versaoDados></cabecalho>"),
};
// The batch answers with its protocol, the synchronous kinds with the notes.
constexpr TRetornoEsperado kRetornosV2[] = {
    {TServicoNFSe::Emitir, "Protocolo|CompNfse"},
    {TServicoNFSe::ConsultaLoteRps, "CompNfse"},
    {TServicoNFSe::ConsultaNFSeporRps, "CompNfse"},
    {TServicoNFSe::ConsultaNFSe, "CompNfse"},
    {TServicoNFSe::CancelaNFSe, "RetCancelamento"},
    {TServicoNFSe::SubstituiNFSe, "RetSubstituicao"},
};
constexpr TDefinicaoProvedor kABRASFv2{
    .Geral = kGeralV2,
    .WebServices = kWebServicesV2,
    .MsgDados = kMsgDadosV2,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpaceABRASFv2,
    .Retornos = kRetornosV2,
};

}  // namespace

void TVozuNFSeProviderABRASFv2::Definicoes(std::vector<const TDefinicaoProvedor*>& ALista) const {
  ALista.push_back(&kABRASF);
  ALista.push_back(&kABRASFv2);
}

// The mode governs three things: whether a batch number is required, which element is sent and
// which signing flag applies. A single RPS has its own flag, RpsGerarNFSe.
void TVozuNFSeProviderABRASFv2::PrepararEmitir(TNFSeEmiteResponse& AResposta) {
  const bool unitario = AResposta.ModoEnvio == TmodoEnvio::meUnitario;
  if (!VerificarLote(AResposta, !unitario)) return;
  const TConfigAssinar& as = GetConfigAssinar();
  TNFSeParamsResponse p;
  if (ParametrosLote(AResposta, ElementoEmissao(AResposta.ModoEnvio), unitario ? as.RpsGerarNFSe : as.Rps, p))
    GerarMsgDadosEmitir(AResposta, p);
}

void TVozuNFSeProviderABRASFv2::GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& p) {
  const std::string& P = p.Prefixo;
  const std::string& T = p.Prefixo2;
  if (AResposta.ModoEnvio == TmodoEnvio::meUnitario) {
    // A single emission has no batch envelope: the RPS stands directly under the root, without
    // batch number, issuer or quantity.
    AResposta.SetXmlEnvio("<" + P + p.TagEnvio + p.NameSpace + ">" + p.Xml + "</" + P + p.TagEnvio + ">");
    return;
  }
  std::string prestador = Emitente(*this, T);
  // Some layouts want the issuer's fields inside a Prestador group, others directly in the batch;
  // the setting chooses between them.
  if (GetConfigMsgDados().LoteComPrestador) prestador = ElementoXml(T, "Prestador", prestador);
  AResposta.SetXmlEnvio("<" + P + p.TagEnvio + p.NameSpace + ">" + "<" + P + "LoteRps" + p.NameSpace2 + p.IdAttr +
                        p.Versao + ">" + Elemento(T, "NumeroLote", AResposta.Lote) + prestador +
                        Elemento(T, "QuantidadeRps", std::to_string(Componente().NotasFiscais().Count())) +
                        ElementoXml(T, "ListaRps", p.Xml) + "</" + P + "LoteRps>" + "</" + P + p.TagEnvio + ">");
}

// The receipt is read before the errors are tested, so date and protocol survive a refusal. The
// list of notes is optional at this point, because an asynchronous batch answers with the protocol
// alone.
void TVozuNFSeProviderABRASFv2::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  TVozuXmlDocument doc;
  if (!CarregarRetorno(AResposta, doc)) return;
  ProcessarMensagemErros(doc.Root(), AResposta);
  LerRecibo(doc.Root(), AResposta);
  if (AResposta.Erros().Count() > 0) return;
  LerListaNfse(doc.Root(), AResposta, false);
}

void TVozuNFSeProviderABRASFv2::PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) {
  if (AResposta.Protocolo.empty()) {
    Erro(AResposta, "X101", "Número do Protocolo não informado.");
    return;
  }
  TNFSeParamsResponse p = ParametrosMensagem(GetConfigMsgDados().ConsultarLote);
  GerarMsgDadosConsultaLoteRps(AResposta, p);
}

void TVozuNFSeProviderABRASFv2::GerarMsgDadosConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta,
                                                             TNFSeParamsResponse& p) {
  const std::string& P = p.Prefixo;
  std::string xml = "<" + P + p.TagEnvio + p.NameSpace + ">" + GrupoEmitente(*this, p, "Prestador") +
                    Elemento(P, "Protocolo", AResposta.Protocolo);
  // The batch number is sent beside the protocol only where the configuration asks for it.
  if (GetConfigMsgDados().ConsultaLoteComNumeroLote) xml += Elemento(P, "NumeroLote", AResposta.Lote);
  AResposta.SetXmlEnvio(xml + "</" + P + p.TagEnvio + ">");
}

void TVozuNFSeProviderABRASFv2::TratarRetornoConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) {
  TVozuXmlDocument doc;
  if (!CarregarRetorno(AResposta, doc)) return;
  ProcessarMensagemErros(doc.Root(), AResposta);
  // Taken before the test for errors, so the caller sees the batch's situation even when the batch
  // was refused.
  AResposta.Situacao = Texto(doc.Root(), "Situacao");
  if (AResposta.Erros().Count() > 0) return;
  LerListaNfse(doc.Root(), AResposta, true);
}

void TVozuNFSeProviderABRASFv2::PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  if (AResposta.NumRPS.empty()) {
    Erro(AResposta, "X102", "Número do RPS/DPS não informado.");
    return;
  }
  TNFSeParamsResponse p = ParametrosMensagem(GetConfigMsgDados().ConsultarNFSeRps);
  GerarMsgDadosConsultaNFSeporRps(AResposta, p);
}

// The same identification as in the first generation, with 1 standing in for an empty type, but
// the issuer goes as a CpfCnpj group.
void TVozuNFSeProviderABRASFv2::GerarMsgDadosConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta,
                                                                TNFSeParamsResponse& p) {
  const std::string& P = p.Prefixo;
  const std::string& T = p.Prefixo2;
  AResposta.SetXmlEnvio("<" + P + p.TagEnvio + p.NameSpace + ">" + "<" + P + "IdentificacaoRps>" +
                        Elemento(T, "Numero", AResposta.NumRPS) + Elemento(T, "Serie", AResposta.Serie) +
                        Elemento(T, "Tipo", AResposta.Tipo.empty() ? std::string("1") : AResposta.Tipo) + "</" + P +
                        "IdentificacaoRps>" + GrupoEmitente(*this, p, "Prestador") + "</" + P + p.TagEnvio + ">");
}

void TVozuNFSeProviderABRASFv2::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  TVozuXmlDocument doc;
  if (!CarregarRetorno(AResposta, doc)) return;
  ProcessarMensagemErros(doc.Root(), AResposta);
  if (AResposta.Erros().Count() > 0) return;
  TVozuXmlNode* comp = Filho(doc.Root(), "CompNfse");
  // One error covers both cases: no CompNfse under the root, and a CompNfse whose note LerNfse
  // cannot read.
  if (comp == nullptr || !LerNfse(Filho(comp, "Nfse"), comp, AResposta))
    Erro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
}

void TVozuNFSeProviderABRASFv2::PrepararConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) {
  // A number is asked as the range of that one number.
  if (AResposta.InfConsultaNFSe().tpConsulta == TtpConsulta::tcPorNumero) {
    // The method must be the range one, to match the message that is written.
    AResposta.Metodo = TMetodo::tmConsultarNFSePorFaixa;
    return PrepararConsultaNFSeporFaixa(AResposta);
  }
  if (!PrepararConsultaPorTipo(AResposta)) Erro(AResposta, kCodigoNaoImplementado, kMsgNaoImplementado);
}

// Builds the period or the range into p.Xml and leaves the envelope to
// GerarMsgDadosConsultaNFSeporFaixa. Queries by number, range and period all arrive here, and only
// the period is singled out.
void TVozuNFSeProviderABRASFv2::PrepararConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta) {
  const TInfConsultaNFSe& inf = AResposta.InfConsultaNFSe();
  TNFSeParamsResponse p = ParametrosMensagem(GetConfigMsgDados().ConsultarNFSePorFaixa);
  const std::string& P = p.Prefixo;
  if (inf.tpConsulta == TtpConsulta::tcPorPeriodo) {
    p.Xml = "<" + P + "PeriodoEmissao>" +
            Elemento(P, "DataInicial", vero::rtl::FormatDateTime("yyyy-mm-dd", inf.DataInicial)) +
            Elemento(P, "DataFinal", vero::rtl::FormatDateTime("yyyy-mm-dd", inf.DataFinal)) + "</" + P +
            "PeriodoEmissao>";
  } else {
    if (inf.NumeroIniNFSe.empty()) {
      Erro(AResposta, "X105", "Número Inicial da NFSe não informado.");
      return;
    }
    // An empty final number means a range of one: initial 10 with no final gives 10 to 10.
    const std::string final = inf.NumeroFinNFSe.empty() ? inf.NumeroIniNFSe : inf.NumeroFinNFSe;
    p.Xml = "<" + P + "Faixa>" + Elemento(P, "NumeroNfseInicial", inf.NumeroIniNFSe);
    // The final number is left out when it equals the initial one, unless the configuration
    // demands it. So 10 to 20 sends both numbers, and 10 to 10 sends only the initial.
    if (final != inf.NumeroIniNFSe || GetConfigGeral().FaixaComNumeroFinal)
      p.Xml += Elemento(P, "NumeroNfseFinal", final);
    p.Xml += "</" + P + "Faixa>";
  }
  GerarMsgDadosConsultaNFSeporFaixa(AResposta, p);
}

// p.Xml already holds the finished period or range group, and the requested page is written after
// it.
void TVozuNFSeProviderABRASFv2::GerarMsgDadosConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse& AResposta,
                                                                  TNFSeParamsResponse& p) {
  const std::string& P = p.Prefixo;
  AResposta.SetXmlEnvio("<" + P + p.TagEnvio + p.NameSpace + ">" + GrupoEmitente(*this, p, "Prestador") + p.Xml +
                        Elemento(P, "Pagina", std::to_string(AResposta.InfConsultaNFSe().Pagina)) + "</" + P +
                        p.TagEnvio + ">");
}

namespace {

// The period or the range of a services query.
std::string PeriodoOuFaixa(const TInfConsultaNFSe& inf, const std::string& P) {
  // A start date takes precedence over the numbers, so the two filters do not appear together.
  if (inf.DataInicial > 0)
    return "<" + P + "PeriodoEmissao>" +
           Elemento(P, "DataInicial", vero::rtl::FormatDateTime("yyyy-mm-dd", inf.DataInicial)) +
           Elemento(P, "DataFinal", vero::rtl::FormatDateTime("yyyy-mm-dd", inf.DataFinal)) + "</" + P +
           "PeriodoEmissao>";
  // With neither date nor number the result is empty and the query goes out without this filter,
  // where the range query would report X105.
  if (inf.NumeroIniNFSe.empty()) return {};
  // Here the final number is always written and repeats the initial one when it was not given: 10
  // alone becomes 10 to 10.
  return "<" + P + "Faixa>" + Elemento(P, "NumeroNfseInicial", inf.NumeroIniNFSe) +
         Elemento(P, "NumeroNfseFinal", inf.NumeroFinNFSe.empty() ? inf.NumeroIniNFSe : inf.NumeroFinNFSe) + "</" + P +
         "Faixa>";
}

}  // namespace

// Neither a date nor a number is demanded: whatever PeriodoOuFaixa returns, even an empty text,
// goes into the message.
void TVozuNFSeProviderABRASFv2::PrepararConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& AResposta) {
  TNFSeParamsResponse p = ParametrosMensagem(GetConfigMsgDados().ConsultarNFSeServicoPrestado);
  p.Xml = PeriodoOuFaixa(AResposta.InfConsultaNFSe(), p.Prefixo);
  GerarMsgDadosConsultaNFSeServicoPrestado(AResposta, p);
}

void TVozuNFSeProviderABRASFv2::GerarMsgDadosConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& AResposta,
                                                                         TNFSeParamsResponse& p) {
  const std::string& P = p.Prefixo;
  const std::string& T = p.Prefixo2;
  const TInfConsultaNFSe& inf = AResposta.InfConsultaNFSe();
  std::string tomador;
  // The taker narrows the query only when its document number is given; a municipal registration
  // alone has no effect.
  if (!inf.CNPJTomador.empty())
    tomador = "<" + P + "Tomador>" + ElementoXml(T, "CpfCnpj", GetCpfCnpj(inf.CNPJTomador, T)) +
              GetInscMunic(inf.IMTomador, T) + "</" + P + "Tomador>";
  AResposta.SetXmlEnvio("<" + P + p.TagEnvio + p.NameSpace + ">" + GrupoEmitente(*this, p, "Prestador") + p.Xml +
                        tomador + Elemento(P, "Pagina", std::to_string(inf.Pagina)) + "</" + P + p.TagEnvio + ">");
}

void TVozuNFSeProviderABRASFv2::PrepararConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& AResposta) {
  TNFSeParamsResponse p = ParametrosMensagem(GetConfigMsgDados().ConsultarNFSeServicoTomado);
  p.Xml = PeriodoOuFaixa(AResposta.InfConsultaNFSe(), p.Prefixo);
  GerarMsgDadosConsultaNFSeServicoTomado(AResposta, p);
}

void TVozuNFSeProviderABRASFv2::GerarMsgDadosConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse& AResposta,
                                                                       TNFSeParamsResponse& p) {
  const std::string& P = p.Prefixo;
  const TInfConsultaNFSe& inf = AResposta.InfConsultaNFSe();
  // In this query the issuer is the one asking, so its data go in a Consulente group instead of
  // Prestador.
  AResposta.SetXmlEnvio("<" + P + p.TagEnvio + p.NameSpace + ">" + GrupoEmitente(*this, p, "Consulente") + p.Xml +
                        Elemento(P, "Pagina", std::to_string(inf.Pagina)) + "</" + P + p.TagEnvio + ">");
}

void TVozuNFSeProviderABRASFv2::TratarRetornoConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) {
  TVozuXmlDocument doc;
  if (!CarregarRetorno(AResposta, doc)) return;
  ProcessarMensagemErros(doc.Root(), AResposta);
  if (AResposta.Erros().Count() > 0) return;
  LerListaNfse(doc.Root(), AResposta, true);
}

// Three optional fields depend on the configuration, and one that is asked for but missing ends
// the step with its own error. The slots matter: Extra1 is the series, Extra2 the reason and
// Extra3 the verification code, and the message puts each in a different place.
void TVozuNFSeProviderABRASFv2::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  if (!NumeroECodigoCancelamento(AResposta)) return;
  TInfCancelamento& inf = AResposta.InfCancelamento();
  TNFSeParamsResponse p;
  DeclararNameSpace(GetConfigMsgDados().CancelarNFSe, p);
  const std::string& T = p.Prefixo2;
  const TConfigGeral& g = GetConfigGeral();
  if (g.CancelamentoComSerie) {
    if (inf.SerieNFSe.empty()) {
      Erro(AResposta, "X112", "Série da NFSe não informada.");
      return;
    }
    p.Extra1 = Elemento(T, "Serie", inf.SerieNFSe);
  }
  if (g.CancelamentoComMotivo) {
    if (inf.MotCancelamento.empty()) {
      Erro(AResposta, "X110", "Motivo do Cancelamento não informado.");
      return;
    }
    p.Extra2 = Elemento(T, "MotivoCancelamento", inf.MotCancelamento);
  }
  if (g.CancelamentoComCodVerificacao) {
    if (inf.CodVerificacao.empty()) {
      Erro(AResposta, "X117", "Código de Verificação/Validação não informado.");
      return;
    }
    p.Extra3 = Elemento(T, "CodigoVerificacao", inf.CodVerificacao);
  }
  p.TagEnvio = "CancelarNfseEnvio";
  p.IdAttr = DefinirIDCancelamento(vero::foundation::OnlyNumber(CNPJEmitente()),
                                   vero::foundation::OnlyNumber(InscMunEmitente()), inf.NumeroNFSe);
  GerarMsgDadosCancelaNFSe(AResposta, p);
}

void TVozuNFSeProviderABRASFv2::GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta,
                                                         TNFSeParamsResponse& p) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  const std::string& P = p.Prefixo;
  const std::string& T = p.Prefixo2;
  // The request's own municipality goes first; 0 or less means not given, and the configured code
  // is used.
  const std::string municipio =
      inf.CodMunicipio > 0 ? std::to_string(inf.CodMunicipio) : GetConfigGeral().CodIBGE;
  // Series and verification code go inside the note's identification, the reason after the
  // cancellation code. PrepararCancelaNFSe leaves NameSpace2 empty, so from there it adds nothing
  // to this element.
  AResposta.SetXmlEnvio("<" + P + p.TagEnvio + p.NameSpace + ">" + "<" + T + "Pedido>" + "<" + T +
                        "InfPedidoCancelamento" + p.IdAttr + p.NameSpace2 + ">" + "<" + T + "IdentificacaoNfse>" +
                        Elemento(T, "Numero", inf.NumeroNFSe) + p.Extra1 +
                        Emitente(*this, T) +
                        Elemento(T, "CodigoMunicipio", municipio) + p.Extra3 + "</" + T + "IdentificacaoNfse>" +
                        Elemento(T, "CodigoCancelamento", inf.CodCancelamento) + p.Extra2 + "</" + T +
                        "InfPedidoCancelamento>" + "</" + T + "Pedido>" + "</" + P + p.TagEnvio + ">");
}

void TVozuNFSeProviderABRASFv2::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  TVozuXmlDocument doc;
  if (!CarregarRetorno(AResposta, doc)) return;
  ProcessarMensagemErros(doc.Root(), AResposta);
  if (AResposta.Erros().Count() > 0) return;
  // The element is checked first, which means that LerNfseCancelamento finds its group when it
  // runs.
  TVozuXmlNode* ret = RetornoCancelamento(doc.Root(), "RetCancelamento", AResposta);
  if (ret == nullptr) return;
  LerNfseCancelamento(ret, AResposta);
  RegistrarCancelamento(AResposta);
}

// Gives the return element only when it also holds NfseCancelamento. The two failures have
// separate codes, X209 and X210, and a caller that gets null has nothing more to report.
TVozuXmlNode* TVozuNFSeProviderABRASFv2::RetornoCancelamento(TVozuXmlNode* ARaiz, std::string_view AElemento,
                                                             TNFSeWebserviceResponse& AResposta) {
  TVozuXmlNode* ret = Filho(ARaiz, AElemento);
  if (ret == nullptr) {
    Erro(AResposta, "X209", "Retorno do Cancelamento não encontrado.");
    return nullptr;
  }
  if (Filho(ret, "NfseCancelamento") == nullptr) {
    Erro(AResposta, "X210", "Nfse do Cancelamento não encontrada.");
    return nullptr;
  }
  return ret;
}

void TVozuNFSeProviderABRASFv2::PrepararSubstituiNFSe(TNFSeSubstituiNFSeResponse& AResposta) {
  TNFSeParamsResponse p;
  if (ParametrosSubstituicao(AResposta, p)) GerarMsgDadosSubstituiNFSe(AResposta, p);
}

// The cancellation request is inserted as it stands, so PedCanc must be complete XML that fits the
// prefixes of this message. It comes before the new RPS.
void TVozuNFSeProviderABRASFv2::GerarMsgDadosSubstituiNFSe(TNFSeSubstituiNFSeResponse& AResposta,
                                                           TNFSeParamsResponse& p) {
  const std::string& P = p.Prefixo;
  const std::string& T = p.Prefixo2;
  AResposta.SetXmlEnvio("<" + P + p.TagEnvio + p.NameSpace + ">" + "<" + T + "SubstituicaoNfse" + p.IdAttr + ">" +
                        AResposta.PedCanc + p.Xml + "</" + T + "SubstituicaoNfse>" + "</" + P + p.TagEnvio + ">");
}

void TVozuNFSeProviderABRASFv2::TratarRetornoSubstituiNFSe(TNFSeSubstituiNFSeResponse& AResposta) {
  TVozuXmlDocument doc;
  if (!CarregarRetorno(AResposta, doc)) return;
  ProcessarMensagemErros(doc.Root(), AResposta);
  if (AResposta.Erros().Count() > 0) return;
  TVozuXmlNode* ret = Filho(doc.Root(), "RetSubstituicao");
  if (ret == nullptr) {
    Erro(AResposta, "X205", "Retorno da Substituição não encontrado.");
    return;
  }
  TVozuXmlNode* substituida = Filho(Filho(ret, "NfseSubstituida"), "CompNfse");
  if (substituida == nullptr) {
    Erro(AResposta, "X206", "Nfse Substituida não encontrada.");
    return;
  }
  // The order matters, because LerNfse overwrites NumeroNota. If note 10 is replaced by 11, the
  // first call leaves 10, which is copied at once, and the second leaves 11. The response thus
  // ends up describing the new note.
  LerNfse(Filho(substituida, "Nfse"), substituida, AResposta);
  AResposta.NumNotaSubstituida = AResposta.NumeroNota;
  TVozuXmlNode* substituidora = Filho(Filho(ret, "NfseSubstituidora"), "CompNfse");
  // The replaced note has been loaded and saved by now, and it stays so when the new one is
  // missing.
  if (substituidora == nullptr) {
    Erro(AResposta, "X207", "Nfse Substituidora não encontrada.");
    return;
  }
  LerNfse(Filho(substituidora, "Nfse"), substituidora, AResposta);
  AResposta.NumNotaSubstituidora = AResposta.NumeroNota;
}

// A message is an alert when its code contains "L000" anywhere and it has a text or a correction.
bool TVozuNFSeProviderABRASFv2::MensagemEhAlerta(const std::string& ACodigo, const std::string& AMensagem,
                                                 const std::string& ACorrecao) {
  return (!AMensagem.empty() || !ACorrecao.empty()) && ACodigo.find("L000") != std::string::npos;
}

// Tests the same text condition with the opposite code condition. A message with content is
// therefore an alert or an error but not both, and one with neither text nor correction is none of
// them.
bool TVozuNFSeProviderABRASFv2::MensagemEhErro(const std::string& ACodigo, const std::string& AMensagem,
                                               const std::string& ACorrecao) {
  return (!AMensagem.empty() || !ACorrecao.empty()) && ACodigo.find("L000") == std::string::npos;
}

// Sorts the reply's messages into alerts and errors, where the first generation knows only errors.
// Alerts do not raise the error count, so the calling steps go on to read the notes.
void TVozuNFSeProviderABRASFv2::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                       const std::string& ALista, const std::string& AMensagem) {
  if (ARaiz == nullptr) return;
  auto ler = [&](TVozuXmlNode* lista, std::string_view item) {
    if (lista == nullptr) return;
    for (TVozuXmlNode* m : lista->ChildNodes().FindAllLocal(item)) {
      const std::string codigo = Texto(m, "Codigo");
      const std::string mensagem = Texto(m, "Mensagem");
      const std::string correcao = Texto(m, "Correcao");
      TNFSeEventoCollection* destino = nullptr;
      if (MensagemEhAlerta(codigo, mensagem, correcao))
        destino = &AResposta.Alertas();
      else if (MensagemEhErro(codigo, mensagem, correcao))
        destino = &AResposta.Erros();
      // Entries that are neither alert nor error are dropped, so an empty message group does not
      // block the reading.
      if (destino == nullptr) continue;
      TNFSeEventoCollectionItem& e = *destino->New();
      e.Codigo = codigo;
      e.Descricao = mensagem;
      e.Correcao = correcao;
    }
  };
  TVozuXmlNode* lista = Filho(ARaiz, ALista);
  // The root is searched directly only when the named list is missing.
  if (lista != nullptr)
    ler(lista, AMensagem);
  else
    ler(ARaiz, AMensagem);
  // These two lists are read in addition to the first, not in its place. Entries of the alert list
  // pass the same test by code, so their place in the reply does not by itself make them alerts.
  TVozuXmlNode* lote = Filho(ARaiz, "ListaMensagemRetornoLote");
  ler(lote, "MensagemRetorno");
  ler(Filho(ARaiz, "ListaMensagemAlertaRetorno"), "MensagemRetorno");
}

// Stricter than the first generation: the NfseCancelamento group must be there, and no success
// flag is read. A confirmation with a date counts as cancelled; without the group or the
// confirmation the response is left as it was.
void TVozuNFSeProviderABRASFv2::LerNfseCancelamento(TVozuXmlNode* AComp, TNFSeWebserviceResponse& AResposta) {
  TVozuXmlNode* canc = Filho(AComp, "NfseCancelamento");
  if (canc == nullptr) return;
  TVozuXmlNode* conf = Filho(canc, "Confirmacao");
  if (conf == nullptr) conf = Filho(canc, "ConfirmacaoCancelamento");
  if (conf == nullptr) return;
  AResposta.DataCanc = Data(conf, "DataHora", FormatoDataHora);
  AResposta.SucessoCanc = AResposta.DataCanc > 0;
  AResposta.DescSituacao = AResposta.SucessoCanc ? "Nota Cancelada" : "";
}

// Marks a note that was replaced by another. Without the group, or without the new note's number,
// nothing changes in the response.
void TVozuNFSeProviderABRASFv2::LerNfseSubstituicao(TVozuXmlNode* AComp, TNFSeWebserviceResponse& AResposta) {
  TVozuXmlNode* subst = Filho(AComp, "NfseSubstituicao");
  if (subst == nullptr) return;
  TVozuXmlNode* s = Filho(subst, "SubstituicaoNfse");
  const std::string numero = Texto(s, "NfseSubstituidora");
  if (numero.empty()) return;
  AResposta.NumNotaSubstituidora = numero;
  AResposta.DescSituacao = "Nota Substituida";
}

// Loads one note, as in the first generation, and also reads its cancellation and substitution.
// False means that Nfse or InfNfse is missing and nothing was added.
bool TVozuNFSeProviderABRASFv2::LerNfse(TVozuXmlNode* ANfse, TVozuXmlNode* AComp,
                                        TNFSeWebserviceResponse& AResposta) {
  TVozuXmlNode* inf = Filho(ANfse, "InfNfse");
  if (ANfse == nullptr || inf == nullptr) return false;
  TNFSeResumoCollectionItem& resumo = *AResposta.Resumos().New();
  resumo.NumeroNota = Texto(inf, "Numero");
  resumo.CodigoVerificacao = Texto(inf, "CodigoVerificacao");
  resumo.ChaveAcesso = Texto(inf, "ChaveAcesso");
  resumo.Data = Data(inf, "DataEmissao", FormatoDataEmissao);
  // In this generation the RPS identification sits four levels below InfNfse, inside the
  // declaration of the service, and not directly in it.
  TVozuXmlNode* idRps =
      Filho(Filho(Filho(Filho(inf, "DeclaracaoPrestacaoServico"), "InfDeclaracaoPrestacaoServico"), "Rps"),
            "IdentificacaoRps");
  resumo.NumeroRps = Texto(idRps, "Numero");
  resumo.SerieRps = Texto(idRps, "Serie");
  AResposta.NumeroNota = resumo.NumeroNota;
  AResposta.CodigoVerificacao = resumo.CodigoVerificacao;
  AResposta.Data = resumo.Data;
  AResposta.NumeroRps = resumo.NumeroRps;
  AResposta.SerieRps = resumo.SerieRps;
  TNotasFiscais& notas = Componente().NotasFiscais();
  // As before, a positive RPS number leads the search, and otherwise the note number does.
  TNotaFiscal* nota = vero::rtl::StrToIntDef(resumo.NumeroRps, 0) > 0 ? notas.FindByRps(resumo.NumeroRps)
                                                                        : notas.FindByNFSe(resumo.NumeroNota);
  TNotaFiscal& carregada = CarregarXmlNfse(nota, *AComp);
  carregada.Confirmada = true;
  // The access key names the file when the note has one; otherwise the note number does.
  resumo.NomeArq = SalvarXmlNfse(carregada, resumo.ChaveAcesso.empty() ? resumo.NumeroNota : resumo.ChaveAcesso);
  LerNfseCancelamento(AComp, AResposta);
  // Runs after the cancellation on purpose: both set DescSituacao, and for a note that is
  // cancelled and replaced the text of the substitution is the one that stays.
  LerNfseSubstituicao(AComp, AResposta);
  return true;
}

// AExigir tells whether a reply without notes is an error. The queries demand them, while the
// emission passes false because its reply may hold only a protocol.
void TVozuNFSeProviderABRASFv2::LerListaNfse(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta, bool AExigir) {
  TVozuXmlNode* lista = Filho(ARaiz, "ListaNfse");
  if (lista == nullptr) {
    if (AExigir) Erro(AResposta, "X202", "Lista de NFSe não encontrada! (ListaNfse)");
    return;
  }
  const std::vector<TVozuXmlNode*> comps = lista->ChildNodes().FindAllLocal("CompNfse");
  if (comps.empty() && AExigir) Erro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
  for (TVozuXmlNode* comp : comps) LerNfse(Filho(comp, "Nfse"), comp, AResposta);
}

// Returns the note groups and leaves loading them to the caller. The nodes belong to ADoc, which
// is why the document comes from outside: it has to outlive the use of the result.
std::vector<TVozuXmlNode*> TVozuNFSeProviderABRASFv2::LerRespostaLote(TVozuXmlDocument& ADoc,
                                                                       TNFSeEmiteResponse& AResposta,
                                                                       TFormatoCampo AFormato) {
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, ADoc);
  if (raiz == nullptr) return {};
  ProcessarMensagemErros(raiz, AResposta, "ListaMensagemRetorno", "MensagemRetorno");
  AResposta.Data = Data(raiz, "DataRecebimento", AFormato);
  AResposta.Protocolo = Texto(raiz, "Protocolo");
  // Only the synchronous and the single mode answer with notes at once. For the others an empty
  // result is normal and adds no error.
  if (AResposta.ModoEnvio != TmodoEnvio::meLoteSincrono && AResposta.ModoEnvio != TmodoEnvio::meUnitario) return {};
  TVozuXmlNode* lista = Filho(raiz, "ListaNfse");
  if (lista == nullptr) {
    AdicionarErro(AResposta, "X202", "Lista de NFSe não encontrada! (ListaNfse)");
    return {};
  }
  // Messages can also stand inside the list of notes, so the list is read again as if it were a
  // root.
  ProcessarMensagemErros(lista, AResposta, "ListaMensagemRetorno", "MensagemRetorno");
  std::vector<TVozuXmlNode*> comps = lista->ChildNodes().FindAllLocal("CompNfse");
  if (comps.empty()) AdicionarErro(AResposta, "X203", "Não foi retornado nenhuma NFSe.");
  return comps;
}

// ======== writers and readers by name ========

std::unique_ptr<TNFSeWClass> CriarEscritorDaFamilia(TVozuNFSeProviderABRASFv1& AProvedor, std::string_view AClasse) {
  return CriarEscritorABRASFv1(AProvedor, AClasse);
}

// The overload is picked at compile time from the provider's static type, so each family reaches
// its own writers. A provider of no family falls to the general overload, which returns null.
std::unique_ptr<TNFSeWClass> CriarEscritorDaFamilia(TVozuNFSeProviderABRASFv2& AProvedor, std::string_view AClasse) {
  return CriarEscritorABRASFv2(AProvedor, AClasse);
}

std::unique_ptr<TNFSeWClass> CriarEscritorDaFamilia(TVozuNFSeProviderProprio& AProvedor, std::string_view AClasse) {
  return CriarEscritorProprio(AProvedor, AClasse);
}

std::unique_ptr<TNFSeWClass> CriarEscritorDaFamilia(TVozuNFSeXProvider&, std::string_view) { return nullptr; }

std::unique_ptr<TNFSeRClass> CriarLeitorDaFamilia(TVozuNFSeProviderABRASFv1& AProvedor, std::string_view AClasse) {
  return CriarLeitorABRASFv1(AProvedor, AClasse);
}

std::unique_ptr<TNFSeRClass> CriarLeitorDaFamilia(TVozuNFSeProviderABRASFv2& AProvedor, std::string_view AClasse) {
  return CriarLeitorABRASFv2(AProvedor, AClasse);
}

std::unique_ptr<TNFSeRClass> CriarLeitorDaFamilia(TVozuNFSeProviderProprio& AProvedor, std::string_view AClasse) {
  return CriarLeitorProprio(AProvedor, AClasse);
}

// The general case has no readers to offer; null tells the caller that the class name was not
// resolved here.
std::unique_ptr<TNFSeRClass> CriarLeitorDaFamilia(TVozuNFSeXProvider&, std::string_view) { return nullptr; }

void ClasseDeLeiauteAusente(std::string_view AClasse) {
  throw EVozuNFSeException("Classe de leiaute " + std::string(AClasse) + " não disponível para o provedor");
}

}  // namespace vero::documents::nfse
