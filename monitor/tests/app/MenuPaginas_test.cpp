#include <gtest/gtest.h>

#include "monitor/app/FormSobre.h"
#include "monitor/tests/app/JanelaTeste.h"

namespace vero::monitor::teste {
namespace {

constexpr unsigned kNormal = 0x8000000F;  // the system's button face
constexpr unsigned kSubItem = 0xFFFFB3;
constexpr unsigned kSelecionado = 0xCAC800;
constexpr unsigned kHover = 0x808080;

class MenuLateral : public JanelaTeste {
 protected:
  TButton& B(const char* nome) { return Controle<TButton>(nome); }
};

TEST_F(MenuLateral, EveryPanelShowsItsPageAndTab) {
  struct TCaso {
    const char* Painel;
    int Config;  // page of pgConfig afterwards; -1 when a sub-entry leaves it
    const char* Interna;
    int Aba;
  };
  const TCaso casos[] = {
      {"btnECF", 2, nullptr, 0},          {"btnImpCheque", 3, nullptr, 0},  {"btnGaveta", 4, nullptr, 0},
      {"btnEtiqueta", 9, nullptr, 0},     {"btnBalanca", 8, nullptr, 0},    {"btnLeitorSerial", 6, nullptr, 0},
      {"btnDisplay", 5, nullptr, 0},      {"btnEmail", 13, nullptr, 0},     {"btnTC", 10, nullptr, 0},
      {"btnSedex", 14, nullptr, 0},       {"btnConsultas", 12, nullptr, 0}, {"btnNCM", 15, nullptr, 0},
      {"btnPosPrinter", 18, nullptr, 0},  {"btnMonitor", 0, nullptr, 0},
      {"btnCadastro", 1, "pgCadastro", 0}, {"btnRFD", 7, "pgConRFD", 0},   {"btnBoleto", 11, "pgBoleto", 0},
      {"btnDFe", 16, "pgDFe", 0},          {"btnSAT", 17, "pgSAT", 0},
      {"btnUser", -1, "pgCadastro", 0},    {"btnSH", -1, "pgCadastro", 1},
      {"btnRFDGeral", -1, "pgConRFD", 0},  {"btnRFDFile", -1, "pgConRFD", 1},
      {"btnBoletoBeneficiario", -1, "pgBoleto", 0}, {"btnBoletoConta", -1, "pgBoleto", 1},
      {"btnBoletoLeiaute", -1, "pgBoleto", 2},      {"btnBoletoRR", -1, "pgBoleto", 3},
      {"btnBoletoRelatorioRetorno", -1, "pgBoleto", 4}, {"btnBoletoEmail", -1, "pgBoleto", 5},
      {"btnDFeGeral", -1, "pgDFe", 0},     {"btnDFeCertificados", -1, "pgDFe", 1},
      {"btnDFeWebServices", -1, "pgDFe", 2}, {"btnDFeEmail", -1, "pgDFe", 3},
      {"btnDFePrint", -1, "pgDFe", 4},     {"btnDFeDir", -1, "pgDFe", 5},
      {"btnDFeRespTecnico", -1, "pgDFe", 6}, {"btnDFeTeste", -1, "pgDFe", 7},
      {"btnSATDados", -1, "pgSAT", 0},     {"btnSATEmitente", -1, "pgSAT", 1},
      {"btnSATSH", -1, "pgSAT", 2},        {"btnSATRede", -1, "pgSAT", 3},
      {"btnSATPrint", -1, "pgSAT", 4},     {"btnSATEMAIL", -1, "pgSAT", 5},
  };
  Janela();
  auto& config = Controle<TPageControl>("pgConfig");
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Painel);
    config.SetActivePageIndex(3 == c.Config ? 4 : 3);
    const int antes = config.ActivePageIndex();
    // Whatever tab was shown before.
    if (c.Interna) Controle<TPageControl>(c.Interna).SetActivePageIndex(c.Aba == 1 ? 2 : 1);
    B(c.Painel).Click();
    EXPECT_EQ(config.ActivePageIndex(), c.Config < 0 ? antes : c.Config);
    if (c.Interna) {
      EXPECT_EQ(Controle<TPageControl>(c.Interna).ActivePageIndex(), c.Aba);
    }
  }
  // The fiscal integrator has no page of its own.
  config.SetActivePageIndex(3);
  B("btnIntegrador").Click();
  EXPECT_EQ(config.ActivePageIndex(), 3);
}

TEST_F(MenuLateral, GroupHeadOpensItsGroupAndMarksItsFirstEntry) {
  Janela();
  EXPECT_EQ(B("btnMonitor").Aparencia.Cor, kSelecionado);
  B("btnSAT").Click();
  EXPECT_EQ(B("btnSAT").Aparencia.Cor, kSelecionado);
  EXPECT_EQ(B("btnMonitor").Aparencia.Cor, kNormal);
  EXPECT_EQ(B("btnDFe").Aparencia.Cor, kNormal);
  for (const char* sub : {"btnSATDados", "btnSATEmitente", "btnSATEMAIL"}) {
    EXPECT_EQ(B(sub).Aparencia.Height, 25) << sub;
    EXPECT_EQ(B(sub).Aparencia.Cor, kSubItem) << sub;
    EXPECT_TRUE(B(sub).Aparencia.AlinhadoEsquerda) << sub;
  }
  EXPECT_TRUE(B("btnSATDados").Aparencia.Fonte.Negrito);
  EXPECT_FALSE(B("btnSATRede").Aparencia.Fonte.Negrito);
  EXPECT_EQ(B("btnDFeGeral").Aparencia.Height, 0);

  B("btnSATRede").Click();
  EXPECT_TRUE(B("btnSATRede").Aparencia.Fonte.Negrito);
  EXPECT_FALSE(B("btnSATDados").Aparencia.Fonte.Negrito);

  // Another group closes this one.
  B("btnDFe").Click();
  EXPECT_EQ(B("btnSATDados").Aparencia.Height, 0);
  EXPECT_EQ(B("btnDFeTeste").Aparencia.Height, 25);
  B("btnECF").Click();
  EXPECT_EQ(B("btnDFeTeste").Aparencia.Height, 0);
}

TEST_F(MenuLateral, GroupsLowerInTheMenuScrollFurther) {
  Janela();
  int& rolagem = Controle<TPanel>("ScrollBox").Aparencia.RolagemVertical;
  rolagem = 7;
  B("btnCadastro").Click();
  EXPECT_EQ(rolagem, 7);  // no scroll for this group
  int anterior = 0;
  for (const char* cabeca : {"btnRFD", "btnBoleto", "btnDFe", "btnSAT"}) {
    SCOPED_TRACE(cabeca);
    rolagem = 7;
    B(cabeca).Click();
    EXPECT_GT(rolagem, anterior);
    anterior = rolagem;
  }
  // The SAT group scrolls through its first entry, also when clicked alone.
  const int sat = rolagem;
  rolagem = 0;
  B("btnSATDados").Click();
  EXPECT_EQ(rolagem, sat);
}

TEST_F(MenuLateral, HoverPaintsGreyAndRestores) {
  TFrmVeroRevaruz& janela = Janela();
  B("btnDFe").Click();
  struct TCaso {
    const char* Painel;
    unsigned Antes;
    unsigned Durante;
  };
  const TCaso casos[] = {{"btnECF", kNormal, kHover}, {"btnDFeEmail", kSubItem, kHover}, {"btnDFe", kSelecionado, kSelecionado}};
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Painel);
    ASSERT_EQ(B(c.Painel).Aparencia.Cor, c.Antes);
    janela.ACT_ButtonMouseEnter(B(c.Painel));
    EXPECT_EQ(B(c.Painel).Aparencia.Cor, c.Durante);
    janela.ACT_ButtonMouseLeave(B(c.Painel));
    EXPECT_EQ(B(c.Painel).Aparencia.Cor, c.Antes);
  }
}

// The sub-entries come back to their colour with left captions, whatever
// they showed; top entries, heights and the bold mark are left alone.
TEST_F(MenuLateral, SubMenuMarkResetsOnlyTheSubEntries) {
  TFrmVeroRevaruz& janela = Janela();
  B("btnSAT").Click();
  B("btnSATRede").Click();
  struct TCaso {
    const char* Painel;
    unsigned Cor;  // set before the mark
    bool Esquerda;
    unsigned CorDepois;
    bool EsquerdaDepois;
    int Altura;  // kept
    bool Negrito;  // kept
  };
  const TCaso casos[] = {
      {"btnSATRede", kHover, false, kSubItem, true, 25, true},
      {"btnSATDados", kSelecionado, false, kSubItem, true, 25, false},
      {"btnDFeGeral", kNormal, false, kSubItem, true, 0, false},
      {"btnBoletoEmail", kSubItem, true, kSubItem, true, 0, false},
      {"btnSAT", kSelecionado, false, kSelecionado, false, 40, false},
      {"btnECF", kHover, false, kHover, false, 40, false},
      {"btnMonitor", kNormal, true, kNormal, true, 40, false},
  };
  for (const TCaso& c : casos) {
    B(c.Painel).Aparencia.Cor = c.Cor;
    B(c.Painel).Aparencia.AlinhadoEsquerda = c.Esquerda;
  }
  janela.MarcarSubMenu();
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Painel);
    EXPECT_EQ(B(c.Painel).Aparencia.Cor, c.CorDepois);
    EXPECT_EQ(B(c.Painel).Aparencia.AlinhadoEsquerda, c.EsquerdaDepois);
    EXPECT_EQ(B(c.Painel).Aparencia.Height, c.Altura);
    EXPECT_EQ(B(c.Painel).Aparencia.Fonte.Negrito, c.Negrito);
  }
}

TEST_F(MenuLateral, FontsOfTheWindow) {
  Janela();
  const TFonte& rotulo = Controle<TCheckBox>("cbLog").Aparencia.Fonte;
  EXPECT_EQ(rotulo.Nome, "Segoe UI Light");
  EXPECT_EQ(rotulo.Tamanho, 9);
  EXPECT_TRUE(Controle<TEdit>("gbSenha").Aparencia.Fonte.Italico);
  EXPECT_EQ(Controle<TEdit>("gbSenha").Aparencia.Fonte.Tamanho, 10);
  EXPECT_TRUE(B("bConfig").Aparencia.Fonte.Negrito);
  EXPECT_TRUE(B("btMinimizar").Aparencia.Fonte.Negrito);
  EXPECT_FALSE(B("bCancelar").Aparencia.Fonte.Negrito);
  EXPECT_EQ(Controle<TLabel>("LCaption").Aparencia.Fonte.Tamanho, 16);
}

TEST(Sobre, CreditsScrollUpAndComeBackBelow) {
  TFormSobre sobre{TEnderecosWeb{}};
  auto top = [&sobre](const char* nome) { return sobre.Controles().Obter<TLabel>(nome).Aparencia.Top; };
  const int nome0 = top("lNome");
  const int versao0 = top("lVersao");
  const int fundo = sobre.Controles().Obter<TPanel>("pnCreditos").Aparencia.Height;
  ASSERT_GT(fundo, 0);
  const int ateLimite = nome0 + 60;  // ticks until lNome reaches -60
  for (int i = 0; i < ateLimite - 1; ++i) sobre.Timer1Timer();
  EXPECT_EQ(top("lNome"), -59);
  EXPECT_EQ(top("lVersao"), versao0 - (ateLimite - 1));
  sobre.Timer1Timer();
  EXPECT_EQ(top("lNome"), fundo + 1);
  sobre.Timer1Timer();
  EXPECT_EQ(top("lNome"), fundo);
  EXPECT_EQ(top("lVersao"), versao0 - ateLimite - 1);

  EXPECT_FALSE(sobre.Timer1().Enabled());
  sobre.AoMostrar();
  EXPECT_TRUE(sobre.Timer1().Enabled());
  sobre.AoFechar(TModalResult::mrCancel);
  EXPECT_FALSE(sobre.Timer1().Enabled());
}

TEST(Sobre, ButtonsOpenHelpAndTheProjectsPages) {
  TEnderecosWeb enderecos;
  enderecos.PastaAjuda = "/srv/ajuda/";
  enderecos.Doar = "http://127.0.0.1/doar";
  enderecos.DUD = "http://127.0.0.1/dud";
  enderecos.Projeto = "http://127.0.0.1/projeto";
  TFormSobre sobre{enderecos};
  std::vector<std::string> abertos;
  sobre.Abrir = [&abertos](std::string_view e) {
    abertos.emplace_back(e);
    return true;
  };
  auto& c = sobre.Controles();
  EXPECT_EQ(c.Obter<TLabel>("lVersao").Text(), "Ver: 0.00");
  EXPECT_EQ(c.Obter<TButton>("bOK").ModalResult, TModalResult::mrOk);
  c.Obter<TButton>("bAjuda").Click();
  sobre.TeclaPressionada(0x70);  // F1
  sobre.TeclaPressionada('A');
  c.Obter<TButton>("bDoar").Click();
  c.Obter<TButton>("bDUD").Click();
  sobre.lVozuClick();
  EXPECT_EQ(abertos, (std::vector<std::string>{"/srv/ajuda/VeroRevaruz/Apresentacao.html",
                                               "/srv/ajuda/VeroRevaruz/Apresentacao.html", "http://127.0.0.1/doar",
                                               "http://127.0.0.1/dud", "http://127.0.0.1/projeto"}));
}

TEST_F(MenuLateral, AboutBoxShowsTheVersionWithTheCreditsRunning) {
  TFrmVeroRevaruz& janela = Janela();
  bool rodando = false;
  TFormulario* mostrado = nullptr;
  fHost.AoMostrarFormulario = [&](TFormulario& f) {
    mostrado = &f;
    rodando = static_cast<TFormSobre&>(f).Timer1().Enabled();
    EXPECT_EQ(f.Caption(), "Sobre o VeroRevaruz");
    EXPECT_EQ(f.Controles().Obter<TLabel>("lVersao").Text(), "Ver: " + VersaoMonitor);
    EXPECT_FALSE(VersaoMonitor.empty());
    return f.Controles().Obter<TButton>("bOK").ModalResult;
  };
  B("sbSobre").Click();
  ASSERT_NE(mostrado, nullptr);
  EXPECT_TRUE(rodando);
  (void)janela;
}

}  // namespace
}  // namespace vero::monitor::teste
