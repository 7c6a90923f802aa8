// The Mecaf driver's documents: the fiscal and non-fiscal receipts, reports
// and linked receipts, X and Z, fiscal-memory readings and cheques.

#include <algorithm>
#include <cmath>

#include "fiscal_printer/base/VozuECFInterno.h"
#include "fiscal_printer/drivers/VozuECFCampos.h"
#include "fiscal_printer/drivers/VozuECFMecaf.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using interno::Dormir;
using vero::foundation::IntToStrZero;
using vero::foundation::PadRight;
using vero::foundation::TiraAcentos;

namespace {

// An amount in cents in a field of ADigitos; one that does not fit is refused.
std::string Centavos(double AValor, int ADigitos = 15) { return campos::Digitos(AValor, ADigitos, 100); }

// A zero amount in the width of the default Centavos field.
std::string Sem15Zeros() { return std::string(15, '0'); }

std::string TrimRight(const std::string& s) {
  // Only blanks are removed, and text made up entirely of blanks becomes empty.
  const size_t f = s.find_last_not_of(' ');
  return f == std::string::npos ? "" : s.substr(0, f + 1);
}

}  // namespace

// ---------------------------------------------------------------- fiscal receipt

void TVozuECFMecaf::AbreCupom() {
  UltimaMsgPoucoPapel = 0;
  std::string documento;
  // Only older firmware receives the customer's document in the opening command, padded to 28
  // characters.
  if (!EhVersaoNova() && !Consumidor().Documento.empty()) documento = PadRight(Consumidor().Documento, 28);
  EnviaComando("10" + documento, 8);
  // The customer counts as sent only if the document went out and there is no name or address,
  // since this command carries neither.
  Consumidor().SetEnviado(!documento.empty() && Trim(Consumidor().Nome).empty() &&
                          Trim(Consumidor().Endereco).empty());
}

void TVozuECFMecaf::VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF,
                              double Qtd, double ValorUnitario, double ValorDescontoAcrescimo,
                              const std::string& Unidade, const std::string& TipoDescontoAcrescimo,
                              const std::string& DescontoAcrescimo, int32_t /*CodDepartamento*/) {
  // This limit is shared by both forms, but the field widths below also apply: six digits with
  // three decimals hold at most 999.999 on newer firmware, and a larger quantity is refused by the
  // conversion.
  if (Qtd > 9999) throw EVozuECFCMDInvalido("Quantidade deve ser inferior a 9999.");
  // Only a surcharge above zero is refused, so "A" with no amount passes.
  if (ValorDescontoAcrescimo > 0 && DescontoAcrescimo == "A")
    throw EVozuECFCMDInvalido("ECF " + ModeloStr + " não permite Acréscimo por Item");
  const std::string codigo = PadRight(Codigo, 13), unidade = PadRight(Unidade, 2);

  std::string prefixo, qtd, preco;
  if (EhVersaoNova()) {
    // 1.5 becomes "001500".
    qtd = campos::Digitos(Qtd, 6, 1000);
    prefixo = DescricaoGrande ? "" : "-";
    preco = Centavos(ValorUnitario, 11);
  } else {
    qtd = campos::Digitos(Qtd, 7, 1000);
    // Prices with more than two decimals take form "H" in thousandths, the others form "G" in
    // cents: 2.345 is sent as H00000002345 and 2.35 as G00000000235. Comparing the two roundings
    // detects the extra decimals.
    if (campos::Arred(ValorUnitario, 2) != campos::Arred(ValorUnitario, 6)) {
      prefixo = "H";
      preco = campos::Digitos(ValorUnitario, 11, 1000);
    } else {
      prefixo = "G";
      preco = Centavos(ValorUnitario, 11);
    }
  }

  // A percentage has four digits, so 10 becomes "%1000"; any other type is sent as an amount, with
  // "&" and 15 digits.
  const std::string desconto = TipoDescontoAcrescimo == "%"
                                   ? "%" + campos::Digitos(ValorDescontoAcrescimo, 4, 100)
                                   : "&" + Centavos(ValorDescontoAcrescimo);

  // 190 characters are five lines of 38, which keeps the line count a single digit.
  std::string descricao = TiraAcentos(TrimRight(Descricao).substr(0, 190));
  int linhas = 0;
  const int tamanho = static_cast<int>(descricao.size());
  // A line count of 0 stands for the 20-character form, which is also used whenever
  // DescricaoGrande is off.
  if (tamanho <= 20 || !DescricaoGrande) {
    descricao = PadRight(descricao, 20);
  } else if (tamanho <= 38) {
    linhas = 1;
    descricao = PadRight(descricao, 38);
  } else {
    // Rounds up: 80 characters are 2 full lines with 4 left over, so 3 lines, and the text is
    // padded to 114.
    linhas = tamanho / 38 + (tamanho % 38 ? 1 : 0);
    descricao = PadRight(descricao, linhas * 38);
  }

  // The parts have no separators, so their order and widths are the format. The line count stands
  // right before the description because it determines its length. The last argument is the
  // time-out.
  EnviaComando("11" + prefixo + qtd + preco + AliquotaECF + desconto + unidade + codigo + IntToStr(linhas) +
                   descricao,
               2);
}

void TVozuECFMecaf::CancelaItemVendido(int32_t NumItem) {
  // Item 7 is sent as "007".
  EnviaComando("12" + campos::Digitos(NumItem, 3, 1), 1);
}

void TVozuECFMecaf::SubtotalizaCupom(double DescontoAcrescimo, const std::string& /*MensagemRodape*/) {
  // The sign travels apart from the amount: "@" marks a surcharge and its absence a discount. Thus
  // 5.00 gives "06@&000000000000500" and -5.00 gives "06&000000000000500".
  EnviaComando("06" + std::string(DescontoAcrescimo > 0 ? "@" : "") + "&" + Centavos(std::fabs(DescontoAcrescimo)),
               2);
  // Payments follow the subtotal, so the one linked receipt allowed is available again.
  fVinculadoPendente = false;
}

void TVozuECFMecaf::EfetuaPagamento(const std::string& CodFormaPagto, double Valor, const std::string& Observacao,
                                    bool ImprimeVinculado, int32_t /*CodMeioPagamento*/) {
  // The flag is checked before anything is sent, so a refused second linked payment does not reach
  // the printer.
  if (ImprimeVinculado && fVinculadoPendente)
    throw EVozuECFErro("Já existe Forma de Pagamento com \ncomprovante NAO fiscal vinculado pendente. \n"
                       "Impressora: " + ModeloStr + " aceita apenas um \nComprovante não Fiscal Viculado por Cupom.");
  const std::string valor = Centavos(Valor);  // refused before the flag is taken
  if (ImprimeVinculado) fVinculadoPendente = true;

  // Newer firmware gets no observation with a payment.
  std::string obs = EhVersaoNova() ? "" : TiraAcentos(Observacao), tipo;
  // More than 41 characters use type "4" with 80 columns, 2 to 41 use type "2" with 40, and a
  // shorter text is not sent and has no type digit either.
  if (obs.size() > 41) {
    tipo = "4";
    obs = PadRight(obs, 80);
  } else if (obs.size() >= 2) {
    tipo = "2";
    obs = PadRight(obs, 40);
  }
  EnviaComando("07" + CodFormaPagto + valor + tipo + obs, 5);

  // Both amounts are read back from the printer. If more was paid than is due, say 60.00 on 50.00,
  // a second payment of zero follows under the "Dinheiro" method, or under "00" if no method has
  // that name.
  if (GetSubTotal() < GetTotalPago()) {
    std::string dinheiro = "00";
    if (TVozuECFFormaPagamento* f = AchaFPGDescricao("Dinheiro")) dinheiro = f->Indice;
    EnviaComando("07" + dinheiro + Sem15Zeros(), 5);
  }
}

void TVozuECFMecaf::FechaCupom(const std::string& Observacao, int32_t /*IndiceBMP*/) {
  // A blank observation sends none (not one blank line).
  const std::string obs =
      Trim(Observacao).empty() ? "" : vero::foundation::AjustaLinhas(TiraAcentos(Observacao), Colunas, 8, true);
  // The time-out grows by one for each line break in the message. A blank message sends "08S000"
  // and uses 7.
  const int espera = vero::foundation::ContarOcorrencias(obs, "\n") + 7;
  EnviaComando("08S" + campos::Digitos(static_cast<double>(obs.size()), 3, 1) + obs, espera);
  // Reached only if the receipt was closed; when the command raises, the flag keeps its value.
  fVinculadoPendente = false;
}

void TVozuECFMecaf::CancelaCupom(int32_t /*NumCOOCancelar*/) {
  try {
    // The code is recognised by its digits in the exception text, which EnviaComando_ECF includes
    // because 51 has no entry in kErros.
    EnviaComando("14", 18);
  } catch (const EVozuECFErro& e) {
    // Code 51: an open receipt without items; one placeholder item makes it cancellable.
    if (std::string(e.what()).find("51") == std::string::npos) throw;
    // One unit at 0.01 without a discount. If this sale or the second attempt fails, the exception
    // goes to the caller.
    VendeItem("00000", "CUPOM SERA CANCELADO", "NN", 1, 0.01, 0, "", "%", "D", -1);
    EnviaComando("14", 18);
  }
  // Sends nothing unless the printer reports an open report after the cancellation.
  FechaRelatorio();
}

// ---------------------------------------------------------------- non-fiscal receipt

void TVozuECFMecaf::AbreNaoFiscal(const std::string&, const std::string&, const std::string&) {
  EnviaComando("22", 10);
}

void TVozuECFMecaf::RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string& Obs) {
  // The 15 zeros after "&" are an adjustment of zero in the same form SubtotalizaCupom uses.
  EnviaComando("23" + CodCNF + Centavos(Valor) + "&" + Sem15Zeros(), 5);
  // The note is printed as ordinary report text and is cut to two lines: 80 characters at 40
  // columns, 96 at 48.
  if (!Trim(Obs).empty()) LinhaRelatorioGerencial(Obs.substr(0, static_cast<size_t>(std::max(0, 2 * Colunas))));
}

// Nothing is sent for this step, so the arguments have no effect.
void TVozuECFMecaf::SubtotalizaNaoFiscal(double, const std::string&) {}

void TVozuECFMecaf::FechaNaoFiscal(const std::string&, int32_t) { EnviaComando("21", 12); }

void TVozuECFMecaf::CancelaNaoFiscal() { EnviaComando("25", 10); }

// ---------------------------------------------------------------- reports

void TVozuECFMecaf::AbreRelatorioGerencial(int32_t) { EnviaComando("151", 40); }

void TVozuECFMecaf::LinhaRelatorioGerencial(const std::string& Linha, int32_t) {
  // "260" is the command that goes before each piece of text. Linked receipts and the notes of
  // non-fiscal items print through here as well.
  ImprimirLinhaALinha(TiraAcentos(Linha), "260");
}

void TVozuECFMecaf::AbreCupomVinculado(const std::string&, const std::string&, const std::string&, double) {
  EnviaComando("20", 8);
}

void TVozuECFMecaf::LinhaCupomVinculado(const std::string& Linha) { LinhaRelatorioGerencial(Linha); }

void TVozuECFMecaf::FechaRelatorio() {
  // Any of the low three bits means something is open. The test makes the call harmless when
  // nothing is, which CancelaCupom relies on; an unreadable register also counts as nothing open.
  if ((ByteRelatorio() & 0x07) != 0) EnviaComando("21", 12);
}

// The same command with "1" at the end is what opens a management report in
// AbreRelatorioGerencial.
void TVozuECFMecaf::LeituraX() { EnviaComando("150", 40); }

// The date passed in is not sent to the printer.
void TVozuECFMecaf::ReducaoZ(TDateTime) { EnviaComando("160", 40); }

// ---------------------------------------------------------------- fiscal memory

namespace {
int32_t DiasEntre(TDateTime AInicial, TDateTime AFinal) {
  // The absolute value keeps the time-out from shrinking when the dates are given in reverse. The
  // result is used for waiting times only.
  return static_cast<int32_t>(std::llabs(DaysBetween(AFinal, AInicial)));
}
}  // namespace

void TVozuECFMecaf::LeituraMemoriaFiscal(int32_t ReducaoInicial, int32_t ReducaoFinal, bool) {
  // The time-out allows one more for each reduction: 10 to 30 gives 20 + 400 = 420.
  EnviaComando("18" + IntToStrZero(ReducaoInicial, 4) + IntToStrZero(ReducaoFinal, 4),
               ReducaoFinal - ReducaoInicial + 400);
}

void TVozuECFMecaf::LeituraMemoriaFiscal(TDateTime DataInicial, TDateTime DataFinal, bool) {
  EnviaComando("17" + FormatDateTime("ddmmyy", DataInicial) + FormatDateTime("ddmmyy", DataFinal),
               DiasEntre(DataInicial, DataFinal) + 400);
}

void TVozuECFMecaf::LeituraSerial(const std::string& ACmd, int32_t ATimeOut, TStringList& Linhas) {
  // Cleared before the command, so if it raises the caller has an empty list and not the lines of
  // an earlier reading.
  Linhas.Clear();
  // NUL characters in the answer are turned into blanks before the text is split into lines.
  Linhas.SetText(LimpaStr(EnviaComando(ACmd, ATimeOut)));
}

void TVozuECFMecaf::LeituraMemoriaFiscalSerial(int32_t ReducaoInicial, int32_t ReducaoFinal, TStringList& Linhas,
                                               bool) {
  // Commands 37 and 36 return the reading as text, while 18 and 17 are the counterparts without a
  // text result. The time-out here starts from 60 instead of 400.
  LeituraSerial("37" + IntToStrZero(ReducaoInicial, 4) + IntToStrZero(ReducaoFinal, 4),
                ReducaoFinal - ReducaoInicial + 60, Linhas);
}

void TVozuECFMecaf::LeituraMemoriaFiscalSerial(TDateTime DataInicial, TDateTime DataFinal, TStringList& Linhas,
                                               bool) {
  LeituraSerial("36" + FormatDateTime("ddmmyy", DataInicial) + FormatDateTime("ddmmyy", DataFinal),
                DiasEntre(DataInicial, DataFinal) + 60, Linhas);
}

// ---------------------------------------------------------------- drawer, clock, rounding, cheque

void TVozuECFMecaf::AbreGaveta() {
  Dormir(300);
  // The escape ends after 14 because "P" is no hexadecimal digit; a digit or a letter from A to F
  // in that place would be absorbed into it.
  EnviaComando("240\x14P");
}

// Toggles: the present setting is read from the status first, and the opposite one is sent.
void TVozuECFMecaf::MudaHorarioVerao() { MudaHorarioVerao(!GetHorarioVerao()); }

void TVozuECFMecaf::MudaHorarioVerao(bool EHorarioVerao) {
  EnviaComando(std::string("27") + (EHorarioVerao ? "+" : "-"), 3);
}

void TVozuECFMecaf::MudaArredondamento(bool Arredondar) { EnviaComando(std::string("50") + (Arredondar ? "1" : "0")); }

void TVozuECFMecaf::ImprimeCheque(const std::string& /*Banco*/, double Valor, const std::string& Favorecido,
                                  const std::string& Cidade, TDateTime Data, const std::string& Observacao) {
  // Favoured party and city have fixed widths of 80 and 20. The observation comes last in the
  // command and so needs no padding; it is only cut to 160.
  const std::string favorecido = PadRight(Favorecido, 80), cidade = PadRight(Cidade, 20);
  const std::string obs = TiraAcentos(Observacao.substr(0, 160));
  const std::string valor = Centavos(Valor);
  // The layout contains no NUL, so building the string from a literal keeps all of its bytes.
  static const std::string kLayout = "\x24\x4B\x48\x0A\x24\x0A\x24\x24\x28\x24\x24\x4B";
  // The amount has been converted by now, so one that does not fit is refused before either cheque
  // command is sent. This command must be accepted before the data follows.
  EnviaComando("011");
  EnviaComando("02" + kLayout + valor + favorecido + cidade + "1" + FormatDateTime("ddmmyy", Data) + obs, 10);
}

void TVozuECFMecaf::CancelaImpressaoCheque() { EnviaComando("04"); }

}  // namespace vero::fiscal_printer
