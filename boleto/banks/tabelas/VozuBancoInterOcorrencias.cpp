// Banco Inter's tables. Return codes read as four kinds only, while many
// more kinds write a code of their own; the reasons are keyed by kind and
// code, with Itaú's texts.

#include "boleto/banks/tabelas/VozuBancoInterOcorrencias.h"

#include "boleto/banks/tabelas/VozuBancoDaycovalListas.h"
#include "boleto/banks/tabelas/VozuBancoItauListas.h"

namespace vero::boleto {

namespace {
using T = TVozuTipoOcorrencia;
using L = TSentidoOcorrenciaCNAB;

// A kind that is not here writes "02"; a code not read here gives no kind.
constexpr TOcorrenciaCNAB kRetorno[] = {
    {2, T::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, T::toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, T::toRetornoLiquidado, "06-Liquidação Normal"},
    {7, T::toRetornoBaixaSimples, "07-Baixa Simples"},
    {4, T::toRetornoAlteracaoDadosNovaEntrada, "", L::Escrita},
    {5, T::toRetornoAlteracaoDadosBaixa, "", L::Escrita},
    {7, T::toRetornoLiquidadoParcialmente, "", L::Escrita},
    {8, T::toRetornoLiquidadoEmCartorio, "", L::Escrita},
    {10, T::toRetornoBaixaPorTerSidoLiquidado, "", L::Escrita},
    {11, T::toRetornoTituloEmSer, "", L::Escrita},
    {12, T::toRetornoAbatimentoConcedido, "", L::Escrita},
    {13, T::toRetornoAbatimentoCancelado, "", L::Escrita},
    {14, T::toRetornoVencimentoAlterado, "", L::Escrita},
    {15, T::toRetornoBaixaRejeitada, "", L::Escrita},
    {16, T::toRetornoInstrucaoRejeitada, "", L::Escrita},
    {17, T::toRetornoAlteracaoDadosRejeitados, "", L::Escrita},
    {18, T::toRetornoCobrancaContratual, "", L::Escrita},
    {19, T::toRetornoRecebimentoInstrucaoProtestar, "", L::Escrita},
    {20, T::toRetornoRecebimentoInstrucaoSustarProtesto, "", L::Escrita},
    {21, T::toRetornoRecebimentoInstrucaoNaoProtestar, "", L::Escrita},
    {23, T::toRetornoEncaminhadoACartorio, "", L::Escrita},
    {24, T::toRetornoInstrucaoProtestoRejeitadaSustadaOuPendente, "", L::Escrita},
    {25, T::toRetornoAlegacaoDoSacado, "", L::Escrita},
    {26, T::toRetornoTarifaAvisoCobranca, "", L::Escrita},
    {27, T::toRetornoTarifaExtratoPosicao, "", L::Escrita},
    {28, T::toRetornoTarifaDeRelacaoDasLiquidacoes, "", L::Escrita},
    {29, T::toRetornoTarifaDeManutencaoDeTitulosVencidos, "", L::Escrita},
    {30, T::toRetornoDebitoTarifas, "", L::Escrita},
    {32, T::toRetornoBaixaPorProtesto, "", L::Escrita},
    {33, T::toRetornoCustasProtesto, "", L::Escrita},
    {34, T::toRetornoCustasSustacao, "", L::Escrita},
    {35, T::toRetornoCustasCartorioDistribuidor, "", L::Escrita},
    {36, T::toRetornoCustasEdital, "", L::Escrita},
    {37, T::toRetornoTarifaEmissaoBoletoEnvioDuplicata, "", L::Escrita},
    {38, T::toRetornoTarifaInstrucao, "", L::Escrita},
    {39, T::toRetornoTarifaOcorrencias, "", L::Escrita},
    {40, T::toRetornoTarifaMensalEmissaoBoletoEnvioDuplicata, "", L::Escrita},
    {41, T::toRetornoDebitoMensalTarifasExtradoPosicao, "", L::Escrita},
    {42, T::toRetornoDebitoMensalTarifasOutrasInstrucoes, "", L::Escrita},
    {43, T::toRetornoDebitoMensalTarifasManutencaoTitulosVencidos, "", L::Escrita},
    {44, T::toRetornoDebitoMensalTarifasOutrasOcorrencias, "", L::Escrita},
    {45, T::toRetornoDebitoMensalTarifasProtestos, "", L::Escrita},
    {46, T::toRetornoDebitoMensalTarifasSustacaoProtestos, "", L::Escrita},
    {47, T::toRetornoBaixaTransferenciaParaDesconto, "", L::Escrita},
    {48, T::toRetornoCustasSustacaoJudicial, "", L::Escrita},
    {51, T::toRetornoTarifaMensalRefEntradasBancosCorrespCarteira, "", L::Escrita},
    {52, T::toRetornoTarifaMensalBaixasCarteira, "", L::Escrita},
    {53, T::toRetornoTarifaMensalBaixasBancosCorrespCarteira, "", L::Escrita},
    {54, T::toRetornoTarifaMensalLiquidacoesCarteira, "", L::Escrita},
    {55, T::toRetornoTarifaMensalLiquidacoesBancosCorrespCarteira, "", L::Escrita},
    {56, T::toRetornoCustasIrregularidade, "", L::Escrita},
    {57, T::toRetornoInstrucaoCancelada, "", L::Escrita},
    {59, T::toRetornoBaixaCreditoCCAtravesSispag, "", L::Escrita},
    {60, T::toRetornoEntradaRejeitadaCarne, "", L::Escrita},
    {61, T::toRetornoTarifaEmissaoAvisoMovimentacaoTitulos, "", L::Escrita},
    {62, T::toRetornoDebitoMensalTarifaAvisoMovimentacaoTitulos, "", L::Escrita},
    {63, T::toRetornoTituloSustadoJudicialmente, "", L::Escrita},
    {64, T::toRetornoEntradaConfirmadaRateioCredito, "", L::Escrita},
    {65, T::toRetornoChequePendenteCompensacao, "", L::Escrita},
    {69, T::toRetornoChequeDevolvido, "", L::Escrita},
    {71, T::toRetornoEntradaRegistradaAguardandoAvaliacao, "", L::Escrita},
    {72, T::toRetornoBaixaCreditoCCAtravesSispagSemTituloCorresp, "", L::Escrita},
    {73, T::toRetornoConfirmacaoEntradaCobrancaSimples, "", L::Escrita},
    {74, T::toRetornoInstrucaoNegativacaoExpressaRejeitada, "", L::Escrita},
    {75, T::toRetornoConfRecebimentoInstEntradaNegativacaoExpressa, "", L::Escrita},
    {76, T::toRetornoChequeCompensado, "", L::Escrita},
    {77, T::toRetornoConfRecebimentoInstExclusaoEntradaNegativacaoExpressa, "", L::Escrita},
    {78, T::toRetornoConfRecebimentoInstCancelamentoNegativacaoExpressa, "", L::Escrita},
    {79, T::toRetornoNegativacaoExpressaInformacional, "", L::Escrita},
    {80, T::toRetornoConfEntradaNegativacaoExpressaTarifa, "", L::Escrita},
    {82, T::toRetornoConfCancelamentoNegativacaoExpressaTarifa, "", L::Escrita},
    {83, T::toRetornoConfExclusaoEntradaNegativacaoExpressaPorLiquidacaoTarifa, "", L::Escrita},
    {85, T::toRetornoTarifaPorBoletoAte03EnvioCobrancaAtivaEletronica, "", L::Escrita},
    {86, T::toRetornoTarifaEmailCobrancaAtivaEletronica, "", L::Escrita},
    {87, T::toRetornoTarifaSMSCobrancaAtivaEletronica, "", L::Escrita},
    {88, T::toRetornoTarifaMensalPorBoletoAte03EnvioCobrancaAtivaEletronica, "", L::Escrita},
    {89, T::toRetornoTarifaMensalEmailCobrancaAtivaEletronica, "", L::Escrita},
    {90, T::toRetornoTarifaMensalSMSCobrancaAtivaEletronica, "", L::Escrita},
    {91, T::toRetornoTarifaMensalExclusaoEntradaNegativacaoExpressa, "", L::Escrita},
    {92, T::toRetornoTarifaMensalCancelamentoNegativacaoExpressa, "", L::Escrita},
    {93, T::toRetornoTarifaMensalExclusaoNegativacaoExpressaPorLiquidacao, "", L::Escrita},
};

// Reasons: Itaú's texts, for the codes the bank has (the few texts it
// publishes are Itaú's words too); rejections of a carnê entry read the
// refused registration's list.
constexpr TTabelaComDiferencas<TMotivoCNAB> kMotivosDiferencas{
    .Banco = "Inter", .Padrao = listas_itau::kMotivos, .Removidas = listas_itau::kAusentesInterBS2};
// The merge is done at compile time, so no start-up order is involved, and the named constant
// gives the finished rows static storage for the bank table below. Itaú's list is the source: a
// text corrected there changes here on the next build, and a reason added there also appears for
// Inter unless kAusentesInterBS2 leaves it out. Because reasons are keyed by kind and code
// together, the same number may carry different texts under different kinds, so check the kind as
// well as the number before changing or leaving out a row.
constexpr auto kMotivos = TabelaResolvida<kMotivosDiferencas>();

// The first kind borrows the reasons of the second, and the order matters. A reason looked up for
// toRetornoEntradaRejeitadaCarne uses the texts kept under toRetornoRegistroRecusado, so those
// rows need not be repeated, and editing one changes what both kinds show. Nothing flows the other
// way. The carnê kind writes 60 in kRetorno, but that row is for writing only: a 60 read through
// this table does not yield the kind, and the sharing matters only when a caller already holds it.
constexpr TMotivosDeCNAB kMotivosCompartilhados[] = {
    {T::toRetornoEntradaRejeitadaCarne, T::toRetornoRegistroRecusado},
};
}  // namespace

// Writing and reading are not inverses here. toRetornoLiquidadoParcialmente writes 7, but 7 reads
// as toRetornoBaixaSimples; toRetornoLiquidadoEmCartorio writes 8, but 8 reads as
// toTipoOcorrenciaNenhum. A kind without a row, such as toRetornoOutrasOcorrencias, writes "02",
// which reads as a confirmed registration. Remittance and return codes are separate number spaces:
// 6 is a change of due date in the first and a settlement in the second. The remittance list is
// the shared Daycoval one, so a code that only Inter changes needs a table of its own rather than
// an edit there.
const TOcorrenciasBanco kOcorrenciasInter{
    .RemessaDoCodigo = listas_daycoval::kRemessaDoCodigo,
    .RetornoComum = kRetorno,
    .RetornoDesconhecido = T::toTipoOcorrenciaNenhum,
    .CodigoDesconhecido = "02",
    .Motivos240 = kMotivos,
    .Motivos400 = kMotivos,
    .MotivosCompartilhados = kMotivosCompartilhados,
    .OutrosMotivos = true,
};

}  // namespace vero::boleto
