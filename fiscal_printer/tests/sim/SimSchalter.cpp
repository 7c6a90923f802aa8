/*
 * Plays a Schalter printer for tests: raw bytes from the host become calls on the shared fiscal
 * state and a one-byte code, a data frame or silence. Recebe hands each quiet burst to Trata,
 * which splits free text lines from checksummed frames, logs them, passes good frames to Responde
 * and applies any queued fault before writing the answer. Two things outlive a single command: the
 * preparation flag, which lets the next command or text line choose the document that opens, and
 * the number of the first document since the last Z reduction. Tests set faults and forced answers
 * through setters that share one mutex with Trata.
 */
#include "fiscal_printer/tests/sim/SimSchalter.h"
#include "fiscal_printer/tests/sim/SimCampos.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace vero::fiscal_printer::sim {

namespace {

constexpr char ESC = 0x1B, EOT = 0x04;

// Right-aligns in n columns. A longer text loses its leading characters, so the field width holds
// and the cents stay: "1,50" in 6 columns gets two blanks in front.
std::string PadEsq(const std::string& s, size_t n) {
  return s.size() >= n ? s.substr(s.size() - n) : std::string(n - s.size(), ' ') + s;
}

// Digits only; anything else in a digit field is a parameter error.
bool Num(const std::string& s, int64_t& v) {
  // Starts from zero because callers reuse the same variable. After a refusal it may hold the
  // digits read so far ("12a" leaves 12), so it counts only when the result is true.
  v = 0;
  // Responde's campo gives an empty text past the end of a command, so a field that did not arrive
  // is refused here.
  if (s.empty()) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  return true;
}

std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  // Without this, an all-blank field would reach substr with npos as its start and throw.
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// A data answer: ESC "f", the echoed command byte, then fields placed at
// their 1-based positions, blanks between, up to ATotal bytes with the sum.
class TResposta {
 public:
  // The buffer leaves out ESC, "f" and the sum byte, hence ATotal - 3. The command byte is
  // position 3 on the wire and index 0 here; an 8-byte status answer keeps 5 bytes, positions 3 to
  // 7, and the sum lands on 8.
  TResposta(char ACmd, int ATotal) : fDados(static_cast<size_t>(ATotal - 3), ' ') { fDados[0] = ACmd; }
  void Em(int APos, const std::string& ATexto) {  // APos counts from 1 at the ESC
    // at() throws when a text runs past the last data position, so a wrong position or width shows
    // up at once instead of shifting the frame.
    for (size_t i = 0; i < ATexto.size(); ++i) fDados.at(static_cast<size_t>(APos - 3) + i) = ATexto[i];
  }
  std::string Quadro() const { return TSimSchalter::Quadro(fDados); }

 private:
  std::string fDados;
};

}  // namespace

std::string ValorSchalter(int64_t c) {
  const bool neg = c < 0;
  // The sign comes off first because / and % on a negative number would both carry it into the two
  // parts.
  if (neg) c = -c;
  std::string inteiro = std::to_string(c / 100);
  // Walks left from the end in steps of three, and i > 0 keeps a dot from leading the number. For
  // 123456 cents the whole part "1234" gets a dot at index 1, giving "1.234,56"; "123" gets none.
  for (int i = static_cast<int>(inteiro.size()) - 3; i > 0; i -= 3) inteiro.insert(static_cast<size_t>(i), ".");
  return (neg ? "-" : "") + inteiro + "," + Digitos(c % 100, 2);
}

std::string TSimSchalter::Quadro(const std::string& ADados) {
  std::string r = std::string(1, ESC) + "f" + ADados;
  unsigned soma = 0;
  for (unsigned char b : r) soma += b;
  // The outer % 256 turns 256 into 0 when the sum already balances. For the status request, 0x1B +
  // 'f' + 0xDF + two blanks is 416, which leaves 160, so the byte is 96 and the total 512.
  r += static_cast<char>((256 - soma % 256) % 256);
  return r;
}

TSimSchalter::TSimSchalter(const std::string& APorta, const std::string& AVersao)
    : TSimPorta(APorta), fVersao(AVersao) {
  // This printer numbers its tables from 00, the shared model from 1.
  fEstado.NumSerie = "SC00012345";
  Inicia(15);
}

// Para is called here while this class's members and its Recebe override still exist; by the time
// the base destructor runs, both are gone.
TSimSchalter::~TSimSchalter() { Para(); }

// Faults queue in order, and Trata takes at most one per message it answers. Queue Nenhuma first
// to let a message through before the fault.
void TSimSchalter::Falhar(TFalhaSchalter AFalha, int AVezes) {
  std::lock_guard<std::mutex> l(fMutex);
  for (int i = 0; i < AVezes; ++i) fFalhas.push_back(AFalha);
}
// Holds a single code, so a second call before it is used replaces the first. Responde returns it
// before its switch, so the command it hits is not carried out.
void TSimSchalter::CodigoNoProximo(uint8_t ACodigo, bool AInformacao) {
  std::lock_guard<std::mutex> l(fMutex);
  fCodigoProximo = ACodigo;
  fCodigoInformacao = AInformacao;
}
// Unlike CodigoNoProximo, the command still runs and changes the fiscal state; just its answer is
// replaced. The separate flag lets an empty text be a valid forced answer.
void TSimSchalter::RespostaNoProximo(const std::string& ABytes) {
  std::lock_guard<std::mutex> l(fMutex);
  fTemRespostaForcada = true;
  fRespostaForcada = ABytes;
}
void TSimSchalter::SetLetraEstado(char ALetra) {
  std::lock_guard<std::mutex> l(fMutex);
  fLetraForcada = ALetra;
}
void TSimSchalter::SilenciaDesde(uint8_t ACmd) {
  std::lock_guard<std::mutex> l(fMutex);
  fSilenciaDesde = ACmd;
}
// Replaces the whole list. The index in it is the slot number that command 0xE7 asks for.
void TSimSchalter::SetPendentes(std::vector<TVinculadoPendente> APendentes) {
  std::lock_guard<std::mutex> l(fMutex);
  fPendentes = std::move(APendentes);
}
// Holds the messages that failed the frame check in Trata, whole and with their sum byte; accepted
// commands go to fComandos.
std::vector<std::string> TSimSchalter::Quadros() {
  std::lock_guard<std::mutex> l(fMutex);
  return fQuadros;
}
std::vector<std::string> TSimSchalter::Textos() {
  std::lock_guard<std::mutex> l(fMutex);
  return fTextos;
}
// Clears the logs alone: the bad-sum count, queued faults, forced answers and fiscal state carry
// on.
void TSimSchalter::LimpaRegistro() {
  std::lock_guard<std::mutex> l(fMutex);
  fComandos.clear();
  fQuadros.clear();
  fTextos.clear();
}

// A frame ends when the bytes stop coming: the protocol has no length, and
// the host writes each frame whole.
void TSimSchalter::Recebe(std::string& ABuffer, bool AQuieto) {
  if (!AQuieto) return;
  Trata(ABuffer);
  // Cleared even when Trata chose silence, so unanswered bytes do not join the next message.
  ABuffer.clear();
}

// Turns a fiscal-state error into the printer's code byte. Responde also writes some of these
// codes directly as letters: 'E' is 69, 'I' is 73, 'X' is 88 and 'Z' is 90. Errors without a case,
// ERR_PARAMETRO among them, give 126.
uint8_t TSimSchalter::Codigo(int e) const {
  switch (e) {
    case ERR_OK: return 0;
    case ERR_CUPOM_ABERTO: return 90;                // "Cupom ainda está aberto..."
    case ERR_CUPOM_FECHADO: return 69;               // header not printed yet
    case ERR_ALIQUOTA_NAO_PROGRAMADA: return 92;
    case ERR_NAO_TOTALIZADO: return 73;              // payments below the sale's total
    case ERR_JA_SUBTOTALIZADO: return 87;
    case ERR_FPG_NAO_PROGRAMADA: return 149;
    case ERR_AGUARDANDO_RZ: return 113;
    case ERR_CANCELAMENTO_JA_EFETUADO: return 91;
    case ERR_SEM_ITEM: return 88;
    case ERR_DESCONTO_ITEM_MAIOR: return 102;
    default: return 126;                             // out of sequence
  }
}

// The first match wins, so the order matters: a receipt in payment is also an open one, and
// testing for 'A' earlier would hide '{'. A pending Z reduction outranks any document.
char TSimSchalter::LetraEstado() const {
  if (fLetraForcada) return fLetraForcada;
  if (fEstado.RequerZ()) return 'q';
  if (fEstado.RelatorioAberto()) return 'z';
  if (fEstado.EmPagamento()) return '{';
  if (fPreparado || fEstado.CupomAberto() || fEstado.NaoFiscalAberto()) return 'A';
  return 'L';
}

// Holds fMutex from start to end, so Responde, Codigo and LetraEstado run under it and must not
// call the public methods that lock, since std::mutex is not recursive.
void TSimSchalter::Trata(const std::string& ABytes) {
  std::lock_guard<std::mutex> l(fMutex);
  std::string resposta;
  bool dividida = false;
  if (ABytes.size() >= 2 && ABytes[0] == ESC && ABytes[1] == 'n') {
    // Free text lines, possibly several in one burst.
    size_t i = 0;
    // Stops at the first piece that lacks ESC or a closing CR; the lines before it have already
    // been printed. Each line starts two bytes after its ESC and ends before the CR.
    while (i < ABytes.size()) {
      const size_t cr = ABytes.find('\r', i);
      if (ABytes[i] != ESC || cr == std::string::npos) break;
      const std::string linha = ABytes.substr(i + 2, cr - i - 2);
      fComandos.push_back("n" + linha);
      fTextos.push_back(linha);
      if (fPreparado) {  // the header of a receipt
        fPreparado = false;
        fEstado.AbreCupom("");
        // Zero means that no document has been opened since the last Z reduction, so only the
        // first one sets the number.
        if (fCOOInicial == 0) fCOOInicial = fEstado.COO;
      }
      if (fEstado.RelatorioAberto()) fEstado.LinhaRelatorio(linha);
      else fEstado.Impresso.push_back(linha);
      i = cr + 1;
    }
    // A burst gets one zero byte in all, however many lines it held.
    resposta = std::string(1, '\0');
  } else {
    unsigned soma = 0;
    for (unsigned char b : ABytes) soma += b;
    // The sum runs over the whole message, its last byte included, so a good frame gives a
    // multiple of 256. Four bytes is the least: ESC, "f", a command and the sum. A message that
    // fails is logged and answered without being carried out.
    if (ABytes.size() < 4 || ABytes[0] != ESC || ABytes[1] != 'f' || soma % 256 != 0) {
      fQuadros.push_back(ABytes);
      ++fSomasErradas;
      resposta = "O";  // "Checksum errado"
    } else {
      const std::string cmd = ABytes.substr(2, ABytes.size() - 3);
      fComandos.push_back(cmd);
      // fMudo has no way back to false, so this command and the frames after it are logged but not
      // carried out. The return also leaves the fault queue untouched.
      if (fSilenciaDesde >= 0 && static_cast<uint8_t>(cmd[0]) == fSilenciaDesde) fMudo = true;
      if (fMudo) return;
      resposta = Responde(cmd);
      if (fTemRespostaForcada) {
        fTemRespostaForcada = false;
        resposta = fRespostaForcada;
      }
    }
  }
  // Runs after the command was carried out, so a silenced or damaged answer still leaves its
  // effects in the fiscal state, as when a real answer is lost on the line.
  if (!fFalhas.empty()) {
    const TFalhaSchalter f = fFalhas.front();
    const bool status = !fComandos.empty() && fComandos.back() == "\xDF  ";
    // StatusMudo stays at the front until a status request is the last logged command, and it
    // holds back the faults queued behind it.
    if (f == TFalhaSchalter::StatusMudo && !status) {
      // waits for a status request
    } else {
      fFalhas.pop_front();
      switch (f) {
        case TFalhaSchalter::Silencio:
        case TFalhaSchalter::StatusMudo: return;
        case TFalhaSchalter::SomaErrada:
          // One-byte codes carry no sum, so they go out unchanged, yet the fault is used up.
          if (resposta.size() > 1) resposta.back() = static_cast<char>(resposta.back() + 1);
          break;
        case TFalhaSchalter::Dividida: dividida = true; break;
        case TFalhaSchalter::Nenhuma: break;
      }
    }
  }
  Escreve(resposta, dividida);
}

// Carries out one command, with the frame already stripped: index 0 is the command byte and the
// fields follow at fixed offsets. Reads past the end give 0 or an empty text, which lets short
// commands reach the length and digit checks.
std::string TSimSchalter::Responde(const std::string& c) {
  TEstadoFiscal& e = fEstado;
  const auto u = [&](size_t i) { return i < c.size() ? static_cast<uint8_t>(c[i]) : 0; };
  const auto campo = [&](size_t pos, size_t n) { return pos < c.size() ? c.substr(pos, n) : std::string(); };
  const uint8_t cmd = u(0);
  // These commands just read. They leave a prepared document waiting and, unless asked otherwise,
  // do not use up the forced code.
  const bool informacao = cmd == 0xDF || cmd == 0xE0 || cmd == 0xE1 || cmd == 0xE2 || cmd == 0xE3 || cmd == 0xE4 ||
                          cmd == 0xE5 || cmd == 0xE7 || cmd == 0xE8 || cmd == 0x12;
  if ((!informacao || fCodigoInformacao) && fCodigoProximo >= 0) {
    const uint8_t code = static_cast<uint8_t>(fCodigoProximo);
    fCodigoProximo = -1;
    return std::string(1, static_cast<char>(code));
  }
  const auto ok = [&](int erro) { return std::string(1, static_cast<char>(Codigo(erro))); };
  // The first command after a preparation settles which document opens. 0x07 drops it, 0xDD and
  // 0xDE open their own in the switch, and the rest open a receipt here before they run, 0x05
  // supplying the consumer text. The flag falls first, so a refused opening needs a new
  // preparation.
  if (fPreparado && !informacao && cmd != 0x01) {
    fPreparado = false;
    if (cmd == 0x07) return ok(ERR_OK);  // nothing was printed yet
    if (cmd != 0xDD && cmd != 0xDE) {
      if (int er = e.AbreCupom(cmd == 0x05 ? Trim(campo(3, 29)) : "")) return ok(er);
      if (fCOOInicial == 0) fCOOInicial = e.COO;
    }
  }
  // Wraps the result of a call that opens a document. The call has already run when this body
  // starts, so e.COO is read after the opening, and a refused one records nothing.
  const auto abriu = [&](int erro) {
    if (erro == ERR_OK && fCOOInicial == 0) fCOOInicial = e.COO;
    return ok(erro);
  };
  int64_t v = 0, w = 0;

  switch (cmd) {
    case 0xDF: {  // status
      TResposta r('\xDF', 8);
      r.Em(4, std::string(1, static_cast<char>(e.Usuario)));
      r.Em(6, std::string(1, LetraEstado()));
      // Bit 0x40 is set in each answer, 2 adds low paper and 8 the open drawer; both together give
      // 0x4A.
      r.Em(7, std::string(1, static_cast<char>(0x40 | (fPoucoPapel ? 2 : 0) | (fGaveta ? 8 : 0))));
      return r.Quadro();
    }
    case 0xE0: {  // counters, clock, totals
      TResposta r('\xE0', 73);
      r.Em(4, Digitos(e.NumECF, 4));
      // A prepared receipt counts as fiscal in position 8 but has no number yet, so position 9
      // shows COO + 1 for it. An open report counts as no document here and shows "2".
      const bool fiscal = e.CupomAberto() || fPreparado;
      // Between documents the counter already shows the next number.
      r.Em(8, e.NaoFiscalAberto() ? "0" : fiscal ? "1" : "2");
      r.Em(9, Digitos((fiscal && !fPreparado) || e.NaoFiscalAberto() ? e.COO : e.COO + 1, 6));
      const TData& d = e.Relogio();
      r.Em(17, Digitos(d.Hora, 2) + Digitos(d.Minuto, 2) + Digitos(d.Segundo, 2));
      r.Em(23, Digitos(d.Dia, 2) + "/" + Digitos(d.Mes, 2) + "/" + Digitos(d.Ano % 100, 2));
      r.Em(31, PadEsq(ValorSchalter(e.CupomAberto() ? e.SubTotal() : 0), 21));
      r.Em(55, PadEsq(ValorSchalter(e.GT), 18));
      return r.Quadro();
    }
    case 0xE4: {  // identification
      TResposta r('\xE4', 53);
      r.Em(31, fVersao.substr(0, 4));
      r.Em(36, Preenche(e.NumSerie, 10));
      return r.Quadro();
    }
    case 0xE5: {  // user data
      if (!Num(campo(1, 2), v) || v != e.Usuario) return ok(ERR_PARAMETRO);
      TResposta r('\xE5', 268);
      r.Em(151, Digitos(e.NumLoja, 4));
      r.Em(161, Preenche(e.CNPJ, 18));
      r.Em(180, Preenche(e.IE, 15));
      return r.Quadro();
    }
    case 0x12: {  // X-reading data
      TResposta r('\x12', 748);
      r.Em(4, Digitos(e.CRZ + 1, 4));
      // Without a movement date, the clock's date stands in.
      const TData m = e.Movimento.Vazia() ? e.Relogio() : e.Movimento;
      r.Em(8, Digitos(m.Dia, 2) + "/" + Digitos(m.Mes, 2) + "/" + Digitos(m.Ano % 100, 2));
      r.Em(16, Digitos(e.CRO, 4));
      r.Em(20, Digitos(fCOOInicial, 6));
      r.Em(38, PadEsq(ValorSchalter(e.Dia.Cancelamentos), 21));
      r.Em(59, PadEsq(ValorSchalter(e.Dia.Descontos), 21));
      r.Em(80, PadEsq(ValorSchalter(e.Dia.Acrescimos), 21));
      r.Em(101, PadEsq(ValorSchalter(e.Dia.VendaBruta), 21));
      r.Em(122, PadEsq(ValorSchalter(e.Dia.F), 18));
      r.Em(140, PadEsq(ValorSchalter(e.Dia.I), 18));
      r.Em(158, PadEsq(ValorSchalter(e.Dia.N), 18));
      return r.Quadro();
    }
    // Slots count from 00. One past the table still gets a frame, with a blank type and "00,00",
    // so the host can scan all 16; 1800 hundredths read "18,00".
    case 0xE1: {  // one tax rate
      if (!Num(campo(1, 2), v) || v > 15) return ok(ERR_PARAMETRO);
      TResposta r('\xE1', 42);
      if (v < static_cast<int64_t>(e.Aliquotas.size())) {
        const auto& a = e.Aliquotas[static_cast<size_t>(v)];
        r.Em(4, a.ISS ? "S" : "T");
        r.Em(5, Digitos(a.Centesimos / 100, 2) + "," + Digitos(a.Centesimos % 100, 2));
        r.Em(11, PadEsq(ValorSchalter(a.Total), 16));
      } else {
        r.Em(5, "00,00");
      }
      return r.Quadro();
    }
    case 0xE2: {  // one payment method
      if (!Num(campo(1, 2), v) || v > 19) return ok(ERR_PARAMETRO);
      TResposta r('\xE2', 48);
      if (v < static_cast<int64_t>(e.Formas.size())) {
        const auto& f = e.Formas[static_cast<size_t>(v)];
        r.Em(4, "S");
        r.Em(5, f.Vinculado ? "S" : "N");
        r.Em(6, Preenche(f.Descricao, 20));
        r.Em(27, PadEsq(ValorSchalter(f.Total), 20));
      } else {
        r.Em(4, "N");
      }
      return r.Quadro();
    }
    case 0xE3: {  // one non-fiscal receipt type
      if (!Num(campo(1, 2), v) || v > 19) return ok(ERR_PARAMETRO);
      TResposta r('\xE3', 124);
      // Programming a high slot leaves empty ones below it, so an empty description also counts as
      // free.
      if (v < static_cast<int64_t>(e.CNFs.size()) && !e.CNFs[static_cast<size_t>(v)].Descricao.empty()) {
        const auto& n = e.CNFs[static_cast<size_t>(v)];
        r.Em(4, "S");
        r.Em(5, Preenche(n.Descricao, 20));
        // A type named after a payment method is linked to it.
        int forma = -1;
        // There is no break, so when several payment methods share the name the last one is
        // reported.
        for (size_t k = 0; k < e.Formas.size(); ++k)
          if (Trim(e.Formas[k].Descricao) == Trim(n.Descricao)) forma = static_cast<int>(k);
        r.Em(30, forma >= 0 ? "S" : "N");
        r.Em(31, forma >= 0 ? Digitos(forma, 2) : "-1");
        r.Em(34, Digitos(n.Contador, 6));
        r.Em(48, PadEsq(ValorSchalter(n.Total), 18));
      } else {
        r.Em(4, "N");
      }
      return r.Quadro();
    }
    case 0xE7: {  // pending linked receipt of one slot
      if (!Num(campo(1, 2), v) || v > 29) return ok(ERR_PARAMETRO);
      TResposta r('\xE7', 67);
      if (v < static_cast<int64_t>(fPendentes.size()) && fPendentes[static_cast<size_t>(v)].Pendente) {
        const auto& p = fPendentes[static_cast<size_t>(v)];
        r.Em(4, "S");
        r.Em(5, Digitos(p.Forma, 2));
        r.Em(8, PadEsq(ValorSchalter(p.Valor), 20));
        r.Em(50, Digitos(p.COO, 6));
      } else {
        r.Em(4, "N");
      }
      return r.Quadro();
    }
    case 0xE8: {  // last item
      TResposta r('\xE8', 10);
      r.Em(6, Digitos(e.NumUltimoItem(), 3));
      return r.Quadro();
    }
    // Opens nothing by itself: the flag waits for the next command or text line. Sending it twice
    // is harmless, as the block above skips 0x01.
    case 0x01:  // preparation before a document
      if (u(1) != 0x92) return ok(ERR_PARAMETRO);
      if (e.CupomAberto() || e.NaoFiscalAberto() || e.RelatorioAberto()) return ok(ERR_CUPOM_ABERTO);
      fPreparado = true;
      return ok(ERR_OK);
    case 0x05:  // consumer document
      if (c.size() != 32) return ok(ERR_PARAMETRO);
      e.Impresso.push_back("CONSUMIDOR " + Trim(campo(3, 29)));
      return ok(ERR_OK);
    case 0xD0: {  // item, new firmware
      // The sum is 111 bytes, ending in the shortest rate code, one character at 110.
      if (c.size() < 1 + 4 + 13 + 1 + 62 + 7 + 1 + 2 + 9 + 1 + 9 + 1) return std::string(1, 'Y');
      std::string q = campo(81, 7);
      std::replace(q.begin(), q.end(), ',', '.');
      const double qtd = std::stod(q);
      const int dec = u(100) - '0';
      if ((dec != 2 && dec != 3) || !Num(campo(101, 9), v)) return std::string(1, static_cast<char>(136));
      // The model takes prices in thousandths: 250 with two decimals is 2,50 and becomes 2500,
      // while with three decimals it is already 250 thousandths.
      const int64_t precoMil = dec == 2 ? v * 10 : v;
      const std::string aliq = campo(110, std::string::npos);
      int64_t ia = 0;
      std::string codigo;
      // Codes 16 to 18 are the three untaxed classes. Lower ones are table slots from 0, moved up
      // by one for the model, so 0 becomes "01".
      if (Num(aliq, ia) && ia >= 16 && ia <= 18) codigo = ia == 16 ? "FF" : ia == 17 ? "II" : "NN";
      else if (Num(aliq, ia) && ia < 16) codigo = Digitos(ia + 1, 2);
      else return std::string(1, static_cast<char>(92));
      // An item may open the receipt itself. This comes after the field checks, so a malformed
      // item opens nothing; abriu is called just to record the first COO.
      if (!e.CupomAberto()) {
        if (int er = e.AbreCupom("")) return ok(er);
        abriu(ERR_OK);
      }
      // Adding 0.5 rounds to the nearest thousandth, since a floating product may fall just under
      // the whole number and the cast would cut it.
      return ok(e.VendeItem(codigo, static_cast<int64_t>(qtd * 1000 + 0.5), precoMil, 0, 0, Trim(campo(19, 62))));
    }
    case 0xD6: {
      // Both layouts of 0xD6 can be 90 bytes long, so the open document, not the length, tells
      // them apart.
      if (e.NaoFiscalAberto()) {  // non-fiscal item: text 78, cents 9, type 2
        if (c.size() != 1 + 78 + 9 + 2 || !Num(campo(79, 9), v) || !Num(campo(88, 2), w))
          return std::string(1, 'Y');
        return ok(e.ItemNaoFiscal(static_cast<int>(w) + 1, v));
      }
      // old firmware item: code 10, description 48, qty "%9s", price "%10s", total 10, rate
      if (c.size() < 1 + 10 + 48 + 9 + 10 + 10 + 2) return std::string(1, 'Y');
      // Dots go before the comma turns into one; the other way round, the decimal point would be
      // deleted too. "1.234,56" becomes 1234.56.
      auto dec = [](std::string s) {
        s.erase(std::remove(s.begin(), s.end(), '.'), s.end());
        std::replace(s.begin(), s.end(), ',', '.');
        return std::stod(Trim(s));
      };
      const double qtd = dec(campo(59, 9)), preco = dec(campo(68, 10));
      int64_t ia = 0;
      std::string codigo;
      const std::string aliq = campo(88, std::string::npos);
      // Same scheme as 0xD0, but this layout has 12 table slots, so the special codes start at 12.
      if (Num(aliq, ia) && ia >= 12 && ia <= 14) codigo = ia == 12 ? "FF" : ia == 13 ? "II" : "NN";
      else if (Num(aliq, ia) && ia < 12) codigo = Digitos(ia + 1, 2);
      else return std::string(1, static_cast<char>(92));
      if (!e.CupomAberto()) {
        if (int er = e.AbreCupom("")) return ok(er);
        abriu(ERR_OK);
      }
      return ok(e.VendeItem(codigo, static_cast<int64_t>(qtd * 1000 + 0.5), static_cast<int64_t>(preco * 1000 + 0.5),
                            0, 0, Trim(campo(11, 48))));
    }
    case 0xD3:  // discount on the last item
      if (c.size() != 4 + 65 + 9 || !Num(campo(69, 9), v)) return std::string(1, 'Y');
      return ok(e.DescontoItem(e.NumUltimoItem(), false, v));
    case 0xD4:  // cancel an item
      if (c.size() != 1 + 4 + 30 || !Num(campo(1, 4), v)) return std::string(1, 'Y');
      return ok(e.CancelaItem(static_cast<int>(v)));
    // Does not subtotal the receipt in the model; that happens with 0xD9 or at the first payment.
    case 0xD1:  // subtotal
      if (!e.CupomAberto()) return std::string(1, 'E');
      fSubtotalPedido = true;
      return ok(ERR_OK);
    case 0xD9: {  // discount or surcharge on the subtotal
      if (c.size() != 3 + 25 + 10 || !Num(campo(28, 10), v)) return std::string(1, 'Y');
      // Byte 1 is compared with the value 1, not the digit '1'. An amount of 500 goes in as 500
      // when it matches and as -500 otherwise.
      return ok(e.Subtotaliza(u(1) == 1 ? v : -v));
    }
    case 0xD5: {  // payment
      if (c.size() != 4 + 10 + 2 + 10 || !Num(campo(16, 10), v)) return std::string(1, 'Y');
      int64_t forma = 0;
      const std::string cod = campo(14, 2);
      // A blank method code leaves forma at 0, which is the first payment method.
      if (cod != "  " && !Num(cod, forma)) return std::string(1, 'Y');
      // The model needs a subtotal before payments, so the first payment makes one with no
      // adjustment if 0xD9 did not.
      if (e.CupomAberto() && !e.EmPagamento())
        if (int er = e.Subtotaliza(0)) return ok(er);
      return ok(e.Pagamento(static_cast<int>(forma) + 1, v));
    }
    // The open report or non-fiscal receipt is closed first. A sale must then be in payment ('V'
    // if not) and fully paid ('I' if not) before it closes.
    case 0x06: {  // close the document
      if (e.RelatorioAberto()) return ok(e.FechaRelatorio());
      if (e.NaoFiscalAberto()) return ok(e.FechaNaoFiscal());
      if (!e.CupomAberto()) return std::string(1, 'E');
      if (!e.EmPagamento()) return std::string(1, 'V');
      if (e.TotalPago() < e.SubTotal()) return std::string(1, 'I');
      fSubtotalPedido = false;
      return ok(e.FechaCupom(Trim(campo(3, 8))));
    }
    case 0x07:  // cancel the sale in progress
      if (!e.CupomAberto()) return std::string(1, 'X');
      return ok(e.CancelaCupom());
    case 0xC7:  // cancel the last document
      if (e.NaoFiscalAberto()) return ok(e.CancelaNaoFiscal());
      // Holds once the linked receipt's report is closed. Its slot stops being pending and the
      // index is cleared, so a second 0xC7 goes on to cancel the receipt itself.
      if (fVinculadoAberto >= 0 && !e.RelatorioAberto()) {  // a pending linked receipt just printed
        fPendentes[static_cast<size_t>(fVinculadoAberto)].Pendente = false;
        fVinculadoAberto = -1;
        ++e.CFC;
        return ok(ERR_OK);
      }
      if (e.CupomAberto()) return std::string(1, 'Z');
      return ok(e.CancelaCupom());
    case 0xDD:  // open a non-fiscal receipt
      return abriu(e.AbreNaoFiscal());
    case 0xDE: {  // linked receipt: COO 6, type 2, cents 9
      if (c.size() != 1 + 6 + 2 + 9 || !Num(campo(1, 6), v) || !Num(campo(9, 9), w)) return std::string(1, 'Y');
      // Cleared first so that a COO with no pending slot cannot leave 0xC7 pointing at an earlier
      // linked receipt. The document is opened even when no slot matches.
      fVinculadoAberto = -1;
      for (size_t k = 0; k < fPendentes.size(); ++k)
        if (fPendentes[k].Pendente && fPendentes[k].COO == v) fVinculadoAberto = static_cast<int>(k);
      return abriu(e.AbreVinculado());
    }
    case 0x10:
      return abriu(e.AbreRelatorio(1));
    case 0x14:
      return abriu(e.LeituraX());
    case 0x13: {
      const int er = e.ReducaoZ();
      // The next document opened then becomes the first of the new day; a refused reduction keeps
      // the old number.
      if (er == ERR_OK) fCOOInicial = 0;
      return ok(er);
    }
    case 0xEC:  // line feed
      if (c.size() != 4 || c[1] != '1' || !Num(campo(2, 2), v)) return std::string(1, 'Y');
      e.Impresso.push_back("AVANCO " + std::to_string(v));
      return ok(ERR_OK);
    case 0xFA:
      fGaveta = true;
      return ok(ERR_OK);
    // Checks the layout alone, six digits, a blank and six digits; the model's clock is not moved.
    case 0x16:  // clock
      if (c.size() != 14 || c[7] != ' ' || !Num(campo(1, 6), v) || !Num(campo(8, 6), w)) return std::string(1, 'n');
      return ok(ERR_OK);
    case 0x15: {  // fiscal-memory readings
      if (c.size() != 22) return std::string(1, 'Y');
      const uint8_t modo = u(1);
      std::string texto = "LEITURA DA MEMORIA FISCAL\n";
      if (modo == 2 || modo == 4) texto += "CRZ " + campo(14, 4) + " A " + campo(18, 4) + "\n";
      else texto += "DATA " + campo(2, 6) + " A " + campo(8, 6) + "\n";
      texto += "GT " + ValorSchalter(e.GT) + "\n";
      // Modes 3 and 4 send the report back as plain text ended by EOT, with no ESC "f" and no sum;
      // the others print it. Modes 2 and 4 select by CRZ, the rest by date.
      if (modo == 3 || modo == 4) return texto + std::string(1, EOT);
      e.Impresso.push_back(texto);
      return ok(ERR_OK);
    }
    case '"': {  // program a tax rate: position 2, type, value 4
      if (c.size() != 8 || !Num(campo(1, 2), v) || v > 15 || !Num(campo(4, 4), w)) return std::string(1, 'Y');
      // Grows the table to reach the slot, leaving default entries in any gap. Reprogramming a
      // slot restarts its total at zero.
      if (e.Aliquotas.size() <= static_cast<size_t>(v)) e.Aliquotas.resize(static_cast<size_t>(v) + 1);
      e.Aliquotas[static_cast<size_t>(v)] = {static_cast<int>(w), c[3] == 'S', 0};
      return ok(ERR_OK);
    }
    case '$': {  // program a payment method: position 2, description 20
      if (c.size() != 23 || !Num(campo(1, 2), v) || v > 19) return std::string(1, 'Y');
      if (e.Formas.size() <= static_cast<size_t>(v)) e.Formas.resize(static_cast<size_t>(v) + 1);
      // Also clears the link to a non-fiscal type, so a "#" command that links this method has to
      // come after it.
      e.Formas[static_cast<size_t>(v)] = {Trim(campo(3, 20)), false, 0};
      return ok(ERR_OK);
    }
    case '#': {  // program a non-fiscal type: position 2, description 20, 20 blanks, 5 flags, payment 2
      if (c.size() != 50 || !Num(campo(1, 2), v) || v > 19) return std::string(1, 'Y');
      if (e.CNFs.size() <= static_cast<size_t>(v)) e.CNFs.resize(static_cast<size_t>(v) + 1);
      e.CNFs[static_cast<size_t>(v)] = {Trim(campo(3, 20)), 0, 0};
      const std::string fpg = campo(48, 2);
      // The last flag, at 47, asks for the link. A payment index not yet in the table is passed
      // over and the command still answers OK.
      if (c[47] == 'S' && Num(fpg, w) && w < static_cast<int64_t>(e.Formas.size()))
        e.Formas[static_cast<size_t>(w)].Vinculado = true;
      return ok(ERR_OK);
    }
    default:
      return std::string(1, 'k');  // "Comando inexistente"
  }
}

}  // namespace vero::fiscal_printer::sim
