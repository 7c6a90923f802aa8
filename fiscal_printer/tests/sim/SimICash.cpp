#include "fiscal_printer/tests/sim/SimICash.h"


namespace vero::fiscal_printer::sim {

namespace {
constexpr char STX = 0x02, ETX = 0x03, ACK = 0x06, NAK = 0x15, FF = 0x0C;

std::string Soma(const std::string& s) {
  unsigned v = 0;
  for (unsigned char c : s) v += c;
  v %= 65536;
  return std::string{static_cast<char>(v / 256), static_cast<char>(v % 256)};
}
}  // namespace

TSimICash::TSimICash(const std::string& APorta) : TSimPorta(APorta) { Inicia(); }

TSimICash::~TSimICash() { Para(); }

void TSimICash::Falhar(TFalhaICash AFalha, int AVezes) {
  std::lock_guard<std::mutex> l(fMutex);
  for (int i = 0; i < AVezes; ++i) fFalhas.push_back(AFalha);
}
void TSimICash::ErroNoProximo(char AErro) {
  std::lock_guard<std::mutex> l(fMutex);
  fErroProximo = AErro;
}
void TSimICash::Define(const std::string& ACmd, const std::string& ADados, bool ALeituraSerial) {
  std::lock_guard<std::mutex> l(fMutex);
  fDados[ACmd] = ADados;
  if (ALeituraSerial) fSeriais.insert(ACmd);
}
std::vector<std::string> TSimICash::Pacotes() {
  std::lock_guard<std::mutex> l(fMutex);
  return fPacotes;
}
std::string TSimICash::Confirmacoes() {
  std::lock_guard<std::mutex> l(fMutex);
  return fConfirmacoes;
}

std::string TSimICash::Empacota(char AEstado, char AErro, const std::string& ADados, bool ASomaErrada) {
  // Two characters after the STX are covered by the sum but carry nothing.
  const std::string p = std::string(1, STX) + "00" + ADados + ETX;
  std::string s = Soma(p);
  if (ASomaErrada) s[1] = static_cast<char>(s[1] ^ 0x55);
  return std::string{AEstado, AErro} + p + s;
}

void TSimICash::Recebe(std::string& buf, bool) {
  for (;;) {
    // The driver's own acknowledgements of our answers.
    while (!buf.empty() && buf[0] != STX) {
      std::string resposta;
      {
        std::lock_guard<std::mutex> l(fMutex);
        fConfirmacoes += buf[0];
        if (buf[0] == NAK) resposta = fUltimaResposta;
      }
      buf.erase(0, 1);
      if (!resposta.empty()) Escreve(resposta);
    }
    if (buf.empty()) break;
    const size_t etx = buf.find(ETX);
    if (etx == std::string::npos || buf.size() < etx + 3) break;
    const std::string pacote = buf.substr(0, etx + 3);
    buf.erase(0, etx + 3);
    Trata(pacote);
  }
}

void TSimICash::Trata(const std::string& APacote) {
  std::unique_lock<std::mutex> l(fMutex);
  fPacotes.push_back(APacote);
  const size_t n = APacote.size();
  if (n < 5 || Soma(APacote.substr(0, n - 2)) != APacote.substr(n - 2)) {
    ++fSomasErradas;
    l.unlock();
    Escreve(std::string(1, NAK), false);
    return;
  }
  const std::string cmd = APacote.substr(1, n - 4);
  bool dividida = false, somaErrada = false, soStatus = false;
  if (!fFalhas.empty()) {
    const TFalhaICash f = fFalhas.front();
    fFalhas.pop_front();
    switch (f) {
      case TFalhaICash::SemAck: return;
      case TFalhaICash::Nak:
        l.unlock();
        Escreve(std::string(1, NAK), false);
        return;
      case TFalhaICash::AckInvalido:
        l.unlock();
        Escreve("\x07", false);
        return;
      case TFalhaICash::SomaErrada: somaErrada = true; break;
      case TFalhaICash::Dividida: dividida = true; break;
      case TFalhaICash::SoStatus: soStatus = true; break;
    }
  }
  Registra(cmd);
  const char erro = fErroProximo;
  fErroProximo = ' ';
  const auto it = fDados.find(cmd);
  const std::string dados = it == fDados.end() ? "" : it->second;
  std::string resposta;
  if (soStatus) {
    resposta = std::string{Estado.load(), erro};
  } else if (fSeriais.count(cmd)) {
    // The printed text after the usual head, then FF and the status again.
    resposta = std::string{Estado.load(), erro, STX, '0', '0'} + dados + FF + Estado.load() + erro;
  } else {
    fUltimaResposta = Empacota(Estado, erro, dados);
    resposta = somaErrada ? Empacota(Estado, erro, dados, true) : fUltimaResposta;
  }
  l.unlock();
  Escreve(std::string(1, ACK), false);
  Escreve(resposta, dividida);
}

}  // namespace vero::fiscal_printer::sim
