// The national-standard writers of Fiorilli (the DPS rooted by operations
// of its own, in two versions), Citta and Digifred (the whole NFS-e
// document): namespaces, Ids and the two tighter lengths, judged by
// xmllint's XPath answers; a Fiorilli DPS of a published sample by the DPS
// schema.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalReader.h"
#include "documents/nfse/layouts/Proprios.h"
#include "documents/tests/nfse/LeiautesV2Teste.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

const std::string kDados = std::string(VERO_TESTDATA_DIR);
const std::string kAmostra = kDados + "/dfe-samples/akretion+nfelib/nfelib/nfse/samples/v1_0/dps-simples.xml";
const std::string kXsdDPS100 = kDados + "/xsd-nfse/akretion+nfelib/nfelib/nfse/schemas/v1_0/DPS_v1.00.xsd";
const std::string kNacional = "http://www.sped.fazenda.gov.br/nfse";

// Special-regime codes as the national ones, the first seven ordinals.
class TProvedorNacional : public TProvedorV2 {
 public:
  using TProvedorV2::TProvedorV2;
  std::string RegimeEspecialTributacaoToStr(TnfseRegimeEspecialTributacao t) override {
    return std::to_string(static_cast<int>(t));
  }
  TnfseRegimeEspecialTributacao StrToRegimeEspecialTributacao(bool& Ok, const std::string& s) override {
    const int n = s.size() == 1 && s[0] >= '0' && s[0] <= '6' ? s[0] - '0' : 0;
    Ok = true;
    return static_cast<TnfseRegimeEspecialTributacao>(n);
  }
};

void LerAmostra(IVozuNFSeXProvider& p, TNFSe& n) {
  auto r = TNFSeRClass::Criar<TNFSeR_PadraoNacional>(p);
  r->NFSe = &n;
  r->SetArquivo(vero::testsupport::ReadWholeFile(kAmostra));
  ASSERT_TRUE(r->LerXml());
}

TEscritoV2 EscreverProprio(IVozuNFSeXProvider& p, const char* classe, TNFSe& n) {
  auto w = CriarEscritorProprio(p, classe);
  EXPECT_NE(w, nullptr) << classe;
  if (!w) return {};
  EXPECT_EQ(w->ClassName(), classe);
  w->Opcoes().RetirarAcentos = false;
  w->Opcoes().RetirarEspacos = false;
  return EscreverComo(std::move(w), n, TVersaoNFSe::ve100);
}

struct TCasoRaiz {
  const char* classe;
  const char* primeiro;  // first document element's namespace (the RPS one)
  const char* segundo;   // the second's
  const char* naRaiz;
  const char* noInfDPS;  // declared on infDPS, "" for none
};

TEST(Fiorilli, EachVersionPutsTheNamespacesItsOwnWay) {
  const TCasoRaiz casos[] = {
      {"TNFSeW_FiorilliAPIPropria", "", "urn:segundo", "urn:segundo", ""},
      {"TNFSeW_FiorilliAPIPropria", "urn:primeiro", "urn:segundo", "urn:segundo", "urn:primeiro"},
      {"TNFSeW_FiorilliAPIPropria101", "urn:primeiro", "", "urn:primeiro", ""},
      {"TNFSeW_FiorilliAPIPropria101", "urn:primeiro", "urn:segundo", "urn:primeiro", ""},
  };
  for (const TCasoRaiz& c : casos) {
    SCOPED_TRACE(std::string(c.classe) + " " + c.primeiro + " " + c.segundo);
    TProvedorNacional p(c.primeiro);
    p.MsgDados.LoteRps.NameSpace = c.segundo;
    TNFSe n;
    LerAmostra(p, n);
    const TEscritoV2 r = EscreverProprio(p, c.classe, n);
    EXPECT_EQ(XPath(r.Xml, "local-name(/*)"), "DPS");
    EXPECT_EQ(XPath(r.Xml, "namespace-uri(/*)"), c.naRaiz);
    // Declared on infDPS itself, or not at all.
    const std::string declarado = std::string("<infDPS xmlns=\"") + c.noInfDPS + "\"";
    EXPECT_EQ(r.Xml.find(declarado) != std::string::npos, !std::string(c.noInfDPS).empty()) << r.Xml;
    EXPECT_EQ(r.Xml.find("<infDPS xmlns=") != std::string::npos, !std::string(c.noInfDPS).empty()) << r.Xml;
    EXPECT_EQ(XPath(r.Xml, "namespace-uri(/*/*[1])"), std::string(c.noInfDPS).empty() ? c.naRaiz : c.noInfDPS);
    EXPECT_EQ(XPath(r.Xml, "string(/*/*[1]/@Id)"), n.InfID.ID);
  }
}

TEST(Fiorilli, SerieIsNeverPaddedAndNDPSTakesAtMost14Digits) {
  for (const char* classe : {"TNFSeW_FiorilliAPIPropria", "TNFSeW_FiorilliAPIPropria101"}) {
    SCOPED_TRACE(classe);
    TProvedorNacional p(kNacional);
    p.MsgDados.LoteRps.NameSpace = kNacional;
    TNFSe n;
    LerAmostra(p, n);
    n.IdentificacaoRps.Serie = "1";
    n.IdentificacaoRps.Numero = "123456789012345";
    const TEscritoV2 r = EscreverProprio(p, classe, n);
    EXPECT_EQ(Texto(r.Xml, "infDPS/serie"), "1");
    EXPECT_EQ(Texto(r.Xml, "infDPS/nDPS"), "123456789012345");
    EXPECT_NE(r.Alertas.find("nDPS"), std::string::npos) << r.Alertas;
    // The shared writer takes the 15 digits.
    auto base = CriarEscritorProprio(p, "TNFSeW_PadraoNacional");
    const TEscritoV2 b = EscreverComo(std::move(base), n, TVersaoNFSe::ve100);
    EXPECT_EQ(b.Alertas.find("nDPS"), std::string::npos) << b.Alertas;
  }
}

TEST(Fiorilli, ThePublishedSampleWrittenByFiorilliPassesTheDPSSchema) {
  for (const char* classe : {"TNFSeW_FiorilliAPIPropria", "TNFSeW_FiorilliAPIPropria101"}) {
    SCOPED_TRACE(classe);
    // The namespace each version roots the DPS with is the national one.
    TProvedorNacional p(std::string(classe) == "TNFSeW_FiorilliAPIPropria" ? "" : kNacional);
    p.MsgDados.LoteRps.NameSpace = kNacional;
    TNFSe n;
    LerAmostra(p, n);
    const TEscritoV2 r = EscreverProprio(p, classe, n);
    EXPECT_EQ(Esquema(r.Xml, kXsdDPS100), "");
  }
}

TEST(CittaDigifred, WriteTheWholeNFSeDocumentDigifredWithEmptyIds) {
  TProvedorNacional p(kNacional);
  TNFSe n;
  LerAmostra(p, n);
  n.infNFSe.Id = "3550308211222333000181000000000000125010000000001";
  const TEscritoV2 citta = EscreverProprio(p, "TNFSeW_CittaAPIPropria", n);
  EXPECT_EQ(XPath(citta.Xml, "local-name(/*)"), "NFSe");
  EXPECT_EQ(XPath(citta.Xml, "count(/*/*[local-name()='infNFSe']/*[local-name()='DPS'])"), "1");
  EXPECT_NE(XPath(citta.Xml, "string(//*[local-name()='infNFSe']/@Id)"), "");
  EXPECT_NE(XPath(citta.Xml, "string(//*[local-name()='infDPS']/@Id)"), "");
  const TEscritoV2 digifred = EscreverProprio(p, "TNFSeW_DigifredAPIPropria", n);
  EXPECT_EQ(XPath(digifred.Xml, "local-name(/*)"), "NFSe");
  EXPECT_EQ(XPath(digifred.Xml, "count(//*[local-name()='infNFSe']/@Id)"), "1");
  EXPECT_EQ(XPath(digifred.Xml, "string(//*[local-name()='infNFSe']/@Id)"), "");
  EXPECT_EQ(XPath(digifred.Xml, "count(//*[local-name()='infDPS']/@Id)"), "1");
  EXPECT_EQ(XPath(digifred.Xml, "string(//*[local-name()='infDPS']/@Id)"), "");
}

}  // namespace
}  // namespace vero::documents::nfse::testes
