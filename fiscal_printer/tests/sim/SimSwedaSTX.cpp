/*
 * Simulates a printer that speaks checksummed packets framed by STX and ETX. Recebe extracts and
 * verifies each packet, has Responde run the command against the shared fiscal state, acknowledges
 * it, and then sends the resulting blocks one by one through EnviaBloco, which waits for the
 * driver's own acknowledgement of each. Queued faults alter what is sent back, not what the
 * command does. Commands are fields separated by "|", the first being the task number that is
 * echoed in every block. fMutex guards the state and the test hooks and must be free while blocks
 * are being sent.
 */
#include "fiscal_printer/tests/sim/SimSwedaSTX.h"

#include <cstdio>
#include <cstdlib>

namespace vero::fiscal_printer::sim {

namespace {

constexpr char STX = 0x02, ETX = 0x03, ACK = 0x06, NAK = 0x15;

// The printer's codes for what the shared state refuses.
int CodigoSTX(int AErro) {
  // Errors without an entry of their own are reported as 58, so a code newly added to the shared
  // state shows up as 58 until it is listed here.
  switch (AErro) {
    case ERR_OK: return 0;
    case ERR_ALIQUOTA_NAO_PROGRAMADA: return 21;
    case ERR_FPG_NAO_PROGRAMADA: return 19;
    case ERR_ITEM_NAO_EXISTE: return 6;
    case ERR_DESCONTO_ITEM_MAIOR: return 13;
    case ERR_DESCONTO_MAIOR: return 18;
    case ERR_SEM_ITEM: return 8;
    case ERR_NAO_TOTALIZADO: return 4;
    case ERR_JA_SUBTOTALIZADO: return 5;
    case ERR_CANCELAMENTO_JA_EFETUADO: return 2;
    case ERR_AGUARDANDO_RZ: return 60;
    case ERR_CNF_NAO_PROGRAMADO: return 41;
    case ERR_RG_NAO_PROGRAMADO: return 37;
    default: return 58;
  }
}

// Always returns exactly n digits, dropping the sign and any excess on the left: D(-7, 3) is "007"
// and D(12345, 4) is "2345". The fixed columns of the registers depend on that width.
std::string D(int64_t v, int n) {
  std::string s = std::to_string(v < 0 ? -v : v);
  if (static_cast<int>(s.size()) < n) s.insert(0, static_cast<size_t>(n) - s.size(), '0');
  return s.substr(s.size() - static_cast<size_t>(n));
}

// Cuts as well as fills, so a long description cannot push the following columns out of place.
std::string Pad(const std::string& s, size_t n) {
  std::string r = s.substr(0, n);
  r.resize(n, ' ');
  return r;
}

std::string Trim(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// Always returns at least one field, which is why Responde may read f[0] unchecked. A trailing bar
// yields an empty last field: "06|" gives "06" and "".
std::vector<std::string> Campos(const std::string& c) {
  std::vector<std::string> r;
  size_t i = 0;
  for (;;) {
    const size_t p = c.find('|', i);
    r.push_back(c.substr(i, p == std::string::npos ? std::string::npos : p - i));
    if (p == std::string::npos) break;
    i = p + 1;
  }
  return r;
}

// "2,500" in units of 10^-AEscala; anything else is the printer's error 23.
struct TErroSintaxe {};
// Works in integers throughout. "2,5" at scale 3 gives 2 and 5, the fraction is filled up to 500,
// and the result is 2500. Digits beyond the scale are dropped without rounding, so "1,239" at
// scale 2 is 123.
int64_t Decimal(const std::string& s, int AEscala) {
  if (s.empty()) throw TErroSintaxe{};
  int64_t inteiro = 0, frac = 0;
  int casas = 0;
  bool virgula = false;
  for (char c : s) {
    if (c == ',') {
      if (virgula) throw TErroSintaxe{};
      virgula = true;
    } else if (c >= '0' && c <= '9') {
      if (virgula) {
        if (casas < AEscala) {
          frac = frac * 10 + (c - '0');
          ++casas;
        }
      } else {
        inteiro = inteiro * 10 + (c - '0');
      }
    } else {
      throw TErroSintaxe{};
    }
  }
  for (; casas < AEscala; ++casas) frac *= 10;
  int64_t m = 1;
  for (int i = 0; i < AEscala; ++i) m *= 10;
  return inteiro * m + frac;
}

std::string Data(const TData& d) {
  char b[16];
  std::snprintf(b, sizeof b, "%02d/%02d/%04d", d.Dia, d.Mes, d.Ano);
  // An empty date keeps its ten characters as zeros, so the columns after it do not move.
  return d.Vazia() ? "00/00/0000" : b;
}

std::string Hora(const TData& d) {
  char b[16];
  std::snprintf(b, sizeof b, "%02d:%02d:%02d", d.Hora, d.Minuto, d.Segundo);
  return b;
}

}  // namespace

// The sum of all bytes from STX through ETX, modulo 256; it serves both to check packets and to
// build blocks. For STX, "1", "34", ETX it is 2 + 49 + 51 + 52 + 3 = 157, or 0x9D.
unsigned char TSimSwedaSTX::Soma(const std::string& ATexto) {
  unsigned s = 0;
  for (char c : ATexto) s += static_cast<unsigned char>(c);
  return static_cast<unsigned char>(s & 0xFF);
}

TSimSwedaSTX::TSimSwedaSTX(const std::string& APorta, char ARevisao) : TSimPorta(APorta), fRevisao(ARevisao) {
  fEstado.NumSerie = "SW031300000000000123";
  // Names are what commands "21" and "43" look up, and the place in the list is the number handed
  // to the shared state, so the order matters as well.
  fEstado.CNFs = {{"RECEBIMENTO", 0, 0}, {"SANGRIA", 0, 0}, {"SUPRIMENTO", 0, 0}};
  fEstado.RGs = {{"GERAL", 0}, {"RELATORIO", 0}, {"FECHAMENTO", 0}};
  // Last on purpose: the tables above have to be in place before packets are served.
  Inicia();
}

// Stops here because Recebe uses members of this class that no longer exist when the base
// destructor runs.
TSimSwedaSTX::~TSimSwedaSTX() { Para(); }

// Queues the fault AVezes times; each packet with a valid checksum uses up one entry.
void TSimSwedaSTX::Falhar(TFalhaSwedaSTX AFalha, int AVezes) {
  std::lock_guard<std::mutex> l(fMutex);
  for (int i = 0; i < AVezes; ++i) fFalhas.push_back(AFalha);
}

// Hits the next command that is not a register or reduction reading, since Responde answers "34"
// and "65" before looking at it. A negative code means that nothing is pending.
void TSimSwedaSTX::ErroNoProximo(int ACodigo, bool AExclamacao) {
  std::lock_guard<std::mutex> l(fMutex);
  fErroProximo = ACodigo;
  fErroExclamacao = AExclamacao;
}

// Waits for the first command that starts with APrefixo and lets others through normally; an empty
// prefix matches whatever comes next. The matched command is not carried out.
void TSimSwedaSTX::RespostaNoProximo(const std::string& ADados, const std::string& APrefixo) {
  std::lock_guard<std::mutex> l(fMutex);
  fRespostaForcada = ADados;
  fPrefixoForcado = APrefixo;
  fTemRespostaForcada = true;
}

void TSimSwedaSTX::SetCCDPendentes(int AValue) {
  std::lock_guard<std::mutex> l(fMutex);
  fCCDPendentes = AValue;
}

void TSimSwedaSTX::SetTextoLeitura(const std::vector<std::string>& ALinhas) {
  std::lock_guard<std::mutex> l(fMutex);
  fTextoLeitura = ALinhas;
}

void TSimSwedaSTX::SetCMC7(const std::string& ACodigo) {
  std::lock_guard<std::mutex> l(fMutex);
  fCMC7 = ACodigo;
}

// Takes precedence over the computed value in Registrador, which returns the first entry of a
// given name.
void TSimSwedaSTX::SetRegistrador(const std::string& ANome, const std::string& ADados) {
  std::lock_guard<std::mutex> l(fMutex);
  fRegistradores.emplace_back(ANome, ADados);
}

int TSimSwedaSTX::Recusas() {
  std::lock_guard<std::mutex> l(fMutex);
  return fRecusas;
}

std::vector<std::string> TSimSwedaSTX::Pacotes() {
  std::lock_guard<std::mutex> l(fMutex);
  return fPacotes;
}

// Clears only what was recorded; queued faults, forced answers and the fiscal state are kept.
void TSimSwedaSTX::LimpaRegistro() {
  std::lock_guard<std::mutex> l(fMutex);
  fComandos.clear();
  fPacotes.clear();
  fRecusas = 0;
}

// Repeats a block for as long as the driver answers NAK, up to six times. Any other reply, or
// none, ends the attempt, and the caller then drops the remaining blocks.
bool TSimSwedaSTX::EnviaBloco(const std::string& ABloco, bool ADividida, bool ASomaErrada) {
  for (int tentativa = 0; tentativa < 6; ++tentativa) {
    std::string b = ABloco;
    // The checksum is the last byte, so adding one makes it wrong while the content stays intact.
    // Normally only the first try is spoiled and the repeat gets through; fSempreErrado spoils
    // them all.
    if (ASomaErrada && (tentativa == 0 || fSempreErrado)) b.back() = static_cast<char>(b.back() + 1);
    Escreve(b, ADividida);
    const int r = LeByte(10000);
    if (r == ACK) return true;
    if (r != NAK) return false;
    // Taken only for the counter, after the wait for the driver's byte, so the tests can use the
    // hooks meanwhile.
    std::lock_guard<std::mutex> l(fMutex);
    ++fRecusas;
  }
  return false;
}

void TSimSwedaSTX::Recebe(std::string& buf, bool) {
  for (;;) {
    const size_t stx = buf.find(STX);
    if (stx == std::string::npos) {
      buf.clear();
      return;
    }
    buf.erase(0, stx);
    // The search starts at 2 to pass over the sequence byte, which could itself have the value of
    // ETX.
    const size_t etx = buf.find(ETX, 2);
    // The checksum follows ETX, so the packet is complete only with one more byte; until then it
    // stays in the buffer.
    if (etx == std::string::npos || etx + 1 >= buf.size()) return;
    const std::string pacote = buf.substr(0, etx + 2);
    buf.erase(0, etx + 2);
    const char seq = pacote[1];
    const std::string cmd = pacote.substr(2, etx - 2);
    // A damaged packet is rejected before it is logged or run, and it does not use up a queued
    // fault.
    if (Soma(pacote.substr(0, pacote.size() - 1)) != static_cast<unsigned char>(pacote.back())) {
      Escreve(std::string(1, NAK));
      continue;
    }
    std::vector<TBloco> blocos;
    std::deque<TFalhaSwedaSTX> falhas;
    {
      // Held only for this block. EnviaBloco locks the same mutex on a NAK, and std::mutex is not
      // recursive, so sending under this lock would deadlock.
      std::lock_guard<std::mutex> l(fMutex);
      fPacotes.push_back(pacote);
      fComandos.push_back(cmd);
      if (!fFalhas.empty()) {
        falhas.push_back(fFalhas.front());
        fFalhas.pop_front();
      }
      // Runs before the faults are applied. Even when the answer is withheld or replaced by NAK
      // the command has taken effect, and a repeated packet runs it again.
      blocos = Responde(cmd);
    }
    const auto tem = [&](TFalhaSwedaSTX f) { return !falhas.empty() && falhas.front() == f; };
    if (tem(TFalhaSwedaSTX::Silencio)) continue;
    if (tem(TFalhaSwedaSTX::Nak)) {
      Escreve(std::string(1, NAK));
      continue;
    }
    if (tem(TFalhaSwedaSTX::AckInvalido)) {
      Escreve(std::string(1, '\x07'));
      continue;
    }
    Escreve(std::string(1, ACK));
    const std::string tarefa = cmd.substr(0, 2);
    auto monta = [&](char ASeq, const TBloco& b) {
      // Each block repeats the sequence byte and task number of the packet, by which the driver
      // can match it to its command; the checksum is computed over everything including ETX.
      std::string r = std::string(1, STX) + ASeq + tarefa + b.Tipo + b.Codigo + b.Dados + ETX;
      return r + static_cast<char>(Soma(r));
    };
    const bool dividida = tem(TFalhaSwedaSTX::Dividida);
    if (tem(TFalhaSwedaSTX::Lixo)) Escreve(std::string("\xFF\x15+-", 4));
    // A well-formed block with the next sequence number goes out ahead of the real answer. If the
    // driver does not acknowledge it, the real answer is not sent.
    if (tem(TFalhaSwedaSTX::Sequencia) && !EnviaBloco(monta(static_cast<char>(seq + 1), {'+', "0000", ""}), false, false))
      continue;
    if (tem(TFalhaSwedaSTX::Progresso)) {
      if (!EnviaBloco(monta(seq, {'!', "0098", ""}), false, false)) continue;
      if (!EnviaBloco(monta(seq, {'!', "0217", ""}), false, false)) continue;
    }
    bool primeira = true;
    for (const auto& b : blocos) {
      // The one-time checksum fault spoils the first block only, so a multi-block reading recovers
      // after one repeat.
      const bool errada = fSempreErrado || (primeira && tem(TFalhaSwedaSTX::CheckSum));
      primeira = false;
      if (!EnviaBloco(monta(seq, b), dividida, errada)) break;
    }
  }
}

std::string TSimSwedaSTX::Status() {
  const TEstadoFiscal& e = fEstado;
  char periodo = e.RequerZ() ? 'C' : 'A';
  char doc = 'A';
  // Later tests override earlier ones, and busy overrides them all while its count lasts, going
  // down by one with each status request.
  if (e.CupomAberto()) doc = 'C';
  if (e.NaoFiscalAberto()) doc = 'D';
  if (e.RelatorioAberto()) doc = 'G';
  if (fOcupado > 0) {
    --fOcupado;
    doc = 'E';
  }
  // The top bit is always set, which keeps both bytes clear of the framing control values. Open
  // drawer plus low paper gives 0x80 + 0x04 + 0x20 = 0xA4; an open coupon is 0x90 while selling
  // and 0xA0 once in payment.
  unsigned char impressora = 0x80, cupom = 0x80;
  if (fGaveta) impressora |= 0x04;
  if (fPoucoPapel) impressora |= 0x20;
  if (fSemPapel) impressora |= 0x40;
  if (e.CupomAberto()) cupom |= e.EmPagamento() ? 0x20 : 0x10;
  return std::string(1, periodo) + doc + static_cast<char>(impressora) + static_cast<char>(cupom) + "000";
}

// Answers set by a test come first, then the values computed from the fiscal state. An unknown
// name gives empty data, not an error.
std::string TSimSwedaSTX::Registrador(const std::string& n) {
  for (const auto& [nome, dados] : fRegistradores)
    if (nome == n) return dados;
  TEstadoFiscal& e = fEstado;
  const TData& h = e.Relogio();
  std::vector<const TAliquotaSim*> icms, iss;
  // Splits the rates by tax while keeping their order, so the percentages in D4 line up with the
  // totals in D2, and E4 with E2 in the same way.
  for (const auto& a : e.Aliquotas) (a.ISS ? iss : icms).push_back(&a);
  if (n == "I1")
    return Pad("SWEDA INFORMATICA", 21) + Pad("IF ST200", 21) + Pad("", 8) + Pad(e.NumSerie, 22) +
           Pad("01.00.05", 9) + fRevisao;
  if (n == "H2") return D(e.NumLoja, 5) + D(e.NumECF, 4) + "SN" + " " + "S";
  if (n == "U2") return "3";
  if (n == "R2") return std::string(35, ' ') + "A08" + std::string(6, ' ') + "0448";
  if (n == "I8") return Data(h) + " " + Hora(h) + (e.HorarioVerao ? "V" : "N");
  if (n == "J1") return "SOFTWARE " + Data({1, 2, 2024}) + " " + Hora({1, 2, 2024, 8, 30, 0});
  if (n == "A2")
    return Data(e.UltimaZ) + " " + Hora(e.UltimaZ) + "  " + Data(e.Movimento.Vazia() ? h : e.Movimento);
  if (n == "A4")
    return D(e.CRO, 4) + D(e.CRZ, 4) + D(e.GNF, 6) + D(e.GRG, 6) + D(e.CCF, 6) + D(e.CFD, 6) + D(e.COO, 6) +
           D(e.CDC, 4) + D(e.NCN, 4) + D(e.GNFC, 4) + D(e.CFC, 4);
  if (n == "A1") return D(e.GT, 18) + D(e.GTInicial, 14) + D(e.Dia.VendaBruta, 14);
  if (n == "D1")
    return D(e.Dia.Acrescimos, 13) + D(e.Dia.Descontos, 13) + D(e.Dia.Cancelamentos, 13) + D(e.Dia.F, 13) +
           D(0, 26) + D(e.Dia.N, 13) + D(0, 26) + D(e.Dia.I, 13) + D(0, 26);
  if (n == "E1" || n == "C1") return D(0, 156);
  if (n == "B1") return D(e.Dia.Troco, 14);
  if (n == "L1") return std::string(25, ' ') + D(e.SubTotal(), 13) + std::string(13, ' ') + D(e.TotalPago(), 13);
  if (n == "L2") return D(e.NumUltimoItem(), 4);
  if (n == "L8") return "00" + D(fCCDPendentes, 2);
  if (n == "G64") return "  " + Pad(e.CNPJ, 18) + Pad(e.IE, 21) + Pad(e.IM, 21) + std::string(4, '\0');
  if (n == "H4") return Pad("LOJA DE TESTE LTDA", 56) + std::string(2, '\0');
  if (n == "N2") return Pad("PAF TESTE 1.0", 40) + '\0';
  if (n == "I32") return D(e.Usuario, 2) + Pad("SW031300000000000456", 21) + '\0';
  std::string r;
  if (n == "D4" || n == "E4")
    for (const auto* a : n == "D4" ? icms : iss) r += D(a->Centesimos, 4);
  if (n == "D2" || n == "E2")
    for (const auto* a : n == "D2" ? icms : iss) r += D(a->Total, 13);
  if (n == "H8") return "111000";
  // B4, B2 and B8 go through the payment methods in the same order: the nth name, link flag and
  // total belong together. C4, C2 and C8 do the same for non-fiscal types.
  if (n == "B4")
    for (const auto& f : e.Formas) r += Pad(f.Descricao, 21);
  if (n == "B2")
    for (const auto& f : e.Formas) r += f.Vinculado ? "2" : "0";
  if (n == "B8")
    for (const auto& f : e.Formas) r += D(f.Total, 13);
  if (n == "F1")
    for (const auto& g : e.RGs) r += Pad(g.Descricao, 26);
  if (n == "F2")
    for (const auto& g : e.RGs) r += D(g.Contador, 4);
  if (n == "C4")
    for (const auto& c : e.CNFs) r += "+" + Pad(c.Descricao, 19);
  if (n == "C2")
    for (const auto& c : e.CNFs) r += D(c.Total, 13);
  if (n == "C8")
    for (const auto& c : e.CNFs) r += D(c.Contador, 4);
  return r;
}

std::string TSimSwedaSTX::RegistroZ(bool AUltima) {
  const TEstadoFiscal& e = fEstado;
  // The last reduction, or the day so far.
  TReducaoZSim z = e.Z;
  // The copy of the last reduction is overwritten with live figures, so one layout serves both
  // cases. The total lists are cleared first, or the old entries would stay in front of the new
  // ones.
  if (!AUltima) {
    z.Movimento = e.Movimento;
    z.Emissao = e.Relogio();
    z.CRO = e.CRO, z.CRZ = e.CRZ, z.COO = e.COO;
    z.GT = e.GT;
    z.Totais = e.Dia;
    z.TotaisAliquota.clear();
    for (const auto& a : e.Aliquotas) z.TotaisAliquota.push_back(a.Total);
    z.TotaisCNF.clear();
    for (const auto& c : e.CNFs) z.TotaisCNF.push_back(c.Total);
  }
  const int cooInicial = AUltima ? (e.Z.COO == 0 ? 0 : fCOOInicialDia) : fCOOInicialDia;
  int64_t naoFiscal = 0;
  for (int64_t t : z.TotaisCNF) naoFiscal += t;
  const TTotaisDia& t = z.Totais;
  std::string r = std::string(50, ' ') + Pad(e.NumSerie, 22) + D(e.NumECF, 3) + Pad("SW031300000000000456", 21);
  // Fills up to a fixed column. The fields before it add up to 96 characters because Pad and D fix
  // their widths; a longer prefix than 167 would make this unsigned length wrap.
  r += std::string(167 - r.size(), ' ');
  r += D(z.CRZ, 4) + Data(z.Emissao) + " " + Hora(z.Emissao) + "  " + D(z.COO, 6) + Data(z.Movimento) + " " +
       D(cooInicial, 6) + D(z.CRO, 4);
  r += std::string(271 - r.size(), ' ');
  // Net sales: gross less cancellations and discounts, with surcharges left out. 10000 with 500
  // cancelled and 200 discounted gives 9300.
  r += D(t.VendaBruta - t.Cancelamentos - t.Descontos, 18);
  r += std::string(343 - r.size(), ' ');
  r += D(naoFiscal, 18);
  // Each total is a record of 23 characters, a label of five and a value of 18 digits, so the list
  // can grow with the number of rates.
  auto rotulo = [&](const std::string& ARotulo, int64_t AValor) { r += Pad(ARotulo, 5) + D(AValor, 18); };
  rotulo("GT", z.GT);
  rotulo("VB", t.VendaBruta);
  rotulo("DT", t.Descontos);
  rotulo("AT", t.Acrescimos);
  rotulo("CT", t.Cancelamentos);
  rotulo("F1", t.F);
  rotulo("I1", t.I);
  rotulo("N1", t.N);
  // Both limits are needed: a rate programmed after the last reduction has no total stored in it.
  for (size_t i = 0; i < e.Aliquotas.size() && i < z.TotaisAliquota.size(); ++i)
    rotulo(std::string(e.Aliquotas[i].ISS ? "S" : "T") + D(e.Aliquotas[i].Centesimos, 4), z.TotaisAliquota[i]);
  return std::string(11, '0') + r + std::string(3, '\0');
}

// Returns the blocks to send, in order. Forced answers come first, then readings, which work even
// without paper or with an error pending, then the armed error and the paper check, and last the
// commands that change state. Recebe calls it with fMutex held.
std::vector<TSimSwedaSTX::TBloco> TSimSwedaSTX::Responde(const std::string& c) {
  TEstadoFiscal& e = fEstado;
  const std::vector<std::string> f = Campos(c);
  const std::string n = f[0];
  const TBloco ok{'+', "0000", ""};
  auto erro = [&](int ACodigo) { return std::vector<TBloco>{{'-', D(ACodigo, 4), ""}}; };
  auto resultado = [&](int AErro) { return AErro ? erro(CodigoSTX(AErro)) : std::vector<TBloco>{ok}; };
  auto leitura = [&](const std::vector<std::string>& ALinhas) {
    std::vector<TBloco> r;
    // Each text line travels as a block of its own without a code, and the plain "+" block after
    // the last one marks the end.
    for (const auto& l : ALinhas) r.push_back({'>', "", "0" + l + "\n"});
    r.push_back(ok);
    return r;
  };

  if (fTemRespostaForcada && c.rfind(fPrefixoForcado, 0) == 0) {
    fTemRespostaForcada = false;
    return {{'+', "0000", fRespostaForcada}};
  }
  if (c == "34") return {{'+', "0000", Status()}};
  if (n == "34" && f.size() == 2) return {{'>', "0000", Registrador(f[1])}, ok};
  // "9999" asks for the last reduction; any other argument gives the current day so far.
  if (n == "65" && f.size() == 2) return {{'>', "", RegistroZ(f[1] == "9999")}, ok};

  if (fErroProximo >= 0) {
    const int codigo = fErroProximo;
    fErroProximo = -1;
    return {{fErroExclamacao ? '!' : '-', D(codigo, 4), ""}};
  }
  // Only these tasks test for paper; items and payments, for example, go through without it.
  const bool imprime = n == "01" || n == "07" || n == "15" || n == "16" || n == "43" || n == "25" || n == "18";
  if (fSemPapel && imprime) return erro(125);

  try {
    if (n == "12") {
      fConsumidor = f.size() > 1 ? f[1] : "";
      return {ok};
    }
    if (n == "01") {
      const std::string doc = fConsumidor;
      // Cleared before opening, so a consumer given by "12" serves one attempt only, even if the
      // coupon is refused.
      fConsumidor.clear();
      return resultado(e.AbreCupom(doc));
    }
    if (n == "02") {
      if (f.size() < 7) return erro(23);
      std::string aliquota;
      const std::string& a = f[5];
      if (a == "F1") aliquota = "FF";
      else if (a == "I1") aliquota = "II";
      else if (a == "N1") aliquota = "NN";
      else if (a.size() > 2 && (a[0] == 'T' || a[0] == 'S') && a.back() == '%') {
        // Drops the letter and the percent sign: "T18,00%" becomes 1800, which must match a
        // programmed rate of the same tax. The slot is then passed on as two digits, the first
        // rate being "01".
        const int64_t centesimos = Decimal(a.substr(1, a.size() - 2), 2);
        for (size_t i = 0; i < e.Aliquotas.size(); ++i)
          if (e.Aliquotas[i].Centesimos == centesimos && e.Aliquotas[i].ISS == (a[0] == 'S')) aliquota = D(static_cast<int64_t>(i + 1), 2);
      }
      if (aliquota.empty()) return erro(21);
      const bool arredondaAntes = e.Arredonda;
      if (f.size() > 7) e.Arredonda = f[7] == "A";
      const int r = e.VendeItem(aliquota, Decimal(f[1], 3), Decimal(f[3], 3), 0, 0, f[6]);
      e.Arredonda = arredondaAntes;
      return resultado(r);
    }
    if (n == "03" || n == "04") {
      if (f.size() < 2) return erro(23);
      // Without an item number the last item is meant. Text that is not a number becomes 0 in atoi
      // and is refused by the range check, which also protects the index into Itens below.
      const int item = f.size() > 2 ? std::atoi(f[2].c_str()) : e.NumUltimoItem();
      if (item < 1 || item > e.NumUltimoItem()) return erro(6);
      int64_t valor;
      // A percentage is worked out on the item's value and rounded to the nearest unit: 10% of
      // 1999 is (1999 * 1000 + 5000) / 10000 = 200.
      if (!f[1].empty() && f[1].back() == '%')
        valor = (e.Itens()[static_cast<size_t>(item - 1)].Valor * Decimal(f[1].substr(0, f[1].size() - 1), 2) + 5000) /
                10000;
      else
        valor = Decimal(f[1], 2);
      return resultado(e.DescontoItem(item, n == "03", valor));
    }
    if (n == "69") {
      const int item = f.size() > 1 ? std::atoi(f[1].c_str()) : e.NumUltimoItem();
      const bool acrescimo = f.size() > 2 && f[2] == "1";
      const int r = e.CancelaDescontoItem(item, acrescimo);
      // For this task a missing item has its own code, 160, in place of the 8 that CodigoSTX would
      // give.
      return r == ERR_SEM_ITEM ? erro(160) : resultado(r);
    }
    if (n == "05") return resultado(e.CancelaItem(f.size() > 1 ? std::atoi(f[1].c_str()) : 0));
    if (n == "54" || n == "55") {
      // A missing amount is passed on as empty text, so Decimal throws and the answer is error 23.
      const int64_t v = Decimal(f.size() > 1 ? f[1] : "", 2);
      if (e.NaoFiscalAberto()) return resultado(e.SubtotalNaoFiscal(n == "54" ? v : -v));
      return resultado(e.Subtotaliza(n == "54" ? v : -v));
    }
    if (n == "64") {
      if (e.NaoFiscalAberto()) return {ok};
      // Repeating the command during payment succeeds without totalling a second time.
      return resultado(e.EmPagamento() ? ERR_OK : e.Subtotaliza(0));
    }
    if (n == "06") {
      if (f.size() < 3) return erro(23);
      return resultado(e.Pagamento(std::atoi(f[1].c_str()), Decimal(f[2], 2)));
    }
    if (n == "07") {
      // One command closes whatever is open, so the order decides: a card reversal first, then a
      // report, a non-fiscal document and finally the coupon.
      if (fEstornoAberto) {
        fEstornoAberto = false;
        e.Impresso.push_back("FIM ESTORNO CCD");
        return {ok};
      }
      if (e.RelatorioAberto()) return resultado(e.FechaRelatorio());
      if (e.NaoFiscalAberto()) {
        const int r = e.FechaNaoFiscal();
        return resultado(r);
      }
      const int r = e.FechaCupom(f.size() > 1 ? f[1] : "");
      return resultado(r);
    }
    if (n == "08") {
      if (e.NaoFiscalAberto()) return resultado(e.CancelaNaoFiscal());
      return resultado(e.CancelaCupom());
    }
    if (n == "52") {
      // Each reversal uses up one pending slip and stays open until "07"; register L8 shows how
      // many are left.
      if (fCCDPendentes <= 0) return erro(58);
      --fCCDPendentes;
      fEstornoAberto = true;
      e.Impresso.push_back("ESTORNO CCD");
      return {ok};
    }
    if (n == "20") return resultado(e.AbreNaoFiscal());
    if (n == "21") {
      if (f.size() < 3) return erro(23);
      for (size_t i = 0; i < e.CNFs.size(); ++i)
        if (Trim(e.CNFs[i].Descricao) == Trim(f[1]))
          return resultado(e.ItemNaoFiscal(static_cast<int>(i + 1), Decimal(f[2], 2)));
      return erro(41);
    }
    if (n == "15") {
      // With an argument the reading is returned as text blocks; without one it is printed.
      if (f.size() > 1) return leitura(fTextoLeitura);
      return resultado(e.LeituraX());
    }
    if (n == "16") {
      if (e.CupomAberto()) return erro(58);
      if (f.size() == 3) e.Impresso.push_back("Z " + f[1] + " " + f[2]);
      // Read before ReducaoZ runs. A value of 120 here makes 122 the opening number of the new
      // day; if the reduction is refused, the old opening number stays.
      const int coo = e.COO;
      const int r = e.ReducaoZ();
      if (r == ERR_OK) fCOOInicialDia = coo + 2;
      return resultado(r);
    }
    if (n == "23") return {ok};
    if (n == "43") {
      const std::string d = Trim(f.size() > 1 ? f[1] : "");
      for (size_t i = 0; i < e.RGs.size(); ++i)
        if (!d.empty() && Trim(e.RGs[i].Descricao.substr(0, 15)) == d)
          return resultado(e.AbreRelatorio(static_cast<int>(i + 1)));
      return erro(37);
    }
    if (n == "25") return resultado(e.LinhaRelatorio(c.substr(3)));
    if (n == "10") return resultado(e.LinhaRelatorio("CODIGO DE BARRAS " + c));
    if (n == "50") return resultado(e.AbreVinculado());
    if (n == "17" || n == "18" || n == "44" || n == "45") {
      if (c.find("TXT") != std::string::npos) return leitura(fTextoLeitura);
      e.Impresso.push_back("LEITURA DA MEMORIA FISCAL");
      return {ok};
    }
    if (n == "11") {
      // Stays set from here on and appears as a bit in Status.
      fGaveta = true;
      return {ok};
    }
    if (n == "35") {
      e.HorarioVerao = f.size() > 1 && f[1] == "S";
      return {ok};
    }
    // Accepted without any effect on the simulated state.
    if (n == "62" || n == "14" || n == "47" || n == "56" || n == "39") return {ok};
    if (n == "24") {
      // The reading itself follows as a "!" block of code 110.
      return {ok, {'!', "0110", "0000000" + fCMC7 + " "}};
    }
    if (n == "32") {
      if (f.size() < 2 || f[1].size() < 2) return erro(23);
      // The first character gives the tax and the rest the rate: "T18,00" is programmed as 1800,
      // not ISS.
      return resultado(e.ProgramaAliquota(static_cast<int>(Decimal(f[1].substr(1), 2)), f[1][0] == 'S'));
    }
    if (n == "36") {
      if (f.size() < 3) return erro(23);
      int indice = 0;
      return resultado(e.ProgramaForma(f[2], f[1] == "2", indice));
    }
    if (n == "42") return resultado(e.ProgramaRG(static_cast<int>(e.RGs.size()) + 1, f.size() > 1 ? f[1] : ""));
    if (n == "37") {
      // The first character of the field is a sign and is not stored; register C4 puts a "+" in
      // front when listing the names.
      const std::string d = f.size() > 1 && !f[1].empty() ? f[1].substr(1) : "";
      return resultado(e.ProgramaCNF(static_cast<int>(e.CNFs.size()) + 1, d));
    }
  } catch (const TErroSintaxe&) {
    // A malformed number in any field ends up here as the printer's syntax error, whatever the
    // task.
    return erro(23);
  }
  // Reached by task numbers that none of the branches above handles.
  return erro(29);
}

}  // namespace vero::fiscal_printer::sim
