/*
 * Plays a fiscal printer whose host sends a command frame, gets an acknowledgement and then polls
 * for the result. Recebe tells SYN, ENQ and SOH apart: an SOH frame is checked and run once
 * through Executa, its result is kept in fUltimo and fAguardaStatus is armed; a later ENQ has
 * Resposta build the answer from it. Registrador serves the register reads of command 26, and the
 * other commands change the shared fiscal state. Recebe holds fMutex around the work, so Executa
 * and Registrador must not lock it.
 */
#include "fiscal_printer/tests/sim/SimEscECF.h"

#include <chrono>
#include <cstdio>
#include <thread>

namespace vero::fiscal_printer::sim {

namespace {

constexpr char SOH = 0x01, ENQ = 0x05, ACK = 0x06, DC1 = 0x11, NAK = 0x15, SYN = 0x16;

// Each field is closed by a bar, the last one included, so two fields give "A|B|" and an empty
// list gives an empty string.
std::string Campos(const std::vector<std::string>& AC) {
  std::string r;
  for (const auto& c : AC) r += c + "|";
  return r;
}

// Pads on the left to n characters and never cuts, so Z(7, 2) is "07" and Z(123, 2) stays "123".
std::string Z(int64_t v, int n) {
  std::string s = std::to_string(v);
  if (static_cast<int>(s.size()) < n) s.insert(0, static_cast<size_t>(n) - s.size(), '0');
  return s;
}

std::string Data8(const TData& d) { return Z(d.Dia, 2) + Z(d.Mes, 2) + Z(d.Ano, 4); }
std::string Hora6(const TData& d) { return Z(d.Hora, 2) + Z(d.Minuto, 2) + Z(d.Segundo, 2); }

// A digit field of the command; anything else is a parameter error.
struct TErroParam {};
// Accepts an optional minus followed by digits. Missing, empty or other text, and a minus on its
// own, throw TErroParam, which Recebe turns into category 2, reason 1.
int64_t Num(const std::vector<std::string>& AP, size_t i) {
  if (i >= AP.size()) throw TErroParam{};
  const std::string& s = AP[i];
  if (s.empty()) throw TErroParam{};
  size_t k = s[0] == '-' ? 1 : 0;
  if (k == s.size()) throw TErroParam{};
  int64_t v = 0;
  for (; k < s.size(); ++k) {
    if (s[k] < '0' || s[k] > '9') throw TErroParam{};
    v = v * 10 + (s[k] - '0');
  }
  return s[0] == '-' ? -v : v;
}
std::string Txt(const std::vector<std::string>& AP, size_t i) { return i < AP.size() ? AP[i] : ""; }

// The command set's category and reason for what the shared state refuses.
std::pair<int, int> Categoria(int AErro) {
  switch (AErro) {
    case ERR_COMANDO_INVALIDO: return {1, 1};
    case ERR_CUPOM_ABERTO: return {5, 1};
    case ERR_CUPOM_FECHADO: return {5, 6};
    case ERR_NAO_TOTALIZADO: return {5, 11};
    case ERR_JA_SUBTOTALIZADO: return {5, 12};
    case ERR_SEM_CNF_ABERTO: return {6, 6};
    case ERR_AGUARDANDO_RZ: return {8, 1};
    // State errors without a case of their own share the answer given to a bad parameter.
    default: return {2, 1};
  }
}

// Always four bytes: the reason first, the maker's code third, zero bytes in between. Resposta
// relies on that length because it places the data size right behind.
std::string Ret(int AMotivo, int AFabricante = 0) {
  return std::string(1, static_cast<char>(AMotivo)) + '\0' + static_cast<char>(AFabricante) + '\0';
}

}  // namespace

std::string TSimEscECF::Resposta(uint8_t ASEQ, uint8_t ACMD, uint8_t AEXT, uint8_t ACAT, const std::string& ARET,
                                 const std::string& ABRS) {
  std::string c;
  c += static_cast<char>(ASEQ);
  c += static_cast<char>(ACMD);
  c += static_cast<char>(AEXT);
  c += static_cast<char>(ACAT);
  c += ARET.substr(0, 4);
  // The data length goes out low byte first: 300 bytes are sent as 2C 01.
  c += static_cast<char>(ABRS.size() & 0xFF);
  c += static_cast<char>((ABRS.size() >> 8) & 0xFF);
  c += ABRS;
  // The sum covers everything between SOH and the sum byte itself, and only its low eight bits are
  // sent. Bytes are added unsigned.
  unsigned soma = 0;
  for (const char b : c) soma += static_cast<uint8_t>(b);
  return std::string(1, SOH) + c + static_cast<char>(soma & 0xFF);
}

TSimEscECF::TSimEscECF(const std::string& APorta, const std::string& AFabricante, const std::string& AVersao)
    : TSimPorta(APorta), fFabricante(AFabricante), fVersao(AVersao) {
  fEstado.NumSerie = "EE0123456789";
  Inicia();
}

// Stops the link while the members used by Recebe still exist; the base destructor would run after
// they are gone.
TSimEscECF::~TSimEscECF() { Para(); }

void TSimEscECF::Falhar(TFalhaEscECF AFalha, int AVezes) {
  std::lock_guard<std::mutex> l(fMutex);
  // The queue is strictly first in, first out. Recebe looks at the front alone, and each fault
  // waits there for the kind of traffic it belongs to, holding back those behind it.
  for (int i = 0; i < AVezes; ++i) fFalhas.push_back(AFalha);
}

void TSimEscECF::ErroNoProximo(int ACAT, int AMotivo, int AFabricante, bool ANAK) {
  std::lock_guard<std::mutex> l(fMutex);
  // The error waits for the next command other than 26, so register reads made in between neither
  // use it up nor fail. A second call before that replaces the first.
  fTemErro = true;
  fErroNAK = ANAK;
  fErro = {static_cast<uint8_t>(ACAT), Ret(AMotivo, AFabricante), ""};
}

void TSimEscECF::SetPoucoPapel(bool AValue) {
  std::lock_guard<std::mutex> l(fMutex);
  fPoucoPapel = AValue;
}
void TSimEscECF::SetSemPapel(bool AValue) {
  std::lock_guard<std::mutex> l(fMutex);
  fSemPapel = AValue;
}
void TSimEscECF::SetDecimais(const std::string& APreco, const std::string& AQtd) {
  std::lock_guard<std::mutex> l(fMutex);
  fDecPreco = APreco;
  fDecQtd = AQtd;
}
void TSimEscECF::SetRegistro(const std::string& ARegistro, const std::string& ADados) {
  std::lock_guard<std::mutex> l(fMutex);
  // Entries are appended and Registrador searches from the end, so setting the same register again
  // makes the newer text win.
  fRegistros.emplace_back(ARegistro, ADados);
}
void TSimEscECF::SetTextoMemoria(const std::string& ATexto) {
  std::lock_guard<std::mutex> l(fMutex);
  fTextoMemoria = ATexto;
}
bool TSimEscECF::GavetaAberta() {
  std::lock_guard<std::mutex> l(fMutex);
  return fGaveta;
}
std::vector<std::string> TSimEscECF::Quadros() {
  std::lock_guard<std::mutex> l(fMutex);
  return fQuadros;
}
void TSimEscECF::LimpaRegistro() {
  std::lock_guard<std::mutex> l(fMutex);
  // Clears the three logs but leaves the SYN count, the queued faults and the fiscal state as they
  // are.
  fComandos.clear();
  fQuadros.clear();
  fPedidos.clear();
}
std::vector<int> TSimEscECF::PedidosStatus() {
  std::lock_guard<std::mutex> l(fMutex);
  return fPedidos;
}
int TSimEscECF::Sincronismos() {
  std::lock_guard<std::mutex> l(fMutex);
  return fSincronismos;
}

// The first byte decides how the buffer is read. A return in the middle leaves an incomplete
// message in buf for the next call, while continue goes on with what follows.
void TSimEscECF::Recebe(std::string& buf, bool) {
  while (!buf.empty()) {
    const char b = buf[0];
    if (b == SYN) {
      buf.erase(0, 1);
      bool responde = true;
      {
        std::lock_guard<std::mutex> l(fMutex);
        // The fault swallows this SYN: no reply goes out and Sincronismos() does not count it.
        if (!fFalhas.empty() && fFalhas.front() == TFalhaEscECF::SemSincronismo) {
          fFalhas.pop_front();
          responde = false;
        } else {
          ++fSincronismos;
        }
      }
      // The reply carries the sequence number of the last accepted frame, so the host can continue
      // its numbering from there.
      if (responde) Escreve(std::string(1, SYN) + static_cast<char>(fUltimoSeq));
      continue;
    }
    if (b == ENQ) {
      // ENQ is followed by one byte saying what is asked, so it cannot be handled until both have
      // arrived.
      if (buf.size() < 2) return;
      const auto n = static_cast<uint8_t>(buf[1]);
      buf.erase(0, 2);
      std::string saida;
      bool dividida = false;
      {
        std::lock_guard<std::mutex> l(fMutex);
        // Logged before any of the checks below, so polls that stay unanswered also show up in
        // PedidosStatus().
        fPedidos.push_back(n);
        // Without a command result waiting, a poll meets silence.
        if (!fAguardaStatus) continue;
        if (fSemStatus) {
          // The fault hides one poll. fAguardaStatus stays set, so the next poll gets the answer.
          fSemStatus = false;
          continue;
        }
        // A delayed command has already run; polls are ignored until its time is reached, and the
        // first one after that is answered.
        if (std::chrono::steady_clock::now() < fProntaEm) continue;
        if (fOcupadoDepois > 0) {
          // Each poll uses up one busy reply, so a count of 3 lets the fourth poll through to the
          // result.
          --fOcupadoDepois;
          saida = std::string(1, DC1) + '\0' + Ret(0);
        } else if (fIntermediaria && n == 0) {
          // Sends one empty answer of category 0 ahead of the real one. It echoes the command but
          // keeps fAguardaStatus set, so the result follows on the next poll.
          fIntermediaria = false;
          saida = Resposta(fUltimoSeq, fUltimoCMD, fUltimoEXT, 0, Ret(0), "");
        } else {
          uint8_t seq = fUltimoSeq;
          TFalhaEscECF f = TFalhaEscECF::Silencio;
          // Just these four faults distort a status answer. Any other one at the front stays
          // queued for the SYN or SOH branch.
          const bool temFalha = !fFalhas.empty() && (fFalhas.front() == TFalhaEscECF::SequenciaErrada ||
                                                     fFalhas.front() == TFalhaEscECF::SomaErrada ||
                                                     fFalhas.front() == TFalhaEscECF::Lixo ||
                                                     fFalhas.front() == TFalhaEscECF::Dividida);
          if (temFalha) {
            f = fFalhas.front();
            fFalhas.pop_front();
          }
          // The cast wraps the shifted number within a byte, so 250 becomes 1 and still differs
          // from the expected one.
          if (temFalha && f == TFalhaEscECF::SequenciaErrada) seq = static_cast<uint8_t>(seq + 7);
          saida = Resposta(seq, fUltimoCMD, fUltimoEXT, fUltimo.CAT, fUltimo.RET, fUltimo.BRS);
          // Raising the sum byte by one makes it wrong whatever its value. The result counts as
          // delivered, so the host has to send the frame again to arm a new answer.
          if (temFalha && f == TFalhaEscECF::SomaErrada) saida.back() = static_cast<char>(saida.back() + 1);
          // The explicit length 3 is needed because the noise ends in a zero byte, which would
          // otherwise end the string early.
          if (temFalha && f == TFalhaEscECF::Lixo) saida = std::string("\xFF\x7F\x00", 3) + saida;
          dividida = temFalha && f == TFalhaEscECF::Dividida;
          // A refused sequence is polled again and must then be answered.
          if (!(temFalha && f == TFalhaEscECF::SequenciaErrada)) fAguardaStatus = false;
        }
      }
      Escreve(saida, dividida);
      continue;
    }
    if (b != SOH) {
      // Unknown bytes are dropped one at a time until a SYN, ENQ or SOH turns up.
      buf.erase(0, 1);
      continue;
    }
    // The data length sits in bytes 4 and 5, so six bytes must be there before it can be read.
    if (buf.size() < 6) return;
    const size_t len = static_cast<uint8_t>(buf[4]) | (static_cast<uint8_t>(buf[5]) << 8);
    // Six header bytes, the data and one sum byte: a length of 3 makes a frame of 10 bytes.
    if (buf.size() < 7 + len) return;
    const std::string quadro = buf.substr(0, 7 + len);
    buf.erase(0, 7 + len);
    const auto seq = static_cast<uint8_t>(quadro[1]);
    const auto cmd = static_cast<uint8_t>(quadro[2]);
    const auto ext = static_cast<uint8_t>(quadro[3]);
    unsigned soma = 0;
    // Leaves out the SOH in front and the sum byte at the end, the same span that Resposta sums.
    for (size_t i = 1; i < quadro.size() - 1; ++i) soma += static_cast<uint8_t>(quadro[i]);
    std::string saida;
    {
      std::lock_guard<std::mutex> l(fMutex);
      // Recorded before the sum and repetition checks, so Quadros() shows damaged and repeated
      // frames too, unlike fComandos.
      fQuadros.push_back(quadro);
      if ((soma & 0xFF) != static_cast<uint8_t>(quadro.back())) {
        // A damaged frame gets NAK with category 15, reason 2. Nothing runs, and the stored last
        // result stays available.
        saida = std::string(1, NAK) + static_cast<char>(15) + Ret(2);
      } else if (fTemUltimo && seq == fUltimoSeq && cmd == fUltimoCMD) {
        // The host sent the frame again: the same answer, not a second run.
        fAguardaStatus = true;
        // Just the ACK goes out here; the result still held in fUltimo is sent on the next poll. A
        // new command must therefore change its sequence number, or it is taken for a repetition.
        saida = std::string(1, ACK);
      } else {
        TFalhaEscECF f{};
        bool temFalha = false;
        // Leaves the faults meant for SYN and for polls at the front of the queue, where their own
        // branches pick them up.
        if (!fFalhas.empty() && fFalhas.front() != TFalhaEscECF::SequenciaErrada &&
            fFalhas.front() != TFalhaEscECF::SomaErrada && fFalhas.front() != TFalhaEscECF::Lixo &&
            fFalhas.front() != TFalhaEscECF::Dividida && fFalhas.front() != TFalhaEscECF::SemSincronismo) {
          f = fFalhas.front();
          fFalhas.pop_front();
          temFalha = true;
        }
        // The frame is dropped before its number is stored, so when the host repeats it, it counts
        // as new and runs then.
        if (temFalha && f == TFalhaEscECF::Silencio) continue;
        if (temFalha && f == TFalhaEscECF::OcupadoAntes) {
          // Busy is reported without running the command or storing its number, so the repetition
          // is handled as a fresh command.
          saida = std::string(1, DC1) + '\0' + Ret(0);
        } else {
          std::vector<std::string> params;
          const std::string p = quadro.substr(6, len);
          size_t de = 0;
          // Only text closed by a bar becomes a parameter: "A|B|" gives A and B, and anything
          // after the last bar is ignored.
          for (size_t k = p.find('|'); k != std::string::npos; k = p.find('|', de)) {
            params.push_back(p.substr(de, k - de));
            de = k + 1;
          }
          if (temFalha && f == TFalhaEscECF::SemStatus) fSemStatus = true;
          if (temFalha && f == TFalhaEscECF::Demorada)
            fProntaEm = std::chrono::steady_clock::now() + std::chrono::milliseconds(2500);
          if (temFalha && f == TFalhaEscECF::OcupadoDepois) {
            fOcupadoDepois = 1;
            // Consecutive busy faults all belong to this one command: three in the queue run it
            // once and make three polls answer busy.
            while (!fFalhas.empty() && fFalhas.front() == TFalhaEscECF::OcupadoDepois) {
              fFalhas.pop_front();
              ++fOcupadoDepois;
            }
          }
          if (temFalha && f == TFalhaEscECF::Intermediaria) fIntermediaria = true;
          // These values are echoed by Resposta and compared with the next frame to spot a
          // repetition, so they are stored before the outcome is known.
          fUltimoSeq = seq;
          fUltimoCMD = cmd;
          fUltimoEXT = ext;
          fTemUltimo = true;
          if (temFalha && f == TFalhaEscECF::PerdeSincronismo) {
            fUltimo = {15, Ret(1), ""};
            fTemUltimo = false;  // the repetition under a new number runs it
          } else if (fTemErro && cmd != 26) {
            fTemErro = false;
            fUltimo = fErro;
            // The command is logged although it does not run, so a test can still see that it was
            // sent.
            fComandos.push_back(std::to_string(cmd) + "|" + p);
            if (fErroNAK) {
              Escreve(std::string(1, NAK) + static_cast<char>(fErro.CAT) + fErro.RET);
              // Leaves before fAguardaStatus is armed: with NAK the host learns the error at once
              // and not through a poll.
              continue;
            }
          } else if (fSemPapel && cmd != 26) {
            // Without paper the command neither runs nor enters the log. Command 26 is exempt, so
            // registers can still be read.
            fUltimo = {12, Ret(0), ""};
          } else {
            fComandos.push_back(std::to_string(cmd) + "|" + p);
            try {
              // A register text holds "|" itself: it is the whole parameter block.
              if (cmd == 26) params = {p.empty() ? p : p.substr(0, p.size() - 1)};
              fUltimo = Executa(cmd, params);
            } catch (const TErroParam&) {
              // A bad number becomes a normal result here, so the host still gets ACK first and
              // finds the error when it polls.
              fUltimo = {2, Ret(1), ""};
            }
          }
          fAguardaStatus = true;
          saida = std::string(1, ACK);
        }
      }
    }
    Escreve(saida);
  }
}

std::string TSimEscECF::CodigoEstado() const {
  const TEstadoFiscal& e = fEstado;
  // The order matters: a receipt in payment is tested before a merely open one, because otherwise
  // "10" would hide "11".
  if (e.RelatorioAberto()) return "30";
  if (e.NaoFiscalAberto()) return "20";
  if (e.EmPagamento()) return "11";
  if (e.CupomAberto()) return "10";
  return "0";
}

std::string TSimEscECF::Registrador(const std::string& AReg) {
  // Texts fixed by a test come before the state, searched from the newest entry back.
  for (auto it = fRegistros.rbegin(); it != fRegistros.rend(); ++it)
    if (it->first == AReg) return it->second;
  TEstadoFiscal& e = fEstado;
  const TData& r = e.Relogio();
  const auto idx = [](int i) { return Z(i, 2); };
  if (AReg == "15|0")
    return Campos({fFabricante, "SIM-1", "ECF-IF", "ESC", std::to_string(e.NumECF), "", "", "", "", "", "", fDecPreco,
                   fDecQtd, fVersao});
  if (AReg == "15|4") return e.NumSerie;
  if (AReg == "15|8") return e.CNPJ;
  if (AReg == "15|9") return e.IE;
  if (AReg == "15|10") return e.IM;
  if (AReg == "15|15") return "LOJA SIMULADA";
  if (AReg == "15|16") return "RUA DOS TESTES 1";
  if (AReg == "15|17") return "CENTRO";
  // Date and time run together as 14 digits, and a trailing "V" is added while HorarioVerao is
  // set.
  if (AReg == "9|0") return Data8(r) + Hora6(r) + (e.HorarioVerao ? "V" : "");
  if (AReg == "16|5|0" || AReg == "16|5") return CodigoEstado();
  if (AReg == "16|4") return "0";
  if (AReg == "16|1") return fGaveta ? "1" : "0";
  if (AReg == "16|2") return fPoucoPapel ? "1" : "0";
  if (AReg == "8|0")
    return Campos({Data8(e.Movimento.Vazia() ? r : e.Movimento), e.RequerZ() ? "2" : "0", std::to_string(e.COO + 1),
                   std::to_string(e.GT)});
  // Matches only when the text starts with "1|", so "15|0" does not fall in here. The number after
  // the bar picks the counter and is repeated in the answer: "1|4" with CRZ at 12 gives "4|12|".
  if (AReg.rfind("1|", 0) == 0) {
    const int n = std::stoi(AReg.substr(2));
    const int valores[] = {0, e.COO, e.GNF, e.CRO, e.CRZ, e.CCF, 0, e.CFD, e.CDC, e.GRG, e.GNFC, e.CFC, 0, 0, e.NCN, 9999 - e.CRZ};
    return std::to_string(n) + "|" + (n >= 1 && n <= 15 ? std::to_string(valores[n]) : "0") + "|";
  }
  // Must stand before the prefix test below: this register returns the bare amount, while the
  // others of its group return number and amount closed by bars.
  if (AReg == "4|1") return std::to_string(e.GT);
  if (AReg.rfind("4|", 0) == 0) {
    const int n = std::stoi(AReg.substr(2));
    int64_t v = 0;
    if (n == 2) v = e.Dia.VendaBruta;
    if (n == 3) v = e.Dia.Cancelamentos;
    if (n == 4) v = e.Dia.Descontos;
    if (n == 8) v = e.Dia.Acrescimos;
    return std::to_string(n) + "|" + std::to_string(v) + "|";
  }
  if (AReg == "7|21") return "21|" + std::to_string(e.Dia.Troco) + "|";
  if (AReg == "5|0") {
    std::vector<std::string> c;
    for (size_t i = 0; i < e.Aliquotas.size(); ++i) {
      const auto& a = e.Aliquotas[i];
      // Four fields per rate, for example "01", "T", "1800" and the total. The position counts T
      // and S rates together.
      c.insert(c.end(), {idx(static_cast<int>(i) + 1), a.ISS ? "S" : "T", Z(a.Centesimos, 4), std::to_string(a.Total)});
    }
    return Campos(c);
  }
  if (AReg == "6|0")
    return Campos({"F1", std::to_string(e.Dia.F), "I1", std::to_string(e.Dia.I), "N1", std::to_string(e.Dia.N), "FS1",
                   "0", "IS1", "0", "NS1", "0"});
  // The two registers walk the same table: 14|0 gives description and Vinculado flag per method,
  // 7|0 gives just the total.
  if (AReg == "14|0" || AReg == "7|0") {
    std::vector<std::string> c;
    // Payment methods go by their bare numbers.
    for (size_t i = 0; i < e.Formas.size(); ++i) {
      c.push_back(std::to_string(i + 1));
      if (AReg == "14|0") {
        c.push_back(e.Formas[i].Descricao);
        c.push_back(e.Formas[i].Vinculado ? "1" : "0");
      } else {
        c.push_back(std::to_string(e.Formas[i].Total));
      }
    }
    return Campos(c);
  }
  if (AReg == "13|0" || AReg == "2|0") {
    std::vector<std::string> c;
    for (size_t i = 0; i < e.RGs.size(); ++i) {
      c.push_back(idx(static_cast<int>(i) + 1));
      c.push_back(AReg == "13|0" ? e.RGs[i].Descricao : std::to_string(e.RGs[i].Contador));
    }
    return Campos(c);
  }
  if (AReg == "12|0" || AReg == "3|0") {
    std::vector<std::string> c;
    for (size_t i = 0; i < e.CNFs.size(); ++i) {
      c.push_back(idx(static_cast<int>(i) + 1));
      if (AReg == "12|0") {
        c.push_back(e.CNFs[i].Descricao);
      } else {
        c.push_back(std::to_string(e.CNFs[i].Contador));
        c.push_back(std::to_string(e.CNFs[i].Total));
      }
    }
    return Campos(c);
  }
  if (AReg.rfind("17|", 0) == 0) {
    // Just the last reduction can be read. Another number, or any number before the first
    // reduction, gives an empty text.
    if (std::stoi(AReg.substr(3)) != e.Z.CRZ || e.Z.CRZ == 0) return "";
    const TReducaoZSim& z = e.Z;
    std::vector<std::string> c = {std::to_string(z.CRZ), Data8(z.Movimento), Data8(z.Emissao) + Hora6(z.Emissao),
                                  std::to_string(z.CRO), std::to_string(z.COO - 1), std::to_string(z.COO), "",
                                  std::to_string(z.Totais.VendaBruta), std::to_string(z.Totais.Descontos),
                                  std::to_string(z.Totais.Acrescimos), std::to_string(z.Totais.Cancelamentos), "0",
                                  "0", "0"};
    // Pairs rates with saved totals by index and stops at the shorter list, so a rate without a
    // saved total is skipped.
    for (size_t i = 0; i < e.Aliquotas.size() && i < z.TotaisAliquota.size(); ++i)
      c.insert(c.end(), {e.Aliquotas[i].ISS ? "S" : "T", Z(e.Aliquotas[i].Centesimos, 4),
                         std::to_string(z.TotaisAliquota[i])});
    c.insert(c.end(), {"F1", "0", std::to_string(z.Totais.F), "I1", "0", std::to_string(z.Totais.I), "N1", "0",
                       std::to_string(z.Totais.N)});
    return Campos(c);
  }
  return "";
}

TSimEscECF::TResultado TSimEscECF::Executa(uint8_t ACMD, const std::vector<std::string>& P) {
  TEstadoFiscal& e = fEstado;
  const TData& r = e.Relogio();
  // Starts as a plain success. The lambdas below fill in this same object and return a copy, so a
  // case ends by returning one of them or res.
  TResultado res;
  const auto erro = [&](int AErro) {
    const auto [cat, mot] = Categoria(AErro);
    res.CAT = static_cast<uint8_t>(cat);
    res.RET = Ret(mot);
    return res;
  };
  // The values are read when the lambda is called, so it must follow the state change if the
  // answer is to carry the new document's number.
  const auto abertura = [&] {
    res.BRS = Campos({std::to_string(e.COO), Data8(r) + Hora6(r), std::to_string(e.GT), e.NumSerie});
    return res;
  };
  const auto fecho = [&] {
    res.BRS = Campos({std::to_string(e.COO), Data8(r) + Hora6(r), std::to_string(e.GT)});
    return res;
  };
  const auto itemAtual = [&] {
    const auto& itens = e.Itens();
    return itens.empty() ? int64_t{0} : itens.back().Liquido();
  };
  switch (ACMD) {
    case 26: {
      std::string reg = Txt(P, 0);
      // A register asked for without an index means index 0, so "5" is looked up as "5|0".
      if (reg.find('|') == std::string::npos) reg += "|0";
      res.BRS = Registrador(reg);
      return res;
    }
    case 1: {
      if (const int x = e.AbreCupom(Txt(P, 0))) return erro(x);
      // Vouchers are counted per receipt, so opening a new one forgets those of the previous one
      // and command 13 cannot reverse them.
      fCCDs = 0;
      return abertura();
    }
    case 2: {
      std::string aliq = Txt(P, 2);
      std::string codigo;
      // "T03" or "S03" becomes "03", while "F1", "I1" and "N1" become "FF", "II" and "NN". Other
      // text leaves codigo empty and is left to VendeItem.
      if (aliq.size() >= 2 && (aliq[0] == 'T' || aliq[0] == 'S') && aliq[1] >= '0' && aliq[1] <= '9')
        codigo = aliq.substr(1);
      else if (!aliq.empty() && aliq[0] == 'F')
        codigo = "FF";
      else if (!aliq.empty() && aliq[0] == 'I')
        codigo = "II";
      else if (!aliq.empty() && aliq[0] == 'N')
        codigo = "NN";
      int64_t qtd = Num(P, 4), preco = Num(P, 6);
      // Raises the quantity to three decimals, as the next line does for the price: 2 with no
      // decimals becomes 2000, 150 with two becomes 1500.
      for (int64_t d = Num(P, 5); d < 3; ++d) qtd *= 10;
      for (int64_t d = Num(P, 7); d < 3; ++d) preco *= 10;
      if (const int x = e.VendeItem(codigo, qtd, preco, 0, 0, Txt(P, 1))) return erro(x);
      res.BRS = Campos({std::to_string(e.NumUltimoItem()), std::to_string(itemAtual()), std::to_string(e.SubTotal())});
      return res;
    }
    case 27: {
      const bool acrescimo = Num(P, 0) == 1;
      const bool valor = Num(P, 1) == 1;
      int item = static_cast<int>(Num(P, 3));
      if (item == 0) item = e.NumUltimoItem();
      // Checked here because the gross value is looked up in Itens() before DescontoItem gets to
      // see the number.
      if (item < 1 || item > e.NumUltimoItem()) return erro(ERR_ITEM_NAO_EXISTE);
      const int64_t bruto = e.Itens()[static_cast<size_t>(item - 1)].Valor;
      // A percentage arrives in hundredths and is rounded half up: 10.00% of 1999 is (1999 * 1000
      // + 5000) / 10000 = 200.
      const int64_t quantia = valor ? Num(P, 2) : (bruto * Num(P, 2) + 5000) / 10000;
      if (const int x = e.DescontoItem(item, acrescimo, quantia)) return erro(x);
      res.BRS = Campos({std::to_string(e.Itens()[static_cast<size_t>(item - 1)].Liquido()), std::to_string(e.SubTotal())});
      return res;
    }
    case 3: case 151: {
      const bool naoFiscal = e.NaoFiscalAberto();
      if (naoFiscal) return erro(ERR_COMANDO_INVALIDO);
      if (const int x = e.CancelaItem(static_cast<int>(Num(P, 0)))) return erro(x);
      res.BRS = Campos({std::to_string(e.SubTotal())});
      return res;
    }
    case 29: {
      const int64_t v = Num(P, 2);
      // The first parameter gives the direction: 1 passes the amount as a surcharge, anything else
      // passes it negated as a discount.
      if (const int x = e.Subtotaliza(Num(P, 0) == 1 ? v : -v)) return erro(x);
      res.BRS = Campos({std::to_string(e.SubTotal())});
      return res;
    }
    case 4: {
      const int forma = static_cast<int>(Num(P, 0));
      // The first payment of an open receipt subtotals it with no adjustment; later payments find
      // it already in payment and skip this.
      if (e.CupomAberto() && !e.EmPagamento())
        if (const int x = e.Subtotaliza(0)) return erro(x);
      if (const int x = e.Pagamento(forma, Num(P, 1))) return erro(x);
      const int64_t falta = e.SubTotal() - e.TotalPago();
      // Reports what is still to be paid and never goes below zero, so an overpaid receipt answers
      // "0".
      res.BRS = Campos({std::to_string(falta > 0 ? falta : 0)});
      return res;
    }
    case 5: {
      if (const int x = e.FechaCupom(Txt(P, 2))) return erro(x);
      return fecho();
    }
    case 31: {
      // One command cancels either kind of document; whether a non-fiscal one is open decides
      // which.
      const int x = e.NaoFiscalAberto() ? e.CancelaNaoFiscal() : e.CancelaCupom();
      if (x) return erro(x);
      return abertura();
    }
    case 7: {
      if (Num(P, 0) < 1 || Num(P, 0) > e.COO) return erro(ERR_PARAMETRO);
      if (const int x = e.CancelaCupom()) return erro(x);
      return abertura();
    }
    case 16: {
      if (const int x = e.AbreNaoFiscal()) return erro(x);
      fTotalNaoFiscal = 0;
      return abertura();
    }
    case 17: {
      if (const int x = e.ItemNaoFiscal(static_cast<int>(Num(P, 0)), Num(P, 1))) return erro(x);
      // Added only once the item was accepted. Command 18 needs this sum to pay a document that
      // the host left unpaid.
      fTotalNaoFiscal += Num(P, 1);
      res.BRS = Campos({"1", std::to_string(Num(P, 1))});
      return res;
    }
    case 18: {
      if (!e.NaoFiscalAberto()) return erro(ERR_SEM_CNF_ABERTO);
      // A document closed without any payment is paid in full with method 1 first; one with a
      // payment is closed as it stands.
      if (e.TotalPago() == 0)
        if (const int x = e.Pagamento(1, fTotalNaoFiscal)) return erro(x);
      if (const int x = e.FechaNaoFiscal()) return erro(x);
      return fecho();
    }
    case 23: {
      const int tipo = static_cast<int>(Num(P, 0));
      const int64_t v = Num(P, 1);
      if (const int x = e.AbreNaoFiscal()) return erro(x);
      // The whole document is made in one command: one item, type 2 on totaliser 29 and any other
      // on 30, paid with method 1 and closed.
      e.ItemNaoFiscal(tipo == 2 ? 29 : 30, v);
      e.Pagamento(1, v);
      e.FechaNaoFiscal();
      return abertura();
    }
    case 12: {
      if (const int x = e.AbreRelatorio(static_cast<int>(Num(P, 0)))) return erro(x);
      return abertura();
    }
    case 8: {
      if (const int x = e.AbreVinculado()) return erro(x);
      ++fCCDs;
      res.BRS = Campos({std::to_string(e.COO), Data8(r) + Hora6(r), std::to_string(e.GT), e.NumSerie, Txt(P, 0), "1", "0"});
      return res;
    }
    case 9: {
      if (const int x = e.LinhaRelatorio(Txt(P, 0))) return erro(x);
      return res;
    }
    case 10: {
      if (const int x = e.FechaRelatorio()) return erro(x);
      return fecho();
    }
    case 13: {
      // The reversal prints as a voucher of its own, closed like a report.
      if (fCCDs < 1) {
        // Set directly, since this refusal rests on the simulator's own voucher count and not on
        // an error of the shared state.
        res.CAT = 7;
        res.RET = Ret(6);
        return res;
      }
      if (const int x = e.AbreVinculado()) return erro(x);
      // Counted down after the reversal has opened, so a refused attempt leaves the voucher
      // available.
      --fCCDs;
      res.BRS = Campos({std::to_string(e.COO), Data8(r) + Hora6(r), std::to_string(e.GT), e.NumSerie, "1", "1"});
      return res;
    }
    case 14: case 15: return res;
    case 20: {
      if (const int x = e.LeituraX()) return erro(x);
      if (Num(P, 0) == 1) res.BRS = Campos({"LEITURA X\n", "COO " + std::to_string(e.COO) + "\n"});
      return res;
    }
    case 21: {
      if (const int x = e.ReducaoZ()) return erro(x);
      return res;
    }
    case 22: {
      // Text comes back only when the first parameter is 1. A text set by the test replaces the
      // short built-in one.
      if (Num(P, 0) == 1)
        res.BRS = fTextoMemoria.empty() ? Campos({"MEMORIA FISCAL\n", "CRZ " + std::to_string(e.CRZ) + "\n"})
                                        : Campos({fTextoMemoria});
      return res;
    }
    // Register 16|1 and GavetaAberta() report this flag.
    case 6: fGaveta = true; return res;
    case 11: case 24: case 149: return res;
    case 154: fOperador = Txt(P, 0); return res;
    case 80: e.HorarioVerao = Num(P, 0) == 1; return res;
    case 81: {
      if (const int x = e.ProgramaAliquota(static_cast<int>(Num(P, 2)), Txt(P, 1) == "S")) return erro(x);
      return res;
    }
    case 84: {
      // ProgramaForma needs somewhere to put the slot it used; this command does not report it.
      int indice = 0;
      if (const int x = e.ProgramaForma(Txt(P, 1), Num(P, 2) == 1, indice)) return erro(x);
      return res;
    }
    case 85: {
      if (const int x = e.ProgramaCNF(static_cast<int>(Num(P, 0)), Txt(P, 1))) return erro(x);
      return res;
    }
    case 86: {
      if (const int x = e.ProgramaRG(static_cast<int>(Num(P, 0)), Txt(P, 1))) return erro(x);
      return res;
    }
    // An unknown command is an ordinary result of category 1, reason 1, so the host still gets ACK
    // and reads the refusal by polling.
    default: return erro(ERR_COMANDO_INVALIDO);
  }
}

}  // namespace vero::fiscal_printer::sim
