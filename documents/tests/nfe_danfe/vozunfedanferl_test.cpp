#include "documents/nfe/danfe/VozuNFeDANFeRLClass.h"

#include <sstream>

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "documents/nfe/InutNFe.h"
#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/danfe/VozuNFeDAInutRLRetrato.h"
#include "documents/nfe/eventos/EventoNFe.h"
#include "documents/tests/pdf/PdfJudges.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfe::danfe::testing {
namespace {

namespace fs = std::filesystem;
using pdf::testing::TPdfJudge;

const std::string kChave = "35240112345678000195550010000012341000012345";

std::string Ler(const std::string& AArquivo) {
  std::ifstream in(AArquivo, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TDANFeRL : public ::testing::Test {
 protected:
  void SetUp() override {
    pasta = (fs::temp_directory_path() / ("vero-danferl-" + std::to_string(::getpid()))).string() + "/";
    fs::remove_all(pasta);
    danfe.SetPathPDF(pasta);
    danfe.SetMostraPreview(false);
    danfe.SetVozuNFe(&nfe);
  }
  void TearDown() override {
    danfe.SetVozuNFe(static_cast<TVozuNFe*>(nullptr));
    fs::remove_all(pasta);
  }
  TInfEventoCollectionItem& Evento(const std::string& AId, TVozuTipoEvento ATipo) {
    TInfEventoCollectionItem& e = *nfe.EventoNFe().Evento.New();
    e.InfEvento.Id = AId;
    e.InfEvento.chNFe = kChave;
    e.InfEvento.tpEvento = ATipo;
    e.InfEvento.nSeqEvento = 1;
    e.InfEvento.versaoEvento = "1.00";
    e.InfEvento.dhEvento = rtl::EncodeDateTime(2024, 1, 15, 10, 30, 0, 0);
    return e;
  }
  std::string pasta;
  TVozuNFe nfe;
  TVozuNFeDANFeRL danfe;
};

TEST_F(TDANFeRL, CorrectionLetterPdfWithKeyBarcodeAndLines) {
  TInfEventoCollectionItem& e = Evento("ID110110" + kChave + "01", TVozuTipoEvento::teCCe);
  e.InfEvento.detEvento.descEvento = "Carta de Correcao";
  e.InfEvento.detEvento.xCorrecao = "Primeira linha|Segunda linha";
  e.RetInfEvento.cStat = 135;
  e.RetInfEvento.xMotivo = "Evento registrado";
  e.RetInfEvento.nProt = "135240000000001";
  danfe.ImprimirEVENTOPDF();
  const std::string arquivo = pasta + "110110" + kChave + "01-procEventoNFe.pdf";
  EXPECT_EQ(danfe.ArquivoPDF(), arquivo);
  TPdfJudge judge(Ler(arquivo));
  ASSERT_TRUE(judge.Check());
  ASSERT_EQ(judge.MediaBoxes().size(), 1u);
  const std::string texto = judge.Layout(1);
  for (const std::string s : {"Carta de Correcao", "NOTA FISCAL ELETRÔNICA", "MODELO", "55", "000.001.234", "01/24",
                              "135 - Evento registrado", "PRODUÇÃO", "110110", "CONDIÇÕES DE USO", "CORREÇÃO",
                              "Primeira linha", "Segunda linha"})
    EXPECT_NE(texto.find(s), std::string::npos) << s;
  // Without a note: no issuer or recipient blocks, no justification.
  for (const std::string s : {"EMITENTE", "DESTINATÁRIO / REMETENTE", "JUSTIFICATIVA"})
    EXPECT_EQ(texto.find(s), std::string::npos) << s;
  EXPECT_NE(judge.Decode(1).find(kChave), std::string::npos);
}

TEST_F(TDANFeRL, EventTypesChooseTheirBlocks) {
  struct TCaso {
    TVozuTipoEvento tipo;
    std::vector<std::string> presentes, ausentes;
  };
  const TCaso casos[] = {
      {TVozuTipoEvento::teCancelamento, {"JUSTIFICATIVA", "Valor errado"}, {"CONDIÇÕES DE USO"}},
      {TVozuTipoEvento::teEPECNFe,
       {"EVENTO PRÉVIO DE EMISSÃO EM CONTINGÊNCIA - EPEC", "DESCRIÇÃO", "Valor da Nota", "1.234,50"},
       {"JUSTIFICATIVA"}},
  };
  for (const TCaso& c : casos) {
    nfe.EventoNFe().Evento.Clear();
    TInfEventoCollectionItem& e = Evento("ID999999" + kChave + "01", c.tipo);
    e.InfEvento.detEvento.xJust = "Valor errado";
    e.InfEvento.detEvento.vNF = rtl::Currency::FromDouble(1234.5);
    std::stringstream s;
    danfe.ImprimirEVENTOPDF(s);
    TPdfJudge judge(s.str());
    ASSERT_TRUE(judge.Check());
    const std::string texto = judge.Layout(1);
    for (const std::string& p : c.presentes) EXPECT_NE(texto.find(p), std::string::npos) << p;
    for (const std::string& p : c.ausentes) EXPECT_EQ(texto.find(p), std::string::npos) << p;
  }
}

TEST_F(TDANFeRL, CustomNameGivesEachEventItsOwnFile) {
  Evento("ID110110" + kChave + "01", TVozuTipoEvento::teCCe);
  Evento("ID110110" + kChave + "02", TVozuTipoEvento::teCCe);
  danfe.SetNomeDocumento("evento.pdf");
  danfe.ImprimirEVENTOPDF();
  EXPECT_EQ(danfe.ArquivoPDF(), pasta + "evento.pdf\r\n" + pasta + "evento-2.pdf");
  EXPECT_TRUE(fs::exists(pasta + "evento.pdf"));
  EXPECT_TRUE(fs::exists(pasta + "evento-2.pdf"));
}

// Names a caller gives: a folder of its own goes under the PDF folder, one
// leading out is refused and the print keeps to the folder.
TEST_F(TDANFeRL, CustomNameNeverLeavesThePdfFolder) {
  Evento("ID110110" + kChave + "01", TVozuTipoEvento::teCCe);
  const std::string fora = (fs::temp_directory_path() / ("vero-danferl-fora-" + std::to_string(::getpid()))).string();
  fs::remove_all(fora);
  const std::string padrao = pasta + "110110" + kChave + "01-procEventoNFe.pdf";
  const fs::path acima = fs::path(pasta).parent_path().parent_path() / "x.pdf";
  const bool acimaExistia = fs::exists(acima);
  for (const std::string& nome : {fora + "/x.pdf", pasta + "../" + fs::path(fora).filename().string() + "/x.pdf",
                                  std::string("../x.pdf")}) {
    std::string erro;
    try {
      danfe.SetNomeDocumento(nome);
    } catch (const std::exception& e) {
      erro = e.what();
    }
    EXPECT_EQ(erro, "Erro ao gerar PDF. Arquivo: " + nome + " fora da pasta de PDF: " + pasta);
    EXPECT_EQ(danfe.PathPDF(), pasta);
    danfe.ImprimirEVENTOPDF();
    EXPECT_EQ(danfe.ArquivoPDF(), padrao) << nome;
    EXPECT_FALSE(fs::exists(fora)) << nome;
    EXPECT_EQ(fs::exists(acima), acimaExistia) << nome;
  }
  EXPECT_TRUE(fs::exists(padrao));

  danfe.SetNomeDocumento("mes/evento");
  danfe.ImprimirEVENTOPDF();
  EXPECT_EQ(danfe.ArquivoPDF(), pasta + "mes/evento.pdf");
  EXPECT_TRUE(fs::is_regular_file(pasta + "mes/evento.pdf"));
  danfe.SetNomeDocumento("simples.pdf");
  danfe.ImprimirEVENTOPDF();
  EXPECT_EQ(danfe.ArquivoPDF(), pasta + "simples.pdf");
  EXPECT_TRUE(fs::is_regular_file(pasta + "simples.pdf"));
}

TEST_F(TDANFeRL, NumberVoidingPdf) {
  TinutNFe& inut = nfe.InutNFe();
  inut.ID = "ID35241234567800019555001000000010000000020";
  inut.RetInutNFe.tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  inut.RetInutNFe.cUF = 35;
  inut.RetInutNFe.ano = 24;
  inut.RetInutNFe.mod = 55;
  inut.RetInutNFe.serie = 1;
  inut.RetInutNFe.nNFIni = 10;
  inut.RetInutNFe.nNFFin = 20;
  inut.RetInutNFe.cStat = 102;
  inut.RetInutNFe.xMotivo = "Inutilizacao de numero homologado";
  inut.RetInutNFe.xJust = "Falha no sistema|numeros pulados";
  // Neither system nor user: the fixed credit line.
  danfe.SetSistema("");
  danfe.SetUsuario("");
  danfe.ImprimirINUTILIZACAOPDF();
  const std::string arquivo = pasta + "35241234567800019555001000000010000000020-procInutNFe.pdf";
  EXPECT_EQ(danfe.ArquivoPDF(), arquivo);
  TPdfJudge judge(Ler(arquivo));
  ASSERT_TRUE(judge.Check());
  const std::string texto = judge.Layout(1);
  for (const std::string s : {"INUTILIZAÇÃO DE NUMERAÇÃO DA NF-E", "HOMOLOGAÇÃO - SEM VALOR FISCAL", "10 a 20",
                              "102 - Inutilizacao de numero homologado", "Falha no sistema", "numeros pulados",
                              "DATA E HORA DA IMPRESSÃO", kCreditoRodape})
    EXPECT_NE(texto.find(s), std::string::npos) << s;
  EXPECT_EQ(texto.find("EMITENTE"), std::string::npos);
}

TEST_F(TDANFeRL, ExibeEANStaysOffInPortrait) {
  danfe.SetTipoDANFE(TVozuTipoImpressao::tiRetrato);
  danfe.SetExibeEAN(true);
  EXPECT_FALSE(danfe.ExibeEAN());
  danfe.SetTipoDANFE(TVozuTipoImpressao::tiPaisagem);
  EXPECT_FALSE(danfe.ExibeEAN());
  danfe.SetExibeEAN(true);
  EXPECT_TRUE(danfe.ExibeEAN());
}

// The note's stream entry point refuses the nil stream (one without a
// buffer) before it looks at any note.
TEST_F(TDANFeRL, DanfeToANilStreamFails) {
  std::ostream semBuffer(nullptr);
  try {
    danfe.ImprimirDANFEPDF(semBuffer);
    ADD_FAILURE() << "no error";
  } catch (const EVozuNFeException& e) {
    EXPECT_EQ(std::string(e.what()), "AStream precisa estar definido");
  }
}

}  // namespace
}  // namespace vero::documents::nfe::danfe::testing
