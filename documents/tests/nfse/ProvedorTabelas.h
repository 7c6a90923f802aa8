#pragma once
// For the own-layout tests: the provider of code tables and an outline
// of a document read by Python's parser (one "path=text" line per element, in document order).

#include <gtest/gtest.h>

#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "documents/tests/nfse/ProvedorABRASF.h"
#include "documents/tests/nfse/ProvedorCodigos.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {

// Every element as "a/b/c=text" (text trimmed; the root's name first, no
// namespace), by Python's own XML parser.
inline std::vector<std::string> Contorno(const std::string& xml) {
  vero::testsupport::TToolSandbox dir("nfse-contorno");
  dir.Write("doc.xml", xml);
  const auto r = dir.Run(
      "python3 -c \"import sys,xml.etree.ElementTree as E\n"
      "def w(e,p):\n"
      "  n=p+('/' if p else '')+e.tag.split('}')[-1]\n"
      "  print(n+'='+(e.text or '').strip())\n"
      "  [w(c,n) for c in e]\n"
      "w(E.parse('doc.xml').getroot(),'')\" 2>&1");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  std::vector<std::string> linhas;
  std::istringstream in(r.output);
  for (std::string l; std::getline(in, l);) linhas.push_back(l);
  return linhas;
}

// The lines of the outline under one path prefix ("nfse/tomador/").
inline std::vector<std::string> ContornoDe(const std::vector<std::string>& contorno, const std::string& prefixo) {
  std::vector<std::string> r;
  for (const std::string& l : contorno)
    if (l.rfind(prefixo, 0) == 0) r.push_back(l.substr(prefixo.size()));
  return r;
}

}  // namespace vero::documents::nfse::testes
