#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "foundation/runtime/FileUtils.h"
#include "documents/nfse/VozuNFSeX.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/tests/app/JanelaTeste.h"

namespace vero::monitor::teste {
namespace {

// Answers the password box as a person would, and records how it asked.
class THostSenha : public THostGravador {
 public:
  std::optional<std::string> Resposta;
  int Perguntas = 0;
  std::string Titulo, Prompt;
  bool Oculto = false;

  bool InputQuery(const std::string& titulo, const std::string& prompt, bool oculto, std::string& valor) override {
    ++Perguntas;
    Titulo = titulo;
    Prompt = prompt;
    Oculto = oculto;
    if (!Resposta) return false;
    valor = *Resposta;
    return true;
  }
};

class ModoConfiguracao : public JanelaTeste {
 protected:
  // The window over the answering host.
  TFrmVeroRevaruz& JanelaComSenha(const std::string& ini, bool canais = false) {
    EscreverIni(ini);
    fJanela = std::make_unique<TFrmVeroRevaruz>(fHostSenha);
    fJanela->Timer1().SetEnabled(false);
    fJanela->CarregarConfiguracao(canais);
    return *fJanela;
  }

  void EsperarModo(bool configurando) {
    EXPECT_EQ(Controle<TPanel>("pConfig").Visible(), configurando);
    EXPECT_EQ(Controle<TButton>("bConfig").Text(), configurando ? "&Salvar" : "&Configurar");
    EXPECT_EQ(Controle<TButton>("bConfig").Aparencia.ImageIndex, configurando ? 12 : 11);
    EXPECT_EQ(Controle<TButton>("bCancelar").Visible(), configurando);
    EXPECT_EQ(Controle<TButton>("btMinimizar").Visible(), !configurando);
    EXPECT_EQ(Controle<TPanel>("PanelMenu").Aparencia.Width, configurando ? 212 : 65);
    EXPECT_EQ(Controle<TTreeView>("TreeViewMenu").Visible(), configurando);
    EXPECT_EQ(Controle<TPanel>("pnlPesquisa").Visible(), configurando);
    EXPECT_EQ(Controle<TImage>("imgLogoMenu").Visible(), configurando);
    EXPECT_EQ(Controle<TPanel>("PanelStart").Visible(), !configurando);
  }

  THostSenha fHostSenha;
};

// The NFS-e city list: one entry per city section, "name/code/UF" with the
// name as the services file spells it (it is UTF-8 already), in the order
// of the upper-cased texts.
TEST_F(ModoConfiguracao, CityListHoldsEachCityOnceInUpperCasedOrder) {
  JanelaComSenha("[VeroRevaruz]\r\n");
  const vero::rtl::TStringList& cidades = Controle<TComboBox>("cbMunicipio").Items();
  ASSERT_GT(cidades.Count(), 1000);
  for (int i = 1; i < cidades.Count(); ++i) {
    ASSERT_LT(vero::rtl::CompareStr(vero::rtl::AnsiUpperCase(cidades[i - 1]), vero::rtl::AnsiUpperCase(cidades[i])), 0)
        << cidades[i - 1] << " / " << cidades[i];
  }
  EXPECT_GE(cidades.IndexOf("São Paulo/3550308/SP"), 0);
  // Loaded again, the list is the same, not twice as long.
  const int antes = cidades.Count();
  fJanela->CarregarConfiguracao(false);
  EXPECT_EQ(Controle<TComboBox>("cbMunicipio").Items().Count(), antes);
  // A box that holds anything else (one name more, one name changed) gets
  // the list alone again.
  Controle<TComboBox>("cbMunicipio").Items().Add("Outra/1/ZZ");
  fJanela->CarregarConfiguracao(false);
  EXPECT_EQ(Controle<TComboBox>("cbMunicipio").Items().Count(), antes);
  EXPECT_LT(Controle<TComboBox>("cbMunicipio").Items().IndexOf("Outra/1/ZZ"), 0);
  const std::string primeira = cidades[0];
  Controle<TComboBox>("cbMunicipio").Items().SetStrings(0, "Trocada/1/ZZ");
  fJanela->CarregarConfiguracao(false);
  EXPECT_EQ(cidades.Count(), antes);
  EXPECT_EQ(cidades[0], primeira);

  // The services read anew give their own list: a name of the old
  // single-byte kind converted, a section that is no code left out.
  auto* nfse = fJanela->Componente<vero::documents::nfse::TVozuNFSeX>("NFSE");
  nfse->Configuracoes().WebServices().Params().SetText(
      "[9999999]\r\nNome=Cidade \xDAnica\r\nUF=XX\r\n[1000001]\r\nNome=Água Nova\r\nUF=YY\r\n[Geral]\r\nNome=x\r\n");
  nfse->RecarregarIniServicos();
  auto& lista = Controle<TComboBox>("cbMunicipio").Items();
  for (int vez = 0; vez < 2; ++vez) {
    lista.Clear();
    fJanela->AtualizarCidades();
    ASSERT_EQ(lista.Count(), 2) << vez;
    EXPECT_EQ(lista[0], "Cidade Única/9999999/XX");
    EXPECT_EQ(lista[1], "Água Nova/1000001/YY");
  }
}

// After a load the city box holds and selects what a fill at the load
// gives (the box of a second window, holding an item already, is filled at
// its load): a saved city that is in the list is selected then, its handler
// filling the edits; with none, the list waits to be read.
TEST_F(ModoConfiguracao, CityBoxAfterALoadHoldsTheListAndSelectionOfAFillAtTheLoad) {
  struct TCaso {
    const char* Nfse;
    const char* Selecionada;  // empty: none
  };
  const TCaso casos[] = {
      {"", ""},
      {"[NFSe]\r\nCodigoMunicipio=3550308\r\nNomeMunicipio=S\xC3\xA3o Paulo\r\nUFMunicipio=SP\r\n",
       "S\xC3\xA3o Paulo/3550308/SP"},
      // A name the list spells otherwise, a code of no city, a state wrong.
      {"[NFSe]\r\nCodigoMunicipio=3550308\r\nNomeMunicipio=Sao Paulo\r\nUFMunicipio=SP\r\n", ""},
      {"[NFSe]\r\nCodigoMunicipio=1\r\nNomeMunicipio=S\xC3\xA3o Paulo\r\nUFMunicipio=SP\r\n", ""},
      {"[NFSe]\r\nCodigoMunicipio=3550308\r\nNomeMunicipio=S\xC3\xA3o Paulo\r\nUFMunicipio=RJ\r\n", ""},
  };
  struct TEstado {
    std::vector<std::string> itens;
    int indice;
    std::string texto, nome, codigo, uf;
  };
  auto estado = [this] {
    TEstado e;
    e.indice = Controle<TComboBox>("cbMunicipio").ItemIndex();
    e.texto = Controle<TComboBox>("cbMunicipio").Text();
    e.nome = Controle<TEdit>("edtNomeCidade").Text();
    e.codigo = Controle<TEdit>("edtCodigoCidade").Text();
    e.uf = Controle<TEdit>("edtUFCidade").Text();
    const vero::rtl::TStringList& itens = Controle<TComboBox>("cbMunicipio").Items();
    for (int i = 0; i < itens.Count(); ++i) e.itens.push_back(itens[i]);
    return e;
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Nfse);
    fJanela.reset();
    JanelaComSenha(std::string("[VeroRevaruz]\r\n") + c.Nfse);
    const bool selecionada = *c.Selecionada != 0;
    EXPECT_EQ(Controle<TComboBox>("cbMunicipio").ItensAdiados(), !selecionada);
    const TEstado adiado = estado();

    EscreverIni(std::string("[VeroRevaruz]\r\n") + c.Nfse);
    fJanela = std::make_unique<TFrmVeroRevaruz>(fHostSenha);
    fJanela->Timer1().SetEnabled(false);
    Controle<TComboBox>("cbMunicipio").Items().Add("Outra/1/ZZ");
    fJanela->CarregarConfiguracao(false);
    EXPECT_FALSE(Controle<TComboBox>("cbMunicipio").ItensAdiados());
    const TEstado imediato = estado();

    ASSERT_GT(adiado.itens.size(), 1000u);
    EXPECT_EQ(adiado.itens, imediato.itens);
    EXPECT_EQ(adiado.indice, imediato.indice);
    EXPECT_EQ(adiado.texto, imediato.texto);
    EXPECT_EQ(adiado.nome, imediato.nome);
    EXPECT_EQ(adiado.codigo, imediato.codigo);
    EXPECT_EQ(adiado.uf, imediato.uf);
    EXPECT_EQ(adiado.texto, c.Selecionada);
    EXPECT_EQ(adiado.indice >= 0, selecionada);
    if (selecionada) { EXPECT_EQ(adiado.itens[static_cast<size_t>(adiado.indice)], c.Selecionada); }
  }
}

// The services file is read at the load, not when the box is first looked
// at: a file changed after the load shows only in the next program's list.
TEST_F(ModoConfiguracao, CityListComesFromTheServicesFileAsTheLoadReadIt) {
  auto servicos = [this](const std::string& texto) {
    std::ofstream(Pasta() + "VozuNFSeXServicos.ini", std::ios::binary | std::ios::trunc) << texto;
  };
  auto itens = [this] {
    std::vector<std::string> v;
    const vero::rtl::TStringList& l = Controle<TComboBox>("cbMunicipio").Items();
    for (int i = 0; i < l.Count(); ++i) v.push_back(l[i]);
    return v;
  };
  servicos("[3106200]\r\nNome=Belo Horizonte\r\nUF=MG\r\n[1100015]\r\nNome=Alta Floresta\r\nUF=RO\r\n");
  JanelaComSenha("[VeroRevaruz]\r\n");
  ASSERT_TRUE(Controle<TComboBox>("cbMunicipio").ItensAdiados());
  servicos("[4106902]\r\nNome=Curitiba\r\nUF=PR\r\n");
  EXPECT_EQ(itens(), (std::vector<std::string>{"Alta Floresta/1100015/RO", "Belo Horizonte/3106200/MG"}));

  fJanela.reset();
  JanelaComSenha("[VeroRevaruz]\r\n");
  EXPECT_EQ(itens(), (std::vector<std::string>{"Curitiba/4106902/PR"}));
}

TEST_F(ModoConfiguracao, PasswordAcceptedRefusedOrCancelled) {
  struct TCaso {
    std::optional<std::string> Resposta;
    bool Aceita;
  };
  const TCaso casos[] = {
      {"segredo", true},
      {"  segredo  ", true},  // the answer is trimmed
      {"Segredo", false},
      {"", false},
      {std::nullopt, false},  // the box cancelled
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Resposta.value_or("<cancelada>"));
    fJanela.reset();
    fHostSenha = THostSenha();
    fHostSenha.Resposta = c.Resposta;
    TFrmVeroRevaruz& janela = JanelaComSenha("[VeroRevaruz]\r\nSenha=segredo\r\n");
    ASSERT_GT(janela.HashSenha(), 0);
    Controle<TMemo>("mResposta").SetText("<a>resposta anterior</a>");
    if (c.Aceita) {
      janela.EntrarModoConfiguracao();
      EXPECT_TRUE(fHostSenha.Caixas.empty());
      EXPECT_TRUE(Controle<TMemo>("mResposta").Lines().Count() == 0);
      EXPECT_EQ(janela.Focado(), &Controle<TEdit>("edtPesquisa"));
    } else {
      try {
        janela.EntrarModoConfiguracao();
        ADD_FAILURE() << "no exception";
      } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Senha inválida");
      }
      ASSERT_EQ(fHostSenha.Caixas.size(), 1u);
      EXPECT_EQ(fHostSenha.Caixas[0].Texto, "Senha inválida!!!");
    }
    EsperarModo(c.Aceita);
    EXPECT_EQ(fHostSenha.Perguntas, 1);
    EXPECT_EQ(fHostSenha.Titulo, "Configuração");
    EXPECT_EQ(fHostSenha.Prompt, "Digite a Senha de Configuração");
    EXPECT_TRUE(fHostSenha.Oculto);
  }
}

TEST_F(ModoConfiguracao, WithoutPasswordItOpensAtOnceAndLeavingNarrowsTheMenu) {
  TFrmVeroRevaruz& janela = JanelaComSenha("[VeroRevaruz]\r\n");
  EsperarModo(false);
  janela.EntrarModoConfiguracao();
  EXPECT_EQ(fHostSenha.Perguntas, 0);
  EsperarModo(true);
  EXPECT_FALSE(Controle<TPanel>("PanelScroll").Visible());
  Controle<TPageControl>("pgConfig").SetActivePageIndex(5);
  Controle<TPanel>("PanelScroll").SetVisible(true);
  janela.SairModoConfiguracao();
  EsperarModo(false);
  EXPECT_FALSE(Controle<TPanel>("PanelScroll").Visible());
  EXPECT_EQ(Controle<TPageControl>("pgConfig").ActivePageIndex(), 0);
}

TEST_F(ModoConfiguracao, ClearingThePasswordBoxRemovesThePassword) {
  TFrmVeroRevaruz& janela = JanelaComSenha("[VeroRevaruz]\r\nSenha=segredo\r\n");
  ASSERT_TRUE(Controle<TCheckBox>("cbSenha").Checked());
  EXPECT_TRUE(Controle<TEdit>("gbSenha").Enabled());
  Controle<TCheckBox>("cbSenha").SetChecked(false);
  EXPECT_EQ(janela.HashSenha(), -1);
  EXPECT_EQ(Controle<TEdit>("edSenha").Text(), "");
  EXPECT_FALSE(Controle<TEdit>("gbSenha").Enabled());
  janela.EntrarModoConfiguracao();
  EXPECT_EQ(fHostSenha.Perguntas, 0);
  EsperarModo(true);
}

TEST_F(ModoConfiguracao, ConfigButtonEntersAndCancelReloadsThePages) {
  TFrmVeroRevaruz& janela = JanelaComSenha("[VeroRevaruz]\r\nModo_TCP=0\r\nModo_TXT=0\r\n");
  Controle<TButton>("bConfig").Click();
  EsperarModo(true);
  Controle<TEdit>("edLogArq").SetText("editado.txt");
  Controle<TButton>("bCancelar").Click();
  EsperarModo(false);
  EXPECT_NE(Controle<TEdit>("edLogArq").Text(), "editado.txt");
  (void)janela;
}

TEST_F(ModoConfiguracao, ChannelSwitchFillsEmptyNamesAndEnablesItsGroup) {
  struct TCaso {
    const char* Canal;
    const char* Antes;  // the value already in each of the two fields
    const char* Campo1;
    const char* Campo2;
    const char* Esperado1;
    const char* Esperado2;
  };
  const TCaso casos[] = {
      {"rbTXT", "", "edEntTXT", "edSaiTXT", "ENT.TXT", "SAI.TXT"},
      {"rbTXT", "X.TXT", "edEntTXT", "edSaiTXT", "X.TXT", "X.TXT"},
      {"rbTCP", "", "edPortaTCP", "edTimeOutTCP", "3434", "10000"},
      {"rbTCP", "99", "edPortaTCP", "edTimeOutTCP", "99", "99"},
  };
  JanelaComSenha("[VeroRevaruz]\r\nModo_TCP=0\r\nModo_TXT=0\r\n");
  for (const TCaso& c : casos) {
    SCOPED_TRACE(std::string(c.Canal) + " '" + c.Antes + "'");
    Controle<TRadioButton>("rbTCP").SetChecked(false);
    Controle<TRadioButton>("rbTXT").SetChecked(false);
    Controle<TEdit>(c.Campo1).SetText(c.Antes);
    Controle<TEdit>(c.Campo2).SetText(c.Antes);
    Controle<TRadioButton>(c.Canal).SetChecked(true);
    EXPECT_EQ(Controle<TEdit>(c.Campo1).Text(), c.Esperado1);
    EXPECT_EQ(Controle<TEdit>(c.Campo2).Text(), c.Esperado2);
    const bool txt = std::string(c.Canal) == "rbTXT";
    EXPECT_EQ(Controle<TEdit>("gbTXT").Enabled(), txt);
    EXPECT_EQ(Controle<TCheckBox>("cbMonitorarPasta").Enabled(), txt);
    EXPECT_EQ(Controle<TEdit>("gbTCP").Enabled(), !txt);
  }
}

TEST(FiltroNumeros, OnlyDigitsBackspaceAndEnterPass) {
  struct TCaso {
    char Tecla;
    bool Passa;
  };
  const TCaso casos[] = {{'0', true}, {'5', true}, {'9', true},  {8, true},    {13, true},
                         {'a', false}, {'Z', false}, {' ', false}, {'-', false}, {',', false},
                         {27, false},  {'/', false}, {':', false}};
  for (const TCaso& c : casos) {
    char tecla = c.Tecla;
    TFrmVeroRevaruz::edOnlyNumbers(tecla);
    EXPECT_EQ(tecla, c.Passa ? c.Tecla : '\0') << static_cast<int>(c.Tecla);
  }
}

TEST_F(ModoConfiguracao, LogPickerOffersTextFilesFromTheProgramFolder) {
  JanelaComSenha("[VeroRevaruz]\r\nArquivo_Log=antigo.txt\r\n");
  fHostSenha.Respostas = {std::nullopt, Pasta() + "novo.txt"};
  Controle<TButton>("sbLog").Click();
  EXPECT_EQ(Controle<TEdit>("edLogArq").Text(), "antigo.txt");
  Controle<TButton>("sbLog").Click();
  EXPECT_EQ(Controle<TEdit>("edLogArq").Text(), Pasta() + "novo.txt");
  ASSERT_EQ(fHostSenha.Dialogos.size(), 2u);
  const TDialogoArquivo& d = fHostSenha.Dialogos[0];
  EXPECT_EQ(d.Titulo, "Selecione o arquivo de log");
  EXPECT_EQ(d.ExtensaoPadrao, "*.txt");
  EXPECT_EQ(d.Filtro, "Arquivos LOG (*.txt)|*.txt");
  EXPECT_EQ(d.PastaInicial, Pasta());
}

TEST_F(ModoConfiguracao, FiscalPrinterMessagesInTheSecondPanel) {
  TFrmVeroRevaruz& janela = JanelaComSenha("[VeroRevaruz]\r\n");
  janela.VozuECF1MsgAguarde("Aguarde\r\na impressora\r\n");
  EXPECT_EQ(Controle<TStatusBar>("StatusBar1").Panel(1), "Aguarde a impressora ");
  janela.VozuECF1MsgPoucoPapel();
  EXPECT_EQ(Controle<TStatusBar>("StatusBar1").Panel(1), "ATENÇAO. Pouco papel");
}

TEST_F(ModoConfiguracao, TestAnswerShowsOneElementPerLine) {
  TFrmVeroRevaruz& janela = JanelaComSenha("[VeroRevaruz]\r\n");
  janela.MostrarRespostaTeste("<a><b>1</b> <c>2</c></a>");
  const auto& linhas = Controle<TMemo>("mResposta").Lines();
  ASSERT_EQ(linhas.Count(), 4);
  EXPECT_EQ(linhas[0], "<a>");
  EXPECT_EQ(linhas[1], "<b>1</b>");
  EXPECT_EQ(linhas[2], "<c>2</c>");
  EXPECT_EQ(linhas[3], "</a>");
  janela.LimparRespostaTeste();
  EXPECT_EQ(Controle<TMemo>("mResposta").Lines().Count(), 0);
}

class ValidaArquivo : public ModoConfiguracao {
 protected:
  void Escrever(const std::string& arquivo) {
    std::filesystem::create_directories(std::filesystem::path(arquivo).parent_path());
    std::ofstream(arquivo) << "[x]\n";
  }
};

TEST_F(ValidaArquivo, ChoosesTheFileAndLogsWhatIsMissingOrOld) {
  struct TCaso {
    const char* Nome;
    std::string Configurado;
    std::vector<std::string> Criar;  // in this order, each one second older than the next
    std::string Resultado;
    std::string Log;  // "" when nothing is logged
  };
  const std::string p = Pasta();
  const TCaso casos[] = {
      {"existente", p + "sub/Servicos.ini", {p + "sub/Servicos.ini"}, p + "sub/Servicos.ini", ""},
      {"aparado", "  " + p + "sub/Servicos.ini ", {p + "sub/Servicos.ini"}, p + "sub/Servicos.ini", ""},
      {"ausente, o padrao existe", p + "sub/Outro.ini", {p + "Padrao.ini"}, p + "Padrao.ini", ""},
      {"nenhum", p + "sub/Outro.ini", {}, p + "Padrao.ini",
       "ATENÇÃO: Arquivo " + p + "sub/Outro.ini não encontrado!!!"},
      {"nome vazio", "", {}, p + "Padrao.ini", "ATENÇÃO: Arquivo  não encontrado!!!"},
      {"desatualizado", p + "sub/Servicos.ini", {p + "sub/Servicos.ini", p + "Servicos.ini"}, p + "Servicos.ini",
       "ATENÇÃO: Arquivo Servicos.ini disponível em: " + p + "sub/ está desatualizado!!!"},
      {"mais novo que o do programa", p + "sub/Servicos.ini", {p + "Servicos.ini", p + "sub/Servicos.ini"},
       p + "sub/Servicos.ini", ""},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Nome);
    fJanela.reset();
    std::filesystem::remove_all(p + "sub");
    for (const char* f : {"Servicos.ini", "Padrao.ini", "LOG.TXT"}) std::filesystem::remove(p + f);
    TFrmVeroRevaruz& janela = JanelaComSenha("[VeroRevaruz]\r\nGravar_Log=1\r\nArquivo_Log=LOG.TXT\r\n", true);
    ASSERT_EQ(janela.ArqLog(), p + "LOG.TXT");
    const auto agora = std::filesystem::file_time_type::clock::now();
    for (size_t i = 0; i < c.Criar.size(); ++i) {
      Escrever(c.Criar[i]);
      std::filesystem::last_write_time(c.Criar[i], agora - std::chrono::seconds(10 * (c.Criar.size() - i)));
    }
    const auto antes = LinhasLog().size();
    std::string resultado;
    janela.ValidaArquivo(resultado, c.Configurado, "Padrao.ini");
    EXPECT_EQ(resultado, c.Resultado);
    auto log = LinhasLog();
    log.erase(log.begin(), log.begin() + static_cast<long>(antes));
    if (c.Log.empty()) {
      EXPECT_TRUE(log.empty()) << log.front();
    } else {
      ASSERT_EQ(log.size(), 1u);
      EXPECT_EQ(log[0], c.Log);
    }
  }
}

}  // namespace
}  // namespace vero::monitor::teste
