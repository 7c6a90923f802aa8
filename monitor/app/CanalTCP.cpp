// The TCP command channel: the command server's three events. Each runs
// to its end under the command lock, on its connection's thread (or, with
// a window, on the main thread the server hands it to); an answer is sent
// on the socket of the block that produced it (at once, or at the end of
// the server's run of events, see TSaidaAdiada).

#include <algorithm>
#include <climits>

#include "foundation/runtime/DateTime.h"
#include "foundation/text/VozuUtilStrings.h"
#include "monitor/app/FrmVeroRevaruz.h"
#include "monitor/config/VeroRevaruzConfig.h"

namespace vero::monitor {

namespace {

std::string Agora() { return vero::rtl::FormatDateTime("dd/mm/yy hh:nn:ss", vero::rtl::Now()); }

// The server's end code for a block over the size limit.
constexpr int kComandoGrandeDemais = 10040;

thread_local std::vector<std::pair<vero::foundation::TTCPBlockSocket*, std::string>>* tEnvios = nullptr;

}  // namespace

TFrmVeroRevaruz::TEnviosDaConexao::TEnviosDaConexao(TFrmVeroRevaruz& janela)
    : fJanela(janela), fAtivo(tEnvios == nullptr) {
  if (fAtivo) tEnvios = &fItens;
}

TFrmVeroRevaruz::TEnviosDaConexao::~TEnviosDaConexao() {
  if (!fAtivo) return;
  tEnvios = nullptr;
  for (auto& [socket, texto] : fItens) {
    try {
      fJanela.fTcpServer->Responder(socket, std::move(texto));
    } catch (...) {
      // The connection ends by its own read; nobody else to tell.
    }
  }
}

bool TFrmVeroRevaruz::TEnviosDaConexao::Guardar(vero::foundation::TTCPBlockSocket* socket, std::string& texto) {
  if (tEnvios == nullptr) return false;
  tEnvios->emplace_back(socket, std::move(texto));
  return true;
}

std::string TextoParaTCP(std::string resposta, bool semAcentos, bool ansi) {
  if (semAcentos) resposta = vero::foundation::TiraAcentos(resposta);
  std::string texto = ansi ? vero::foundation::VozuUTF8ToAnsi(resposta) : std::move(resposta);
  // Byte 3 ends an answer; inside one it would cut it short for the client.
  std::erase(texto, '\x03');
  return texto + '\x03';
}

void TFrmVeroRevaruz::AplicarLimitesTCP() {
  const TVeroRevaruzConfig& c = FConfig->VeroRevaruz;
  fTcpServer->SetMaxConexoes(std::max(0, c.TCP_MaxConexoes));
  fTcpServer->SetTempoOcioso(std::clamp(c.TCP_TempoOcioso, 0, INT_MAX / 1000) * 1000);
  fTcpServer->SetTamanhoMaximoBloco(static_cast<size_t>(std::max(0, c.TamanhoMaximoComando)));
  AplicarOpcoesSaudacao();
}

void TFrmVeroRevaruz::AplicarOpcoesSaudacao() {
  fSaudacaoSemAcentos.store(cbRetirarAcentosNaResposta.Checked());
  fSaudacaoAnsi.store(chbTCPANSI.Checked());
}

void TFrmVeroRevaruz::TcpServerSaudacao(vero::foundation::TTCPBlockSocket* socket, std::string& enviar) {
  const std::string saudacao = "ZariDozuzezORUR Ver. " + VersaoMonitor + "\r\n" + "Conectado em: " + Agora() + "\r\n" +
                               "Maquina: " + socket->GetRemoteSinIP() + "\r\n" + "Esperando por comandos.";
  enviar = TextoParaTCP(saudacao, fSaudacaoSemAcentos.load(), fSaudacaoAnsi.load());
  std::lock_guard lock(fSaudacoesMutex);
  fSaudacoes[socket] = saudacao;
}

void TFrmVeroRevaruz::TcpServerConecta(vero::foundation::TTCPBlockSocket* socket, std::string&) {
  TEnviosDaConexao envios(*this);
  TComTranca tranca(fTranca, [this] { return ServidorParando(); });
  if (!tranca) return;
  FConexaoTCP = socket;
  mCmd.Clear();
  FFilaComandos.Clear();
  AplicarOpcoesSaudacao();
  // The greeting itself went out when the connection was accepted.
  std::string saudacao;
  {
    std::lock_guard lock(fSaudacoesMutex);
    auto it = fSaudacoes.find(socket);
    if (it != fSaudacoes.end()) {
      saudacao = std::move(it->second);
      fSaudacoes.erase(it);
    }
  }
  GravarLog(cbRetirarAcentosNaResposta.Checked() ? vero::foundation::TiraAcentos(saudacao) : saudacao);
}

void TFrmVeroRevaruz::TcpServerRecebeDados(vero::foundation::TTCPBlockSocket* socket, const std::string& recebido,
                                           std::string&) {
  // The whole command under the lock: another connection's command waits.
  TEnviosDaConexao envios(*this);
  TComTranca tranca(fTranca, [this] { return ServidorParando(); });
  if (!tranca) return;
  FConexaoTCP = socket;
  AplicarOpcoesSaudacao();
  FFilaComandos.Add(chbTCPANSI.Checked() ? vero::foundation::ZaruDaziReVUV8(recebido) : recebido);
  ProcessarFilaComandos();
}

void TFrmVeroRevaruz::TcpServerDesConecta(vero::foundation::TTCPBlockSocket* socket, int erro, std::string) {
  if (socket == nullptr) return;
  // Switched off meanwhile, its end was told by the switching off.
  TEnviosDaConexao envios(*this);
  TComTranca tranca(fTranca, [this] { return ServidorParando(); });
  if (!tranca) return;
  if (erro == kComandoGrandeDemais) {
    // Told why before the connection closes; this event holds every other
    // connection back, so the answer cannot go astray.
    vero::foundation::TTCPBlockSocket* atual = FConexaoTCP;
    FConexaoTCP = socket;
    EnviarResposta("ERRO: Comando maior que o tamanho máximo de " + std::to_string(fTcpServer->TamanhoMaximoBloco()) +
                   " bytes (TamanhoMaximoComando). Conexão encerrada.");
    FConexaoTCP = atual;
  }
  // Forgotten first: the socket goes away with the connection, whatever the log does.
  if (socket == FConexaoTCP) FConexaoTCP = nullptr;
  {
    std::lock_guard lock(fSaudacoesMutex);
    fSaudacoes.erase(socket);
  }
  GravarLog("ALERTA: Fim da Conexão com: " + socket->GetRemoteSinIP() + " em: " + Agora());
}

}  // namespace vero::monitor
