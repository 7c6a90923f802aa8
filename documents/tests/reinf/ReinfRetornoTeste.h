#pragma once
// What the tests of the answer readers share: the answers written for them
// (testdata/xsd-reinf/retornos), an independent reading of the same text
// through libxml2's XPath, the schema judge and small text helpers.

#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::reinf::teste {

inline const std::string kRetornos = std::string(VERO_TESTDATA_DIR) + "/xsd-reinf/retornos/";
inline const std::string kEsquemasReinf = std::string(VERO_TESTDATA_DIR) + "/xsd-reinf/";

inline std::string Retorno(const std::string& nome) { return vero::testsupport::ReadWholeFile(kRetornos + nome); }

// An event file as the answers carry it: without its declaration and its
// last line end.
inline std::string SemDeclaracao(std::string texto) {
  if (texto.rfind("<?xml", 0) == 0) texto.erase(0, texto.find("?>") + 2);
  while (!texto.empty() && (texto.front() == '\n' || texto.front() == '\r')) texto.erase(0, 1);
  while (!texto.empty() && (texto.back() == '\n' || texto.back() == '\r')) texto.pop_back();
  return texto;
}

// "a/b[2]/c" as a path of local names from the document element.
inline std::string Caminho(const std::string& passos) {
  std::string x = "/*";
  size_t i = 0;
  while (i <= passos.size()) {
    const auto j = std::min(passos.find('/', i), passos.size());
    const std::string passo = passos.substr(i, j - i);
    const auto colchete = passo.find('[');
    const auto arroba = passo.rfind('@', 0) == 0;
    x += arroba ? "/" + passo
                : "/*[local-name()='" + passo.substr(0, colchete) + "']" +
                      (colchete == std::string::npos ? "" : passo.substr(colchete));
    i = j + 1;
  }
  return x;
}

class TXPath {
 public:
  explicit TXPath(const std::string& texto)
      : doc_(xmlReadMemory(texto.data(), static_cast<int>(texto.size()), "r.xml", nullptr, XML_PARSE_NONET),
             xmlFreeDoc) {
    if (!doc_) throw std::runtime_error("XML ilegível");
  }
  std::string Texto(const std::string& expr) const {
    std::unique_ptr<xmlXPathContext, decltype(&xmlXPathFreeContext)> ctx(xmlXPathNewContext(doc_.get()),
                                                                         xmlXPathFreeContext);
    std::unique_ptr<xmlXPathObject, decltype(&xmlXPathFreeObject)> r(
        xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(("string(" + expr + ")").c_str()), ctx.get()),
        xmlXPathFreeObject);
    if (!r) throw std::runtime_error("XPath inválido: " + expr);
    return reinterpret_cast<const char*>(r->stringval);
  }
  // The text of the first node of the path.
  std::string Campo(const std::string& passos) const { return Texto(Caminho(passos)); }
  // An amount written with the decimal comma; 0 when absent.
  double Valor(const std::string& passos) const {
    std::string t = Campo(passos);
    for (char& c : t)
      if (c == ',') c = '.';
    return t.empty() ? 0 : std::stod(t);
  }
  int Conta(const std::string& passos) const { return std::stoi(Texto("count(" + Caminho(passos) + ")")); }

 private:
  std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> doc_;
};

// The date-time up to the seconds, as the answers write it.
inline std::string AteSegundos(vero::rtl::TDateTime v) {
  if (v == 0) return {};
  int a, m, d, h, n, s, ms;
  vero::rtl::DecodeDateTime(v, a, m, d, h, n, s, ms);
  char b[32];
  std::snprintf(b, sizeof b, "%04d-%02d-%02dT%02d:%02d:%02d", a, m, d, h, n, s);
  return b;
}

// xmllint's verdict on the text under a schema of xsd-reinf/; empty when valid.
inline std::string Xmllint(const std::string& esquema, const std::string& xml) {
  vero::testsupport::TToolSandbox caixa("reinf-ret");
  caixa.Write("r.xml", xml);
  const auto r = caixa.Run("xmllint --nonet --noout --schema '" + kEsquemasReinf + esquema + "' r.xml 2>&1");
  return r.exitCode == 0 ? "" : r.output;
}

// xmlsec1's verdict on the signature that is a child of the document element
// (the answer's own, not the events' inside it), over the element's "id";
// empty when it verifies against the test certificate.
inline std::string VerificarAssinatura(const std::string& xml, const std::string& elemento) {
  vero::testsupport::TToolSandbox caixa("reinf-ret-ass");
  caixa.Write("r.xml", xml);
  const std::string pfx = std::string(VERO_TESTDATA_DIR) +
                          "/test-certs/nfephp-org+sped-nfe/tests/fixtures/certs/"
                          "novo_cert_cnpj_06157250000116_senha_minhasenha.pfx";
  const auto cert = caixa.Run("openssl pkcs12 -in '" + pfx + "' -passin pass:minhasenha -nokeys -clcerts -out c.pem 2>&1 || " +
                              "openssl pkcs12 -legacy -in '" + pfx + "' -passin pass:minhasenha -nokeys -clcerts -out c.pem 2>&1");
  if (cert.exitCode != 0) return cert.output;
  const auto r = caixa.Run("xmlsec1 --verify --node-xpath \"/*/*[local-name()='Signature']\" --id-attr:id " + elemento +
                           " --trusted-pem c.pem r.xml 2>&1");
  return r.exitCode == 0 ? "" : r.output;
}

inline std::string Trocar(std::string texto, const std::string& de, const std::string& para) {
  const auto p = texto.find(de);
  if (p == std::string::npos) throw std::runtime_error("trecho ausente: " + de);
  return texto.replace(p, de.size(), para);
}

}  // namespace vero::documents::reinf::teste
