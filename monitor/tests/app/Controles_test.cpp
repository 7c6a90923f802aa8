#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string_view>
#include <vector>

#include "foundation/runtime/SysUtils.h"
#include "monitor/app/MapaChaves.h"
#include "monitor/app/TabelaControles.h"
#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::monitor {
namespace {

TEST(Controles, RadioButtonsOfAGroupClearEachOther) {
  TControles c;
  auto& tcp = c.Obter<TRadioButton>("rbTCP");
  auto& txt = c.Obter<TRadioButton>("rbTXT");
  auto& teclado = c.Obter<TRadioButton>("rbLCBTeclado");
  teclado.SetChecked(true);
  tcp.SetChecked(true);
  txt.SetChecked(true);
  EXPECT_FALSE(tcp.Checked());
  EXPECT_TRUE(txt.Checked());
  EXPECT_TRUE(teclado.Checked()) << "another group is left alone";
}

TEST(Controles, ComboKeepsAnIndexWithoutItemAndFollowsItsItems) {
  TComboBox combo("cb");
  combo.SetItemIndex(5);
  EXPECT_EQ(combo.ItemIndex(), 5);
  EXPECT_EQ(combo.Text(), "");
  combo.Items().Add("A");
  combo.Items().Add("B");
  combo.SetItemIndex(1);
  EXPECT_EQ(combo.Text(), "B");
  combo.SetText("A");
  EXPECT_EQ(combo.ItemIndex(), 0);
  combo.SetText("COM7");
  EXPECT_EQ(combo.ItemIndex(), -1);
  EXPECT_EQ(combo.Text(), "COM7");
  combo.SetItemIndex(-7);
  EXPECT_EQ(combo.ItemIndex(), -1);
}

// A deferred list is filled once, when it is first needed; the index and
// the text are the box's own until an item is selected.
TEST(Controles, ComboDeferredItemsFilledOnceWhenFirstNeeded) {
  struct TCaso {
    const char* Nome;
    std::function<void(TComboBox&)> Uso;
    bool Preenche;
  };
  const TCaso casos[] = {
      {"index read", [](TComboBox& c) { EXPECT_EQ(c.ItemIndex(), 3); }, false},
      {"text read", [](TComboBox& c) { EXPECT_EQ(c.Text(), ""); }, false},
      {"none selected", [](TComboBox& c) { c.SetItemIndex(-1); }, false},
      {"items read", [](TComboBox& c) { EXPECT_EQ(c.Items().Count(), 2); }, true},
      {"items read through const",
       [](TComboBox& c) { EXPECT_EQ(static_cast<const TComboBox&>(c).Items().IndexOf("B"), 1); }, true},
      {"item selected",
       [](TComboBox& c) {
         c.SetItemIndex(1);
         EXPECT_EQ(c.Text(), "B");
       },
       true},
      {"text set",
       [](TComboBox& c) {
         c.SetText("A");
         EXPECT_EQ(c.ItemIndex(), 0);
       },
       true},
  };
  for (const TCaso& caso : casos) {
    SCOPED_TRACE(caso.Nome);
    TComboBox combo("cb");
    combo.Items().Add("velho");
    combo.SetItemIndex(3);
    int vezes = 0;
    combo.AdiarItens([&](vero::rtl::TStringList& itens) {
      ++vezes;
      // The box already empty, and not filled again from inside.
      EXPECT_EQ(itens.Count(), 0);
      itens.Add("A");
      itens.Add("B");
    });
    EXPECT_TRUE(combo.ItensAdiados());
    caso.Uso(combo);
    EXPECT_EQ(vezes, caso.Preenche ? 1 : 0);
    EXPECT_EQ(combo.ItensAdiados(), !caso.Preenche);
    ASSERT_EQ(combo.Items().Count(), 2);
    EXPECT_EQ(combo.Items()[0], "A");
    EXPECT_EQ(combo.Items().Count(), 2);
    EXPECT_EQ(vezes, 1);
  }
  // A later filler replaces one that never ran.
  TComboBox combo("cb");
  combo.AdiarItens([](vero::rtl::TStringList& itens) { itens.Add("primeiro"); });
  combo.AdiarItens([](vero::rtl::TStringList& itens) { itens.Add("segundo"); });
  ASSERT_EQ(combo.Items().Count(), 1);
  EXPECT_EQ(combo.Items()[0], "segundo");
}

TEST(Controles, ChangeHandlerRunsOnlyOnChange) {
  TEdit ed("ed");
  int vezes = 0;
  ed.OnChange = [&](TControle*) { ++vezes; };
  ed.SetText("a");
  ed.SetText("a");
  ed.SetText("b");
  EXPECT_EQ(vezes, 2);
}

TEST(Controles, NamesAreUniqueAndFoundWithoutCase) {
  std::set<std::string> nomes;
  for (const TDefControle& def : TabelaControles()) {
    EXPECT_TRUE(nomes.insert(vero::rtl::UpperCase(def.Nome)).second) << def.Nome;
  }
  TControles c;
  ASSERT_NE(c.Encontrar("edPortaTCP"), nullptr);
  EXPECT_EQ(c.Encontrar("EDPORTATCP"), c.Encontrar("edPortaTCP"));
  EXPECT_EQ(c.Encontrar("naoexiste"), nullptr);
  EXPECT_EQ(c.Encontrar(""), nullptr);
  EXPECT_EQ(c.Encontrar("edPortaTCPx"), nullptr);
  EXPECT_THROW(c.Obter<TEdit>("rbTCP"), vero::rtl::Exception);
  // Every control by its own name, upper-cased and lower-cased.
  for (const TDefControle& def : TabelaControles()) {
    TControle* proprio = c.Encontrar(def.Nome);
    ASSERT_NE(proprio, nullptr) << def.Nome;
    EXPECT_EQ(proprio->Name(), def.Nome);
    EXPECT_EQ(c.Encontrar(vero::rtl::UpperCase(def.Nome)), proprio) << def.Nome;
    EXPECT_EQ(c.Encontrar(vero::rtl::LowerCase(def.Nome)), proprio) << def.Nome;
  }
  // Two rows that differ only in case are one name.
  const TDefControle repetidos[] = {{"edNome", TTipoControle::Edit, "Janela"},
                                    {"EDNOME", TTipoControle::Edit, "Janela"}};
  EXPECT_THROW(TControles{repetidos}, vero::rtl::Exception);
}

// A slot gives what a look-up by name gives, the first time and after.
TEST(Controles, SlotsGiveTheNamedControl) {
  TControles c;
  for (int vez = 0; vez < 2; ++vez) {
    EXPECT_EQ(c.EncontrarNaPosicao(7, "edPortaTCP"), c.Encontrar("edPortaTCP")) << vez;
    EXPECT_EQ(c.EncontrarNaPosicao(0, "EDTIMEOUTTCP"), c.Encontrar("edTimeOutTCP")) << vez;
    EXPECT_EQ(c.EncontrarNaPosicao(3, "naoexiste"), nullptr) << vez;
    EXPECT_EQ(c.EncontrarNaPosicao(5000, "rbTCP"), c.Encontrar("rbTCP")) << vez;
  }
  EXPECT_NE(c.Encontrar("edPortaTCP"), nullptr);
  EXPECT_NE(c.Encontrar("edPortaTCP"), c.Encontrar("edTimeOutTCP"));
}

// Every entry of the map names a store key and a control of a kind that
// can show it, so a load never fails on a misspelt row.
TEST(MapaChaves, EveryEntryHasItsKeyAndControl) {
  TMonitorConfig config("");
  TControles controles;
  for (const TMapaChave& e : MapaChaves()) {
    bool achou = false;
    for (TGrupoChaves grupo : TMonitorConfig::Grupos()) {
      for (const TChaveConfig& k : grupo()) {
        achou = achou || (vero::rtl::SameText(k.Secao, e.Secao) && vero::rtl::SameText(k.Chave, e.Chave));
      }
    }
    EXPECT_TRUE(achou) << e.Secao << "." << e.Chave;
    EXPECT_NE(controles.Encontrar(e.Controle), nullptr) << e.Controle;
    EXPECT_NO_THROW(CarregarChaveMapa(config, controles, e)) << e.Controle;
  }
}

// The keys no control shows are the ones the loader handles itself.
// An entry made outside the map reaches its key as the map's own does
// (the section and key found without case); an unknown key is refused.
TEST(MapaChaves, EntryOutsideTheMapFindsItsKey) {
  TMonitorConfig config("");
  TControles controles;
  config.VeroRevaruz.TCP_Porta = 4321;
  const TMapaChave propria{"veroREVARUZ", "tcp_porta", "edPortaTCP", TTipoMapa::TextoInteiro};
  CarregarChaveMapa(config, controles, propria);
  EXPECT_EQ(controles.Obter<TEdit>("edPortaTCP").Text(), "4321");
  controles.Obter<TEdit>("edPortaTCP").SetText("5555");
  GravarChaveMapa(config, controles, propria);
  EXPECT_EQ(config.VeroRevaruz.TCP_Porta, 5555);

  const TMapaChave desconhecida{"VeroRevaruz", "NaoHa", "edPortaTCP", TTipoMapa::Texto};
  EXPECT_THROW(CarregarChaveMapa(config, controles, desconhecida), vero::rtl::Exception);
  EXPECT_THROW(GravarChaveMapa(config, controles, desconhecida), vero::rtl::Exception);
  // A control of another kind than the entry's is refused by name.
  const TMapaChave outroTipo{"VeroRevaruz", "TCP_Porta", "edPortaTCP", TTipoMapa::Marcado};
  for (bool carregar : {true, false}) {
    try {
      if (carregar) {
        CarregarChaveMapa(config, controles, outroTipo);
      } else {
        GravarChaveMapa(config, controles, outroTipo);
      }
      ADD_FAILURE() << "aceito " << carregar;
    } catch (const vero::rtl::Exception& e) {
      EXPECT_EQ(std::string(e.what()), "Controle edPortaTCP de outro tipo") << carregar;
    }
  }
}

// A section's entries are the map's of that section, in the map's order.
TEST(MapaChaves, SectionEntriesInMapOrder) {
  std::set<std::string_view> secoes;
  for (const TMapaChave& e : MapaChaves()) secoes.insert(e.Secao);
  ASSERT_GT(secoes.size(), 10u);
  for (std::string_view secao : secoes) {
    std::vector<const TMapaChave*> esperadas;
    for (const TMapaChave& e : MapaChaves())
      if (e.Secao == secao) esperadas.push_back(&e);
    const auto entradas = EntradasDaSecao(secao);
    EXPECT_EQ(std::vector<const TMapaChave*>(entradas.begin(), entradas.end()), esperadas) << secao;
  }
  EXPECT_TRUE(EntradasDaSecao("NaoHa").empty());
}

TEST(MapaChaves, CoversEveryKeyOfItsSectionsButThoseWithoutControl) {
  const std::set<std::string> semControle = {"VeroRevaruz.HashSenha", "VeroRevaruz.Senha", "ECF.SerialParams",
                                             "CHQ.SerialParams",      "LCB.Device",        "BAL.Device",
                                             "PosPrinter.SerialParams", "VeroRevaruz.Pasta_Saida_Portas",
                                             // Limits the channel set-up reads from the store.
                                             "VeroRevaruz.TCP_MaxConexoes", "VeroRevaruz.TCP_TempoOcioso",
                                             "VeroRevaruz.TamanhoMaximoComando", "VeroRevaruz.TamanhoMaximoArquivo",
                                             "VeroRevaruz.TamanhoMaximoResposta",
                                             // Read by the path checks of the commands.
                                             "VeroRevaruz.Pastas_Permitidas",
                                             // The boleto keys no page shows, kept as read.
                                             "BOLETO.AlteraEscala", "BOLETO.Escala", "BOLETO.ProxyHost",
                                             "BOLETO.ProxyPass", "BOLETO.ProxyPort", "BOLETO.ProxyUser",
                                             "BOLETO.CryptLib", "BOLETO.XmlSignLib",
                                             // The document keys the loader's own steps handle or
                                             // that the store keeps as they are.
                                             "VozuNFeMonitor.ModoXML", "Geral.FormaEmissao",
                                             "NFCe.TagQrCode", "NFCe.UsarIntegrador", "DANFE.TamanhoPapel",
                                             "DANFE.Fax", "Email.AssuntoBPe", "Email.MensagemBPe",
                                             // The brand list fills its combo; the SAT receipt
                                             // printer's line has no page.
                                             "SAT.Marca", "SATExtrato.ParamsString",
                                             // Set in the file or by a command only.
                                             "NFSe.ValidarSchema", "NFSe.VersaoNFSe"};
  std::set<std::string> secoes;
  std::set<std::string> mapeadas;
  for (const TMapaChave& e : MapaChaves()) {
    secoes.insert(std::string(e.Secao));
    mapeadas.insert(std::string(e.Secao) + "." + std::string(e.Chave));
  }
  for (TGrupoChaves grupo : TMonitorConfig::Grupos()) {
    for (const TChaveConfig& k : grupo()) {
      // An older key is only read, into the field its successor writes.
      if (!secoes.count(std::string(k.Secao)) || k.Uso == TUsoChave::SoLida) continue;
      const std::string nome = std::string(k.Secao) + "." + std::string(k.Chave);
      EXPECT_TRUE(mapeadas.count(nome) || semControle.count(nome)) << nome;
    }
  }
}

class MapaTeste : public ::testing::Test {
 protected:
  MapaTeste() : config("") { config.DefinirValoresPadrao(); }
  TMonitorConfig config;
  TControles controles;
};

TEST_F(MapaTeste, LoadPutsEachKindIntoItsProperty) {
  config.VeroRevaruz.TCP_Porta = 3535;
  config.VeroRevaruz.Modo_TXT = true;
  config.VeroRevaruz.Intervalo = 75;
  config.VeroRevaruz.TXT_Entrada = "C:\\in\\ENT.TXT";
  config.ECF.Modelo = 0;
  config.LCB.Teclado = false;
  config.ETQ.Velocidade = -1;
  for (std::string_view s : {"VeroRevaruz", "ECF", "LCB", "ETQ"}) CarregarSecaoMapa(config, controles, s);

  EXPECT_EQ(controles.Obter<TEdit>("edPortaTCP").Text(), "3535");
  EXPECT_TRUE(controles.Obter<TRadioButton>("rbTXT").Checked());
  EXPECT_FALSE(controles.Obter<TRadioButton>("rbTCP").Checked());
  EXPECT_EQ(controles.Obter<TSpinEdit>("sedIntervalo").Value(), 75);
  EXPECT_EQ(controles.Obter<TEdit>("edEntTXT").Text(), "C:\\in\\ENT.TXT");
  EXPECT_EQ(controles.Obter<TComboBox>("cbECFModelo").ItemIndex(), 1) << "the first item is \"Procurar\"";
  EXPECT_EQ(controles.Obter<TComboBox>("cbECFPorta").Text(), "Procurar");
  EXPECT_FALSE(controles.Obter<TRadioButton>("rbLCBTeclado").Checked());
  EXPECT_TRUE(controles.Obter<TRadioButton>("rbLCBFila").Checked());
  EXPECT_EQ(controles.Obter<TEdit>("eVelocidade").Text(), "-1");
}

TEST_F(MapaTeste, MonitoredFolderOnlyWithTheChannels) {
  config.VeroRevaruz.MonitorarPasta = true;
  CarregarSecaoMapa(config, controles, "VeroRevaruz");
  EXPECT_FALSE(controles.Obter<TCheckBox>("cbMonitorarPasta").Checked());
  CarregarSecaoMapa(config, controles, "VeroRevaruz", true);
  EXPECT_TRUE(controles.Obter<TCheckBox>("cbMonitorarPasta").Checked());
}

// Store → controls → a fresh store gives every value back.
TEST_F(MapaTeste, SavingTheControlsGivesTheValuesBack) {
  config.VeroRevaruz.Modo_TCP = true;
  config.VeroRevaruz.TCP_Porta = 4001;
  config.VeroRevaruz.Arquivo_Log = "meu.log";
  config.VeroRevaruz.TipoResposta = 2;
  config.ECF.Modelo = 7;
  config.ECF.Porta = "/dev/ttyS0";
  config.LCB.Teclado = false;
  config.ETQ.Temperatura = 12;
  config.TC.Nao_Econtrado = "X|Y";
  config.PosPrinter.Barras.Altura = 80;
  config.PosPrinter.Gaveta.SinalInvertido = true;
  std::set<std::string_view> secoes;
  for (const TMapaChave& e : MapaChaves()) secoes.insert(e.Secao);
  for (std::string_view s : secoes) CarregarSecaoMapa(config, controles, s, true);

  TMonitorConfig volta("");
  for (std::string_view s : secoes) GravarSecaoMapa(volta, controles, s);
  EXPECT_TRUE(volta.VeroRevaruz.Modo_TCP);
  EXPECT_EQ(volta.VeroRevaruz.TCP_Porta, 4001);
  EXPECT_EQ(volta.VeroRevaruz.Arquivo_Log, "meu.log");
  EXPECT_EQ(volta.VeroRevaruz.TipoResposta, 2);
  EXPECT_EQ(volta.ECF.Modelo, 7);
  EXPECT_EQ(volta.ECF.Porta, "/dev/ttyS0");
  EXPECT_FALSE(volta.LCB.Teclado);
  EXPECT_EQ(volta.ETQ.Temperatura, 12);
  EXPECT_EQ(volta.TC.Nao_Econtrado, "X|Y");
  EXPECT_EQ(volta.PosPrinter.Barras.Altura, 80);
  EXPECT_TRUE(volta.PosPrinter.Gaveta.SinalInvertido);
}

TEST_F(MapaTeste, ANumberEditThatHoldsNoNumberKeepsTheStoredValue) {
  controles.Obter<TEdit>("eCopias").SetText("abc");
  config.ETQ.Copias = 3;
  for (const TMapaChave& e : MapaChaves()) {
    if (e.Controle == "eCopias") GravarChaveMapa(config, controles, e);
  }
  EXPECT_EQ(config.ETQ.Copias, 3);
}

}  // namespace
}  // namespace vero::monitor
