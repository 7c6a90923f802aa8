#pragma once
// Two XML texts compared node by node: each put in xmllint's canonical form
// and flattened into one line per leaf and per attribute, in document
// order ("/MDFe/infMDFe/ide/cUF=41"); the lines one side lacks are the
// differences.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "documents/core/xml/VozuXmlDocument.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::mdfe::teste {

inline void Achatar(const TVozuXmlNode* no, const std::string& pai, std::vector<std::string>& linhas) {
  const std::string caminho = pai + "/" + no->LocalName();
  for (int i = 0; i < no->Attributes().Count(); ++i)
    linhas.push_back(caminho + "@" + no->Attributes()[i]->Name() + "=" + no->Attributes()[i]->Content());
  bool temFilho = false;
  for (int i = 0; i < no->ChildNodes().Count(); ++i) {
    const TVozuXmlNode* f = no->ChildNodes()[i];
    // libxml2 names its text nodes "text"; the layout has no such element.
    if (f->Name() == "text") continue;
    temFilho = true;
    Achatar(f, caminho, linhas);
  }
  if (!temFilho) linhas.push_back(caminho + "=" + no->Content());
}

inline std::vector<std::string> Canonico(const vero::testsupport::TToolSandbox& caixa, const std::string& xml) {
  caixa.Write("c14n.xml", xml);
  const auto r = caixa.Run("xmllint --nonet --c14n c14n.xml");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  TVozuXmlDocument doc;
  doc.LoadFromXml(r.output);
  std::vector<std::string> linhas;
  Achatar(doc.Root(), "", linhas);
  return linhas;
}

// "-" only in the first, "+" only in the second, each line once per
// surplus, sorted.
inline std::vector<std::string> Diferencas(const std::vector<std::string>& antes,
                                           const std::vector<std::string>& depois) {
  std::map<std::string, int> conta;
  for (const std::string& l : antes) ++conta[l];
  for (const std::string& l : depois) --conta[l];
  std::vector<std::string> r;
  for (const auto& [linha, n] : conta) {
    for (int i = 0; i < n; ++i) r.push_back("-" + linha);
    for (int i = 0; i > n; --i) r.push_back("+" + linha);
  }
  std::sort(r.begin(), r.end());
  return r;
}

inline std::string Juntar(const std::vector<std::string>& linhas) {
  std::string t;
  for (const std::string& l : linhas) t += l + "\n";
  return t;
}

}  // namespace vero::documents::mdfe::teste
