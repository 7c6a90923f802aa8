#pragma once
// Small text routines every document family uses around XML: escaping and
// restoring tags, CDATA, blanks between tags, namespace prefixes, answer
// texts, Booleans and the cleaning of field texts. Replacements are
// case-sensitive and replace every occurrence.

#include <string>
#include <string_view>
#include <vector>

namespace vero::documents {

std::string EscaparTags(std::string_view AXML);
std::string RestaurarTags(std::string_view AXML);
std::string IncluirCDATA(std::string_view aXML);
std::string RemoverCDATA(std::string_view aXML);
std::string RemoverEspacosEntreTags(std::string_view aXML);
// Drops each prefix from start and end tags ("<ns2:" and "</ns2:");
// attributes and namespace declarations stay.
std::string RemoverPrefixos(std::string_view aXML, const std::vector<std::string>& APrefixos);
std::string RemoverPrefixosDesnecessarios(std::string_view aXML);
std::string LimparTextoRetorno(std::string_view aXML);
// "True" when the text is "true" in any letter case, else "False".
std::string NormalizarBooleano(std::string_view aValor);
std::string TratarTextoCampo(bool RetirarEspacos, std::string_view aTexto, bool RetirarAcentos,
                             bool SubstituirQuebrasLinha, std::string_view QuebraDeLinha);
// The same rules applied to the text in place; text they would leave as it
// is stays untouched, with no copy made.
void TratarTextoCampoEm(std::string& Texto, bool RetirarEspacos, bool RetirarAcentos, bool SubstituirQuebrasLinha,
                        std::string_view QuebraDeLinha);

}  // namespace vero::documents
