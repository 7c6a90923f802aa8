#pragma once
// The program's hold on libxml2: one initialisation for the process, the
// clean-up at program end, the one way outside XML is parsed into a tree
// here, and the walk that places each element of a text without one.
//
// libxml2 is linked, so every entry point is there; what remains of a
// binding is the once-only start, guarded by a lock, and the parse settings.
// libxml2's process-wide defaults (entity substitution, external DTD
// loading, output indentation, empty tags) are never changed: a document
// read with entity substitution on may pull in local files through its
// entities, and other code in the process relies on the defaults.
//
// The libxml2 types are only named here; code that works on the tree
// includes <libxml/tree.h> itself.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct _xmlDoc;
struct _xmlNode;

namespace vero::documents {

// Initialises libxml2 on the first call (once for the process, under a
// lock); true when the library is ready, which a linked library always is.
bool InitLibXml2Interface();

// libxml2's own clean-up; the program calls it at its end, when nothing
// uses libxml2 any more. A later InitLibXml2Interface starts it again.
void DestroyLibXml2Interface();

// Whether InitLibXml2Interface has run, without running it.
bool LibXml2Carregada();

// Parses an XML text the way every document of the program is read: no
// network access, entities not substituted (an entity reference stays a
// reference, its text is never read from outside), no DTD loaded, nothing
// printed. The caller owns the result (xmlFreeDoc); null when the text
// does not parse, with the reason in UltimoErroLibXml2.
_xmlDoc* LerXmlLibXml2(std::string_view Texto);

// Called with each element of the tree once its end tag is read, its
// children and attributes in place, while its nodes are fresh in memory.
// Not called for elements of an entity's text.
using TAoFecharElemento = void (*)(void* AContexto, _xmlNode* AElemento);

// LerXmlLibXml2, telling AoFechar of each element as it is completed.
_xmlDoc* LerXmlLibXml2(std::string_view Texto, TAoFecharElemento AoFechar, void* AContexto);

// The message of libxml2's last error on this thread, without its final
// line break; empty when there is none.
std::string UltimoErroLibXml2();

// One element of a text as the parser saw it: its local name, the URI of
// its namespace (empty for none) and where its content lies in the text,
// as byte offsets [Inicio, Fim) between the end of its start tag and the
// start of its end tag (both at the start tag's end for an empty element).
struct TElementoLocalizado {
  std::string NomeLocal;
  std::string URI;
  size_t Inicio = 0;
  size_t Fim = 0;
};

// Every element of a text, in document order, found by the parser with the
// settings of LerXmlLibXml2, so that its content can be cut from the text
// byte for byte. Null when the text does not parse, or when a content could
// not be placed in it: a text in another encoding than UTF-8, which the
// parser converts, or elements that come from an entity.
std::optional<std::vector<TElementoLocalizado>> LocalizarElementosLibXml2(std::string_view Texto);

// Whether an element of the text has a local name AProcurado accepts, the
// parse stopping at the first one. Null when none has and the text would
// give LocalizarElementosLibXml2 no list.
std::optional<bool> ProcurarElementoLibXml2(std::string_view Texto,
                                            const std::function<bool(std::string_view)>& AProcurado);

}  // namespace vero::documents
