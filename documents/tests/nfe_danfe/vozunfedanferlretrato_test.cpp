#include "documents/nfe/danfe/VozuNFeDANFeRLRetrato.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <sstream>

#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/nfe/VozuNFe.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "documents/nfe/InutNFe.h"
#include "documents/nfe/eventos/EventoNFe.h"
#include "documents/nfe/danfe/VozuNFeDANFeRLClass.h"
#include "documents/tests/nfe/NotaDeTeste.h"
#include "documents/tests/nfe_danfe/DANFeDeTeste.h"
#include "documents/tests/pdf/PdfJudges.h"

namespace vero::documents::nfe::danfe::testing {
namespace {

namespace fs = std::filesystem;
using namespace vero::documents::nfe::testes;
using pdf::testing::TPdfJudge;
using VozuDFeConversao::TVozuTipoAmbiente;
using VozuDFeConversao::TVozuTipoEmissao;

const std::string& kChave = kChaveNFe;

class TDANFeRetrato : public TDANFeRLTeste {
 protected:
  void SetUp() override {
    pasta = (fs::temp_directory_path() / ("vero-danferet-" + std::to_string(::getpid()))).string() + "/";
    fs::remove_all(pasta);
    danfe.SetPathPDF(pasta);
    TDANFeRLTeste::SetUp();
  }
  void TearDown() override {
    TDANFeRLTeste::TearDown();
    fs::remove_all(pasta);
  }
  std::string pasta;
};

TEST_F(TDANFeRetrato, AuthorisedNoteOnOneA4PageWithBlocksInOrderAndKeyBarcode) {
  TNFe& n = Nota(3);
  danfe.ImprimirDANFEPDF();
  const std::string arquivo = pasta + kChave + "-nfe.pdf";
  ASSERT_EQ(danfe.ArquivoPDF(), arquivo);
  TPdfJudge judge(Ler(arquivo));
  ASSERT_TRUE(judge.Check());
  const auto caixas = judge.MediaBoxes();
  ASSERT_EQ(caixas.size(), 1u);
  EXPECT_NEAR(caixas[0].x1 - caixas[0].x0, 595.3, 1);
  EXPECT_NEAR(caixas[0].y1 - caixas[0].y0, 841.9, 1);
  const std::string t = judge.Layout(1);
  const std::vector<std::string> ordem = {"RECEBEMOS DE " + n.emit.xNome, "DANFE", "CHAVE DE ACESSO",
                                          "PROTOCOLO DE AUTORIZAÇÃO DE USO", "135250000012345",
                                          "DESTINATÁRIO / REMETENTE", n.dest.xNome, "CÁLCULO DO IMPOSTO",
                                          "TRANSPORTADOR / VOLUMES TRANSPORTADOS", "DADOS DO PRODUTO / SERVIÇOS",
                                          "PRODUTO P001", "PRODUTO P1003", "DADOS ADICIONAIS", "PEDIDO 778"};
  std::size_t antes = 0;
  for (const std::string& s : ordem) {
    const std::size_t p = t.find(s, antes);
    ASSERT_NE(p, std::string::npos) << s;
    antes = p;
  }
  for (const std::string& s : std::vector<std::string>{"Nº 000.001.234", "SÉRIE 001", FormatarChaveAcesso(kChave), "VENDA DE MERCADORIA",
                              "fl. 1/1", "Consulta de autenticidade no portal nacional da NF-e"})
    EXPECT_NE(Pos(t, s), std::string::npos) << s;
  // Authorised: no status texts.
  for (const std::string s : {"NF-e CANCELADA", "NF-e DENEGADA", "NÃO ENVIADA", "HOMOLOGAÇÃO"})
    EXPECT_EQ(Pos(t, s), std::string::npos) << s;
  EXPECT_NE(judge.Decode(1).find(kChave), std::string::npos);
}

// The document information of the note, its event and its voiding, as a
// reader shows it: the title's "nº" and the keywords' accents once encoded,
// and a recipient's dash and Polish letters (outside Windows-1252) kept.
TEST_F(TDANFeRetrato, DocumentInformationReadsAsWritten) {
  TNFe& n = Nota(1);
  n.dest.xNome = "Conceição – Łódź Comércio";
  n.total.ICMSTot.vNF = rtl::Currency::FromDouble(1234.5);
  TInfEventoCollectionItem& e = *componente.EventoNFe().Evento.New();
  e.InfEvento.Id = "ID110110" + kChave + "01";
  e.InfEvento.chNFe = kChave;
  e.InfEvento.tpEvento = VozuDFeConversao::TVozuTipoEvento::teCCe;
  e.InfEvento.nSeqEvento = 1;
  e.InfEvento.versaoEvento = "1.00";
  e.InfEvento.detEvento.xCorrecao = "Correção";
  componente.InutNFe().ID = "ID35250000000000019555001000000010000000020";

  const std::string palavras =
      "Número:000.001.234; Data de emissão: 10/03/2025; Destinatário: Conceição – Łódź Comércio; "
      "CNPJ: 06157250000116";
  struct TCaso {
    const char* nome;
    std::function<void(std::ostream&)> gerar;
    std::string titulo, chaves;
  };
  const TCaso casos[] = {
      {"DANFE", [&](std::ostream& s) { danfe.ImprimirDANFEPDF(s, &n); }, "DANFE - Nota fiscal nº 000.001.234",
       palavras + "; Valor total: 1.234,50"},
      {"evento", [&](std::ostream& s) { danfe.ImprimirEVENTOPDF(s, &n); }, "Evento - Nota fiscal nº 000.001.234",
       palavras + "; Valor total: 1.234,50"},
      {"inutilização", [&](std::ostream& s) { danfe.ImprimirINUTILIZACAOPDF(s, &n); },
       "Inutilização - Nota fiscal nº 000.001.234", palavras},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.nome);
    std::stringstream s;
    c.gerar(s);
    TPdfJudge judge(s.str());
    ASSERT_TRUE(judge.Check());
    EXPECT_EQ(judge.Info("Title"), c.titulo);
    EXPECT_EQ(judge.Info("Keywords"), c.chaves);
    EXPECT_EQ(judge.Info("Creator"), "Doruduv Azuz (Componente NF-e)");
  }
}

TEST_F(TDANFeRetrato, HundredItemsContinueInOrderOnTheNextPages) {
  TNFe& n = Nota(100);
  TPdfJudge judge(Pdf(n));
  ASSERT_TRUE(judge.Check());
  const std::size_t paginas = judge.MediaBoxes().size();
  ASSERT_GE(paginas, 2u);
  std::vector<int> todos;
  for (std::size_t p = 1; p <= paginas; ++p) {
    const std::string t = judge.Layout(static_cast<int>(p));
    const std::vector<int> c = Codigos(t);
    ASSERT_FALSE(c.empty()) << "page " << p;
    todos.insert(todos.end(), c.begin(), c.end());
    EXPECT_NE(Pos(t, "fl. " + std::to_string(p) + "/" + std::to_string(paginas)), std::string::npos);
    EXPECT_NE(Pos(t, FormatarChaveAcesso(kChave)), std::string::npos) << "page " << p;
    if (p == 1) {
      EXPECT_NE(Pos(t, "DADOS ADICIONAIS"), std::string::npos);
      EXPECT_NE(Pos(t, "RECEBEMOS DE"), std::string::npos);
    } else {
      EXPECT_NE(Pos(t, "CONTINUAÇÃO DOS DADOS DO PRODUTO / SERVIÇOS"), std::string::npos);
      for (const std::string s : {"DESTINATÁRIO / REMETENTE", "CÁLCULO DO IMPOSTO", "DADOS ADICIONAIS", "RECEBEMOS DE"})
        EXPECT_EQ(Pos(t, s), std::string::npos) << s << " on page " << p;
    }
  }
  // Each item's code shows twice (code and description): every one of
  // P1002 to P1100 once as a code, in order, none lost between pages.
  std::vector<int> unicos;
  for (int c : todos)
    if (unicos.empty() || unicos.back() != c) unicos.push_back(c);
  ASSERT_EQ(unicos.size(), 99u);
  for (std::size_t i = 0; i < unicos.size(); ++i) EXPECT_EQ(unicos[i], static_cast<int>(1002 + i));
  EXPECT_NE(judge.Decode(2).find(kChave), std::string::npos);
}

TEST_F(TDANFeRetrato, StatusTextsFollowTheProtocol) {
  const TCasoStatus casos[] = {
      {"cancelled by the print", true, 100, TVozuTipoEmissao::teNormal, TVozuTipoAmbiente::taProducao,
       {"NF-e CANCELADA", "PROTOCOLO DE HOMOLOGAÇÃO DE CANCELAMENTO"}, {"PROTOCOLO DE AUTORIZAÇÃO DE USO"}},
      {"cancelled in homologation", false, 135, TVozuTipoEmissao::teNormal, TVozuTipoAmbiente::taHomologacao,
       {"NF-e CANCELADA", "AMBIENTE DE HOMOLOGAÇÃO - NF-E SEM VALOR FISCAL"}, {}},
      {"denied", false, 302, TVozuTipoEmissao::teNormal, TVozuTipoAmbiente::taProducao,
       {"NF-e DENEGADA", "PROTOCOLO DE DENEGAÇÃO DE USO"}, {"NF-e CANCELADA"}},
      {"not sent", false, 0, TVozuTipoEmissao::teNormal, TVozuTipoAmbiente::taProducao,
       {"NF-E NÃO ENVIADA PARA SEFAZ", "NF-e NÃO PROTOCOLADA NA SEFAZ - SEM VALOR FISCAL"},
       {"PROTOCOLO DE AUTORIZAÇÃO DE USO", "Consulta de autenticidade"}},
      {"other status", false, 999, TVozuTipoEmissao::teNormal, TVozuTipoAmbiente::taProducao,
       {"Rejeicao de teste"}, {"PROTOCOLO DE AUTORIZAÇÃO DE USO"}},
      {"contingency", false, 100, TVozuTipoEmissao::teSVCAN, TVozuTipoAmbiente::taProducao,
       {"DANFE em Contingência - Impresso em decorrência de problemas técnicos"}, {}},
  };
  ConferirStatus(casos);
}

TEST_F(TDANFeRetrato, CancelledNoteShowsItsCaptionOnEveryPage) {
  TNFe& n = Nota(100);
  n.procNFe.cStat = 101;
  TPdfJudge judge(Pdf(n));
  ASSERT_TRUE(judge.Check());
  const std::size_t paginas = judge.MediaBoxes().size();
  ASSERT_GE(paginas, 2u);
  for (std::size_t p = 1; p <= paginas; ++p) {
    const std::string t = judge.Layout(static_cast<int>(p));
    // The key box and the grey band above the items.
    std::size_t vezes = 0;
    for (std::size_t i = t.find("NF-e CANCELADA"); i != std::string::npos; i = t.find("NF-e CANCELADA", i + 1)) ++vezes;
    EXPECT_GE(vezes, 2u) << "page " << p;
  }
}

TEST_F(TDANFeRetrato, TotalsInvoiceAndPartiesBlocks) {
  TNFe& n = Nota(1);
  n.cobr.fat.nFat = "FAT-77";
  n.cobr.fat.vOrig = Valor(1500);
  n.cobr.fat.vLiq = Valor(1500);
  for (int i = 1; i <= 5; ++i) {
    auto& d = *n.cobr.dup.New();
    d.nDup = "00" + std::to_string(i);
    d.dVenc = rtl::EncodeDateTime(2025, 4, i, 0, 0, 0, 0);
    d.vDup = Valor(300);
  }
  n.transp.modFrete = vero::documents::vknConversaoNFe::TvknModalidadeFrete::mfContaDestinatario;
  n.transp.transporta.xNome = "TRANSPORTES RAPIDOS";
  for (int i = 0; i < 2; ++i) {
    auto& v = *n.transp.vol.New();
    v.qVol = 3 + i;
    v.esp = i == 0 ? "CAIXA" : "PALETE";
    v.pesoB = Valor(1234.5);
  }
  n.entrega.xLgr = "RUA DA ENTREGA";
  n.entrega.nro = "0";
  n.entrega.xNome = "RECEBEDOR";
  n.dest.idEstrangeiro = "EX-998877";
  TPdfJudge judge(Pdf(n));
  ASSERT_TRUE(judge.Check());
  const std::string t = judge.Layout(1);
  for (const std::string s : {"FATURA", "DADOS DA FATURA", "FAT-77", "1.500,00", "DUPLICATAS", "005", "05/04/2025",
                              "1 - DESTINATARIO", "TRANSPORTES RAPIDOS", "CAIXA", "PALETE", "1.234,500",
                              "INFORMAÇÕES DO LOCAL DE ENTREGA", "RUA DA ENTREGA", "EX-998877"})
    EXPECT_NE(Pos(t, s), std::string::npos) << s;
  EXPECT_EQ(Pos(t, "RUA DA ENTREGA, 0"), std::string::npos);
  EXPECT_EQ(Pos(t, "INFORMAÇÕES DO LOCAL DE RETIRADA"), std::string::npos);
  EXPECT_LT(Pos(t, "CAIXA"), Pos(t, "PALETE"));
}

TEST_F(TDANFeRetrato, LongAdditionalDataContinuesAfterTheItemsOnPageTwo) {
  TNFe& n = Nota(1);
  std::string longo;
  for (int i = 1; i <= 400; ++i) longo += "palavra" + std::to_string(i) + " ";
  n.infAdic.infCpl = longo + "FIM";
  TPdfJudge judge(Pdf(n));
  ASSERT_TRUE(judge.Check());
  ASSERT_EQ(judge.MediaBoxes().size(), 2u);
  const std::string p1 = judge.Layout(1), p2 = judge.Layout(2);
  EXPECT_NE(Pos(p1, "palavra1 "), std::string::npos);
  EXPECT_NE(Pos(p2, "CONTINUAÇÃO DAS INFORMAÇÕES COMPLEMENTARES"), std::string::npos);
  EXPECT_NE(Pos(p2, "FIM"), std::string::npos);
  // Cut at a word: the word after the last one of page 1 opens page 2.
  const std::vector<int> c1 = [&] {
    std::vector<int> v;
    static const std::regex w(R"(palavra(\d+))");
    for (auto it = std::sregex_iterator(p1.begin(), p1.end(), w); it != std::sregex_iterator(); ++it)
      v.push_back(std::stoi((*it)[1].str()));
    return v;
  }();
  ASSERT_FALSE(c1.empty());
  EXPECT_NE(Pos(p2, "palavra" + std::to_string(c1.back() + 1) + " "), std::string::npos);
  EXPECT_EQ(Pos(p2, "palavra" + std::to_string(c1.back()) + " "), std::string::npos);
}

TEST_F(TDANFeRetrato, StubAtTheFootPrintsUnderTheAdditionalDataOfPageOneOnly) {
  using pdf::testing::FindWord;
  TNFe& n = Nota(100);
  for (const auto layout : {TPosReciboLayout::prlPadrao, TPosReciboLayout::prlBarra}) {
    SCOPED_TRACE(layout == TPosReciboLayout::prlPadrao ? "standard stub" : "bar stub");
    danfe.PosCanhoto = TPosRecibo::prRodape;
    danfe.PosCanhotoLayout = layout;
    TPdfJudge judge(Pdf(n));
    ASSERT_TRUE(judge.Check());
    ASSERT_GE(judge.MediaBoxes().size(), 2u);
    const auto w1 = judge.Words(1);
    const auto* recebemos = FindWord(w1, "RECEBEMOS");
    const auto* adicionais = FindWord(w1, "ADICIONAIS");
    const auto* emitente = FindWord(w1, "IDENTIFICAÇAO");
    ASSERT_TRUE(recebemos && adicionais && emitente);
    // The issuer block opens the page; the stub closes it, under the footer.
    EXPECT_NEAR(emitente->yMin, danfe.MargemSuperior() + 2 * 25.4 / 96, 1);
    EXPECT_GT(recebemos->yMin, adicionais->yMax + 136 * 25.4 / 96);
    const double stub = (layout == TPosReciboLayout::prlPadrao ? 57 : 85) * 25.4 / 96;
    EXPECT_NEAR(recebemos->yMin, 297 - danfe.MargemInferior() - stub + 1 * 25.4 / 96, 1);
    EXPECT_LE(recebemos->yMax, 297 - danfe.MargemInferior());
    // Page 2 keeps no room for it: the items run down to the foot.
    const auto w2 = judge.Words(2);
    EXPECT_EQ(FindWord(w2, "RECEBEMOS"), nullptr);
    double ultimo = 0;
    for (const auto& x : w2)
      if (x.text.rfind("P1", 0) == 0) ultimo = std::max(ultimo, x.yMax);
    EXPECT_GT(ultimo, 297 - danfe.MargemInferior() - 10);
  }
}

TEST_F(TDANFeRetrato, PublishedSamplesPrint) {
  int impressas = 0;
  for (const std::string& amostra : AmostrasNFe()) {
    SCOPED_TRACE(amostra);
    if (!CarregarAmostra(componente, amostra)) continue;
    const TNFe& n = componente.NotasFiscais().Items(0).NFe();
    TPdfJudge judge(Pdf(n));
    ASSERT_TRUE(judge.Check());
    const std::string t = judge.Layout(1);
    EXPECT_NE(Pos(t, FormatarChaveAcesso(ExtrairChaveAcesso(n.infNFe.Id))), std::string::npos);
    EXPECT_NE(Pos(t, "DADOS DO PRODUTO / SERVIÇOS"), std::string::npos);
    if (impressas < 3) {
      EXPECT_NE(judge.Decode(1).find(ExtrairChaveAcesso(n.infNFe.Id)), std::string::npos);
    }
    ++impressas;
  }
  EXPECT_GT(impressas, 0);
}

}  // namespace
}  // namespace vero::documents::nfe::danfe::testing
