// The start-up routine: configuration into the window, the chosen channel
// switched on, the first log lines, every problem reported at the end.

#include <netdb.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>

#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "monitor/app/FrmVeroRevaruz.h"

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

}  // namespace

void TFrmVeroRevaruz::Inicializar() {
  fTimer1->SetEnabled(false);
  FPrimeiraExecucao = false;
  FMonitorarPasta = false;
  std::string problemas;

  FArqIni = vero::foundation::ApplicationPath() + "VeroRevaruz.ini";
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
  passo([this] { SairModoConfiguracao(); });
  passo([this] { AjustarLogs(); });
  passo([this] {
    bConfig.SetEnabled(true);
    fTimer1->SetInterval(static_cast<unsigned>(std::max(0, sedIntervalo.Value())));
    fTimer1->SetEnabled(rbTXT.Checked());
    fTcpServer->SetTerminador("#13,#10,#46,#13,#10");
    fTcpServer->SetAtivo(rbTCP.Checked());
    GravarLog("ZariDozuzezORUR Ver." + VersaoMonitor);
    GravarLog("Aguardando comandos Vozu");
  });
  passo([this] {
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
      GravarLog("Respostas gravadas em: " + FArqResposta);
    }
    if (cbLog.Checked()) GravarLog("Log de comandos será gravado em: " + FArqLog);
    if (cbLogComp.Checked()) GravarLog("Log de mensagens da NFe/NFCe será gravado em: " + FArqLogComp);
  });

  if (!problemas.empty()) throw vero::rtl::Exception(problemas);
}

}  // namespace vero::monitor
