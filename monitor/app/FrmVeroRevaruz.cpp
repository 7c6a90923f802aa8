#include "monitor/app/FrmVeroRevaruz.h"

#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "monitor/app/ObjetosComando.h"
#include "monitor/app/VeroRevaruzUtil.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/vozu/VozuObjetoVozu.h"

namespace vero::monitor {

std::string VersaoMonitor;

namespace {

constexpr std::string_view kPaginasIniciais[] = {
    "pgBoleto", "pgCadastro",  "pgConfig",   "pgConRFD",        "pgDFe",      "pgImpressaoDFe", "pgTestes",
    "pgSAT",    "pgECFParams", "pgSwHouse", "pgTipoWebService", "pgEmailDFe", "pgBaaS",         "pgExtratoAPIBancos",
};

constexpr std::string_view kNomesNivelLog[] = {"logNenhum", "logSimples", "logNormal", "logCompleto", "logParanoico"};

// The answer formats by the names of their values, shown from the fourth
// character ("resINI" shows INI).
constexpr std::string_view kNomesTipoResposta[] = {"resINI", "resXML", "resJSON"};

// The marks a page-completeness check shows; until a check has run no
// problem is known, so they start hidden.
constexpr std::string_view kMarcasErro[] = {"imgErrComunicacao", "imgErrCertificado", "imgErrWebServer",
                                            "imgErrSAT",         "imgErrEmail",       "imgErrCNPJBoleto"};

constexpr const char* kTextoBalao =
    "Monitor de comandos para automação comercial\r\nComponentes fiscais e de periféricos";

}  // namespace

TFrmVeroRevaruz::TFrmVeroRevaruz(TUiHost& host)
    : fHost(host),
      rbTCP(fControles.Obter<TRadioButton>("rbTCP")),
      rbTXT(fControles.Obter<TRadioButton>("rbTXT")),
      cbMonitorarPasta(fControles.Obter<TCheckBox>("cbMonitorarPasta")),
      edPortaTCP(fControles.Obter<TEdit>("edPortaTCP")),
      edTimeOutTCP(fControles.Obter<TEdit>("edTimeOutTCP")),
      chbTCPANSI(fControles.Obter<TCheckBox>("chbTCPANSI")),
      edEntTXT(fControles.Obter<TEdit>("edEntTXT")),
      edSaiTXT(fControles.Obter<TEdit>("edSaiTXT")),
      chbArqEntANSI(fControles.Obter<TCheckBox>("chbArqEntANSI")),
      chbArqSaiANSI(fControles.Obter<TCheckBox>("chbArqSaiANSI")),
      sedIntervalo(fControles.Obter<TSpinEdit>("sedIntervalo")),
      edLogArq(fControles.Obter<TEdit>("edLogArq")),
      cbLog(fControles.Obter<TCheckBox>("cbLog")),
      sedLogLinhas(fControles.Obter<TSpinEdit>("sedLogLinhas")),
      cbRetirarAcentosNaResposta(fControles.Obter<TCheckBox>("cbRetirarAcentosNaResposta")),
      chkMostraLogNaTela(fControles.Obter<TCheckBox>("chkMostraLogNaTela")),
      cbSenha(fControles.Obter<TCheckBox>("cbSenha")),
      edSenha(fControles.Obter<TEdit>("edSenha")),
      cbAbas(fControles.Obter<TCheckBox>("cbAbas")),
      mCmd(fControles.Obter<TMemo>("mCmd")),
      mResp(fControles.Obter<TMemo>("mResp")),
      pTopRespostas(fControles.Obter<TPanel>("pTopRespostas")),
      StatusBar1(fControles.Obter<TStatusBar>("StatusBar1")),
      pConfig(fControles.Obter<TPanel>("pConfig")),
      bConfig(fControles.Obter<TButton>("bConfig")),
      bCancelar(fControles.Obter<TButton>("bCancelar")),
      btMinimizar(fControles.Obter<TButton>("btMinimizar")),
      cbLogComp(fControles.Obter<TCheckBox>("cbLogComp")),
      edLogComp(fControles.Obter<TEdit>("edLogComp")),
      sedLogLinhasComp(fControles.Obter<TSpinEdit>("sedLogLinhasComp")),
      cbxPastaMensal(fControles.Obter<TCheckBox>("cbxPastaMensal")),
      cbxEmissaoPathNFe(fControles.Obter<TCheckBox>("cbxEmissaoPathNFe")),
      chkExibeRazaoSocial(fControles.Obter<TCheckBox>("chkExibeRazaoSocial")),
      imgErrComunicacao(fControles.Obter<TImage>("imgErrComunicacao")) {
  // What the main loop runs waits for the running command, and what a
  // command hands to the main thread runs there in its name.
  vero::rtl::EventLoop::Main().SetGuard(
      [this](const vero::rtl::EventLoop::Call& chamada, std::thread::id esperando) {
        fTranca.EmNomeDe(esperando, chamada);
      });
  // The window's components, as the form defines them. The servers'
  // events run where they are read, under the command lock; what they show
  // in a window is drawn on the GUI thread (the window layer's host and
  // views).
  fTcpServer = std::make_unique<vero::foundation::TVozuTCPServer>();
  fTcpServer->SetUsaSynchronize(false);
  fTcpServer->SetIP("0.0.0.0");
  fTcpServer->SetTimeOut(10000);
  fTcpServer->OnConecta = [this](vero::foundation::TTCPBlockSocket* s, std::string& enviar) {
    TcpServerConecta(s, enviar);
  };
  fTcpServer->OnSaudacao = [this](vero::foundation::TTCPBlockSocket* s, std::string& enviar) {
    TcpServerSaudacao(s, enviar);
  };
  fTcpServer->OnRecebeDados = [this](vero::foundation::TTCPBlockSocket* s, const std::string& recebido,
                                     std::string& enviar) { TcpServerRecebeDados(s, recebido, enviar); };
  fTcpServer->OnDesConecta = [this](vero::foundation::TTCPBlockSocket* s, int erro, std::string desc) {
    TcpServerDesConecta(s, erro, std::move(desc));
  };
  fTcpServer->OnLoteConcluido = [this] { DescarregarSaida(); };
  fSaida.SetEnviar([this](vero::foundation::TTCPBlockSocket* s, std::string texto, bool maisAFrente) {
    fTcpServer->Responder(s, std::move(texto), maisAFrente);
  });
  fTCPServerTC = std::make_unique<vero::foundation::TVozuTCPServer>();
  fTimer1 = std::make_unique<vero::rtl::TTimer>();
  fTimer1->SetEnabled(false);
  fTimer1->SetInterval(200);
  fTimer1->SetOnTimer([this](vero::rtl::TComponent*) { DoVozuTimer(); });
  for (const TFamiliaComando& familia : FamiliasComando())
    fFamilias.push_back({&familia, familia.CriarComponente ? familia.CriarComponente(*this) : nullptr, nullptr});
  pConfig.SetVisible(false);
  bCancelar.SetVisible(false);
  bConfig.SetText("&Configurar");
  btMinimizar.SetText("&Minimizar");
  for (std::string_view marca : kMarcasErro) fControles.Obter<TImage>(marca).SetVisible(false);

  // 1-2. Minimised, with the store on the INI beside the program.
  SetWindowState(TWindowState::wsMinimized);
  FConfig = std::make_unique<TMonitorConfig>(vero::foundation::ApplicationPath() + "VeroRevaruz.ini");
  FConfig->OnGravarConfig = [this](TMonitorConfig* sender) {
    if (sender == FConfig.get()) CarregarConfiguracao(false);
  };

  // 3. One command object per family; the generic commands reach this window.
  RegistrarComandosGenericos(*this);
  CriarObjetosComando();
  LigarPaginasSAT();

  // 4-5.
  mResp.Clear();
  mCmd.Clear();
  FCmd = std::make_unique<TVozuCmd>();
  FFilaComandos.Clear();
  FProcessando = false;
  FUltimaUF = 0;
  FPrimeiraExecucao = true;
  FArqResposta.clear();
  FArqRespostaTmp.clear();
  FArqEncontrado.clear();
  FArqLog.clear();
  FArqLogComp.clear();
  FConexaoTCP = nullptr;

  // 6. Near the bottom-right corner of the screen.
  int largura = 0;
  int altura = 0;
  fHost.TamanhoTela(largura, altura);
  fLeft = largura - fWidth - 100;
  fTop = altura - fHeight - 50;
  if (fLeft <= 1) fLeft = 1;
  if (fTop <= 1) fTop = 1;

  // 7-8.
  FEncerrar = false;
  FModoEmulacao = 'A';
  vero::rtl::TrueBoolStrs() = {"True", "T", "Verdadeiro", "V", "Ok"};
  vero::rtl::FalseBoolStrs() = {"False", "F", "Falso"};

  // 9-10.
  PreencherListasEscolha();
  FListaPrecos.SetNameValueSeparator('|');
  FDataListaPrecos = 0;
  CriarServidorTC();

  // 11.
  VersaoMonitor = VersaoArquivoExe() + " - x64";
  AtualizarTitulo();
  fControles.Obter<TLabel>("lAdSufixo").SetText("Adicionar Sufixo \"SndKey32\"");
  fControles.Obter<TEdit>("deBOLDirLogo").SetText(vero::foundation::ApplicationPath() + "Logos" + "/");

  // 12-14.
  for (std::string_view pagina : kPaginasIniciais) fControles.Obter<TPageControl>(pagina).SetActivePageIndex(0);
  fControles.Obter<TImage>("VozuGIF1")
      .SetVisible(vero::rtl::FileExists(vero::foundation::ApplicationPath() + "banner_verorevaruz.gif"));
  fControles.Obter<TPageControl>("pgConfig").SetShowTabs(false);

  PrepararModoConfiguracao();
  LigarPaginasDocumentos();
  LigarPaginasDispositivos();
  LigarPaginasServicos();
  LigarAcoesDocumentos();

  // 15. The start timer; its first tick runs the start-up routine.
  fTimer1->SetEnabled(true);
}

TFrmVeroRevaruz::~TFrmVeroRevaruz() {
  // A city fetch still running hands nothing back to a window gone.
  *fViva = false;
  InterromperBuscaCidades();
  // The components first, so that no event reaches a half-freed window.
  fTimer1.reset();
  // Every connection thread ended before a handler changes: they read the
  // handlers, and the handlers reach into this window.
  fTcpServer->Encerrar();
  fTCPServerTC->Encerrar();
  fTcpServer->OnConecta = nullptr;
  fTcpServer->OnSaudacao = nullptr;
  fTcpServer->OnRecebeDados = nullptr;
  fTcpServer->OnDesConecta = nullptr;
  fTcpServer->OnLoteConcluido = nullptr;
  fSaida.SetEnviar(nullptr);
  fTcpServer.reset();
  fTCPServerTC.reset();
  // No thread but the main one runs commands any more.
  vero::rtl::EventLoop::Main().SetGuard(nullptr);

  FCodigosCidades.Clear();
  FCmd.reset();
  FFilaComandos.Clear();
  FListaPrecos.Clear();
  for (size_t ordem = 0; ordem < fFamilias.size(); ++ordem) {
    for (TFamiliaJanela& f : fFamilias) {
      if (f.Familia->OrdemLiberacao == static_cast<int>(ordem)) f.Objeto.reset();
    }
  }
  RegistrarObjetoGenerico({});
  // The components after every object over them, in the table's order.
  for (TFamiliaJanela& f : fFamilias) f.Componente.reset();
  fFamilias.clear();
  FConfig.reset();
}

bool TFrmVeroRevaruz::ServidorParando() const { return !fTcpServer || !fTcpServer->Ativo(); }

bool TFrmVeroRevaruz::ServidorTCParando() const { return !fTCPServerTC || !fTCPServerTC->Ativo(); }

void TFrmVeroRevaruz::CriarObjetosComando() {
  for (TFamiliaJanela& f : fFamilias) f.Objeto = f.Familia->CriarObjeto(FConfig.get(), f.Componente.get());
}

void TFrmVeroRevaruz::PreencherListasEscolha() {
  auto& tipoResposta = fControles.Obter<TComboBox>("cbTipoResposta");
  tipoResposta.Items().Clear();
  for (std::string_view nome : kNomesTipoResposta) tipoResposta.Items().Add(vero::rtl::Copy(nome, 4, 4));
  tipoResposta.SetItemIndex(0);
  CarregaComboNivelLog();

  // The port lists take the serial ports the device layer finds and the
  // installed printers as "RAW:" entries once those layers are there.
  auto portas = [this](std::string_view combo, const char* compartilhada) {
    auto& lista = fControles.Obter<TComboBox>(combo).Items();
    lista.Clear();
    for (const char* porta : {"LPT1", "LPT2", compartilhada, "c:\\temp\\ecf.txt", "TCP:192.168.0.31:9100"}) {
      lista.Add(porta);
    }
  };
  portas("cbETQPorta", "\\\\localhost\\L42");
  portas("cbxPorta", "\\\\localhost\\Epson");
  fControles.Obter<TComboBox>("cbETQPorta").SetItemIndex(0);
}

TVozuObjeto* TFrmVeroRevaruz::ObjetoComando(std::string_view objeto) const {
  for (const TFamiliaJanela& f : fFamilias) {
    if (f.Familia->Nome == objeto) return f.Objeto.get();
  }
  return nullptr;
}

void* TFrmVeroRevaruz::ComponenteFamilia(std::string_view familia) const {
  for (const TFamiliaJanela& f : fFamilias) {
    if (f.Familia->Nome == familia) return f.Componente.get();
  }
  return nullptr;
}

void TFrmVeroRevaruz::ConfigurarComponentes() {
  for (TFamiliaJanela& f : fFamilias) {
    if (!f.Familia->Configurar || !f.Componente) continue;
    // Settings one component refuses must not keep the others unconfigured.
    try {
      f.Familia->Configurar(f.Componente.get(), *this);
    } catch (const std::exception& e) {
      GravarLog(std::string(f.Familia->Nome) + ": " + e.what());
    }
  }
}

void TFrmVeroRevaruz::SetWindowState(TWindowState estado) { fWindowState = estado; }

void TFrmVeroRevaruz::MinimizarAplicacao() {
  fWindowState = TWindowState::wsMinimized;
  fHost.MinimizarAplicacao();
}

void TFrmVeroRevaruz::ProcessMessages() {
  if (fIniciando) return;
  vero::rtl::EventLoop& loop = vero::rtl::EventLoop::Main();
  if (loop.InLoopThread()) loop.ProcessMessages();
}

bool TFrmVeroRevaruz::Close() {
  if (fFechada) return true;
  bool podeFechar = true;
  FormCloseQuery(podeFechar);
  if (!podeFechar) return false;
  FormClose();
  fFechada = true;
  vero::rtl::EventLoop::Main().Terminate();
  return true;
}

void TFrmVeroRevaruz::FormCloseQuery(bool& CanClose) {
  if (pConfig.Visible()) {
    fHost.MessageBox("Por favor \"Salve\" ou \"Cancele\" as configurações efetuadas antes de fechar o programa",
                     fCaption, TMsgDlgType::mtWarning, TMsgDlgButtons::mbOK, TModalResult::mrOk);
    CanClose = false;
    return;
  }
  CanClose = FEncerrar || fWindowState == TWindowState::wsMinimized;
  if (!CanClose) MinimizarAplicacao();
}

void TFrmVeroRevaruz::FormClose() {
  DesativarEquipamentos();
  fTimer1->SetEnabled(false);
  fTimerTC->SetEnabled(false);
  fTcpServer->OnDesConecta = nullptr;
  fTCPServerTC->OnDesConecta = nullptr;
}

void TFrmVeroRevaruz::Restaurar1Click() {
  if (fWindowState != TWindowState::wsMaximized) fWindowState = TWindowState::wsNormal;
  fVisible = true;
  fHost.MostrarJanela(fWindowState);
  fHost.RestaurarAplicacao();
  fHost.TrazerParaFrente();
  ProcessMessages();
}

void TFrmVeroRevaruz::Ocultar1Click() { MinimizarAplicacao(); }

void TFrmVeroRevaruz::btMinimizarClick() { MinimizarAplicacao(); }

void TFrmVeroRevaruz::PedirEncerramento() {
  if (fFechada) return;
  if (fFilaEmCurso > 0) {
    fEncerramentoPedido = true;
    return;
  }
  // Nobody can answer the questions of Close here (open configuration
  // pages would refuse it for ever).
  FEncerrar = true;
  FormClose();
  fFechada = true;
  vero::rtl::EventLoop::Main().Terminate();
}

void TFrmVeroRevaruz::Encerrar1Click() {
  FEncerrar = true;
  Close();
}

void TFrmVeroRevaruz::DesativarEquipamentos() {
  for (TFamiliaJanela& f : fFamilias) {
    if (f.Familia->Desativar && f.Componente) f.Familia->Desativar(f.Componente.get());
  }
  fTcpServer->SetAtivo(false);
  fTCPServerTC->SetAtivo(false);
}

std::string TFrmVeroRevaruz::TextoStatusMonitor() const {
  if (rbTCP.Checked()) return "Monitorando Porta: " + edPortaTCP.Text();
  if (cbMonitorarPasta.Checked()) return "Monitorando Dir.: " + vero::rtl::ExtractFilePath(FArqEncontrado);
  return "Monitorando Arq.: " + vero::rtl::ExtractFileName(FArqEncontrado);
}

void TFrmVeroRevaruz::AtualizarTitulo() {
  fTrayHint = "ZariDozuzezORUR " + VersaoMonitor + "\r\n" + TextoStatusMonitor() + " ";
  fCaption = " ZariDozuzezORUR " + VersaoMonitor + " ";
  fHost.AtualizarBandeja(fTrayHint, fTrayHint, kTextoBalao);
  fHost.AtualizarTitulo(fCaption);
}

bool TFrmVeroRevaruz::JanelaVisivel() const { return fVisible; }

void TFrmVeroRevaruz::CarregaComboNivelLog() {
  auto& combo = fControles.Obter<TComboBox>("cbNivelLogBoleto");
  combo.Items().Clear();
  for (std::string_view nome : kNomesNivelLog) combo.Items().Add(std::string(nome));
  combo.SetItemIndex(0);
}

void TFrmVeroRevaruz::ApplicationProperties1Exception(std::exception_ptr erro) {
  TComTranca tranca(fTranca);
  // The application's own handler first: the SAT log hears of it too.
  TrataExcecaoAplicacao(erro);
  std::string mensagem;
  try {
    std::rethrow_exception(erro);
  } catch (const std::exception& e) {
    mensagem = e.what();
  } catch (...) {
    mensagem = "Exception";
  }
  try {
    GravarLog(mensagem);
  } catch (...) {
    // A log that cannot be written must not take the handler down with it.
  }
  // A start-up or a save that failed says why: in the status bar, in one
  // line, and in a box, with the lines standard error got.
  if (!fFalhaRelatada.empty() && mensagem == fFalhaRelatada) {
    fFalhaRelatada.clear();
    vero::rtl::TStringList linhas;
    linhas.SetText(mensagem);
    std::string linha, caixa;
    for (int i = 0; i < linhas.Count(); ++i) {
      const std::string l = vero::rtl::Trim(linhas[i]);
      if (l.empty()) continue;
      linha += (linha.empty() ? "" : "; ") + l;
      caixa += (caixa.empty() ? "" : "\n") + l;
    }
    fMotivoNoStatus = linha;
    StatusBar1.SetPanel(0, linha);
    if (fHost.ComTela()) fHost.MessageBox(caixa, "VeroRevaruz", TMsgDlgType::mtError, TMsgDlgButtons::mbOK, TModalResult::mrOk);
    return;
  }
  fFalhaRelatada.clear();
  StatusBar1.SetPanel(0, "Exception");
}

}  // namespace vero::monitor
