#pragma once
// The program's hold on libxml2: one initialisation for the process, the
// clean-up at program end, and the one way outside XML is parsed here.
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

#include <string>
#include <string_view>

struct _xmlDoc;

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

// The message of libxml2's last error on this thread, without its final
// line break; empty when there is none.
std::string UltimoErroLibXml2();

}  // namespace vero::documents
