/*
 * Plays the printer's end of a framed serial link so that host code can be tested without
 * hardware. Recebe cuts incoming bytes into frames; Trata checks the sum, splits the fields and
 * hands code, extension and parameters to Executa; Executa picks an injected refusal, canned
 * fields or Responde, which acts on the shared fiscal state. Trata then frames the result and
 * sends it, distorted if a fault is queued. fMutex guards settings and state: setters and Executa
 * lock it themselves, so Responde, DadosRZ and StatusFiscal run with it held and must not lock it
 * again.
 */
#include "fiscal_printer/tests/sim/SimEpson.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <cstdio>

namespace vero::fiscal_printer::sim {

namespace {

constexpr char STX = 0x02, ETX = 0x03, ACK = 0x06, NAK = 0x15, FS = 0x1C, ESC = 0x1B;

// Adds the bytes as unsigned values, keeps the low 16 bits and prints four uppercase hex digits.
// STX, 0x81, ETX add up to 0x86 and give "0086"; with signed chars the 0x81 would be subtracted
// instead.
std::string Soma(const std::string& s) {
  unsigned v = 0;
  for (unsigned char c : s) v += c;
  char b[5];
  std::snprintf(b, sizeof b, "%04X", v & 0xFFFF);
  return b;
}
// The set covers the frame marks STX and ETX and the range 0x1A to 0x1F, which includes FS and
// ESC. Escapa and Campos must agree on it, or a field would not survive the round trip.
bool Especial(unsigned char c) { return c == 2 || c == 3 || (c >= 0x1A && c <= 0x1F); }
std::string Escapa(const std::string& s) {
  std::string r;
  for (unsigned char c : s) {
    if (Especial(c)) r += ESC;
    r += static_cast<char>(c);
  }
  return r;
}
std::string Hex(const std::string& s) {
  std::string r;
  char b[3];
  for (unsigned char c : s) {
    std::snprintf(b, sizeof b, "%02X", c);
    r += b;
  }
  return r;
}
// Splits at unescaped FS and drops the escapes.
std::vector<std::string> Campos(const std::string& s) {
  // Starting with one empty field means even empty input yields one field, so Trata may read
  // campos[0] without a size check.
  std::vector<std::string> r(1);
  for (size_t i = 0; i < s.size(); ++i) {
    // ESC is dropped only in front of a byte that Escapa would have escaped. Before any other
    // byte, or at the very end, it stays in the field as data.
    if (s[i] == ESC && i + 1 < s.size() && Especial(static_cast<unsigned char>(s[i + 1]))) {
      r.back() += s[++i];
    } else if (s[i] == FS) {
      r.emplace_back();
    } else {
      r.back() += s[i];
    }
  }
  return r;
}
// The content must already be escaped, because an ETX inside it would end the frame early. The sum
// runs from STX through ETX, and its four digits follow the ETX.
std::string Frame(uint8_t seq, const std::string& conteudo) {
  std::string f = std::string(1, STX) + static_cast<char>(seq) + conteudo + ETX;
  return f + Soma(f);
}
// High byte first, then each byte is escaped on its own: 0x0102 goes out as 01 1B 02. The brace
// list builds a two-byte string even when a byte is zero.
std::string Palavra(uint16_t v) { return Escapa(std::string{static_cast<char>(v >> 8), static_cast<char>(v & 0xFF)}); }

// Drops the sign and pads with zeros to n digits, but never cuts: D(-5, 4) gives "0005" and
// D(12345, 4) gives "12345".
std::string D(int64_t v, int n = 0) {
  std::string s = std::to_string(v < 0 ? -v : v);
  if (static_cast<int>(s.size()) < n) s.insert(0, static_cast<size_t>(n) - s.size(), '0');
  return s;
}
std::string DDMMAAAA(const TData& d) { return d.Vazia() ? "00000000" : D(d.Dia, 2) + D(d.Mes, 2) + D(d.Ano, 4); }
std::string HHNNSS(const TData& d) { return D(d.Hora, 2) + D(d.Minuto, 2) + D(d.Segundo, 2); }

// A digit field as the printer reads it; anything else is "Campo numérico inválido".
struct TCampoRuim {};
int64_t Num(const std::vector<std::string>& p, size_t i) {
  if (i >= p.size()) throw TCampoRuim{};
  const std::string& s = p[i];
  // Signs and blanks are refused along with empty fields. The limit of 18 digits keeps stoll
  // inside the 64-bit range, so it cannot throw an exception that Executa does not catch.
  if (s.empty() || s.size() > 18 || s.find_first_not_of("0123456789") != std::string::npos) throw TCampoRuim{};
  return std::stoll(s);
}
// A missing text parameter reads as empty, unlike Num, where a missing field refuses the command.
std::string Txt(const std::vector<std::string>& p, size_t i) { return i < p.size() ? p[i] : std::string(); }

// Moves a value from one number of decimals to another. Going up adds zeros, so 15 with one
// decimal becomes 1500 with three; going down truncates, so 12345 with four becomes 1234.
int64_t Escala(int64_t v, int de, int para) {
  for (; de < para; ++de) v *= 10;
  for (; de > para; --de) v /= 10;
  return v;
}

// The state's refusals as this printer's return codes.
uint16_t CodigoEpson(int e) {
  switch (e) {
    case ERR_OK: return 0;
    // Several state errors share one printer code, so a test cannot tell them apart by the return
    // code alone.
    case ERR_CUPOM_FECHADO: case ERR_SEM_CNF_ABERTO: case ERR_CUPOM_ABERTO: case 101: return 0x0102;
    case ERR_ALIQUOTA_NAO_PROGRAMADA: return 0x090F;
    case ERR_FPG_NAO_PROGRAMADA: return 0x0908;
    case ERR_NAO_TOTALIZADO: return 0x0A09;
    case ERR_ITEM_NAO_EXISTE: return 0x0A16;
    case ERR_CANCELAMENTO_JA_EFETUADO: return 0x0A13;
    case ERR_SEM_ITEM: return 0x0A0F;
    case ERR_JA_SUBTOTALIZADO: return 0x0A02;
    case ERR_DESCONTO_MAIOR: case ERR_DESCONTO_ITEM_MAIOR: return 0x0A0C;
    case ERR_AGUARDANDO_RZ: return 0x0804;
    case ERR_CNF_NAO_PROGRAMADO: return 0x0E15;
    case ERR_RG_NAO_PROGRAMADO: return 0x0E17;
    // Errors without a case of their own get the code that Responde also returns for an unknown
    // command.
    default: return 0x0202;
  }
}

}  // namespace

TSimEpson::TSimEpson(const std::string& APorta, bool AComEstado) : TSimPorta(APorta), fComEstado(AComEstado) {
  fEstado.NumSerie = "EP0910A000012345";
  Inicia();
}

// Para has to be called here, while this class's members and its Recebe override still exist; both
// are gone once the base destructor runs.
TSimEpson::~TSimEpson() { Para(); }

// Trata takes one queued fault for each frame with a good sum. A frame refused for its sum uses
// none up.
void TSimEpson::Falhar(TFalhaEpson AFalha) {
  std::lock_guard<std::mutex> l(fMutex);
  fFalhas.push_back(AFalha);
}
// The fields stay set for every later command of that code. Executa looks them up before Responde,
// so such a command no longer touches the fiscal state.
void TSimEpson::SetDados(const std::string& ACodigo, const std::vector<std::string>& ACampos) {
  std::lock_guard<std::mutex> l(fMutex);
  fDados[ACodigo] = ACampos;
}
// Zero means that no refusal is pending, so passing 0 withdraws one. A second call before the next
// command replaces the first.
void TSimEpson::RetornoNoProximo(uint16_t ACodigo) {
  std::lock_guard<std::mutex> l(fMutex);
  fRetornoProximo = ACodigo;
}
void TSimEpson::RetornoNoComando(const std::string& AComando, uint16_t ACodigo) {
  std::lock_guard<std::mutex> l(fMutex);
  fRetornoComando[AComando] = ACodigo;
}
void TSimEpson::SetSubModelo(const std::string& ASubModelo) {
  std::lock_guard<std::mutex> l(fMutex);
  fSubModelo = ASubModelo;
}
void TSimEpson::SetSequenciaStatus(const std::vector<uint16_t>& AStatus) {
  std::lock_guard<std::mutex> l(fMutex);
  fSequenciaStatus = AStatus;
}
// The reading positions are not reset here; they return to the first line when a command with a
// starting extension arrives.
void TSimEpson::SetLinhasLeitura(const std::vector<std::string>& ALinhas, int ALinhasPorBloco) {
  std::lock_guard<std::mutex> l(fMutex);
  fLinhasLeitura = ALinhas;
  // At least one line per block, because a block of zero lines would never advance and the answer
  // would announce more lines forever.
  fLinhasPorBloco = std::max(1, ALinhasPorBloco);
}
void TSimEpson::SetCMC7(const std::string& ATexto) {
  std::lock_guard<std::mutex> l(fMutex);
  fCMC7 = ATexto;
}
std::string TSimEpson::Operador() {
  std::lock_guard<std::mutex> l(fMutex);
  return fOperador;
}

uint16_t TSimEpson::StatusFiscal() {
  if (!fComEstado) return 0;
  uint16_t s = 0xC000;  // fiscal mode, in operation
  // Just one document bit is set, with the receipt tested first: an open receipt gives 0xC001, an
  // open non-fiscal document 0xC008.
  if (fEstado.CupomAberto()) s |= 0x0001;
  else if (fEstado.NaoFiscalAberto()) s |= 0x0008;
  else if (fEstado.RelatorioAberto()) s |= 0x0002;
  return s;
}

TSimEpson::TResposta TSimEpson::Executa(const std::string& ACodigo, const std::string& AExtensao,
                                        const std::vector<std::string>& AParams) {
  std::lock_guard<std::mutex> l(fMutex);
  // The log entry joins code, extension and parameters with bars, such as "0A05|0000|1|500". It is
  // written before any decision, so refused commands are logged too.
  std::string reg = ACodigo + "|" + AExtensao;
  for (const auto& p : AParams) reg += "|" + p;
  Registra(reg);
  TResposta r;
  const auto d = fDados.find(ACodigo);
  // A refusal tied to this code is moved into fRetornoProximo and removed, so both kinds end the
  // same way below. If a general refusal is already pending, that one is used and the entry waits
  // for the next command of its code.
  if (const auto rc = fRetornoComando.find(ACodigo); rc != fRetornoComando.end() && !fRetornoProximo) {
    fRetornoProximo = rc->second;
    fRetornoComando.erase(rc);
  }
  if (fRetornoProximo) {
    // A refused command changes nothing.
  } else if (d != fDados.end()) {
    r.Campos = d->second;
  } else if (fComEstado) {
    try {
      r = Responde(ACodigo, AExtensao, AParams);
    } catch (const TCampoRuim&) {
      // Num may throw from anywhere in Responde. Turning it into a return code here keeps the
      // exception away from both callers, the serial link and anyone using Executa directly.
      r = {0x0208, {}};
    }
  }
  if (fRetornoProximo) {
    r.Retorno = fRetornoProximo;
    fRetornoProximo = 0;
  }
  r.StatusImpressora = fStatus;
  if (ACodigo == "0001" && !fSequenciaStatus.empty()) {
    // The queued word replaces fStatus for this answer rather than adding bits to it.
    r.StatusImpressora = fSequenciaStatus.front();
    // The last word is never removed, so it repeats: a sequence of two words A and B answers A, B,
    // B and so on.
    if (fSequenciaStatus.size() > 1) fSequenciaStatus.erase(fSequenciaStatus.begin());
  }
  // Read after the command has run, so the answer that opens a receipt already shows the receipt
  // bit.
  r.StatusFiscal = StatusFiscal();
  return r;
}

// Handles as many whole frames as the buffer holds. An incomplete one stays in buf until a later
// call brings the rest.
void TSimEpson::Recebe(std::string& buf, bool) {
  for (;;) {
    // A host NAK asks for the last answer again; its ACK needs nothing.
    while (!buf.empty() && buf[0] != STX) {
      // The repeat comes from fUltimaResposta without running the command again. That text is kept
      // undamaged, so a host that refused a bad sum gets a good frame this time.
      if (buf[0] == NAK) {
        ++fNaks;
        Escreve(fUltimaResposta);
      }
      buf.erase(0, 1);
    }
    // The frame ends at an ETX that is not escaped, then four sum digits.
    size_t fim = std::string::npos;
    // The search starts at index 2 because byte 1 is the sequence number, which is not escaped and
    // may equal ETX or ESC.
    for (size_t i = 2; i < buf.size(); ++i) {
      // The byte after an ESC is skipped unseen, so an escaped ETX does not end the frame.
      if (buf[i] == ESC) {
        ++i;
        continue;
      }
      if (buf[i] == ETX) {
        fim = i;
        break;
      }
    }
    // ETX at index fim plus four digits makes fim + 5 bytes: with ETX at index 6 the frame is 11
    // bytes long.
    if (fim == std::string::npos || buf.size() < fim + 5) return;
    const std::string frame = buf.substr(0, fim + 5);
    buf.erase(0, fim + 5);
    Trata(frame);
  }
}

void TSimEpson::Trata(const std::string& AFrame) {
  const size_t n = AFrame.size();
  // A bad sum is answered with NAK alone. The command does not run, no fault is used and
  // fUltimaResposta keeps the earlier answer.
  if (Soma(AFrame.substr(0, n - 4)) != AFrame.substr(n - 4)) {
    Escreve(std::string(1, NAK));
    return;
  }
  const uint8_t seq = static_cast<uint8_t>(AFrame[1]);
  // Seven bytes are not content: STX and sequence in front, ETX and four digits behind. Recebe
  // finds the ETX at index 2 or later, so n is at least 7 and the subtraction cannot wrap.
  auto campos = Campos(AFrame.substr(2, n - 7));
  const std::string codigo = Hex(campos[0]);
  const std::string extensao = Hex(campos.size() > 1 ? campos[1] : "");
  // The min keeps the start iterator inside the vector when the frame carries a command but no
  // extension.
  const std::vector<std::string> params(campos.begin() + std::min<size_t>(2, campos.size()), campos.end());
  std::optional<TFalhaEpson> falha;
  {
    // The lock is released before Executa, which takes the same mutex; holding it across the call
    // would lock it twice in one thread.
    std::lock_guard<std::mutex> l(fMutex);
    if (!fFalhas.empty()) {
      falha = fFalhas.front();
      fFalhas.pop_front();
    }
  }
  const TResposta r = Executa(codigo, extensao, params);
  // Split at FS, the content reads printer status, fiscal status, an empty field, return code,
  // another empty field and then the data fields.
  std::string conteudo = Palavra(r.StatusImpressora) + FS + Palavra(r.StatusFiscal) + FS + FS + Palavra(r.Retorno) + FS;
  for (const auto& c : r.Campos) conteudo += FS + Escapa(c);

  const std::string resposta = Frame(seq, conteudo);
  // Stored before any fault is applied. The command has already taken effect by now, so a host
  // that got silence or noise can still fetch the true answer with NAK.
  fUltimaResposta = resposta;
  if (falha == TFalhaEpson::Silencio) return;
  if (falha == TFalhaEpson::Nak) return Escreve(std::string(1, NAK));
  if (falha == TFalhaEpson::AckInvalido) return Escreve("\x07");
  if (falha != TFalhaEpson::StxSemAck) Escreve(std::string(1, ACK));
  if (falha == TFalhaEpson::Intermediario) Escreve(Frame(0x80, ""));
  if (falha == TFalhaEpson::LixoAntes) Escreve(std::string("\xFF\x00\x11", 3));
  if (falha == TFalhaEpson::SeqErrada) {
    // The real answer only after the host acknowledged the stray one, so
    // the two never arrive as one block.
    Escreve(Frame(static_cast<uint8_t>(seq ^ 0x01), conteudo));
    // Waits up to three seconds for the host's ACK and drops other bytes it reads meanwhile. The
    // real answer goes out afterwards even if no ACK came.
    const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < limite && LeByte(20) != ACK) {
    }
  }
  if (falha == TFalhaEpson::Lixo) {
    std::string ruim = resposta;
    // Changing the last digit to another one guarantees a wrong sum: "01A7" becomes "01A0" and
    // "01A0" becomes "01A1".
    ruim[ruim.size() - 1] = ruim.back() == '0' ? '1' : '0';
    return Escreve(ruim);
  }
  Escreve(resposta, falha == TFalhaEpson::Dividida);
}

// Call with fMutex held.
std::vector<std::string> TSimEpson::DadosRZ(bool AISS) {
  // Works from the totals saved in e.Z by the last reduction, not from the running day in e.Dia.
  const TReducaoZSim& z = fEstado.Z;
  const TTotaisDia& t = z.Totais;
  // The non-fiscal total is the two fixed totals, Sangria and Suprimento, plus every programmed
  // totaliser.
  int64_t naoFiscal = t.Sangria + t.Suprimento;
  for (int64_t v : z.TotaisCNF) naoFiscal += v;
  std::vector<std::string> f = {
      D(z.CRZ, 4), D(z.COO, 6), D(z.CRO, 4), D(t.VendaBruta, 14), D(t.F, 14), D(t.I, 14), D(t.N, 14),
      "0", "0", "0", D(t.Cancelamentos, 14), "0", "0", D(t.Descontos, 14), "0", "0", D(t.Acrescimos, 14),
      "0", "0", "", "", D(naoFiscal, 14), DDMMAAAA(z.Emissao), HHNNSS(z.Emissao), D(z.GT, 18)};
  // Rates and saved totals are paired by index. The loop stops at the shorter list, so a rate
  // without a saved total is left out.
  for (size_t k = 0; k < fEstado.Aliquotas.size() && k < z.TotaisAliquota.size(); ++k) {
    if (fEstado.Aliquotas[k].ISS != AISS) continue;
    f.push_back(D(fEstado.Aliquotas[k].Centesimos, 4));
    f.push_back(D(z.TotaisAliquota[k], 14));
  }
  return f;
}

// Call with fMutex held.
TSimEpson::TResposta TSimEpson::Responde(const std::string& c, const std::string& x,
                                         const std::vector<std::string>& p) {
  TEstadoFiscal& e = fEstado;
  const TData& agora = e.Relogio();
  // R translates an error of the shared state through CodigoEpson, while Falha takes a printer
  // code as it is.
  auto R = [](int erro, std::vector<std::string> campos = {}) { return TResposta{CodigoEpson(erro), std::move(campos)}; };
  auto Ok = [](std::vector<std::string> campos = {}) { return TResposta{0, std::move(campos)}; };
  auto Falha = [](uint16_t codigo) { return TResposta{codigo, {}}; };
  const int nCNF = static_cast<int>(e.CNFs.size()) + 2;
  // Types 1 and 2 are the fixed totalisers 29 and 30, and the programmed ones follow: type 3 is
  // totaliser 1, type 4 is totaliser 2. That is why nCNF is the table size plus two.
  auto TotalizadorCNF = [&](int i) { return i == 1 ? 29 : i == 2 ? 30 : i - 2; };

  // ---- identification and registers
  if (c == "0001") return Ok();
  if (c == "0905") return Ok({"48"});
  if (c == "0585") return Ok({"3", "3"});
  if (c == "090A") return Ok(std::vector<std::string>(15, "N"));
  if (c == "0402")
    return Ok({e.NumSerie, "MFD" + e.NumSerie, "", fSubModelo, "", "01.00.01", "", "", "01022025"});
  if (c == "0502") return Ok({DDMMAAAA(agora), HHNNSS(agora)});
  if (c == "0507")
    return Ok({"LOJA DO TESTE", "", "", "", "", e.CNPJ, e.IE, e.IM, D(e.NumECF, 3), D(e.NumLoja, 4), "",
               D(e.Usuario, 2)});
  if (c == "0511") return Ok({e.HorarioVerao ? "S" : "N"});
  if (c == "0510") {
    e.HorarioVerao = !e.HorarioVerao;
    return Ok();
  }
  if (c == "0513") return Ok({"N"});
  if (c == "0708") return Ok({"N"});
  if (c == "0707" || c == "0701" || c == "0702" || c == "0210") return Ok();
  // The order sets the priority: an intervention refuses the query, a pending reduction hides a
  // pending X reading, and "1" is left when none of them applies.
  if (c == "0810") {
    if (fIntervencao) return Falha(0x0106);
    return Ok({e.RequerZ() ? "4" : fRequerX ? "3" : "1"});
  }
  if (c == "0906") {
    const TTotaisDia& t = e.Dia;
    return Ok({D(e.GT, 18), D(t.VendaBruta, 14), D(t.Cancelamentos, 14), D(t.Descontos, 14), "0", "0", "0", "0",
               D(t.Acrescimos, 14), "0", "0", "0", "0", "0", D(t.Troco, 14), D(t.F, 14), D(t.I, 14), D(t.N, 14), "0",
               "0", "0"});
  }
  if (c == "0907")
    return Ok({D(e.COO, 6), D(e.CRZ, 4), D(e.CRO, 4), D(e.GNF, 6), D(e.CDC, 4), D(e.GNFC, 6), D(e.GRG, 6),
               D(e.CCF, 6), D(e.CFC, 4), D(e.CFD, 6), "0", D(e.NCN, 4), D(fCOOUltimoCupom, 6)});
  // The last field counts down from 3000 as reductions are made: a CRZ of 12 gives "2988".
  if (c == "080A")
    // Without an open day the printer reports its clock.
    return Ok({DDMMAAAA(e.Movimento.Vazia() ? agora : e.Movimento), e.Movimento.Vazia() ? HHNNSS(agora) : "000000",
               DDMMAAAA(e.UltimaZ), HHNNSS(e.UltimaZ), D(e.Z.COO + 1, 6), "", "",
               D(3000 - e.CRZ, 4)});
  if (c == "0908") return Ok({std::to_string(fUltimoDoc)});
  if (c == "0903") return Ok({std::to_string(e.NumUltimoItem())});
  if (c == "0551") return Ok({fOperador});
  if (c == "0550") {
    fOperador = Txt(p, 0);
    return Ok();
  }

  // ---- tables
  if (c == "0542") {
    std::vector<std::string> f;
    for (size_t k = 0; k < e.Aliquotas.size(); ++k) {
      // Both kinds of rate share one numbering, so an ISS rate in third place is "S03" and no
      // "T03" exists. The sale commands check the letter against the same table.
      f.push_back((e.Aliquotas[k].ISS ? "S" : "T") + D(static_cast<int64_t>(k) + 1, 2));
      f.push_back(D(e.Aliquotas[k].Centesimos, 4));
      f.push_back(D(e.Aliquotas[k].Total, 14));
    }
    return Ok(f);
  }
  if (c == "0540") return R(e.ProgramaAliquota(static_cast<int>(Num(p, 0)), x == "0001"));
  if (c == "0901") {
    if (x == "0002") return Ok({std::to_string(e.RGs.size())});
    // Empty descriptions are not counted, because 050C may leave unused slots between two
    // programmed methods.
    return Ok({std::to_string(std::count_if(e.Formas.begin(), e.Formas.end(),
                                            [](const TFormaSim& f) { return !f.Descricao.empty(); }))});
  }
  if (c == "050D") {
    const int64_t i = Num(p, 0);
    if (i < 1 || i > static_cast<int64_t>(e.Formas.size()) || e.Formas[static_cast<size_t>(i - 1)].Descricao.empty())
      return Falha(0x090C);
    const TFormaSim& f = e.Formas[static_cast<size_t>(i - 1)];
    return Ok({f.Descricao, f.Vinculado ? "S" : "N"});
  }
  if (c == "050C") {
    const int64_t i = Num(p, 0);
    if (i < 1 || i > 20) return Falha(0x050E);
    // Programming slot 5 of an empty table creates slots 1 to 4 with empty descriptions, which
    // 050D then reports as not programmed.
    if (static_cast<int64_t>(e.Formas.size()) < i) e.Formas.resize(static_cast<size_t>(i));
    e.Formas[static_cast<size_t>(i - 1)] = {Txt(p, 1), x == "0001", 0};
    return Ok();
  }
  if (c == "0902") {
    const int64_t i = Num(p, 0);
    if (x == "0000") {
      if (i < 1 || i > static_cast<int64_t>(e.Formas.size())) return Falha(0x0908);
      const TFormaSim& f = e.Formas[static_cast<size_t>(i - 1)];
      return Ok({f.Descricao, D(f.Total, 14)});
    }
    if (x == "0001") {
      if (i < 1 || i > nCNF) return Falha(0x0701);
      const int t = TotalizadorCNF(static_cast<int>(i));
      if (t == 29) return Ok({"SANGRIA", D(e.Dia.Sangria, 14), D(e.Dia.ContSangria, 4)});
      if (t == 30) return Ok({"FUNDO DE TROCO", D(e.Dia.Suprimento, 14), D(e.Dia.ContSuprimento, 4)});
      const TCNFSim& n = e.CNFs[static_cast<size_t>(t - 1)];
      return Ok({n.Descricao, D(n.Total, 14), D(n.Contador, 4)});
    }
    if (i < 1 || i > static_cast<int64_t>(e.RGs.size())) return Falha(0x0E17);
    return Ok({e.RGs[static_cast<size_t>(i - 1)].Descricao, D(e.RGs[static_cast<size_t>(i - 1)].Contador, 4)});
  }
  if (c == "0572") {
    for (const auto& n : e.CNFs)
      if (n.Descricao == Txt(p, 0)) return Falha(0x0E1C);
    return R(e.ProgramaCNF(static_cast<int>(e.CNFs.size()) + 1, Txt(p, 0)));
  }
  if (c == "0570") return R(e.ProgramaRG(static_cast<int>(e.RGs.size()) + 1, Txt(p, 0)));

  // ---- fiscal receipt
  if (c == "0A20") {
    fConsumidor = Txt(p, 0);
    return Ok();
  }
  if (c == "0A01") {
    const int r = e.AbreCupom(fConsumidor);
    // The consumer text given by 0A20 serves one opening attempt and is dropped even if that
    // attempt is refused.
    fConsumidor.clear();
    if (r == ERR_OK) {
      fUltimoDoc = 1;
      fCOOUltimoCupom = e.COO;
    }
    return R(r);
  }
  if (c == "0A02" || c == "0A12") {
    const std::string codAliq = Txt(p, 5);
    std::string aliq;
    if (codAliq.size() == 3 && (codAliq[0] == 'T' || codAliq[0] == 'S')) {
      // The added "0" gives stoi a digit to read, so "TXX" yields 0 and is refused as a rate
      // instead of throwing.
      const size_t k = static_cast<size_t>(std::stoi("0" + codAliq.substr(1)));
      if (k < 1 || k > e.Aliquotas.size() || e.Aliquotas[k - 1].ISS != (codAliq[0] == 'S')) return Falha(0x090F);
      aliq = codAliq.substr(1);
    } else if (codAliq == "F" || codAliq == "I" || codAliq == "N") {
      aliq = codAliq + codAliq;
    } else if (codAliq == "FS" || codAliq == "IS" || codAliq == "NS") {
      aliq = std::string("S") + codAliq[0];
    } else {
      return Falha(0x0910);
    }
    // 0A02 always means three decimals for quantity and price; 0A12 sends the numbers of decimals
    // itself. Escala then brings both to the three that VendeItem is given.
    const int dq = c == "0A12" ? static_cast<int>(Num(p, 6)) : 3;
    const int dp = c == "0A12" ? static_cast<int>(Num(p, 7)) : 3;
    const bool arredondaAntes = e.Arredonda;
    e.Arredonda = c == "0A12" && Txt(p, 8) == "S";
    const int r = e.VendeItem(aliq, Escala(Num(p, 2), dq, 3), Escala(Num(p, 4), dp, 3), 0, 0, Txt(p, 1));
    e.Arredonda = arredondaAntes;
    if (r) return R(r);
    return Ok({std::to_string(e.NumUltimoItem())});
  }
  if (c == "0A04" || c == "0A07") {
    const bool fb3 = c == "0A07";
    const int64_t valor = Num(p, fb3 ? 1 : 0);
    // These two extensions act on the whole receipt. Subtotaliza takes a signed amount, negative
    // for a discount, so 0006 with 500 passes -500.
    if (!fb3 && (x == "0006" || x == "0007")) {
      const int r = e.Subtotaliza(x == "0006" ? -valor : valor);
      return r ? R(r) : Ok({D(e.SubTotal(), 14)});
    }
    int item = fb3 ? static_cast<int>(Num(p, 0)) : 0;
    // Item 0, which is also what 0A04 implies, stands for the item sold last.
    if (item == 0) item = e.NumUltimoItem();
    const bool pct = x == "0000" || x == "0001";
    const bool acrescimo = x == "0001" || x == "0005" || x == "0011";
    if (!pct && x != "0004" && x != "0005" && x != "0010" && x != "0011") return Falha(0x0211);
    int64_t v = valor;
    if (pct) {
      // The range check must come before the lookup in Itens() below; DescontoItem would see a bad
      // number too late.
      if (item < 1 || item > e.NumUltimoItem()) return R(ERR_ITEM_NAO_EXISTE);
      // The percentage comes in hundredths, and adding 5000 rounds half up: 12.50% of 999 is (999
      // * 1250 + 5000) / 10000 = 125.
      v = (e.Itens()[static_cast<size_t>(item - 1)].Valor * valor + 5000) / 10000;
    }
    const int r = e.DescontoItem(item, acrescimo, v);
    return r ? R(r) : Ok({D(e.SubTotal(), 14)});
  }
  if (c == "0A03") {
    if (!e.CupomAberto()) return Falha(0x0102);
    return Ok({D(e.SubTotal(), 14)});
  }
  if (c == "0A0A" || c == "0E0B") {
    if (c == "0A0A" ? !e.CupomAberto() : !e.NaoFiscalAberto()) return Falha(0x0102);
    std::vector<std::string> f(11, "0");
    f[0] = D(e.SubTotal(), 14);
    f[2] = D(e.TotalPago(), 14);
    f[10] = e.EmPagamento() ? "2" : "1";
    return Ok(f);
  }
  if (c == "0A05" || c == "0E1A") {
    // A host may pay without an explicit subtotal. A zero subtotal moves the receipt into payment
    // first; non-fiscal documents do not need it.
    if (c == "0A05" && e.CupomAberto() && !e.EmPagamento()) {
      if (int r = e.Subtotaliza(0)) return R(r);
    }
    const int r = e.Pagamento(static_cast<int>(Num(p, 0)), Num(p, 1));
    if (r) return R(r);
    const int64_t falta = e.SubTotal() - e.TotalPago();
    // At most one of the two amounts is above zero. With 1000 due and 1500 paid, falta is -500, so
    // the answer says 0 missing and 500 change.
    return Ok({D(std::max<int64_t>(falta, 0), 14), D(std::max<int64_t>(-falta, 0), 14)});
  }
  if (c == "0A22" || c == "0A23") return e.CupomAberto() || e.NaoFiscalAberto() || e.RelatorioAberto() ? Ok() : Falha(0x0102);
  if (c == "0A06") {
    // The amounts are taken while the receipt is still open, because the answer is built after
    // FechaCupom has run.
    const int64_t pago = e.TotalPago(), troco = e.TotalPago() - e.SubTotal();
    const int r = e.FechaCupom("");
    return r ? R(r) : Ok({D(e.CCF, 6), D(pago, 14), D(troco, 14)});
  }
  if (c == "0A18") {
    if (x == "0008") {
      const int64_t total = e.CupomAberto() ? e.SubTotal() : 0;
      const int r = e.CancelaCupom();
      if (r) return R(r);
      fUltimoDoc = 23;
      return Ok({D(0, 14), D(total, 14)});
    }
    if (x == "0004") {
      const int n = static_cast<int>(Num(p, 0));
      // The net value has to be read before the item is cancelled. A number out of range gives 0
      // here and leaves the refusal to CancelaItem.
      const int64_t v = n >= 1 && n <= e.NumUltimoItem() ? e.Itens()[static_cast<size_t>(n - 1)].Liquido() : 0;
      const int r = e.CancelaItem(n);
      return r ? R(r) : Ok({D(e.SubTotal(), 14), D(v, 14)});
    }
    return Falha(0x0A1C);
  }

  // ---- non-fiscal documents and reports
  if (c == "0E01") {
    if (x == "0004") {
      const int r = e.AbreRelatorio(static_cast<int>(Num(p, 0)));
      if (r == ERR_OK) fUltimoDoc = 14;
      return R(r);
    }
    const int r = e.AbreNaoFiscal();
    if (r == ERR_OK) fUltimoDoc = 24;
    return R(r);
  }
  if (c == "0E15") {
    const int64_t i = Num(p, 0);
    if (i < 1 || i > nCNF) return Falha(0x0E15);
    return R(e.ItemNaoFiscal(TotalizadorCNF(static_cast<int>(i)), Num(p, 1)));
  }
  if (c == "0E16") {
    const int r = e.SubtotalNaoFiscal(x == "0006" ? -Num(p, 0) : Num(p, 0));
    return r ? R(r) : Ok({D(e.TotalPago(), 14)});
  }
  if (c == "0E03") return e.NaoFiscalAberto() ? Ok({"0"}) : Falha(0x0102);
  if (c == "0E06") {
    if (e.RelatorioAberto()) return R(e.FechaRelatorio());
    return R(e.FechaNaoFiscal());
  }
  if (c == "0E18") {
    if (x == "0008") {
      const int r = e.CancelaNaoFiscal();
      if (r == ERR_OK) fUltimoDoc = 25;
      return r ? R(r) : Ok({"0", "0"});
    }
    return Falha(0x0E13);
  }
  if (c == "0E02") {
    if (!e.RelatorioAberto()) return Falha(0x0102);
    return R(e.LinhaRelatorio(Txt(p, 0)));
  }
  if (c == "0E30") {
    if (x == "0000") {
      const int64_t f = Num(p, 0);
      if (f < 1 || f > static_cast<int64_t>(e.Formas.size())) return Falha(0x0E0B);
    }
    const int r = e.AbreVinculado();
    if (r == ERR_OK) fUltimoDoc = x == "0000" ? 27 : 28;
    return R(r);
  }

  // ---- readings
  if (c == "0802") {
    if (x == "0000") {
      const int r = e.LeituraX();
      if (r == ERR_OK) fUltimoDoc = 3;
      return R(r);
    }
    if (x == "0001") fProximaLinhaX = 0;
    std::vector<std::string> f = {"", ""};
    for (int k = 0; k < fLinhasPorBloco && fProximaLinhaX < fLinhasLeitura.size(); ++k)
      f.push_back(fLinhasLeitura[fProximaLinhaX++]);
    // Filled in after the loop because it depends on where the reading stopped. Three lines in
    // blocks of two give "S" with the first block and "N" with the second.
    f[1] = fProximaLinhaX < fLinhasLeitura.size() ? "S" : "N";
    return Ok(f);
  }
  if (c == "0805") {
    fRequerX = false;
    return R(e.LeituraX());
  }
  if (c == "0801") {
    if (e.CupomAberto()) return Falha(0x0102);
    const int r = e.ReducaoZ();
    if (r == ERR_OK) fUltimoDoc = 2;
    return R(r);
  }
  if (c == "090D") {
    // Just the last reduction is kept, so any other number is refused, as is every number before
    // the first reduction.
    if (e.CRZ == 0 || Num(p, 0) != e.Z.CRZ) return Falha(0x0914);
    return Ok(DadosRZ(x == "0001"));
  }
  if (c == "0910") {
    static const std::string kPrimeiro = "0008 000A 0009 000B";
    // Four-digit uppercase hex codes sort as text in numeric order, so this covers 0000 to 0003.
    // An empty extension lands here as well.
    if (x <= "0003") {
      fUltimoDoc = 5;
      return Ok();
    }
    if (kPrimeiro.find(x) != std::string::npos) fProximaLinha = 0;
    std::vector<std::string> f;
    for (int k = 0; k < fLinhasPorBloco && fProximaLinha < fLinhasLeitura.size(); ++k)
      f.push_back(fLinhasLeitura[fProximaLinha++]);
    // The more-lines mark is the last field here, whereas 0802 puts it second.
    f.push_back(fProximaLinha < fLinhasLeitura.size() ? "S" : "N");
    return Ok(f);
  }

  // ---- cheque and CMC7
  if (c == "EE18" || c == "EE1A" || c == "EE10" || c == "EE12" || c == "0721" || c == "0722") return Ok();
  if (c == "0724") return Ok({fCMC7});
  return Falha(0x0202);
}

}  // namespace vero::fiscal_printer::sim
