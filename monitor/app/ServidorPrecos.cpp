// The price-checker terminals: a second TCP server whose terminals send a
// product code and get its description and price back from the price file,
// a timer that reloads that file when it changes and polls every terminal,
// and the page that switches the server on and off.

#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <string_view>

#include "foundation/runtime/Aparado.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "monitor/app/FrmVeroRevaruz.h"

namespace vero::monitor {

namespace {

constexpr int kIntervaloTimerTC = 3000;
// How long a terminal has to identify itself after the greeting.
constexpr int kEsperaIdentificacao = 1000;
constexpr size_t kTamanhoResposta = 45;
constexpr unsigned kVerde = 0x00FF00;
constexpr unsigned kVermelho = 0x0000FF;

std::string Agora() { return vero::rtl::FormatDateTime("dd/mm/yy hh:nn:ss", vero::rtl::Now()); }

// The modification time in whole seconds, 0 for a missing file: an integer
// that grows with every change (FileAge's day-based value would lose the
// time of day once kept in an integer).
int IdadeArquivo(const std::string& nome) {
  struct stat st {};
  if (::stat(vero::rtl::NativePath(nome).c_str(), &st) != 0) return 0;
  return static_cast<int>(std::clamp<long long>(st.st_mtim.tv_sec, 1, INT_MAX));
}

// After the line's first "|" up to its third one (or the end), appended to
// saida until it holds limite characters.
void AnexarCamposDaLinha(const std::string& linha, std::string& saida, size_t limite) {
  const size_t inicio = linha.find('|');
  if (inicio == std::string::npos || saida.size() >= limite) return;
  size_t fim = linha.find('|', inicio + 1);
  if (fim != std::string::npos) fim = linha.find('|', fim + 1);
  if (fim == std::string::npos) fim = linha.size();
  saida.append(linha, inicio + 1, std::min(fim - inicio - 1, limite - saida.size()));
}

}  // namespace

void TFrmVeroRevaruz::CriarServidorTC() {
  const TControles& c = fControles;
  cbxTCModelo = &c.Obter<TComboBox>("cbxTCModelo");
  edTCPort = &c.Obter<TEdit>("edTCPort");
  edTCArqPrecos = &c.Obter<TEdit>("edTCArqPrecos");
  edTCNaoEncontrado = &c.Obter<TEdit>("edTCNaoEncontrado");
  bTCAtivar = &c.Obter<TButton>("bTCAtivar");
  sbTCArqPrecosEdit = &c.Obter<TButton>("sbTCArqPrecosEdit");
  sbTCArqPrecosFind = &c.Obter<TButton>("sbTCArqPrecosFind");
  mTCConexoes = &c.Obter<TMemo>("mTCConexoes");
  shpTC = &c.Obter<TStatusLight>("shpTC");

  fTCPServerTC->SetUsaSynchronize(false);
  fTCPServerTC->SetIP("0.0.0.0");
  fTCPServerTC->SetTimeOut(500);
  // No terminator: every packet is one request.
  fTCPServerTC->SetTerminador("");
  fTCPServerTC->OnSaudacao = [this](vero::foundation::TTCPBlockSocket* s, std::string& enviar) {
    TCPServerTCSaudacao(s, enviar);
  };
  fTCPServerTC->OnConecta = [this](vero::foundation::TTCPBlockSocket* s, std::string& enviar) {
    TCPServerTCConecta(s, enviar);
  };
  fTCPServerTC->OnRecebeDados = [this](vero::foundation::TTCPBlockSocket* s, const std::string& recebido,
                                       std::string& enviar) { TCPServerTCRecebeDados(s, recebido, enviar); };
  fTCPServerTC->OnDesConecta = [this](vero::foundation::TTCPBlockSocket* s, int erro, std::string desc) {
    TCPServerTCDesConecta(s, erro, std::move(desc));
  };

  fTimerTC = std::make_unique<vero::rtl::TTimer>();
  fTimerTC->SetEnabled(false);
  fTimerTC->SetInterval(kIntervaloTimerTC);
  fTimerTC->SetOnTimer([this](vero::rtl::TComponent*) { TimerTCTimer(); });

  bTCAtivar->OnClick = [this](TControle*) { bTCAtivarClick(); };
  cbxTCModelo->OnChange = [this](TControle*) { cbxTCModeloChange(); };
  sbTCArqPrecosFind->OnClick = [this](TControle*) { sbTCArqPrecosFindClick(); };
  sbTCArqPrecosEdit->OnClick = [this](TControle*) { sbTCArqPrecosEditClick(); };
  AtualizarPaginaTC();
}

void TFrmVeroRevaruz::DefinirSondagemTC(unsigned intervaloMs, int sondagens) {
  fTimerTC->SetInterval(intervaloMs);
  fSondagensTC = sondagens;
}

void TFrmVeroRevaruz::TCPServerTCSaudacao(vero::foundation::TTCPBlockSocket* socket, std::string&) {
  socket->SendString("#ok");
  std::string identificacao = vero::rtl::Trim(socket->RecvPacket(kEsperaIdentificacao));
  std::lock_guard lock(fIdentificacoesTCMutex);
  fIdentificacoesTC[socket] = std::move(identificacao);
}

void TFrmVeroRevaruz::TCPServerTCConecta(vero::foundation::TTCPBlockSocket* socket, std::string&) {
  TComTranca tranca(fTranca, [this] { return ServidorTCParando(); });
  if (!tranca) return;
  std::string identificacao;
  {
    std::lock_guard lock(fIdentificacoesTCMutex);
    auto it = fIdentificacoesTC.find(socket);
    if (it != fIdentificacoesTC.end()) {
      identificacao = std::move(it->second);
      fIdentificacoesTC.erase(it);
    }
  }
  const std::string ip = socket->GetRemoteSinIP();
  if (mTCConexoes->Lines().IndexOf(ip) < 0) {
    mTCConexoes->Lines().Add(ip);
    GravarLog("T.C. Inicio Conexão IP: [" + ip + "] ID: [" + identificacao + "] em: " + Agora());
  }
}

void TFrmVeroRevaruz::TCPServerTCRecebeDados(vero::foundation::TTCPBlockSocket* socket, const std::string& recebido,
                                             std::string&) {
  std::string resposta = RespostaTC(socket, recebido);
  // Sent once the lock is let go: on loopback the send carries the
  // terminal's side of the work too.
  if (!resposta.empty()) fTCPServerTC->Responder(socket, std::move(resposta));
}

std::string TFrmVeroRevaruz::RespostaTC(vero::foundation::TTCPBlockSocket* socket, const std::string& recebido) {
  // The price list and the poll counters are the timer's too.
  TComTranca tranca(fTranca, [this] { return ServidorTCParando(); });
  if (!tranca) return {};
  // Read in place; a copy only for a packet with NUL bytes or a poll reply.
  std::string_view texto = vero::rtl::Aparado(recebido);
  std::string limpo;
  if (texto.find('\0') != std::string_view::npos) {
    limpo.assign(texto);
    std::erase(limpo, '\0');
    texto = limpo;
  }
  if (texto.find("#live") != std::string_view::npos) {
    limpo = vero::rtl::StringReplace(texto, "#live", "", vero::rtl::rfReplaceAll);
    texto = limpo;
    socket->Tag = 0;
  }
  if (texto.empty()) return {};

  // The lines are built only when the log is on: a request holds the
  // command lock, which every terminal takes in turn.
  const bool comLog = cbLog.Checked();
  if (comLog) GravarLog("TC: [" + socket->GetRemoteSinIP() + "] RX: <- [" + std::string(texto) + "]");
  std::string resposta;
  resposta.reserve(kTamanhoResposta);
  resposta += '#';
  if (texto[0] == '#') {
    // Names compared as the list compares them, regardless of case.
    const auto linha = fIndicePrecos.find(vero::rtl::AnsiUpperCase(texto.substr(1)));
    if (linha != fIndicePrecos.end()) {
      AnexarCamposDaLinha(FListaPrecos[linha->second], resposta, kTamanhoResposta);
    } else {
      resposta += edTCNaoEncontrado->Text();
    }
  }
  if (resposta.size() > kTamanhoResposta) resposta.resize(kTamanhoResposta);
  socket->Tag = 0;
  if (comLog) GravarLog("     TX: -> [" + resposta + "]");
  return resposta;
}

void TFrmVeroRevaruz::TCPServerTCDesConecta(vero::foundation::TTCPBlockSocket* socket, int, std::string) {
  {
    std::lock_guard lock(fIdentificacoesTCMutex);
    fIdentificacoesTC.erase(socket);
  }
  if (socket == nullptr) return;
  TComTranca tranca(fTranca, [this] { return ServidorTCParando(); });
  if (!tranca) return;
  const std::string ip = socket->GetRemoteSinIP();
  GravarLog("T.C. Fim Conexão IP: [" + ip + "] em: " + Agora());
  const int linha = mTCConexoes->Lines().IndexOf(ip);
  if (linha >= 0) mTCConexoes->Lines().Delete(linha);
}

void TFrmVeroRevaruz::TimerTCTimer() {
  TComTranca tranca(fTranca);
  const std::string arquivo = edTCArqPrecos->Text();
  const int idade = IdadeArquivo(arquivo);
  if (idade > FDataListaPrecos) {
    FListaPrecos.Clear();
    fIndicePrecos.clear();
    FListaPrecos.LoadFromFile(arquivo);
    FDataListaPrecos = idade;
    for (int i = 0; i < FListaPrecos.Count(); ++i) {
      const std::string& linha = FListaPrecos[i];
      const size_t separador = linha.find('|');
      if (separador != std::string::npos)
        fIndicePrecos.emplace(vero::rtl::AnsiUpperCase(linha.substr(0, separador)), i);
    }
  }

  auto& conexoes = fTCPServerTC->ThreadList();
  std::vector<vero::foundation::TVozuTCPServerThread*>& lista = conexoes.LockList();
  for (vero::foundation::TVozuTCPServerThread* conexao : lista) {
    vero::foundation::TTCPBlockSocket* socket = conexao->TCPBlockSocket();
    if (socket == nullptr) continue;
    ++socket->Tag;
    // A terminal that cannot be reached is dropped like a silent one.
    if (socket->SendString("#live?") != 0 || socket->Tag >= fSondagensTC) conexao->Terminate();
  }
  conexoes.UnlockList();
}

void TFrmVeroRevaruz::bTCAtivarClick() {
  if (!fTCPServerTC->Ativo()) fTCPServerTC->SetPort(edTCPort->Text());
  const std::string arquivo = edTCArqPrecos->Text();
  if (!vero::rtl::FileExists(arquivo)) {
    throw vero::rtl::Exception("Arquivo de Preços não encontrado em: [" + arquivo + "]");
  }
  fTCPServerTC->SetAtivo(bTCAtivar->Text() == "&Ativar");
  fTimerTC->SetEnabled(fTCPServerTC->Ativo());
  AtualizarPaginaTC();
  GravarLog(std::string("Servidor de Terminal de Consulta: ") + (fTCPServerTC->Ativo() ? "ATIVADO" : "DESATIVADO"));
}

void TFrmVeroRevaruz::cbxTCModeloChange() {
  fTCPServerTC->SetAtivo(false);
  fTimerTC->SetEnabled(false);
  AtualizarPaginaTC();
}

void TFrmVeroRevaruz::tsTCShow() { AtualizarPaginaTC(); }

void TFrmVeroRevaruz::sbTCArqPrecosFindClick() {
  TDialogoArquivo dialogo;
  dialogo.Filtro = "Arquivos txt|*.txt|Arquivos TXT|*.TXT";
  std::string nome;
  if (!fHost.AbrirArquivo(dialogo, nome)) return;
  edTCArqPrecos->SetText(nome);
  FDataListaPrecos = 0;
}

void TFrmVeroRevaruz::sbTCArqPrecosEditClick() { vero::foundation::AbrirEndereco(edTCArqPrecos->Text()); }

void TFrmVeroRevaruz::AtualizarPaginaTC() {
  const bool comModelo = cbxTCModelo->ItemIndex() > 0;
  for (TControle* c : {static_cast<TControle*>(edTCPort), static_cast<TControle*>(edTCArqPrecos),
                       static_cast<TControle*>(sbTCArqPrecosEdit), static_cast<TControle*>(sbTCArqPrecosFind)}) {
    c->SetEnabled(comModelo);
  }
  bTCAtivar->SetEnabled(edTCPort->Enabled() && vero::rtl::StrToIntDef(edTCPort->Text(), 0) > 0);
  if (fTCPServerTC->Ativo()) {
    bTCAtivar->SetText("&Desativar");
    shpTC->SetCor(kVerde);
  } else {
    bTCAtivar->SetText("&Ativar");
    shpTC->SetCor(kVermelho);
    mTCConexoes->Clear();
  }
}

}  // namespace vero::monitor
