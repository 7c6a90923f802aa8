// The start-up routine: configuration into the window, the chosen channel
// switched on, the first log lines, every problem reported at the end.

#include <fcntl.h>
#include <netdb.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>

#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::monitor {

namespace {

constexpr const char* kBemVindo =
    "Bem vindo ao VeroRevaruz,\r\n\r\nPor favor configure o VeroRevaruz, \r\ninformando o Método de "
    "Monitoramento, e a configuração \r\ndos Equipamentos de Automação ligados a essa máquina.\r\n\r\n"
    "IMPORTANTE: Após configurar o Método de Monitoramento\r\n o VeroRevaruz deve ser reiniciado";

std::string NomeDoHost() {
  char nome[256] = {};
  if (::gethostname(nome, sizeof(nome) - 1) != 0 || nome[0] == '\0') return "127.0.0.1";
  return nome;
}

// The IPv4 addresses the host name resolves to, each after three blanks.
std::string EnderecosIPv4(const std::string& host) {
  addrinfo dicas{};
  dicas.ai_family = AF_INET;
  dicas.ai_socktype = SOCK_STREAM;
  addrinfo* lista = nullptr;
  if (::getaddrinfo(host.c_str(), nullptr, &dicas, &lista) != 0) return {};
  std::string texto;
  std::vector<std::string> vistos;
  for (addrinfo* a = lista; a != nullptr; a = a->ai_next) {
    char ip[NI_MAXHOST] = {};
    if (::getnameinfo(a->ai_addr, a->ai_addrlen, ip, sizeof(ip), nullptr, 0, NI_NUMERICHOST) != 0) continue;
    std::string endereco = ip;
    if (endereco.find(':') != std::string::npos) continue;
    bool repetido = false;
    for (const std::string& v : vistos) repetido = repetido || v == endereco;
    if (repetido) continue;
    vistos.push_back(endereco);
    texto += "   " + endereco;
  }
  ::freeaddrinfo(lista);
  return texto;
}

// Whether lines can be added to the file (made when missing, as the log does).
bool PodeAnexar(const std::string& arquivo, std::string& motivo) {
  const int fd = ::open(vero::rtl::NativePath(arquivo).c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) {
    motivo = std::strerror(errno);
    return false;
  }
  ::close(fd);
  return true;
}

// Something stands at the name that is not a file we can read.
bool ArquivoIlegivel(const std::string& arquivo, std::string& motivo) {
  struct stat st {};
  const std::string nome = vero::rtl::NativePath(arquivo);
  if (::lstat(nome.c_str(), &st) != 0) {
    if (errno == ENOENT) return false;
    motivo = std::strerror(errno);
    return true;
  }
  if (::stat(nome.c_str(), &st) != 0) {
    motivo = errno == ENOENT ? std::string("ligação simbólica sem destino") : std::string(std::strerror(errno));
    return true;
  }
  if (S_ISDIR(st.st_mode)) {
    motivo = "é uma pasta";
    return true;
  }
  const int fd = ::open(nome.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    motivo = std::strerror(errno);
    return true;
  }
  ::close(fd);
  return false;
}

}  // namespace

bool TFrmVeroRevaruz::CanalAberto() const {
  if (rbTCP.Checked()) return fTcpServer->Ativo();
  return rbTXT.Checked() && fTimer1->Enabled();
}

std::string TFrmVeroRevaruz::AvisoDoisCanais() const {
  const TVeroRevaruzConfig& c = FConfig->VeroRevaruz;
  if (!c.Modo_TCP || !c.Modo_TXT) return {};
  const std::string aberto = rbTCP.Checked() ? "TCP" : "TXT";
  const std::string fechado = rbTCP.Checked() ? "TXT" : "TCP";
  return "ATENÇÃO: Modo_TCP e Modo_TXT ligados, mas só um canal de comandos funciona por vez: o canal " + aberto +
         (CanalAberto() ? " foi aberto" : " foi o escolhido") + " e o canal " + fechado + " não foi aberto";
}

std::string TFrmVeroRevaruz::DescricaoCanal() const {
  if (rbTCP.Checked()) return "aguardando comandos na porta TCP " + fTcpServer->Port();
  if (FMonitorarPasta) return "aguardando comandos em arquivos na pasta " + vero::rtl::ExtractFilePath(FArqEntrada);
  return "aguardando comandos no arquivo " + FArqEntrada;
}

namespace {
constexpr const char* kSemCanal = "Nenhum canal de comandos aberto";
}  // namespace

void TFrmVeroRevaruz::Inicializar() {
  // Whatever the start-up ends like, whoever started the program hears of it.
  struct Relato {
    TFrmVeroRevaruz& janela;
    std::string& problemas;
    ~Relato() {
      try {
        // The bar says so while no channel is open (a failure writes its
        // reason over it).
        if (!janela.CanalAberto() && janela.StatusBar1.Panel(0).empty()) {
          janela.fMotivoNoStatus = kSemCanal;
          janela.StatusBar1.SetPanel(0, kSemCanal);
        }
        if (janela.OnInicializado) janela.OnInicializado(problemas);
      } catch (...) {
        // The problems are in the log all the same.
      }
    }
  };
  // Nothing else runs until the start-up is over: its log lines would let a
  // client's command (the server is on half way) or a channel tick run on
  // a window still starting.
  struct Iniciando {
    bool& flag;
    explicit Iniciando(bool& f) : flag(f) { flag = true; }
    ~Iniciando() { flag = false; }
  };
  fTimer1->SetEnabled(false);
  FPrimeiraExecucao = false;
  FMonitorarPasta = false;
  std::string problemas;
  Relato relato{*this, problemas};
  Iniciando iniciando{fIniciando};

  FArqIni = vero::foundation::ApplicationPath() + "VeroRevaruz.ini";
  // A folder, a link to nowhere or a file we may not read stands at the
  // name: no first start, and no channel on defaults nobody chose.
  std::string motivo;
  if (ArquivoIlegivel(FArqIni, motivo)) {
    problemas += "\r\nArquivo de configuração não pode ser lido: " + FArqIni + " (" + motivo + ")";
    fFalhaRelatada = problemas;
    throw vero::rtl::Exception(problemas);
  }
  if (!vero::rtl::FileExists(FArqIni)) {
    SetWindowState(TWindowState::wsNormal);
    fHost.MostrarJanela(fWindowState);
    fHost.MessageBox(kBemVindo, "Bem vindo ao VeroRevaruz", TMsgDlgType::mtInformation, TMsgDlgButtons::mbOK,
                     TModalResult::mrOk);
    CarregarConfiguracao(true);
    EntrarModoConfiguracao();
    return;
  }

  auto passo = [&problemas](const std::function<void()>& executar) {
    try {
      executar();
    } catch (const std::exception& e) {
      problemas += "\r\n" + std::string(e.what());
    }
  };

  passo([this] {
    CarregarConfiguracao(true);
    cbxEmissaoPathNFe.SetEnabled(cbxPastaMensal.Checked());
  });
  passo([this] {
    // A log that cannot be written would fail every command after it.
    std::string motivo;
    if (cbLog.Checked() && !FArqLog.empty() && !PodeAnexar(FArqLog, motivo)) {
      const std::string arquivo = FArqLog;
      FArqLog.clear();
      throw vero::rtl::Exception("Não foi possível gravar o log em " + arquivo + " (" + motivo +
                                 "); o log em arquivo fica desligado");
    }
  });
  passo([this] { SairModoConfiguracao(); });
  passo([this] { ConfiguraMarcaSAT(); });
  passo([this] { AjustarLogs(); });
  passo([this] {
    bConfig.SetEnabled(true);
    fTimer1->SetInterval(static_cast<unsigned>(std::max(0, sedIntervalo.Value())));
    fTimer1->SetEnabled(rbTXT.Checked());
    fTcpServer->SetTerminador("#13,#10,#46,#13,#10");
    // The server would take the number modulo 65536.
    const int porta = vero::rtl::StrToIntDef(vero::rtl::Trim(fTcpServer->Port()), -1);
    if (rbTCP.Checked() && (porta < 1 || porta > 65535))
      throw vero::rtl::Exception("Porta TCP inválida: " + fTcpServer->Port() + " (use de 1 a 65535)");
    fTcpServer->SetAtivo(rbTCP.Checked());
    GravarLog("ZariDozuzezORUR Ver." + VersaoMonitor);
    GravarLog("Aguardando comandos Vozu");
  });
  passo([this] {
    if (const std::string aviso = AvisoDoisCanais(); !aviso.empty()) GravarLog(aviso);
    if (rbTCP.Checked()) {
      if (fTcpServer->Ativo()) {
        std::string host = NomeDoHost();
        GravarLog("Endereço Local: [" + host + "],   IP: " + EnderecosIPv4(host));
        GravarLog("Porta: [" + fTcpServer->Port() + "]");
      }
    } else if (FMonitorarPasta) {
      std::string entrada = vero::rtl::ExtractFilePath(FArqEncontrado);
      std::string saida = vero::rtl::ExtractFilePath(FArqResposta);
      GravarLog("Monitorando Arquivos em: " + entrada);
      GravarLog("Respostas gravadas em: " + saida);
      if (entrada == saida) {
        GravarLog("ATENÇÃO: Use diretórios diferentes para entrada e saída.");
        // Watching a folder that also receives the answers would take every
        // answer for a new command, for ever.
        fTimer1->SetEnabled(false);
        throw vero::rtl::Exception("Use diretórios diferentes para entrada e saída.");
      }
    } else {
      GravarLog("Monitorando Comandos TXT em: " + FArqEncontrado);
      // The name the answers really get.
      GravarLog("Respostas gravadas em: " + ArquivoRespostaTXT(FArqEntrada, FArqEntrada, FArqSaida, false));
    }
    if (cbLog.Checked()) GravarLog("Log de comandos será gravado em: " + FArqLog);
    if (cbLogComp.Checked()) GravarLog("Log de mensagens da NFe/NFCe será gravado em: " + FArqLogComp);
  });

  passo([this] {
    if (rbTXT.Checked() && fTimer1->Enabled()) RecuperarEntradasInterrompidas();
  });

  if (!problemas.empty()) {
    fFalhaRelatada = problemas;
    throw vero::rtl::Exception(problemas);
  }
  // A good start: the reason of an earlier failure no longer holds.
  if (!fMotivoNoStatus.empty() && StatusBar1.Panel(0) == fMotivoNoStatus) StatusBar1.SetPanel(0, "");
  fMotivoNoStatus.clear();
}

}  // namespace vero::monitor
