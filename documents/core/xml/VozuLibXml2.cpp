#include "documents/core/xml/VozuLibXml2.h"

#include <libxml/parser.h>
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

// NODICT: names are plain strings, so nodes may move between documents
// (libxml2 frees a name from another document's dictionary as its own).
constexpr int kOpcoesLeitura = XML_PARSE_NONET | XML_PARSE_NODICT | XML_PARSE_NOERROR | XML_PARSE_NOWARNING;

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

_xmlDoc* LerXmlLibXml2(std::string_view Texto) {
  InitLibXml2Interface();
  xmlResetLastError();
  if (Texto.size() > static_cast<size_t>(INT_MAX)) return nullptr;
  xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
  if (ctxt == nullptr) return nullptr;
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

std::string UltimoErroLibXml2() {
  const xmlError* erro = xmlGetLastError();
  if (erro == nullptr || erro->message == nullptr) return "";
  std::string texto = erro->message;
  while (!texto.empty() && (texto.back() == '\n' || texto.back() == '\r')) texto.pop_back();
  return texto;
}

}  // namespace vero::documents
