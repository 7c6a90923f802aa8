// The DANFSe report class: the form picked at every call, the files named
// after each note's key, several notes under one name or into one stream
// as one PDF, one print job for the whole list, and its failures.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "documents/report/RLPrinter.h"
#include "documents/tests/nfse_danfse/DANFSeDeTeste.h"

namespace vero::documents::nfse::danfse::testes {
namespace {

class Relatorio : public TDANFSeTeste {};

std::string Ler(const std::string& AArquivo) { return vero::testsupport::ReadWholeFile(AArquivo); }

TEST_F(Relatorio, PicksTheFormFromTheConfigurationAtEveryCall) {
  const struct {
    TnfseProvedor provedor;
    TTipoDANFSE tipo;
    const char* marca;  // a caption only that form prints
  } casos[] = {{TnfseProvedor::proNenhum, TTipoDANFSE::tpGeral, "Nota Fiscal de Serviço Eletrônica - NFS-e"},
               {TnfseProvedor::proSimplISS, TTipoDANFSE::tpGeral, "NOTA FISCAL DE SERVIÇOS ELETRÔNICA - NFS-E"},
               {TnfseProvedor::proISSNet, TTipoDANFSE::tpGeral, "Detalhamento dos Tributos"},
               {TnfseProvedor::proPadraoNacional, TTipoDANFSE::tpGeral, "DANFSe v2.0"},
               {TnfseProvedor::proISSNet, TTipoDANFSE::tpPadraoNacional, "DANFSe v2.0"},
               {TnfseProvedor::proSimplISS, TTipoDANFSE::tpPadraoNacional, "DANFSe v2.0"}};
  for (const auto& c : casos) {
    UsarProvedor(c.provedor);
    danfse.TipoDANFSE = c.tipo;
    // A value set by hand does not survive: the configuration's wins.
    danfse.Provedor = TnfseProvedor::proSimplISS;
    const std::string t = Julgar(Pdf()).Texto;
    EXPECT_NE(t.find(c.marca), std::string::npos) << c.marca;
    EXPECT_EQ(danfse.Provedor, c.provedor);
  }
}

TEST_F(Relatorio, EachNoteItsOwnFileNamedAfterItsKeyWithTitleAndKeywords) {
  NovaNota("1235").IdentificacaoRps.Serie = "B";
  Nota(1).SeriePrestacao = "S2";
  danfse.ImprimirDANFSePDF();
  const std::string a = pasta / "1234-nfse.pdf";
  const std::string b = pasta / "1235S2-nfse.pdf";
  ASSERT_TRUE(std::filesystem::exists(a));
  ASSERT_TRUE(std::filesystem::exists(b));
  EXPECT_EQ(danfse.ArquivoPDF(), b);
  vero::testsupport::TToolSandbox dir("danfse-info");
  dir.Write("a.pdf", Ler(a));
  const std::string info = dir.Must("pdfinfo a.pdf");
  EXPECT_NE(info.find("NFSe - 1234"), std::string::npos) << info;
  EXPECT_NE(info.find("Número:1234; Data de emissão: 10/03/2025; Tomador: Cliente Tomador SA; CNPJ: "
                      "11222333000181; Valor total: 1.500,00"),
            std::string::npos)
      << info;
  EXPECT_NE(info.find("Doruduv Azuz (Componente NFS-e)"), std::string::npos) << info;
  EXPECT_NE(Julgar(Ler(b)).Texto.find("00000001235"), std::string::npos);
}

TEST_F(Relatorio, TheNationalKeyNamesTheFile) {
  UsarProvedor(TnfseProvedor::proPadraoNacional);
  Nota().infNFSe.Id = "NFS35030112345678000195000000000001234250311234567890";
  danfse.ImprimirDANFSePDF(&Nota());
  EXPECT_EQ(danfse.ArquivoPDF(), pasta / "35030112345678000195000000000001234250311234567890-nfse.pdf");
  EXPECT_TRUE(std::filesystem::exists(danfse.ArquivoPDF()));
}

TEST_F(Relatorio, SeveralNotesUnderOneNameMakeOneFileHoldingThemAll) {
  NovaNota("1235");
  NovaNota("1236");
  danfse.SetNomeDocumento("lote");
  danfse.ImprimirDANFSePDF();
  EXPECT_EQ(danfse.ArquivoPDF(), pasta / "lote.pdf");
  const TJuizo j = Julgar(Ler(danfse.ArquivoPDF()));
  EXPECT_TRUE(j.Integro);
  EXPECT_EQ(j.Paginas, 3);
  EXPECT_TRUE(NaOrdem(j.Texto, {"00000001234", "00000001235", "00000001236"}));
  EXPECT_FALSE(std::filesystem::exists(pasta / "1234-nfse.pdf"));
}

TEST_F(Relatorio, SeveralNotesIntoOneStreamMakeOnePdfAtItsPosition) {
  NovaNota("1235");
  std::stringstream s;
  s << "prefixo";
  danfse.ImprimirDANFSePDF(s);
  const std::string tudo = s.str();
  ASSERT_EQ(tudo.rfind("prefixo%PDF-", 0), 0u);
  const TJuizo j = Julgar(tudo.substr(7));
  EXPECT_TRUE(j.Integro);
  EXPECT_EQ(j.Paginas, 2);
  EXPECT_TRUE(NaOrdem(j.Texto, {"00000001234", "00000001235"}));
  // A stream changes no file name.
  EXPECT_EQ(danfse.ArquivoPDF(), "");
}

TEST_F(Relatorio, PrintingTheListIsOneJobWhosePagesRestartForEachNote) {
  NovaNota("1235");
  NovaNota("1236");
  danfse.SetImpressora("Balcao");
  danfse.SetNumCopias(2);
  danfse.ImprimirDANFSe();
  ASSERT_EQ(spooler->Jobs.size(), 1u);
  EXPECT_EQ(spooler->Jobs[0].Impressora, "Balcao");
  EXPECT_EQ(spooler->Jobs[0].Opcoes.Copias, 2);
  EXPECT_EQ(spooler->Jobs[0].Opcoes.Midia, "A4");
  const TJuizo j = Julgar(spooler->Jobs[0].Dados);
  EXPECT_EQ(j.Paginas, 3);
  EXPECT_EQ(Ocorrencias(j.Texto, "1/1"), 3);
}

TEST_F(Relatorio, PreviewWithoutADisplayWritesThePdfInstead) {
  if (vero::documents::report::TRLPrinter::HasDisplay()) GTEST_SKIP() << "a display is present";
  danfse.SetMostraPreview(true);
  danfse.ImprimirDANFSe(&Nota());
  EXPECT_TRUE(spooler->Jobs.empty());
  EXPECT_EQ(danfse.ArquivoPDF(), pasta / "1234-nfse.pdf");
  EXPECT_EQ(Julgar(Ler(danfse.ArquivoPDF())).Paginas, 1);
}

TEST_F(Relatorio, FailuresReachTheCaller) {
  // Viewing is not a print of this class.
  EXPECT_THROW(danfse.VisualizarDANFSe(), vero::rtl::Exception);
  // An empty list fails before any form, also with a note given.
  TNFSe avulsa;
  PreencherNota(avulsa);
  nfse.NotasFiscais().Clear();
  for (auto chamada : {+[](TVozuNFSeXDANFSeRL& d, TNFSe* n) { d.ImprimirDANFSe(n); },
                       +[](TVozuNFSeXDANFSeRL& d, TNFSe* n) { d.ImprimirDANFSePDF(n); },
                       +[](TVozuNFSeXDANFSeRL& d, TNFSe* n) {
                         std::stringstream s;
                         d.ImprimirDANFSePDF(s, n);
                       }})
    EXPECT_THROW(chamada(danfse, &avulsa), vero::rtl::Exception);
  EXPECT_TRUE(spooler->Jobs.empty());
}

TEST_F(Relatorio, ANotePassedOutsideTheListPrintsItsOwnTaker) {
  TNFSe avulsa;
  PreencherNota(avulsa, "999");
  avulsa.Tomador.RazaoSocial = "Outro Tomador ME";
  avulsa.Tomador.IdentificacaoTomador.InscricaoMunicipal = "";
  danfse.Tomador().SetInscricaoMunicipal("IM-PADRAO");
  const std::string t = Julgar(Pdf(&avulsa)).Texto;
  EXPECT_NE(t.find("Outro Tomador ME"), std::string::npos);
  // Its empty municipal registration takes the report's, not list item 0's.
  EXPECT_NE(t.find("IM-PADRAO"), std::string::npos);
  EXPECT_EQ(t.find("5544"), std::string::npos);
}

TEST_F(Relatorio, TheMarkerOfEachFormClassIsTheLastOneGiven) {
  provedor->Geral.QuebradeLinha = "|";
  Nota().OutrasInformacoes = "linha um|linha dois;mesma linha";
  const std::string t = Julgar(Pdf()).Texto;
  EXPECT_TRUE(NaOrdem(t, {"linha um\n", "linha dois;mesma linha"}));
}

}  // namespace
}  // namespace vero::documents::nfse::danfse::testes
