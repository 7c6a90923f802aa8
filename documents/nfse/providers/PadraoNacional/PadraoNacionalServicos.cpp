// The national provider's runs: emission, DPS and NFS-e queries (REST with
// packed documents), the message lists of its JSON replies, and the
// packing and unpacking of documents.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "documents/core/xml/VozuDFeException.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/PadraoNacional/PadraoNacionalInterno.h"
#include "documents/nfse/providers/PadraoNacional/PadraoNacionalProvider.h"
#include "documents/nfse/providers/PadraoNacional/PadraoNacionalWebservice.h"
#include "foundation/compress/ViveZorizize.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/http/HTTPSend.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuBase64.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfse {

namespace fnd = vero::foundation;
using fnd::TVozuJSONArray;
using fnd::TVozuJSONObject;

// ======== packing ========

std::string EmpacotarDocumentoNacional(const std::string& ATexto) {
  // Compression comes first because its output is binary; the Base64 text around it is what a JSON
  // member can carry. DesempacotarDocumentoNacional undoes both steps with ADuasVezes false.
  return fnd::EncodeBase64(fnd::GZipCompress(ATexto));
}

// Gives an empty string when the input decodes to nothing and raises on damaged or oversized data.
// The callers depend on the difference: they turn an empty result into X203, while TratarRetorno
// catches the exception and reports X999.
std::string DesempacotarDocumentoNacional(const std::string& ABase64, bool ADuasVezes) {
  auto decodificar = [](const std::string& b64) {
    // The decoder skips what is not of the alphabet; a packed document
    // never holds such characters, so they mean damage.
    const std::string t = vero::rtl::Trim(b64);
    // Blank text is let through, since it means no document rather than a damaged one.
    if (!t.empty() && !fnd::TextoEhBase64(t)) throw EVozuDFeException("Base64 inválido no documento retornado");
    return fnd::DecodeBase64(t);
  };
  std::string dados = decodificar(ABase64);
  // The first result is itself Base64 text here, so the second pass trims and checks it in the
  // same way.
  if (ADuasVezes) dados = decodificar(dados);
  if (dados.empty()) return {};
  // Under the answers' bound: a small packed document may stand for gigabytes.
  std::string xml;
  try {
    xml = fnd::DeCompressLimitado(dados, fnd::LimiteResposta());
  } catch (const fnd::ELimiteDescompactacao&) {
    // Raised again with the limit and the name of its setting, because TratarRetorno copies this
    // text into the message the user gets.
    throw EVozuDFeException("Documento retornado excede o tamanho máximo de " + std::to_string(fnd::LimiteResposta()) +
                            " bytes (TamanhoMaximoResposta) ao ser descompactado");
  }
  // Data that was there but unpacks to nothing counts as damage, which keeps the empty return
  // value for input that held no document.
  if (xml.empty()) throw EVozuDFeException("Documento retornado não pôde ser descompactado");
  return xml;
}

// Turns "a &lt;b&gt; c" into "a [b] c", and does the same for the doubly escaped "&amp;lt;" form.
// The change loses the original characters, so callers parse this copy but store and save the
// untouched text.
std::string ProtegerMarcacaoEscapada(std::string ATexto) {
  for (const auto& [de, para] : {std::pair<std::string_view, std::string_view>{"&amp;lt;", "["},
                                 {"&amp;gt;", "]"},
                                 {"&lt;", "["},
                                 {"&gt;", "]"}}) {
    // The search resumes after the inserted bracket, so replaced text is not scanned again and the
    // loop advances with each match.
    for (size_t p = ATexto.find(de); p != std::string::npos; p = ATexto.find(de, p + para.size()))
      ATexto.replace(p, de.size(), para);
  }
  return ATexto;
}

namespace padraonacional_interno {

// The query steps append identifiers straight to Path, where a separator, a query or fragment
// mark, a percent sign or ".." would change which resource is addressed. "12/34" is refused. An
// empty string passes, so callers test for it separately.
bool TextoSeguroEmCaminho(const std::string& s) {
  return s.find_first_of("/\\?#%") == std::string::npos && s.find("..") == std::string::npos;
}

// Searches depth first, starting with the node itself, and returns the first match in document
// order. Names are compared without their prefix, so the lookup works whichever prefix the reply
// uses.
TVozuXmlNode* Descendente(TVozuXmlNode* no, std::string_view nome) {
  if (no == nullptr) return nullptr;
  if (no->LocalName() == nome) return no;
  for (TVozuXmlNode* f : no->ChildNodes()) {
    if (TVozuXmlNode* achado = Descendente(f, nome)) return achado;
  }
  return nullptr;
}

// Goes down one level of direct children for each name, unlike Descendente, and stops with nullptr
// at the first one missing. An empty list of names gives back the starting node.
TVozuXmlNode* Caminho(TVozuXmlNode* no, std::initializer_list<std::string_view> nomes) {
  for (std::string_view n : nomes) {
    if (no == nullptr) return nullptr;
    no = no->ChildNodes().FindLocal(n);
  }
  return no;
}

// A missing element and an empty one both give "". A null starting node does too, so callers can
// pass the result of Descendente without testing it.
std::string Texto(TVozuXmlNode* no, std::initializer_list<std::string_view> nomes) {
  TVozuXmlNode* achado = Caminho(no, nomes);
  return achado == nullptr ? std::string() : achado->Content();
}

// Compares by value, so "000123" equals "123", and characters that are not digits are ignored.
// When either side has no digits at all, the texts must be identical.
bool MesmoNumero(const std::string& a, const std::string& b) {
  const std::string x = fnd::OnlyNumber(a), y = fnd::OnlyNumber(b);
  if (x.empty() || y.empty()) return a == b;
  // The two fallbacks differ on purpose: digit strings too long for 64 bits both fail to convert,
  // and with one shared fallback they would count as equal.
  return vero::rtl::StrToInt64Def(x, -1) == vero::rtl::StrToInt64Def(y, -2);
}

}  // namespace padraonacional_interno

using namespace padraonacional_interno;  // NOLINT: this unit's helpers

// ======== settings of a call ========

std::unique_ptr<TVozuNFSeXWebservice> TVozuNFSeProviderPadraoNacional::CriarServiceClient(TMetodo AMetodo) {
  // Path and Method are members filled while the request is prepared, so the client has to be
  // created after that step. Path is appended as it stands and therefore brings its own leading
  // slash.
  const std::string url = GetWebServiceURL(AMetodo);
  if (url.empty()) return TVozuNFSeXProvider::CriarServiceClient(AMetodo);  // raises the missing-URL error
  return std::make_unique<TVozuNFSeXWebservicePadraoNacional>(&Componente(), AMetodo, url + Path, Method.empty() ? "POST" : Method,
                                                              "application/json");
}

// ======== steps by service ========

void TVozuNFSeProviderPadraoNacional::Preparar(TServicoNFSe AServico, TNFSeWebserviceResponse& r) {
  // The path of a file saved by an earlier run is not this run's.
  r.ArquivoSalvo.clear();
  // The casts are unchecked: the caller must pass the response type that belongs to AServico,
  // otherwise the behaviour is undefined.
  switch (AServico) {
    case TServicoNFSe::EnviarEvento: return PrepararEnviarEvento(static_cast<TNFSeEnviarEventoResponse&>(r));
    case TServicoNFSe::ConsultarEvento:
      return PrepararConsultarEvento(static_cast<TNFSeConsultarEventoResponse&>(r));
    case TServicoNFSe::ConsultarDFe: return PrepararConsultarDFe(static_cast<TNFSeConsultarDFeResponse&>(r));
    case TServicoNFSe::ConsultarParam: return PrepararConsultarParam(static_cast<TNFSeConsultarParamResponse&>(r));
    case TServicoNFSe::ObterDANFSE: return PrepararObterDANFSE(static_cast<TNFSeObterDANFSEResponse&>(r));
    // Emission, the DPS query and the query by key come through the own-layout
    // steps; the other kinds of query stay unimplemented as there.
    default: return TVozuNFSeProviderProprio::Preparar(AServico, r);
  }
}

// Works in two passes. The first switch sends services not handled here to the base, outside the
// try block, so their exceptions still reach the caller; the second runs the listed ones with
// exceptions turned into errors.
void TVozuNFSeProviderPadraoNacional::TratarRetorno(TServicoNFSe AServico, TNFSeWebserviceResponse& r) {
  switch (AServico) {
    case TServicoNFSe::Emitir:
    case TServicoNFSe::ConsultaNFSeporRps:
    case TServicoNFSe::ConsultaNFSe:
    case TServicoNFSe::EnviarEvento:
    case TServicoNFSe::ConsultarEvento:
    case TServicoNFSe::ConsultarDFe:
    case TServicoNFSe::ConsultarParam:
    case TServicoNFSe::ObterDANFSE: break;
    default: return TVozuNFSeProviderProprio::TratarRetorno(AServico, r);
  }
  // A reply that cannot be read or unpacked is a failed call, not a crash
  // of the run.
  try {
    // Emission and the two NFS-e queries have no case of their own and take the default: the base
    // step leads them to the overrides further down, still under this try block.
    switch (AServico) {
      case TServicoNFSe::EnviarEvento:
        return TratarRetornoEnviarEvento(static_cast<TNFSeEnviarEventoResponse&>(r));
      case TServicoNFSe::ConsultarEvento:
        return TratarRetornoConsultarEvento(static_cast<TNFSeConsultarEventoResponse&>(r));
      case TServicoNFSe::ConsultarDFe: return TratarRetornoConsultarDFe(static_cast<TNFSeConsultarDFeResponse&>(r));
      case TServicoNFSe::ConsultarParam:
        return TratarRetornoConsultarParam(static_cast<TNFSeConsultarParamResponse&>(r));
      case TServicoNFSe::ObterDANFSE: return TratarRetornoObterDANFSE(static_cast<TNFSeObterDANFSEResponse&>(r));
      default: return TVozuNFSeProviderProprio::TratarRetorno(AServico, r);
    }
  } catch (const std::exception& e) {
    // Reached by whatever a reply step throws, for example the exceptions of
    // DesempacotarDocumentoNacional. Messages collected before the throw stay in the response.
    AdicionarErro(r, "X999", std::string("Erro de Conexão: ") + e.what());
  }
}

// ======== replies ========

namespace {

// The spelling of "Codigo" decides for the whole message: if the capitalised member is filled, the
// other two are read capitalised as well, otherwise all three are read in lower case. The
// spellings are not mixed within one message.
void LerMensagem(TVozuJSONObject& o, TNFSeEventoCollection& lista) {
  std::string codigo = o.GetAsString("Codigo");
  std::string descricao, complemento;
  if (!codigo.empty()) {
    descricao = o.GetAsString("Descricao");
    complemento = o.GetAsString("Complemento");
  } else {
    codigo = o.GetAsString("codigo");
    descricao = o.GetAsString("descricao");
    complemento = o.GetAsString("complemento");
  }
  // An entry with no code under either spelling is not taken as a message, so nothing is added to
  // the list for it.
  if (codigo.empty()) return;
  TNFSeEventoCollectionItem& item = *lista.New();
  item.Codigo = codigo;
  item.Descricao = descricao;
  item.Correcao = complemento;
}

// Accepts the member as an array of messages or as one single message object. A member that is
// absent or of another type adds nothing, and array items that are not objects are skipped.
void LerLista(TVozuJSONObject& resposta, const std::string& nome, TNFSeEventoCollection& lista) {
  if (resposta.IsJSONArray(nome)) {
    TVozuJSONArray* a = resposta.GetAsJSONArray(nome);
    for (int i = 0; i < a->Count(); ++i)
      if (TVozuJSONObject* o = a->ItemAsJSONObject(i)) LerMensagem(*o, lista);
  } else if (resposta.IsJSONObject(nome)) {
    LerMensagem(*resposta.GetAsJSONObject(nome), lista);
  }
}

}  // namespace

void TVozuNFSeProviderPadraoNacional::ProcessarMensagemErrosJson(TVozuJSONObject& AResposta,
                                                                 TNFSeWebserviceResponse& AResp,
                                                                 const std::string& AListaErros) {
  padraonacional_interno::LerMensagensJson(AResposta, AResp, AListaErros);
}

namespace padraonacional_interno {

// Reads every one of the names, not just the first one present. AListaErros should therefore
// differ from "erros" and "erro", or the same messages would be added twice.
void LerMensagensJson(TVozuJSONObject& AResposta, TNFSeWebserviceResponse& AResp, const std::string& AListaErros) {
  for (const std::string& nome : {AListaErros, std::string("erros"), std::string("erro")})
    LerLista(AResposta, nome, AResp.Erros());
  for (const char* nome : {"Alertas", "alertas"}) LerLista(AResposta, nome, AResp.Alertas());
}

// Must run after the message lists have been read, since it acts only while no error is recorded.
// A reply with title "Not Found", status 404 and detail "no such key" becomes the error "Not
// Found: no such key"; a status below 400 adds nothing.
void ErroDaPlataforma(TVozuJSONObject& o, TNFSeWebserviceResponse& r) {
  // A problem report of the platform (title and HTTP status, no message
  // list) is a failure, not an empty success.
  if (r.Erros().Count() != 0 || !o.HasValue("title") || o.GetAsInteger("status") < 400) return;
  for (const char* lista : {"Erros", "erros", "erro"})
    if (o.HasValue(lista)) return;
  std::string texto = o.GetAsString("title");
  const std::string detalhe = o.GetAsString("detail");
  if (!detalhe.empty()) texto += ": " + detalhe;
  TNFSeEventoCollectionItem& e = *r.Erros().New();
  e.Codigo = "E9999";
  e.Descricao = texto;
}

void AdicionarMensagem(TNFSeEventoCollection& ALista, const std::string& ACodigo, const std::string& AMensagem,
                       const std::string& ACorrecao) {
  TNFSeEventoCollectionItem& e = *ALista.New();
  e.Codigo = ACodigo;
  e.Descricao = AMensagem;
  e.Correcao = ACorrecao;
}

// A bare code is dropped, and so is a correction with neither code nor message, but a code with
// just a correction is kept. A code containing "L000" goes to the alerts and any other to the
// errors, which is what decides whether the call counts as failed.
void MensagemL000(TNFSeWebserviceResponse& r, const std::string& ACodigo, const std::string& AMensagem,
                  const std::string& ACorrecao) {
  if (ACodigo.empty() && AMensagem.empty()) return;
  if (AMensagem.empty() && ACorrecao.empty()) return;
  AdicionarMensagem(ACodigo.find("L000") != std::string::npos ? r.Alertas() : r.Erros(), ACodigo, AMensagem,
                    ACorrecao);
}

namespace {

// When the list has no such children, the list node itself is returned as the one item, for
// replies that put the message fields directly in it. The result is thus not empty, and ALista
// must not be null.
std::vector<TVozuXmlNode*> ItensOuALista(TVozuXmlNode* ALista, std::string_view AItem) {
  std::vector<TVozuXmlNode*> itens = ALista->ChildNodes().FindAllLocal(AItem);
  if (itens.empty()) itens.push_back(ALista);
  return itens;
}

}  // namespace

// The element names come from c, so replies that name their code, message and correction
// differently share this loop. A missing list adds nothing.
void LerMensagensL000(TVozuXmlNode* ALista, TNFSeWebserviceResponse& r, std::string_view AItem,
                      const TCamposMensagem& c) {
  if (ALista == nullptr) return;
  for (TVozuXmlNode* m : ItensOuALista(ALista, AItem))
    MensagemL000(r, leitura::Texto(m, c.Codigo), leitura::Texto(m, c.Mensagem), leitura::Texto(m, c.Correcao));
}

// Unlike LerMensagensL000, the code plays no part in the choice: each item goes to the alerts,
// provided it has a message text.
void LerAlertas(TVozuXmlNode* ALista, TNFSeWebserviceResponse& r, std::string_view AItem, const TCamposMensagem& c) {
  if (ALista == nullptr) return;
  for (TVozuXmlNode* m : ItensOuALista(ALista, AItem))
    if (const std::string mensagem = leitura::Texto(m, c.Mensagem); !mensagem.empty())
      AdicionarMensagem(r.Alertas(), leitura::Texto(m, c.Codigo), mensagem, leitura::Texto(m, c.Correcao));
}

// The list takes precedence, and the single message is looked at only when the list is absent.
// Despite its element name, MensagemErro is recorded as an alert.
void LerAlertasOuMensagemErro(TVozuXmlNode* ANo, TNFSeWebserviceResponse& r, std::string_view AItem) {
  if (TVozuXmlNode* alertas = leitura::Filho(ANo, "ListaMensagemAlertaRetorno"))
    LerAlertas(alertas, r, AItem);
  else if (const std::string erro = leitura::Texto(ANo, "MensagemErro"); !erro.empty())
    AdicionarMensagem(r.Alertas(), leitura::Texto(ANo, "Codigo"), erro, leitura::Texto(ANo, "Correcao"));
}

}  // namespace padraonacional_interno

// XmlRetorno holds the raw reply whatever its format, so here it is JSON. The error is already
// recorded when an empty reply gives nullptr, and the caller just has to stop.
std::unique_ptr<TVozuJSONObject> TVozuNFSeProviderPadraoNacional::JsonDoRetorno(TNFSeWebserviceResponse& r) {
  if (r.XmlRetorno().empty()) {
    AdicionarErro(r, "X201", "WebService retornou um XML vazio.");
    return nullptr;
  }
  return TVozuJSONObject::Parse(r.XmlRetorno());
}

TVozuXmlNode* TVozuNFSeProviderPadraoNacional::CarregarRetornoLote(TNFSeConsultaLoteRpsResponse& r,
                                                                   TVozuXmlDocument& ADoc) {
  if (r.XmlRetorno().empty()) {
    AdicionarErro(r, "X201", "WebService retornou um XML vazio.");
    return nullptr;
  }
  // Set before the parse because a failed one returns straight away and would leave the Situacao
  // of before.
  r.Situacao = "3";
  return CarregarRetorno(r, ADoc);
}

// The returned nodes belong to the document ARaiz came from and are valid only as long as it
// lives.
std::vector<TVozuXmlNode*> TVozuNFSeProviderPadraoNacional::NotasDaLista(TVozuXmlNode* ARaiz,
                                                                         TNFSeWebserviceResponse& r,
                                                                         bool ARaizSemLista) {
  TVozuXmlNode* lista = leitura::Filho(ARaiz, "ListaNfse");
  if (lista == nullptr && !ARaizSemLista) {
    AdicionarErro(r, "X202", "Lista de NFSe não encontrada! (ListaNfse)");
    return {};
  }
  // The messages are read only from a list found here. When the root stands in for it,
  // LerConsultaEmLista has already read the root's messages, and a second reading would repeat
  // them.
  if (lista != nullptr)
    ProcessarMensagemErros(lista, r, "ListaMensagemRetorno", "MensagemRetorno");
  else
    lista = ARaiz;
  std::vector<TVozuXmlNode*> comps = lista->ChildNodes().FindAllLocal("CompNfse");
  if (comps.empty()) AdicionarErro(r, "X203", "Não foi retornado nenhuma NFSe.");
  return comps;
}

// The document is local to this method, so ALer and AAntes must not keep the nodes they receive
// after they return.
void TVozuNFSeProviderPadraoNacional::LerConsultaEmLista(
    TNFSeConsultaNFSeResponse& r, bool ARaizSemLista, std::string_view AElemento,
    const std::function<bool(TVozuXmlNode*, TVozuXmlNode*)>& ALer, const std::function<void(TVozuXmlNode*)>& AAntes) {
  // Cleared before the reply is read, so a failed query does not leave notes of an earlier one
  // that look like its result.
  Componente().NotasFiscais().Clear();
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(r, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, r, "ListaMensagemRetorno", "MensagemRetorno");
  // Stopping early does not undo anything: notes already read by ALer stay in the component.
  for (TVozuXmlNode* comp : NotasDaLista(raiz, r, ARaizSemLista)) {
    if (AAntes) AAntes(comp);
    TVozuXmlNode* nota = leitura::Filho(comp, AElemento);
    if (nota == nullptr) return;
    if (!ALer(nota, comp)) {
      AdicionarErro(r, "X203", "Não foi retornado nenhuma NFSe.");
      return;
    }
  }
}

// With prefix "ns" for namespace A and types prefix "tc" for a different namespace B, the result
// declares xmlns:ns for A and xmlns:tc for B, and the prefixes are "ns:" and "tc:". Each
// declaration begins with a space, so the text can follow an element name directly.
TNFSeParamsResponse TVozuNFSeProviderPadraoNacional::ParametrosDps(const TDocElement& E, const TDocElement& AComparado,
                                                                   bool ATiposSemNameSpace) {
  const TConfigMsgDados& md = GetConfigMsgDados();
  TNFSeParamsResponse p;
  if (!E.NameSpace.empty()) {
    if (md.Prefixo.empty()) {
      p.NameSpace = " xmlns=\"" + E.NameSpace + "\"";
    } else {
      p.NameSpace = " xmlns:" + md.Prefixo + "=\"" + E.NameSpace + "\"";
      p.Prefixo = md.Prefixo + ":";
    }
  }
  const std::string& tipos = md.XmlRps.NameSpace;
  // At least one prefix is required because, with neither, both namespaces would be declared as
  // the default one, and an element with two xmlns attributes is not well-formed XML.
  if (!tipos.empty() && tipos != AComparado.NameSpace && (!md.Prefixo.empty() || !md.PrefixoTipos.empty())) {
    if (!md.PrefixoTipos.empty()) {
      p.NameSpace += " xmlns:" + md.PrefixoTipos + "=\"" + tipos + "\"";
      p.Prefixo2 = md.PrefixoTipos + ":";
    } else {
      p.NameSpace += " xmlns=\"" + tipos + "\"";
    }
  } else if (!md.PrefixoTipos.empty() && (ATiposSemNameSpace || !tipos.empty())) {
    // The types share the compared namespace or have none, so their prefix is returned without a
    // declaration of its own.
    p.Prefixo2 = md.PrefixoTipos + ":";
  }
  return p;
}

// A reply that carries errors still gives back its object, so the steps go on to read whatever
// members it has; nullptr is not a sign of a refused request.
std::unique_ptr<TVozuJSONObject> TVozuNFSeProviderPadraoNacional::InicioRetornoJson(TNFSeWebserviceResponse& r,
                                                                                    const std::string& ADataMembro,
                                                                                    bool ADataComoData) {
  std::unique_ptr<TVozuJSONObject> o = JsonDoRetorno(r);
  if (!o) return nullptr;
  ProcessarMensagemErrosJson(*o, r, "Erros");
  // Comes after the lists, since it reports only when they gave no error, and before Sucesso,
  // which has to count its error too.
  ErroDaPlataforma(*o, r);
  r.Sucesso = r.Erros().Count() == 0;
  r.Data = ADataComoData ? o->GetAsDate(ADataMembro) : o->GetAsISODateTime(ADataMembro);
  return o;
}

// ======== emission ========

bool TVozuNFSeProviderPadraoNacional::VerificarDps(TNFSeEmiteResponse& r) {
  TNotasFiscais& notas = Componente().NotasFiscais();
  if (notas.Count() == 0) AdicionarErro(r, "X002", "Nenhum RPS adicionado ao componente.");
  if (notas.Count() > r.MaxRps)
    AdicionarErro(r, "X003",
                  "Conjunto de DPS transmitidos (máximo de " + std::to_string(r.MaxRps) + " DPS)" +
                      " excedido. Quantidade atual: " + std::to_string(notas.Count()));
  // Looks at all errors of the response, so one recorded before this call also stops the emission.
  // MaxRps must be set by then: left at 0, even a single note would exceed it.
  return r.Erros().Count() == 0;
}

// The two routes differ in where the alerts end up: GerarXML works on the note itself, while
// GerarXml fills a local text that is not passed on.
std::string TVozuNFSeProviderPadraoNacional::DpsDaNota(TNotaFiscal& ANota, bool ADeclaracao, bool AAlertasNaNota) {
  std::string xml, alertas;
  if (AAlertasNaNota)
    xml = ANota.GerarXML();
  else
    GerarXml(ANota.NFSe(), xml, alertas);
  xml = ADeclaracao ? fnd::ConverteXMLtoUTF8(xml) : fnd::NativeStringToUTF8(xml);
  // The breaks are removed here, before ListaDpsEmissao signs the text, because changing signed
  // content afterwards would invalidate the signature.
  std::erase(xml, '\r');
  std::erase(xml, '\n');
  return xml;
}

// Each flag counts only for its own group of modes. With RpsGerarNFSe set and Rps not, meUnitario
// signs and meLoteSincrono does not; meAutomatico signs only if the caller counts it as a unit
// emission.
bool TVozuNFSeProviderPadraoNacional::AssinaDpsNoModo(TmodoEnvio AModo, bool ATesteEmLote, bool AAutomaticoUnitario) {
  const TConfigAssinar& assinar = GetConfigAssinar();
  const bool lote = AModo == TmodoEnvio::meLoteAssincrono || AModo == TmodoEnvio::meLoteSincrono ||
                    (ATesteEmLote && AModo == TmodoEnvio::meTeste);
  const bool unitario = AModo == TmodoEnvio::meUnitario || (AAutomaticoUnitario && AModo == TmodoEnvio::meAutomatico);
  return (assinar.Rps && lote) || (assinar.RpsGerarNFSe && unitario);
}

bool TVozuNFSeProviderPadraoNacional::AssinarDps(TNFSeWebserviceResponse& r, std::string& AXml, const std::string& ADoc,
                                                 const std::string& AInf) {
  const std::string idAttr =
      GetConfigAssinar().AtributoIdDoProvedor ? GetConfigGeral().NomeAtributoId : std::string("ID");
  try {
    // AXml is replaced only when signing succeeds; if the call throws, the caller still has the
    // unsigned text.
    AXml = Componente().SSL().Assinar(AXml, ADoc, AInf, "", "", DefinirIDSignature(AXml, AInf, idAttr), idAttr);
  } catch (const std::exception& e) {
    AdicionarErro(r, "X801", std::string("Erro ao Assinar: ") + e.what());
    return false;
  }
  return true;
}

std::string TVozuNFSeProviderPadraoNacional::ListaDpsEmissao(TNFSeEmiteResponse& r, const TFormaDps& AForma) {
  const TDocElement& el = GetConfigMsgDados().XmlRps;
  const std::string doc = AForma.ElementoDoc.empty() ? el.ElementoDoc : std::string(AForma.ElementoDoc);
  const std::string inf = AForma.ElementoInf.empty() ? el.ElementoInf : std::string(AForma.ElementoInf);
  // Decided once before the loop, as the sending mode is the same for every note of the emission.
  const bool assinar = AForma.Assinar && AssinaDpsNoModo(r.ModoEnvio, AForma.TesteEmLote, AForma.AutomaticoUnitario);
  TNotasFiscais& notas = Componente().NotasFiscais();
  std::string mensagem;
  for (int i = 0; i < notas.Count(); ++i) {
    TNotaFiscal& nota = notas.Items(i);
    std::string xml = DpsDaNota(nota, AForma.Declaracao, AForma.AlertasNaNota);
    // Stored before signing, so that after a signing error the note still holds the DPS that was
    // to be signed. The signed text replaces it below.
    nota.XmlRps = xml;
    if (assinar) {
      // The first failure ends the whole emission. Notes handled before it keep their signed text
      // and their saved files.
      if (!AssinarDps(r, xml, doc, inf)) return {};
      nota.XmlRps = xml;
    }
    SalvarXmlRps(nota, fnd::OnlyNumber(nota.NFSe().InfID.ID));
    mensagem += nota.XmlRps;
  }
  return mensagem;
}

void TVozuNFSeProviderPadraoNacional::PrepararEmitir(TNFSeEmiteResponse& r) {
  if (!VerificarDps(r)) return;
  const std::string mensagem =
      ListaDpsEmissao(r, {.TesteEmLote = true, .AutomaticoUnitario = true, .ElementoDoc = "DPS", .ElementoInf = "infDPS"});
  // The error count is tested rather than the text, and XmlEnvio stays as it was after a failure.
  if (r.Erros().Count() != 0) return;
  // Packing, path and HTTP method are not set here; the tmGerar rows of kAjustes define them.
  r.SetXmlEnvio(mensagem);
}

namespace padraonacional_interno {

// Returns the first note whose number matches by MesmoNumero, so leading zeros do not matter. The
// pointer refers to an item of the collection and must not outlive it.
TNotaFiscal* NotaPorRps(TNotasFiscais& notas, const std::string& numero) {
  for (int i = 0; i < notas.Count(); ++i)
    if (MesmoNumero(notas.Items(i).NFSe().IdentificacaoRps.Numero, numero)) return &notas.Items(i);
  return nullptr;
}

// The emission and the query by key both name their file through this function, so the same NFS-e
// gets the same name by either way.
std::string NomeArquivoNFSe(TVozuXmlNode* infNFSe, const TNotaFiscal& nota) {
  // The access key of the Id ("NFS" + 50 digits); else the DPS's.
  std::string nome = fnd::OnlyNumber(Atributo(infNFSe, "Id"));
  if (nome.empty()) nome = fnd::OnlyNumber(nota.NFSe().InfID.ID);
  return nome;
}

}  // namespace padraonacional_interno

void TVozuNFSeProviderPadraoNacional::TratarRetornoEmitir(TNFSeEmiteResponse& r) {
  auto o = InicioRetornoJson(r);
  if (!o) return;
  // The reply may spell this member either way; the second spelling is tried only when the first
  // gives nothing.
  r.IdNota = o->GetAsString("idDPS");
  if (r.IdNota.empty()) r.IdNota = o->GetAsString("idDps");
  r.Link = o->GetAsString("chaveAcesso");
  const std::string b64 = o->GetAsString("nfseXmlGZipB64");
  // A refused emission brings no document and its errors are already recorded, so the step ends
  // without adding X203.
  if (b64.empty()) return;
  const std::string xml = DesempacotarDocumentoNacional(b64);
  if (xml.empty()) {
    AdicionarErro(r, "X203", "Não foi retornado nenhuma NFSe.");
    return;
  }
  // Only the parsed copy has the brackets; the response and the note receive the text as it was
  // unpacked.
  const std::string leitura = ProtegerMarcacaoEscapada(xml);
  TVozuXmlDocument doc;
  doc.LoadFromXml(leitura);
  TVozuXmlNode* inf = Descendente(doc.Root(), "infNFSe");
  r.NumeroNota = Texto(inf, {"nNFSe"});
  const std::string dhProc = Texto(inf, {"dhProc"});
  // The processing time inside the NFS-e, when present, takes the place of the one
  // InicioRetornoJson read from the JSON.
  if (!dhProc.empty()) r.Data = fnd::TextoISOParaDataHora(dhProc);
  r.SetXmlRetorno(xml);
  const std::string nDPS = Texto(inf, {"DPS", "infDPS", "nDPS"});
  TNotasFiscais& notas = Componente().NotasFiscais();
  // The DPS number inside the NFS-e leads back to the note that was sent, so the answer is joined
  // to it. The lookup gives nullptr when no loaded note has that number.
  TNotaFiscal& nota = CarregarXmlNfse(NotaPorRps(notas, nDPS), xml, leitura);
  r.ArquivoSalvo = SalvarXmlNfse(nota, NomeArquivoNFSe(inf, nota));
}

// ======== queries ========

void TVozuNFSeProviderPadraoNacional::PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& r) {
  const std::string& id = r.NumeroRps;
  // A refused identifier returns before Path and Method are touched, and both refusals give the
  // same message. NumeroRps is used here as the DPS identifier in the path.
  if (id.empty() || !TextoSeguroEmCaminho(id)) {
    AdicionarErro(r, "X126", "Chave da DPS não informada.");
    return;
  }
  Path = "/dps/" + id;
  // A GET sends no document, so the path is recorded as what was sent.
  r.SetXmlEnvio(Path);
  Method = "GET";
}

void TVozuNFSeProviderPadraoNacional::TratarRetornoConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& r) {
  auto o = InicioRetornoJson(r);
  if (!o) return;
  // The access key goes to IdNota here, while the emission puts it in Link and keeps IdNota for
  // the DPS identifier.
  r.IdNota = o->GetAsString("chaveAcesso");
}

void TVozuNFSeProviderPadraoNacional::PrepararConsultaNFSeporChave(TNFSeConsultaNFSeResponse& r) {
  const std::string chave = r.InfConsultaNFSe().ChaveNFSe;
  if (chave.empty() || !TextoSeguroEmCaminho(chave)) {
    AdicionarErro(r, "X118", "Chave da NFSe não informada.");
    return;
  }
  Path = "/nfse/" + chave;
  r.Metodo = TMetodo::tmConsultarNFSePorChave;
  r.SetXmlEnvio(Path);
  Method = "GET";
}

void TVozuNFSeProviderPadraoNacional::TratarRetornoConsultaNFSeporChave(TNFSeConsultaNFSeResponse& r) {
  // Tested here as well as in JsonDoRetorno, because the PDF branch below does not pass through
  // the JSON start and would otherwise save an empty file.
  if (r.XmlRetorno().empty()) {
    AdicionarErro(r, "X201", "WebService retornou um XML vazio.");
    return;
  }
  // For a PDF the body is the file itself, not JSON, so it has to be saved before any parsing is
  // tried.
  if (r.InfConsultaNFSe().tpRetorno == TtpRetorno::trPDF) {
    r.ArquivoSalvo = SalvarPDFNfse(r.InfConsultaNFSe().ChaveNFSe, r.XmlRetorno());
    return;
  }
  auto o = InicioRetornoJson(r);
  if (!o) return;
  const std::string xml = DesempacotarDocumentoNacional(o->GetAsString("nfseXmlGZipB64"));
  // Unlike in the emission, a reply without the packed document is always reported, since the note
  // is what the query asked for.
  if (xml.empty()) {
    AdicionarErro(r, "X203", "Não foi retornado nenhuma NFSe.");
    return;
  }
  const std::string leitura = ProtegerMarcacaoEscapada(xml);
  TVozuXmlDocument doc;
  doc.LoadFromXml(leitura);
  r.SetXmlRetorno(xml);
  TVozuXmlNode* inf = Descendente(doc.Root(), "infNFSe");
  const std::string nDPS = Texto(inf, {"DPS", "infDPS", "nDPS"});
  // A query may run with no notes loaded, in which case the lookup gives nullptr and the NFS-e is
  // not tied to an existing note.
  TNotaFiscal& nota = CarregarXmlNfse(NotaPorRps(Componente().NotasFiscais(), nDPS), xml, leitura);
  r.ArquivoSalvo = SalvarXmlNfse(nota, NomeArquivoNFSe(inf, nota));
}

}  // namespace vero::documents::nfse
