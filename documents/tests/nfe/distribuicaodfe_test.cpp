// The distribution service end to end against the stand-in: the request,
// the decoded documents, their names and folders, and what is saved.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ComponenteNFeTeste.h"

namespace vero::documents::nfe::testes {
namespace {

constexpr const char* cChave = "35261206157250000116550010000000071000000070";

class Distribuicao : public ComponenteNFe {
 protected:
  void SetUp() override {
    ComponenteNFe::SetUp();
    auto& arq = nfe.Configuracoes().Arquivos();
    arq.DownloadDFe().SetPathDownload(pasta.Path("down"));
    arq.SetPathEvento(pasta.Path("eventos"));
  }
  bool Existe(const std::string& ACaminho) { return std::filesystem::exists(ACaminho); }
};

TEST_F(Distribuicao, AfterTheLastNSUNamesListsAndSavesEachDocument) {
  TDistribuicaoDFe& d = nfe.WebServices().DistribuicaoDFe();
  ASSERT_TRUE(nfe.DistribuicaoDFePorUltNSU(35, "06.157.250/0001-16", "0"));
  const TRetDistDFeInt& r = d.RetDistDFeInt();
  EXPECT_EQ(r.cStat, 138);
  EXPECT_EQ(r.ultNSU, "000000000000005");
  ASSERT_EQ(r.docZip.Count(), 5);

  const std::string down = pasta.Path("down") + "/";
  const std::string evento = d.GerarPathDistribuicao(d.RetDistDFeInt().docZip.Items(1));
  const std::string esperados[] = {down + cChave + "-resNFe.xml",
                                   evento + "/110111" + std::string(cChave) + "01-resEventoNFe.xml",
                                   down + cChave + "-nfe.xml",
                                   // From the Id's first two digits on, as the layout names it.
                                   evento + "/110111" + std::string(cChave) + "01-procEventoNFe.xml"};
  ASSERT_EQ(d.ListaArqs().Count(), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(d.ListaArqs()[i], esperados[i]);
    EXPECT_EQ(r.docZip.Items(i).NomeArq, esperados[i]);
  }
  // The document of another family is neither named nor listed.
  EXPECT_EQ(r.docZip.Items(4).NomeArq, "");

  // Notes are saved; events only when asked.
  EXPECT_TRUE(Existe(esperados[0]));
  EXPECT_TRUE(Existe(esperados[2]));
  EXPECT_FALSE(Existe(esperados[1]));
  EXPECT_FALSE(Existe(esperados[3]));
  EXPECT_EQ(vero::testsupport::ReadWholeFile(esperados[2]).rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?><nfeProc", 0),
            0u);
  EXPECT_EQ(r.docZip.Items(0).resDFe.xNome, "FORNECEDOR TESTE SA");
  EXPECT_EQ(r.docZip.Items(2).resDFe.nProt, "135260000000071");
  EXPECT_EQ(r.docZip.Items(3).procEvento.RetInfEvento.cStat, 135);

  const auto pedidos = servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_TRUE(pedidos[0]["valido"].get<bool>()) << pedidos[0]["erro"];
  EXPECT_EQ(pedidos[0]["elemento"], "nfeDistDFeInteresse");
  EXPECT_EQ(pedidos[0]["embrulho"], "nfeDadosMsg");
  EXPECT_EQ(pedidos[0]["corpo"].get<std::string>().find("Header"), std::string::npos);
  EXPECT_NE(Salvo("con-dist-dfe.xml").find("<distNSU><ultNSU>000000000000000</ultNSU></distNSU>"),
            std::string::npos);
  EXPECT_NE(Salvo("dist-dfe.xml").find("<cStat>138</cStat>"), std::string::npos);
}

TEST_F(Distribuicao, EventsAreSavedWhenAsked) {
  nfe.Configuracoes().Arquivos().SetSalvarEvento(true);
  ASSERT_TRUE(nfe.DistribuicaoDFePorUltNSU(35, "06157250000116", "0"));
  TDistribuicaoDFe& d = nfe.WebServices().DistribuicaoDFe();
  ASSERT_EQ(d.ListaArqs().Count(), 4);
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(Existe(d.ListaArqs()[i])) << d.ListaArqs()[i];
}

TEST_F(Distribuicao, OneNSUOrOneKeyOrNothingNew) {
  ASSERT_TRUE(nfe.DistribuicaoDFePorNSU(35, "06157250000116", "2"));
  TDistribuicaoDFe& d = nfe.WebServices().DistribuicaoDFe();
  ASSERT_EQ(d.RetDistDFeInt().docZip.Count(), 1);
  EXPECT_EQ(d.RetDistDFeInt().docZip.Items(0).schema, VozuDFeConversao::TSchemaDFe::schresEvento);
  EXPECT_EQ(d.RetDistDFeInt().docZip.Items(0).resEvento.tpEvento, VozuDFeConversao::TVozuTipoEvento::teCancelamento);

  ASSERT_TRUE(nfe.DistribuicaoDFePorChaveNFe(35, "06157250000116", cChave));
  ASSERT_EQ(d.RetDistDFeInt().docZip.Count(), 1);
  EXPECT_EQ(d.RetDistDFeInt().docZip.Items(0).schema, VozuDFeConversao::TSchemaDFe::schprocNFe);

  // Nothing after the last NSU: a success without documents.
  ASSERT_TRUE(nfe.DistribuicaoDFePorUltNSU(35, "06157250000116", "5"));
  EXPECT_EQ(d.RetDistDFeInt().cStat, 137);
  EXPECT_EQ(d.ListaArqs().Count(), 0);
  for (const auto& p : servidor.Pedidos()) EXPECT_TRUE(p["valido"].get<bool>()) << p["erro"];
}

TEST_F(Distribuicao, ARejectionRaisesWithTheAuthoritysText) {
  try {
    nfe.DistribuicaoDFePorUltNSU(99, "06157250000116", "0");
    ADD_FAILURE() << "no error";
  } catch (const EVozuDFeException& e) {
    EXPECT_EQ(e.Message(), "Rejeicao: Falha no schema XML");
  }
  EXPECT_EQ(nfe.WebServices().DistribuicaoDFe().RetDistDFeInt().cStat, 215);
}

}  // namespace
}  // namespace vero::documents::nfe::testes
