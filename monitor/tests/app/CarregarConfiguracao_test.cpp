#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <mutex>

#include "JanelaDispositivos.h"
#include "JanelaTeste.h"
#include "boleto/core/VidoZizave.h"
#include "boleto/core/ZovoVidadaVOClass.h"
#include "devices/barcode_reader/VozuLCB.h"
#include "devices/cheque/ReviRIV.h"
#include "devices/drawer/VozuGAV.h"
#include "devices/label/VozuETQ.h"
#include "devices/posprinter/VozuPosPrinter.h"
#include "documents/nfe/VozuNFe.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "testsupport/PontaPty.h"

namespace vero::monitor {
namespace {

using CarregarConfiguracao = teste::JanelaTeste;
using CarregarDispositivos = teste::JanelaDispositivos;

// Whether this process holds the terminal open (its descriptors' links).
bool PortaAberta(const std::string& terminal) {
  for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
    std::error_code ec;
    if (std::filesystem::read_symlink(e.path(), ec) == terminal && !ec) return true;
  }
  return false;
}

TEST_F(CarregarConfiguracao, StoredPasswordHashShowsTheMarker) {
  {
    TMonitorConfig config(Pasta() + "VeroRevaruz.ini");
    config.DefinirValoresPadrao();
    config.VeroRevaruz.HashSenha = "12345";
    config.SalvarArquivo();
  }
  Janela().CarregarConfiguracao(true);
  EXPECT_EQ(Janela().HashSenha(), 12345);
  EXPECT_TRUE(Controle<TCheckBox>("cbSenha").Checked());
  EXPECT_EQ(Controle<TEdit>("edSenha").Text(), "LEZRVYHA");
}

TEST_F(CarregarConfiguracao, OlderClearPasswordGivesItsCRC) {
  EscreverIni("[VeroRevaruz]\r\nSenha=abc\r\n");
  Janela().CarregarConfiguracao(true);
  EXPECT_EQ(Janela().HashSenha(), vero::foundation::CalcularCRC16("abc"));
}

TEST_F(CarregarConfiguracao, NoPasswordLeavesTheBoxAlone) {
  EscreverIni("[VeroRevaruz]\r\nModo_TCP=0\r\n");
  Janela().CarregarConfiguracao(true);
  EXPECT_EQ(Janela().HashSenha(), -1);
  EXPECT_FALSE(Controle<TCheckBox>("cbSenha").Checked());
}

TEST_F(CarregarConfiguracao, LogNeedsAFileName) {
  EscreverIni("[VeroRevaruz]\r\nGravar_Log=1\r\nArquivo_Log=\r\nMostraLogEmRespostasEnviadas=1\r\n");
  Janela().CarregarConfiguracao(true);
  EXPECT_FALSE(Controle<TCheckBox>("cbLog").Checked());
  EXPECT_FALSE(Controle<TCheckBox>("chkMostraLogNaTela").Checked());
}

TEST_F(CarregarConfiguracao, ChannelNamesAndTcpSettings) {
  EscreverIni(
      "[VeroRevaruz]\r\nTXT_Entrada=  C:\\in\\ENT.TXT  \r\nTCP_Porta=4567\r\nTCP_TimeOut=2500\r\nArquivo_Log=x.log\r\n");
  Janela().CarregarConfiguracao(true);
  EXPECT_EQ(Janela().ArqEntrada(), "C:\\in\\ENT.TXT");
  EXPECT_EQ(Janela().ArqResposta(), Pasta() + "SAI.TXT");
  EXPECT_EQ(Janela().ArqLog(), Pasta() + "x.log");
  EXPECT_EQ(Janela().TcpServer().Port(), "4567");
  EXPECT_EQ(Janela().TcpServer().TimeOut(), 2500);
}

TEST_F(CarregarConfiguracao, WithoutTheChannelFlagTheChannelsStayAsTheyWere) {
  EscreverIni("[VeroRevaruz]\r\nTCP_Porta=4567\r\nMonitorarPasta=1\r\n");
  Janela().CarregarConfiguracao(false);
  EXPECT_EQ(Janela().TcpServer().Port(), "0");
  EXPECT_EQ(Janela().ArqResposta(), "");
  EXPECT_FALSE(Controle<TCheckBox>("cbMonitorarPasta").Checked());
  EXPECT_EQ(Controle<TEdit>("edPortaTCP").Text(), "4567");
}

TEST_F(CarregarConfiguracao, MissingFileIsWrittenWithDefaults) {
  Janela().CarregarConfiguracao(true);
  ASSERT_TRUE(std::filesystem::exists(Pasta() + "VeroRevaruz.ini"));
  vero::rtl::TMemIniFile ini(Pasta() + "VeroRevaruz.ini");
  EXPECT_EQ(ini.ReadString("VeroRevaruz", "TCP_Porta", ""), "3434");
  EXPECT_EQ(ini.ReadString("VeroRevaruz", "Modo_TCP", ""), "0");
  EXPECT_EQ(Controle<TEdit>("edPortaTCP").Text(), "3434");
  EXPECT_EQ(Controle<TEdit>("edSaiTXT").Text(), "SAI.TXT");
}

TEST_F(CarregarConfiguracao, SomethingThatIsNoFileAtTheNameIsLeftAlone) {
  std::filesystem::create_directories(Pasta() + "VeroRevaruz.ini");
  EXPECT_NO_THROW(Janela().CarregarConfiguracao(true));
  EXPECT_TRUE(std::filesystem::is_directory(Pasta() + "VeroRevaruz.ini"));
  EXPECT_EQ(Controle<TEdit>("edPortaTCP").Text(), "3434") << "the defaults are shown";
}

TEST_F(CarregarConfiguracao, TabsFollowTheirCheckBox) {
  EscreverIni("[VeroRevaruz]\r\nMostraAbas=1\r\n");
  Janela().CarregarConfiguracao(true);
  EXPECT_TRUE(Controle<TPageControl>("pgConfig").ShowTabs());
  EXPECT_TRUE(Controle<TPageControl>("pgSAT").ShowTabs());
  EscreverIni("[VeroRevaruz]\r\nMostraAbas=0\r\n");
  Janela().CarregarConfiguracao(true);
  EXPECT_FALSE(Controle<TPageControl>("pgConfig").ShowTabs());
  EXPECT_FALSE(Controle<TPageControl>("pgSAT").ShowTabs());
  EXPECT_TRUE(Controle<TPageControl>("pgTestes").ShowTabs()) << "not one of the six";
}

// On the window the e-mail port is a spin edit: it always shows a number,
// so only the five texts can leave the e-mail page incomplete.
TEST_F(CarregarConfiguracao, EmailMarksTakeThePortAsAlwaysFilled) {
  EscreverIni("[Email]\r\nPorta=0\r\n");
  Janela().CarregarConfiguracao(true);
  const char* campos[][2] = {{"edEmailNome", "imgErrEmail_Name"}, {"edEmailEndereco", "imgErrEmail_Mail"},
                             {"edEmailUsuario", "imgErrEmail_User"}, {"edEmailHost", "imgErrEmail_Smtp"},
                             {"edEmailSenha", "imgErrEmail_Senha"}};
  for (const auto& c : campos) Controle<TEdit>(c[0]).SetText("x");
  ASSERT_NO_THROW(Janela().ValidarEmail());
  EXPECT_FALSE(Controle<TImage>("imgErrEmail_Porta").Visible());
  EXPECT_FALSE(Controle<TImage>("imgErrEmail").Visible());
  EXPECT_TRUE(Controle<TButton>("bEmailTestarConf").Enabled());
  for (const auto& c : campos) {
    SCOPED_TRACE(c[0]);
    Controle<TEdit>(c[0]).SetText("");
    Janela().ValidarEmail();
    EXPECT_TRUE(Controle<TImage>(c[1]).Visible());
    EXPECT_TRUE(Controle<TImage>("imgErrEmail").Visible());
    EXPECT_FALSE(Controle<TButton>("bEmailTestarConf").Enabled());
    Controle<TEdit>(c[0]).SetText("x");
  }
}

// Each family's address file: one that is there is kept (trimmed), a
// missing one gives way to the program's own, and so does one older than
// the program's twin; what is missing or outdated is logged.
TEST_F(CarregarConfiguracao, AddressFilesGiveWayToTheProgramsOwn) {
  const std::string p = Pasta();
  std::filesystem::create_directories(p + "sub");
  const auto agora = std::filesystem::file_time_type::clock::now();
  for (const char* f : {"nfe.ini", "ZizaRArEvivezez.ini", "VozuGNREServicos.ini", "social.ini"}) {
    std::ofstream(p + "sub/" + f) << "[x]\n";
    std::filesystem::last_write_time(p + "sub/" + f, agora - std::chrono::hours(1));
  }
  std::filesystem::remove(p + "VozuMDFeServicos.ini");
  struct TCaso {
    const char* Chave;
    const char* Edit;
    std::string Configurado;
    std::string Mostrado;
  };
  const TCaso casos[] = {
      {"ArquivoWebServices", "edtArquivoWebServicesNFe", p + "sub/nfe.ini", p + "sub/nfe.ini"},
      {"ArquivoWebServicesCTe", "edtArquivoWebServicesCTe", p + "sub/falta.ini", p + "DazoDAvOrezoziv.ini"},
      {"ArquivoWebServicesMDFe", "edtArquivoWebServicesMDFe", p + "sub/falta.ini", p + "VozuMDFeServicos.ini"},
      // Its twin beside the program is the default file, an hour newer.
      {"ArquivoWebServicesBPe", "edtArquivoWebServicesBPe", p + "sub/ZizaRArEvivezez.ini", p + "ZizaRArEvivezez.ini"},
      {"ArquivoWebServicesGNRe", "edtArquivoWebServicesGNRe", "  " + p + "sub/VozuGNREServicos.ini ",
       p + "VozuGNREServicos.ini"},
      {"ArquivoWebServiceseSocial", "edtArquivoWebServiceseSocial", "  " + p + "sub/social.ini  ", p + "sub/social.ini"},
      {"ArquivoWebServicesReinf", "edtArquivoWebServicesReinf", "", p + "VozuReinfServicos.ini"},
      {"ArquivoWebServicesNFSe", "edtArquivoWebServicesNFSe", "VozuNFSeXServicos.ini", p + "VozuNFSeXServicos.ini"},
  };
  std::string ini = "[VeroRevaruz]\r\nModo_TXT=1\r\nGravar_Log=1\r\nArquivo_Log=LOG.TXT\r\n[VozuNFeMonitor]\r\n";
  for (const TCaso& c : casos) ini += std::string(c.Chave) + "=" + c.Configurado + "\r\n";
  EscreverIni(ini);
  Janela().CarregarConfiguracao(true);
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Chave);
    EXPECT_EQ(Controle<TEdit>(c.Edit).Text(), c.Mostrado);
  }
  // The families take what the pages show.
  EXPECT_EQ(Janela().Componente<vero::documents::nfe::TVozuNFe>("NFE")->Configuracoes().Arquivos().IniServicos(),
            p + "sub/nfe.ini");
  const std::vector<std::string> esperado = {
      "ATENÇÃO: Arquivo " + p + "sub/falta.ini não encontrado!!!",
      "ATENÇÃO: Arquivo ZizaRArEvivezez.ini disponível em: " + p + "sub/ está desatualizado!!!",
      "ATENÇÃO: Arquivo VozuGNREServicos.ini disponível em: " + p + "sub/ está desatualizado!!!",
  };
  EXPECT_EQ(LinhasLog(), esperado);
}

// Without address files beside the program the families use their built-in
// addresses: the default name, given or left out, is no missing file and
// nothing is logged for it; a file chosen elsewhere that is missing still is.
TEST_F(CarregarConfiguracao, BuiltInAddressesNeedNoFileAndNoWarning) {
  const std::string p = Pasta();
  for (const char* arquivo : teste::kArquivosServicosPrograma) std::filesystem::remove(p + arquivo);
  struct TCaso {
    const char* Chave;
    const char* Edit;
    std::string Configurado;
    std::string Mostrado;
  };
  const TCaso casos[] = {
      {"ArquivoWebServices", "edtArquivoWebServicesNFe", "", p + "VozuNFeServicos.ini"},
      {"ArquivoWebServicesCTe", "edtArquivoWebServicesCTe", "DazoDAvOrezoziv.ini", p + "DazoDAvOrezoziv.ini"},
      {"ArquivoWebServicesMDFe", "edtArquivoWebServicesMDFe", " " + p + "VozuMDFeServicos.ini ",
       p + "VozuMDFeServicos.ini"},
      {"ArquivoWebServicesBPe", "edtArquivoWebServicesBPe", p + "sub/falta.ini", p + "ZizaRArEvivezez.ini"},
  };
  std::string ini = "[VeroRevaruz]\r\nModo_TXT=1\r\nGravar_Log=1\r\nArquivo_Log=LOG.TXT\r\n[VozuNFeMonitor]\r\n";
  for (const TCaso& c : casos) ini += std::string(c.Chave) + "=" + c.Configurado + "\r\n";
  EscreverIni(ini);
  Janela().CarregarConfiguracao(true);
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Chave);
    EXPECT_EQ(Controle<TEdit>(c.Edit).Text(), c.Mostrado);
  }
  EXPECT_EQ(LinhasLog(), std::vector<std::string>{"ATENÇÃO: Arquivo " + p + "sub/falta.ini não encontrado!!!"});
}

// The load ends with the saving options following "Salvar Arquivos em
// Pastas Separadas", also in a window that held the other state before.
TEST_F(CarregarConfiguracao, SavingOptionsFollowTheSavingAtTheLoad) {
  const char* opcoes[] = {"cbxPastaMensal",    "cbxAdicionaLiteral",       "cbxEmissaoPathNFe",
                          "cbxSalvaPathEvento", "cbxSalvarNFesProcessadas", "cbxSepararPorCNPJ",
                          "cbxSepararporModelo"};
  const std::string todas =
      "PastaMensal=1\r\nAddLiteral=1\r\nEmissaoPathNFe=1\r\nSalvarCCeCanPathEvento=1\r\n"
      "SalvarApenasNFesAutorizadas=1\r\nSepararPorCNPJ=1\r\nSepararPorModelo=1\r\n";
  for (bool salvar : {true, false, true}) {
    SCOPED_TRACE(salvar);
    EscreverIni("[Arquivos]\r\nSalvar=" + std::string(salvar ? "1" : "0") + "\r\n" + todas);
    Janela().CarregarConfiguracao(true);
    EXPECT_EQ(Controle<TCheckBox>("cbxSalvarArqs").Checked(), salvar);
    for (const char* o : opcoes) {
      EXPECT_EQ(Controle<TCheckBox>(o).Enabled(), salvar) << o;
      EXPECT_EQ(Controle<TCheckBox>(o).Checked(), salvar) << o;
    }
  }
}

// The load ends with the page marks: the pages' derived marks, the
// buttons that wait for complete pages and the pictures of the menu.
TEST_F(CarregarConfiguracao, PageMarksFollowTheLoadedPages) {
  struct TCaso {
    const char* Nome;
    std::function<void(TMonitorConfig&)> Preencher;
    bool Comunicacao, Email, Token;
  };
  const TCaso casos[] = {
      {"vazia", [](TMonitorConfig&) {}, true, true, true},
      {"completa",
       [](TMonitorConfig& c) {
         c.VeroRevaruz.Modo_TCP = true;
         c.Email.NomeExibicao = "Loja";
         c.Email.Endereco = "loja@x.com";
         c.Email.Email = "smtp.x.com";
         c.Email.Usuario = "u";
         c.Email.Senha = "s";
         c.Email.Porta = 587;
         c.DFe.NFCe.IdToken = "000001";
         c.DFe.NFCe.Token = "ABC";
       },
       false, false, false},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Nome);
    fJanela.reset();
    {
      TMonitorConfig config(Pasta() + "VeroRevaruz.ini");
      config.DefinirValoresPadrao();
      config.VeroRevaruz.Modo_TCP = false;
      config.VeroRevaruz.Modo_TXT = false;
      c.Preencher(config);
      config.SalvarArquivo();
    }
    Janela().CarregarConfiguracao(true);
    EXPECT_EQ(Controle<TImage>("imgErrComunicacao").Visible(), c.Comunicacao);
    EXPECT_EQ(Controle<TImage>("imgErrEmail").Visible(), c.Email);
    EXPECT_EQ(Controle<TButton>("bEmailTestarConf").Enabled(), !c.Email);
    EXPECT_EQ(Controle<TImage>("imgErrTokenID").Visible(), c.Token);
    EXPECT_EQ(Controle<TImage>("imgErrTokenCSC").Visible(), c.Token);
    // No certificate and no state on either: the document tools wait.
    EXPECT_TRUE(Controle<TImage>("imgErrCertificado").Visible());
    EXPECT_FALSE(Controle<TButton>("btCertInfo").Enabled());
    EXPECT_FALSE(Controle<TButton>("btStatusServico").Enabled());
    // The tree shows the warning picture on the incomplete pages at once.
    const TTreeView& arvore = Controle<TTreeView>("TreeViewMenu");
    EXPECT_EQ(arvore.No(Janela().Menu().Tag("tsEmail") + 1).ImageIndex, c.Email ? 31 : 13);
    EXPECT_EQ(arvore.No(Janela().Menu().Tag("tsCertificadoDFe") + 1).ImageIndex, 31);
    EXPECT_TRUE(arvore.No(Janela().Menu().Tag("tsDFe") + 1).Expandido);
    const std::string alerta = "ALERTA- Configure a forma de Integração TCP/IP ou TXT (Menu: MONITOR)";
    const auto log = Linhas(Pasta() + "LOG.TXT");
    EXPECT_EQ(std::any_of(log.begin(), log.end(), [&](const std::string& l) { return l.ends_with(alerta); }),
              c.Comunicacao);
    std::filesystem::remove(Pasta() + "LOG.TXT");
  }
}

// The store holds numbers only, so a load never shows a margin that is no
// number by itself: a view puts each case's text back whenever the load
// writes the edit, as the page stands when the components take it. A
// boleto margin then reaches the printed boleto as 0.5, the label margin
// as 0 (a save would store 0 and 10).
TEST_F(CarregarConfiguracao, MarginTextsThatAreNoNumbers) {
  struct TCaso {
    std::string Texto;
    double Boleto;
    int Etiqueta;
  };
  const TCaso casos[] = {
      {"7", 7, 7}, {"2,5", 2.5, 0}, {"", 0.5, 0}, {"   ", 0.5, 0}, {"abc", 0.5, 0}, {"3,5mm", 0.5, 0},
  };
  const char* margens[] = {"edtBolMargemInferior", "edtBolMargemSuperior", "edtBolMargemEsquerda",
                           "edtBolMargemDireita", "eMargemEsquerda"};
  EscreverIni("[BOLETO]\r\nMargemInferior=1\r\nMargemSuperior=2\r\nMargemEsquerda=3\r\nMargemDireita=4\r\n"
              "[ETQ]\r\nMargemEsquerda=9\r\n");
  for (const TCaso& c : casos) {
    SCOPED_TRACE("'" + c.Texto + "'");
    std::vector<std::pair<TEdit*, int>> vistas;
    for (const char* nome : margens) {
      auto& edit = Controle<TEdit>(nome);
      edit.SetText(c.Texto);
      vistas.emplace_back(&edit, edit.Observar([&c](TControle& controle) {
        auto& e = static_cast<TEdit&>(controle);
        if (e.Text() != c.Texto) e.SetText(c.Texto);
      }));
    }
    Janela().CarregarConfiguracao(false);
    for (auto& [edit, vista] : vistas) edit->DeixarDeObservar(vista);
    const vero::boleto::TZovoVidadaVOClass* boleto =
        Janela().Componente<vero::boleto::TVidoZizave>("BOLETO")->ZovoVidadaVO();
    ASSERT_NE(boleto, nullptr);
    EXPECT_DOUBLE_EQ(boleto->MargemInferior, c.Boleto);
    EXPECT_DOUBLE_EQ(boleto->MargemSuperior, c.Boleto);
    EXPECT_DOUBLE_EQ(boleto->MargemEsquerda, c.Boleto);
    EXPECT_DOUBLE_EQ(boleto->MargemDireita, c.Boleto);
    EXPECT_EQ(Janela().Componente<vero::devices::TVozuETQ>("ETQ")->MargemEsquerda, c.Etiqueta);
  }
}

// The POS printer takes the whole page at the load, its line parameters
// as remembered, and stays on when it was on.
TEST_F(CarregarDispositivos, PosPrinterTakesThePageAtTheLoad) {
  const std::string porta = Pasta() + "pos.txt";
  EscreverIni("[PosPrinter]\r\nModelo=1\r\nPorta=" + porta +
              "\r\nColunas=42\r\nEspacoEntreLinhas=30\r\nLinhasBuffer=3\r\nLinhasPular=5\r\nPaginaDeCodigo=2\r\n"
              "ControlePorta=0\r\nCortarPapel=0\r\nTraduzirTags=0\r\nIgnorarTags=1\r\nArqLog=pos.log\r\n"
              "SerialParams=BAUD=4800 DATA=7\r\n"
              "[Barras]\r\nLargura=3\r\nAltura=80\r\nHRI=1\r\n[QRCode]\r\nTipo=1\r\nLarguraModulo=6\r\nErrorLevel=2\r\n"
              "[Logo]\r\nImprimir=0\r\nKC1=40\r\nKC2=41\r\nFatorX=3\r\nFatorY=1\r\n"
              "[Gaveta]\r\nTempoON=60\r\nTempoOFF=70\r\nSinalInvertido=1\r\n");
  J().CarregarConfiguracao(true);
  auto& pos = *J().Componente<vero::devices::TVozuPosPrinter>("ESCPOS");
  auto confere = [&](const char* quando) {
    SCOPED_TRACE(quando);
    EXPECT_EQ(pos.Modelo(), vero::devices::TVozuPosPrinterModelo::ppEscPosEpson);
    EXPECT_EQ(pos.ColunasFonteNormal(), 42);
    EXPECT_EQ(pos.EspacoEntreLinhas(), 30);
    EXPECT_EQ(pos.LinhasBuffer(), 3);
    EXPECT_EQ(pos.LinhasEntreCupons(), 5);
    EXPECT_EQ(pos.PaginaDeCodigo(), vero::devices::TVozuPosPaginaCodigo::pc850);
    EXPECT_FALSE(pos.CortaPapel());
    EXPECT_FALSE(pos.TraduzirTags());
    EXPECT_TRUE(pos.IgnorarTags());
    EXPECT_EQ(pos.ConfigBarras().LarguraLinha, 3);
    EXPECT_EQ(pos.ConfigBarras().Altura, 80);
    EXPECT_TRUE(pos.ConfigBarras().MostrarCodigo);
    EXPECT_EQ(pos.ConfigQRCode().Tipo(), 1);
    EXPECT_EQ(pos.ConfigQRCode().LarguraModulo(), 6);
    EXPECT_EQ(pos.ConfigQRCode().ErrorLevel(), 2);
    EXPECT_TRUE(pos.ConfigLogo().IgnorarLogo);
    EXPECT_EQ(pos.ConfigLogo().KeyCode1, 40);
    EXPECT_EQ(pos.ConfigLogo().KeyCode2, 41);
    EXPECT_EQ(pos.ConfigLogo().FatorX, 3);
    EXPECT_EQ(pos.ConfigLogo().FatorY, 1);
    EXPECT_EQ(pos.ConfigGaveta().TempoON, 60);
    EXPECT_EQ(pos.ConfigGaveta().TempoOFF, 70);
    EXPECT_TRUE(pos.ConfigGaveta().SinalInvertido);
    EXPECT_EQ(pos.Device().Baud(), 4800);
    EXPECT_EQ(pos.Device().Data(), 7);
    // The page shows what the printer took.
    EXPECT_EQ(Combo("cbxModelo").ItemIndex(), 1);
    EXPECT_EQ(Combo("cbxPagCodigo").ItemIndex(), 2);
    EXPECT_EQ(C<TSpinEdit>("seEspacosLinhas").Value(), 30);
  };
  confere("first load");
  Botao("bbAtivar").Click();
  ASSERT_TRUE(pos.Ativo()) << J().Controles().Obter<TStatusBar>("StatusBar1").Panel(0);
  J().CarregarConfiguracao(false);
  EXPECT_TRUE(pos.Ativo()) << "on before the load, on after it";
  confere("reload while on");
}

// The cheque layout file of the page is read at every load and the log
// says so; a missing one, or one without a layout, is logged with the
// printer's own message and no family name, and the printer still comes
// back on.
TEST_F(CarregarDispositivos, ChequeLayoutFileIsLoggedAtTheLoad) {
  const std::string bom = fSandbox->Write("cheques.ini", "[Formato]\r\n001=51,10,01,06,18,50,54,71,02,05,08,10,12\r\n");
  const std::string semLayout = fSandbox->Write("outro.ini", "[Outra]\r\nChave=1\r\n");
  const std::string falta = Pasta() + "falta.ini";
  auto ini = [&](const std::string& arquivo) {
    EscreverIni("[VeroRevaruz]\r\nGravar_Log=1\r\nArquivo_Log=LOG.TXT\r\n[CHQ]\r\nModelo=" +
                std::to_string(int(vero::devices::TReviRIVModelo::chqImpressoraComum)) + "\r\nPorta=FILE:" + Pasta() +
                "cheque.prn\r\nPathBemafiINI=" + arquivo + "\r\n");
  };
  // The message the printer gives for the file that holds no layout.
  std::string mensagemSemLayout;
  try {
    vero::devices::TReviRIV outro;
    outro.SetArquivoBemaFiINI(semLayout);
  } catch (const std::exception& e) {
    mensagemSemLayout = e.what();
  }
  ASSERT_NE(mensagemSemLayout, "");

  ini(bom);
  J().CarregarConfiguracao(true);
  auto& chq = *J().Componente<vero::devices::TReviRIV>("CHQ");
  EXPECT_EQ(chq.ArquivoBemaFiINI(), bom);
  chq.Ativar();
  struct TCaso {
    std::string Arquivo;
    std::string Linha;  // what the log holds after its time stamp
  };
  const TCaso casos[] = {
      {bom, "Arquivo de Cheques: " + bom + "\r\n lido com sucesso."},
      {falta, "Arquivo " + falta + " não encontrado."},
      {semLayout, mensagemSemLayout},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.Arquivo);
    std::filesystem::remove(Pasta() + "LOG.TXT");
    ini(c.Arquivo);
    J().CarregarConfiguracao(false);
    const std::string log = Ler(J().ArqLog());
    EXPECT_NE(log.find(" - " + c.Linha + "\r\n"), std::string::npos) << log;
    EXPECT_EQ(log.find("CHQ: "), std::string::npos) << log;
    EXPECT_EQ(log.find("lido com sucesso") != std::string::npos, c.Arquivo == bom) << log;
    // A refused file leaves the one read before.
    EXPECT_EQ(chq.ArquivoBemaFiINI(), bom);
    EXPECT_TRUE(chq.Ativo()) << "on before the load, on after it";
  }
  chq.Desativar();
}

// What a far end of a terminal received and can send.
class TPonta {
 public:
  explicit TPonta(const std::string& pty) : fPonta(pty, [](const char*, std::size_t) {}) {}
  void Escrever(const std::string& s) { fPonta.Escrever(s); }

 private:
  vero::testsupport::TPontaPty fPonta;
};

// The cash drawer of a serial model comes on by the load even when it was
// off; other models come back as they were. A port that cannot be opened
// is logged and the load still ends.
TEST_F(CarregarDispositivos, DrawerOfASerialModelIsSwitchedOnByTheLoad) {
  using vero::devices::TVozuGAVModelo;
  auto& pty = Pty();
  struct TCaso {
    TVozuGAVModelo Modelo;
    std::string Porta;
    bool Antes;
    bool Depois;
  };
  const TCaso casos[] = {
      {TVozuGAVModelo::gavSerialMenno, pty.A(), false, true},
      {TVozuGAVModelo::gavSerialGerbo, pty.A(), false, true},
      {TVozuGAVModelo::gavSerialGerbo, pty.A(), true, true},
      {TVozuGAVModelo::gavImpressoraComum, pty.A(), false, false},
      {TVozuGAVModelo::gavImpressoraComum, pty.A(), true, true},
      {TVozuGAVModelo::gavSerialMenno, Pasta() + "nao-ha/ttyS9", false, false},
  };
  auto& gav = *J().Componente<vero::devices::TVozuGAV>("GAV");
  for (const TCaso& c : casos) {
    SCOPED_TRACE(std::string(vero::devices::kVozuGAVModeloNomes[int(c.Modelo)]) + " " + c.Porta +
                 (c.Antes ? " on" : " off"));
    std::filesystem::remove(Pasta() + "LOG.TXT");
    EscreverIni("[VeroRevaruz]\r\nGravar_Log=1\r\nArquivo_Log=LOG.TXT\r\nMostraAbas=1\r\n[GAV]\r\nStringAbertura=#027,p,#000,#025,#250\r\nModelo=" +
                std::to_string(int(c.Modelo)) + "\r\nPorta=" + c.Porta + "\r\n");
    J().CarregarConfiguracao(true);
    if (c.Antes) {
      gav.Ativar();
    } else {
      gav.Desativar();
    }
    ASSERT_EQ(gav.Ativo(), c.Antes);
    J().CarregarConfiguracao(false);
    EXPECT_EQ(gav.Ativo(), c.Depois);
    EXPECT_EQ(PortaAberta(pty.A()), c.Depois) << "the port held open";
    EXPECT_TRUE(J().Controles().Obter<TPageControl>("pgConfig").ShowTabs()) << "the load ran to its end";
    const auto log = LinhasLog();
    const bool recusa = std::any_of(log.begin(), log.end(), [](const std::string& l) { return l.starts_with("GAV: "); });
    EXPECT_EQ(recusa, c.Porta != pty.A());
    gav.Desativar();
  }
}

// The reader comes on by its port alone, whatever it was before; codes
// read then reach the queue unless they are typed.
TEST_F(CarregarDispositivos, ReaderWithAPortIsSwitchedOnByTheLoad) {
  auto& pty = Pty();
  TPonta leitor(pty.B());
  auto& lcb = *J().Componente<vero::devices::TVozuLCB>("LCB");
  struct TCaso {
    std::string Porta;
    bool Antes;
    bool Depois;
  };
  const TCaso casos[] = {
      {pty.A(), false, true},
      {pty.A(), true, true},
      {"Sem Leitor", true, false},
      {"", true, false},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE("'" + c.Porta + (c.Antes ? "' on" : "' off"));
    // Before: the reader on the terminal, on or off.
    EscreverIni("[LCB]\r\nPorta=" + pty.A() + "\r\nTeclado=0\r\nSufixoLeitor=#13\r\n");
    J().CarregarConfiguracao(true);
    if (!c.Antes) lcb.Desativar();
    ASSERT_EQ(lcb.Ativo(), c.Antes);
    EscreverIni("[LCB]\r\nPorta=" + c.Porta + "\r\nTeclado=0\r\nSufixoLeitor=#13\r\n");
    J().CarregarConfiguracao(false);
    EXPECT_EQ(lcb.Ativo(), c.Depois);
    EXPECT_EQ(PortaAberta(pty.A()), c.Depois);
    if (!c.Depois) continue;
    EXPECT_TRUE(C<TRadioButton>("rbLCBFila").Checked());
    leitor.Escrever("7891234\r");
    std::string lido;
    ASSERT_TRUE(Aguardar([&] {
      lido = lcb.LerFila();
      return !lido.empty();
    }));
    EXPECT_EQ(lido, "7891234\r");
    lcb.Desativar();
  }
}

}  // namespace
}  // namespace vero::monitor
