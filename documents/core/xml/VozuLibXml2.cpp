#include "documents/core/xml/VozuLibXml2.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxml/SAX2.h>
#include <libxml/xmlerror.h>

#include <atomic>
#include <climits>
#include <mutex>

namespace vero::documents {

namespace {

std::mutex& Trava() {
  static std::mutex trava;
  return trava;
}

std::atomic<bool> gCarregada{false};

// Names are shared through the document's dictionary, as libxml2 reads
// by default (a heap block less per name); a node leaving for another
// document takes copies of its own (TVozuXmlNode::AppendChild, SetRoot).
constexpr int kOpcoesLeitura = XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

// The walk of LocalizarElementosLibXml2: the elements found, and the open
// ones with where their content starts (npos for an empty element).
struct TLocalizacao {
  std::string_view texto;
  std::vector<TElementoLocalizado> elementos;
  std::vector<std::pair<size_t, size_t>> abertos;  // element index, content start
  bool posicoesCertas = true;
  // When set, the parse stops at the first element it accepts.
  const std::function<bool(std::string_view)>* procurado = nullptr;
  bool achou = false;
};

// The parser's place in the text, in bytes: exact only while it reads the
// text itself, neither an entity's text nor one converted from another
// encoding (the parser converts ahead of where it stands).
long Posicao(xmlParserCtxtPtr ctxt) {
  if (ctxt->inputNr != 1 || ctxt->input == nullptr) return -1;
  if (ctxt->input->buf != nullptr && ctxt->input->buf->encoder != nullptr) return -1;
  return xmlByteConsumed(ctxt);
}

// Called when the parser has read a start tag up to its ">" or "/>": its
// position is where the parser stands.
void InicioElemento(void* ctx, const xmlChar* nomeLocal, const xmlChar*, const xmlChar* uri, int, const xmlChar**,
                    int, int, const xmlChar**) {
  auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
  auto& l = *static_cast<TLocalizacao*>(ctxt->_private);
  const long lido = Posicao(ctxt);
  size_t inicio = std::string_view::npos;
  if (lido < 0 || static_cast<size_t>(lido) >= l.texto.size())
    l.posicoesCertas = false;
  else if (l.texto[static_cast<size_t>(lido)] == '>')
    inicio = static_cast<size_t>(lido) + 1;
  else if (l.texto.substr(static_cast<size_t>(lido), 2) == "/>")
    inicio = static_cast<size_t>(lido);
  else
    l.posicoesCertas = false;
  TElementoLocalizado e;
  e.NomeLocal = reinterpret_cast<const char*>(nomeLocal);
  if (uri != nullptr) e.URI = reinterpret_cast<const char*>(uri);
  e.Inicio = e.Fim = inicio == std::string_view::npos ? 0 : inicio;
  l.elementos.push_back(std::move(e));
  const bool vazio = inicio != std::string_view::npos && l.texto[inicio] == '/';
  l.abertos.emplace_back(l.elementos.size() - 1, vazio ? std::string_view::npos : inicio);
  if (l.procurado != nullptr && (*l.procurado)(l.elementos.back().NomeLocal)) {
    l.achou = true;
    xmlStopParser(ctxt);
  }
}

// Called past the ">" of the end tag (or of "/>"); the end tag starts at
// the last "<" before that.
void FimElemento(void* ctx, const xmlChar*, const xmlChar*, const xmlChar*) {
  auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
  auto& l = *static_cast<TLocalizacao*>(ctxt->_private);
  if (l.abertos.empty()) {
    l.posicoesCertas = false;
    return;
  }
  const auto [indice, inicio] = l.abertos.back();
  l.abertos.pop_back();
  if (inicio == std::string_view::npos || !l.posicoesCertas) return;
  const long lido = Posicao(ctxt);
  if (lido < 1 || static_cast<size_t>(lido) > l.texto.size() ||
      l.texto[static_cast<size_t>(lido) - 1] != '>') {
    l.posicoesCertas = false;
    return;
  }
  const size_t fim = l.texto.rfind('<', static_cast<size_t>(lido) - 1);
  if (fim == std::string_view::npos || fim < inicio || l.texto.substr(fim, 2) != "</") {
    l.posicoesCertas = false;
    return;
  }
  l.elementos[indice].Fim = fim;
}

// Parse errors are the result, not messages for anyone.
void SemMensagem(void*, xmlErrorPtr) {}

struct TFechamento {
  xmlParserCtxtPtr ctxt;
  TAoFecharElemento aoFechar;
  void* contexto;
};

void FimElementoArvore(void* ctx, const xmlChar* nomeLocal, const xmlChar* prefixo, const xmlChar* uri) {
  auto* ctxt = static_cast<xmlParserCtxtPtr>(ctx);
  xmlNodePtr no = ctxt->node;
  xmlSAX2EndElementNs(ctx, nomeLocal, prefixo, uri);
  // An entity's text is parsed by a context of its own that shares ours.
  const auto* f = static_cast<const TFechamento*>(ctxt->_private);
  if (f != nullptr && f->ctxt == ctxt && no != nullptr && no->type == XML_ELEMENT_NODE) f->aoFechar(f->contexto, no);
}

}  // namespace

bool InitLibXml2Interface() {
  if (gCarregada.load(std::memory_order_acquire)) return true;
  std::lock_guard<std::mutex> lock(Trava());
  if (!gCarregada.load(std::memory_order_relaxed)) {
    xmlInitParser();
    gCarregada.store(true, std::memory_order_release);
  }
  return true;
}

void DestroyLibXml2Interface() {
  std::lock_guard<std::mutex> lock(Trava());
  if (!gCarregada.load(std::memory_order_relaxed)) return;
  xmlCleanupParser();
  gCarregada.store(false, std::memory_order_release);
}

bool LibXml2Carregada() { return gCarregada.load(std::memory_order_acquire); }

_xmlDoc* LerXmlLibXml2(std::string_view Texto) { return LerXmlLibXml2(Texto, nullptr, nullptr); }

_xmlDoc* LerXmlLibXml2(std::string_view Texto, TAoFecharElemento AoFechar, void* AContexto) {
  InitLibXml2Interface();
  xmlResetLastError();
  if (Texto.size() > static_cast<size_t>(INT_MAX)) return nullptr;
  xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
  if (ctxt == nullptr) return nullptr;
  TFechamento fechamento{ctxt, AoFechar, AContexto};
  if (AoFechar != nullptr && ctxt->sax != nullptr) {
    ctxt->sax->endElementNs = FimElementoArvore;
    ctxt->_private = &fechamento;
  }
  xmlDocPtr doc =
      xmlCtxtReadMemory(ctxt, Texto.data(), static_cast<int>(Texto.size()), nullptr, nullptr, kOpcoesLeitura);
  // A recovered or partly built tree of a text that is not well-formed is
  // no document.
  if (doc != nullptr && !ctxt->wellFormed) {
    xmlFreeDoc(doc);
    doc = nullptr;
  }
  xmlFreeParserCtxt(ctxt);
  return doc;
}

namespace {

// The walk over the text; false when it could not start.
bool Localizar(std::string_view Texto, TLocalizacao& localizacao, bool& bemFormado) {
  InitLibXml2Interface();
  if (Texto.empty() || Texto.size() > static_cast<size_t>(INT_MAX)) return false;
  xmlParserCtxtPtr ctxt = xmlCreateMemoryParserCtxt(Texto.data(), static_cast<int>(Texto.size()));
  if (ctxt == nullptr) return false;
  // Only the element events: no tree is built, and no DTD or entity is
  // kept, so nothing is read from outside.
  xmlSAXHandler eventos{};
  eventos.initialized = XML_SAX2_MAGIC;
  eventos.startElementNs = InicioElemento;
  eventos.endElementNs = FimElemento;
  eventos.serror = SemMensagem;
  *ctxt->sax = eventos;
  ctxt->userData = ctxt;
  xmlCtxtUseOptions(ctxt, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
  localizacao.texto = Texto;
  ctxt->_private = &localizacao;
  xmlParseDocument(ctxt);
  bemFormado = ctxt->wellFormed != 0;
  if (ctxt->myDoc != nullptr) xmlFreeDoc(ctxt->myDoc);
  ctxt->myDoc = nullptr;
  xmlFreeParserCtxt(ctxt);
  return true;
}

bool ListaCompleta(const TLocalizacao& l, bool bemFormado) {
  return bemFormado && l.posicoesCertas && l.abertos.empty() && !l.elementos.empty();
}

}  // namespace

std::optional<std::vector<TElementoLocalizado>> LocalizarElementosLibXml2(std::string_view Texto) {
  TLocalizacao localizacao;
  bool bemFormado = false;
  if (!Localizar(Texto, localizacao, bemFormado) || !ListaCompleta(localizacao, bemFormado)) return std::nullopt;
  return std::move(localizacao.elementos);
}

std::optional<bool> ProcurarElementoLibXml2(std::string_view Texto,
                                            const std::function<bool(std::string_view)>& AProcurado) {
  TLocalizacao localizacao;
  localizacao.procurado = &AProcurado;
  bool bemFormado = false;
  if (!Localizar(Texto, localizacao, bemFormado)) return std::nullopt;
  if (localizacao.achou) return true;
  if (!ListaCompleta(localizacao, bemFormado)) return std::nullopt;
  return false;
}

std::string UltimoErroLibXml2() {
  const xmlError* erro = xmlGetLastError();
  if (erro == nullptr || erro->message == nullptr) return "";
  std::string texto = erro->message;
  while (!texto.empty() && (texto.back() == '\n' || texto.back() == '\r')) texto.pop_back();
  return texto;
}

}  // namespace vero::documents
