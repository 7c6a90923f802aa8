// The Epson driver's documents: fiscal receipt, non-fiscal receipt, linked
// receipt, management report, X and Z readings and the small device
// operations.

#include <chrono>
#include <cmath>
#include <thread>

#include "fiscal_printer/base/EcfOwner.h"
#include "fiscal_printer/base/VozuECFErro.h"
#include "fiscal_printer/drivers/VozuECFEpsonDriver.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/runtime/StringList.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using vero::foundation::AjustaLinhas;

namespace {

// Characters ABegin (0-based) to ABegin+ALen of a text, empty past its end.
std::string Trecho(const std::string& s, size_t ABegin, size_t ALen) {
  // substr throws when its start lies past the end of the text, so the test has to come first. An
  // address of 60 characters gives 40 in the first piece and 20 in the second; one of 25 leaves
  // the second piece empty.
  return ABegin < s.size() ? s.substr(ABegin, ALen) : std::string();
}

void Espera(int32_t AMs) { std::this_thread::sleep_for(std::chrono::milliseconds(AMs)); }

// The lines of a wrapped text, without the line feeds.
std::vector<std::string> Linhas(const std::string& ATexto, int32_t AColunas) {
  std::vector<std::string> r;
  const std::string t = AjustaLinhas(ATexto, AColunas);
  size_t ini = 0;
  // Cuts at each line feed and keeps blank lines in the middle of the text. What follows the last
  // line feed counts only when it is not empty, so "a\nb\n" gives two lines and not three.
  for (size_t lf = t.find('\n'); lf != std::string::npos; lf = t.find('\n', ini)) {
    r.push_back(t.substr(ini, lf - ini));
    ini = lf + 1;
  }
  if (ini < t.size()) r.push_back(t.substr(ini));
  return r;
}

}  // namespace

// The extension tells where the consumer goes on the paper: the opening methods pass 0001 and
// FechaCupom passes 0002. The address travels as two pieces of 40 characters and anything longer
// is dropped. Marking the consumer as sent is left to the caller.
void TVozuECFEpson::BlocoConsumidor(const std::string& AExtensao) {
  TVozuECFConsumidor& c = Consumidor();
  Prepara("0A20", AExtensao);
  EpsonComando.AddParamString(c.Documento.substr(0, 20));
  EpsonComando.AddParamString(c.Nome.substr(0, 30));
  EpsonComando.AddParamString(Trecho(c.Endereco, 0, 40));
  EpsonComando.AddParamString(Trecho(c.Endereco, 40, 40));
  Envia();
}

void TVozuECFEpson::EnviaLinhasObservacao(const std::string& Observacao) {
  if (Trim(Observacao).empty()) return;
  std::vector<std::string> linhas = Linhas(Observacao, Colunas);
  // Eight parameters go out whatever the length of the text: three lines are filled up with five
  // empty ones, and everything from the ninth line on is dropped.
  linhas.resize(8);
  Prepara("0A22");
  for (const auto& l : linhas) EpsonComando.AddParamString(l);
  Envia();
}

// ---------------------------------------------------------------- fiscal receipt

void TVozuECFEpson::AbreCupom() {
  // The consumer block has to reach the printer before the 0A01 that opens the receipt.
  if (Consumidor().GetAtribuido()) BlocoConsumidor("0001");
  Prepara("0A01");
  EpsonComando.AddParamString("");
  EpsonComando.AddParamString("");
  Envia();
  Consumidor().SetEnviado(true);
  // Reached only when Envia did not throw, so a refused opening leaves the subtotal mark and the
  // paid total as they were.
  ZeraCache(true);
  Subtotalizado = false;
  TotalPagoAcumulado = 0;
}

void TVozuECFEpson::VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaECF,
                              double Qtd, double ValorUnitario, double ValorDescontoAcrescimo,
                              const std::string& Unidade, const std::string& TipoDescontoAcrescimo,
                              const std::string& DescontoAcrescimo, int32_t) {
  // The code is cut to 14 characters before the filter, so removed characters use up room:
  // "AB-1234567890123" is cut to "AB-12345678901" and ends with 13. The unit works the other way
  // round, filter first and cut to 3 afterwards, so "K.G" still gives "KG".
  const std::string codigo = vero::foundation::OnlyAlphaNum(Codigo.substr(0, 14));
  const std::string unidade = Trim(vero::foundation::OnlyAlphaNum(Unidade).substr(0, 3));
  const std::string descricao = Descricao.substr(0, 233);
  // The item command depends on EhFBIII, which LerInfoInicial sets from the submodel. The other
  // printers get 0A02 and also have ArredondaItemMFD switched off in the driver itself, so the
  // change outlasts this sale.
  if (!EhFBIII) {
    // These printers cut the item total instead of rounding it.
    ArredondaItemMFD = false;
    Prepara("0A02");
  } else {
    Prepara("0A12");
  }
  EpsonComando.AddParamString(codigo);
  EpsonComando.AddParamString(descricao);
  EpsonComando.AddParamDouble(Qtd, DecimaisQtd());
  EpsonComando.AddParamString(unidade);
  EpsonComando.AddParamDouble(ValorUnitario, DecimaisPreco());
  EpsonComando.AddParamString(AliquotaECF);
  // Parameters are positional, so these four must stay at the end. They tell the printer how many
  // decimals the quantity and price above were written with and whether to round the item total;
  // 0A02 gets none of them.
  if (EhFBIII) {
    EpsonComando.AddParamInteger(DecimaisQtd());
    EpsonComando.AddParamInteger(DecimaisPreco());
    EpsonComando.AddParamBool(ArredondaItemMFD);
    EpsonComando.AddParamString("N");
  }
  Envia();
  ZeraCache(true);
  // A new item changes what is owed, so an earlier subtotal no longer holds and the sum of
  // payments starts again from zero.
  Subtotalizado = false;
  TotalPagoAcumulado = 0;
  Informa("NumUltItem", 0);
  // The adjustment is a second command, sent once the item is already on the receipt, so an error
  // in it comes back with the item sold. Item number 0 is passed for the item just sold. Zero or
  // negative values send nothing.
  if (ValorDescontoAcrescimo > 0)
    DescontoAcrescimoItemAnterior(ValorDescontoAcrescimo, DescontoAcrescimo, TipoDescontoAcrescimo, 0);
}

void TVozuECFEpson::DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo, const std::string& DescontoAcrescimo,
                                                  const std::string& TipoDescontoAcrescimo, int32_t NumItem) {
  // Only "D" means a discount, and any other text is a surcharge; only "%" means a percentage, and
  // any other text is an amount. A surcharge by amount therefore becomes extension 0005, or 0011
  // on an FBIII.
  const bool desconto = DescontoAcrescimo == "D";
  const bool percentual = TipoDescontoAcrescimo == "%";
  if (!EhFBIII) {
    Prepara("0A04", percentual ? (desconto ? "0000" : "0001") : (desconto ? "0004" : "0005"));
  } else {
    Prepara("0A07", percentual ? (desconto ? "0000" : "0001") : (desconto ? "0010" : "0011"));
    // Only 0A07 carries an item number. The 0A04 of the other printers has no place for it, so
    // NumItem has no effect there.
    EpsonComando.AddParamInteger(NumItem);
  }
  EpsonComando.AddParamDouble(ValorDescontoAcrescimo, 2);
  Envia();
  ZeraCache(false);
  Informa("SubTotal", 0);
  Subtotalizado = false;
}

void TVozuECFEpson::SubtotalizaCupom(double DescontoAcrescimo, const std::string&) {
  TotalPagoAcumulado = 0;
  // The sign picks the extension and the amount goes out without it: -5 becomes 0006 with 5.00,
  // and 5 becomes 0007 with 5.00. Zero sends nothing to the printer, yet the receipt is still
  // marked as subtotalled below.
  if (DescontoAcrescimo != 0) {
    Prepara("0A04", DescontoAcrescimo < 0 ? "0006" : "0007");
    EpsonComando.AddParamDouble(std::fabs(DescontoAcrescimo), 2);
    Envia();
    ZeraCache(true);
    Informa("SubTotal", 0);
  }
  Subtotalizado = true;
}

void TVozuECFEpson::EfetuaPagamento(const std::string& CodFormaPagto, double Valor, const std::string& Observacao,
                                    bool, int32_t) {
  Prepara("0A05");
  EpsonComando.AddParamString(CodFormaPagto);
  EpsonComando.AddParamDouble(Valor, 2);
  // The note fills two lines of 40 characters; from the 81st character on it is lost.
  EpsonComando.AddParamString(Trecho(Observacao, 0, 40));
  EpsonComando.AddParamString(Trecho(Observacao, 40, 40));
  Envia();
  // Counted only after the printer took the payment. Each value is rounded to cents before it is
  // added, so fractions of a cent do not pile up over several payments.
  TotalPagoAcumulado += vero::foundation::ArredondarABNT(Valor, 2);
  ZeraCache(true);
  Informa("TotalAPagar", 0);
  Informa("TotalTroco", 1);
}

void TVozuECFEpson::FechaCupom(const std::string& Observacao, int32_t) {
  // A consumer not yet marked as sent goes into the foot of the receipt, before the closing
  // command. The mark is set only when the block went through.
  if (!Consumidor().GetEnviado()) {
    try {
      BlocoConsumidor("0002");
      Consumidor().SetEnviado(true);
    } catch (const std::exception&) {
      // the receipt closes without the consumer lines
    }
  }
  // The free text and the PAF lines must both precede 0A06, because that command ends the receipt.
  EnviaLinhasObservacao(Observacao);
  EnviaLinhasPAF();
  Prepara("0A06", "0001");
  Envia();
  ZeraCache(true);
  Subtotalizado = false;
  TotalPagoAcumulado = 0;
  Informa("NumCCF", 0);
  Informa("TotalPago", 1);
  Informa("TotalTroco", 2);
}

void TVozuECFEpson::CancelaCupom(int32_t NumCOOCancelar) {
  // The cached state is dropped before the command and not after it, so the handler below, which
  // asks GetEstado, does not judge by values read before the cancellation.
  ZeraCache(true);
  Subtotalizado = false;
  TotalPagoAcumulado = 0;
  try {
    Prepara("0A18", "0008");
    EpsonComando.AddParamInteger(1);
    Envia();
    TotalPagoAcumulado = 0;
    Informa("SubTotal", 0);
    Informa("ValorCancelado", 1);
  } catch (const std::exception& e) {
    // Printer codes are found by looking into the exception text, where VerificaRetorno writes
    // them. Changing that message would switch off this branch and the similar tests in the other
    // methods.
    if (ContainsText(e.what(), "0A15")) {
      // The linked receipts go first.
      EstornaCCD(true);
      // Starts over from the top once the linked receipts have been reversed; this second call
      // does the cancelling and its errors go straight to the caller.
      CancelaCupom(NumCOOCancelar);
      return;
    }
    if (GetEstado() == TVozuECFEstado::estRelatorio) {
      // With a report open there is no receipt to cancel, so closing the report counts as success.
      // If that fails too, the caller gets the text of the first error, as an EVozuECFErro, and
      // not that of the failed closing.
      const std::string primeira = e.what();
      try {
        FechaRelatorio();
      } catch (const std::exception&) {
        throw EVozuECFErro(primeira);
      }
      return;
    }
    throw;
  }
}

void TVozuECFEpson::CancelaItemVendido(int32_t NumItem) {
  // The extension of 0A18 says what is undone: 0004 an item, 0008 the whole receipt, 0000 an
  // item's discount and 0001 its surcharge. The non-fiscal 0E18 uses 0004 and 0008 in the same
  // way.
  Prepara("0A18", "0004");
  EpsonComando.AddParamInteger(NumItem);
  Envia();
  ZeraCache(true);
  Informa("SubTotal", 0);
  Informa("ValorCancelado", 1);
}

void TVozuECFEpson::CancelaDescontoAcrescimoItem(int32_t NumItem, const std::string& TipoAcrescimoDesconto) {
  Prepara("0A18", TipoAcrescimoDesconto == "D" ? "0000" : "0001");
  EpsonComando.AddParamInteger(NumItem);
  Envia();
  ZeraCache(true);
  Informa("SubTotal", 0);
  Informa("ValorCancelado", 1);
}

// ---------------------------------------------------------------- non-fiscal receipt

void TVozuECFEpson::NaoFiscalCompleto(const std::string& CodCNF, double Valor, const std::string& CodFormaPagto,
                                      const std::string& Obs, int32_t IndiceBMP) {
  // Every step goes through the owner when there is one and straight to this driver otherwise. All
  // steps must take the same route, the cancellation in the handler included.
  EcfOwner* dono = Dono();
  const auto Abre = [&] { dono ? dono->AbreNaoFiscal("", "", "") : AbreNaoFiscal(); };
  const auto Fecha = [&](const std::string& o) { dono ? dono->FechaNaoFiscal(o, IndiceBMP) : FechaNaoFiscal(o, IndiceBMP); };
  // Stands outside the try on purpose: when the opening fails there is no receipt to cancel.
  Abre();
  try {
    dono ? dono->RegistraItemNaoFiscal(CodCNF, Valor, "") : RegistraItemNaoFiscal(CodCNF, Valor);
    dono ? dono->SubtotalizaNaoFiscal(0, "") : SubtotalizaNaoFiscal(0);
    try {
      dono ? dono->EfetuaPagamentoNaoFiscal(CodFormaPagto, Valor, "", false)
           : EfetuaPagamentoNaoFiscal(CodFormaPagto, Valor);
    } catch (const std::exception&) {
      // some printers take the payment with the item
    }
    try {
      Fecha(Obs);
    } catch (const std::exception& e) {
      // Only code 0A27 earns a second closing, this time without text. Any other error, or a
      // failure of the second attempt, reaches the outer handler and cancels the receipt.
      if (!ContainsText(e.what(), "0A27")) throw;
      Fecha("");  // the printer refuses the promotional lines here
    }
  } catch (...) {
    // An error while cancelling is swallowed so that the rethrow below reports the failure that
    // started it all.
    try {
      dono ? dono->CancelaNaoFiscal() : CancelaNaoFiscal();
    } catch (...) {
    }
    throw;
  }
}

void TVozuECFEpson::AbreNaoFiscal(const std::string& CPF_CNPJ, const std::string& Nome, const std::string& Endereco) {
  // The arguments replace the consumer only when a document number is given; a name or address
  // without one is ignored, and a consumer assigned earlier is still used.
  if (!Trim(CPF_CNPJ).empty()) Consumidor().AtribuiConsumidor(CPF_CNPJ, Nome, Endereco);
  if (Consumidor().GetAtribuido()) BlocoConsumidor("0001");
  Prepara("0E01");
  EpsonComando.AddParamString("");
  Envia();
  ZeraCache(true);
}

void TVozuECFEpson::RegistraItemNaoFiscal(const std::string& CodCNF, double Valor, const std::string&) {
  Prepara("0E15");
  EpsonComando.AddParamString(CodCNF);
  EpsonComando.AddParamDouble(Valor, 2);
  Envia();
  TotalPagoAcumulado = 0;
  ZeraCache(true);
}

void TVozuECFEpson::SubtotalizaNaoFiscal(double DescontoAcrescimo, const std::string&) {
  TotalPagoAcumulado = 0;
  // Unlike the fiscal subtotal, zero ends the method here, with only the paid total reset.
  if (DescontoAcrescimo == 0) return;
  Prepara("0E16", DescontoAcrescimo < 0 ? "0006" : "0007");
  EpsonComando.AddParamDouble(std::fabs(DescontoAcrescimo), 2);
  Envia();
  ZeraCache(true);
  Informa("SubTotal", 0);
}

void TVozuECFEpson::EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagto, double Valor,
                                             const std::string& Observacao, bool) {
  Prepara("0E1A");
  EpsonComando.AddParamString(CodFormaPagto);
  EpsonComando.AddParamDouble(Valor, 2);
  EpsonComando.AddParamString(Trecho(Observacao, 0, 40));
  EpsonComando.AddParamString(Trecho(Observacao, 40, 40));
  Envia();
  TotalPagoAcumulado += vero::foundation::ArredondarABNT(Valor, 2);
  ZeraCache(true);
  Informa("TotalAPagar", 0);
  Informa("TotalTroco", 1);
}

void TVozuECFEpson::FechaNaoFiscal(const std::string& Observacao, int32_t) {
  EnviaLinhasObservacao(Observacao);
  EnviaLinhasPAF();
  Prepara("0E06", "0001");
  Envia();
  ZeraCache(true);
}

void TVozuECFEpson::CancelaNaoFiscal() {
  Prepara("0E18", "0008");
  EpsonComando.AddParamInteger(1);
  Envia();
  ZeraCache(true);
  Informa("SubTotal", 0);
  Informa("ValorCancelado", 1);
}

void TVozuECFEpson::CancelaItemNaoFiscal(int32_t NumItem) {
  Prepara("0E18", "0004");
  EpsonComando.AddParamInteger(NumItem);
  Envia();
}

void TVozuECFEpson::Suprimento(double Valor, const std::string& Obs, const std::string& DescricaoCNF,
                               const std::string& DescricaoFPG, int32_t IndiceBMP) {
  // Case and outer blanks do not matter in the comparison: " suprimento " also becomes "FUNDO DE
  // TROCO". Any other description is passed on exactly as it came.
  const std::string d = UpperCase(Trim(DescricaoCNF)) == "SUPRIMENTO" ? "FUNDO DE TROCO" : DescricaoCNF;
  TVozuECFClass::Suprimento(Valor, Obs, d, DescricaoFPG, IndiceBMP);
}

int32_t TVozuECFEpson::EstornaCCD(bool Todos) {
  // Returns 0 without sending anything unless the last document was a linked receipt.
  if (GetTipoUltimoDocumento() != TVozuECFTipoDocumento::docCCD) return 0;
  Prepara("0907");
  Envia();
  // Both bounds come from the answer to 0907 and have to be taken before the loop, whose commands
  // bring answers of their own.
  int64_t ultimo = NumeroCampo(0);
  const int64_t primeiro = NumeroCampo(12);
  int32_t estornos = 0;
  while (primeiro < ultimo) {
    Prepara("0E30", "0001");
    EpsonComando.AddParamString("");
    EpsonComando.AddParamString("");
    EpsonComando.AddParamString("");
    EpsonComando.AddParamInteger(ultimo);
    Envia();
    // The reversal is itself a document that stays open, so it is closed before the next one
    // begins.
    FechaRelatorio();
    ++estornos;
    --ultimo;
    if (!Todos) break;
  }
  return estornos;
}

// ---------------------------------------------------------------- reports and readings

void TVozuECFEpson::AbreRelatorioGerencial(int32_t Indice) {
  Prepara("0E01", "0004");
  // Report numbers start at 1; zero or a negative index selects the first report.
  EpsonComando.AddParamInteger(std::max<int32_t>(Indice, 1));
  Envia();
  ZeraCache(true);
}

void TVozuECFEpson::LinhaRelatorioGerencial(const std::string& Linha, int32_t) {
  // Each wrapped line is a command of its own. When one fails, the lines before it are already on
  // paper and those after it are not sent.
  for (const auto& l : Linhas(Linha, Colunas)) {
    try {
      Prepara("0E02");
      EpsonComando.AddParamString(l);
      Envia();
    } catch (const std::exception& e) {
      // A document full of lines is closed before the error is reported.
      if (ContainsText(e.what(), "0E01")) FechaRelatorio();
      throw;
    }
  }
}

void TVozuECFEpson::LinhaCupomVinculado(const std::string& Linha) { LinhaRelatorioGerencial(Linha, 0); }

void TVozuECFEpson::AbreCupomVinculado(const std::string&, const std::string& CodFormaPagto, const std::string&,
                                       double Valor) {
  // Asked before anything is sent, so an unknown payment form gives a clear message and opens no
  // document.
  if (!AchaFPGIndice(CodFormaPagto))
    throw EVozuECFErro("Forma de Pagamento: " + CodFormaPagto + " não foi cadastrada.");
  Prepara("0E30");
  EpsonComando.AddParamString(CodFormaPagto);
  EpsonComando.AddParamDouble(Valor, 2);
  EpsonComando.AddParamInteger(1);
  EpsonComando.AddParamString("");
  Envia();
  ZeraCache(true);
}

void TVozuECFEpson::FechaRelatorio() {
  try {
    // Closes only what is open. Without a report nothing is sent, which lets recovery code call
    // this without checking the state; the cache is dropped in either case.
    if (GetEstado() == TVozuECFEstado::estRelatorio) {
      EnviaLinhasPAF();
      Prepara("0E06", "0001");
      Envia();
    }
  } catch (...) {
    ZeraCache(true);
    throw;
  }
  ZeraCache(true);
}

void TVozuECFEpson::LeituraX() {
  // A printer waiting for its opening X reading takes 0805 instead of the ordinary 0802.
  Prepara(GetEstado() == TVozuECFEstado::estRequerX ? "0805" : "0802");
  // In seconds, and only a lower limit: EnviaComando_ECF uses it when it exceeds the driver's own
  // time-out.
  EpsonComando.TimeOut = TempoInicioMsg + 2;
  Envia();
  ZeraCache(true);
}

void TVozuECFEpson::LeituraXSerial(TStringList& Linhas) {
  Prepara("0802", "0001");
  Envia();
  Espera(200);
  Linhas.Clear();
  // Text starts at the third parameter and the second one says whether more follows: with "S" the
  // next block is asked for with extension 0003. The size test protects the read of Params[1].
  while (EpsonResposta.Params.size() > 1) {
    for (size_t i = 2; i < EpsonResposta.Params.size(); ++i) Linhas.Add(EpsonResposta.Params[i]);
    if (EpsonResposta.Params[1] != "S") break;
    try {
      Prepara("0802", "0003");
      Envia();
    } catch (const std::exception&) {
      // A failure between blocks ends the reading quietly and the caller keeps the lines received
      // so far. Only an error in the first command is passed on.
      break;
    }
  }
}

void TVozuECFEpson::ReducaoZ(TDateTime DataHora) {
  if (DataHora != 0) {
    // The printer accepts its own clock give or take five minutes.
    const TDateTime relogio = GetDataHora();
    // A time too far from the clock is moved to the nearest limit and not refused: with the clock
    // at 18:00, a request for 18:20 becomes 18:05.
    DataHora = std::clamp(DataHora, IncMinute(relogio, -5), IncMinute(relogio, 5));
  }
  try {
    Prepara("0801", DataHora != 0 ? "0001" : "0000");
    EpsonComando.TimeOut = TempoInicioMsg + 30;
    // Date and time are always two parameters, empty when no date is given, to keep the shape of
    // the command.
    if (DataHora != 0) {
      EpsonComando.AddParamDateTime(DataHora, 'D');
      EpsonComando.AddParamDateTime(DataHora, 'H');
    } else {
      EpsonComando.AddParamString("");
      EpsonComando.AddParamString("");
    }
    Envia();
  } catch (const std::exception& e) {
    // These two codes lead to another try without a date, which leaves the time to the printer.
    // Code 0102 instead means cancelling the receipt first and repeating with the same date,
    // checked against the clock once more.
    if (ContainsText(e.what(), "0107") || ContainsText(e.what(), "0503")) {
      ReducaoZ(0);
    } else if (ContainsText(e.what(), "0102")) {
      CancelaCupom();
      ReducaoZ(DataHora);
    } else {
      throw;
    }
  }
  ZeraCache(true);
}

// ---------------------------------------------------------------- device

void TVozuECFEpson::AbreGaveta() {
  Prepara("0707");
  Envia();
  Prepara("0707", "0001");
  Envia();
}

void TVozuECFEpson::PulaLinhas(int32_t NumLinhas) {
  Prepara("0701");
  // Zero does not mean no feed: it stands for the configured gap between receipts.
  EpsonComando.AddParamInteger(NumLinhas == 0 ? LinhasEntreCupons : NumLinhas);
  Envia();
}

void TVozuECFEpson::CortaPapel(bool) {
  Prepara("0702");
  Envia();
  Espera(100);
}

void TVozuECFEpson::MudaHorarioVerao() { MudaHorarioVerao(!GetHorarioVerao()); }

void TVozuECFEpson::MudaHorarioVerao(bool) {
  // The printer toggles; the wanted value is not sent.
  Prepara("0510");
  Envia();
}

void TVozuECFEpson::IdentificaOperador(const std::string& Nome) {
  std::string atual;
  try {
    // When the current operator cannot be read the name counts as unknown and is sent anyway.
    atual = UpperCase(Trim(Campo0("0551")));
  } catch (const std::exception&) {
    atual.clear();
  }
  // Leaving early for the same operator also saves the wait at the end.
  if (atual == UpperCase(Trim(Nome))) return;
  try {
    Prepara("0550", "0001");
    EpsonComando.AddParamString(Nome.substr(0, 20));
    Envia();
  } catch (const std::exception&) {
    // A refused name is not reported; the method simply ends with the old operator in place.
    return;
  }
  // The printer is busy until it answers counters again; a printer that
  // never does is a time-out, not a hang.
  const auto limite = TVozuECFRelogio::now() + std::chrono::seconds(std::max<int32_t>(TimeOut(), 1));
  for (;;) {
    try {
      // The cache goes first, or a counter kept from before the change could pass for a sign of
      // life.
      ZeraCache(false);
      if (!GetNumCupom().empty()) return;
    } catch (const std::exception&) {
      // still working
    }
    // Tested outside the try above, which would otherwise swallow the time-out as one more failed
    // attempt. The limit is at least one second and the counter is asked for about every 100 ms.
    if (TVozuECFRelogio::now() >= limite)
      throw EVozuECFTimeOut("Impressora " + ModeloStr + " não respondeu após identificar o operador");
    Espera(100);
  }
}

void TVozuECFEpson::CorrigeEstadoErro(bool ReducaoZ) {
  TVozuECFClass::CorrigeEstadoErro(ReducaoZ);
  // The base class tries first, and 0210 is sent only when the printer is still not free. The
  // cache is dropped at the end so that the next question about the state is not answered with the
  // old one.
  if (GetEstado() != TVozuECFEstado::estLivre) {
    try {
      Prepara("0210");
      Envia();
      Espera(500);
    } catch (const std::exception&) {
      // nothing more to try
    }
  }
  ZeraCache(true);
}

}  // namespace vero::fiscal_printer
