// The status and open-manifest requests: their exact text, and both
// judged by xmllint against the published schemas.

#include <gtest/gtest.h>

#include <string>

#include "documents/core/dfe/ConsultasDFe.h"
#include "documents/mdfe/ConsultasMDFe.h"
#include "documents/mdfe/MDFeClass.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::mdfe {
namespace {

const std::string kChave = "35240111222333000181580010000001231123456780";

std::string PastaEsquemas() {
  return std::string(VERO_TESTDATA_DIR) + "/xsd-mdfe/nfephp-org+sped-mdfe/schemes/PL_MDFe_300a/";
}

// xmllint's verdict on the text against one schema of the package.
void ConfereEsquema(const std::string& xml, const std::string& esquema) {
  vero::testsupport::TToolSandbox pasta("mdfe-consulta");
  pasta.Write("pedido.xml", xml);
  const auto r = pasta.Run("xmllint --noout --schema '" + PastaEsquemas() + esquema + "' pedido.xml");
  EXPECT_EQ(r.exitCode, 0) << pasta.Read("tool-err.txt") << xml;
}

TEST(ConsSitMDFe, TextoDeUmaLinhaNaOrdemDoLeiaute) {
  TConsSitMDFe c;
  c.tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  c.chMDFe = kChave;
  c.Versao = "3.00";
  EXPECT_EQ(c.GerarXML(),
            "<consSitMDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\"><tpAmb>2</tpAmb>"
            "<xServ>CONSULTAR</xServ><chMDFe>" +
                kChave + "</chMDFe></consSitMDFe>");
  ConfereEsquema(c.GerarXML(), "consSitMDFe_v3.00.xsd");
  c.tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  EXPECT_NE(c.GerarXML().find("<tpAmb>1</tpAmb>"), std::string::npos);
  ConfereEsquema(c.GerarXML(), "consSitMDFe_v3.00.xsd");
}

TEST(ConsMDFeNaoEnc, IdentificacaoPeloNumeroDeDigitos) {
  struct Caso {
    std::string cnpjcpf, identificacao;
    bool valido;
  };
  const Caso casos[] = {
      {"11.222.333/0001-81", "<CNPJ>11222333000181</CNPJ>", true},
      {"123.456.789-09", "<CPF>12345678909</CPF>", true},
      {"12345678909", "<CPF>12345678909</CPF>", true},
      // Neither 14 nor 11 digits: sent as a CPF all the same.
      {"1234", "<CPF>1234</CPF>", false},
      {"", "<CPF></CPF>", false},
  };
  for (const Caso& k : casos) {
    TConsMDFeNaoEnc c;
    c.tpAmb = vknConversao::TvknTipoAmbiente::taHomologacao;
    c.CNPJCPF = k.cnpjcpf;
    c.Versao = "3.00";
    const std::string xml = c.GerarXML();
    EXPECT_EQ(xml, "<consMDFeNaoEnc xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\"><tpAmb>2</tpAmb>"
                   "<xServ>CONSULTAR N\xC3\x83O ENCERRADOS</xServ>" +
                       k.identificacao + "</consMDFeNaoEnc>")
        << k.cnpjcpf;
    if (k.valido) ConfereEsquema(xml, "consMDFeNaoEnc_v3.00.xsd");
  }
}

// The services' status request, built by the shared class with the
// family's tag and namespace.
TEST(ConsStatServMDFe, PassaPeloEsquema) {
  TConsStatServ c("3.00", std::string("xmlns=\"") + cMDFeNameSpace + "\"", "MDFe", false);
  c.tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  ConfereEsquema(c.GerarXML(), "consStatServMDFe_v3.00.xsd");
}

}  // namespace
}  // namespace vero::documents::mdfe
