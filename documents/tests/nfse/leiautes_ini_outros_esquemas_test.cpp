// One RPS INI fixture read by each provider reader of the ABRASF 2.0x
// layouts and written by its writer, judged by xmllint against the
// provider's schema inside the provider's GerarNfseEnvio.

#include <gtest/gtest.h>

#include <string>

#include "documents/tests/nfse/LeiautesPorNome.h"

namespace vero::documents::nfse::testes {
namespace {

using Fam = TFamiliaLeiaute;

const std::string kDados = std::string(VERO_TESTDATA_DIR);
// Built from kDados, so it must stay below it: globals in one source file are initialised in the
// order they are written.
const std::string kEsquemas = kDados + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/";

struct CasoEsquema {
  const char* escritor;
  const char* leitor;
  TVersaoNFSe versao;
  const char* nameSpace;
  const char* esquema;
  // The provider's schema wants the RPS signed.
  bool assinado;
};

// Each row runs the same steps: read the INI, write the RPS, sign it if needed, wrap it and
// validate it. Only the reader, writer, version, namespace and schema change.
TEST(LeiautesIniEsquema, IniFixtureThroughEachWriterPassesItsProviderSchema) {
  const CasoEsquema casos[] = {
      {"TNFSeW_Betha202", "TNFSeR_Betha202", TVersaoNFSe::ve202, "http://www.betha.com.br/e-nota-contribuinte-ws",
       "BETHA/nfse_v202.xsd", false},
      {"TNFSeW_ISSNet204", "TNFSeR_ISSNet204", TVersaoNFSe::ve204, "http://www.abrasf.org.br/nfse.xsd",
       "ISSNET/nfse_v2-04.xsd", false},
      {"TNFSeW_GovDigital200", "TNFSeR_ABRASFv2", TVersaoNFSe::ve200, "http://www.abrasf.org.br/nfse.xsd",
       "GOVDIGITAL/nfse.xsd", true},
      {"TNFSeW_GovDigital201", "TNFSeR_ABRASFv2", TVersaoNFSe::ve201, "http://www.abrasf.org.br/nfse.xsd",
       "GOVDIGITAL/nfse.xsd", true},
      {"TNFSeW_Tiplan203", "TNFSeR_Tiplan203", TVersaoNFSe::ve203, "http://www.abrasf.org.br/nfse.xsd",
       "TIPLAN/nfse_v2-03.xsd", false},
  };
  const std::string ini = LerArquivoTeste(kDados + "/nfse-leiautes/rps-abrasf2.ini");
  // A fixture that cannot be read stops the test here, before it shows up as confusing failures in
  // every row.
  ASSERT_FALSE(ini.empty());
  for (const CasoEsquema& c : casos) {
    SCOPED_TRACE(c.escritor);
    TProvedorABRASF p(c.nameSpace);
    p.Geral.NomeAtributoId = "Id";
    TNFSe n;
    ASSERT_TRUE(LerPorNome(p, Fam::ABRASFv2, c.leitor, ini, n, true));
    EXPECT_EQ(n.Tomador.RazaoSocial, "Cliente das Camadas");
    std::string rps = EscreverPorNome(p, Fam::ABRASFv2, c.escritor, n, nullptr, c.versao);
    // The description's two lines must come out joined by the provider's ";" marker. The schema
    // would not notice a lost break, so it is checked apart.
    EXPECT_NE(rps.find("<Discriminacao>Suporte tecnico;remoto</Discriminacao>"), std::string::npos) << rps;
    // Searched from the end because a 2.0x RPS has an inner Rps element too: the last closing tag
    // is the outer one, where the signature belongs.
    if (c.assinado) rps.insert(rps.rfind("</Rps>"), AssinaturaVazia());
    // The wrapper declares the provider's namespace as the default one. An empty result means
    // xmllint found nothing to report; otherwise its message shows in the failure.
    EXPECT_EQ(Esquema("<GerarNfseEnvio xmlns=\"" + std::string(c.nameSpace) + "\">" + rps + "</GerarNfseEnvio>",
                      kEsquemas + c.esquema),
              "");
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
