#include "documents/core/ssl/VozuDFeXsLibXml2.h"

#include <libxml/c14n.h>
#include <libxml/parser.h>
#include <libxml/SAX2.h>
#include <libxml/tree.h>
#include <libxml/xmlsave.h>
#include <libxml/xmlschemas.h>

#include <sys/stat.h>
#include <time.h>

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "documents/core/ssl/CanonicoInclusivo.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/core/xml/EsqueletoAssinatura.h"
#include "documents/core/xml/VozuDFeException.h"
#include "documents/core/xml/VozuLibXml2.h"
#include "documents/core/xml/VozuXmlSignature.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuBase64.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents {

namespace {

// ---- texts ----

constexpr std::string_view cerrlibinit = "Erro ao inicializar a Biblioteca LibXML2";
constexpr std::string_view cerrparsedoc = "Erro: Falha ao interpretar o XML \"xmlParseDoc\"";
constexpr std::string_view cerrfindsignnode = "Erro: Falha ao localizar o nó de Assinatura";
constexpr std::string_view cerrfindrootnode = "Erro: Falha ao localizar o nó Raiz";
constexpr std::string_view cerrc14ntransformation = "Erro ao aplicar transformação C14N";
constexpr std::string_view cerrselecionarelements = "Erro ao selecionar os elementos do XML.";
constexpr std::string_view cerrelementsnotfound = "Nenhum elemento encontrado";
constexpr std::string_view cerrsignedinfonotfound = "Node SignedInfo não encontrado";
constexpr std::string_view cerrx509certificatenotfound = "Node X509Certificate não encontrado";
constexpr std::string_view cerrdigestvaluenode = "Node DigestValue não encontrado";
constexpr std::string_view cerrsignaturevaluenode = "Node SignatureValue não encontrado";
constexpr std::string_view cerrdigestvaluenaoconfere = "DigestValue não confere. Conteúdo de \"%s\" foi alterado";
constexpr std::string_view cerrinvalidschema = "Erro: Schema inválido";
constexpr std::string_view cerrcreateschemacontext = "Erro: Não foi possivel criar um contexto para o Schema";
constexpr std::string_view cerrnotidentfiedschema = "Erro indefinido, ao validar o Documento com o Schema";
constexpr std::string_view cerrschemavalidationcontext =
    "Error: não foi possivel criar um contexto de validação para o Schema";

// ---- algorithm identifiers ----

constexpr std::string_view cDSigNS = cDSigNamespace;
constexpr std::string_view cC14N = cDSigC14N;
constexpr std::string_view cC14NComentarios = "http://www.w3.org/TR/2001/REC-xml-c14n-20010315#WithComments";
constexpr std::string_view cExcC14N = cDSigExcC14N;
constexpr std::string_view cExcC14NComentarios = "http://www.w3.org/2001/10/xml-exc-c14n#WithComments";

// The digest method's identifier names the digest of a Reference.
struct TResumo {
  std::string_view Algoritmo;
  TSSLDgst Digest;
};
constexpr TResumo cResumos[] = {
    {cDSigSha1, TSSLDgst::dgstSHA1},
    {cDSigSha256, TSSLDgst::dgstSHA256},
    {cDSigSha512, TSSLDgst::dgstSHA512},
};

// ---- libxml2 objects ----

struct TDocFree {
  void operator()(xmlDoc* ADoc) const { xmlFreeDoc(ADoc); }
};
using TDoc = std::unique_ptr<xmlDoc, TDocFree>;

const xmlChar* X(std::string_view s) { return reinterpret_cast<const xmlChar*>(s.data()); }
std::string Texto(const xmlChar* s) { return s != nullptr ? std::string(reinterpret_cast<const char*>(s)) : ""; }

std::string ErroLibXml2(std::string_view ATexto) {
  std::string r(ATexto);
  const xmlError* erro = xmlGetLastError();
  if (erro == nullptr) return r;
  r += " --> " + std::to_string(erro->code);
  if (erro->message != nullptr) r += " - " + std::string(erro->message);
  return r;
}

void SemMensagens(void*, xmlErrorPtr) {}
void SemMensagensGenericas(void*, const char*, ...) {}

// libxml2 writes some schema errors (regular expressions that do not
// compile) to standard error; the message goes into MsgErro instead.
class TSilenciarLibXml2 {
 public:
  TSilenciarLibXml2() : fFuncao(xmlGenericError), fContexto(xmlGenericErrorContext) {
    xmlSetGenericErrorFunc(nullptr, SemMensagensGenericas);
  }
  ~TSilenciarLibXml2() { xmlSetGenericErrorFunc(fContexto, fFuncao); }
  TSilenciarLibXml2(const TSilenciarLibXml2&) = delete;
  TSilenciarLibXml2& operator=(const TSilenciarLibXml2&) = delete;

 private:
  xmlGenericErrorFunc fFuncao;
  void* fContexto;
};

// The documents come from outside: their DTD may name files or addresses,
// and none of them is read. Outside entities are left undeclared (a
// reference to one is then an error, or nothing); entities written in the
// document itself are still replaced, as the canonical form needs them.
xmlParserInputPtr SemEntidadeExterna(void*, const xmlChar*, const xmlChar*) { return nullptr; }

void SoEntidadesInternas(void* ACtx, const xmlChar* ANome, int ATipo, const xmlChar* APublicId,
                         const xmlChar* ASystemId, xmlChar* AConteudo) {
  if (ATipo == XML_EXTERNAL_GENERAL_PARSED_ENTITY || ATipo == XML_EXTERNAL_GENERAL_UNPARSED_ENTITY ||
      ATipo == XML_EXTERNAL_PARAMETER_ENTITY)
    return;
  xmlSAX2EntityDecl(ACtx, ANome, ATipo, APublicId, ASystemId, AConteudo);
}

// Unlike the XML layer's reader (LerXmlLibXml2), entities declared in the
// document are replaced: a canonical form cannot hold entity references.
// A tree only read (AApenasLeitura) keeps short texts inside their nodes,
// which saves an allocation per text but forbids changing them.
TDoc LerXML(const std::string& AXML, bool AApenasLeitura = false) {
  xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
  if (ctxt == nullptr) return nullptr;
  ctxt->sax->resolveEntity = SemEntidadeExterna;
  ctxt->sax->externalSubset = nullptr;
  ctxt->sax->entityDecl = SoEntidadesInternas;
  ctxt->sax->unparsedEntityDecl = nullptr;
  // The options stand for the process-wide defaults the signature needs
  // (entities replaced, attribute defaults completed), per document.
  TDoc doc(xmlCtxtReadMemory(ctxt, AXML.data(), static_cast<int>(AXML.size()), nullptr, nullptr,
                             XML_PARSE_NOENT | XML_PARSE_DTDATTR | XML_PARSE_NONET | XML_PARSE_NOERROR |
                                 XML_PARSE_NOWARNING | (AApenasLeitura ? XML_PARSE_COMPACT : 0)));
  xmlFreeParserCtxt(ctxt);
  return doc;
}

// ---- compiled schemas ----

// What tells a file apart from its next version: a file rewritten in place
// changes its modification time, one replaced by another its inode.
struct TVersaoArquivo {
  std::string Caminho;
  bool Existe = false;
  dev_t Dispositivo = 0;
  ino_t Inode = 0;
  off_t Tamanho = 0;
  int64_t ModificadoNs = 0;

  static TVersaoArquivo De(const std::string& ACaminho) {
    TVersaoArquivo v;
    v.Caminho = ACaminho;
    struct stat st {};
    if (stat(ACaminho.c_str(), &st) != 0) return v;
    v.Existe = true;
    v.Dispositivo = st.st_dev;
    v.Inode = st.st_ino;
    v.Tamanho = st.st_size;
    v.ModificadoNs = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return v;
  }
  bool Igual(const TVersaoArquivo& AOutra) const {
    return Existe == AOutra.Existe && Dispositivo == AOutra.Dispositivo && Inode == AOutra.Inode &&
           Tamanho == AOutra.Tamanho && ModificadoNs == AOutra.ModificadoNs;
  }
};

std::string PastaDe(const std::string& ACaminho) {
  const size_t barra = ACaminho.rfind('/');
  return barra == std::string::npos ? std::string() : ACaminho.substr(0, barra + 1);
}

// The files a schema is made of: itself and, through every
// schemaLocation of its include, import and redefine elements, the files
// they name, relative to the file that names them. Read as text: a
// location inside a comment only adds one more file to watch.
void ArquivosDoEsquema(const std::string& AArquivo, std::set<std::string>& AVistos,
                       std::vector<TVersaoArquivo>& AArquivos) {
  if (!AVistos.insert(AArquivo).second) return;
  AArquivos.push_back(TVersaoArquivo::De(AArquivo));
  if (!AArquivos.back().Existe) return;
  std::string texto;
  try {
    texto = vero::foundation::CarregarArquivo(AArquivo);
  } catch (const std::exception&) {
    return;  // unreadable: libxml2 reports it when compiling
  }
  const std::string pasta = PastaDe(AArquivo);
  for (size_t p = texto.find("schemaLocation"); p != std::string::npos; p = texto.find("schemaLocation", p + 1)) {
    size_t q = texto.find_first_not_of(" \t\r\n", p + 14);
    if (q == std::string::npos || texto[q] != '=') continue;
    q = texto.find_first_not_of(" \t\r\n", q + 1);
    if (q == std::string::npos || (texto[q] != '"' && texto[q] != '\'')) continue;
    const size_t fim = texto.find(texto[q], q + 1);
    if (fim == std::string::npos) break;
    const std::string local = texto.substr(q + 1, fim - q - 1);
    // Addresses are never fetched (no network), so they never change.
    if (local.empty() || local.find("://") != std::string::npos) continue;
    ArquivosDoEsquema(local[0] == '/' ? local : pasta + local, AVistos, AArquivos);
  }
}

struct TEsquemaFree {
  void operator()(xmlSchema* AEsquema) const { xmlSchemaFree(AEsquema); }
};

// A schema set is compiled once per file and kept for the process: the
// compilation costs several times the validation itself. An entry is
// compiled again when any of its files changed. A compiled schema is only
// read while validating, each validation with a context of its own, so
// several threads may share one.
class TCacheEsquemas {
 public:
  static TCacheEsquemas& Instancia() {
    static TCacheEsquemas cache;
    return cache;
  }

  // The compiled schema of the file; null with the reason in AMsgErro
  // when it does not compile (failures are not kept: the next call tries
  // again and words the same message).
  std::shared_ptr<xmlSchema> Obter(const std::string& AArquivo, std::string& AMsgErro) {
    {
      std::lock_guard<std::mutex> trava(fTrava);
      auto it = fEntradas.find(AArquivo);
      if (it != fEntradas.end() && Atual(it->second)) {
        it->second.Uso = ++fRelogio;
        return it->second.Esquema;
      }
    }
    const int64_t inicio = AgoraNs();
    TEntrada nova;
    std::set<std::string> vistos;
    ArquivosDoEsquema(AArquivo, vistos, nova.Arquivos);
    nova.Esquema = Compilar(AArquivo, AMsgErro);
    if (!nova.Esquema) return nullptr;
    // File times move in clock ticks of some milliseconds: a file written
    // just now may be written again within the same tick, with the same
    // size, unseen. Such a set is not kept until its files are older.
    for (const TVersaoArquivo& v : nova.Arquivos)
      if (v.Existe && v.ModificadoNs > inicio - cIdadeMinimaNs) return nova.Esquema;
    std::lock_guard<std::mutex> trava(fTrava);
    // A bound on what a process that meets many schema files keeps: the
    // one used longest ago goes.
    if (fEntradas.size() >= cMaximoEntradas && fEntradas.find(AArquivo) == fEntradas.end()) {
      auto antiga = fEntradas.begin();
      for (auto it = fEntradas.begin(); it != fEntradas.end(); ++it)
        if (it->second.Uso < antiga->second.Uso) antiga = it;
      fEntradas.erase(antiga);
    }
    nova.Uso = ++fRelogio;
    fEntradas[AArquivo] = nova;
    return nova.Esquema;
  }

 private:
  static constexpr int64_t cIdadeMinimaNs = 2'000'000'000;
  static constexpr size_t cMaximoEntradas = 32;

  static int64_t AgoraNs() {
    struct timespec t {};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<int64_t>(t.tv_sec) * 1000000000 + t.tv_nsec;
  }

  struct TEntrada {
    std::shared_ptr<xmlSchema> Esquema;
    std::vector<TVersaoArquivo> Arquivos;
    uint64_t Uso = 0;
  };

  static bool Atual(const TEntrada& AEntrada) {
    for (const TVersaoArquivo& v : AEntrada.Arquivos)
      if (!v.Igual(TVersaoArquivo::De(v.Caminho))) return false;
    return true;
  }

  static std::shared_ptr<xmlSchema> Compilar(const std::string& AArquivo, std::string& AMsgErro) {
    xmlSchemaParserCtxtPtr contextoLeitura = xmlSchemaNewParserCtxt(AArquivo.c_str());
    if (contextoLeitura == nullptr) {
      AMsgErro = ErroLibXml2(cerrschemavalidationcontext);
      return nullptr;
    }
    xmlSchemaSetParserStructuredErrors(contextoLeitura, SemMensagens, nullptr);
    xmlSchemaPtr schema = nullptr;
    {
      TSilenciarLibXml2 silencio;
      schema = xmlSchemaParse(contextoLeitura);
    }
    xmlSchemaFreeParserCtxt(contextoLeitura);
    if (schema == nullptr) {
      AMsgErro = ErroLibXml2(cerrinvalidschema);
      return nullptr;
    }
    return std::shared_ptr<xmlSchema>(schema, TEsquemaFree());
  }

  std::mutex fTrava;
  std::map<std::string, TEntrada> fEntradas;
  uint64_t fRelogio = 0;
};

// ---- finding elements ----

std::string SemPrefixo(const std::string& ANome) {
  const size_t dp = ANome.find(':');
  return dp == std::string::npos ? ANome : ANome.substr(dp + 1);
}

bool Confere(xmlNodePtr ANo, const std::string& ANome, const std::string& ANamespace) {
  if (ANo == nullptr || ANo->type != XML_ELEMENT_NODE || Texto(ANo->name) != ANome) return false;
  if (ANamespace.empty()) return true;
  return ANo->ns != nullptr && Texto(ANo->ns->href) == ANamespace;
}

// The start node itself when it matches, else its descendants in document
// order.
xmlNodePtr LocalizarElemento(xmlNodePtr AInicio, const std::string& ANome, const std::string& ANamespace = "") {
  if (AInicio == nullptr || vero::rtl::Trim(ANome).empty()) return AInicio;
  if (Confere(AInicio, ANome, ANamespace)) return AInicio;
  for (xmlNodePtr filho = AInicio->children; filho != nullptr; filho = filho->next) {
    if (filho->type != XML_ELEMENT_NODE) continue;
    if (xmlNodePtr achado = LocalizarElemento(filho, ANome, ANamespace)) return achado;
  }
  return nullptr;
}

// The element whose identifier attribute (its name in any case) holds
// AValor, from AInicio down; nullptr when none.
xmlNodePtr ElementoDoId(xmlNodePtr AInicio, const std::string& AAtributo, const std::string& AValor) {
  for (xmlNodePtr n = AInicio; n != nullptr; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    for (xmlAttrPtr a = n->properties; a != nullptr; a = a->next) {
      if (xmlStrcasecmp(a->name, reinterpret_cast<const xmlChar*>(AAtributo.c_str())) != 0) continue;
      xmlChar* v = xmlNodeGetContent(reinterpret_cast<xmlNodePtr>(a));
      const bool igual = v != nullptr && AValor == reinterpret_cast<const char*>(v);
      xmlFree(v);
      if (igual) return n;
    }
    if (xmlNodePtr achado = ElementoDoId(n->children, AAtributo, AValor)) return achado;
  }
  return nullptr;
}

xmlNodePtr LocalizarAssinatura(xmlDocPtr ADoc, const std::string& AInfElement) {
  const std::string nome = "Signature";
  const std::string ns(cDSigNS);
  xmlNodePtr raiz = xmlDocGetRootElement(ADoc);
  if (raiz == nullptr) return nullptr;
  xmlNodePtr achado = nullptr;
  xmlNodePtr inf = nullptr;
  const std::string infElement = SemPrefixo(AInfElement);
  if (!infElement.empty()) {
    inf = LocalizarElemento(raiz, infElement);
    if (inf != nullptr && inf->parent != nullptr && inf->parent->name != nullptr) {
      for (xmlNodePtr n = inf->parent->last; n != nullptr && n != inf; n = n->prev)
        if (Confere(n, nome, ns)) {
          achado = n;
          break;
        }
    }
  }
  if (achado == nullptr && inf != nullptr) {
    for (xmlNodePtr n = inf->next; n != nullptr; n = n->next)
      if (Confere(n, nome, ns)) {
        achado = n;
        break;
      }
  }
  if (achado == nullptr && Confere(raiz->last, nome, ns)) achado = raiz->last;
  return achado;
}

// The first element whose identifier attribute holds AId.
xmlNodePtr LocalizarPorId(xmlNodePtr ANo, const std::string& AAtributo, const std::string& AId) {
  for (xmlNodePtr n = ANo; n != nullptr; n = n->next) {
    if (n->type != XML_ELEMENT_NODE) continue;
    xmlChar* valor = xmlGetNoNsProp(n, X(AAtributo));
    const bool igual = valor != nullptr && Texto(valor) == AId;
    xmlFree(valor);
    if (igual) return n;
    if (xmlNodePtr achado = LocalizarPorId(n->children, AAtributo, AId)) return achado;
  }
  return nullptr;
}

// ---- canonical forms ----

// The nodes of AApice's subtree (a document node stands for all of it)
// without those of AExcluido's: the node set of a same-document reference
// after the enveloped-signature transform.
struct TSubArvore {
  xmlNodePtr Apice;
  xmlNodePtr Excluido;
  // The last node answered: libxml2 asks for a node's attributes and
  // namespaces right after the node, and for its children next.
  xmlNodePtr Ultimo = nullptr;
  int VisivelUltimo = 0;
};

// A node is visible when the nearest of the two on its way up is the
// apex; the excluded node and its subtree are not, nor what lies outside
// the apex.
int NoVisivel(void* ADados, xmlNodePtr ANo, xmlNodePtr APai) {
  auto* sub = static_cast<TSubArvore*>(ADados);
  xmlNodePtr n = (ANo->type == XML_NAMESPACE_DECL || ANo->type == XML_ATTRIBUTE_NODE) ? APai : ANo;
  if (n == nullptr) return 0;
  if (n == sub->Ultimo) return sub->VisivelUltimo;
  int visivel = 0;
  if (n == sub->Excluido) {
    visivel = 0;
  } else if (n == sub->Apice) {
    visivel = 1;
  } else if (n->parent != nullptr && n->parent == sub->Ultimo) {
    visivel = sub->VisivelUltimo;
  } else {
    for (xmlNodePtr p = n->parent; p != nullptr; p = p->parent) {
      if (p == sub->Excluido) break;
      if (p == sub->Apice) {
        visivel = 1;
        break;
      }
    }
  }
  // Only elements are asked about before their children.
  if (n->type == XML_ELEMENT_NODE) {
    sub->Ultimo = n;
    sub->VisivelUltimo = visivel;
  }
  return visivel;
}

int AnexarTexto(void* ATexto, const char* ADados, int ATamanho) {
  static_cast<std::string*>(ATexto)->append(ADados, static_cast<size_t>(ATamanho));
  return ATamanho;
}

// Canonical XML 1.0 or Exclusive XML Canonicalization 1.0 of the node in
// its document, with the namespaces and xml: attributes in scope, as a
// verifier computes it.
std::string Canonizar(xmlDocPtr ADoc, xmlNodePtr AApice, bool AExclusivo, xmlNodePtr AExcluido = nullptr,
                      bool AComentarios = false) {
  std::string proprio;
  // The common case written in one pass; the rest by libxml2.
  if (!AExclusivo && !AComentarios && CanonizarInclusivo(ADoc, AApice, AExcluido, proprio)) return proprio;
  TSubArvore sub{AApice != nullptr ? AApice : reinterpret_cast<xmlNodePtr>(ADoc), AExcluido};
  // Written straight into the text, instead of into a buffer of libxml2's
  // that grows by copying and is copied once more at the end.
  std::string texto;
  xmlOutputBufferPtr saida = xmlOutputBufferCreateIO(AnexarTexto, nullptr, &texto, nullptr);
  if (saida == nullptr) throw EVozuDFeException(cerrc14ntransformation);
  const int r = xmlC14NExecute(ADoc, NoVisivel, &sub, AExclusivo ? XML_C14N_EXCLUSIVE_1_0 : XML_C14N_1_0, nullptr,
                               AComentarios ? 1 : 0, saida);
  const int fechado = xmlOutputBufferClose(saida);
  if (r < 0 || fechado < 0) throw EVozuDFeException(cerrc14ntransformation);
  return texto;
}

std::string CanonizarElemento(xmlDocPtr ADoc, const std::string& ANome, bool AExclusivo) {
  const std::string nome = SemPrefixo(ANome);
  if (nome.empty()) return Canonizar(ADoc, nullptr, AExclusivo);
  xmlNodePtr raiz = xmlDocGetRootElement(ADoc);
  if (raiz == nullptr) throw EVozuDFeException(cerrfindrootnode);
  xmlNodePtr no = LocalizarElemento(raiz, nome);
  if (no == nullptr) throw EVozuDFeException(cerrfindsignnode);
  return Canonizar(ADoc, no, AExclusivo);
}

// ---- inserting and writing ----

xmlNodePtr InserirAssinatura(xmlDocPtr ADoc, const std::string& AAssinatura, const std::string& ADocElement) {
  xmlNodePtr raiz = xmlDocGetRootElement(ADoc);
  xmlNodePtr alvo = raiz;
  if (const std::string nome = SemPrefixo(ADocElement); !nome.empty()) alvo = LocalizarElemento(raiz, nome);
  if (alvo == nullptr) throw EVozuDFeException(cerrelementsnotfound);
  // Read in place, in the element that receives it: no document of its own
  // to read, copy and free for every signature. The template declares its
  // own namespace, so the element's in scope do not reach it.
  xmlNodePtr primeiro = nullptr;
  if (xmlParseInNodeContext(alvo, AAssinatura.data(), static_cast<int>(AAssinatura.size()),
                            XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING, &primeiro) != XML_ERR_OK) {
    xmlFreeNodeList(primeiro);
    throw EVozuDFeException(ErroLibXml2(cerrparsedoc));
  }
  if (primeiro != nullptr) xmlAddChildList(alvo, primeiro);
  return primeiro;
}

std::string SalvarNo(xmlNodePtr ANo) {
  xmlBufferPtr buffer = xmlBufferCreate();
  xmlSaveCtxtPtr ctxt = xmlSaveToBuffer(buffer, "UTF-8", XML_SAVE_NO_EMPTY | XML_SAVE_NO_DECL);
  xmlSaveTree(ctxt, ANo);
  xmlSaveClose(ctxt);
  std::string texto(reinterpret_cast<const char*>(xmlBufferContent(buffer)), xmlBufferLength(buffer));
  xmlBufferFree(buffer);
  return texto;
}

// The document as text, empty elements with start and end tags. Line
// breaks come out only where the content holds one; the writer's own, after
// the declaration and between top-level nodes, are left out.
std::string SalvarDocumento(xmlDocPtr ADoc) {
  std::string texto;
  if (ADoc->version != nullptr) {
    texto = "<?xml version=\"" + Texto(ADoc->version) + "\"";
    if (ADoc->encoding != nullptr) texto += " encoding=\"" + Texto(ADoc->encoding) + "\"";
    if (ADoc->standalone == 0) texto += " standalone=\"no\"";
    if (ADoc->standalone == 1) texto += " standalone=\"yes\"";
    texto += "?>";
  }
  for (xmlNodePtr n = ADoc->children; n != nullptr; n = n->next) {
    const std::string parte = SalvarNo(n);
    texto += n->type == XML_ELEMENT_NODE ? parte : vero::foundation::ChangeLineBreak(parte, "");
  }
  return texto;
}

std::string ConteudoDe(xmlNodePtr ANo) {
  xmlChar* c = xmlNodeGetContent(ANo);
  std::string texto = Texto(c);
  xmlFree(c);
  return texto;
}

std::string AtributoDe(xmlNodePtr ANo, std::string_view ANome) {
  xmlChar* c = xmlGetNoNsProp(ANo, X(ANome));
  std::string texto = Texto(c);
  xmlFree(c);
  return texto;
}

// ---- checking ----

struct TForma {
  bool Exclusivo = false;
  bool Comentarios = false;
};

// The canonicalisation an Algorithm names; false for another algorithm.
bool FormaDoAlgoritmo(const std::string& AAlgoritmo, TForma& AForma) {
  if (AAlgoritmo == cC14N) AForma = {false, false};
  else if (AAlgoritmo == cC14NComentarios) AForma = {false, true};
  else if (AAlgoritmo == cExcC14N) AForma = {true, false};
  else if (AAlgoritmo == cExcC14NComentarios) AForma = {true, true};
  else return false;
  return true;
}

TSSLDgst DigestDoMetodo(const std::string& AAlgoritmo, TSSLDgst APadrao) {
  for (const auto& r : cResumos)
    if (AAlgoritmo == r.Algoritmo) return r.Digest;
  return APadrao;
}

class TFalhaVerificacao {
 public:
  explicit TFalhaVerificacao(std::string AMensagem) : Mensagem(std::move(AMensagem)) {}
  std::string Mensagem;
};

}  // namespace

// A text bigger than this is not kept parsed between checks.
constexpr size_t cMaximoLeituraGuardada = 256 * 1024;

struct TDFeSSLXmlSignLibXml2::TLeitura {
  std::string Texto;
  TDoc Doc;
  // A schema check marks the identifiers it met in the tree: another
  // schema check of it could see them twice.
  bool EsquemaVerificado = false;
};

TDFeSSLXmlSignLibXml2::TDFeSSLXmlSignLibXml2(TDFeSSL& AOwner) : TDFeSSLXmlSignClass(AOwner) {}

TDFeSSLXmlSignLibXml2::~TDFeSSLXmlSignLibXml2() = default;

std::unique_ptr<TDFeSSLXmlSignLibXml2::TLeitura> TDFeSSLXmlSignLibXml2::TomarLeitura(const std::string& AXML,
                                                                                     bool AParaEsquema) {
  {
    std::lock_guard<std::mutex> trava(fTravaLeitura);
    if (fLeitura && fLeitura->Texto == AXML && !(AParaEsquema && fLeitura->EsquemaVerificado))
      return std::move(fLeitura);
  }
  auto leitura = std::make_unique<TLeitura>();
  leitura->Doc = LerXML(AXML, true);
  if (leitura->Doc && AXML.size() <= cMaximoLeituraGuardada) leitura->Texto = AXML;
  return leitura;
}

void TDFeSSLXmlSignLibXml2::GuardarLeitura(std::unique_ptr<TLeitura> ALeitura) {
  if (!ALeitura || !ALeitura->Doc || ALeitura->Texto.empty()) return;
  std::lock_guard<std::mutex> trava(fTravaLeitura);
  fLeitura = std::move(ALeitura);
}

void TDFeSSLXmlSignLibXml2::PrepararLibXml2() {
  if (fPreparado) return;
  if (!InitLibXml2Interface()) throw EVozuDFeException(cerrlibinit);
  fPreparado = true;
}

void TDFeSSLXmlSignLibXml2::AjustarSignatureNode(std::string& SignatureNode, std::string& SelectionNamespaces) {
  SignatureNode = "Signature";
  SelectionNamespaces = cDSigNS;
}

std::string TDFeSSLXmlSignLibXml2::Assinar(const std::string& ConteudoXML, const std::string& docElement,
                                           const std::string& infElement, const std::string& SignatureNode,
                                           const std::string& SelectionNamespaces, const std::string& IdSignature,
                                           const std::string& IdAttr, const std::string& IdSignatureValue) {
  using namespace vero::foundation;
  PrepararLibXml2();
  xmlResetLastError();
  std::string noAssinatura = SignatureNode, namespaces = SelectionNamespaces;
  AjustarSignatureNode(noAssinatura, namespaces);

  // Line breaks go before signing: taken out afterwards they would change
  // what was signed.
  std::string xml = ChangeLineBreak(ConteudoXML, "");
  const bool declaracaoIncluida = !XMLDeclaraUTF8(xml);
  if (declaracaoIncluida) xml = std::string(CUTF8DeclaracaoXML) + RemoverDeclaracaoXML(xml);

  const std::string uri = ExtrairURI(xml, docElement, IdAttr);
  TDoc doc = LerXML(xml);
  if (!doc) throw EVozuDFeException(CreateTexto, ErroLibXml2(cerrparsedoc));

  if (xmlNodePtr antiga = LocalizarAssinatura(doc.get(), infElement)) {
    xmlUnlinkNode(antiga);
    xmlFreeNode(antiga);
  }

  const bool exclusivo = FpDFeSSL.SSLC14NMode() == TSSLC14NMode::cmC14N_EXCLUSIVE;
  // The whole document too is canonicalised as the template's Transform
  // says, so that the signature verifies.
  // The reference names its element by its Id: that element is the one
  // digested, also when the Id stands on another than infElement.
  xmlNodePtr referido =
      uri.empty() ? nullptr : ElementoDoId(xmlDocGetRootElement(doc.get()), IdAttr.empty() ? "Id" : IdAttr, uri);
  // The element named to sign must still be there.
  if (referido != nullptr && !SemPrefixo(infElement).empty() &&
      LocalizarElemento(xmlDocGetRootElement(doc.get()), SemPrefixo(infElement)) == nullptr)
    throw EVozuDFeException(cerrfindsignnode);
  const std::string referencia = uri.empty()  ? Canonizar(doc.get(), nullptr, exclusivo)
                                 : referido ? Canonizar(doc.get(), referido, exclusivo)
                                            : CanonizarElemento(doc.get(), infElement, exclusivo);

  const std::string modelo =
      MontarEsqueletoAssinatura(uri, true, IdSignature, FpDFeSSL.SSLDgst(), IdSignatureValue, exclusivo);
  xmlNodePtr assinatura = InserirAssinatura(doc.get(), modelo, docElement);
  const std::string ns(cDSigNS);

  const std::string digestValue =
      FpDFeSSL.CalcularHash(referencia, FpDFeSSL.SSLDgst(), TSSLHashOutput::outBase64, false);
  xmlNodePtr noDigest = LocalizarElemento(assinatura, "DigestValue", ns);
  if (noDigest == nullptr) throw EVozuDFeException(cerrdigestvaluenode);
  xmlNodeSetContent(noDigest, X(digestValue));

  xmlNodePtr signedInfo = LocalizarElemento(assinatura, "SignedInfo", ns);
  if (signedInfo == nullptr) throw EVozuDFeException(cerrsignedinfonotfound);
  const std::string signatureValue = FpDFeSSL.CalcularHash(Canonizar(doc.get(), signedInfo, exclusivo),
                                                           FpDFeSSL.SSLDgst(), TSSLHashOutput::outBase64, true);
  xmlNodePtr noValor = LocalizarElemento(assinatura, "SignatureValue", ns);
  if (noValor == nullptr) throw EVozuDFeException(cerrsignaturevaluenode);
  xmlNodeSetContent(noValor, X(signatureValue));

  xmlNodePtr noCertificado = LocalizarElemento(assinatura, "X509Certificate", ns);
  if (noCertificado == nullptr) throw EVozuDFeException(cerrx509certificatenotfound);
  xmlNodeSetContent(noCertificado, X(FpDFeSSL.DadosCertificado().DERBase64()));

  std::string resultado = SalvarDocumento(doc.get());
  if (declaracaoIncluida) resultado = RemoverDeclaracaoXML(resultado);
  return resultado;
}

bool TDFeSSLXmlSignLibXml2::Validar(const std::string& ConteudoXML, const std::string& ArqSchema,
                                    std::string& MsgErro) {
  PrepararLibXml2();
  xmlResetLastError();
  MsgErro.clear();
  // Validation only reads the tree.
  std::unique_ptr<TLeitura> leitura = TomarLeitura(ConteudoXML, true);
  xmlDocPtr doc = leitura->Doc.get();
  if (doc == nullptr || xmlDocGetRootElement(doc) == nullptr) {
    MsgErro = ErroLibXml2(cerrparsedoc);
    return false;
  }

  const std::shared_ptr<xmlSchema> schema = TCacheEsquemas::Instancia().Obter(ArqSchema, MsgErro);
  if (!schema) return false;
  bool valido = false;
  xmlSchemaValidCtxtPtr contextoValidacao = xmlSchemaNewValidCtxt(schema.get());
  if (contextoValidacao == nullptr) {
    MsgErro = ErroLibXml2(cerrcreateschemacontext);
  } else {
    xmlSchemaSetValidStructuredErrors(contextoValidacao, SemMensagens, nullptr);
    xmlResetLastError();
    leitura->EsquemaVerificado = true;
    if (xmlSchemaValidateDoc(contextoValidacao, doc) == 0) {
      valido = true;
    } else {
      MsgErro = ErroLibXml2("");
      if (MsgErro.empty()) MsgErro = cerrnotidentfiedschema;
    }
    xmlSchemaFreeValidCtxt(contextoValidacao);
  }
  GuardarLeitura(std::move(leitura));
  return valido;
}

bool TDFeSSLXmlSignLibXml2::ValidarAssinatura(const std::string& ConteudoXML, std::string& MsgErro,
                                              const std::string& infElement, const std::string& SignatureNode,
                                              const std::string& SelectionNamespaces, const std::string&,
                                              const std::string& IdAttr) {
  PrepararLibXml2();
  xmlResetLastError();
  MsgErro.clear();
  std::string noAssinatura = SignatureNode, namespaces = SelectionNamespaces;
  AjustarSignatureNode(noAssinatura, namespaces);
  const std::string ns(cDSigNS);

  // The signing certificate is loaded again on its next use.
  struct TDescarregar {
    TDFeSSL& SSL;
    ~TDescarregar() { SSL.DescarregarCertificado(); }
  } descarregar{FpDFeSSL};

  bool resultado = false;
  std::unique_ptr<TLeitura> leitura = TomarLeitura(ConteudoXML, false);
  try {
    const TDoc& doc = leitura->Doc;
    if (!doc) throw TFalhaVerificacao(ErroLibXml2(cerrparsedoc));
    xmlNodePtr raiz = xmlDocGetRootElement(doc.get());
    if (raiz == nullptr) throw TFalhaVerificacao(std::string(cerrfindrootnode));
    xmlNodePtr assinatura = LocalizarAssinatura(doc.get(), infElement);
    if (assinatura == nullptr) throw TFalhaVerificacao(std::string(cerrfindsignnode));

    xmlBufferPtr buffer = xmlBufferCreate();
    xmlNodeDump(buffer, doc.get(), assinatura, 0, 0);
    const std::string textoAssinatura(reinterpret_cast<const char*>(xmlBufferContent(buffer)),
                                      xmlBufferLength(buffer));
    xmlBufferFree(buffer);
    const TSSLDgst algoritmo = ObterAlgoritmoDigest(textoAssinatura);

    xmlNodePtr signedInfo = LocalizarElemento(assinatura, "SignedInfo", ns);
    if (signedInfo == nullptr) throw TFalhaVerificacao(std::string(cerrsignedinfonotfound));
    xmlNodePtr noValor = LocalizarElemento(assinatura, "SignatureValue", ns);
    if (noValor == nullptr) throw TFalhaVerificacao(std::string(cerrsignaturevaluenode));
    xmlNodePtr noCertificado = LocalizarElemento(assinatura, "X509Certificate", ns);
    if (noCertificado == nullptr) throw TFalhaVerificacao(std::string(cerrx509certificatenotfound));

    // Every Reference is checked against the element its URI names, and
    // one of them must cover the element asked about: a valid signature of
    // something else placed beside it says nothing about it.
    const std::string atributoId = IdAttr.empty() ? std::string("Id") : IdAttr;
    const std::string nomeInf = SemPrefixo(infElement);
    xmlNodePtr inf = nomeInf.empty() ? nullptr : LocalizarElemento(raiz, nomeInf);
    bool infCoberto = inf == nullptr;
    int referencias = 0;
    for (xmlNodePtr ref = signedInfo->children; ref != nullptr; ref = ref->next) {
      if (!Confere(ref, "Reference", ns)) continue;
      ++referencias;
      xmlNodePtr noDigest = LocalizarElemento(ref, "DigestValue", ns);
      if (noDigest == nullptr) throw TFalhaVerificacao(std::string(cerrdigestvaluenode));

      const std::string uri = AtributoDe(ref, "URI");
      xmlNodePtr apice = nullptr;  // the whole document
      if (!uri.empty()) {
        if (uri[0] != '#') throw TFalhaVerificacao(std::string(cerrelementsnotfound));
        apice = LocalizarPorId(raiz, atributoId, uri.substr(1));
        if (apice == nullptr) throw TFalhaVerificacao(std::string(cerrelementsnotfound));
      }
      for (xmlNodePtr n = inf; !infCoberto && n != nullptr; n = n->parent)
        infCoberto = apice == nullptr || n == apice;
      TForma forma;
      if (xmlNodePtr transforms = LocalizarElemento(ref, "Transforms", ns))
        for (xmlNodePtr t = transforms->children; t != nullptr; t = t->next)
          if (Confere(t, "Transform", ns)) FormaDoAlgoritmo(AtributoDe(t, "Algorithm"), forma);
      TSSLDgst digest = algoritmo;
      if (xmlNodePtr metodo = LocalizarElemento(ref, "DigestMethod", ns))
        digest = DigestDoMetodo(AtributoDe(metodo, "Algorithm"), algoritmo);

      const std::string canonico = Canonizar(doc.get(), apice, forma.Exclusivo, assinatura, forma.Comentarios);
      const std::string esperado = vero::foundation::DecodeBase64(ConteudoDe(noDigest));
      if (esperado.empty() || !FpDFeSSL.ValidarHash(canonico, digest, esperado, false))
        throw TFalhaVerificacao(vero::rtl::Format(cerrdigestvaluenaoconfere, {infElement}));
    }
    if (referencias == 0) throw TFalhaVerificacao(std::string(cerrdigestvaluenode));
    if (!infCoberto) throw TFalhaVerificacao(std::string(cerrelementsnotfound));

    if (!FpDFeSSL.CarregarCertificadoPublico(ConteudoDe(noCertificado)))
      throw TFalhaVerificacao(std::string(cerrx509certificatenotfound));

    TForma forma;
    if (xmlNodePtr metodo = LocalizarElemento(signedInfo, "CanonicalizationMethod", ns);
        metodo == nullptr || !FormaDoAlgoritmo(AtributoDe(metodo, "Algorithm"), forma))
      forma.Exclusivo = FpDFeSSL.SSLC14NMode() == TSSLC14NMode::cmC14N_EXCLUSIVE;
    const std::string canonicoSignedInfo = Canonizar(doc.get(), signedInfo, forma.Exclusivo, nullptr, forma.Comentarios);
    const std::string valor = vero::foundation::DecodeBase64(ConteudoDe(noValor));
    resultado = !valor.empty() && FpDFeSSL.ValidarHash(canonicoSignedInfo, algoritmo, valor, true);
  } catch (const TFalhaVerificacao& falha) {
    MsgErro = falha.Mensagem;
    resultado = false;
  }
  GuardarLeitura(std::move(leitura));
  return resultado;
}

}  // namespace vero::documents
