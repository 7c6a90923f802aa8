#pragma once
// XML text routines shared by the signing code and the document families:
// the empty Signature element the signer fills in, the identifier of the
// element to sign, whether a message is signed, re-wrapping an element with
// its namespace, and the technical-responsible hash.

#include <string>
#include <string_view>

#include "documents/core/xml/DFeSSLTipos.h"

namespace vero::documents {

// The empty Signature element as one text. IdSignature and
// IdSignatureValue go verbatim into the start tags of Signature and
// SignatureValue; an empty URI gives Reference URI="".
std::string MontarEsqueletoAssinatura(std::string_view URI, bool IncluirCertificado, std::string_view IdSignature,
                                      TSSLDgst Digest, std::string_view IdSignatureValue, bool C14NExclusiva);

// The value of the identifier attribute (IdAttr, "Id" when empty) at or
// after the start of the element docElement (the text's start when empty);
// empty when either is missing. Raises EVozuDFeException when the value is
// not between double quotes.
std::string ExtrairURI(std::string_view AXML, std::string_view docElement = "", std::string_view IdAttr = "");

bool XmlEstaAssinado(std::string_view AXML);

// The text's declaration followed by the element, with its own namespace
// declaration or with ANamespace; empty when the element is not there.
std::string IncluirNamespaceTag(std::string_view AXML, std::string_view ATag, std::string_view ANamespace);

// Base64 of the SHA-1 of the CSRT followed by the access key.
std::string CalcularHashCSRT(std::string_view ACSRT, std::string_view AChave);

}  // namespace vero::documents
