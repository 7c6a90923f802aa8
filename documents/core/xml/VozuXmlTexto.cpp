#include "documents/core/xml/VozuXmlTexto.h"

#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents {

namespace {


std::string Troca(std::string_view s, std::string_view de, std::string_view para) {
  return vero::rtl::StringReplace(s, de, para, vero::rtl::rfReplaceAll);
}

// Replies are long and most passes find nothing: a pass that finds nothing
// copies nothing.
bool TrocaEm(std::string& s, std::string_view de, std::string_view para) {
  return vero::rtl::StringReplaceAllIn(s, de, para);
}

}  // namespace

std::string EscaparTags(std::string_view AXML) { return Troca(Troca(AXML, "<", "&lt;"), ">", "&gt;"); }

std::string RestaurarTags(std::string_view AXML) {
  return Troca(Troca(Troca(AXML, "&lt;", "<"), "&gt;", ">"), "&quot;", "\"");
}

std::string IncluirCDATA(std::string_view aXML) { return "<![CDATA[" + std::string(aXML) + "]]>"; }

std::string RemoverCDATA(std::string_view aXML) { return Troca(Troca(aXML, "<![CDATA[", ""), "]]>", ""); }

std::string RemoverEspacosEntreTags(std::string_view aXML) {
  std::string r = vero::foundation::ChangeLineBreak(aXML, "");
  for (;;) {
    const bool antes = TrocaEm(r, " <", "<");
    if (!TrocaEm(r, "> ", ">") && !antes) return r;
  }
}

std::string RemoverPrefixos(std::string_view aXML, const std::vector<std::string>& APrefixos) {
  // One pass, not two a prefix: after each "<" or "</" the prefixes come
  // off in the list's order, a later one from what an earlier one left,
  // as taking each off the whole text in turn would do.
  std::string r;
  r.reserve(aXML.size());
  size_t i = 0;
  while (i < aXML.size()) {
    const size_t menor = aXML.find('<', i);
    if (menor == std::string_view::npos) {
      r.append(aXML.substr(i));
      break;
    }
    size_t nome = menor + 1;
    if (nome < aXML.size() && aXML[nome] == '/') ++nome;
    r.append(aXML.substr(i, nome - i));
    for (const auto& p : APrefixos)
      if (!p.empty() && nome < aXML.size() && aXML[nome] == p[0] && aXML.substr(nome).starts_with(p))
        nome += p.size();
    i = nome;
  }
  return r;
}

std::string RemoverPrefixosDesnecessarios(std::string_view aXML) {
  static const std::vector<std::string> kPrefixos = {"ns1:", "ns2:", "ns3:", "ns4:", "ns5:", "tc:",
                                                     "ii:",  "p1:",  "nfse:", "m:",  "s01:"};
  return RemoverPrefixos(aXML, kPrefixos);
}

namespace {

// Whether a pass of LimparTextoRetorno could find anything: every pattern
// starts with a line break, a tab, "&" or "<b"/"</b". Without one, no pass
// changes the text, so none makes a later one match.
bool TemAlgoALimpar(std::string_view t) {
  for (size_t i = 0; i < t.size(); ++i) {
    const char c = t[i];
    if (c == '\n' || c == '\r' || c == '\t' || c == '&') return true;
    if (c == '<' && i + 1 < t.size() && (t[i + 1] == 'b' || (t[i + 1] == '/' && t.substr(i + 2, 1) == "b")))
      return true;
  }
  return false;
}

}  // namespace

std::string LimparTextoRetorno(std::string_view aXML) {
  if (!TemAlgoALimpar(aXML)) return std::string(aXML);
  std::string r = Troca(aXML, "\n", "");
  TrocaEm(r, "\n\n", "");
  for (const char* br : {"<br >", "<br>", "</br>"}) TrocaEm(r, br, ";");
  for (const char* fora : {"&#xD;", "&#xd;", "&amp;lt;", "&amp;gt;", "&#13;", "\t", "\n", "\r"}) TrocaEm(r, fora, "");
  return r;
}

std::string NormalizarBooleano(std::string_view aValor) {
  return vero::rtl::LowerCase(aValor) == "true" ? "True" : "False";
}

namespace {

// Printable ASCII with no doubled blank and no blank at either edge comes
// out of every rule as it went in; nearly every field is such text.
bool TextoJaLimpo(std::string_view t) {
  if (!t.empty() && (t.front() == ' ' || t.back() == ' ')) return false;
  char anterior = 'x';
  for (const char c : t) {
    if (c < ' ' || c > '~' || (c == ' ' && anterior == ' ')) return false;
    anterior = c;
  }
  return true;
}

}  // namespace

std::string TratarTextoCampo(bool RetirarEspacos, std::string_view aTexto, bool RetirarAcentos,
                             bool SubstituirQuebrasLinha, std::string_view QuebraDeLinha) {
  if (TextoJaLimpo(aTexto)) return std::string(aTexto);
  std::string r(aTexto);
  if (RetirarAcentos) r = vero::foundation::TiraAcentos(r);
  if (RetirarEspacos)
    while (r.find("  ") != std::string::npos) r = Troca(r, "  ", " ");
  if (SubstituirQuebrasLinha) r = vero::foundation::ChangeLineBreak(r, QuebraDeLinha);
  return vero::rtl::Trim(r);
}

void TratarTextoCampoEm(std::string& Texto, bool RetirarEspacos, bool RetirarAcentos, bool SubstituirQuebrasLinha,
                        std::string_view QuebraDeLinha) {
  if (TextoJaLimpo(Texto)) return;
  Texto = TratarTextoCampo(RetirarEspacos, Texto, RetirarAcentos, SubstituirQuebrasLinha, QuebraDeLinha);
}

}  // namespace vero::documents
