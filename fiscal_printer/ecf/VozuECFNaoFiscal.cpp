// Non-fiscal receipts, withdrawals, supplies and the reversal of linked
// receipts, through the same frame as the fiscal receipt.

#include "fiscal_printer/ecf/VozuECF.h"
#include "fiscal_printer/ecf/VozuECFFormato.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::fiscal_printer {

using namespace vero::rtl;
using namespace formato;
using vero::foundation::AjustaLinhas;
using vero::foundation::FormatFloatBr;
using vero::foundation::Poem_Zeros;

void TVozuECF::NaoFiscalCompleto(const std::string& CodCNFArg, double ValorArg, const std::string& CodFormaPagtoArg,
                                 const std::string& ObsArg, int32_t IndiceBMP) {
  const std::string CodCNF = Trim(CodCNFArg), CodFormaPagto = Trim(CodFormaPagtoArg), Obs = TrimRight(ObsArg);
  const double Valor = ArredondarECF(ValorArg, 2);
  SetComandoLOG("NaoFiscalCompleto(" + CodCNF + " , " + Num(Valor) + " , " + CodFormaPagto + " , " + Obs + " )");
  if (RFDAtivo()) fRFD->VerificaParametros();
  NumSerieAAC.clear();
  VerificaGTAAC();
  // A driver that composes the receipt calls back AbreNaoFiscal, which
  // registers the document itself.
  try {
    fECF->NaoFiscalCompleto(CodCNF, Valor, CodFormaPagto, Obs, IndiceBMP);
  } catch (...) {
    fRegistrouRFDCNF = false;
    throw;
  }
  if (RFDAtivo() && !fRegistrouRFDCNF) fRFD->Documento("CN");
  fRegistrouRFDCNF = false;
}

void TVozuECF::AbreNaoFiscal(const std::string& CPF_CNPJ, const std::string& Nome, const std::string& Endereco) {
  SetComandoLOG("AbreNaoFiscal( " + CPF_CNPJ + "," + Nome + "," + Endereco + " )");
  if (RFDAtivo()) fRFD->VerificaParametros();
  NumSerieAAC.clear();
  VerificaGTAAC();
  if (OnAntesAbreNaoFiscal) OnAntesAbreNaoFiscal(CPF_CNPJ, Nome, Endereco);
  Guardado(OnErrorAbreNaoFiscal, [&] { fECF->AbreNaoFiscal(CPF_CNPJ, Nome, Endereco); });
  if (MemoAssigned()) {
    MemoOperacao = "abrenaofiscal";
    MemoInicializaCupom();
    if (!Trim(CPF_CNPJ).empty()) {
      MemoAdicionaLinha(LeftStr("CPF/CNPJ Consumidor: " + CPF_CNPJ, MemoColunas));
      MemoAdicionaLinha("<hr>");
    }
    MemoTitulo("CUPOM NAO FISCAL");
  }
  if (RFDAtivo()) {
    fRFD->Documento("CN");
    fRegistrouRFDCNF = true;
  }
  if (OnDepoisAbreNaoFiscal) OnDepoisAbreNaoFiscal(CPF_CNPJ, Nome, Endereco);
}

void TVozuECF::RegistraItemNaoFiscal(const std::string& CodCNFArg, double ValorArg, const std::string& ObsArg) {
  const std::string CodCNF = Trim(CodCNFArg);
  const double Valor = ArredondarECF(ValorArg, 2);
  std::string Obs = TrimRight(ObsArg);
  SetComandoLOG("RegistraItemNaoFiscal( " + CodCNF + " , " + Num(Valor) + " , " + Obs + " )");
  TVozuECFComprovanteNaoFiscal* cnf = AchaCNFIndice(CodCNF);
  if (!cnf) throw EVozuECFErro(Format("Comprovante não fiscal: %s inválido", {CodCNF}));
  const std::string descricao = cnf->Descricao;
  fECF->RegistraItemNaoFiscal(CodCNF, Valor, Obs);
  AtualizaGTAAC();
  if (MemoAssigned()) {
    ++MemoItens;
    if (!Trim(Obs).empty()) Obs = "\r\n" + Obs;
    MemoAdicionaLinha("<table width=100%><tr><td align=left>" + Poem_Zeros(MemoItens, 3) + "</td>" +
                      "<td align=left>" + descricao + "</td>" + "<td align=right>" +
                      FormatFloatBr(Valor, "#,###,##0.00") + "</td>" + "</tr></table>" + Obs);
  }
}

void TVozuECF::SubtotalizaNaoFiscal(double DescontoAcrescimoArg, const std::string& MensagemRodape) {
  const double DescontoAcrescimo = ArredondarECF(DescontoAcrescimoArg, 2);
  fMensagemRodape = QuebrasParaLF(MensagemRodape);
  SetComandoLOG("SubtotalizaNaoFiscal( " + Num(DescontoAcrescimo) + " , " + fMensagemRodape + " )");
  if (OnAntesSubtotalizaNaoFiscal) OnAntesSubtotalizaNaoFiscal(DescontoAcrescimo, MensagemRodape);
  Guardado(OnErrorSubtotalizaNaoFiscal, [&] { fECF->SubtotalizaNaoFiscal(DescontoAcrescimo, fMensagemRodape); });
  if (DescontoAcrescimo > 0) AtualizaGTAAC();
  if (MemoAssigned()) MemoSubtotaliza(DescontoAcrescimo);
  if (OnDepoisSubtotalizaNaoFiscal) OnDepoisSubtotalizaNaoFiscal(DescontoAcrescimo, MensagemRodape);
}

void TVozuECF::EfetuaPagamentoNaoFiscal(const std::string& CodFormaPagtoArg, double ValorArg,
                                        const std::string& ObservacaoArg, bool ImprimeVinculado) {
  const std::string CodFormaPagto = Trim(CodFormaPagtoArg);
  const std::string Observacao =
      StringReplace(StringReplace(TrimRight(ObservacaoArg), "\r", "", rfReplaceAll), "\n", "", rfReplaceAll);
  const double Valor = ArredondarECF(ValorArg, 2);
  SetComandoLOG("EfetuaPagamentoNaoFiscal( " + CodFormaPagto + " , " + Num(Valor) + " , " + Observacao + ", " +
                Flag(ImprimeVinculado) + " )");
  TVozuECFFormaPagamento* fpg = AchaFPGIndice(CodFormaPagto);
  if (!fpg) throw EVozuECFErro(Format("Forma de Pagamento: %s inválida", {CodFormaPagto}));
  if (ImprimeVinculado && !fpg->PermiteVinculado)
    throw EVozuECFErro(Format("Forma de Pagamento: %s \nnão permite Cupom Vinculado", {CodFormaPagto}));
  const std::string descricao = fpg->Descricao;
  if (OnAntesEfetuaPagamentoNaoFiscal)
    OnAntesEfetuaPagamentoNaoFiscal(CodFormaPagto, Valor, Observacao, ImprimeVinculado);
  Guardado(OnErrorEfetuaPagamentoNaoFiscal,
           [&] { fECF->EfetuaPagamentoNaoFiscal(CodFormaPagto, Valor, Observacao, ImprimeVinculado); });
  if (MemoAssigned()) MemoEfetuaPagamento(descricao, Valor, Observacao);
  if (RFDAtivo()) fRFD->EfetuaPagamento(descricao, Valor);
  if (OnDepoisEfetuaPagamentoNaoFiscal)
    OnDepoisEfetuaPagamentoNaoFiscal(CodFormaPagto, Valor, Observacao, ImprimeVinculado);
}

void TVozuECF::FechaNaoFiscal(const std::string& ObservacaoArg, int32_t IndiceBMP) {
  std::string Observacao = ObservacaoArg.empty() ? fMensagemRodape : ObservacaoArg;
  Observacao = QuebrasParaLF(TrimRight(Observacao));
  SetComandoLOG("FechaNaoFiscal( " + Observacao + " )");
  if (OnAntesFechaNaoFiscal) OnAntesFechaNaoFiscal(Observacao, IndiceBMP);
  Guardado(OnErrorFechaNaoFiscal, [&] { fECF->FechaNaoFiscal(DecodificarTagsFormatacao(Observacao), IndiceBMP); });
  LimparDocumento();
  if (MemoAssigned()) {
    MemoOperacao = "fechanaofiscal";
    Observacao = AjustaLinhas(Observacao, MemoColunas, 8);
    MemoAdicionaLinha(Observacao + "\r\n" + MemoRodape);
  }
  if (OnDepoisFechaNaoFiscal) OnDepoisFechaNaoFiscal(DecodificarPaginaDeCodigoECF(Observacao), IndiceBMP);
}

void TVozuECF::CancelaNaoFiscal() {
  SetComandoLOG("CancelaNaoFiscal");
  TVozuECFEstado est = TVozuECFEstado::estDesconhecido;
  double subtotal = 0;
  std::string coo;
  if (MemoAssigned()) {
    est = Estado();
    subtotal = Subtotal();
    coo = Poem_Zeros(StrToIntDef(Trim(NumCupom()), 0), 6);
  }
  if (OnAntesCancelaNaoFiscal) OnAntesCancelaNaoFiscal(*this);
  Guardado(OnErrorCancelaNaoFiscal, [&] { fECF->CancelaNaoFiscal(); });
  if (MemoAssigned()) {
    MemoOperacao = "CancelaNaoFiscal";
    if (est == TVozuECFEstado::estNaoFiscal) {
      MemoTitulo("* COMPROVANTE NÃO-FISCAL *");
      MemoTitulo("***      CANCELADO     ***");
      MemoAdicionaLinha(MemoRodape);
    } else {
      MemoInicializaCupom();
      MemoTitulo("* COMPROVANTE NÃO-FISCAL *");
      MemoTitulo("***      CANCELADO     ***");
      MemoAdicionaLinha(
          "<table width=100%><tr><td align=left>COO do CNF Cancelado:</td><td align=right><b>" + coo + "</b></td>" +
          "</tr></table>" + "\r\n" + "\r\n" + "<table width=100%><tr>" + "<td align=left>Valor da Operacao  R$:</td>" +
          "<td align=right><b>" + FormatFloatBr(subtotal, "#,###,##0.00") + "</b></td>" + "</tr></table>" + "\r\n" +
          "\r\n" + MemoRodape);
    }
  }
  if (RFDAtivo()) fRFD->Documento("NC");
  if (OnDepoisCancelaNaoFiscal) OnDepoisCancelaNaoFiscal(*this);
}

void TVozuECF::CancelaItemNaoFiscal(int32_t NumItem) {
  SetComandoLOG("CancelaItemNaoFiscal");
  if (OnAntesCancelaItemNaoFiscal) OnAntesCancelaItemNaoFiscal(NumItem);
  Guardado(OnErrorCancelaItemNaoFiscal, [&] { fECF->CancelaItemNaoFiscal(NumItem); });
  if (MemoAssigned()) {
    MemoOperacao = "CancelaItemNaoFiscal";
    MemoAdicionaLinha("<b>CANCELADO ITEM:</b> " + Poem_Zeros(NumItem, 3));
  }
  if (OnDepoisCancelaItemNaoFiscal) OnDepoisCancelaItemNaoFiscal(NumItem);
}

// Withdrawal and supply differ only in their texts, events and the
// driver operation.
void TVozuECF::OperacaoCaixa(bool ASangria, double ValorArg, const std::string& ObsArg,
                             const std::string& DescricaoCNFArg, const std::string& DescricaoFPGArg,
                             int32_t IndiceBMP) {
  const double Valor = ArredondarECF(ValorArg, 2);
  const std::string Obs = TrimRight(ObsArg);
  const std::string DescricaoCNF =
      DescricaoCNFArg.empty() ? (ASangria ? "SANGRIA" : "SUPRIMENTO") : DescricaoCNFArg;
  const std::string DescricaoFPG = DescricaoFPGArg.empty() ? "DINHEIRO" : DescricaoFPGArg;
  SetComandoLOG(std::string(ASangria ? "Sangria( " : "Suprimento( ") + Num(Valor) + ", " + Obs + ", " +
                DescricaoCNF + ", " + DescricaoFPG + " )");
  VerificaAAC();
  const TVozuECFOnSangria& antes = ASangria ? OnAntesSangria : OnAntesSuprimento;
  const TVozuECFOnSangria& depois = ASangria ? OnDepoisSangria : OnDepoisSuprimento;
  if (antes) antes(Valor, Obs, DescricaoCNF, DescricaoFPG);
  Guardado(ASangria ? OnErrorSangria : OnErrorSuprimento, [&] {
    if (ASangria)
      fECF->Sangria(Valor, Obs, DescricaoCNF, DescricaoFPG, IndiceBMP);
    else
      fECF->Suprimento(Valor, Obs, DescricaoCNF, DescricaoFPG, IndiceBMP);
  });
  if (depois) depois(Valor, Obs, DescricaoCNF, DescricaoFPG);
}

void TVozuECF::Sangria(double Valor, const std::string& Obs, const std::string& DescricaoCNF,
                       const std::string& DescricaoFPG, int32_t IndiceBMP) {
  OperacaoCaixa(true, Valor, Obs, DescricaoCNF, DescricaoFPG, IndiceBMP);
}

void TVozuECF::Suprimento(double Valor, const std::string& Obs, const std::string& DescricaoCNF,
                          const std::string& DescricaoFPG, int32_t IndiceBMP) {
  OperacaoCaixa(false, Valor, Obs, DescricaoCNF, DescricaoFPG, IndiceBMP);
}

int32_t TVozuECF::EstornaCCD(bool Todos) {
  SetComandoLOG("EstornaCCD( " + Flag(Todos) + " )");
  VerificaAAC();
  int32_t coo = -1, result = 0;
  if (MemoAssigned()) coo = StrToIntDef(Trim(NumCupom()), 0);
  if (OnAntesCancelaNaoFiscal) OnAntesCancelaNaoFiscal(*this);
  Guardado(OnErrorCancelaNaoFiscal, [&] { result = fECF->EstornaCCD(Todos); });
  if (MemoAssigned()) {
    MemoOperacao = "EstornaCCD";
    for (int32_t i = 1; i <= result; ++i) {
      MemoTitulo("*** ESTORNO de CCD  ****");
      MemoAdicionaLinha("       COO: " + Poem_Zeros(coo - i + 1, 6));
      MemoAdicionaLinha(MemoRodape);
    }
  }
  if (RFDAtivo()) fRFD->Documento("NC");
  if (OnDepoisCancelaNaoFiscal) OnDepoisCancelaNaoFiscal(*this);
  return result;
}

}  // namespace vero::fiscal_printer
