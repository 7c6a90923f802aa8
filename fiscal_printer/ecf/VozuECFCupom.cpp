// The fiscal receipt: open, sell, discount, cancel items, subtotal, pay,
// close and cancel, each through the component's operation frame.

#include <cmath>

#include "fiscal_printer/base/VozuECFMascaraItem.h"
#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/ecf/VozuECFFormato.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilMath.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using namespace formato;
using vero::foundation::AjustaLinhas;
using vero::foundation::ArredondarABNT;
using vero::foundation::ArredondarPrecisao;
using vero::foundation::ChangeLineBreak;
using vero::foundation::FormatFloatBr;
using vero::foundation::Poem_Zeros;

namespace {

// The printer's truncation of an amount to cents.
double TruncaCentavos(double AValor) { return static_cast<double>(ArredondarPrecisao(AValor * 100)) / 100; }

// An empty string yields '\0', which matches none of the codes compared against it, so callers
// need no separate empty test.
char Primeiro(const std::string& s) { return s.empty() ? '\0' : s.front(); }

// Callers fill in the defaults "D" and "%" and convert DescontoAcrescimo to upper case first; an
// empty or lower-case code reaching this point is refused.
void ValidaCodigosDescAcres(const std::string& DescontoAcrescimo, const std::string& TipoDescontoAcrescimo) {
  const char da = Primeiro(DescontoAcrescimo);
  if (da != 'A' && da != 'D')
    throw EVozuECFCMDInvalido("DescontoAcrescimo deve ser \"A\"-Acrescimo, ou \"D\"-Desconto");
  const char tipo = Primeiro(TipoDescontoAcrescimo);
  if (tipo != '%' && tipo != '$')
    throw EVozuECFCMDInvalido("TipoDescontoAcrescimo deve ser \"%\"-Porcentagem, ou \"$\"-Valor");
}

}  // namespace

// The checks, the before event and the identification steps come ahead of the printer command; the
// memo, the RFD record and the after event follow it. Keep that order, since the later steps
// record a receipt that the command has opened.
void TVozuECF::AbreCupom(const std::string& CPF_CNPJ, const std::string& Nome, const std::string& Endereco,
                         bool ModoPreVenda) {
  SetComandoLOG("AbreCupom( " + CPF_CNPJ + ", " + Nome + ", " + Endereco + " )");
  if (RFDAtivo()) fRFD->VerificaParametros();
  NumSerieAAC.clear();
  VerificaGTAAC();

  if (OnAntesAbreCupom) OnAntesAbreCupom(CPF_CNPJ, Nome, Endereco);
  // The document number decides: with a blank CPF_CNPJ, Nome and Endereco are not stored for the
  // footer, although the events still receive them.
  if (!Trim(CPF_CNPJ).empty()) IdentificaConsumidor(CPF_CNPJ, Nome, Endereco);
  if (IdentificarOperadorPendente) {
    // A failure to identify the operator is swallowed, so it does not stop the receipt from
    // opening.
    try {
      IdentificaOperador(Operador());
    } catch (...) {
    }
  }
  // The error event is tied to the printer command alone. An exception from the checks above does
  // not pass through Guardado.
  Guardado(OnErrorAbreCupom, [&] {
    // The pre-sale choice travels to the driver through this field, and SubtotalizaCupom sets it
    // back to false.
    fECF->AbreCupomOpcao = ModoPreVenda;
    fECF->AbreCupom();
  });

  if (MemoAssigned()) {
    MemoOperacao = "abrecupom";
    MemoInicializaCupom();
    if (!Trim(CPF_CNPJ).empty()) {
      MemoAdicionaLinha(LeftStr("CPF/CNPJ Consumidor: " + CPF_CNPJ, MemoColunas));
      MemoAdicionaLinha("<hr>");
    }
    MemoTitulo(fModelo == TVozuECFModelo::ecfNaoFiscal ? "CUPOM NAO FISCAL" : "CUPOM FISCAL");
    MemoAdicionaLinha(MemoCabecalhoItem);
  }
  if (RFDAtivo()) fRFD->AbreCupom();
  if (OnDepoisAbreCupom) OnDepoisAbreCupom(CPF_CNPJ, Nome, Endereco);
}

// Passes the data to the consumer record, which FechaCupom reads when it builds the footer. Name
// and address are stored in the printer's code page, so FechaCupom decodes them before writing
// them to the memo.
void TVozuECF::IdentificaConsumidor(const std::string& CPF_CNPJ, const std::string& Nome,
                                    const std::string& Endereco) {
  const std::string endereco = CodificarPaginaDeCodigoECF(Endereco);
  const std::string nome = CodificarPaginaDeCodigoECF(Nome);
  fECF->Consumidor().AtribuiConsumidor(CPF_CNPJ, nome, endereco);
}

void TVozuECF::TestaPodeAbrirCupom() {
  SetComandoLOG("TestaPodeAbrirCupom");
  fECF->TestaPodeAbrirCupom();
}

void TVozuECF::LegendaInmetroProximoItem() {
  SetComandoLOG("LegendaInmetroProximoItem");
  fECF->LegendaInmetroProximoItem();
}

// Arguments are normalised first, then logged, validated, sent to the printer, and last copied to
// the memo, the after event and the RFD record. Everything after the printer command reuses the
// normalised values, so the records agree with what was sent.
void TVozuECF::VendeItem(const std::string& Codigo, const std::string& Descricao, const std::string& AliquotaICMSArg,
                         double QtdArg, double ValorUnitarioArg, double ValorDescontoAcrescimo,
                         const std::string& UnidadeArg, const std::string& TipoDescontoAcrescimoArg,
                         const std::string& DescontoAcrescimoArg, int32_t CodDepartamento) {
  const std::string AliquotaICMS = UpperCase(Trim(AliquotaICMSArg));
  std::string DescontoAcrescimo = UpperCase(Trim(DescontoAcrescimoArg));
  if (DescontoAcrescimo.empty()) DescontoAcrescimo = "D";
  const std::string TipoDescontoAcrescimo = TipoDescontoAcrescimoArg.empty() ? "%" : TipoDescontoAcrescimoArg;
  const std::string Unidade = Trim(UnidadeArg).empty() ? "UN" : UnidadeArg;
  // Rounding to the printer's decimals comes before the checks below. With three decimals, a
  // quantity of 0.0004 becomes 0 and is refused instead of being sent as an empty sale.
  double Qtd = ArredondarECF(QtdArg, DecimaisQtd());
  const double ValorUnitario = ArredondarECF(ValorUnitarioArg, DecimaisPreco());

  SetComandoLOG("VendeItem( " + Codigo + " , " + Descricao + " , " + AliquotaICMS + " , " + Num(Qtd) + " , " +
                Num(ValorUnitario) + " , " + Num(ValorDescontoAcrescimo) + " , " + Unidade + " , " +
                TipoDescontoAcrescimo + " , " + DescontoAcrescimo + " , " + IntToStr(CodDepartamento) + " )");
  VerificaAAC();

  // Written as a negated comparison, this also refuses NaN, which a test for Qtd <= 0 would let
  // through.
  if (!(Qtd > 0)) throw EVozuECFCMDInvalido("Quantidade deve ser superior a 0.");
  if (!(ValorUnitario > 0)) throw EVozuECFCMDInvalido("Valor Unitario deve ser superior a 0.");
  if (ValorDescontoAcrescimo < 0) throw EVozuECFCMDInvalido("ValorDescontoAcrescimo deve ser positivo");
  if (AliquotaICMS.empty()) throw EVozuECFCMDInvalido("Aliquota de ICMS não pode ser vazia.");
  ValidaCodigosDescAcres(DescontoAcrescimo, TipoDescontoAcrescimo);

  // A working copy for the lookup, used for the before event and the printer. AliquotaICMS keeps
  // the caller's normalised text, which the memo, the after event and the RFD record need.
  std::string AliquotaECF = AliquotaICMS;
  AchaICMSAliquota(AliquotaECF);

  // Runs only when the driver asks for it and the printer does not round. Qtd can change here, so
  // the later steps must use this variable and not QtdArg.
  if (fECF->ArredondaPorQtd && !Arredonda()) ArredondarPorQtd(Qtd, ValorUnitario, -2);

  if (OnAntesVendeItem)
    OnAntesVendeItem(Codigo, Descricao, AliquotaECF, Qtd, ValorUnitario, ValorDescontoAcrescimo, Unidade,
                     TipoDescontoAcrescimo, DescontoAcrescimo);
  Guardado(OnErrorVendeItem, [&] {
    fECF->VendeItem(Codigo, CodificarPaginaDeCodigoECF(Descricao), AliquotaECF, Qtd, ValorUnitario,
                    ValorDescontoAcrescimo, Unidade, TipoDescontoAcrescimo, DescontoAcrescimo, CodDepartamento);
  });
  AtualizaGTAAC();

  if (MemoAssigned()) {
    MemoOperacao = "vendeitem";
    ++MemoItens;
    // Whole quantities are shown without decimals and others with three: 2 stays a plain 2, while
    // 1.5 is written with the decimals 500.
    const std::string qtdTexto =
        Qtd == std::trunc(Qtd) ? FormatFloat("#######0", Qtd) : FormatFloatBr(Qtd, "###0.000");
    // Two decimals are used when they lose nothing, as with 1.25; a price such as 1.255 is shown
    // with three.
    const std::string vuTexto = ArredondarECF(ValorUnitario, 2) == ValorUnitario
                                    ? FormatFloatBr(ValorUnitario, "###,##0.00")
                                    : FormatFloatBr(ValorUnitario, "##,##0.000");
    // The memo total follows the printer's own mode, rounding or truncating, so that it can match
    // the printed line to the cent.
    double total = Arredonda() ? ArredondarABNT(Qtd * ValorUnitario, 2, 0.00001) : TruncaCentavos(Qtd * ValorUnitario);

    std::string linha = MemoMascaraItem;
    // The untouched mask goes along with the partly filled line on each call. Text already
    // inserted, such as a description, may contain the same letters that mark fields in the mask.
    linha = StuffMascaraItem(linha, MemoMascaraItem, 'I', Poem_Zeros(MemoItens, 3));
    linha = StuffMascaraItem(linha, MemoMascaraItem, 'C', Codigo);
    linha = StuffMascaraItem(linha, MemoMascaraItem, 'D', Descricao);
    linha = StuffMascaraItem(linha, MemoMascaraItem, 'Q', qtdTexto, true);
    linha = StuffMascaraItem(linha, MemoMascaraItem, 'U', Unidade);
    linha = StuffMascaraItem(linha, MemoMascaraItem, 'V', vuTexto);
    linha = StuffMascaraItem(linha, MemoMascaraItem, 'A', AliquotaICMS);
    linha = StuffMascaraItem(linha, MemoMascaraItem, 'T', FormatFloatBr(total, "###,##0.00"), true);
    std::string bloco;
    // Without a positive column count the whole line becomes one piece, which also keeps the step
    // below from being zero. With 48 columns, a line of 100 characters is cut into 48, 48 and 4.
    const size_t largura = MemoColunas > 0 ? static_cast<size_t>(MemoColunas) : linha.size();
    for (size_t i = 0; i < linha.size(); i += largura) bloco += linha.substr(i, largura) + "\r\n";
    MemoAdicionaLinha(bloco);

    if (ValorDescontoAcrescimo > 0) {
      // Both figures are first worked out as a discount, hence negative, and the sign is flipped
      // later for a surcharge. On a total of 50.00, a 10% discount gives -10 and -5.00, and so
      // does a discount of 5.00 given as an amount.
      double porcento = 0, valor = 0;
      if (TipoDescontoAcrescimo == "%") {
        porcento = -ValorDescontoAcrescimo;
        valor = Arredonda() ? -ArredondarECF(ValorDescontoAcrescimo / 100 * total, 2)
                            : -(TruncaCentavos(total * ValorDescontoAcrescimo) / 100);
      } else {
        // A zero total leaves nothing to compare the amount with.
        porcento = total != 0 ? -ArredondarECF(ValorDescontoAcrescimo / total * 100, 2) : 0;
        valor = -ValorDescontoAcrescimo;
      }
      std::string rotulo = "DESCONTO";
      // For a surcharge the signs turn positive, so the same addition below serves both cases:
      // 50.00 becomes 45.00 with a 5.00 discount and 55.00 with a 5.00 surcharge.
      if (Primeiro(DescontoAcrescimo) != 'D') {
        porcento = -porcento;
        valor = -valor;
        rotulo = "ACRESCIMO";
      }
      total = ArredondarECF(total + valor, 2);
      MemoAdicionaLinha("<table width=100%><tr><td align=left>" + rotulo + " " + FormatFloatBr(porcento, "#0.00") +
                        "%</td>" + "<td align=center>" + FormatFloatBr(valor, "##,##0.00") + "</td>" +
                        "<td align=right>" + FormatFloatBr(total, "###,##0.00") + "</td></tr></table>");
    }
  }

  if (OnDepoisVendeItem)
    OnDepoisVendeItem(Codigo, Descricao, AliquotaICMS, Qtd, ValorUnitario, ValorDescontoAcrescimo, Unidade,
                      TipoDescontoAcrescimo, DescontoAcrescimo);

  if (RFDAtivo()) {
    std::string codigo;
    switch (Primeiro(AliquotaICMS)) {
      case 'F': codigo = "F1"; break;
      case 'I': codigo = "I1"; break;
      case 'N': codigo = "N1"; break;
      default: {
        std::string texto = AliquotaICMS;
        TVozuECFAliquota* a = nullptr;
        try {
          a = fECF->AchaICMSAliquota(texto);
        } catch (const EVozuECFErro&) {
          a = nullptr;
        }
        // llround is needed because the product can fall just under the whole number: 0.29 * 100
        // is 28.999... in a double, and a plain cast would give 28.
        if (a)
          codigo = Poem_Zeros(a->Sequencia, 2) + a->Tipo() +
                   Poem_Zeros(static_cast<int64_t>(std::llround(a->Aliquota * 100)), 4);
      }
    }
    // The RFD record takes a signed amount of money, so a percentage is converted first and a
    // discount is made negative: 10% off a 50.00 item is passed as -5.00.
    double valorDA = ValorDescontoAcrescimo;
    if (ValorDescontoAcrescimo > 0) {
      if (TipoDescontoAcrescimo == "%")
        valorDA = ArredondarECF(ArredondarABNT(Qtd * ValorUnitario, 2, 0.00001) * ValorDescontoAcrescimo / 100, 2);
      if (Primeiro(DescontoAcrescimo) == 'D') valorDA = -valorDA;
    }
    fRFD->VendeItem(Codigo, Descricao, Qtd, ValorUnitario, Unidade, valorDA, codigo);
  }
}

void TVozuECF::DescontoAcrescimoItemAnterior(double ValorDescontoAcrescimo, const std::string& DescontoAcrescimoArg,
                                             const std::string& TipoDescontoAcrescimoArg, int32_t NumItem) {
  std::string DescontoAcrescimo = UpperCase(DescontoAcrescimoArg);
  if (DescontoAcrescimo.empty()) DescontoAcrescimo = "D";
  const std::string TipoDescontoAcrescimo = TipoDescontoAcrescimoArg.empty() ? "%" : TipoDescontoAcrescimoArg;

  SetComandoLOG("DescontoAcrescimoItemAnterior( " + Num(ValorDescontoAcrescimo) + " , " + DescontoAcrescimo +
                " , " + TipoDescontoAcrescimo + " , " + IntToStr(NumItem) + " )");
  VerificaAAC();
  // Zero is refused here, unlike in VendeItem, where a zero value simply means that the item has
  // no discount or surcharge.
  if (!(ValorDescontoAcrescimo > 0)) throw EVozuECFCMDInvalido("ValorDescontoAcrescimo deve ser positivo");
  ValidaCodigosDescAcres(DescontoAcrescimo, TipoDescontoAcrescimo);

  fECF->DescontoAcrescimoItemAnterior(ValorDescontoAcrescimo, DescontoAcrescimo, TipoDescontoAcrescimo, NumItem);
  // Only a surcharge leads to a GT update; a discount skips it. SubtotalizaCupom draws the same
  // line with the sign of its value.
  if (DescontoAcrescimo != "D") AtualizaGTAAC();

  if (MemoAssigned()) {
    MemoOperacao = "descontoacrescimoitemanterior";
    MemoAdicionaLinha(std::string(DescontoAcrescimo == "D" ? "DESCONTO" : "ACRESCIMO") + " " +
                      FormatFloatBr(ValorDescontoAcrescimo, "##,##0.00"));
  }
}

void TVozuECF::CancelaDescontoAcrescimoItem(int32_t NumItem, const std::string& TipoAcrescimoDesconto) {
  SetComandoLOG("CancelaDescontoAcrescimoItem");
  VerificaAAC();
  fECF->CancelaDescontoAcrescimoItem(NumItem, TipoAcrescimoDesconto);
}

// The memo and the RFD record are written after the printer command, so they describe a
// cancellation already sent. The memo pads the item number to three digits, so item 7 appears as
// 007.
void TVozuECF::CancelaItemVendido(int32_t NumItem) {
  SetComandoLOG("CancelaItemVendido( " + IntToStr(NumItem) + " )");
  VerificaAAC();
  if (OnAntesCancelaItemVendido) OnAntesCancelaItemVendido(NumItem);
  Guardado(OnErrorCancelaItemVendido, [&] { fECF->CancelaItemVendido(NumItem); });
  if (MemoAssigned()) {
    MemoOperacao = "cancelaitemvendido";
    MemoAdicionaLinha("<b>CANCELADO ITEM:</b> " + Poem_Zeros(NumItem, 3));
  }
  if (RFDAtivo()) fRFD->CancelaItemVendido(NumItem);
  if (OnDepoisCancelaItemVendido) OnDepoisCancelaItemVendido(NumItem);
}

void TVozuECF::CancelaItemVendidoParcial(int32_t NumItem, double Quantidade) {
  SetComandoLOG("CancelaItemVendidoParcial");
  VerificaAAC();
  fECF->CancelaItemVendidoParcial(NumItem, Quantidade);
  if (MemoAssigned()) {
    MemoOperacao = "cancelaitemvendidoparcial";
    MemoAdicionaLinha("<b>CANC PARCIAL DE ITEM:</b> " + Poem_Zeros(NumItem, 3));
  }
}

// One signed value carries both cases: negative for a discount, positive for a surcharge, zero for
// neither.
void TVozuECF::SubtotalizaCupom(double DescontoAcrescimoArg, const std::string& MensagemRodape) {
  const double DescontoAcrescimo = ArredondarECF(DescontoAcrescimoArg, 2);
  // Kept in the object because FechaCupom uses it as the closing text when it is called without an
  // observation.
  fMensagemRodape = QuebrasParaLF(MensagemRodape);
  const std::string log = "SubtotalizaCupom( " + Num(DescontoAcrescimo) + " , " + fMensagemRodape + " )";
  SetComandoLOG(log);
  // Read before the command, while the printer still reports the subtotal without this adjustment.
  // A subtotal of 50.00 with -5.00 gives 45.00 for the memo; reading it afterwards could count the
  // adjustment twice.
  const double memoSubTotal = MemoAssigned() ? Subtotal() + DescontoAcrescimo : 0;
  // The subtotal query may have replaced the command text in the log, so the text for this
  // operation is put back before going on.
  RestauraLog(log);
  VerificaAAC();
  fECF->AbreCupomOpcao = false;

  if (OnAntesSubtotalizaCupom) OnAntesSubtotalizaCupom(DescontoAcrescimo, MensagemRodape);
  Guardado(OnErrorSubtotalizaCupom, [&] { fECF->SubtotalizaCupom(DescontoAcrescimo, fMensagemRodape); });
  if (DescontoAcrescimo > 0) AtualizaGTAAC();
  if (MemoAssigned()) {
    // Stored ahead of MemoSubtotaliza and only after the printer command, so the memo's subtotal
    // does not move before the command has been issued.
    MemoSubTotal = memoSubTotal;
    MemoSubtotaliza(DescontoAcrescimo);
  }
  if (RFDAtivo()) fRFD->SubTotalizaCupom(DescontoAcrescimo);
  if (OnDepoisSubtotalizaCupom) OnDepoisSubtotalizaCupom(DescontoAcrescimo, fMensagemRodape);
}

void TVozuECF::CancelaDescontoAcrescimoSubTotal(char TipoAcrescimoDesconto) {
  SetComandoLOG("CancelaDescontoAcrescimoSubTotal");
  VerificaAAC();
  fECF->CancelaDescontoAcrescimoSubTotal(TipoAcrescimoDesconto);
}

void TVozuECF::EfetuaPagamento(const std::string& CodFormaPagtoArg, double ValorArg,
                               const std::string& ObservacaoArg, bool ImprimeVinculado, int32_t CodMeioPagamento) {
  const std::string CodFormaPagto = Trim(CodFormaPagtoArg);
  // Line breaks are removed, not replaced by a space, so the observation stays on one line and
  // "a", break, "b" becomes "ab".
  const std::string Observacao =
      StringReplace(StringReplace(TrimRight(ObservacaoArg), "\r", "", rfReplaceAll), "\n", "", rfReplaceAll);
  const double Valor = ArredondarECF(ValorArg, 2);

  const std::string log = "EfetuaPagamento( " + CodFormaPagto + " , " + Num(Valor) + " , " + Observacao + ", " +
                          Flag(ImprimeVinculado) + ", " + IntToStr(CodMeioPagamento) + " )";
  SetComandoLOG(log);
  // The amount already paid is read before this payment is sent and the new value is added by
  // hand: 20.00 paid plus 30.00 now gives 50.00. Reading it after the command could include this
  // payment twice.
  const double memoTotalPago = MemoAssigned() ? TotalPago() + Valor : 0;
  RestauraLog(log);
  VerificaAAC();

  // An unknown payment method, or a linked coupon the method does not permit, is refused here,
  // before the before event fires and before anything reaches the printer.
  TVozuECFFormaPagamento* fpg = AchaFPGIndice(CodFormaPagto);
  if (!fpg) throw EVozuECFErro(Format("Forma de Pagamento: %s inválida", {CodFormaPagto}));
  if (ImprimeVinculado && !fpg->PermiteVinculado)
    throw EVozuECFErro(Format("Forma de Pagamento: %s \nnão permite Cupom Vinculado", {CodFormaPagto}));
  // Copied now, so the memo and the RFD record do not depend on the pointer still being valid
  // after the event handler and the printer command have run.
  const std::string descricao = fpg->Descricao;

  if (OnAntesEfetuaPagamento) OnAntesEfetuaPagamento(CodFormaPagto, Valor, Observacao, ImprimeVinculado);
  Guardado(OnErrorEfetuaPagamento,
           [&] { fECF->EfetuaPagamento(CodFormaPagto, Valor, Observacao, ImprimeVinculado, CodMeioPagamento); });
  if (MemoAssigned()) {
    MemoTotalPago = memoTotalPago;
    MemoEfetuaPagamento(descricao, Valor, Observacao);
  }
  if (RFDAtivo()) fRFD->EfetuaPagamento(descricao, Valor);
  if (OnDepoisEfetuaPagamento) OnDepoisEfetuaPagamento(CodFormaPagto, Valor, Observacao, ImprimeVinculado);
}

void TVozuECF::EstornaPagamento(const std::string& CodFormaPagtoEstornarArg, const std::string& CodFormaPagtoEfetivar,
                                double ValorArg, const std::string& ObservacaoArg) {
  const std::string CodFormaPagtoEstornar = Trim(CodFormaPagtoEstornarArg);
  const std::string Observacao =
      StringReplace(StringReplace(TrimRight(ObservacaoArg), "\r", "", rfReplaceAll), "\n", "", rfReplaceAll);
  // The value is rounded and the observation cleaned before the log text is built, so the log
  // shows what is passed to the driver.
  const double Valor = ArredondarECF(ValorArg, 2);
  SetComandoLOG("EstornaPagamento( " + CodFormaPagtoEstornar + ", " + CodFormaPagtoEfetivar + ", " + Num(Valor) +
                " , " + Observacao + " )");
  VerificaAAC();
  fECF->EstornaPagamento(CodFormaPagtoEstornar, CodFormaPagtoEfetivar, Valor, Observacao);
}

// The closing text is put together in layers: the observation or the saved footer message, then
// the consumer data, with the PAF footer placed in front. Wrapping comes last, so its line limit
// covers all of them.
void TVozuECF::FechaCupom(const std::string& ObservacaoArg, int32_t IndiceBMP) {
  std::string Observacao = ObservacaoArg.empty() ? fMensagemRodape : ObservacaoArg;

  TVozuECFConsumidor& cons = fECF->Consumidor();
  // Each field that is filled in starts with "|", which becomes a line break further down; empty
  // fields leave no blank line behind.
  auto pedacosConsumidor = [&] {
    std::string s;
    if (!cons.Documento.empty()) s += "|CPF/CNPJ consumidor: " + cons.Documento;
    if (!cons.Nome.empty()) s += "|Nome: " + cons.Nome;
    if (!cons.Endereco.empty()) s += "|Endereco: " + cons.Endereco;
    return s;
  };
  // The consumer data joins the text only if it has not been sent yet and the driver does not
  // handle it in the footer itself. When the driver does, the data goes to the memo alone, since
  // adding it here as well would print it twice.
  if (!cons.GetEnviado() && !fECF->IdentificaConsumidorRodape) {
    Observacao += pedacosConsumidor();
  } else if (fECF->IdentificaConsumidorRodape && MemoAssigned()) {
    std::string texto = QuebrasParaLF(pedacosConsumidor());
    texto = Trim(DecodificarPaginaDeCodigoECF(texto));
    if (!texto.empty()) MemoAdicionaLinha(AjustaLinhas(texto, MemoColunas, 8));
  }

  // Line breaks are brought to "\n" first and each "|" then becomes one too, including any "|" in
  // the caller's own observation.
  Observacao = StringReplace(ChangeLineBreak(Observacao, "\n"), "|", "\n", rfReplaceAll);
  const std::string rodape = Trim(GetRodapePaf());
  if (!rodape.empty()) Observacao = rodape + "\n" + Observacao;
  // A limit of zero or less leaves the text unwrapped for the printer.
  if (fECF->MaxLinhasObservacao > 0) Observacao = AjustaLinhas(Observacao, Colunas(), fECF->MaxLinhasObservacao);

  SetComandoLOG("FechaCupom( " + Observacao + " )");
  VerificaAAC();
  if (OnAntesFechaCupom) OnAntesFechaCupom(Observacao, IndiceBMP);
  // Formatting tags are decoded only in the copy sent to the printer; the log, the before event
  // and the memo work with the text as it stood before decoding.
  Guardado(OnErrorFechaCupom, [&] { fECF->FechaCupom(DecodificarTagsFormatacao(Observacao), IndiceBMP); });

  if (MemoAssigned()) {
    MemoOperacao = "fechacupom";
    // Wrapped again because the memo can have a different width from the printer. The variable
    // itself is replaced, so with a memo in use the after event receives this version.
    Observacao = AjustaLinhas(Observacao, MemoColunas, fECF->MaxLinhasObservacao);
    MemoAdicionaLinha(Observacao + "\r\n" + MemoRodape);
  }
  if (RFDAtivo()) fRFD->FechaCupom();
  if (OnDepoisFechaCupom) OnDepoisFechaCupom(DecodificarPaginaDeCodigoECF(Observacao), IndiceBMP);
  LimparDocumento();
}

void TVozuECF::CancelaCupom(int32_t NumCOOCancelar) {
  SetComandoLOG("CancelaCupom");
  VerificaAAC();
  if (RFDAtivo()) fRFD->VerificaParametros();

  TVozuECFEstado est = TVozuECFEstado::estDesconhecido;
  double subtotal = 0;
  std::string coo;
  // State, subtotal and receipt number describe the receipt about to be cancelled, so they must be
  // read before the command changes them. The queries are skipped when neither the RFD record nor
  // the memo needs the answers.
  if (RFDAtivo() || MemoAssigned()) {
    est = Estado();
    subtotal = Subtotal();
    // Padded to six digits for the memo: "1234" becomes "001234", and text that is not a number
    // becomes "000000".
    coo = Poem_Zeros(StrToIntDef(Trim(NumCupom()), 0), 6);
    RestauraLog("CancelaCupom");
  }
  if (OnAntesCancelaCupom) OnAntesCancelaCupom(*this);
  Guardado(OnErrorCancelaCupom, [&] { fECF->CancelaCupom(NumCOOCancelar); });
  AtualizaGTAAC();
  if (RFDAtivo()) fRFD->CancelaCupom(StrToIntDef(coo, 0));
  LimparDocumento();

  if (MemoAssigned()) {
    MemoOperacao = "cancelacupom";
    // During a sale or payment the cancellation is added to the memo of the receipt in progress.
    // In any other state the memo is started afresh and identifies the cancelled receipt by its
    // number and value, using what was read before the command.
    const bool aberto = est == TVozuECFEstado::estVenda || est == TVozuECFEstado::estPagamento;
    if (!aberto) {
      MemoInicializaCupom();
      MemoTitulo("*** CUPOM CANCELADO ***");
      MemoAdicionaLinha(
          "<table width=100%><tr><td align=left>COO do Cupom Cancelado:</td><td align=right><b>" + coo +
          "</b></td>" + "</tr></table>" + "\r\n" + "\r\n" + "<table width=100%><tr>" +
          "<td align=left>Valor da Operacao  R$:</td>" + "<td align=right><b>" +
          FormatFloatBr(subtotal, "#,###,##0.00") + "</b></td>" + "</tr></table>" + "\r\n" + "\r\n" + MemoRodape);
    } else {
      MemoTitulo("*** CUPOM CANCELADO ***");
      // The total line is written only when the receipt was still in the sale stage; one cancelled
      // during payment gets just the title and the footer.
      if (est == TVozuECFEstado::estVenda)
        MemoAdicionaLinha("<table width=100%><tr><td align=left>TOTAL R$</td><td align=right><b>" +
                          FormatFloatBr(subtotal, "###,##0.00") + "</b></td>" + "</tr></table>");
      MemoAdicionaLinha(MemoRodape);
    }
  }
  if (OnDepoisCancelaCupom) OnDepoisCancelaCupom(*this);
}

void TVozuECF::CancelaImpressaoCheque() {
  SetComandoLOG("CancelaImpressaoCheque");
  fECF->CancelaImpressaoCheque();
}

}  // namespace vero::fiscal_printer
