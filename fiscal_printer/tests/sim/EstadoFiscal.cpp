/*
 * Simulates the fiscal memory of a receipt printer: documents, day totals, counters and the Z
 * reduction, with money in integer cents. A document is opened, filled and closed, and opening one
 * is refused while another is open. Items reach the gross totals when sold, but the totals per
 * rate and payment form are posted at closing, which also keeps what a later cancellation must
 * take back. ReducaoZ copies the day into Z, clears it and lets the next opening start a new one.
 * Refusals come back as error codes, and callers rely on ERR_OK being zero.
 */
#include "fiscal_printer/tests/sim/EstadoFiscal.h"

#include <algorithm>
#include <cstdio>
#include <numeric>

namespace vero::fiscal_printer::sim {

namespace {
std::string Z2(int v) {
  char b[8];
  // The remainder cuts a four-digit year to its last two: 2026 gives 26.
  std::snprintf(b, sizeof b, "%02d", v % 100);
  return b;
}
}  // namespace

// An empty date gives zeros of the same width, so the field length never changes.
std::string TData::DDMMAA() const { return Vazia() ? "000000" : Z2(Dia) + Z2(Mes) + Z2(Ano); }
std::string TData::DDMMAAHHNNSS() const {
  return Vazia() ? "000000000000" : DDMMAA() + Z2(Hora) + Z2(Minuto) + Z2(Segundo);
}
long TData::DiaJuliano() const {
  // Days from a fixed origin (civil calendar), for comparisons only.
  const int a = (14 - Mes) / 12, y = Ano + 4800 - a, m = Mes + 12 * a - 3;
  // January and February count as months 10 and 11 of the year before, which puts the leap day at
  // the end of the counted year. 15/3/2026 gives 2461115, and the next day one more.
  return Dia + (153 * m + 2) / 5 + 365L * y + y / 4 - y / 100 + y / 400 - 32045;
}

// The tables start filled so that a sale can be made at once. Their positions count from 1 for
// callers: code 01 is the first rate and form 2 is Cartao.
TEstadoFiscal::TEstadoFiscal() {
  fRelogio = {15, 3, 2026, 10, 0, 0};
  Aliquotas = {{1800, false, 0}, {1200, false, 0}, {500, true, 0}};
  Formas = {{"Dinheiro", false, 0}, {"Cartao", true, 0}};
  CNFs = {{"Recebimento", 0, 0}};
  RGs = {{"Geral", 0}};
}

bool TEstadoFiscal::RequerZ() const {
  if (Movimento.Vazia()) return false;
  // A day may run past midnight: with movement on the 15th, 01:59 on the 16th is still accepted
  // and 02:00 demands the reduction.
  return Movimento.DiaJuliano() < fRelogio.DiaJuliano() && fRelogio.Hora >= 2;
}

// The first fiscal or non-fiscal document after a reduction sets the movement date. It keeps the
// date without the time, and later documents leave it alone.
int TEstadoFiscal::AbreDia() {
  if (RequerZ()) return ERR_AGUARDANDO_RZ;
  if (Movimento.Vazia()) Movimento = {fRelogio.Dia, fRelogio.Mes, fRelogio.Ano};
  return ERR_OK;
}

int TEstadoFiscal::AbreCupom(const std::string& ADocumento) {
  if (fCupomAberto || fNaoFiscalAberto || fRelatorioAberto) return ERR_CUPOM_ABERTO;
  // The day is checked before the counters move, so a refused opening uses up no COO or CCF.
  if (int e = AbreDia()) return e;
  ++COO;
  ++CCF;
  fCupomAberto = true;
  fTotalizado = fSubtotalizado = false;
  fDescontoSubtotal = fPago = 0;
  fItens.clear();
  fPagamentos.clear();
  // Once a new receipt opens, the one before it can no longer be cancelled.
  fUltimoCancelavel = false;
  Impresso.push_back("CUPOM FISCAL" + (ADocumento.empty() ? "" : " CNPJ/CPF: " + ADocumento));
  return ERR_OK;
}

int TEstadoFiscal::VendeItem(const std::string& ACodigoAliquota, int64_t AQtdMilesimos, int64_t APrecoMilesimos,
                             int64_t ADesconto, int64_t AAcrescimo, const std::string& ADescricao) {
  if (!fCupomAberto) return ERR_CUPOM_FECHADO;
  if (fTotalizado) return ERR_JA_SUBTOTALIZADO;
  int aliquota;
  const std::string& c = ACodigoAliquota;
  if (c.size() == 2 && c[0] >= '0' && c[0] <= '9' && c[1] >= '0' && c[1] <= '9') {
    // Code 01 becomes index 0. Code 00 becomes -1 and is refused on the next line, so it cannot
    // pass for the -1 used for FF.
    aliquota = std::stoi(c) - 1;
    if (aliquota < 0 || aliquota >= static_cast<int>(Aliquotas.size())) return ERR_ALIQUOTA_NAO_PROGRAMADA;
  } else if (c == "FF" || c == "SF") {
    // Negative numbers stand for the three fixed totals; FechaCupom maps them to the places behind
    // the programmed rates.
    aliquota = -1;
  } else if (c == "II" || c == "SI") {
    aliquota = -2;
  } else if (c == "NN" || c == "SN") {
    aliquota = -3;
  } else {
    return ERR_ALIQUOTA_NAO_PROGRAMADA;
  }
  // Thousandths times thousandths are millionths of a unit: cents / 10^4.
  const int64_t produto = AQtdMilesimos * APrecoMilesimos;
  // 1.5 x 4.99 is 1500 * 4990 = 7485000; adding 5000 gives 749 cents and plain division 748. The
  // half goes up here, not to the even cent.
  const int64_t valor = Arredonda ? (produto + 5000) / 10000 : produto / 10000;
  if (ADesconto > valor) return ERR_DESCONTO_ITEM_MAIOR;
  TItem item;
  item.Aliquota = aliquota;
  item.Valor = valor;
  item.Desconto = ADesconto;
  item.Acrescimo = AAcrescimo;
  item.Descricao = ADescricao;
  fItens.push_back(item);
  // The grand total and gross sales grow by value plus surcharge. Discounts are kept apart in
  // their own total and do not lower them.
  GT += valor + AAcrescimo;
  Dia.VendaBruta += valor + AAcrescimo;
  Dia.Descontos += ADesconto;
  Dia.Acrescimos += AAcrescimo;
  Impresso.push_back("ITEM " + std::to_string(fItens.size()) + " " + ADescricao);
  return ERR_OK;
}

int TEstadoFiscal::DescontoItem(int ANumero, bool AAcrescimo, int64_t AValor) {
  if (!fCupomAberto) return ERR_CUPOM_FECHADO;
  // Numbers count from 1 and the range is tested before the vector is indexed. A cancelled item is
  // treated as one that does not exist.
  if (ANumero < 1 || ANumero > static_cast<int>(fItens.size()) || fItens[ANumero - 1].Cancelado)
    return ERR_ITEM_NAO_EXISTE;
  TItem& i = fItens[ANumero - 1];
  if (AAcrescimo) {
    i.Acrescimo += AValor;
    GT += AValor;
    Dia.VendaBruta += AValor;
    Dia.Acrescimos += AValor;
  } else {
    // The limit is what is left of the item after earlier adjustments, so repeated discounts
    // cannot push it below zero.
    if (AValor > i.Liquido()) return ERR_DESCONTO_ITEM_MAIOR;
    i.Desconto += AValor;
    Dia.Descontos += AValor;
  }
  return ERR_OK;
}

int TEstadoFiscal::CancelaDescontoItem(int ANumero, bool AAcrescimo) {
  if (!fCupomAberto) return ERR_CUPOM_FECHADO;
  if (ANumero < 1 || ANumero > static_cast<int>(fItens.size()) || fItens[ANumero - 1].Cancelado)
    return ERR_ITEM_NAO_EXISTE;
  TItem& i = fItens[ANumero - 1];
  // The reference points into the item, so the totals must be corrected while v still holds the
  // amount; it is cleared last.
  int64_t& v = AAcrescimo ? i.Acrescimo : i.Desconto;
  if (v == 0) return ERR_SEM_ITEM;
  if (AAcrescimo) {
    // Unlike a discount, a surcharge had been added to the grand total and gross sales, so both go
    // down again.
    GT -= v;
    Dia.VendaBruta -= v;
    Dia.Acrescimos -= v;
  } else {
    Dia.Descontos -= v;
  }
  v = 0;
  return ERR_OK;
}

// Removes both kinds from an item. Having none of one kind is no error here, so an item without
// adjustments also returns ERR_OK.
int TEstadoFiscal::CancelaDescontoItem(int ANumero) {
  if (fCupomAberto && fTotalizado) return ERR_JA_SUBTOTALIZADO;
  for (const bool acrescimo : {false, true}) {
    const int r = CancelaDescontoItem(ANumero, acrescimo);
    if (r != ERR_OK && r != ERR_SEM_ITEM) return r;
  }
  return ERR_OK;
}

int TEstadoFiscal::CancelaItem(int ANumero) {
  if (!fCupomAberto) return ERR_CUPOM_FECHADO;
  if (fTotalizado) return ERR_JA_SUBTOTALIZADO;
  if (ANumero < 1 || ANumero > static_cast<int>(fItens.size()) || fItens[ANumero - 1].Cancelado)
    return ERR_ITEM_NAO_EXISTE;
  // Cancelling adds the net value to the cancellations; the grand total and gross sales stay as
  // they were. The item keeps its place, so the later numbers do not shift.
  Dia.Cancelamentos += fItens[ANumero - 1].Liquido();
  fItens[ANumero - 1].Cancelado = true;
  return ERR_OK;
}

int64_t TEstadoFiscal::SubTotal() const {
  // The signed adjustment is zero until Subtotaliza sets it, so before that this is the plain sum
  // of the items.
  int64_t s = fDescontoSubtotal;
  for (const auto& i : fItens) s += i.Liquido();
  return s;
}

int TEstadoFiscal::Subtotaliza(int64_t AValorComSinal) {
  if (!fCupomAberto) return ERR_CUPOM_FECHADO;
  if (fSubtotalizado) return ERR_JA_SUBTOTALIZADO;
  if (std::none_of(fItens.begin(), fItens.end(), [](const TItem& i) { return !i.Cancelado; })) return ERR_SEM_ITEM;
  // A discount must leave something to pay: on 798 cents, 797 is accepted and 798 refused.
  if (AValorComSinal < 0 && -AValorComSinal >= SubTotal()) return ERR_DESCONTO_MAIOR;
  fDescontoSubtotal = AValorComSinal;
  // The value is negative, so subtracting it raises the discount total.
  if (AValorComSinal < 0) Dia.Descontos -= AValorComSinal;
  if (AValorComSinal > 0) {
    Dia.Acrescimos += AValorComSinal;
    GT += AValorComSinal;
    Dia.VendaBruta += AValorComSinal;
  }
  // Both flags go up together: no second subtotal, no more items, and payments are accepted from
  // here on.
  fSubtotalizado = fTotalizado = true;
  return ERR_OK;
}

// A non-fiscal document takes payments without a subtotal, a receipt only after one. Paying more
// than the total is allowed; the excess becomes change at closing.
int TEstadoFiscal::Pagamento(int AForma, int64_t AValor) {
  if (fNaoFiscalAberto) {
    if (AForma < 1 || AForma > static_cast<int>(Formas.size())) return ERR_FPG_NAO_PROGRAMADA;
    fPagamentos.emplace_back(AForma, AValor);
    fPago += AValor;
    return ERR_OK;
  }
  if (!fCupomAberto) return ERR_CUPOM_FECHADO;
  if (!fTotalizado) return ERR_NAO_TOTALIZADO;
  if (AForma < 1 || AForma > static_cast<int>(Formas.size())) return ERR_FPG_NAO_PROGRAMADA;
  fPagamentos.emplace_back(AForma, AValor);
  fPago += AValor;
  return ERR_OK;
}

int TEstadoFiscal::FechaCupom(const std::string& ATexto) {
  if (fNaoFiscalAberto) return FechaNaoFiscal();
  if (!fCupomAberto) return ERR_CUPOM_FECHADO;
  if (!fTotalizado || fPago < SubTotal()) return ERR_NAO_TOTALIZADO;
  // The subtotal adjustment is spread over the rates by their share.
  std::vector<int64_t> porAliquota(Aliquotas.size() + 3, 0);
  // With three rates the vector has six places: -1 goes to 3, -2 to 4 and -3 to 5.
  auto balde = [&](int a) -> int64_t& { return a >= 0 ? porAliquota[a] : porAliquota[Aliquotas.size() - 1 - a]; };
  int64_t liquido = 0;
  for (const auto& i : fItens) {
    balde(i.Aliquota) += i.Liquido();
    liquido += i.Liquido();
  }
  int64_t resto = fDescontoSubtotal;
  int maior = 0;
  for (size_t k = 0; k < porAliquota.size(); ++k) {
    if (porAliquota[k] > porAliquota[maior]) maior = static_cast<int>(k);
  }
  // Each share is cut toward zero and the remainder goes to the largest place. A discount of 100
  // over 748 and 50 gives 93 and 6; the missing cent makes 654 and 44, which add up to 698. The
  // test on liquido avoids a division by zero.
  for (size_t k = 0; k < porAliquota.size() && liquido > 0; ++k) {
    const int64_t parte = fDescontoSubtotal * porAliquota[k] / liquido;
    porAliquota[k] += parte;
    resto -= parte;
  }
  porAliquota[maior] += resto;
  // What is posted here is kept by place, so that CancelaCupom can take back the same amounts
  // after the items' shares are no longer known.
  fUltimoPorAliquota.clear();
  for (size_t k = 0; k < porAliquota.size(); ++k) {
    if (porAliquota[k] == 0) continue;
    fUltimoPorAliquota.emplace_back(static_cast<int>(k), porAliquota[k]);
    if (k < Aliquotas.size())
      Aliquotas[k].Total += porAliquota[k];
    else if (k == Aliquotas.size())
      Dia.F += porAliquota[k];
    else if (k == Aliquotas.size() + 1)
      Dia.I += porAliquota[k];
    else
      Dia.N += porAliquota[k];
  }
  for (const auto& [f, v] : fPagamentos) Formas[f - 1].Total += v;
  // The forms receive the full amount tendered, and the excess is counted here: 1500 paid on 698
  // adds 802.
  Dia.Troco += fPago - SubTotal();
  fUltimoLiquido = SubTotal();
  fUltimosPagamentos = fPagamentos;
  fUltimoCancelavel = true;
  fCupomAberto = fTotalizado = fSubtotalizado = false;
  Impresso.push_back("FECHA " + ATexto);
  return ERR_OK;
}

// An open receipt has posted nothing to rates or forms, so only day totals change. A closed one
// has its stored amounts taken back, and its cancellation is a document with a COO of its own.
int TEstadoFiscal::CancelaCupom() {
  if (fCupomAberto) {
    if (CancelaExigeItem && fItens.empty()) return ERR_SEM_ITEM;
    int64_t liquido = 0;
    for (const auto& i : fItens) liquido += i.Liquido();
    // A subtotal surcharge is part of what is cancelled; a subtotal discount is left out here and
    // taken back on the next line.
    Dia.Cancelamentos += liquido + std::max<int64_t>(fDescontoSubtotal, 0);
    if (fDescontoSubtotal < 0) Dia.Descontos += fDescontoSubtotal;  // a cancelled discount is no discount
    fCupomAberto = fTotalizado = fSubtotalizado = false;
    ++CFC;
    Impresso.push_back("CUPOM CANCELADO");
    return ERR_OK;
  }
  if (!fUltimoCancelavel) return ERR_CANCELAMENTO_JA_EFETUADO;
  for (const auto& [k, v] : fUltimoPorAliquota) {
    const size_t n = Aliquotas.size();
    if (static_cast<size_t>(k) < n)
      Aliquotas[k].Total -= v;
    else if (static_cast<size_t>(k) == n)
      Dia.F -= v;
    else if (static_cast<size_t>(k) == n + 1)
      Dia.I -= v;
    else
      Dia.N -= v;
  }
  Dia.Cancelamentos += fUltimoLiquido;
  for (const auto& [f, v] : fUltimosPagamentos) Formas[f - 1].Total -= v;
  // A second call then ends in ERR_CANCELAMENTO_JA_EFETUADO.
  fUltimoCancelavel = false;
  ++COO;
  ++CFC;
  Impresso.push_back("CUPOM CANCELADO");
  return ERR_OK;
}

int TEstadoFiscal::AbreNaoFiscal() {
  if (fCupomAberto || fNaoFiscalAberto || fRelatorioAberto) return ERR_CUPOM_ABERTO;
  if (int e = AbreDia()) return e;
  ++COO;
  ++GNF;
  fNaoFiscalAberto = true;
  fItensNaoFiscais.clear();
  fPagamentos.clear();
  fPago = 0;
  fAjusteNaoFiscal = 0;
  fUltimoCancelavel = false;
  Impresso.push_back("COMPROVANTE NAO FISCAL");
  return ERR_OK;
}

int TEstadoFiscal::ItemNaoFiscal(int ATotalizador, int64_t AValor) {
  if (!fNaoFiscalAberto) return ERR_SEM_CNF_ABERTO;
  // 29 and 30 are accepted without being programmed, since closing posts them to Sangria and
  // Suprimento instead of the CNF table.
  if (ATotalizador != 29 && ATotalizador != 30 &&
      (ATotalizador < 1 || ATotalizador > static_cast<int>(CNFs.size())))
    return ERR_CNF_NAO_PROGRAMADO;
  // The item is only listed; totals change at closing, which is why cancelling has nothing to
  // undo.
  fItensNaoFiscais.emplace_back(ATotalizador, AValor);
  return ERR_OK;
}

int TEstadoFiscal::SubtotalNaoFiscal(int64_t AValorComSinal) {
  if (!fNaoFiscalAberto) return ERR_SEM_CNF_ABERTO;
  fAjusteNaoFiscal = AValorComSinal;
  return ERR_OK;
}

int TEstadoFiscal::FechaNaoFiscal() {
  if (!fNaoFiscalAberto) return ERR_SEM_CNF_ABERTO;
  int64_t total = fAjusteNaoFiscal;
  for (const auto& [t, v] : fItensNaoFiscais) total += v;
  // An empty document cannot be closed, and the payments must cover the items plus the adjustment.
  if (fItensNaoFiscais.empty() || fPago < total) return ERR_NAO_TOTALIZADO;
  for (const auto& [t, v] : fItensNaoFiscais) {
    if (t == 29) {
      Dia.Sangria += v;
      ++Dia.ContSangria;
    } else if (t == 30) {
      Dia.Suprimento += v;
      ++Dia.ContSuprimento;
    } else {
      CNFs[t - 1].Total += v;
      ++CNFs[t - 1].Contador;
    }
  }
  for (const auto& [f, v] : fPagamentos) Formas[f - 1].Total += v;
  fNaoFiscalAberto = false;
  Impresso.push_back("FECHA NAO FISCAL");
  return ERR_OK;
}

int TEstadoFiscal::CancelaNaoFiscal() {
  if (!fNaoFiscalAberto) return ERR_SEM_CNF_ABERTO;
  fNaoFiscalAberto = false;
  ++NCN;
  Impresso.push_back("NAO FISCAL CANCELADO");
  return ERR_OK;
}

int TEstadoFiscal::AbreRelatorio(int AIndice) {
  if (fCupomAberto || fNaoFiscalAberto) return ERR_CUPOM_ABERTO;
  // Opening again while a report is open succeeds without a new COO, and the index is not looked
  // at.
  if (fRelatorioAberto) return ERR_OK;
  if (AIndice < 1 || AIndice > static_cast<int>(RGs.size())) return ERR_RG_NAO_PROGRAMADO;
  ++COO;
  ++GRG;
  ++RGs[AIndice - 1].Contador;
  fRelatorioAberto = true;
  Impresso.push_back("RELATORIO GERENCIAL " + RGs[AIndice - 1].Descricao);
  return ERR_OK;
}

int TEstadoFiscal::LinhaRelatorio(const std::string& ATexto) {
  if (!fRelatorioAberto) {
    // A line sent with no report open starts the first one by itself.
    if (int e = AbreRelatorio(1)) return e;
  }
  Impresso.push_back(ATexto);
  return ERR_OK;
}

int TEstadoFiscal::AbreVinculado() {
  if (fCupomAberto || fNaoFiscalAberto || fRelatorioAberto) return ERR_CUPOM_ABERTO;
  ++COO;
  ++CDC;
  // The voucher shares the report's flag, so LinhaRelatorio writes to it and FechaRelatorio closes
  // it.
  fRelatorioAberto = true;
  Impresso.push_back("COMPROVANTE DE CREDITO OU DEBITO");
  return ERR_OK;
}

int TEstadoFiscal::FechaRelatorio() {
  if (!fRelatorioAberto) return 101;  // "Sem relatório gerencial"
  fRelatorioAberto = false;
  Impresso.push_back("FIM RELATORIO");
  return ERR_OK;
}

int TEstadoFiscal::LeituraX() {
  if (fCupomAberto || fNaoFiscalAberto || fRelatorioAberto) return ERR_CUPOM_ABERTO;
  ++COO;
  ++GNF;
  Impresso.push_back("LEITURA X");
  return ERR_OK;
}

int TEstadoFiscal::ReducaoZ() {
  if (fNaoFiscalAberto || fRelatorioAberto) return ERR_CUPOM_ABERTO;
  // Cancelled before the copy is made, so the cancellation is counted in the day being closed.
  if (fCupomAberto) CancelaCupom();
  ++COO;
  ++CRZ;
  // COO and CRZ were raised first, so Z shows the numbers of the reduction itself.
  Z = {};
  Z.Movimento = Movimento.Vazia() ? TData{fRelogio.Dia, fRelogio.Mes, fRelogio.Ano} : Movimento;
  Z.Emissao = fRelogio;
  Z.CRO = CRO, Z.CRZ = CRZ, Z.COO = COO, Z.GNF = GNF, Z.CCF = CCF, Z.GRG = GRG, Z.CFD = CFD, Z.GNFC = GNFC;
  Z.CFC = CFC, Z.CDC = CDC, Z.NCN = NCN;
  Z.GT = GT;
  Z.Totais = Dia;
  for (auto& a : Aliquotas) {
    // Each total is copied before it is cleared. The counters of the CNF and RG tables are copied
    // too but go on counting across days.
    Z.TotaisAliquota.push_back(a.Total);
    a.Total = 0;
  }
  for (auto& c : CNFs) {
    Z.TotaisCNF.push_back(c.Total);
    Z.ContadoresCNF.push_back(c.Contador);
    c.Total = 0;
  }
  for (auto& r : RGs) Z.ContadoresRG.push_back(r.Contador);
  for (auto& f : Formas) f.Total = 0;
  Dia = {};
  // The grand total is never cleared; its value now becomes the start of the next day.
  GTInicial = GT;
  // An empty movement means no day is open, so RequerZ stays false until the next opening.
  Movimento = {};
  UltimaZ = fRelogio;
  fUltimoCancelavel = false;
  Impresso.push_back("REDUCAO Z");
  return ERR_OK;
}

int TEstadoFiscal::ProgramaAliquota(int ACentesimos, bool AISS) {
  if (Aliquotas.size() >= 16) return 5;  // "Todas alíquotas já programadas"
  Aliquotas.push_back({ACentesimos, AISS, 0});
  return ERR_OK;
}

int TEstadoFiscal::ProgramaForma(const std::string& ADescricao, bool AVinculado, int& AIndice) {
  // Programming a known description again returns its position and leaves the stored entry as it
  // is, AVinculado included.
  for (size_t i = 0; i < Formas.size(); ++i)
    if (Formas[i].Descricao == ADescricao) {
      AIndice = static_cast<int>(i) + 1;
      return ERR_OK;
    }
  if (Formas.size() >= 20) return 19;  // "Sem espaço para novas formas de pagamento"
  Formas.push_back({ADescricao, AVinculado, 0});
  AIndice = static_cast<int>(Formas.size());
  return ERR_OK;
}

int TEstadoFiscal::ProgramaCNF(int APosicao, const std::string& ADescricao) {
  if (APosicao < 1 || APosicao > 50) return ERR_PARAMETRO;
  // Skipped positions are filled with blank entries, which then pass the range test in
  // ItemNaoFiscal.
  if (static_cast<int>(CNFs.size()) < APosicao) CNFs.resize(static_cast<size_t>(APosicao));
  // Programming a position again also clears its total and counter.
  CNFs[APosicao - 1] = {ADescricao, 0, 0};
  return ERR_OK;
}

int TEstadoFiscal::ProgramaRG(int APosicao, const std::string& ADescricao) {
  if (APosicao < 1 || APosicao > 30) return 105;  // "Número do relatório gerencial inválido"
  // Grows like the CNF table: asking for position 5 when one exists creates 2 to 4 as blank
  // reports that can be opened.
  if (static_cast<int>(RGs.size()) < APosicao) RGs.resize(static_cast<size_t>(APosicao));
  RGs[APosicao - 1] = {ADescricao, 0};
  return ERR_OK;
}

}  // namespace vero::fiscal_printer::sim
