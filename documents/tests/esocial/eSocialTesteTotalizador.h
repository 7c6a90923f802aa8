#pragma once
// What the totalizer tests share: the hand-made fixtures, signed with the
// test certificate and judged by xmllint and xmlsec1 before they are read,
// and dates shown as the XML writes them.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::esocial::teste {

inline std::string Fixture(const std::string& nome) {
  return vero::testsupport::ReadWholeFile(std::string(VERO_TESTDATA_DIR) + "/xsd-esocial/totalizadores/" + nome);
}

// The fixture signed; the test fails unless the schema of its layout and
// xmlsec1 accept it.
inline std::string Assinado(const std::string& nome, const std::string& evento, const std::string& versao) {
  TDonoEventoDeTeste dono;
  const std::string assinado = dono.ssl.Assinar(Fixture(nome), "eSocial", evento, "", "", "", "ID", "");
  EXPECT_EQ(JulgarEvento(assinado, evento, versao + "/" + evento + "-" + versao + ".xsd"), "") << nome;
  return assinado;
}

inline std::string Dia(vero::rtl::TDateTime v) {
  if (v == 0) return {};
  int a, m, d;
  vero::rtl::DecodeDate(v, a, m, d);
  char b[16];
  std::snprintf(b, sizeof b, "%04d-%02d-%02d", a, m, d);
  return b;
}

// The text with every `de` replaced.
inline std::string Trocado(std::string s, const std::string& de, const std::string& para) {
  for (auto p = s.find(de); p != std::string::npos; p = s.find(de, p + para.size())) s.replace(p, de.size(), para);
  return s;
}

}  // namespace vero::documents::esocial::teste
