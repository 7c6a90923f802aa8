#pragma once
// Canonical XML 1.0 (inclusive, without comments) of an element of a
// libxml2 tree, with one subtree left out (the enveloped signature), as a
// verifier computes a signed element's digest. It writes the text in one
// pass over the tree, where libxml2's canonicaliser builds lists for every
// element. Only what a signed fiscal document holds is rendered here: for
// anything else (a DTD, processing instructions or entity references below
// the element, xml: attributes above it, odd characters in namespace
// names) it answers false and the caller uses libxml2's canonicaliser.

#include <string>

struct _xmlDoc;
struct _xmlNode;

namespace vero::documents {

bool CanonizarInclusivo(_xmlDoc* ADoc, _xmlNode* AApice, _xmlNode* AExcluido, std::string& ATexto);

}  // namespace vero::documents
