#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "monitor/app/VeroRevaruzMenu.h"
#include "monitor/tests/app/JanelaTeste.h"

namespace vero::monitor::teste {
namespace {

using enum TTipoControle;

constexpr TDefControle kControles[] = {
    {"pgA", PageControl, "X"}, {"pgB", PageControl, "X"}, {"pgC", PageControl, "X"},
    {"pgD", PageControl, "X"}, {"arvore", TreeView, "X"},
};

// Page 1 holds two page controls, page 2 one with a single page.
constexpr TDefPagina kPaginas[] = {
    {"ts0", "pgA", "Zero", 5},
    {"ts1", "pgA", "Um", 6, "pgB|pgC"},
    {"ts2", "pgA", "Dois", -1, "pgD"},
    {"tsB0", "pgB", "B0", 7},
    {"tsB1", "pgB", "B1"},
    {"tsC0", "pgC", "C0"},
    {"tsD0", "pgD", "D0"},
};

struct Menu : ::testing::Test {
  TControles controles{kControles};
  TPageControl& pgA = controles.Obter<TPageControl>("pgA");
  TTreeView& arvore = controles.Obter<TTreeView>("arvore");
  TMenu menu{controles, kPaginas, &pgA, &arvore, true};

  std::vector<std::string> Textos(const std::vector<int>& nos) const {
    std::vector<std::string> t;
    for (int n : nos) t.push_back(arvore.No(n).Texto);
    return t;
  }
};

TEST_F(Menu, ListAndTagsFollowThePagesAndThePagesInsideThem) {
  struct TEsperado {
    const char* Pagina;
    int Nivel, Indice, Imagem;
  };
  const TEsperado esperado[] = {{"ts0", 1, 0, 5},  {"ts1", 1, 1, 6},  {"tsB0", 2, 0, 7}, {"tsB1", 2, 1, 30},
                                {"tsC0", 2, 0, 30}, {"ts2", 1, 2, -1}, {"tsD0", 2, 0, 30}};
  ASSERT_EQ(menu.Lista().size(), std::size(esperado));
  for (size_t i = 0; i < std::size(esperado); ++i) {
    SCOPED_TRACE(esperado[i].Pagina);
    const TTela& t = *menu.Lista()[i];
    EXPECT_EQ(t.Pagina, esperado[i].Pagina);
    EXPECT_EQ(t.Nivel, esperado[i].Nivel);
    EXPECT_EQ(t.Indice, esperado[i].Indice);
    EXPECT_EQ(t.ImageIndex, esperado[i].Imagem);
    EXPECT_EQ(menu.Tag(esperado[i].Pagina), static_cast<int>(i));
  }
  EXPECT_EQ(menu.Tag("nenhuma"), -1);
}

TEST_F(Menu, TreeHasTheTitleAsRootAndTwoLevelsBelow) {
  ASSERT_EQ(arvore.Count(), 8);
  EXPECT_EQ(arvore.No(0).Texto, "Roruzuzevav Ezez");
  EXPECT_EQ(Textos(arvore.Filhos(0)), (std::vector<std::string>{"Zero", "Um", "Dois"}));
  EXPECT_EQ(Textos(arvore.Filhos(2)), (std::vector<std::string>{"B0", "B1", "C0"}));
  EXPECT_EQ(Textos(arvore.Filhos(6)), (std::vector<std::string>{"D0"}));
  EXPECT_EQ(arvore.No(4).ImageIndex, 30);
  EXPECT_TRUE(arvore.No(0).Expandido);
  EXPECT_FALSE(arvore.No(2).Expandido);
  EXPECT_EQ(arvore.Selecionado(), 1);
}

TEST_F(Menu, AWarningPictureOpensItsParentWhenTheTreeIsRebuilt) {
  menu.DefinirImagem(menu.Tag("tsD0"), kImagemAviso);
  EXPECT_EQ(arvore.No(7).ImageIndex, 30);  // only after the rebuild
  menu.MontarArvore();
  EXPECT_EQ(arvore.No(7).ImageIndex, 31);
  EXPECT_TRUE(arvore.No(6).Expandido);
  EXPECT_FALSE(arvore.No(2).Expandido);
}

TEST_F(Menu, SelectingAPageNode) {
  struct TCaso {
    const char* Pagina;
    int Selecionado;
    std::vector<int> Expandidos;
  };
  const TCaso casos[] = {
      {"ts1", 3, {0, 2}},  // more than one child: its first child
      {"ts2", 6, {0, 6}},  // a single child: the node itself
      {"ts0", 1, {0, 1}},
      {"tsC0", 5, {}},  // a second-level node is only selected
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Pagina);
    for (int i = 0; i < arvore.Count(); ++i) arvore.Expandir(i, false);
    menu.SelecionarNoPagina(menu.Tag(c.Pagina));
    EXPECT_EQ(arvore.Selecionado(), c.Selecionado);
    std::vector<int> expandidos;
    for (int i = 0; i < arvore.Count(); ++i) {
      if (arvore.No(i).Expandido) expandidos.push_back(i);
    }
    EXPECT_EQ(expandidos, c.Expandidos);
  }
  arvore.Selecionar(3);
  menu.SelecionarNoPagina(-1);
  EXPECT_EQ(arvore.Selecionado(), 3);
}

TEST_F(Menu, OpeningAPageByLevel) {
  struct TCaso {
    int Nivel, Indice, Pai;
    int A, B, C, D;  // active pages of pgA..pgD afterwards
  };
  const TCaso casos[] = {
      {1, 2, 0, 2, 0, 0, 0},
      {2, 1, 1, 1, 1, 1, 0},  // every page control on page 1
      {2, 0, 2, 2, 1, 1, 0},
      {0, 0, -1, 0, 1, 1, 0},
      {3, 1, 1, 0, 1, 1, 0},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(std::to_string(c.Nivel) + "/" + std::to_string(c.Indice));
    menu.AbrirPagina(c.Nivel, c.Indice, c.Pai);
    EXPECT_EQ(pgA.ActivePageIndex(), c.A);
    EXPECT_EQ(controles.Obter<TPageControl>("pgB").ActivePageIndex(), c.B);
    EXPECT_EQ(controles.Obter<TPageControl>("pgC").ActivePageIndex(), c.C);
    EXPECT_EQ(controles.Obter<TPageControl>("pgD").ActivePageIndex(), c.D);
  }
}

TEST(MenuImagem, AnEntryOutsideTheListFails) {
  // 80 pages of one page control.
  std::deque<std::string> nomes;
  std::vector<TDefPagina> paginas;
  for (int i = 0; i < 80; ++i) {
    nomes.push_back("ts" + std::to_string(i));
    paginas.push_back({nomes.back(), "pgA", nomes.back(), 1});
  }
  TControles controles{kControles};
  TMenu menu(controles, paginas, &controles.Obter<TPageControl>("pgA"), nullptr, false);
  ASSERT_EQ(menu.Lista().size(), 80u);
  menu.DefinirImagem(79, 31);
  EXPECT_EQ(menu.Lista()[79]->ImageIndex, 31);
  for (int fora : {500, 80, -1}) {
    try {
      menu.DefinirImagem(fora, 31);
      ADD_FAILURE() << fora;
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), "Indice de Menu invalido!");
    }
  }
  TMenu vazio(controles, {}, &controles.Obter<TPageControl>("pgA"), nullptr, false);
  EXPECT_NO_THROW(vazio.DefinirImagem(500, 31));
}

// The window's own menu over its pages.
class MenuJanela : public JanelaTeste {};

TEST_F(MenuJanela, TreeMirrorsTheConfigurationPages) {
  TFrmVeroRevaruz& janela = Janela();
  const TTreeView& arvore = Controle<TTreeView>("TreeViewMenu");
  const std::vector<std::string> primeiro = {
      "Monitor",    "Cadastros", "ECF", "Impressora Cheque", "Gaveta", "Display", "Leitor Serial",
      "RFD",        "Balança",   "Etiqueta", "Terminal de Consulta", "Boleto", "Consultas", "E-Mail",
      "Sedex",      "NCM",       "DF-e", "SAT", "PosPrinter", "BaaS"};
  std::vector<std::string> textos;
  for (int n : arvore.Filhos(0)) textos.push_back(arvore.No(n).Texto);
  EXPECT_EQ(textos, primeiro);
  EXPECT_EQ(janela.Menu().Tag("tsMonitor"), 0);
  EXPECT_EQ(janela.Menu().Tag("tsCadUsuario"), 2);
  // Clicking a second-level node opens its parent's page and the inner tab.
  Controle<TTreeView>("TreeViewMenu").Selecionar(janela.Menu().Tag("tsCertificadoDFe") + 1);
  Controle<TTreeView>("TreeViewMenu").Click();
  EXPECT_EQ(Controle<TPageControl>("pgConfig").ActivePageIndex(), 16);
  EXPECT_EQ(Controle<TPageControl>("pgDFe").ActivePageIndex(), 1);
  // A first-level node its page; the root the first page.
  Controle<TTreeView>("TreeViewMenu").Selecionar(janela.Menu().Tag("tsTC") + 1);
  Controle<TTreeView>("TreeViewMenu").Click();
  EXPECT_EQ(Controle<TPageControl>("pgConfig").ActivePageIndex(), 10);
  Controle<TTreeView>("TreeViewMenu").Selecionar(0);
  Controle<TTreeView>("TreeViewMenu").Click();
  EXPECT_EQ(Controle<TPageControl>("pgConfig").ActivePageIndex(), 0);
}

// A page is found by its tab sheet's name or by the name without "ts"
// ("DFe" and tsDFe), letter case aside; the menu's entry is the same.
TEST_F(MenuJanela, APageIsFoundWithOrWithoutItsTsPrefix) {
  TFrmVeroRevaruz& janela = Janela();
  struct TCaso {
    const char* Nome;
    const char* Pagina;  // nullptr: no page
  };
  const TCaso casos[] = {
      {"tsDFe", "tsDFe"},         {"DFe", "tsDFe"},         {"dfe", "tsDFe"},   {"TSDFE", "tsDFe"},
      {"SAT", "tsSat"},           {"CertificadoDFe", "tsCertificadoDFe"},     {"Impressao", "Impressao"},
      {"tsImpressao", nullptr},   {"sDFe", nullptr},        {"DFe ", nullptr},  {"", nullptr},
      {"pgDFe", nullptr},         {"Boleto", nullptr},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Nome);
    const TDefPagina* def = EncontrarPagina(c.Nome);
    if (c.Pagina == nullptr) {
      EXPECT_EQ(def, nullptr);
      EXPECT_EQ(janela.Menu().Tag(c.Nome), -1);
      EXPECT_EQ(janela.Menu().ImagemPropria(c.Nome), -1);
      continue;
    }
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->Nome, c.Pagina);
    EXPECT_EQ(janela.Menu().Tag(c.Nome), janela.Menu().Tag(c.Pagina));
    EXPECT_GE(janela.Menu().Tag(c.Nome), 0);
    EXPECT_EQ(janela.Menu().ImagemPropria(c.Nome), janela.Menu().ImagemPropria(c.Pagina));
  }
  EXPECT_EQ(janela.Menu().ImagemPropria("DFe"), 16);
  // No page hides another: the short name of each tab sheet finds it.
  for (const TDefPagina& def : TabelaPaginas()) {
    if (def.Nome.size() < 3 || !def.Nome.starts_with("ts")) continue;
    SCOPED_TRACE(std::string(def.Nome));
    EXPECT_EQ(EncontrarPagina(def.Nome.substr(2)), &def);
  }
}

// The pages the controls sit on: each is the window's own status view or a
// tab sheet of one of its page controls.
TEST_F(MenuJanela, EveryControlSitsOnAPageOfItsPageControl) {
  struct TCaso {
    const char* Controle;
    const char* Pagina;
    const char* PageControl;
  };
  const TCaso casos[] = {
      {"cbxModelo", "tsEscPos", "pgConfig"},
      {"edSH_RazaoSocial", "tsCadSwH", "pgCadastro"},
      {"mRSAKey", "tsCadSwH", "pgCadastro"},
      {"bRSAeECFc", "tsCadSwH", "pgCadastro"},
      {"cbMunicipio", "tsNFSe", "pgTipoWebService"},
      {"edConsultarGTIN", "tsTesteGTIN", "pgTestes"},
      {"rgExtratoAPIAmbiente", "tsExtratoAPI", "pgBaaS"},
      {"edtExtratoAPIBBCertificado", "tsExtratoAPIBB", "pgExtratoAPIBancos"},
      {"edtExtratoAPIInterCertificado", "tsExtratoAPIInter", "pgExtratoAPIBancos"},
      {"edtExtratoAPISicoobCertificado", "tsExtratoAPISicoob", "pgExtratoAPIBancos"},
      {"edtClientID", "tsBaaS", "pgConfig"},
  };
  auto linha = [](std::string_view nome) -> const TDefControle* {
    for (const TDefControle& d : TabelaControles()) {
      if (d.Nome == nome) return &d;
    }
    return nullptr;
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Controle);
    const TDefControle* d = linha(c.Controle);
    ASSERT_NE(d, nullptr);
    const TDefPagina* pagina = EncontrarPagina(d->Pagina);
    ASSERT_NE(pagina, nullptr) << d->Pagina;
    EXPECT_EQ(pagina->Nome, c.Pagina);
    EXPECT_EQ(pagina->PageControl, c.PageControl);
  }
  // The status view is no tab sheet; every other page is one.
  EXPECT_EQ(linha("mResp")->Pagina, "Janela");
  EXPECT_EQ(EncontrarPagina("Janela"), nullptr);
  for (const TDefControle& d : TabelaControles()) {
    if (d.Pagina != "Janela") {
      EXPECT_NE(EncontrarPagina(d.Pagina), nullptr) << d.Nome << " on " << d.Pagina;
    }
  }
}

// The settings menu goes two levels down: the statement page of the BaaS
// page is an entry, the pages inside pages of the document and statement
// pages are not.
TEST_F(MenuJanela, TheStatementPageIsAnEntryBelowBaaS) {
  TFrmVeroRevaruz& janela = Janela();
  TTreeView& arvore = Controle<TTreeView>("TreeViewMenu");
  const int baas = janela.Menu().Tag("tsBaaS") + 1;
  ASSERT_EQ(arvore.No(baas).Texto, "BaaS");
  const std::vector<int> filhos = arvore.Filhos(baas);
  ASSERT_EQ(filhos.size(), 1u);
  EXPECT_EQ(arvore.No(filhos[0]).Texto, "Extrato API");
  EXPECT_EQ(janela.Menu().Tag("tsExtratoAPI") + 1, filhos[0]);
  arvore.Selecionar(filhos[0]);
  arvore.Click();
  EXPECT_EQ(Controle<TPageControl>("pgConfig").ActivePageIndex(), 19);
  EXPECT_EQ(Controle<TPageControl>("pgBaaS").ActivePageIndex(), 0);
  for (const char* fora : {"tsNFSe", "tsTesteGTIN", "tsExtratoAPIBB", "tsExtratoAPIInter", "tsExtratoAPISicoob"}) {
    EXPECT_EQ(janela.Menu().Tag(fora), -1) << fora;
  }
  // The POS printer and software-house pages keep their places.
  EXPECT_EQ(janela.Menu().Tag("tsEscPos"), janela.Menu().Tag("tsBaaS") - 1);
  EXPECT_EQ(janela.Menu().Tag("tsCadSwH"), janela.Menu().Tag("tsCadastro") + 2);
}

TEST_F(MenuJanela, ExpandAndCollapseTheWholeTree) {
  Janela();
  const TTreeView& arvore = Controle<TTreeView>("TreeViewMenu");
  Controle<TButton>("spbExpand").Click();
  for (int i = 0; i < arvore.Count(); ++i) EXPECT_TRUE(arvore.No(i).Expandido) << i;
  Controle<TButton>("spbCollapse").Click();
  for (int i = 0; i < arvore.Count(); ++i) EXPECT_FALSE(arvore.No(i).Expandido) << i;
}

TEST_F(MenuJanela, PageChangeSelectsItsTreeNodeAndSetsTheHelpKeyword) {
  struct TCaso {
    const char* PageControl;
    int Indice;
    const char* Pagina;
    const char* Ajuda;  // nullptr: pgConfig did not change
  };
  const TCaso casos[] = {
      {"pgConfig", 2, "tsECF", "VeroRevaruz/ECF.htm"},
      {"pgConfig", 11, "tsVidoZizave", "VeroRevaruz/Cedente.htm"},
      {"pgConfig", 19, "tsBaaS", "VeroRevaruz/Monitor.htm"},
      {"pgConfig", 0, "tsMonitor", "VeroRevaruz/Monitor.htm"},
      {"pgDFe", 2, "tsWebServiceDFe", nullptr},
      {"pgSAT", 3, "tsRede", nullptr},
  };
  TFrmVeroRevaruz& janela = Janela();
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Pagina);
    auto& pc = Controle<TPageControl>(c.PageControl);
    pc.SetActivePageIndex(c.Indice);
    pc.OnChange(&pc);
    const int tag = janela.Menu().Tag(c.Pagina);
    const TTreeView& arvore = Controle<TTreeView>("TreeViewMenu");
    const int no = arvore.Selecionado();
    EXPECT_TRUE(no == tag + 1 || arvore.No(no).Pai == tag + 1) << no;
    if (c.Ajuda) {
      EXPECT_EQ(janela.HelpKeyword(), c.Ajuda);
    }
  }
  std::vector<std::string> abertos;
  janela.AbrirEnderecoWeb = [&abertos](std::string_view e) {
    abertos.emplace_back(e);
    return true;
  };
  janela.EnderecosWeb().PastaAjuda = "/ajuda";
  janela.AbrirAjuda();
  EXPECT_EQ(abertos, (std::vector<std::string>{"/ajuda/VeroRevaruz/Monitor.htm"}));
}

TEST_F(MenuJanela, WheelScrollsTheMenuBoxByThirtyPixels) {
  TFrmVeroRevaruz& janela = Janela();
  auto& caixa = Controle<TPanel>("ScrollBox");
  janela.ScrollBoxMouseWheelDown();
  janela.ScrollBoxMouseWheelDown();
  EXPECT_EQ(caixa.Aparencia.RolagemVertical, 60);
  janela.ScrollBoxMouseWheelUp();
  EXPECT_EQ(caixa.Aparencia.RolagemVertical, 30);
}

}  // namespace
}  // namespace vero::monitor::teste
