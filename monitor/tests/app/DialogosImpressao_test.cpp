// The printing pages' two dialogs through the control model: the receipt's
// printer chosen among the installed ones, and the item-line font of the
// consumer note's roll, which its report takes at once, every print
// keeps and the save writes. Without a display both dialogs are cancelled.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "JanelaTeste.h"
#include "devices/transport/Spooler.h"
#include "documents/nfe/VozuNFeNotasFiscais.h"
#include "monitor/app/DANFeMonitor.h"

namespace vero::monitor {
namespace {

const std::string kNFCe =
    std::string(VERO_TESTDATA_DIR) + "/dfe-samples/nfephp-org+sped-nfe/tests/fixtures/xml/nfce_com_qrcode.xml";

// Three queues, the second the default one.
class TSpoolerFalso : public vero::devices::ISpooler {
 public:
  bool Disponivel() override { return true; }
  std::vector<std::string> Impressoras() override { return {"Caixa", "Escritorio", "Etiquetas"}; }
  int ImpressoraPadrao() override { return 1; }
  size_t ImprimirRaw(const std::string&, const std::string&, const std::string&) override { return 0; }
};

class DialogosImpressao : public teste::JanelaTeste {
 protected:
  void SetUp() override {
    JanelaTeste::SetUp();
    vero::devices::DefinirSpoolerPadrao(std::make_shared<TSpoolerFalso>());
  }
  void TearDown() override {
    JanelaTeste::TearDown();
    vero::devices::DefinirSpoolerPadrao(nullptr);
  }
  static TNFeDoMonitor& NFe(TFrmVeroRevaruz& janela) {
    return *static_cast<TNFeDoMonitor*>(janela.Componente<vero::documents::nfe::TVozuNFe>("NFE"));
  }
  vero::documents::report::TRLFont& FonteDoRolo() { return NFe(Janela()).VozuNFeDANFCeFortes1.FonteLinhaItem(); }
};

struct CasoImpressora {
  const char* antes;
  std::optional<std::string> resposta;
  const char* inicial;
  const char* depois;
};

TEST_F(DialogosImpressao, ThePrintDialogPutsTheChosenPrinterOnTheLabel) {
  const CasoImpressora casos[] = {
      // Nothing chosen yet: the dialog opens on the default printer.
      {"", "Caixa", "Escritorio", "Caixa"},
      // It opens on the printer shown; a cancel leaves it.
      {"Etiquetas", std::nullopt, "Etiquetas", "Etiquetas"},
      // A printer that is gone is not proposed.
      {"Removida", "Etiquetas", "Escritorio", "Etiquetas"},
  };
  auto& rotulo = Controle<TLabel>("lImpressora");
  for (const CasoImpressora& caso : casos) {
    SCOPED_TRACE(caso.antes);
    rotulo.SetText(caso.antes);
    fHost.PedidosImpressora.clear();
    fHost.RespostasImpressora = {caso.resposta};
    Controle<TButton>("bImpressora").Click();
    ASSERT_EQ(fHost.PedidosImpressora.size(), 1u);
    EXPECT_EQ(fHost.PedidosImpressora[0].Impressoras, (std::vector<std::string>{"Caixa", "Escritorio", "Etiquetas"}));
    EXPECT_EQ(fHost.PedidosImpressora[0].Inicial, caso.inicial);
    EXPECT_EQ(rotulo.Text(), caso.depois);
  }
}

TEST_F(DialogosImpressao, TheChosenPrinterIsSavedAsTheReceiptsPrinter) {
  EscreverIni("[SATPrinter]\r\nName=Escritorio\r\n");
  Janela().CarregarConfiguracao(false);
  EXPECT_EQ(Controle<TLabel>("lImpressora").Text(), "Escritorio");
  fHost.RespostasImpressora = {std::string("Caixa")};
  Controle<TButton>("bImpressora").Click();
  Janela().GravarConfiguracao();
  EXPECT_NE(Ler(Pasta() + "VeroRevaruz.ini").find("[SATPrinter]\r\nName=Caixa\r\n"), std::string::npos);
}

TEST_F(DialogosImpressao, TheChosenFontGoesToTheRollReportAndStaysThroughPrintsAndSaves) {
  EscreverIni(
      "[NFCe]\r\nModoImpressaoEvento=1\r\n"
      "[FonteLinhaItem]\r\nName=Courier New\r\nColor=255\r\nSize=8\r\nBold=0\r\nItalic=1\r\nUnderline=0\r\n"
      "Strckout=0\r\n");
  Janela().CarregarConfiguracao(false);

  // A cancel changes nothing.
  const vero::documents::report::TRLFont antes = FonteDoRolo();
  Controle<TButton>("btnFonteItens").Click();
  ASSERT_EQ(fHost.PedidosFonte.size(), 1u);
  const TFonteDialogo& inicial = fHost.PedidosFonte[0];
  EXPECT_EQ(inicial.Nome, "Courier New");
  EXPECT_EQ(inicial.Tamanho, 8);
  EXPECT_EQ(inicial.Cor, 255u);
  EXPECT_FALSE(inicial.Negrito);
  EXPECT_TRUE(inicial.Italico);
  EXPECT_EQ(FonteDoRolo().Name, antes.Name);
  EXPECT_EQ(FonteDoRolo().Size, antes.Size);

  TFonteDialogo escolhida = inicial;
  escolhida.Nome = "DejaVu Sans Mono";
  escolhida.Tamanho = 9;
  escolhida.Negrito = true;
  escolhida.Italico = false;
  escolhida.Riscado = true;
  fHost.RespostasFonte = {escolhida};
  Controle<TButton>("btnFonteItens").Click();
  EXPECT_EQ(FonteDoRolo().Name, "DejaVu Sans Mono");
  EXPECT_EQ(FonteDoRolo().Size, 9);
  EXPECT_TRUE(FonteDoRolo().Bold);
  EXPECT_FALSE(FonteDoRolo().Italic);

  // A print of a consumer note on the roll sets its report up again from
  // the pages: the chosen font stays.
  TNFeDoMonitor& nfe = NFe(Janela());
  ASSERT_TRUE(nfe.NotasFiscais().LoadFromFile(kNFCe, false));
  FonteDoRolo().Name = "outra";
  Janela().ConfiguraDANFe(false, "");
  ASSERT_EQ(nfe.DANFE(), &nfe.VozuNFeDANFCeFortes1);
  EXPECT_EQ(FonteDoRolo().Name, "DejaVu Sans Mono");
  EXPECT_EQ(FonteDoRolo().Size, 9);
  EXPECT_TRUE(FonteDoRolo().Bold);

  // The save writes it, the colour as it was; the reload that follows
  // opens the dialog on it.
  Janela().GravarConfiguracao();
  EXPECT_NE(Ler(Pasta() + "VeroRevaruz.ini")
                .find("[FonteLinhaItem]\r\nName=DejaVu Sans Mono\r\nColor=255\r\nSize=9\r\nBold=1\r\nItalic=0\r\n"
                      "Underline=0\r\nStrckout=1\r\n"),
            std::string::npos);
  Controle<TButton>("btnFonteItens").Click();
  ASSERT_EQ(fHost.PedidosFonte.size(), 3u);
  EXPECT_EQ(fHost.PedidosFonte[2].Nome, "DejaVu Sans Mono");
  EXPECT_TRUE(fHost.PedidosFonte[2].Riscado);
}

TEST_F(DialogosImpressao, WithoutADisplayBothDialogsAreCancelled) {
  THeadlessHost semTela;
  TFrmVeroRevaruz janela(semTela);
  janela.Timer1().SetEnabled(false);
  auto& rotulo = janela.Controles().Obter<TLabel>("lImpressora");
  rotulo.SetText("Etiquetas");
  auto& rolo = NFe(janela).VozuNFeDANFCeFortes1.FonteLinhaItem();
  const vero::documents::report::TRLFont antes = rolo;
  janela.Controles().Obter<TButton>("bImpressora").Click();
  janela.Controles().Obter<TButton>("btnFonteItens").Click();
  EXPECT_EQ(rotulo.Text(), "Etiquetas");
  EXPECT_EQ(rolo.Name, antes.Name);
  EXPECT_EQ(rolo.Size, antes.Size);
  EXPECT_EQ(rolo.Bold, antes.Bold);
}

}  // namespace
}  // namespace vero::monitor
