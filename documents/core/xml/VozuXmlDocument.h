#pragma once
// A thin object layer over a libxml2 tree. Every element, attribute and
// namespace definition the program touches has a wrapper that owns it: a
// node wrapper owns its libxml2 node, its child wrappers, its attribute
// wrappers and its namespace wrappers, and freeing it frees that subtree.
// Wrapping a libxml2 node wraps its whole subtree at once, in document
// order, text nodes included.
//
// The libxml2 handles are public for the signing code, which canonicalises
// and changes the tree through libxml2 itself; whatever it frees or moves
// must not be a node some wrapper owns.

#include <cstdint>
#include <initializer_list>
#include <new>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/runtime/Exceptions.h"

struct _xmlDoc;
struct _xmlNode;
struct _xmlAttr;
struct _xmlNs;

namespace vero::documents {

class EVozuXmlException : public vero::rtl::Exception {
 public:
  using vero::rtl::Exception::Exception;
};

// libxml2's save flags, by their own values.
enum class TVozuXmlSaveOption : int {
  XML_SAVE_FORMAT = 1,
  XML_SAVE_NO_DECL = 2,
  XML_SAVE_NO_EMPTY = 4,
  XML_SAVE_AS_XML = 32,
};

// A set of save flags; the word handed to libxml2 is the sum of the members.
class TVozuXmlSaveOptions {
 public:
  TVozuXmlSaveOptions() = default;
  TVozuXmlSaveOptions(std::initializer_list<TVozuXmlSaveOption> membros);
  bool Contains(TVozuXmlSaveOption o) const { return (flags_ & static_cast<int>(o)) != 0; }
  void Include(TVozuXmlSaveOption o) { flags_ |= static_cast<int>(o); }
  void Exclude(TVozuXmlSaveOption o) { flags_ &= ~static_cast<int>(o); }
  int Flags() const { return flags_; }
  bool operator==(const TVozuXmlSaveOptions&) const = default;

 private:
  int flags_ = 0;
};

class TVozuXmlDocument;
class TVozuXmlNode;
// One block holding every wrapper of a parsed tree, kept by its document.
struct TVozuXmlArena;

// The wrappers of one kind below a node, in document order; the list owns
// them. Iterating gives the wrappers themselves.
template <typename T>
class TVozuXmlList {
 public:
  class iterator {
   public:
    explicit iterator(T* const* p) : p_(p) {}
    T* operator*() const { return *p_; }
    iterator& operator++() {
      ++p_;
      return *this;
    }
    bool operator==(const iterator&) const = default;

   private:
    T* const* p_;
  };

  int Count() const { return static_cast<int>(count_); }
  // From 0; EListError outside the list.
  T* Items(int index) const;
  T* operator[](int index) const { return Items(index); }
  iterator begin() const { return iterator(items_); }
  iterator end() const { return iterator(items_ + count_); }

  TVozuXmlList() = default;
  ~TVozuXmlList();
  TVozuXmlList(const TVozuXmlList&) = delete;
  TVozuXmlList& operator=(const TVozuXmlList&) = delete;

 protected:
  friend class TVozuXmlNode;
  // Room for ANumero wrappers taken from a parsed tree's block.
  void Reservar(size_t ANumero, TVozuXmlArena* Arena);
  void Add(std::unique_ptr<T> item);
  // Last first, as each wrapper takes its libxml2 part out of the tree.
  void Clear();
  T* Ultimo() const { return items_[count_ - 1]; }

  T** items_ = nullptr;
  uint32_t count_ = 0;
  uint32_t capacidade_ : 31 = 0;
  // The room is the heap's (grown past what the block gave), not the block's.
  uint32_t naHeap_ : 1 = 0;
};

class TVozuXmlNamespace {
 public:
  // Takes ownership of the definition, which is in Owner's list.
  TVozuXmlNamespace(TVozuXmlNode* Owner, _xmlNs* Handle);
  // Takes the definition out of the element's list and frees it.
  ~TVozuXmlNamespace();
  TVozuXmlNamespace(const TVozuXmlNamespace&) = delete;
  TVozuXmlNamespace& operator=(const TVozuXmlNamespace&) = delete;

  static void operator delete(TVozuXmlNamespace* p, std::destroying_delete_t);

  TVozuXmlNode* Owner() const { return owner_; }
  _xmlNs* Handle() const { return handle_; }
  std::string Prefixo() const;
  std::string URI() const;

 private:
  friend class TVozuXmlNode;
  TVozuXmlNode* owner_;
  _xmlNs* handle_;
  bool naArena_ = false;
};

class TVozuXmlAttribute {
 public:
  TVozuXmlAttribute(TVozuXmlNode* Owner, _xmlAttr* Handle);
  // Removes the attribute from its element.
  ~TVozuXmlAttribute();
  TVozuXmlAttribute(const TVozuXmlAttribute&) = delete;
  TVozuXmlAttribute& operator=(const TVozuXmlAttribute&) = delete;
  // A wrapper placed in its document's block is only destroyed; the block
  // goes with the document.
  static void operator delete(TVozuXmlAttribute* p, std::destroying_delete_t);

  TVozuXmlNode* Owner() const { return owner_; }
  _xmlAttr* Handle() const { return handle_; }
  std::string Name() const;
  std::string Content() const;

 private:
  friend class TVozuXmlNode;
  TVozuXmlNode* owner_;
  _xmlAttr* handle_;
  bool naArena_ = false;
};

class TVozuXMLNodeList : public TVozuXmlList<TVozuXmlNode> {
 public:
  // By qualified name, exactly.
  TVozuXmlNode* Find(std::string_view Name) const;
  std::vector<TVozuXmlNode*> FindAll(std::string_view Name) const;
  // By local name (prefix ignored); the readers' look-ups.
  TVozuXmlNode* FindLocal(std::string_view Name) const;
  std::vector<TVozuXmlNode*> FindAllLocal(std::string_view Name) const;
  // By local name within a namespace, whatever prefix the document gave it.
  TVozuXmlNode* FindLocal(std::string_view Name, std::string_view NamespaceURI) const;
};

class TVozuXMLNamespaceList : public TVozuXmlList<TVozuXmlNamespace> {};

class TVozuXMLAttributeList : public TVozuXmlList<TVozuXmlAttribute> {
 public:
  TVozuXmlAttribute* Find(std::string_view Name) const;
};

class TVozuXmlNode {
 public:
  // Takes ownership of the libxml2 node and wraps its subtree.
  TVozuXmlNode(TVozuXmlDocument* Document, _xmlNode* Handle);
  // Frees the children, attributes and namespace definitions, then takes
  // the node out of the tree and frees it.
  ~TVozuXmlNode();
  TVozuXmlNode(const TVozuXmlNode&) = delete;
  TVozuXmlNode& operator=(const TVozuXmlNode&) = delete;
  static void operator delete(TVozuXmlNode* p, std::destroying_delete_t);

  TVozuXmlDocument* Document() const { return document_; }
  _xmlNode* Handle() const { return handle_; }

  // Qualified name, prefix included.
  std::string Name() const;
  // The part after the first ":", or the whole name.
  std::string LocalName() const;
  // The part before the first ":", or empty.
  std::string Prefix() const;
  // The URI of the element's namespace (the one its prefix, or the default
  // one, is bound to where it stands); empty for none.
  std::string NamespaceURI() const;
  // The text of the node and all its descendants.
  std::string Content() const;
  std::string AsString() const { return Content(); }
  // The node as XML text, not indented.
  std::string OuterXml() const;
  std::string InnerXml() const;

  // Appends text; a text holding "<![CDATA[" adds the part between it and
  // the next "]]>" as a CDATA child instead, and the rest is dropped.
  void SetContent(std::string_view Value);
  // Attaches the node as the last child; returns it (null for null). A node
  // of another document, which must still be there, takes copies of the
  // names and texts it shared through that document's dictionary.
  TVozuXmlNode* AppendChild(std::unique_ptr<TVozuXmlNode> Node);
  TVozuXmlNode* AddChild(std::string_view Name, std::string_view NamespaceURI = "", std::string_view Prefix = "");
  TVozuXmlAttribute* SetAttribute(std::string_view Name, std::string_view Value);
  // Declares a namespace on the node (a default one when the prefix is
  // blank); the node's own name is left as it is.
  TVozuXmlNamespace* SetNamespace(std::string_view NamespaceURI, std::string_view Prefix = "");

  const TVozuXMLNamespaceList& Namespaces() const { return namespaces_; }
  const TVozuXMLNodeList& ChildNodes() const { return childNodes_; }
  const TVozuXMLAttributeList& Attributes() const { return attributes_; }

  // Decimal codes read as integers with implied decimals.
  bool FloatIsIntString() const { return floatIsIntString_; }
  void SetFloatIsIntString(bool value) { floatIsIntString_ = value; }

 private:
  friend class TVozuXmlDocument;
  // Wraps the subtree with every wrapper placed in the block. Montado: the
  // child elements are wrapped already, each wrapper in its node's _private.
  TVozuXmlNode(TVozuXmlDocument* Document, _xmlNode* Handle, TVozuXmlArena* Arena, bool Montado = false);
  void Envolver(TVozuXmlArena* Arena, bool Montado);
  void SetDocument(TVozuXmlDocument* document);

  TVozuXmlDocument* document_;
  _xmlNode* handle_;
  TVozuXMLNamespaceList namespaces_;
  TVozuXMLNodeList childNodes_;
  TVozuXMLAttributeList attributes_;
  bool floatIsIntString_ = false;
  bool naArena_ = false;
  // The libxml2 node still hangs under the parent wrapper's: freed with it.
  bool comOPai_ = false;
};

class TVozuXmlDocument {
 public:
  // With a root name the document gets that root, and with a namespace URI
  // the namespace is declared on it.
  explicit TVozuXmlDocument(std::string_view RootName = "", std::string_view NamespaceURI = "",
                            std::string_view Prefix = "");
  ~TVozuXmlDocument();
  TVozuXmlDocument(const TVozuXmlDocument&) = delete;
  TVozuXmlDocument& operator=(const TVozuXmlDocument&) = delete;

  _xmlDoc* Handle() const { return handle_; }

  TVozuXmlNode* Root() const { return root_.get(); }
  // Frees the previous root (and its subtree); the node becomes the root.
  void SetRoot(std::unique_ptr<TVozuXmlNode> Node);
  void Clear();

  // Detached nodes of this document; they belong to the caller until they
  // are appended or made the root.
  std::unique_ptr<TVozuXmlNode> CreateElement(std::string_view Name, std::string_view NamespaceURI = "",
                                              std::string_view Prefix = "");
  std::unique_ptr<TVozuXmlNode> CreateCDATA(std::string_view Text);

  // Replaces the tree by the parsed text; a text that does not parse leaves
  // the tree as it was.
  void LoadFromXml(std::string_view Xml);
  // The whole document as UTF-8 text.
  std::string SaveToXml() const;

  // The tree as parsed cut down to ANo's subtree, ANo the root: what
  // LoadFromXml of ANo's OuterXml gives, without the parse. False, and
  // nothing changed, unless the tree is as the parser left it, holds no DTD
  // and every namespace the subtree uses is declared in it.
  bool ReduzirA(TVozuXmlNode* ANo);
  // Takes ADe's tree in place of its own, as LoadFromXml would, keeping its
  // save options; ADe is left empty.
  void TomarArvore(TVozuXmlDocument& ADe);
  // Replaces the tree by a copy of ANo's subtree (ANo may be of another
  // document): what LoadFromXml of ANo's OuterXml gives, without the text.
  // False, and nothing changed, when a copy could not give that: a prefix
  // declared above ANo, or a node of a kind the copy does not make.
  bool CopiarDe(const TVozuXmlNode& ANo);
  // Whether an element of the tree has a local name AProcurado accepts.
  bool TemElemento(const std::function<bool(std::string_view)>& AProcurado) const;

  const TVozuXmlSaveOptions& SaveOptions() const { return saveOptions_; }
  void SetSaveOptions(const TVozuXmlSaveOptions& value) { saveOptions_ = value; }

 private:
  _xmlDoc* handle_ = nullptr;
  // Declared before the root: freed after every wrapper in it.
  std::unique_ptr<TVozuXmlArena> arena_;
  std::unique_ptr<TVozuXmlNode> root_;
  TVozuXmlSaveOptions saveOptions_;
  // The parsed tree as the parser left it: every wrapper in the block and
  // nothing added through them, so the libxml2 document frees it all in one
  // call and the wrappers go with the block, none of them visited.
  bool arvoreIntacta_ = false;

  friend class TVozuXmlNode;
  // The root and its subtree freed, walking the wrappers only when some of
  // them hold more than the block gave.
  void SoltarRaiz();
  static void AoFecharElemento(void* AMontagem, _xmlNode* AElemento);
};

}  // namespace vero::documents
