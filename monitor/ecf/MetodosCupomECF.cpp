// The commands over the printer's tables, the fiscal receipt, non-fiscal
// receipts, withdrawals and supplies, the drawer, cheques and switches.

#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/runtime/Trecho.h"
#include "monitor/ecf/MetodoECF.h"

namespace vero::monitor::ecf {

using namespace vero::fiscal_printer;
using vero::rtl::Exception;
using vero::rtl::Trim;

// ---- tables ----
VERO_EXEC(TMetodoPegaAliquotas, { Responder(ListaAliquotas(ECF())); })
VERO_EXEC(TMetodoCarregaAliquotas, {
  ECF().CarregaAliquotas();
  Responder(ListaAliquotas(ECF()));
})
VERO_EXEC(TMetodoLerTotaisAliquota, { Responder(ListaTotaisAliquotas(ECF())); })
VERO_EXEC(TMetodoProgramaAliquota, {
  const double aliquota = Numero(0);
  const char tipo = Letra(1, 'T');
  ECF().ProgramaAliquota(aliquota, tipo, Texto(2));
})
VERO_EXEC(TMetodoAchaICMSAliquota, {
  const double aliquota = Numero(0);
  const char tipo = Letra(1, ' ');
  Dono().UltimaAliquota = nullptr;
  TVozuECFAliquota* a = ECF().AchaICMSAliquota(aliquota, tipo);
  Dono().UltimaAliquota = a;
  if (a == nullptr)
    throw Exception("Aliquota: " + Trim(vero::rtl::FloatToStr(aliquota) + " " + vero::rtl::TrechoEntrada(Texto(1))) +
                    " não encontrada");
  Responder(FormatarAliquota(*a));
})

VERO_EXEC(TMetodoFormasPagamento, { Responder(ListaFormasPagamento(ECF())); })
VERO_EXEC(TMetodoCarregaFormasPagamento, {
  ECF().CarregaFormasPagamento();
  Responder(ListaFormasPagamento(ECF()));
})
VERO_EXEC(TMetodoLerTotaisFormaPagamento, { Responder(ListaTotaisFormasPagamento(ECF())); })
VERO_EXEC(TMetodoProgramaFormaPagamento, {
  std::string descricao = Texto(0);
  const bool vinculado = BooleanoDef(1, true);
  ECF().ProgramaFormaPagamento(descricao, vinculado, Texto(2));
})
VERO_EXEC(TMetodoAchaFpgDescricao, {
  const std::string descricao = Texto(0);
  const bool exata = BooleanoDef(1, true);
  Dono().UltimaFormaPagamento = nullptr;
  TVozuECFFormaPagamento* f = ECF().AchaFPGDescricao(descricao, exata, true, false);
  Dono().UltimaFormaPagamento = f;
  if (f == nullptr) throw Exception("Forma de Pagamento: " + Trim(descricao) + " não encontrada");
  Responder(FormatarFormaPagamento(*f));
})

VERO_EXEC(TMetodoComprovantesNaoFiscais, { Responder(ListaComprovantesNaoFiscais(ECF())); })
VERO_EXEC(TMetodoCarregaComprovantesNaoFiscais, {
  ECF().CarregaComprovantesNaoFiscais();
  Responder(ListaComprovantesNaoFiscais(ECF()));
})
VERO_EXEC(TMetodoLerTotaisComprovanteNaoFiscal, { Responder(ListaTotaisComprovantesNaoFiscais(ECF())); })
VERO_EXEC(TMetodoProgramaComprovanteNaoFiscal, {
  std::string descricao = Texto(0);
  ECF().ProgramaComprovanteNaoFiscal(descricao, Texto(1), Texto(2));
})
VERO_EXEC(TMetodoAchaCnfDescricao, {
  const std::string descricao = Texto(0);
  const bool exata = BooleanoDef(1, true);
  Dono().UltimoComprovanteNaoFiscal = nullptr;
  TVozuECFComprovanteNaoFiscal* c = ECF().AchaCNFDescricao(descricao, exata, true);
  Dono().UltimoComprovanteNaoFiscal = c;
  if (c == nullptr) throw Exception("Comprovante Não Fiscal: " + descricao + " não encontrado");
  Responder(FormatarComprovanteNaoFiscal(*c));
})

VERO_EXEC(TMetodoUnidadesMedida, { Responder(ListaUnidadesMedida(ECF())); })
VERO_EXEC(TMetodoCarregaUnidadesMedida, {
  ECF().CarregaUnidadesMedida();
  Responder(ListaUnidadesMedida(ECF()));
})
VERO_EXEC(TMetodoProgramaUnidadeMedida, {
  std::string descricao = Texto(0);
  ECF().ProgramaUnidadeMedida(descricao);
})

VERO_EXEC(TMetodoRelatoriosGerenciais, { Responder(ListaRelatoriosGerenciais(ECF())); })
VERO_EXEC(TMetodoCarregaRelatoriosGerenciais, {
  ECF().CarregaRelatoriosGerenciais();
  Responder(ListaRelatoriosGerenciais(ECF()));
})
VERO_EXEC(TMetodoLerTotaisRelatoriosGerenciais, { Responder(ListaTotaisRelatoriosGerenciais(ECF())); })
VERO_EXEC(TMetodoProgramaRelatoriosGerenciais, {
  std::string descricao = Texto(0);
  ECF().ProgramaRelatoriosGerenciais(descricao, Texto(1));
})
VERO_EXEC(TMetodoAchaRgDescricao, {
  const std::string descricao = Texto(0);
  const bool exata = BooleanoDef(1, true);
  Dono().UltimoRelatorioGerencial = nullptr;
  TVozuECFRelatorioGerencial* r = ECF().AchaRGDescricao(descricao, exata, true);
  Dono().UltimoRelatorioGerencial = r;
  if (r == nullptr) throw Exception("Relatório Gerencial: " + Trim(descricao) + " não encontrado");
  Responder(FormatarRelatorioGerencial(*r));
})

// ---- fiscal receipt ----
VERO_EXEC(TMetodoTestaPodeAbrirCupom, { ECF().TestaPodeAbrirCupom(); })
VERO_EXEC(TMetodoIdentificaOperador, { ECF().IdentificaOperador(Texto(0)); })
VERO_EXEC(TMetodoIdentificaConsumidor, { ECF().IdentificaConsumidor(Texto(0), Texto(1), Texto(2)); })
VERO_EXEC(TMetodoIdentificaPaf, { ECF().IdentificaPAF(Texto(0), Texto(1)); })
VERO_EXEC(TMetodoAbreCupom, { ECF().AbreCupom(Texto(0), Texto(1), Texto(2), false); })
VERO_EXEC(TMetodoLegendaInmetroProximoItem, { ECF().LegendaInmetroProximoItem(); })
VERO_EXEC(TMetodoVendeItem, {
  const std::string aliquota = Aparado(2);
  const double qtd = Numero(3);
  const double unitario = Numero(4);
  const double desconto = NumeroDef0(5);
  const std::string tipo = LetraTexto(7, '%');
  const std::string descontoAcrescimo = LetraTexto(8, 'D');
  ECF().VendeItem(Texto(0), Texto(1), aliquota, qtd, unitario, desconto, Texto(6), tipo, descontoAcrescimo, -1);
  // Only to let the printer settle; whether it answers is not this
  // command's result.
  ECF().EmLinha(1);
})
VERO_EXEC(TMetodoDescontoAcrescimoItemAnterior, {
  const double valor = Numero(0);
  const std::string da = LetraTexto(1, 'D');
  const std::string tipo = LetraTexto(2, '%');
  const int32_t item = InteiroDef(3, 0);
  ECF().DescontoAcrescimoItemAnterior(valor, da, tipo, item);
})
VERO_EXEC(TMetodoSubTotalizaCupom, { ECF().SubtotalizaCupom(NumeroDef0(0), Texto(1)); })
VERO_EXEC(TMetodoEfetuaPagamento, {
  const double valor = Numero(1);
  const bool vinculado = BooleanoDef(3, false);
  ECF().EfetuaPagamento(Texto(0), valor, Texto(2), vinculado, 0);
})
VERO_EXEC(TMetodoEstornaPagamento, { ECF().EstornaPagamento(Texto(0), Texto(1), Numero(2), Texto(3)); })
VERO_EXEC(TMetodoFechaCupom, { ECF().FechaCupom(Texto(0), 0); })
VERO_EXEC(TMetodoCancelaCupom, { ECF().CancelaCupom(0); })
VERO_EXEC(TMetodoCancelaItemVendido, { ECF().CancelaItemVendido(Inteiro(0)); })
VERO_EXEC(TMetodoCancelaItemVendidoParcial, {
  const int32_t item = Inteiro(0);
  const double qtd = Numero(1);
  ECF().CancelaItemVendidoParcial(item, qtd);
})
VERO_EXEC(TMetodoCancelaDescontoAcrescimoItem, { ECF().CancelaDescontoAcrescimoItem(Inteiro(0), "D"); })
VERO_EXEC(TMetodoCancelaDescontoAcrescimoSubtotal, {
  const std::string t = Aparado(0);
  ECF().CancelaDescontoAcrescimoSubTotal(t.empty() ? 'D' : t[0]);
})
VERO_EXEC(TMetodoSubTotal, { ResponderValor(ECF().Subtotal()); })
VERO_EXEC(TMetodoTotalPago, { ResponderValor(ECF().TotalPago()); })

// ---- non-fiscal receipts, withdrawals and supplies ----
VERO_EXEC(TMetodoSangria, { ECF().Sangria(Numero(0), Texto(1), Texto(2), Texto(3), 0); })
VERO_EXEC(TMetodoSuprimento, { ECF().Suprimento(Numero(0), Texto(1), Texto(2), Texto(3), 0); })
VERO_EXEC(TMetodoNaoFiscalCompleto, { ECF().NaoFiscalCompleto(Texto(0), Numero(1), Texto(2), Texto(3), 0); })
VERO_EXEC(TMetodoAbreNaoFiscal, { ECF().AbreNaoFiscal(Texto(0), "", ""); })
VERO_EXEC(TMetodoRegistraItemNaoFiscal, { ECF().RegistraItemNaoFiscal(Texto(0), Numero(1), Texto(2)); })
VERO_EXEC(TMetodoCancelaItemNaoFiscal, { ECF().CancelaItemNaoFiscal(Inteiro(0)); })
VERO_EXEC(TMetodoSubTotalizaNaoFiscal, { ECF().SubtotalizaNaoFiscal(NumeroDef0(0), ""); })
VERO_EXEC(TMetodoEfetuaPagamentoNaoFiscal, {
  const double valor = Numero(1);
  const bool vinculado = BooleanoDef(3, false);
  ECF().EfetuaPagamentoNaoFiscal(Texto(0), valor, Texto(2), vinculado);
})
VERO_EXEC(TMetodoFechaNaoFiscal, { ECF().FechaNaoFiscal(Texto(0), 0); })
VERO_EXEC(TMetodoCancelaNaoFiscal, { ECF().CancelaNaoFiscal(); })

// ---- drawer, cheques and switches ----
VERO_EXEC(TMetodoAbreGaveta, { ECF().AbreGaveta(); })
VERO_EXEC(TMetodoGavetaAberta, { ResponderBool(ECF().GavetaAberta()); })
VERO_EXEC(TMetodoImprimeCheque, {
  const double valor = Numero(1);
  const vero::rtl::TDateTime data = DataHora(4);
  ECF().ImprimeCheque(Texto(0), valor, Texto(2), Texto(3), data, Texto(5));
})
VERO_EXEC(TMetodoCancelaImpressaoCheque, { ECF().CancelaImpressaoCheque(); })
VERO_EXEC(TMetodoChequePronto, { ResponderBool(ECF().ChequePronto()); })
VERO_EXEC(TMetodoLeituraCMC7, { Responder(ECF().LeituraCMC7()); })
VERO_EXEC(TMetodoCortaPapel, { ECF().CortaPapel(BooleanoDef(0, false)); })
VERO_EXEC(TMetodoMudaHorarioVerao, {
  const bool valor = Texto(0).empty() ? !ECF().HorarioVerao() : vero::rtl::StrToBool(Aparado(0));
  ECF().MudaHorarioVerao(valor);
})
VERO_EXEC(TMetodoMudaArredondamento, { ECF().MudaArredondamento(Booleano(0)); })
VERO_EXEC(TMetodoPreparaTEF, { ECF().PreparaTEF(); })
VERO_EXEC(TMetodoCorrigeEstadoErro, { ECF().CorrigeEstadoErro(BooleanoDef(0, true)); })

}  // namespace vero::monitor::ecf
