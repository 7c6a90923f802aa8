/*
 * Plays a printer whose commands run from ESC and "." to "}". Recebe cuts them out of the byte
 * stream, records them and writes back what Responde chooses: an answer queued by the test, one
 * fixed for that command, one worked out by Executa from the shared fiscal state, or a canned one.
 * Executa tries Registrador first for the commands that read registers, then the ones that change
 * the state, whose errors CodigoQuattro turns into refusal codes. The test's setters and the
 * choice of an answer take fMutex, since they run on different threads.
 */
#include "fiscal_printer/tests/sim/SimQuattro.h"
#include "fiscal_printer/tests/sim/SimCampos.h"

#include <algorithm>
#include <cstdio>

namespace vero::fiscal_printer::sim {

namespace {
constexpr char ESC = 0x1B;
}

TSimQuattro::TSimQuattro(const std::string& APorta, bool AComEstado) : TSimPorta(APorta), fComEstado(AComEstado) {
  Inicia();
}

TSimQuattro::~TSimQuattro() { Para(); }

// Replaces whatever was still queued. An answer is used once, by the next command of any kind.
void TSimQuattro::Proximas(const std::vector<std::string>& ARespostas) {
  std::lock_guard<std::mutex> l(fMutex);
  fProximas.assign(ARespostas.begin(), ARespostas.end());
}
void TSimQuattro::SetBlocos(const std::vector<std::string>& ABlocos) {
  std::lock_guard<std::mutex> l(fMutex);
  fBlocos.assign(ABlocos.begin(), ABlocos.end());
}
// Stays in force for every later command with exactly this text, unlike the queue of Proximas,
// which is used up.
void TSimQuattro::SetResposta(const std::string& ACmd, const std::string& AResposta) {
  std::lock_guard<std::mutex> l(fMutex);
  fRespostas[ACmd] = AResposta;
}

// ATam counts the prefix but not the closing "}". Positions are 1-based and cover the whole text:
// with ".+0000", 130 and {10, "!"}, 124 blanks follow the prefix, "!" replaces the one at index 9
// and "}" becomes character 131. A field that reaches past ATam lengthens the text instead of
// being cut.
std::string TSimQuattro::Monta(const std::string& APrefixo, size_t ATam, const std::vector<TCampo>& ACampos) {
  std::string r = APrefixo + std::string(ATam > APrefixo.size() ? ATam - APrefixo.size() : 0, ' ');
  for (const auto& c : ACampos) {
    if (r.size() < c.Pos - 1 + c.Texto.size()) r.resize(c.Pos - 1 + c.Texto.size(), ' ');
    r.replace(c.Pos - 1, c.Texto.size(), c.Texto);
  }
  return r + "}";
}


std::string TSimQuattro::Recusa(int ACodigo, const std::string& ATexto) {
  char cod[8];
  // Padded with blanks to three places, so 93 goes out as " 93".
  std::snprintf(cod, sizeof cod, "%3d", ACodigo);
  return ".-0001" + ATexto + cod + "}";
}

// Call with fMutex held: it pops the queues and, through Executa, changes the fiscal state. The
// order of the tests is the order of precedence.
std::string TSimQuattro::Responde(const std::string& ACmd) {
  // A queued or fixed answer goes out without the command being executed, so the fiscal state
  // stays as it was.
  if (!fProximas.empty()) {
    std::string r = fProximas.front();
    fProximas.pop_front();
    return r;
  }
  if (auto it = fRespostas.find(ACmd); it != fRespostas.end()) return it->second;
  if (fComEstado) {
    const std::string r = Executa(ACmd);
    // An empty result means Executa does not know the command, and the canned answers below get
    // their turn.
    if (!r.empty()) return r;
  }
  if (ACmd == "5604") return ".+0401.05}";
  if (ACmd == "23") return ".+0000}";
  // An idle printer: no document, not in payment, day open.
  if (ACmd == "28") return Monta(".+0000", 130, {{10, "!"}});
  if (ACmd == "5608") return ".+08NN}";
  if (ACmd == "5606") return ".+06N}";
  if (ACmd == "5605") return ".+05N}";
  if (ACmd == "41") return ".+0000}";
  // Takes the next block while there are any. The exact commands answered above, such as 5604, do
  // not use one up; with no blocks left, the command goes on to the tests below.
  if (ACmd == "++" || ACmd.rfind("5", 0) == 0 || ACmd.rfind("1", 0) == 0) {
    if (!fBlocos.empty()) {
      std::string r = fBlocos.front();
      fBlocos.pop_front();
      return r;
    }
  }
  // Cheque fields; the print command needs a bank, "S" and a layout.
  if (ACmd.rfind("59", 0) == 0 && ACmd.size() >= 4 && ACmd[2] == '0' && ACmd[3] >= '1' && ACmd[3] <= '8')
    return ".+0000}";
  if (ACmd.rfind("5909", 0) == 0) {
    // The bank is the three digits at 4 to 6, "S" stands at 7 and the layout digits fill the rest,
    // as in "5909001S12". The size test comes first because it makes the index and the substr that
    // follow valid.
    const bool valido = ACmd.size() > 8 && ACmd[7] == 'S' &&
                        ACmd.find_first_not_of("0123456789", 8) == std::string::npos &&
                        ACmd.substr(4, 3).find_first_not_of("0123456789") == std::string::npos;
    return valido ? ".+0000}" : Recusa(93);
  }
  // Document and setting commands are taken as done.
  static const char* const kAceitos[] = {"01", "02", "03", "04", "05", "07", "08", "10", "11", "12",
                                         "13", "14", "15", "16", "17", "19", "21", "33", "35", "36", "37", "38", "57"};
  // Matches on the first two characters only; the parameters are not looked at.
  for (const char* c : kAceitos)
    if (ACmd.rfind(c, 0) == 0) return ".+0000}";
  return Recusa(77);
}

// Takes every complete command in the buffer, since one read may bring several. It has no use for
// the quiet flag: an unfinished command simply stays in the buffer until its "}" arrives.
void TSimQuattro::Recebe(std::string& buf, bool) {
  for (;;) {
    const size_t ini = buf.find(std::string(1, ESC) + ".");
    if (ini == std::string::npos) break;
    const size_t fim = buf.find('}', ini + 2);
    if (fim == std::string::npos) break;
    const std::string cmd = buf.substr(ini + 2, fim - ini - 2);
    // Also drops any bytes that stood in front of the ESC.
    buf.erase(0, fim + 1);
    std::string r;
    {
      // The lock ends before Escreve, which may wait on a full line; held that long, it would
      // block a test calling ComEstado.
      std::lock_guard<std::mutex> l(fMutex);
      Registra(cmd);
      r = Responde(cmd);
    }
    Escreve(r);
  }
}

namespace {

// The printer's codes for what the shared state refuses.
int CodigoQuattro(int AErro) {
  // Several state errors may share one printer code, and those not listed come out as 19.
  switch (AErro) {
    case ERR_CUPOM_ABERTO: return 17;
    case ERR_CUPOM_FECHADO:
    case ERR_SEM_CNF_ABERTO: return 28;
    case ERR_ALIQUOTA_NAO_PROGRAMADA: return 10;
    case ERR_DESCONTO_MAIOR:
    case ERR_DESCONTO_ITEM_MAIOR: return 18;
    case ERR_FPG_NAO_PROGRAMADA: return 55;
    case ERR_CNF_NAO_PROGRAMADO: return 57;
    case ERR_AGUARDANDO_RZ: return 44;
    case ERR_ITEM_NAO_EXISTE: return 83;
    case ERR_CANCELAMENTO_JA_EFETUADO: return 60;
    case ERR_JA_SUBTOTALIZADO: return 59;
    case ERR_NAO_TOTALIZADO: return 62;
    default: return 19;
  }
}

// A text of ATam blanks after APrefixo with the fields at their 1-based places.
std::string Campos(const std::string& APrefixo, size_t ATam, const std::vector<TSimQuattro::TCampo>& ACampos) {
  return TSimQuattro::Monta(APrefixo, ATam, ACampos);
}

// AText cut in chunks of ATam, the Nth (from 0), padded.
std::string Pedaco(const std::string& ATexto, size_t AInicio, size_t ATam) {
  // substr throws when the start lies beyond the end, so a piece past the text is made from an
  // empty string and comes out blank.
  return Preenche(AInicio < ATexto.size() ? ATexto.substr(AInicio, ATam) : "", ATam);
}

}  // namespace

// Answers the commands that only read, and returns an empty string for others so that Executa goes
// on. The tables of rates, payments and non-fiscal entries are first built as long strings and
// then cut into the pieces that the numbered answers carry, so the entry widths here and the
// offsets below must change together.
std::string TSimQuattro::Registrador(const std::string& c) {
  const TEstadoFiscal& e = fEstado;
  const TData& r = e.Relogio();
  // With no movement date set, the clock's date stands in for it.
  const TData mov = e.Movimento.Vazia() ? TData{r.Dia, r.Mes, r.Ano} : e.Movimento;
  // Rate entries (16 characters), payment names (15), non-fiscal names (15).
  std::string aliquotas, totaisAliquota, nomesFpg, totaisFpg, nomesCnf, totaisCnf;
  for (size_t i = 0; i < 15; ++i) {
    if (i < e.Aliquotas.size()) {
      const TAliquotaSim& a = e.Aliquotas[i];
      // Sixteen characters: for the first rate, without ISS and with 1800 in Centesimos, "T01",
      // five blanks, "1800" and four blanks. Fifteen entries make 240, which 293, 294 and 295
      // carry as 64, 112 and 64.
      aliquotas += Preenche(std::string(a.ISS ? "S" : "T") + Digitos(static_cast<int64_t>(i) + 1, 2), 8) + Digitos(a.Centesimos, 4) + "    ";
      totaisAliquota += "   " + Digitos(a.Total, 12);
    } else {
      aliquotas += std::string(16, ' ');
    }
  }
  for (size_t i = 0; i < 10; ++i) {
    const bool tem = i < e.Formas.size() && !e.Formas[i].Descricao.empty();
    // Ten names of 15 make 150 characters, 45 in answer 295 and 105 in 296. The "$" marks a
    // payment that allows a linked receipt and takes one of the 15 places.
    nomesFpg += tem ? Preenche((e.Formas[i].Vinculado ? "$" : "") + e.Formas[i].Descricao, 15) : std::string(15, ' ');
    totaisFpg += "    " + Digitos(tem ? e.Formas[i].Total : 0, 12);
  }
  for (size_t i = 0; i < 20; ++i) {
    const bool tem = i < e.CNFs.size() && !e.CNFs[i].Descricao.empty();
    // Twenty names make 300 characters, split 120, 120 and 60 over 297 to 299; free places are
    // filled with dashes.
    nomesCnf += tem ? Preenche(e.CNFs[i].Descricao, 15) : std::string(15, '-');
    if (tem) totaisCnf += Digitos(e.CNFs[i].Contador, 4) + Digitos(e.CNFs[i].Total, 12);
  }
  if (c == "28") {
    const int64_t subtotal = e.CupomAberto() ? e.SubTotal() : 0;
    // Held at zero when more was paid than is due: 1000 against 1200 paid gives 0, not -200.
    const int64_t falta = e.CupomAberto() ? std::max<int64_t>(subtotal - e.TotalPago(), 0) : 0;
    return Campos(".+" + Digitos(e.NumUltimoItem(), 4), 130,
                  {{7, "!" + Digitos(r.Dia, 2) + Digitos(r.Mes, 2) + Digitos(r.Ano, 2) + Digitos(r.Hora, 2) + Digitos(r.Minuto, 2)},
                   {18, e.RequerZ() ? "F" : " "},
                   {19, Digitos(subtotal, 12)},
                   {54, e.HorarioVerao ? "S" : "N"},
                   {100, Digitos(falta, 12)}});
  }
  if (c == "5608") return std::string(".+08") + (e.EmPagamento() ? "SN" : "NN") + "}";
  if (c == "5606") {
    // A linked receipt is a report in the shared state; fVinculado alone tells it from a
    // management report, which 5605 answers for.
    const bool aberto = e.CupomAberto() || e.NaoFiscalAberto() || (e.RelatorioAberto() && fVinculado);
    return std::string(".+06") + (aberto ? "S" : "N") + (e.CupomAberto() ? "S" : "N") +
           (e.RelatorioAberto() && fVinculado ? "S" : "N") + "}";
  }
  if (c == "5605") return std::string(".+05") + (e.RelatorioAberto() && !fVinculado ? "S" : "N") + "}";
  if (c == "5609") return ".+09" + Digitos(e.COO, 4) + "}";
  if (c == "5601") return ".+01" + Digitos(e.CRZ, 4) + "}";
  if (c == "5602") return ".+02" + Digitos(e.CRO, 4) + "}";
  if (c == "5610") return std::string(".+10") + (e.Arredonda ? "S" : "N") + "}";
  if (c == "27") return ".+C" + Digitos(e.NumECF, 3) + "}";
  if (c == "22") return std::string(".+G") + (fGaveta ? "100" : "000") + "}";
  if (c == "271")
    return Campos(".+C", 130,
                  {{8, Digitos(mov.Dia, 2) + Digitos(mov.Mes, 2) + Digitos(mov.Ano, 2)},
                   {14, Digitos(e.Z.COO + 1, 4)},
                   {20, Digitos(e.GT, 17)},
                   {45, Digitos(e.Dia.VendaBruta, 12)},
                   {61, Digitos(e.Dia.Cancelamentos, 12)},
                   {77, Digitos(0, 12)},
                   {93, Digitos(e.Dia.Descontos, 12)},
                   {121, Digitos(e.CCF, 4)}});
  if (c == "272")
    return Campos(".+C", 130,
                  {{19, Digitos(e.Dia.I, 12)}, {31, Digitos(e.Dia.N, 12)}, {43, Digitos(e.Dia.F, 12)},
                   {95, Pedaco(totaisAliquota, 0, 15)}});
  if (c == "273") return Campos(".+C", 130, {{8, Pedaco(totaisAliquota, 15, 115)}});
  if (c == "274") return Campos(".+C", 130, {{8, Pedaco(totaisAliquota, 130, 115)}});
  if (c == "275") return Campos(".+C", 130, {{8, Pedaco(totaisFpg, 0, 119)}});
  if (c == "276") return Campos(".+C", 130, {{8, Pedaco(totaisFpg, 119, 48)}, {56, Pedaco(totaisCnf, 0, 64)}});
  if (c == "277") return Campos(".+C", 130, {{8, Pedaco(totaisCnf, 64, 112)}});
  if (c == "278") return Campos(".+C", 130, {{8, Pedaco(totaisCnf, 176, 112)}});
  if (c == "279") return Campos(".+C", 130, {{8, Pedaco(totaisCnf, 288, 60)}, {76, Digitos(e.Dia.Acrescimos, 12)}});
  if (c == "293") return Campos(".+T", 130, {{49, Pedaco(aliquotas, 0, 64)}});
  if (c == "294") return Campos(".+T", 130, {{8, Pedaco(aliquotas, 64, 112)}});
  if (c == "295") return Campos(".+T", 130, {{8, Pedaco(aliquotas, 176, 64)}, {72, Pedaco(nomesFpg, 0, 45)}});
  if (c == "296") return Campos(".+T", 130, {{8, Pedaco(nomesFpg, 45, 105)}});
  if (c == "297") return Campos(".+T", 130, {{8, Pedaco(nomesCnf, 0, 120)}});
  if (c == "298") return Campos(".+T", 130, {{8, Pedaco(nomesCnf, 120, 120)}});
  if (c == "299") return Campos(".+T", 130, {{8, Pedaco(nomesCnf, 240, 60)}});
  return "";
}

// Runs a command on the shared state and returns the whole answer, or an empty string if the
// command is not one of these. Most tests check the exact or least length before fields are read
// at fixed 0-based offsets that include the two-digit command number.
std::string TSimQuattro::Executa(const std::string& c) {
  TEstadoFiscal& e = fEstado;
  const auto r = [](int AErro) { return AErro == ERR_OK ? std::string(".+0000}") : Recusa(CodigoQuattro(AErro)); };
  const auto comeca = [&](const char* p) { return c.rfind(p, 0) == 0; };
  try {
    if (std::string reg = Registrador(c); !reg.empty()) return reg;
    if (c == "17" || (comeca("17") && c.size() == 22)) return r(e.AbreCupom(c.size() > 2 ? Apara(c.substr(2)) : ""));
    if (comeca("01")) {
      // code 13, quantity 7, unit price 9, 12 blanks, "~", description 23, tax code 3.
      if (c.size() < 70 || c[43] != '~') return Recusa(85);
      const std::string taxa = c.substr(67, 3);
      std::string codigo;
      // The state takes exempt and similar codes as doubled letters and a rate as its two digits,
      // so "T01" becomes "01".
      if (taxa == "F  ") codigo = "FF";
      else if (taxa == "I  ") codigo = "II";
      else if (taxa == "N  ") codigo = "NN";
      else if (taxa[0] == 'T' || taxa[0] == 'S') codigo = taxa.substr(1, 2);
      else return Recusa(9);
      return r(e.VendeItem(codigo, NumCampo(c, 15, 7), NumCampo(c, 22, 9), 0, 0, Apara(c.substr(44, 23))));
    }
    if (comeca("02") && c.size() == 24) return r(e.DescontoItem(e.NumUltimoItem(), false, NumCampo(c, 12, 12)));
    if (comeca("04") && c.size() == 5) return r(e.CancelaItem(static_cast<int>(NumCampo(c, 2, 3))));
    // Discount and surcharge share Subtotaliza and differ by sign: 03 passes its value negated, 11
    // as it is.
    if (comeca("03") && c.size() == 24) return r(e.Subtotaliza(-NumCampo(c, 12, 12)));
    if (comeca("11") && c.size() == 19) return r(e.Subtotaliza(NumCampo(c, 8, 11)));
    if (comeca("10") && c.size() >= 17 && c[16] == '{') {
      // The first payment on an open receipt also subtotals it, with no adjustment. If that fails,
      // its error is the answer and no payment is made.
      if (e.CupomAberto() && !e.EmPagamento())
        if (const int x = e.Subtotaliza(0)) return r(x);
      return r(e.Pagamento(static_cast<int>(NumCampo(c, 2, 2)), NumCampo(c, 4, 12)));
    }
    // One command closes three kinds of document, so the open one decides; for a fiscal receipt
    // the rest of the command is passed on as text.
    if (comeca("12")) {
      if (e.NaoFiscalAberto()) return r(e.FechaNaoFiscal());
      if (e.RelatorioAberto() && fVinculado) return r(e.FechaRelatorio());
      return r(e.FechaCupom(c.substr(2)));
    }
    if (c == "05") return r(e.CancelaCupom());
    if (c == "19") return r(e.AbreNaoFiscal());
    // Non-fiscal entries are numbered from 11 on the line: "11" selects entry 1.
    if (comeca("07") && c.size() == 16) return r(e.ItemNaoFiscal(static_cast<int>(NumCampo(c, 2, 2)) - 10, NumCampo(c, 4, 12)));
    if (c == "13S") {
      fVinculado = false;
      return r(e.AbreRelatorio(1));
    }
    if (comeca("080")) return r(e.RelatorioAberto() ? e.LinhaRelatorio(c.substr(3)) : ERR_CUPOM_FECHADO);
    // Closes a management report only; a linked receipt is closed by 12.
    if (c == "08") return r(e.RelatorioAberto() && !fVinculado ? e.FechaRelatorio() : ERR_CUPOM_FECHADO);
    if (comeca("1900") && c.size() == 10) {
      fVinculado = true;
      return r(e.AbreVinculado());
    }
    if (c == "13N") return r(e.LeituraX());
    if (c == "14N") {
      // Refuses a second Z on the day of the last one while no movement has been opened since.
      if (!e.UltimaZ.Vazia() && e.Movimento.Vazia() && e.UltimaZ.DiaJuliano() == e.Relogio().DiaJuliano())
        return Recusa(45);
      return r(e.ReducaoZ());
    }
    if (c == "21") {
      // Read back by command 22, which then answers "100".
      fGaveta = true;
      return r(ERR_OK);
    }
  } catch (const TCampoInvalido&) {
    return Recusa(3);
  }
  return "";
}

}  // namespace vero::fiscal_printer::sim
