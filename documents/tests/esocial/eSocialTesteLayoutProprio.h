#pragma once
// The periodic events no S-1.x schema covers: signing them ends in the
// missing error schema of the version's folder, and the signed text is
// judged against a schema of our own written from the event's layout
// (testdata/esocial-periodicos/) and by xmlsec1.

#include <gtest/gtest.h>

#include <exception>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "documents/tests/esocial/eSocialTesteCaminhos.h"
#include "documents/tests/esocial/eSocialTesteEvento.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::esocial::teste {

// The failure every signing of such an event ends in.
inline std::string FaltaSchemaErro(TVersaoeSocial v) {
  return "Arquivo \r\n" + kSchemasEvento + NomeVersao(v) + "/Erro-" + NomeVersao(v) + ".xsd\r\nNão encontrado";
}

// Signs the event's XML; the event keeps its signed text.
template <typename E>
void AssinarSemSchema(E& evento, TVersaoeSocial v) {
  try {
    evento.SetXML(std::string(evento.XML()));
    ADD_FAILURE() << "validated without a schema";
  } catch (const std::exception& x) {
    EXPECT_EQ(std::string(x.what()), FaltaSchemaErro(v));
  }
}

// Reads the INI into the event, which signs it.
template <typename E>
void LerIniSemSchema(E& evento, const std::string& ini, TVersaoeSocial v) {
  try {
    evento.LerArqIni(ini);
    ADD_FAILURE() << "validated without a schema";
  } catch (const std::exception& x) {
    EXPECT_EQ(std::string(x.what()), FaltaSchemaErro(v));
  }
}

// The signed event against our schema of `raiz`, its namespace carrying
// the version, and its signature by xmlsec1. Empty when both pass.
inline std::string JulgarLayoutProprio(const std::string& assinado, const std::string& raiz, TVersaoeSocial v) {
  std::ifstream in(std::string(VERO_TESTDATA_DIR) + "/esocial-periodicos/" + raiz + ".xsd");
  std::stringstream lido;
  lido << in.rdbuf();
  std::string xsd = lido.str();
  if (xsd.empty()) return "schema " + raiz + " not found";
  for (size_t p = xsd.find("v_S_01_03_00"); p != std::string::npos; p = xsd.find("v_S_01_03_00", p + 1))
    xsd.replace(p, 12, NomeVersao(v));
  vero::testsupport::TToolSandbox pasta("esocial-layout-proprio");
  pasta.Write("evento.xsd", xsd);
  pasta.Write("evento.xml", assinado);
  std::string falhas;
  const auto esquema = pasta.Run("xmllint --noout --schema evento.xsd evento.xml 2>&1");
  if (esquema.exitCode != 0) falhas += esquema.output;
  return falhas + JulgarEvento(assinado, raiz);
}

inline std::vector<std::string> Alertas(const TeSocialEvento& e) {
  std::vector<std::string> r;
  for (int i = 0; i < e.Gerador().ListaDeAlertas().Count(); ++i) r.push_back(e.Gerador().ListaDeAlertas()[i]);
  return r;
}

}  // namespace vero::documents::esocial::teste
