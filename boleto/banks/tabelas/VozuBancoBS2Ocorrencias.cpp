// Banco BS2's tables. The reason texts are the ones these codes carry in
// the Itaú-style layout the bank answers with (capitals, no code prefix).

#include "boleto/banks/tabelas/VozuBancoBS2Ocorrencias.h"

#include "boleto/banks/tabelas/VozuBancoDaycovalListas.h"
#include "boleto/banks/tabelas/VozuBancoItauListas.h"

namespace vero::boleto {

namespace {
using T = TVozuTipoOcorrencia;
using L = TSentidoOcorrenciaCNAB;

// Codes read from a return; 07 has a text but is only ever written.
constexpr TOcorrenciaCNAB kRetorno[] = {
    {2, T::toRetornoRegistroConfirmado, "02-Entrada Confirmada"},
    {3, T::toRetornoRegistroRecusado, "03-Entrada Rejeitada"},
    {6, T::toRetornoLiquidado, "06-Liquidação Normal"},
    {7, T::toRetornoLiquidadoParcialmente, "07-Baixa Simples", L::Escrita},
    {9, T::toRetornoBaixaManualConfirmada, "", L::Leitura},
    {9, T::toRetornoBaixaSimples, "", L::Escrita},
    {10, T::toRetornoBaixaAutomatica, "", L::Leitura},
    {99, T::toRetornoInstrucaoRejeitada, "", L::Leitura},
};

// Written for the kind, never read: the return code of every other kind.
constexpr TOcorrenciaCNAB kTiposRetorno[] = {
    {4, T::toRetornoAlteracaoDadosNovaEntrada, "", L::Escrita},
    {5, T::toRetornoAlteracaoDadosBaixa, "", L::Escrita},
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

// The detail writes 09 for a write-off, 01 for anything else.
constexpr TCodigoRemessaCNAB kCodigosDetalhe[] = {
    {T::toRemessaBaixar, "09", "09"},
};

// Reasons: Itaú's texts for the codes the bank has, the same codes as
// Inter's; one text has a plain hyphen where Itaú's has a dash. Rejections
// of a carnê entry read the refused registration's list.
constexpr TMotivoCNAB kMotivosTrocados[] = {
    {T::toRetornoCobrancaContratual, "42", "CONFIRMA RECEBIMENTO DE INSTRUÇÃO - PENDENTE DE ANÁLISE"},
};
// BS2's list follows Itaú's: a text corrected there changes here too, except for code "42" of
// toRetornoCobrancaContratual, which is swapped. A reason added to Itaú's table also turns up here
// unless it is put in the removed list as well, and that list serves Inter too.
constexpr TTabelaComDiferencas<TMotivoCNAB> kMotivosDiferencas{.Banco = "BS2",
                                                               .Padrao = listas_itau::kMotivos,
                                                               .Trocadas = kMotivosTrocados,
                                                               .Removidas = listas_itau::kAusentesInterBS2};
// This one array stands behind both layouts of BS2 and behind the reasons lent to Vortx, so a
// change to the differences above alters the answers of both banks.
constexpr auto kMotivos = TabelaResolvida<kMotivosDiferencas>();

// The left kind is the one asked about and the right one owns the list. No row in this file reads
// a code into the carnê kind; code 60 is just written for it, so the entry serves a caller that
// already holds the kind.
constexpr TMotivosDeCNAB kCompartilhados[] = {
    {T::toRetornoEntradaRejeitadaCarne, T::toRetornoRegistroRecusado},
};
}  // namespace

// Each row is marked write-only, which lets these codes overlap those that are read. Code 10 is
// written for toRetornoBaixaPorTerSidoLiquidado, yet a return carrying 10 reads as
// toRetornoBaixaAutomatica. Dropping the mark from a row would make its code readable for Vortx as
// well as BS2.
const TTabelaOcorrenciasCNAB kTiposRetornoBS2Vortx = kTiposRetorno;
// The list belongs to Daycoval, so an edit there changes which instruction BS2 and Vortx read from
// a code.
const TTabelaOcorrenciasCNAB kRemessaDoCodigoBS2Vortx = listas_daycoval::kRemessaDoCodigo;
// Use it together with the shared kinds below; the table alone does not say that a rejected carnê
// entry reads the refused registration's reasons.
const TTabelaMotivosCNAB kMotivosBS2Vortx = kMotivos;
// A span does not own its rows; they live in a static constexpr array and so last as long as the
// program. The span is itself initialised at compile time, so a table in another source file can
// read it during start-up whatever the order of initialisation.
const std::span<const TMotivosDeCNAB> kMotivosCompartilhadosBS2Vortx = kCompartilhados;
// Kept out of kOcorrenciasBS2, which sets no CodigosRemessa, so whoever builds the detail must
// read this span directly. A write-off finds "09"; a kind with no row, such as a plain
// registration, has to fall back to "01" on the writer's side.
const std::span<const TCodigoRemessaCNAB> kCodigosDetalheBS2 = kCodigosDetalhe;

// Reading and writing are not mirror images. Code 9 reads as toRetornoBaixaManualConfirmada but is
// written for toRetornoBaixaSimples, and toRetornoInstrucaoRejeitada is read from 99 but written
// as 16. The write-only rows sit in RetornoComum, apart from the two layout tables, which are the
// same one. A code with no readable row, such as 8, ends as toTipoOcorrenciaNenhum, so a caller
// must expect that kind from a return.
const TOcorrenciasBanco kOcorrenciasBS2{
    .RemessaDoCodigo = listas_daycoval::kRemessaDoCodigo,
    .Retorno240 = kRetorno,
    .Retorno400 = kRetorno,
    .RetornoComum = kTiposRetorno,
    .RetornoDesconhecido = T::toTipoOcorrenciaNenhum,
    .CodigoDesconhecido = "02",
    .Motivos240 = kMotivos,
    .Motivos400 = kMotivos,
    .MotivosCompartilhados = kCompartilhados,
};

}  // namespace vero::boleto
