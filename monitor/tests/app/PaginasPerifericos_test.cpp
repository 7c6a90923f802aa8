// The cheque, drawer, display, barcode reader, scale and label pages
// through their controls, the serial devices on socat pseudo-terminals,
// and a save's reload leaving every device as it was.

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>

#include "JanelaDispositivos.h"
#include "devices/barcode_reader/VozuLCB.h"
#include "devices/cheque/ReviRIV.h"
#include "devices/display/DaruDAR.h"
#include "devices/drawer/VozuECFGaveta.h"
#include "devices/drawer/VozuGAV.h"
#include "devices/label/VozuETQ.h"
#include "devices/scale/RiduDOZ.h"
#include "devices/tests/scale/SimuladorBalanca.h"
#include "fiscal_printer/ecf/VozuECF.h"
#include "testsupport/PontaPty.h"

namespace vero::monitor {
namespace {

using namespace vero::devices;

// What the far end of a pseudo-terminal received.
class TRecebido {
 public:
  explicit TRecebido(const std::string& pty)
      : fPonta(pty, [this](const char* b, std::size_t n) {
          std::lock_guard<std::mutex> l(fMutex);
          fBytes.append(b, n);
        }) {}
  std::string Bytes() {
    std::lock_guard<std::mutex> l(fMutex);
    return fBytes;
  }
  void Escrever(const std::string& s) { fPonta.Escrever(s); }

 private:
  std::mutex fMutex;
  std::string fBytes;
  vero::testsupport::TPontaPty fPonta;
};

class PaginasPerifericos : public teste::JanelaDispositivos {
 protected:
  template <class T>
  T& Comp(const char* familia) {
    return *J().Componente<T>(familia);
  }
};

TEST_F(PaginasPerifericos, FiscalPrinterModelsLinkDrawerAndChequeAndLockTheirPort) {
  Combo("cbGAVPorta").SetText("COM2");
  Combo("cbCHQPorta").SetText("COM3");

  Combo("cbGAVModelo").SetItemIndex(int(TVozuGAVModelo::gavImpressoraECF));
  auto& gav = Comp<TVozuGAV>("GAV");
  EXPECT_EQ(gav.Modelo(), TVozuGAVModelo::gavImpressoraECF);
  ASSERT_NE(gav.ECF(), nullptr);
  EXPECT_FALSE(Combo("cbGAVPorta").Enabled());
  EXPECT_TRUE(Botao("bGAVAtivar").Enabled());
  Combo("cbGAVPorta").SetText("COM4");
  EXPECT_EQ(gav.Porta(), "");

  Combo("cbCHQModelo").SetItemIndex(int(TReviRIVModelo::chqImpressoraECF));
  auto& chq = Comp<TReviRIV>("CHQ");
  EXPECT_EQ(chq.Modelo(), TReviRIVModelo::chqImpressoraECF);
  ASSERT_NE(chq.ECF(), nullptr);
  EXPECT_FALSE(Combo("cbCHQPorta").Enabled());
  EXPECT_TRUE(Botao("bCHQTestar").Enabled());
  Combo("cbCHQPorta").SetText("COM1");
  EXPECT_EQ(chq.Porta(), "");

  // The drawer opens through the fiscal printer it was linked to.
  auto& ecf = *J().Componente<vero::fiscal_printer::TVozuECF>("ECF");
  ECFVirtual();
  ecf.Ativar();
  EXPECT_TRUE(gav.ECF()->Ativo());
}

TEST_F(PaginasPerifericos, ChequeLayoutFileFromTheDialogOrTheEdit) {
  auto& chq = Comp<TReviRIV>("CHQ");
  const std::string arquivo = fSandbox->Write("cheques.ini", "[Formato]\r\n001=51,10,01,06,18,50,54,71,02,05,08,10,12\r\n");
  C<TEdit>("edCHQBemafiINI").SetText("proposto.ini");
  fHost.Respostas.push_back(arquivo);
  Botao("sbCHQBemafiINI").Click();
  ASSERT_EQ(fHost.Dialogos.size(), 1u);
  EXPECT_EQ(fHost.Dialogos[0].Filtro, "Arquivos ini|*.ini|Arquivos INI|*.INI");
  EXPECT_EQ(fHost.Dialogos[0].NomeArquivo, "proposto.ini");
  EXPECT_EQ(C<TEdit>("edCHQBemafiINI").Text(), arquivo);
  EXPECT_EQ(chq.ArquivoBemaFiINI(), arquivo);

  // Leaving the edit with a file that is not there: refused, the old one kept.
  C<TEdit>("edCHQBemafiINI").SetText(Pasta() + "falta.ini");
  Ctl("edCHQBemafiINI").OnExit(&Ctl("edCHQBemafiINI"));
  EXPECT_EQ(chq.ArquivoBemaFiINI(), arquivo);
  EXPECT_EQ(J().Controles().Obter<TStatusBar>("StatusBar1").Panel(0), "Exception");
}

TEST_F(PaginasPerifericos, ModelChoicesEnableTheirFields) {
  struct Caso {
    const char* Combo;
    int Item;
    std::vector<std::pair<const char*, bool>> Habilitados;
  };
  const Caso casos[] = {
      {"cbGAVModelo", int(TVozuGAVModelo::gavNenhuma),
       {{"bGAVAtivar", false}, {"cbGAVPorta", false}, {"cbGAVStrAbre", false}, {"sedGAVIntervaloAbertura", false}}},
      {"cbGAVModelo", int(TVozuGAVModelo::gavImpressoraComum),
       {{"bGAVAtivar", true}, {"cbGAVPorta", true}, {"cbGAVStrAbre", true}, {"bGAVAbrir", false}}},
      {"cbGAVModelo", int(TVozuGAVModelo::gavSerialMenno), {{"cbGAVPorta", true}, {"cbGAVStrAbre", false}}},
      {"cbCHQModelo", int(TReviRIVModelo::chqNenhuma),
       {{"bCHQTestar", false}, {"cbCHQPorta", false}, {"gbCHQDados", false}, {"sbCHQBemafiINI", false}}},
      {"cbCHQModelo", int(TReviRIVModelo::chqBematech),
       {{"bCHQTestar", true}, {"cbCHQPorta", true}, {"chCHQVerForm", true}, {"edCHQBemafiINI", true}}},
      {"cbDISModelo", int(TDaruDARModelo::disNenhum),
       {{"bDISTestar", false}, {"bDISAnimar", false}, {"cbDISPorta", false}, {"seDISIntByte", false}}},
      {"cbDISModelo", int(TDaruDARModelo::disGertecTeclado),
       {{"bDISTestar", true}, {"cbDISPorta", false}, {"seDISIntByte", true}}},
      {"cbDISModelo", int(TDaruDARModelo::disGertecSerial),
       {{"bDISLimpar", true}, {"cbDISPorta", true}, {"seDISIntByte", false}}},
      {"cbBALModelo", int(TRiduDOZModelo::balNenhum),
       {{"bBALAtivar", false}, {"cbBALPorta", false}, {"sedBALIntervalo", false}}},
      {"cbBALModelo", int(TRiduDOZModelo::balToledo),
       {{"bBALAtivar", true}, {"cbBALPorta", true}, {"bBALTestar", false}}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.Combo) + " " + std::to_string(c.Item));
    // From another model, so that the choice is a change.
    Combo(c.Combo).SetItemIndex(c.Item == 0 ? 1 : 0);
    Combo(c.Combo).SetItemIndex(c.Item);
    EXPECT_EQ(Combo(c.Combo).ItemIndex(), c.Item);
    for (const auto& [nome, habilitado] : c.Habilitados) EXPECT_EQ(Ctl(nome).Enabled(), habilitado) << nome;
  }
}

TEST_F(PaginasPerifericos, DrawerOpensAndShowsItsState) {
  auto& pty = Pty();
  TRecebido impressora(pty.B());
  Combo("cbGAVModelo").SetItemIndex(int(TVozuGAVModelo::gavImpressoraComum));
  Combo("cbGAVPorta").SetText(pty.A());
  Combo("cbGAVStrAbre").SetText("#27,#112,#0,#25,#250");
  std::vector<std::string> estados;
  Ctl("lGAVEstado").OnChange = [&](TControle* c) { estados.push_back(static_cast<TLabel*>(c)->Text()); };

  Botao("bGAVAtivar").Click();
  auto& gav = Comp<TVozuGAV>("GAV");
  ASSERT_TRUE(gav.Ativo()) << J().Controles().Obter<TStatusBar>("StatusBar1").Panel(0);
  EXPECT_EQ(Botao("bGAVAtivar").Text(), "&Desativar");
  EXPECT_TRUE(Botao("bGAVAbrir").Enabled());
  Botao("bGAVAbrir").Click();
  // A common printer cannot tell: the drawer reads closed.
  EXPECT_EQ(estados, (std::vector<std::string>{"AGUARDE", "Fechada"}));
  EXPECT_TRUE(Ctl("tsGAV").Enabled());
  EXPECT_TRUE(Aguardar([&] { return impressora.Bytes().find("\x1bp") != std::string::npos; }));

  Botao("bGAVAtivar").Click();
  EXPECT_FALSE(gav.Ativo());
  EXPECT_EQ(Botao("bGAVAtivar").Text(), "&Ativar");
}

TEST_F(PaginasPerifericos, DisplayTestWritesTheTitleAndTheAddress) {
  auto& pty = Pty();
  TRecebido display(pty.B());
  Combo("cbDISModelo").SetItemIndex(int(TDaruDARModelo::disGertecSerial));
  Combo("cbDISPorta").SetText(pty.A());
  J().EnderecoDisplay = "vero.local";
  Botao("bDISTestar").Click();
  EXPECT_TRUE(Comp<TDaruDAR>("DIS").Ativo()) << J().Controles().Obter<TStatusBar>("StatusBar1").Panel(0);
  EXPECT_TRUE(Aguardar([&] {
    const std::string b = display.Bytes();
    return b.find("Doruduv Azuz") != std::string::npos && b.find("vero.local") != std::string::npos;
  })) << display.Bytes();
}

TEST_F(PaginasPerifericos, BarcodeReaderPortSelectsWhatIsEnabled) {
  struct Caso {
    const char* Porta;
    bool Habilitado;
    const char* PortaComponente;
  };
  // A port typed by hand selects no item and leaves the reader off.
  const Caso casos[] = {{"COM1", true, "COM1"}, {"Sem Leitor", false, ""}, {"/dev/ttyUSB0", true, "/dev/ttyUSB0"},
                        {"/dev/ttyACM7", false, "/dev/ttyACM7"}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.Porta);
    Combo("cbLCBPorta").SetText(c.Porta);
    EXPECT_EQ(Comp<TVozuLCB>("LCB").Porta(), c.PortaComponente);
    for (const char* nome : {"bLCBAtivar", "cbLCBSufixoLeitor", "sedLCBIntervalo", "bLCBSerial", "rbLCBTeclado"})
      EXPECT_EQ(Ctl(nome).Enabled(), c.Habilitado) << nome;
    EXPECT_EQ(C<TStatusLight>("shpLCB").Cor(), 255u);
  }
}

TEST_F(PaginasPerifericos, ReadCodesAreLoggedAndTypedOnlyToTheKeyboard) {
  auto& pty = Pty();
  TRecebido leitor(pty.B());
  EscreverIni("[VeroRevaruz]\r\nArquivo_Log=monitor.log\r\nGravar_Log=1\r\n");
  J().CarregarConfiguracao(true);
  C<TRadioButton>("rbLCBTeclado").SetChecked(true);
  Combo("cbLCBSufixo").SetText(" {ENTER} ");
  C<TCheckBox>("chLCBExcluirSufixo").SetChecked(true);
  C<TSpinEdit>("sedLCBIntervalo").SetValue(50);
  Combo("cbLCBPorta").Items().Add(pty.A());
  Combo("cbLCBPorta").SetText(pty.A());
  ASSERT_TRUE(Botao("bLCBAtivar").Enabled());
  Botao("bLCBAtivar").Click();
  auto& lcb = Comp<TVozuLCB>("LCB");
  ASSERT_TRUE(lcb.Ativo()) << J().Controles().Obter<TStatusBar>("StatusBar1").Panel(0);
  EXPECT_EQ(C<TStatusLight>("shpLCB").Cor(), 65280u);
  EXPECT_TRUE(Combo("cbLCBSufixo").Enabled());

  leitor.Escrever("789\r");
  ASSERT_TRUE(Aguardar([&] { return !fTeclas.Enviadas.empty(); }));
  EXPECT_EQ(fTeclas.Enviadas, std::vector<std::string>{"789{ENTER}"});
  EXPECT_EQ(C<TLabel>("lLCBCodigoLido").Text(), "7 8 9 #13 ");

  C<TRadioButton>("rbLCBFila").SetChecked(true);
  EXPECT_FALSE(Combo("cbLCBSufixo").Enabled());
  leitor.Escrever("456\r");
  ASSERT_TRUE(Aguardar([&] { return lcb.UltimoCodigo() == "456"; }));
  EXPECT_EQ(fTeclas.Enviadas.size(), 1u);
  const auto log = LinhasLog();
  EXPECT_NE(std::find(log.begin(), log.end(), "LCB -> 789"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "LCB -> 456"), log.end());
}

TEST_F(PaginasPerifericos, ReaderSuffixBoxTakesOnlyCodes) {
  struct Caso {
    char Tecla;
    bool Aceita;
  };
  const Caso casos[] = {{'1', true}, {'#', true}, {',', true}, {'\b', true}, {'\r', true},
                        {'a', false}, {'Z', false}, {';', false}, {' ', false}};
  for (const Caso& c : casos) {
    char tecla = c.Tecla;
    Ctl("cbLCBSufixoLeitor").OnKeyPress(&Ctl("cbLCBSufixoLeitor"), tecla);
    EXPECT_EQ(tecla != 0, c.Aceita) << int(c.Tecla);
  }
  // The suffix the reader sends goes to the component as typed.
  Combo("cbLCBSufixoLeitor").SetText("#13,#10");
  EXPECT_EQ(Comp<TVozuLCB>("LCB").Sufixo(), "#13,#10");
}

TEST_F(PaginasPerifericos, HintTimeLongWhileOnTheLongHints) {
  for (const char* nome : {"cbLCBSufixoLeitor", "cbLCBSufixo", "cbLCBDispositivo", "lAdSufixo", "cbComandos"}) {
    SCOPED_TRACE(nome);
    Ctl(nome).OnEnter(&Ctl(nome));
    EXPECT_EQ(J().TempoHint(), 15000);
    Ctl(nome).OnExit(&Ctl(nome));
    EXPECT_EQ(J().TempoHint(), 5000);
  }
}

TEST_F(PaginasPerifericos, ScaleThatAnswersReadsItsWeight) {
  EscreverIni("[VeroRevaruz]\r\nArquivo_Log=monitor.log\r\nGravar_Log=1\r\n");
  J().CarregarConfiguracao(true);
  auto& pty = Pty();
  vero::devices::testing::TSimuladorBalanca balanca(pty.B(), "\x05", "\x02" "01,250\x03");
  Combo("cbBALModelo").SetItemIndex(int(TRiduDOZModelo::balToledo));
  Combo("cbBALPorta").SetText(pty.A());
  Botao("bBALAtivar").Click();
  auto& bal = Comp<TRiduDOZ>("BAL");
  ASSERT_TRUE(bal.Ativo()) << J().Controles().Obter<TStatusBar>("StatusBar1").Panel(0);
  EXPECT_EQ(Botao("bBALAtivar").Text(), "&Desativar");
  EXPECT_TRUE(Botao("bBALTestar").Enabled());
  EXPECT_TRUE(fHost.Caixas.empty());

  Botao("bBALTestar").Click();
  ASSERT_EQ(fHost.Caixas.size(), 1u);
  EXPECT_EQ(fHost.Caixas[0].Texto, "BAL -> Peso Lido: 1,25");
  EXPECT_EQ(fHost.Caixas[0].Titulo, "Balança");
  EXPECT_EQ(LinhasLog().back(), "BAL -> Peso Lido: 1,25");
}

TEST_F(PaginasPerifericos, SilentScaleGoesBackOffAndSaysSoOnItsPage) {
  EscreverIni("[VeroRevaruz]\r\nArquivo_Log=monitor.log\r\nGravar_Log=1\r\n");
  J().CarregarConfiguracao(true);
  auto& pty = Pty();
  Combo("cbBALModelo").SetItemIndex(int(TRiduDOZModelo::balToledo));
  Combo("cbBALPorta").SetText(pty.A());
  struct Caso {
    const char* Pagina;
    size_t Caixas;
  };
  for (const Caso c : {Caso{"tsECF", 0}, Caso{"tsBAL", 1}}) {
    SCOPED_TRACE(c.Pagina);
    fHost.Caixas.clear();
    J().MostrarPaginaDispositivo(c.Pagina);
    Botao("bBALAtivar").Click();
    EXPECT_FALSE(Comp<TRiduDOZ>("BAL").Ativo());
    EXPECT_EQ(Botao("bBALAtivar").Text(), "&Ativar");
    EXPECT_EQ(LinhasLog().back(), "BAL -> Balança não responde!");
    ASSERT_EQ(fHost.Caixas.size(), c.Caixas);
    if (c.Caixas) { EXPECT_EQ(fHost.Caixas[0].Titulo, "Balança"); }
  }
}

TEST_F(PaginasPerifericos, LabelPrinterPortWithoutSwitchingOff) {
  auto& pty = Pty();
  Combo("cbETQModelo").SetItemIndex(int(TVozuETQModelo::etqPpla));
  Combo("cbETQPorta").SetText(pty.A());
  auto& etq = Comp<TVozuETQ>("ETQ");
  EXPECT_EQ(etq.Modelo(), TVozuETQModelo::etqPpla);
  EXPECT_EQ(etq.Porta(), pty.A());
  etq.Ativar();
  Combo("cbETQModelo").SetItemIndex(int(TVozuETQModelo::etqZPLII));
  EXPECT_FALSE(etq.Ativo());
  EXPECT_EQ(etq.Modelo(), TVozuETQModelo::etqZPLII);
  EXPECT_EQ(Combo("cbETQPorta").Text(), pty.A());
}

// Every device switched on from its page is on again after a save, whose
// reload re-applies the whole configuration; one left off stays off.
TEST_F(PaginasPerifericos, SavesReloadLeavesEachDeviceAsItWas) {
  auto& ptyGav = Pty();
  auto& ptyDis = Pty();
  auto& ptyLcb = Pty();
  auto& ptyBal = Pty();
  auto& ptyEtq = Pty();
  TRecebido gaveta(ptyGav.B()), display(ptyDis.B()), leitor(ptyLcb.B()), etiqueta(ptyEtq.B());
  vero::devices::testing::TSimuladorBalanca balanca(ptyBal.B(), "\x05", "\x02" "00,500\x03");
  EscreverIni("[VeroRevaruz]\r\nArquivo_Log=monitor.log\r\nGravar_Log=1\r\n");
  J().CarregarConfiguracao(true);

  ECFVirtual();
  Combo("cbGAVModelo").SetItemIndex(int(TVozuGAVModelo::gavImpressoraComum));
  Combo("cbGAVPorta").SetText(ptyGav.A());
  Combo("cbGAVStrAbre").SetText("#27,#112,#0,#25,#250");
  Combo("cbDISModelo").SetItemIndex(int(TDaruDARModelo::disGertecSerial));
  Combo("cbDISPorta").SetText(ptyDis.A());
  Combo("cbLCBPorta").SetText(ptyLcb.A());
  Combo("cbBALModelo").SetItemIndex(int(TRiduDOZModelo::balToledo));
  Combo("cbBALPorta").SetText(ptyBal.A());
  Combo("cbETQModelo").SetItemIndex(int(TVozuETQModelo::etqPpla));
  Combo("cbETQPorta").SetText(ptyEtq.A());

  auto& ecf = *J().Componente<vero::fiscal_printer::TVozuECF>("ECF");
  auto& gav = Comp<TVozuGAV>("GAV");
  auto& dis = Comp<TDaruDAR>("DIS");
  auto& lcb = Comp<TVozuLCB>("LCB");
  auto& bal = Comp<TRiduDOZ>("BAL");
  auto& etq = Comp<TVozuETQ>("ETQ");
  // On and off through the page where it has a button.
  struct Dispositivo {
    const char* Nome;
    std::function<bool()> Ativo;
    std::function<void(bool)> Definir;
  };
  auto botao = [this](const char* nome, const std::function<bool()>& ativo) {
    return [this, nome, ativo](bool ligar) {
      if (ativo() != ligar) Botao(nome).Click();
    };
  };
  const Dispositivo dispositivos[] = {
      {"ECF", [&] { return ecf.Ativo(); }, botao("bECFAtivar", [&] { return ecf.Ativo(); })},
      {"GAV", [&] { return gav.Ativo(); }, botao("bGAVAtivar", [&] { return gav.Ativo(); })},
      {"DIS", [&] { return dis.Ativo(); }, [&](bool ligar) { dis.SetAtivo(ligar); }},
      {"BAL", [&] { return bal.Ativo(); }, botao("bBALAtivar", [&] { return bal.Ativo(); })},
      {"ETQ", [&] { return etq.Ativo(); }, [&](bool ligar) { etq.SetAtivo(ligar); }},
  };
  // Every other device on, then the other half: each state comes back.
  for (bool primeiro : {true, false}) {
    bool ligar = primeiro;
    for (const Dispositivo& d : dispositivos) {
      d.Definir(ligar);
      ASSERT_EQ(d.Ativo(), ligar) << d.Nome << " " << (LinhasLog().empty() ? "" : LinhasLog().back());
      ligar = !ligar;
    }
    // The reader keeps no state: off or on, its port brings it back on.
    if (primeiro) lcb.Desativar();
    J().SalvarConfiguracao();
    ligar = primeiro;
    for (const Dispositivo& d : dispositivos) {
      EXPECT_EQ(d.Ativo(), ligar) << d.Nome << " after a save";
      ligar = !ligar;
    }
    EXPECT_TRUE(lcb.Ativo()) << "LCB after a save";
  }
  // The file holds the pages' devices.
  const std::string ini = Ler(Pasta() + "VeroRevaruz.ini");
  EXPECT_NE(ini.find("Porta=" + ptyBal.A()), std::string::npos);
}

}  // namespace
}  // namespace vero::monitor
