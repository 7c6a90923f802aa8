#include "documents/core/xml/VozuXmlDocument.h"

#include <libxml/tree.h>
#include <libxml/dict.h>
#include <libxml/xmlsave.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <utility>
#include <vector>

#include "documents/core/xml/VozuLibXml2.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents {

using vero::foundation::UTF8ToNativeString;

namespace {

const xmlChar* X(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }

std::string DeXml(const xmlChar* s) { return s == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(s)); }

// A libxml2 string the caller must free, as text.
std::string TomarXml(xmlChar* s) {
  std::string r = DeXml(s);
  if (s != nullptr) xmlFree(s);
  return r;
}

std::string MensagemLibXml2() { return UltimoErroLibXml2(); }

std::string LocalDe(const std::string& nome) {
  const auto p = nome.find(':');
  return p == std::string::npos ? nome : nome.substr(p + 1);
}

// Name() and LocalName() compared in place: the readers look up every field
// of a group among its children, and building each child's name for that
// was a sixth of reading a note.
std::string_view NomeXml(const xmlChar* s) {
  return s == nullptr ? std::string_view() : std::string_view(reinterpret_cast<const char*>(s));
}

const xmlChar* PrefixoDe(const _xmlNode* h) {
  return h->type == XML_ELEMENT_NODE && h->ns != nullptr ? h->ns->prefix : nullptr;
}

bool NomeIgual(const TVozuXmlNode& n, std::string_view ANome) {
  const _xmlNode* h = n.Handle();
  const std::string_view nome = NomeXml(h->name);
  const xmlChar* prefixo = PrefixoDe(h);
  if (prefixo == nullptr) return ANome == nome;
  const std::string_view p = NomeXml(prefixo);
  return ANome.size() == p.size() + 1 + nome.size() && ANome.starts_with(p) && ANome[p.size()] == ':' &&
         ANome.ends_with(nome);
}

bool NomeLocalIgual(const TVozuXmlNode& n, std::string_view ANome) {
  const _xmlNode* h = n.Handle();
  std::string_view nome = NomeXml(h->name);
  // With a prefix the local part is the whole libxml2 name, as LocalDe
  // cuts at the first ':', the prefix's own.
  if (PrefixoDe(h) == nullptr) {
    const auto p = nome.find(':');
    if (p != std::string_view::npos) nome.remove_prefix(p + 1);
  }
  return ANome == nome;
}

// The dictionary's strings of a subtree replaced by copies of its own.
// A parsed tree's names, and its short or blank texts, are its document's
// dictionary's: another document frees them as plain strings, and they
// go with the dictionary when their document goes.
xmlChar* Propria(const xmlChar* s, xmlDictPtr dict) {
  return s != nullptr && xmlDictOwns(dict, s) == 1 ? xmlStrdup(s) : const_cast<xmlChar*>(s);
}

void SoltarDoDicionario(xmlNodePtr no, xmlDictPtr dict) {
  // The names of text and comment nodes are libxml2's constants, never freed.
  if (no->type != XML_TEXT_NODE && no->type != XML_COMMENT_NODE) no->name = Propria(no->name, dict);
  // An entity reference's content is its entity's; a compact text is kept
  // inside the node itself.
  if (no->type != XML_ENTITY_REF_NODE && no->content != reinterpret_cast<xmlChar*>(&no->properties))
    no->content = Propria(no->content, dict);
  if (no->type != XML_ELEMENT_NODE) return;
  for (xmlAttrPtr a = no->properties; a != nullptr; a = a->next) {
    a->name = Propria(a->name, dict);
    for (xmlNodePtr t = a->children; t != nullptr; t = t->next) SoltarDoDicionario(t, dict);
  }
  for (xmlNodePtr filho = no->children; filho != nullptr; filho = filho->next) SoltarDoDicionario(filho, dict);
}

// Before a node is hung in another document's tree.
void PrepararMudanca(xmlNodePtr no, xmlDocPtr destino) {
  if (no != nullptr && no->doc != nullptr && no->doc != destino && no->doc->dict != nullptr)
    SoltarDoDicionario(no, no->doc->dict);
}

}  // namespace

// A parsed tree's wrappers are a few hundred small objects per note: blocks
// holding all of them spare a heap round trip for each, and the heap's
// consolidation of that many small frees on the next large request. Each
// block is twice the last, so no walk over the tree sizes them beforehand.
struct TVozuXmlArena {
  std::vector<std::unique_ptr<std::byte[]>> Blocos;
  std::byte* Livre = nullptr;
  size_t Resta = 0;
  size_t Proximo;

  explicit TVozuXmlArena(size_t APrimeiro) : Proximo(APrimeiro) {}

  void* Reservar(size_t ATamanho) {
    constexpr size_t kAlinhamento = alignof(void*);
    ATamanho = (ATamanho + kAlinhamento - 1) / kAlinhamento * kAlinhamento;
    if (ATamanho > Resta) {
      const size_t tamanho = std::max(Proximo, ATamanho);
      Blocos.push_back(std::make_unique_for_overwrite<std::byte[]>(tamanho));
      Livre = Blocos.back().get();
      Resta = tamanho;
      Proximo = tamanho * 2;
    }
    void* r = Livre;
    Livre += ATamanho;
    Resta -= ATamanho;
    return r;
  }
};

static_assert(alignof(TVozuXmlNode) <= alignof(void*) && alignof(TVozuXmlAttribute) <= alignof(void*) &&
              alignof(TVozuXmlNamespace) <= alignof(void*));
static_assert(sizeof(TVozuXMLNodeList) == 16);

// ---- save options ----

TVozuXmlSaveOptions::TVozuXmlSaveOptions(std::initializer_list<TVozuXmlSaveOption> membros) {
  for (auto m : membros) Include(m);
}

// ---- lists ----

template <typename T>
T* TVozuXmlList<T>::Items(int index) const {
  if (index < 0 || index >= Count())
    throw vero::rtl::EListError(vero::rtl::Format("List index out of bounds (%d)", {index}));
  return items_[static_cast<size_t>(index)];
}

template <typename T>
TVozuXmlList<T>::~TVozuXmlList() {
  Clear();
  if (naHeap_) ::operator delete(items_);
}

template <typename T>
void TVozuXmlList<T>::Reservar(size_t ANumero, TVozuXmlArena* Arena) {
  if (ANumero == 0) return;
  items_ = static_cast<T**>(Arena->Reservar(ANumero * sizeof(T*)));
  capacidade_ = static_cast<uint32_t>(ANumero);
}

template <typename T>
void TVozuXmlList<T>::Add(std::unique_ptr<T> item) {
  if (count_ == capacidade_) {
    const uint32_t capacidade = capacidade_ < 4 ? 4 : static_cast<uint32_t>(capacidade_) * 2;
    auto** novos = static_cast<T**>(::operator new(capacidade * sizeof(T*)));
    for (uint32_t i = 0; i < count_; ++i) novos[i] = items_[i];
    if (naHeap_) ::operator delete(items_);
    items_ = novos;
    capacidade_ = capacidade;
    naHeap_ = 1;
  }
  items_[count_++] = item.release();
}

template <typename T>
void TVozuXmlList<T>::Clear() {
  while (count_ > 0) delete items_[--count_];
}

template class TVozuXmlList<TVozuXmlNode>;
template class TVozuXmlList<TVozuXmlNamespace>;
template class TVozuXmlList<TVozuXmlAttribute>;

TVozuXmlNode* TVozuXMLNodeList::Find(std::string_view Name) const {
  for (TVozuXmlNode* n : *this)
    if (NomeIgual(*n, Name)) return n;
  return nullptr;
}

std::vector<TVozuXmlNode*> TVozuXMLNodeList::FindAll(std::string_view Name) const {
  std::vector<TVozuXmlNode*> r;
  for (TVozuXmlNode* n : *this)
    if (NomeIgual(*n, Name)) r.push_back(n);
  return r;
}

TVozuXmlNode* TVozuXMLNodeList::FindLocal(std::string_view Name) const {
  for (TVozuXmlNode* n : *this)
    if (NomeLocalIgual(*n, Name)) return n;
  return nullptr;
}

std::vector<TVozuXmlNode*> TVozuXMLNodeList::FindAllLocal(std::string_view Name) const {
  std::vector<TVozuXmlNode*> r;
  for (TVozuXmlNode* n : *this)
    if (NomeLocalIgual(*n, Name)) r.push_back(n);
  return r;
}

TVozuXmlNode* TVozuXMLNodeList::FindLocal(std::string_view Name, std::string_view NamespaceURI) const {
  for (TVozuXmlNode* n : *this)
    if (NomeLocalIgual(*n, Name) && n->NamespaceURI() == NamespaceURI) return n;
  return nullptr;
}

TVozuXmlAttribute* TVozuXMLAttributeList::Find(std::string_view Name) const {
  for (TVozuXmlAttribute* a : *this)
    if (a->Name() == Name) return a;
  return nullptr;
}

// ---- namespace ----

TVozuXmlNamespace::TVozuXmlNamespace(TVozuXmlNode* Owner, _xmlNs* Handle) : owner_(Owner), handle_(Handle) {}

TVozuXmlNamespace::~TVozuXmlNamespace() {
  if (handle_ == nullptr) return;
  xmlNodePtr no = owner_ != nullptr ? owner_->Handle() : nullptr;
  if (no != nullptr) {
    if (no->nsDef == handle_) {
      no->nsDef = handle_->next;
    } else {
      for (xmlNsPtr ns = no->nsDef; ns != nullptr; ns = ns->next) {
        if (ns->next == handle_) {
          ns->next = handle_->next;
          break;
        }
      }
    }
    if (no->ns == handle_) no->ns = nullptr;
  }
  handle_->next = nullptr;
  xmlFreeNs(handle_);
}

void TVozuXmlNamespace::operator delete(TVozuXmlNamespace* p, std::destroying_delete_t) {
  const bool naArena = p->naArena_;
  p->~TVozuXmlNamespace();
  if (!naArena) ::operator delete(p);
}

std::string TVozuXmlNamespace::Prefixo() const { return DeXml(handle_->prefix); }

std::string TVozuXmlNamespace::URI() const { return DeXml(handle_->href); }

// ---- attribute ----

TVozuXmlAttribute::TVozuXmlAttribute(TVozuXmlNode* Owner, _xmlAttr* Handle) : owner_(Owner), handle_(Handle) {}

TVozuXmlAttribute::~TVozuXmlAttribute() {
  if (handle_ != nullptr) xmlRemoveProp(handle_);
}

void TVozuXmlAttribute::operator delete(TVozuXmlAttribute* p, std::destroying_delete_t) {
  const bool naArena = p->naArena_;
  p->~TVozuXmlAttribute();
  if (!naArena) ::operator delete(p);
}

std::string TVozuXmlAttribute::Name() const { return DeXml(handle_->name); }

// The attribute's own value: a lookup by name without namespace would give
// a namespaced attribute the value of a plain one of the same local name.
std::string TVozuXmlAttribute::Content() const {
  return UTF8ToNativeString(TomarXml(xmlNodeListGetString(handle_->doc, handle_->children, 1)));
}

// ---- node ----

TVozuXmlNode::TVozuXmlNode(TVozuXmlDocument* Document, _xmlNode* Handle) : document_(Document), handle_(Handle) {
  if (Document == nullptr) throw EVozuXmlException("XmlDocument não pode ser nulo.");
  if (Handle == nullptr) throw EVozuXmlException("XmlNode não pode ser nulo.");
  Envolver(nullptr, false);
}

// Most of a parsed tree's wrappers are of the texts between tags: they are
// made without a call.
TVozuXmlNode::TVozuXmlNode(TVozuXmlDocument* Document, _xmlNode* Handle, TVozuXmlArena* Arena, bool Montado)
    : document_(Document), handle_(Handle) {
  if (Handle->type == XML_ELEMENT_NODE) Envolver(Arena, Montado);
}

void TVozuXmlNode::Envolver(TVozuXmlArena* Arena, bool Montado) {
  // Only elements have namespace definitions, properties and children of
  // their own: the children of an entity reference are the entity's.
  if (handle_->type != XML_ELEMENT_NODE) return;
  size_t filhos = 0, atributos = 0, definicoes = 0;
  for (xmlNodePtr filho = handle_->children; filho != nullptr; filho = filho->next) ++filhos;
  for (xmlAttrPtr a = handle_->properties; a != nullptr; a = a->next)
    if (a->type == XML_ATTRIBUTE_NODE) ++atributos;
  // Sized once: growing a list copies it and costs a heap block a step.
  if (Arena != nullptr) {
    for (xmlNsPtr ns = handle_->nsDef; ns != nullptr; ns = ns->next) ++definicoes;
    childNodes_.Reservar(filhos, Arena);
    attributes_.Reservar(atributos, Arena);
    namespaces_.Reservar(definicoes, Arena);
  }
  for (xmlNsPtr ns = handle_->nsDef; ns != nullptr; ns = ns->next) {
    if (Arena != nullptr) {
      auto* definicao = new (Arena->Reservar(sizeof(TVozuXmlNamespace))) TVozuXmlNamespace(this, ns);
      definicao->naArena_ = true;
      namespaces_.items_[namespaces_.count_++] = definicao;
    } else {
      namespaces_.Add(std::make_unique<TVozuXmlNamespace>(this, ns));
    }
  }
  for (xmlNodePtr filho = handle_->children; filho != nullptr; filho = filho->next) {
    if (Arena != nullptr) {
      TVozuXmlNode* no = nullptr;
      if (Montado && filho->type == XML_ELEMENT_NODE && filho->_private != nullptr) {
        no = static_cast<TVozuXmlNode*>(filho->_private);
        filho->_private = nullptr;
      } else {
        no = new (Arena->Reservar(sizeof(TVozuXmlNode))) TVozuXmlNode(document_, filho, Arena);
        no->naArena_ = true;
      }
      childNodes_.items_[childNodes_.count_++] = no;
    } else {
      childNodes_.Add(std::make_unique<TVozuXmlNode>(document_, filho));
    }
  }
  for (xmlAttrPtr a = handle_->properties; a != nullptr; a = a->next) {
    if (a->type != XML_ATTRIBUTE_NODE) continue;
    if (Arena != nullptr) {
      auto* atributo = new (Arena->Reservar(sizeof(TVozuXmlAttribute))) TVozuXmlAttribute(this, a);
      atributo->naArena_ = true;
      attributes_.items_[attributes_.count_++] = atributo;
    } else {
      attributes_.Add(std::make_unique<TVozuXmlAttribute>(this, a));
    }
  }
}

void TVozuXmlNode::operator delete(TVozuXmlNode* p, std::destroying_delete_t) {
  const bool naArena = p->naArena_;
  p->~TVozuXmlNode();
  if (!naArena) ::operator delete(p);
}

// The wrappers below let go of every libxml2 part that still hangs where
// they found it, so that freeing this node frees them all in one call; a
// part moved elsewhere is still freed by its own wrapper. One walk: each
// child is told before it goes, while the tree is still whole.
TVozuXmlNode::~TVozuXmlNode() {
  while (childNodes_.count_ > 0) {
    TVozuXmlNode* filho = childNodes_.items_[--childNodes_.count_];
    if (handle_ != nullptr && filho->handle_ != nullptr && filho->handle_->parent == handle_) filho->comOPai_ = true;
    delete filho;
  }
  while (attributes_.count_ > 0) {
    TVozuXmlAttribute* a = attributes_.items_[--attributes_.count_];
    if (handle_ != nullptr && a->handle_ != nullptr && a->handle_->parent == handle_) a->handle_ = nullptr;
    delete a;
  }
  while (namespaces_.count_ > 0) {
    TVozuXmlNamespace* ns = namespaces_.items_[--namespaces_.count_];
    if (handle_ != nullptr)
      for (xmlNsPtr d = handle_->nsDef; d != nullptr; d = d->next)
        if (d == ns->handle_) {
          ns->handle_ = nullptr;
          break;
        }
    delete ns;
  }
  if (handle_ != nullptr && !comOPai_) {
    xmlUnlinkNode(handle_);
    xmlFreeNode(handle_);
  }
}

void TVozuXmlNode::SetDocument(TVozuXmlDocument* document) {
  document_ = document;
  for (auto* filho : childNodes_) filho->SetDocument(document);
}

std::string TVozuXmlNode::Name() const {
  std::string nome = DeXml(handle_->name);
  if (handle_->type == XML_ELEMENT_NODE && handle_->ns != nullptr && handle_->ns->prefix != nullptr)
    nome = DeXml(handle_->ns->prefix) + ":" + nome;
  return nome;
}

std::string TVozuXmlNode::LocalName() const { return LocalDe(Name()); }

std::string TVozuXmlNode::Prefix() const {
  const std::string nome = Name();
  const auto p = nome.find(':');
  return p == std::string::npos ? std::string() : nome.substr(0, p);
}

std::string TVozuXmlNode::NamespaceURI() const {
  if (handle_->type != XML_ELEMENT_NODE) return "";
  if (handle_->ns != nullptr) return DeXml(handle_->ns->href);
  // Built in the model, the name is kept as written and its namespace
  // declared apart: the prefix is looked up where the node stands.
  const std::string prefixo = Prefix();
  xmlNsPtr ns = xmlSearchNs(handle_->doc, handle_, prefixo.empty() ? nullptr : X(prefixo));
  return ns != nullptr ? DeXml(ns->href) : std::string();
}

std::string TVozuXmlNode::Content() const { return UTF8ToNativeString(TomarXml(xmlNodeGetContent(handle_))); }

std::string TVozuXmlNode::OuterXml() const {
  xmlBufferPtr buf = xmlBufferCreate();
  if (buf == nullptr) return "";
  std::string r;
  if (xmlNodeDump(buf, handle_->doc, handle_, 0, 0) >= 0) r = DeXml(xmlBufferContent(buf));
  xmlBufferFree(buf);
  return r;
}

std::string TVozuXmlNode::InnerXml() const {
  std::string r;
  for (auto* filho : childNodes_) r += filho->OuterXml();
  return r;
}

void TVozuXmlNode::SetContent(std::string_view Value) {
  constexpr std::string_view kInicio = "<![CDATA[";
  const auto p = Value.find(kInicio);
  if (p == std::string_view::npos) {
    // libxml2 copies by length: no terminated copy is needed.
    if (!Value.empty())
      xmlNodeAddContentLen(handle_, reinterpret_cast<const xmlChar*>(Value.data()), static_cast<int>(Value.size()));
    return;
  }
  std::string dados;
  const auto fim = Value.find("]]>", p + kInicio.size());
  if (fim != std::string_view::npos) dados = std::string(Value.substr(p + kInicio.size(), fim - p - kInicio.size()));
  AppendChild(document_->CreateCDATA(dados));
}

TVozuXmlNode* TVozuXmlNode::AppendChild(std::unique_ptr<TVozuXmlNode> Node) {
  if (!Node) return nullptr;
  if (Node->handle_ == nullptr) return Node.release();
  document_->arvoreIntacta_ = false;
  xmlNodePtr dado = Node->handle_;
  PrepararMudanca(dado, handle_->doc);
  xmlNodePtr ligado = xmlAddChild(handle_, dado);
  if (ligado == nullptr) return nullptr;  // the node stays with its wrapper
  if (ligado != dado) {
    // Adjacent text merged: libxml2 freed the added node and grew its
    // neighbour, which keeps the wrapper it has.
    Node->handle_ = nullptr;
    for (auto* filho : childNodes_)
      if (filho->handle_ == ligado) return filho;
    Node->handle_ = ligado;
  }
  Node->SetDocument(document_);
  TVozuXmlNode* r = Node.get();
  childNodes_.Add(std::move(Node));
  return r;
}

TVozuXmlNode* TVozuXmlNode::AddChild(std::string_view Name, std::string_view NamespaceURI, std::string_view Prefix) {
  return AppendChild(document_->CreateElement(Name, NamespaceURI, Prefix));
}

TVozuXmlAttribute* TVozuXmlNode::SetAttribute(std::string_view Name, std::string_view Value) {
  const std::string nome(Name), valor(Value);
  xmlAttrPtr a = xmlSetProp(handle_, X(nome), X(valor));
  if (a == nullptr) throw EVozuXmlException("Erro ao adicionar atributo");
  document_->arvoreIntacta_ = false;
  for (auto* existente : attributes_)
    if (existente->Handle() == a) return existente;
  attributes_.Add(std::make_unique<TVozuXmlAttribute>(this, a));
  return attributes_.Ultimo();
}

TVozuXmlNamespace* TVozuXmlNode::SetNamespace(std::string_view NamespaceURI, std::string_view Prefix) {
  const std::string uri = vero::rtl::Trim(NamespaceURI);
  if (uri.empty()) throw EVozuXmlException("Erro Namespace não pode ser vazio ou nulo");
  const std::string prefixo = vero::rtl::Trim(Prefix);
  xmlNsPtr ns = xmlNewNs(handle_, X(std::string(NamespaceURI)), prefixo.empty() ? nullptr : X(std::string(Prefix)));
  if (ns == nullptr) throw EVozuXmlException("Erro ao adicionar namespace");
  document_->arvoreIntacta_ = false;
  namespaces_.Add(std::make_unique<TVozuXmlNamespace>(this, ns));
  return namespaces_.Ultimo();
}

// ---- document ----

TVozuXmlDocument::TVozuXmlDocument(std::string_view RootName, std::string_view NamespaceURI,
                                   std::string_view Prefix)
    : saveOptions_{TVozuXmlSaveOption::XML_SAVE_FORMAT, TVozuXmlSaveOption::XML_SAVE_AS_XML} {
  InitLibXml2Interface();
  handle_ = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
  if (!RootName.empty()) {
    auto raiz = CreateElement(RootName, NamespaceURI, Prefix);
    SetRoot(std::move(raiz));
  }
}

TVozuXmlDocument::~TVozuXmlDocument() {
  SoltarRaiz();
  arena_.reset();
  if (handle_ != nullptr) xmlFreeDoc(handle_);
}

// Only where the libxml2 document is freed next: an intact tree's nodes are
// left to it.
void TVozuXmlDocument::SoltarRaiz() {
  if (arvoreIntacta_) {
    // The wrappers own nothing outside the block.
    static_cast<void>(root_.release());
    arvoreIntacta_ = false;
  }
  root_.reset();
}

void TVozuXmlDocument::SetRoot(std::unique_ptr<TVozuXmlNode> Node) {
  arvoreIntacta_ = false;
  root_.reset();
  if (!Node) return;
  PrepararMudanca(Node->Handle(), handle_);
  xmlDocSetRootElement(handle_, Node->Handle());
  Node->SetDocument(this);
  root_ = std::move(Node);
}

void TVozuXmlDocument::Clear() {
  arvoreIntacta_ = false;
  root_.reset();
}

std::unique_ptr<TVozuXmlNode> TVozuXmlDocument::CreateElement(std::string_view Name, std::string_view NamespaceURI,
                                                              std::string_view Prefix) {
  const std::string nome(Name);
  xmlNodePtr no = xmlNewDocNode(handle_, nullptr, X(nome), nullptr);
  auto r = std::make_unique<TVozuXmlNode>(this, no);
  if (!NamespaceURI.empty()) r->SetNamespace(NamespaceURI, Prefix);
  return r;
}

std::unique_ptr<TVozuXmlNode> TVozuXmlDocument::CreateCDATA(std::string_view Text) {
  const std::string texto(Text);
  xmlNodePtr no = xmlNewCDataBlock(handle_, X(texto), static_cast<int>(texto.size()));
  return std::make_unique<TVozuXmlNode>(this, no);
}

namespace {

struct TMontagem {
  TVozuXmlDocument* documento;
  TVozuXmlArena* arena;
};

}  // namespace

// Each element is wrapped as the parser completes it, its nodes still fresh
// in memory (a walk over the finished tree met most of them cold); its
// wrapper waits in the node's _private for the parent's.
void TVozuXmlDocument::AoFecharElemento(void* AMontagem, _xmlNode* AElemento) {
  const auto& m = *static_cast<const TMontagem*>(AMontagem);
  auto* no = new (m.arena->Reservar(sizeof(TVozuXmlNode))) TVozuXmlNode(m.documento, AElemento, m.arena, true);
  no->naArena_ = true;
  AElemento->_private = no;
}

void TVozuXmlDocument::LoadFromXml(std::string_view Xml) {
  // A note's wrappers take about three and a half times its text (one node
  // wrapper per element and per text between its tags): with four times the
  // text most notes fit the first block, which spares the heap a large block
  // or two a parse. A text of long contents and few tags reserves at most a
  // megabyte it does not use.
  auto arena = std::make_unique<TVozuXmlArena>(std::clamp<size_t>(Xml.size() * 4, 4096, 1 << 20));
  TMontagem montagem{this, arena.get()};
  // A text that does not parse leaves its wrappers in the block, which goes
  // with them: they hold nothing else.
  xmlDocPtr novo = LerXmlLibXml2(Xml, &TVozuXmlDocument::AoFecharElemento, &montagem);
  if (novo == nullptr) {
    if (!LibXml2Carregada()) throw EVozuXmlException("Não foi possível carregar a biblioteca LibXml2.");
    throw EVozuXmlException(MensagemLibXml2());
  }
  SoltarRaiz();
  arena_.reset();
  if (handle_ != nullptr) xmlFreeDoc(handle_);
  handle_ = novo;
  arena_ = std::move(arena);
  xmlNodePtr raiz = xmlDocGetRootElement(handle_);
  if (raiz == nullptr) throw EVozuXmlException(MensagemLibXml2());
  auto* no = static_cast<TVozuXmlNode*>(raiz->_private);
  raiz->_private = nullptr;
  if (no == nullptr) {
    no = new (arena_->Reservar(sizeof(TVozuXmlNode))) TVozuXmlNode(this, raiz, arena_.get());
    no->naArena_ = true;
  }
  root_.reset(no);
  arvoreIntacta_ = true;
}

namespace {

bool EhXml(const xmlChar* APrefixo) {
  return APrefixo != nullptr && xmlStrEqual(APrefixo, reinterpret_cast<const xmlChar*>("xml"));
}

// Whether every namespace the subtree's elements and attributes are in is
// declared within it (or is the xml one, bound everywhere): its text alone
// then parses into the same names.
bool NamespacesDeclaradosEm(xmlNodePtr ARaiz) {
  std::vector<xmlNsPtr> declarados;
  std::vector<xmlNodePtr> pilha{ARaiz};
  std::vector<xmlNsPtr> usados;
  while (!pilha.empty()) {
    xmlNodePtr no = pilha.back();
    pilha.pop_back();
    if (no->type != XML_ELEMENT_NODE) continue;
    for (xmlNsPtr ns = no->nsDef; ns != nullptr; ns = ns->next) declarados.push_back(ns);
    if (no->ns != nullptr) usados.push_back(no->ns);
    for (xmlAttrPtr a = no->properties; a != nullptr; a = a->next)
      if (a->ns != nullptr) usados.push_back(a->ns);
    for (xmlNodePtr f = no->children; f != nullptr; f = f->next) pilha.push_back(f);
  }
  for (xmlNsPtr ns : usados) {
    if (EhXml(ns->prefix)) continue;
    if (std::find(declarados.begin(), declarados.end(), ns) == declarados.end()) return false;
  }
  return true;
}

}  // namespace

bool TVozuXmlDocument::ReduzirA(TVozuXmlNode* ANo) {
  if (!arvoreIntacta_ || !root_ || ANo == nullptr || ANo->document_ != this || handle_ == nullptr) return false;
  if (handle_->intSubset != nullptr || handle_->extSubset != nullptr) return false;
  xmlNodePtr no = ANo->handle_;
  if (no == nullptr || no->type != XML_ELEMENT_NODE || no->doc != handle_) return false;
  if (ANo != root_.get() && !NamespacesDeclaradosEm(no)) return false;
  // The rest of the tree goes with its wrappers left in the block, which no
  // one reaches any more; the node's own wrapper becomes the root's.
  xmlUnlinkNode(no);
  xmlNodePtr resto = handle_->children;
  handle_->children = handle_->last = nullptr;
  for (xmlNodePtr n = resto; n != nullptr; n = n->next) n->parent = nullptr;
  xmlFreeNodeList(resto);
  xmlAddChild(reinterpret_cast<xmlNodePtr>(handle_), no);
  static_cast<void>(root_.release());
  root_.reset(ANo);
  // A text without a declaration parses into these.
  if (handle_->version != nullptr) xmlFree(const_cast<xmlChar*>(handle_->version));
  handle_->version = xmlStrdup(reinterpret_cast<const xmlChar*>("1.0"));
  if (handle_->encoding != nullptr) xmlFree(const_cast<xmlChar*>(handle_->encoding));
  handle_->encoding = nullptr;
  handle_->standalone = -1;
  return true;
}

void TVozuXmlDocument::TomarArvore(TVozuXmlDocument& ADe) {
  if (&ADe == this) return;
  SoltarRaiz();
  arena_.reset();
  if (handle_ != nullptr) xmlFreeDoc(handle_);
  handle_ = std::exchange(ADe.handle_, xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0")));
  arena_ = std::move(ADe.arena_);
  root_ = std::move(ADe.root_);
  arvoreIntacta_ = std::exchange(ADe.arvoreIntacta_, false);
  if (root_) root_->SetDocument(this);
}

namespace {

// Appends without merging neighbouring texts, as the parser leaves them.
void Ligar(xmlNodePtr APai, xmlNodePtr AFilho) {
  AFilho->parent = APai;
  if (APai->children == nullptr) {
    APai->children = APai->last = AFilho;
    return;
  }
  AFilho->prev = APai->last;
  APai->last->next = AFilho;
  APai->last = AFilho;
}

// What ADe's namespace reads as in the copy: the copy of a declaration made
// within it, the xml one, or none for a default declared above (its text
// alone has no default). False for a prefix declared above.
bool NamespaceDaCopia(xmlNsPtr ADe, xmlNodePtr ANovo, const std::vector<std::pair<xmlNsPtr, xmlNsPtr>>& AMapa,
                      xmlNsPtr& APara) {
  APara = nullptr;
  if (ADe == nullptr) return true;
  for (auto it = AMapa.rbegin(); it != AMapa.rend(); ++it)
    if (it->first == ADe) {
      APara = it->second;
      return true;
    }
  if (EhXml(ADe->prefix)) {
    APara = xmlSearchNs(ANovo->doc, ANovo, ADe->prefix);
    return APara != nullptr;
  }
  return ADe->prefix == nullptr;
}

bool CopiarNo(xmlDocPtr ADoc, xmlNodePtr APai, xmlNodePtr ADe, std::vector<std::pair<xmlNsPtr, xmlNsPtr>>& AMapa) {
  xmlNodePtr novo = nullptr;
  switch (ADe->type) {
    case XML_TEXT_NODE:
      if (!xmlStrEqual(ADe->name, reinterpret_cast<const xmlChar*>("text"))) return false;
      novo = xmlNewDocTextLen(ADoc, ADe->content, xmlStrlen(ADe->content));
      break;
    case XML_CDATA_SECTION_NODE: novo = xmlNewCDataBlock(ADoc, ADe->content, xmlStrlen(ADe->content)); break;
    case XML_COMMENT_NODE: novo = xmlNewDocComment(ADoc, ADe->content); break;
    case XML_PI_NODE: novo = xmlNewDocPI(ADoc, ADe->name, ADe->content); break;
    case XML_ELEMENT_NODE: novo = xmlNewDocNode(ADoc, nullptr, ADe->name, nullptr); break;
    default: return false;
  }
  if (novo == nullptr) return false;
  Ligar(APai, novo);
  if (ADe->type != XML_ELEMENT_NODE) return true;
  const size_t declarados = AMapa.size();
  for (xmlNsPtr ns = ADe->nsDef; ns != nullptr; ns = ns->next) {
    xmlNsPtr copia = xmlNewNs(novo, ns->href, ns->prefix);
    if (copia == nullptr) return false;
    AMapa.emplace_back(ns, copia);
  }
  xmlNsPtr ns = nullptr;
  if (!NamespaceDaCopia(ADe->ns, novo, AMapa, ns)) return false;
  xmlSetNs(novo, ns);
  for (xmlAttrPtr a = ADe->properties; a != nullptr; a = a->next) {
    // An attribute without a prefix is in no namespace, default or not.
    if (a->ns != nullptr && a->ns->prefix == nullptr) return false;
    if (!NamespaceDaCopia(a->ns, novo, AMapa, ns) || (a->ns != nullptr && ns == nullptr)) return false;
    for (xmlNodePtr t = a->children; t != nullptr; t = t->next)
      if (t->type != XML_TEXT_NODE) return false;
    xmlChar* valor = xmlNodeListGetString(ADe->doc, a->children, 1);
    const xmlAttrPtr copia = xmlNewNsProp(novo, ns, a->name, valor != nullptr ? valor : reinterpret_cast<const xmlChar*>(""));
    if (valor != nullptr) xmlFree(valor);
    if (copia == nullptr) return false;
  }
  for (xmlNodePtr f = ADe->children; f != nullptr; f = f->next)
    if (!CopiarNo(ADoc, novo, f, AMapa)) return false;
  AMapa.resize(declarados);
  return true;
}

}  // namespace

bool TVozuXmlDocument::CopiarDe(const TVozuXmlNode& ANo) {
  xmlNodePtr de = ANo.handle_;
  if (de == nullptr || de->type != XML_ELEMENT_NODE) return false;
  xmlDocPtr novo = xmlNewDoc(reinterpret_cast<const xmlChar*>("1.0"));
  if (novo == nullptr) return false;
  // Names shared through a dictionary, as a parsed document keeps them.
  novo->dict = xmlDictCreate();
  std::vector<std::pair<xmlNsPtr, xmlNsPtr>> mapa;
  if (novo->dict == nullptr || !CopiarNo(novo, reinterpret_cast<xmlNodePtr>(novo), de, mapa)) {
    xmlFreeDoc(novo);
    return false;
  }
  SoltarRaiz();
  arena_.reset();
  if (handle_ != nullptr) xmlFreeDoc(handle_);
  handle_ = novo;
  arena_ = std::make_unique<TVozuXmlArena>(4096);
  auto* raiz = new (arena_->Reservar(sizeof(TVozuXmlNode))) TVozuXmlNode(this, xmlDocGetRootElement(handle_), arena_.get());
  raiz->naArena_ = true;
  root_.reset(raiz);
  arvoreIntacta_ = true;
  return true;
}

bool TVozuXmlDocument::TemElemento(const std::function<bool(std::string_view)>& AProcurado) const {
  if (!root_) return false;
  std::vector<xmlNodePtr> pilha{root_->handle_};
  while (!pilha.empty()) {
    xmlNodePtr no = pilha.back();
    pilha.pop_back();
    if (no == nullptr || no->type != XML_ELEMENT_NODE) continue;
    std::string_view nome = reinterpret_cast<const char*>(no->name);
    // A prefix bound nowhere stays in the name; the parser's events give
    // the part after it.
    if (no->ns == nullptr && nome.find(':') != std::string_view::npos) nome.remove_prefix(nome.find(':') + 1);
    if (AProcurado(nome)) return true;
    for (xmlNodePtr f = no->last; f != nullptr; f = f->prev) pilha.push_back(f);
  }
  return false;
}

std::string TVozuXmlDocument::SaveToXml() const {
  xmlBufferPtr buf = xmlBufferCreate();
  if (buf == nullptr) throw EVozuXmlException(MensagemLibXml2());
  xmlSaveCtxtPtr ctxt = xmlSaveToBuffer(buf, "UTF-8", saveOptions_.Flags());
  if (ctxt == nullptr) {
    xmlBufferFree(buf);
    throw EVozuXmlException(MensagemLibXml2());
  }
  const long gravado = xmlSaveDoc(ctxt, handle_);
  const int fechado = xmlSaveClose(ctxt);
  if (gravado == -1 || fechado == -1) {
    xmlBufferFree(buf);
    throw EVozuXmlException(MensagemLibXml2());
  }
  std::string r(reinterpret_cast<const char*>(xmlBufferContent(buf)), static_cast<size_t>(xmlBufferLength(buf)));
  xmlBufferFree(buf);
  return r;
}

}  // namespace vero::documents
