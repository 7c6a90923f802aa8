#pragma once
// Text-level XML and HTML routines used without building a document tree:
// character references, cutting an element's content out of an XML text,
// the XML declaration and the UTF-8 byte-order mark, encoding conversion of
// XML texts, HTML tag stripping and entities, RFC 3986 percent-encoding.
// Positions are 1-based; searches are case-sensitive unless said otherwise.

#include <string>
#include <string_view>
#include <vector>

namespace vero::foundation {

inline constexpr std::string_view CUTF8DeclaracaoXML = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

std::string ParseText(std::string_view Texto, bool Decode = true, bool IsUTF8 = true);
std::string LerTagXML(std::string_view AXML, std::string_view ATag, bool IgnoreCase = true);
std::string SeparaDados(std::string_view AString, std::string_view Chave, bool MantemChave = false,
                        bool PermitePrefixo = true, bool AIgnoreCase = true);
std::string SeparaDadosArray(const std::vector<std::string>& AArray, std::string_view AString,
                             bool MantemChave = false, bool PermitePrefixo = true, bool AIgnoreCase = true);
bool XMLDeclaraUTF8(std::string_view AXML);
std::string RemoverUTF8BOM(std::string_view AXML);
std::string ObtemDeclaracaoXML(std::string_view AXML);
std::string RemoverDeclaracaoXML(std::string_view AXML, bool aTodas = false);
std::string InserirDeclaracaoXMLSeNecessario(std::string_view AXML,
                                             std::string_view ADeclaracao = CUTF8DeclaracaoXML);
std::string ConverteXMLtoUTF8(std::string_view AXML);
std::string ConverteANSItoUTF8(std::string_view AXML);
std::string ConverteXMLtoNativeString(std::string_view AXML);
std::string StripHTML(std::string_view AHTMLString);
std::string FiltrarTextoXML(bool RetirarEspacos, std::string_view aTexto, bool RetirarAcentos = true,
                            bool SubstituirQuebrasLinha = true, std::string_view QuebraLinha = ";");
std::string ReverterFiltroTextoXML(std::string_view aTexto);
std::string GetNamedEntity(std::string_view Entity);
std::string DecodeHTMLEntities(std::string_view S);
std::string URLEncodeRFC3986(std::string_view S);
std::string URLDecodeRFC3986(std::string_view S);

}  // namespace vero::foundation
