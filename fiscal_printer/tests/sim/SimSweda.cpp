/*
 * Answers escape-framed text commands the way a printer would, so a driver can be run without
 * hardware. Recebe cuts commands out of the incoming bytes, applies a queued fault if one is due,
 * and passes the text to Responde, which acts on the shared fiscal state fEstado and builds the
 * reply. Registers, tables and status are laid out by fixed column, and long readings are prepared
 * as blocks that later "++" commands fetch one at a time. The model letter and firmware version
 * select between table layouts. Test hooks and Recebe share fMutex, and Recebe holds it while
 * Responde runs.
 */
#include "fiscal_printer/tests/sim/SimSweda.h"
#include "fiscal_printer/tests/sim/SimCampos.h"


namespace vero::fiscal_printer::sim {

namespace {

constexpr char ESC = 0x1B;

// Accepts plain digits only: a blank, a sign or an empty field throws. Responde catches the
// exception and answers ERR_COMANDO_INVALIDO, so a badly padded numeric column shows up as a
// refused command.
int64_t Num(const std::string& s) {
  if (s.empty()) throw std::invalid_argument("empty number");
  int64_t v = 0;
  for (char c : s) {
    if (c < '0' || c > '9') throw std::invalid_argument("not a number: " + s);
    v = v * 10 + (c - '0');
  }
  return v;
}

// Writes ATexto at the 1-based position APos of a blank line.
void Poe(std::string& ALinha, size_t APos, const std::string& ATexto) {
  // Grows the line with blanks just far enough and never shortens it, so fields may be written in
  // any order and gaps between them read as spaces. APos must be at least 1, since 1 is subtracted
  // from an unsigned value.
  if (ALinha.size() < APos - 1 + ATexto.size()) ALinha.resize(APos - 1 + ATexto.size(), ' ');
  ALinha.replace(APos - 1, ATexto.size(), ATexto);
}

// Codes without a text of their own, ERR_PARAMETRO among them, fall to the default text. The
// number that Erro sends in front of the text still tells them apart.
const char* TextoErro(int c) {
  switch (c) {
    case ERR_CUPOM_ABERTO: return "CUPOM ABERTO";
    case ERR_CUPOM_FECHADO: return "CUPOM FECHADO";
    case ERR_ALIQUOTA_NAO_PROGRAMADA: return "ALIQUOTA NAO PROGRAMADA";
    case ERR_DESCONTO_MAIOR: return "DESCONTO MAIOR QUE TOTAL";
    case ERR_SEM_ITEM: return "CUPOM SEM ITEM";
    case ERR_FPG_NAO_PROGRAMADA: return "FORMA NAO PROGRAMADA";
    case ERR_NAO_TOTALIZADO: return "CUPOM NAO TOTALIZADO";
    case ERR_AGUARDANDO_RZ: return "REDUCAO Z PENDENTE";
    case ERR_ITEM_NAO_EXISTE: return "ITEM NAO EXISTE";
    default: return "COMANDO INVALIDO";
  }
}

}  // namespace

TSimSweda::TSimSweda(const std::string& APorta, char ALetra, const std::string& AVersao)
    : TSimPorta(APorta), fLetra(ALetra), fVersao(AVersao) {
  // Letters A..E with a version of 1.0 or 1.1 round; the others truncate.
  fEstado.Arredonda = false;
  fEstado.NumSerie = "SW0312345678";
  // Started here, after the state is filled in, and not from the base constructor, during which a
  // virtual call would not yet reach this class's Recebe.
  Inicia();
}

// Must run in this destructor: by the time the base destructor runs, the queues and strings that
// Recebe uses are already destroyed.
TSimSweda::~TSimSweda() { Para(); }

// Faults wait in a queue and are used up one per command, in the order given. SemBloco is the
// exception: it stays at the front until a "++" arrives and holds back whatever was queued after
// it.
void TSimSweda::Falhar(TFalhaSweda AFalha) {
  std::lock_guard<std::mutex> l(fMutex);
  fFalhas.push_back(AFalha);
}
// An empty text arms nothing, because Responde takes an empty fRecusa to mean that no refusal is
// pending.
void TSimSweda::RecusaProximo(const std::string& ATexto) {
  std::lock_guard<std::mutex> l(fMutex);
  fRecusa = ATexto;
}
// The separate flag lets an empty answer be forced too. Recebe still adds CR LF after it, and the
// command that receives it is not carried out.
void TSimSweda::RespostaProxima(const std::string& AResposta) {
  std::lock_guard<std::mutex> l(fMutex);
  fRespostaForcada = AResposta;
  fTemRespostaForcada = true;
}
// Only the next reading command picks these up; blocks already waiting in fBlocos stay as they
// are. With APorBloco of zero or less the count is never reached, so all lines go out in one
// block.
void TSimSweda::SetLinhasLeitura(std::vector<std::string> ALinhas, int APorBloco) {
  std::lock_guard<std::mutex> l(fMutex);
  fLinhas = std::move(ALinhas);
  fPorBloco = APorBloco;
}

// Handles as many complete commands as the buffer holds and leaves an unfinished one in place for
// the next call, when more bytes have come.
void TSimSweda::Recebe(std::string& buf, bool) {
  for (;;) {
    const size_t ini = buf.find(std::string(1, ESC) + ".");
    if (ini == std::string::npos) {
      // Without a frame start everything is dropped except the last byte, which may be an ESC
      // whose "." has not arrived yet.
      if (buf.size() > 1) buf.erase(0, buf.size() - 1);
      break;
    }
    const size_t fim = buf.find('}', ini);
    if (fim == std::string::npos) break;
    // Skips ESC and "." and stops before the brace. With the frame ESC ".23}" at offset 0, fim is
    // 4 and the two characters from offset 2 give "23".
    const std::string cmd = buf.substr(ini + 2, fim - ini - 2);
    buf.erase(0, fim + 1);
    std::unique_lock<std::mutex> l(fMutex);
    // Logged before any fault is looked at, so commands that get no answer still appear in the
    // record.
    Registra(cmd);
    bool dividida = false, lixo = false;
    if (!fFalhas.empty()) {
      const TFalhaSweda f = fFalhas.front();
      if (f != TFalhaSweda::SemBloco || cmd == "++") {
        fFalhas.pop_front();
        // An unanswered command is not carried out either: Responde is skipped and the fiscal
        // state stays untouched. Leaving the loop body here also releases the lock.
        if (f == TFalhaSweda::Silencio || f == TFalhaSweda::SemBloco) continue;
        dividida = f == TFalhaSweda::Dividida;
        lixo = f == TFalhaSweda::Lixo;
      }
    }
    std::string r = Responde(cmd);
    // Released before writing, so test hooks are not blocked while the answer goes out, possibly
    // byte by byte.
    l.unlock();
    if (lixo) r = std::string("\x01\x05\x1F  ", 5) + r;
    Escreve(r + "\r\n", dividida);
  }
}

// ---------------------------------------------------------------- answers

int64_t TSimSweda::TotalAliquota(size_t i) const { return i < fEstado.Aliquotas.size() ? fEstado.Aliquotas[i].Total : 0; }
// An unprogrammed slot reads as zero, which lets Registro27 fill its fixed number of columns
// without checking the table size.
int64_t TSimSweda::TotalForma(size_t i) const { return i < fEstado.Formas.size() ? fEstado.Formas[i].Total : 0; }
std::string TSimSweda::TotalCNF(size_t i) const {
  // Entries from the third on: the programmed types.
  if (i >= fEstado.CNFs.size()) return std::string(16, '0');
  return Digitos(fEstado.CNFs[i].Contador, 4) + Digitos(fEstado.CNFs[i].Total, 12);
}

// Versions are compared as text, so "1.2" passes and "1.1" does not. The result sets the width of
// the entries in command "39": 16 characters with the flag, 15 without.
bool TSimSweda::ComFlag() const { return fLetra >= 'F' || fVersao > "1.1"; }

// The code is the type letter plus a three-digit sequence that wraps from 999 to 0. It is kept in
// fUltimoCodigo because the paper warnings in Responde repeat it, so every ordinary success has to
// pass through here.
std::string TSimSweda::Ok(char ATipo, const std::string& ADados) {
  fSeq = (fSeq + 1) % 1000;
  fUltimoCodigo = std::string(1, ATipo) + Digitos(fSeq, 3);
  return ".+" + fUltimoCodigo + ADados + "}";
}

// A refusal neither advances fSeq nor replaces fUltimoCodigo, so a later paper warning still
// quotes the last code that was set.
std::string TSimSweda::Erro(int ACodigo) { return ".-0" + Digitos(ACodigo, 3) + TextoErro(ACodigo) + "}"; }

std::string TSimSweda::Registro27(char L) {
  TEstadoFiscal& e = fEstado;
  std::string d(1, L);  // position 7
  // Positions count from the "." of the whole answer: two for ".+", four for the code, then the
  // data from 7. Hence the 6 taken off: position 8 becomes the second character of d, right after
  // the register letter.
  auto poe = [&](size_t pos, const std::string& t) { Poe(d, pos - 6, t); };
  switch (L) {
    case '1':
      poe(8, e.Movimento.Vazia() ? e.Relogio().DDMMAA() : e.Movimento.DDMMAA());
      poe(14, Digitos(e.COO, 4));
      poe(20, Digitos(e.GT, 17));
      poe(41, Digitos(e.CRZ, 4));
      poe(45, Digitos(e.Dia.VendaBruta, 12));
      poe(61, Digitos(e.Dia.Cancelamentos, 12));
      poe(77, Digitos(0, 12));
      poe(93, Digitos(e.Dia.Descontos, 12));
      poe(117, Digitos(e.GNF, 4));
      poe(121, Digitos(e.CCF, 4));
      poe(125, std::string(1, fLetra));
      break;
    case '2': poe(8, Preenche(e.NumSerie, 11)); poe(28, Digitos(0, 12)); poe(44, Digitos(0, 12)); break;
    case '3':
      // The fifteen rate totals are spread over three registers: the first here, the next seven in
      // '4' and the last seven in '5'. That matches the slot limit of 15 checked by command "33".
      poe(94, "000" + Digitos(TotalAliquota(0), 12));
      poe(13, Preenche(e.NumSerie, 9));
      poe(22, Digitos(e.Dia.I, 12));
      poe(34, Digitos(e.Dia.N, 12));
      poe(46, Digitos(e.Dia.F, 12));
      break;
    case '4':
      for (size_t i = 0; i < 7; ++i) poe(8 + 15 * i, "000" + Digitos(TotalAliquota(1 + i), 12));
      break;
    case '5':
      for (size_t i = 0; i < 7; ++i) poe(8 + 15 * i, "000" + Digitos(TotalAliquota(8 + i), 12));
      break;
    case '6':
      // Payment totals run on across registers: methods 0 to 6 here, 7 to 9 in '7' and 10 to 19 in
      // 'L', where the columns are 12 wide without the leading zeros.
      for (size_t i = 0; i < 7; ++i) poe(8 + 16 * i, "0000" + Digitos(TotalForma(i), 12));
      break;
    case '7':
      for (size_t i = 0; i < 3; ++i) poe(8 + 16 * i, "0000" + Digitos(TotalForma(7 + i), 12));
      poe(56, Digitos(e.Dia.Troco, 12));
      for (size_t i = 0; i < 2; ++i) poe(88 + 16 * i, TotalCNF(i));
      break;
    case '8': case '9': case 'A': case 'B': case 'C': case 'D': case 'E': {
      // Seven entries per letter, following the two in register '7': '8' starts at 2, '9' at 9 and
      // 'E' at 44. 'E' holds six, so the last entry is 49.
      const size_t base = 2 + std::string("89ABCDE").find(L) * 7;
      for (size_t i = 0; i < (L == 'E' ? 6u : 7u); ++i) poe(8 + 16 * i, TotalCNF(base + i));
      if (L == '9' && fVersao < "1.0") poe(116, Digitos(e.CRO, 4));
      break;
    }
    case 'K':
      for (size_t i = 0; i < 30; ++i) poe(8 + 4 * i, Digitos(i < e.RGs.size() ? e.RGs[i].Contador : 0, 4));
      break;
    case 'L':
      for (size_t i = 0; i < 10; ++i) poe(8 + 12 * i, Digitos(TotalForma(10 + i), 12));
      break;
    case 'F': {
      // The printer number sits inside the answer code (positions 4-6).
      poe(12, Digitos(e.Dia.Acrescimos, 12));
      poe(44, Digitos(0, 12));
      // The sequence still advances although the code carries the printer number in its place, so
      // the next Ok is numbered as after any other register.
      fSeq = (fSeq + 1) % 1000;
      fUltimoCodigo = "C" + Digitos(e.NumECF, 3);
      return ".+" + fUltimoCodigo + d + "}";
    }
    case 'G': poe(8, Digitos(e.COO, 4)); poe(16, Digitos(e.CRO, 4)); poe(28, Preenche(fVersao, 3)); break;
    case 'H':
      poe(8, Preenche(e.NumSerie, 20));
      poe(28, Preenche(fVersao, 12));
      poe(49, Digitos(e.GNF, 6));
      poe(55, Digitos(e.GRG, 6));
      poe(61, Digitos(e.CCF, 6));
      poe(73, Digitos(e.COO, 6));
      poe(79, Digitos(e.CDC, 4));
      break;
    default: break;
  }
  return Ok('C', d);
}

std::string TSimSweda::Tabela29(char L) {
  TEstadoFiscal& e = fEstado;
  std::string d(1, L);
  // Uses the same position count as Registro27: the data starts at 7 with the table letter.
  auto poe = [&](size_t pos, const std::string& t) { Poe(d, pos - 6, t); };
  const bool mfd = fLetra >= 'F';
  auto aliq = [&](size_t i) {
    if (i >= e.Aliquotas.size()) return std::string(7, ' ');
    return std::string(e.Aliquotas[i].ISS ? "S" : "T") + Digitos(static_cast<int64_t>(i) + 1, 2) +
           Digitos(e.Aliquotas[i].Centesimos, 4);
  };
  auto forma = [&](size_t i) {
    if (i >= e.Formas.size()) return std::string(16, ' ');
    return std::string(e.Formas[i].Vinculado ? "S" : "N") + Preenche(e.Formas[i].Descricao, 15);
  };
  // Non-fiscal entries: A and B are the fixed withdrawal and supply.
  auto cnf = [&](size_t i) {
    if (i == 0) return Preenche("-SANGRIA", 15);
    if (i == 1) return Preenche("+SUPRIMENTO", 15);
    // Entries 0 and 1 have already returned, so the unsigned subtraction cannot wrap.
    if (i - 2 < e.CNFs.size()) {
      const std::string& d = e.CNFs[i - 2].Descricao;
      // A description that already starts with "&", "+" or "-" is kept; others get a "+". The
      // check for empty text is needed because searching for an empty string succeeds at position
      // 0.
      return Preenche(std::string("&+-").find(d.substr(0, 1)) != std::string::npos && !d.empty() ? d : "+" + d, 15);
    }
    return std::string(15, ' ');
  };
  auto rg = [&](size_t i) { return i < e.RGs.size() ? Preenche(e.RGs[i].Descricao, 15) : std::string(15, ' '); };
  switch (L) {
    case 'H':
      poe(8, Preenche(e.CNPJ, 22));
      poe(30, Preenche(e.IE, 21));
      poe(51, Preenche(e.IM, 16));
      break;
    case '3': for (size_t i = 0; i < 4; ++i) poe(49 + 7 * i, aliq(i)); break;
    case '4': for (size_t i = 0; i < 7; ++i) poe(8 + 7 * i, aliq(4 + i)); break;
    case '5':
      for (size_t i = 0; i < 4; ++i) poe(8 + 7 * i, aliq(11 + i));
      if (mfd) {
        for (size_t i = 0; i < 3; ++i) poe(36 + 16 * i, forma(i));
      } else {
        for (size_t i = 0; i < 3; ++i) {
          // Without the flag in each entry, the names are packed 15 apart and the flags follow as
          // a group: three names from 36 end at 80, so the flags take 81 to 83. Table '6' does the
          // same with seven names and flags from 113.
          poe(36 + 15 * i, forma(i).substr(1));
          poe(81 + i, forma(i).substr(0, 1));
        }
      }
      break;
    case '6':
      for (size_t i = 0; i < 7; ++i) {
        if (mfd) {
          poe(8 + 16 * i, forma(3 + i));
        } else {
          poe(8 + 15 * i, forma(3 + i).substr(1));
          poe(113 + i, forma(3 + i).substr(0, 1));
        }
      }
      break;
    case 'M': case 'N': case 'O':
      // Report titles run eight per letter, so 'N' starts at 8 and 'O' at 16; 'P' adds the last
      // six from 24. These are the same 30 slots whose counters register 'K' lists.
      for (size_t i = 0; i < 8; ++i) poe(8 + 15 * i, rg(std::string("MNO").find(L) * 8 + i));
      break;
    case 'P': for (size_t i = 0; i < 6; ++i) poe(8 + 15 * i, rg(24 + i)); break;
    case 'Q': for (size_t i = 0; i < 6; ++i) poe(8 + 16 * i, forma(10 + i)); break;
    case 'R': for (size_t i = 0; i < 4; ++i) poe(8 + 16 * i, forma(16 + i)); break;
    case '7': case '8': case '9': case 'A': case 'B': case 'C': case 'D': {
      const std::string ordem = "789ABCD";
      const size_t base = ordem.find(L) * 8;
      for (size_t i = 0; i < (L == 'D' ? 4u : 8u); ++i) poe(8 + 15 * i, cnf(base + i));
      break;
    }
    default: break;
  }
  return Ok('T', d);
}

std::string TSimSweda::Estado28() {
  TEstadoFiscal& e = fEstado;
  const bool antiga = fLetra < 'F' && fVersao < "1.0";
  const size_t f = antiga ? 7 : 10;
  // Three filler characters stand for positions 4 to 6, which belong to the code; they are cut off
  // again before Ok adds the real one.
  std::string d(3, '0');
  auto poe = [&](size_t pos, const std::string& t) { Poe(d, pos - 3, t); };
  // Written before the flag on purpose: in the older layout the flag and document name start at 7
  // and overwrite this item count.
  poe(7, Digitos(e.NumUltimoItem(), 3));
  std::string flag = "C", doc = "";
  int64_t naoFiscal = 0;
  if (e.CupomAberto()) {
    flag = fPagando ? "P" : "A";
    doc = "VENDAS";
  } else if (e.NaoFiscalAberto()) {
    flag = "A";
    doc = "N.FISCAL";
    naoFiscal = 1;
  } else if (e.RelatorioAberto()) {
    flag = "A";
    doc = "N.FISCAL";
  }
  poe(f, flag);
  poe(f + 1, Preenche(doc, 8));
  poe(f + 9, "00");
  const size_t p = 45;
  const int64_t sub = e.CupomAberto() ? e.SubTotal() : 0;
  poe(p - 24, Digitos(sub, 12));
  poe(p, "!");
  poe(p + 1, e.Relogio().DDMMAA());
  poe(p + 7, Digitos(e.Relogio().Hora, 2) + Digitos(e.Relogio().Minuto, 2));
  poe(p + 11, e.HorarioVerao ? "S" : "N");
  // Once payment has begun, this is what is left to pay, held at zero when more was handed over: a
  // subtotal of 1000 with 1500 paid gives 0, not -500.
  const int64_t devido = fPagando ? std::max<int64_t>(0, sub - e.TotalPago()) : sub;
  poe(p + 52, Digitos(devido, 12));
  poe(p + 64, Digitos(naoFiscal, 12));
  poe(p + 76, "N");
  poe(p + 77, e.RequerZ() ? "F" : "N");
  return Ok('0', d.substr(3));
}

// The end mark ".]}" is attached to the last block itself, not sent as a block of its own. With 7
// lines at 5 per block, the first call returns five answers and the second returns two plus the
// mark. Asking again gives an empty answer with the mark.
std::string TSimSweda::ProximoBloco() {
  if (fBlocos.empty()) return Ok('0', "") + ".]}";
  std::string b = fBlocos.front();
  fBlocos.pop_front();
  if (fBlocos.empty()) b += ".]}";
  return b;
}

// The order of the checks matters: a forced answer beats everything, status polls and readings
// come before the paper and refusal checks, and only then is the command carried out. It takes no
// lock itself; Recebe already holds fMutex.
std::string TSimSweda::Responde(const std::string& c) {
  TEstadoFiscal& e = fEstado;
  if (fTemRespostaForcada) {
    fTemRespostaForcada = false;
    return fRespostaForcada;
  }
  if (c == "23") {
    std::string s = "0";
    // Position 5 is "0" with a cheque in place; position 4 "6" while printing.
    s = fOcupada > 0 ? "6" : "0";
    // Each poll uses up one busy answer, so OcupadaPor(2) gives two busy replies and then a ready
    // one.
    if (fOcupada > 0) --fOcupada;
    s += fChequePresente > 0 ? "0" : "1";
    // The count runs down only after a cheque was printed. With ChequeNaEstacao(2) the cheque
    // stays in place indefinitely until the long "24" command; two more polls then still see it
    // and the third does not.
    if (fChequePresente > 0 && fChequeImpresso) --fChequePresente;
    s += fPoucoPapel ? "5" : "0";
    fUltimoCodigo = "0" + s;
    return ".+" + fUltimoCodigo + "}";
  }
  if (c.rfind("24", 0) == 0 && c.size() > 20) {
    fChequeImpresso = true;
    return Ok('0', "");
  }
  const bool leitura = c.size() >= 2 && (c[0] == '2' && (c[1] == '7' || c[1] == '8' || c[1] == '9'));
  if (!leitura && c != "++" && c != "41") {
    // The command is dropped here, so the code quoted is that of an earlier one. A pending refusal
    // is left for later, since paper is checked first.
    if (fSemPapel) return ".-P005  " + fUltimoCodigo + "}";
    if (!fRecusa.empty()) {
      const std::string t = fRecusa;
      fRecusa.clear();
      return ".-0999" + t + "}";
    }
  }
  auto ok = [&](int erro) { return erro ? Erro(erro) : Ok('0', ""); };
  std::string r;
  try {
    const std::string op = c.substr(0, 2);
    if (op == "27" && c.size() >= 3) return Registro27(c[2]);
    if (op == "29" && c.size() >= 3) return Tabela29(c[2]);
    if (c == "28") return Estado28();
    if (c == "++") return ProximoBloco();
    if (c == "41") {
      fBlocos.clear();
      return Ok('0', "");
    }
    if (op == "17") {
      fPagando = false;
      // Cuts trailing blanks from the consumer text. In "17123  " the last non-blank is at index
      // 4, so three characters are taken: "123". With blanks only, the count comes to 0.
      r = ok(e.AbreCupom(c.size() > 2 ? c.substr(2, c.find_last_not_of(' ') - 1) : ""));
    } else if (op == "01") {
      // code 13, qty 7, price 9, total 12, "~", description 23, rate 3
      const int64_t qtd = Num(c.substr(15, 7)), preco = Num(c.substr(22, 9)), total = Num(c.substr(31, 12));
      if (c[43] != '~') return Erro(ERR_COMANDO_INVALIDO);
      const std::string descr = c.substr(44, 23);
      const std::string a = c.substr(67, 3);
      // A programmed rate is passed on by its two-digit slot, "T03" becoming "03"; any other
      // letter is doubled, "F" becoming "FF", which is the form VendeItem is given.
      std::string cod = a[0] == 'T' || a[0] == 'S' ? a.substr(1, 2) : std::string(2, a[0]);
      const int64_t produto = qtd * preco;
      // The driver's total must match the printer's own arithmetic exactly or the item is refused.
      // Quantity 1500 times price 2337 is 3505500, which gives 350 truncated and 351 rounded.
      const int64_t esperado = e.Arredonda ? (produto + 5000) / 10000 : produto / 10000;
      if (total != esperado) return Erro(ERR_COMANDO_INVALIDO);
      r = ok(e.VendeItem(cod, qtd, preco, 0, 0, descr));
    } else if (op == "02") {
      // The amount is the last 12 characters, whatever comes before. In a shorter command the
      // start wraps to a huge offset, substr throws, and the answer is a refusal.
      const int64_t v = Num(c.substr(c.size() - 12));
      r = ok(e.DescontoItem(e.NumUltimoItem(), false, v));
    } else if (op == "03") {
      const size_t rs = c.find("R$");
      const int64_t v = Num(rs != std::string::npos ? c.substr(rs + 2, 12) : c.substr(6, 12));
      r = ok(e.Subtotaliza(-v));
    } else if (c.rfind("1151", 0) == 0 || c.rfind("1153", 0) == 0) {
      r = ok(e.Subtotaliza(Num(c.substr(8, 11))));
    } else if (op == "10") {
      // The first payment command totals the coupon if nothing has done so yet. A bare "10" stops
      // after that step and only opens the payment phase, which Estado28 then shows as "P".
      if (!e.EmPagamento()) {
        if (int er = e.Subtotaliza(0)) return Erro(er);
      }
      fPagando = true;
      if (c.size() == 2) return Ok('0', "");
      const int forma = static_cast<int>(Num(c.substr(2, 2)));
      r = ok(e.Pagamento(forma, Num(c.substr(4, 12))));
    } else if (op == "12") {
      if (e.CupomAberto()) r = ok(e.FechaCupom(c.substr(2)));
      else if (e.NaoFiscalAberto()) {
        if (!e.EmPagamento()) e.SubtotalNaoFiscal(0);
        r = ok(e.FechaNaoFiscal());
      } else if (fViasAbertas > 0) {
        --fViasAbertas;
        r = Ok('0', "");
      } else r = ok(e.FechaRelatorio());
      fPagando = false;
    } else if (op == "05") {
      fPagando = false;
      r = ok(e.CancelaCupom());
    } else if (op == "04") {
      r = ok(e.CancelaItem(static_cast<int>(Num(c.substr(2, 3)))));
    } else if (op == "19") {
      if (c.rfind("1900", 0) == 0 && c.size() > 4) {
        // The older printers open the next copy while one is still open;
        // each is closed on its own.
        if (e.RelatorioAberto()) {
          ++fViasAbertas;
          r = Ok('0', "");
        } else {
          r = ok(e.AbreVinculado());
        }
      } else {
        r = ok(e.AbreNaoFiscal());
      }
    } else if (op == "07") {
      const std::string cod = c.substr(2, 2);
      const int tot = cod == "A " ? 29 : cod == "B " ? 30 : static_cast<int>(Num(cod));
      const int64_t v = Num(c.substr(4, 12));
      int er = e.ItemNaoFiscal(tot, v);
      // The same amount is paid at once with method 1, so the later "12" finds the document
      // already paid. Payment is skipped when the item was refused.
      if (!er) er = e.Pagamento(1, v);
      r = ok(er);
    } else if (c == "13N") {
      r = ok(e.LeituraX());
    } else if (c.rfind("13S", 0) == 0) {
      int idx = 1;
      const std::string descr = c.size() > 3 ? c.substr(3) : "";
      if (!descr.empty()) {
        // No title selects report 1, while a title that is not found leaves 0. Both sides are
        // padded to 15 before comparing, so trailing blanks make no difference, and among equal
        // titles the last one wins.
        idx = 0;
        for (size_t i = 0; i < e.RGs.size(); ++i)
          if (Preenche(e.RGs[i].Descricao, 15) == Preenche(descr, 15)) idx = static_cast<int>(i) + 1;
      }
      r = ok(e.AbreRelatorio(idx));
    } else if (c.rfind("080", 0) == 0) {
      r = ok(e.LinhaRelatorio(c.substr(3)));
    } else if (c == "08") {
      r = ok(e.FechaRelatorio());
    } else if (op == "14") {
      r = ok(e.ReducaoZ());
    } else if (op == "33") {
      TAliquotaSim a;
      a.ISS = c[2] == 'S';
      a.Centesimos = static_cast<int>(Num(c.substr(5, 4)));
      const size_t n = static_cast<size_t>(Num(c.substr(3, 2)));
      if (n < 1 || n > 15) return Erro(ERR_PARAMETRO);
      // The table grows to reach the slot, leaving default entries in between: "33T051800" on an
      // empty table makes five entries and stores 1800 in the fifth.
      if (e.Aliquotas.size() < n) e.Aliquotas.resize(n);
      e.Aliquotas[n - 1] = a;
      r = Ok('0', "");
    } else if (op == "39") {
      const size_t tam = ComFlag() ? 16 : 15;
      std::vector<TFormaSim> novas;
      // Entries are cut at a fixed width, and an incomplete one at the end is ignored.
      for (size_t i = 2; i + tam <= c.size(); i += tam) {
        const std::string ent = c.substr(i, tam);
        TFormaSim f;
        f.Vinculado = tam == 16 ? ent[0] != 'N' : true;
        const std::string d = tam == 16 ? ent.substr(1) : ent;
        f.Descricao = d.substr(0, d.find_last_not_of(' ') + 1);
        novas.push_back(f);
      }
      if (novas.empty()) return Erro(ERR_PARAMETRO);
      // From letter G on, the command adds one method to the table and further entries are
      // ignored; earlier models replace the whole table.
      if (fLetra >= 'G') e.Formas.push_back(novas.front());
      else e.Formas = novas;
      r = Ok('0', "");
    } else if (c.rfind("38N", 0) == 0) {
      std::vector<TCNFSim> novos;
      for (size_t i = 3; i + 15 <= c.size(); i += 15) {
        const std::string ent = c.substr(i, 15);
        TCNFSim n;
        n.Descricao = ent.substr(0, ent.find_last_not_of(' ') + 1);
        novos.push_back(n);
      }
      // Same split as for payment methods, except that here the later models append all the
      // entries sent.
      if (fLetra >= 'G') e.CNFs.insert(e.CNFs.end(), novos.begin(), novos.end());
      else e.CNFs = novos;
      r = Ok('0', "");
    } else if (op == "32") {
      TRGSim n;
      const std::string d = c.substr(2);
      n.Descricao = d.substr(0, d.find_last_not_of(' ') + 1);
      e.RGs.push_back(n);
      r = Ok('0', "");
    } else if ((op == "15" || op == "16" || c == "13|" || op == "55" || op == "56") &&
               (c.back() == '|' || c.back() == '#' || c.find('|') != std::string::npos)) {
      // A serial reading: the first block now, the others on "++".
      fBlocos.clear();
      std::string bloco;
      int n = 0;
      for (const auto& linha : fLinhas) {
        // Each line is a complete answer with its own sequence number, so one block is several
        // answers run together.
        bloco += Ok('0', linha);
        if (++n == fPorBloco) {
          fBlocos.push_back(bloco);
          bloco.clear();
          n = 0;
        }
      }
      if (!bloco.empty()) fBlocos.push_back(bloco);
      if (fBlocos.empty()) return Ok('0', "") + ".]}";
      return ProximoBloco();
    } else {
      // Feeds, cuts, drawer, clock, PAF text, printed readings.
      r = Ok('0', "");
    }
  } catch (const std::exception&) {
    // Covers malformed numbers as well as commands too short for their columns, where substr
    // throws.
    return Erro(ERR_COMANDO_INVALIDO);
  }
  // Unlike the no-paper case, the command has been carried out here; only its success is reported
  // as a warning, quoting its own new code. Refusals and the branches that return early are not
  // altered.
  if (fPoucoPapel && r.rfind(".+", 0) == 0) return ".-P005  " + fUltimoCodigo + "}";
  return r;
}

}  // namespace vero::fiscal_printer::sim
