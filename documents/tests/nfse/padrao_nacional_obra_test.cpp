// The work group of the national DPS in both layout versions: what each
// identification writes, judged by xmllint against the version's schema.

#include <gtest/gtest.h>

#include <string>

#include "documents/nfse/layouts/PadraoNacional/PadraoNacionalWriter.h"
#include "documents/tests/nfse/ProvedorFalso.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

const std::string kDados = std::string(VERO_TESTDATA_DIR);
const std::string kDPS100 = kDados + "/xsd-nfse/akretion+nfelib/nfelib/nfse/schemas/v1_0/DPS_v1.00.xsd";
const std::string kDPS101 = kDados + "/xsd-nfse/PATCHED-for-libxml2/DPS_v1.01.xsd";

std::string Esquema(const std::string& xml, const std::string& xsd) {
  vero::testsupport::TToolSandbox dir("nfse-obra");
  dir.Write("doc.xml", xml);
  const auto r = dir.Run("xmllint --noout --schema '" + xsd + "' doc.xml 2>&1");
  return r.exitCode == 0 ? std::string() : r.output + "\n" + xml;
}

void Preencher(TNFSe& n) {
  n.cLocEmi = "3550308";
  n.IdentificacaoRps.Serie = "1";
  n.IdentificacaoRps.Numero = "10";
  n.DataEmissao = vero::rtl::EncodeDateTime(2025, 3, 4, 10, 20, 30, 0);
  n.Competencia = vero::rtl::EncodeDate(2025, 3, 4);
  n.verAplic = "Vero 1.0";
  n.Prestador.IdentificacaoPrestador.CNPJCPF = "11222333000181";
  n.OptanteSN = TOptanteSN::osnNaoOptante;
  n.Servico.CodigoMunicipio = "3550308";
  n.Servico.ItemListaServico = "07.02.01";
  n.Servico.Discriminacao = "Obra de construcao";
  n.Servico.CodigoNBS = "123456789";
  n.Servico.Valores.ValorServicos = 500;
  n.Servico.Valores.totTrib.vTotTribFed = 40;
  n.Servico.Valores.totTrib.vTotTribMun = 25;
}

struct TCasoObra {
  TVersaoNFSe versao;
  std::string inscricao, codigo;
  int cib;
  std::string obra;  // the group as written; empty: not written
  bool alerta;
};

class PadraoNacionalObra : public ::testing::TestWithParam<TCasoObra> {};

TEST_P(PadraoNacionalObra, OGrupoDaObraPassaNoEsquemaDaVersao) {
  const TCasoObra& c = GetParam();
  TProvedorFalso provedor;
  TNFSe n;
  Preencher(n);
  n.ConstrucaoCivil.inscImobFisc = c.inscricao;
  n.ConstrucaoCivil.CodigoObra = c.codigo;
  n.ConstrucaoCivil.Cib = c.cib;
  auto w = TNFSeWClass::Criar<TNFSeW_PadraoNacional>(provedor);
  w->NFSe = &n;
  w->VersaoNFSe = c.versao;
  w->Ambiente = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  ASSERT_TRUE(w->GerarXml());
  const std::string xml = w->Document().SaveToXml();
  EXPECT_EQ(Esquema(xml, c.versao == TVersaoNFSe::ve100 ? kDPS100 : kDPS101), "");
  if (c.obra.empty())
    EXPECT_EQ(xml.find("<obra>"), std::string::npos) << xml;
  else
    EXPECT_NE(xml.find(c.obra), std::string::npos) << xml;
  std::string alertas;
  for (int i = 0; i < w->ListaDeAlertas().Count(); ++i) alertas += w->ListaDeAlertas()[i] + "\n";
  EXPECT_EQ(alertas.find("obra") != std::string::npos, c.alerta) << alertas;
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PadraoNacionalObra,
    ::testing::Values(
        // 1.00: the registration alone identifies the work.
        TCasoObra{TVersaoNFSe::ve100, "IMOB123", "", 0, "<obra><inscImobFisc>IMOB123</inscImobFisc></obra>", false},
        TCasoObra{TVersaoNFSe::ve100, "IMOB123", "CNO77", 0, "<obra><cObra>CNO77</cObra></obra>", false},
        // 1.01: the registration goes beside the code or the CIB; alone it
        // is no identification, and the group is left out with an alert.
        TCasoObra{TVersaoNFSe::ve101, "IMOB123", "", 0, "", true},
        TCasoObra{TVersaoNFSe::ve101, "IMOB123", "CNO77", 0,
                  "<obra><inscImobFisc>IMOB123</inscImobFisc><cObra>CNO77</cObra></obra>", false},
        TCasoObra{TVersaoNFSe::ve101, "IMOB123", "", 1234,
                  "<obra><inscImobFisc>IMOB123</inscImobFisc><cCIB>00001234</cCIB></obra>", false}));

}  // namespace
}  // namespace vero::documents::nfse::testes
