#pragma once
// For the ABRASF 1.00 layout tests: a provider with the base provider's
// own code texts ("1" withheld, "2" not withheld, ...), the RPS namespace
// of the ABRASF schema, ";" as line break and "id" as the Id attribute
// (as that schema names it); and the two judges, xmllint's schema verdict
// and the lines two documents differ in after canonicalisation.

#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeXConversao.h"
#include "documents/nfse/VozuNFSeXWriter.h"
#include "documents/nfse/providers/VozuNFSeXProvider.h"
#include "documents/tests/nfse/ProvedorFalso.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {

inline const std::string kNameSpaceABRASF = "http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd";

class TProvedorABRASF : public TProvedorFalso {
 public:
  explicit TProvedorABRASF(const std::string& NameSpace = kNameSpaceABRASF) {
    Geral.QuebradeLinha = ";";
    Geral.NomeAtributoId = "id";
    MsgDados.XmlRps.NameSpace = NameSpace;
  }

#define VERO_PAR_NFSE(Nome, Tipo)                                                                    \
  std::string Nome##ToStr(Tipo t) override {                                                         \
    const TTabelaCodigos& tb = TabelaCodigosPadrao(TConversaoNFSe::Nome);                            \
    return VozuNFSeXConversao::EnumeradoToStrNFSe(static_cast<int>(t), tb.Codigos, tb.Valores);      \
  }                                                                                                  \
  Tipo StrTo##Nome(bool& Ok, const std::string& s) override {                                        \
    const TTabelaCodigos& tb = TabelaCodigosPadrao(TConversaoNFSe::Nome);                            \
    return static_cast<Tipo>(VozuNFSeXConversao::StrToEnumeradoNFSe(Ok, s, tb.Codigos, tb.Valores)); \
  }
#include "documents/nfse/VozuNFSeXParesCodigo.def"
#undef VERO_PAR_NFSE
};

inline std::string Alertas(const TNFSeWClass& w) {
  std::string r;
  for (int i = 0; i < w.ListaDeAlertas().Count(); ++i) r += w.ListaDeAlertas()[i] + "\n";
  return r;
}

// xmllint's verdict (empty when the document passes).
inline std::string Esquema(const std::string& xml, const std::string& xsd) {
  vero::testsupport::TToolSandbox dir("nfse-abrasf1");
  dir.Write("doc.xml", xml);
  const auto r = dir.Run("xmllint --noout --schema '" + xsd + "' doc.xml 2>&1");
  return r.exitCode == 0 ? std::string() : r.output + "\n" + xml;
}

// The lines that differ after xmllint --c14n (blank text between tags
// dropped), one element per line: "-" the first, "+" the second.
inline std::vector<std::string> Diferencas(const std::string& original, const std::string& escrito) {
  vero::testsupport::TToolSandbox dir("nfse-abrasf1");
  dir.Write("a.xml", original);
  dir.Write("b.xml", escrito);
  const auto r = dir.Run(
      "for f in a b; do xmllint --noblanks --c14n $f.xml | sed 's/></>\\n</g' > $f.txt || exit 9; done; "
      "diff -U0 a.txt b.txt | grep -v '^\\(---\\|+++\\|@@\\)'; true");
  std::vector<std::string> linhas;
  size_t inicio = 0;
  for (size_t p = r.output.find('\n'); p != std::string::npos; p = r.output.find('\n', inicio)) {
    if (p > inicio) linhas.push_back(r.output.substr(inicio, p - inicio));
    inicio = p + 1;
  }
  return linhas;
}

}  // namespace vero::documents::nfse::testes
