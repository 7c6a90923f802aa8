// The commands over the component itself: activation, search, raw
// commands, settings, registers, totals and status.

#include "fiscal_printer/base/VozuECFTipos.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/ecf/MetodoECF.h"

namespace vero::monitor::ecf {

using namespace vero::fiscal_printer;

// Runs the printer search with two switches and a time limit from the client: left out, the
// switches count as true and the limit as 3. The answer is spelled here as "-1" for found and "0"
// for not found, apart from the ResponderBool that other yes/no commands use, so a change to one
// does not reach the other. Bodies such as Ativar and Desativar set no answer themselves. Limits
// are treated differently further down: in EnviaComando a time below 1 selects the overload
// without a time, and in ConfigBarras a height or width of 0 or less leaves the current setting
// alone.
VERO_EXEC(TMetodoAchar, {
  const bool modelo = BooleanoDef(0, true);
  const bool porta = BooleanoDef(1, true);
  const int32_t tempo = InteiroDef(2, 3);
  Responder(ECF().AcharECF(modelo, porta, tempo) ? "-1" : "0");
})
VERO_EXEC(TMetodoAtivar, { ECF().Ativar(); })
VERO_EXEC(TMetodoDesativar, { ECF().Desativar(); })
VERO_EXEC(TMetodoAtivo, { ResponderBool(ECF().Ativo()); })
VERO_EXEC(TMetodoEnviaComando, {
  const std::string comando = Texto(0);
  const int32_t tempo = InteiroDef(1, 0);
  // The reply is read afterwards with "respostacomando".
  if (tempo < 1)
    ECF().EnviaComando(comando);
  else
    ECF().EnviaComando(comando, tempo);
})
VERO_EXEC(TMetodoComandoEnviado, { Responder(ECF().ComandoEnviado()); })
VERO_EXEC(TMetodoRespostaComando, { Responder(ECF().RespostaComando()); })
VERO_EXEC(TMetodoEnviaInfo, { Responder(ECF().RetornaInfoECF(Texto(0))); })
VERO_EXEC(TMetodoConfigBarras, {
  const int32_t altura = InteiroDef(0, 0);
  const int32_t largura = InteiroDef(1, 0);
  if (altura > 0) ECF().ConfigBarras().Altura = altura;
  if (largura > 0) ECF().ConfigBarras().LarguraLinha = largura;
})

// ---- settings ----
VERO_EXEC(TMetodoModelo, { Responder(ModeloToStr(ECF().Modelo())); })
VERO_EXEC(TMetodoModeloStr, { Responder(ECF().ModeloStr()); })
VERO_EXEC(TMetodoPorta, { Responder(ECF().Porta()); })
VERO_EXEC(TMetodoTimeOut, { ResponderInt(ECF().TimeOut()); })
VERO_EXEC(TMetodoIntervaloAposComando, { ResponderInt(Driver().IntervaloAposComando); })
VERO_EXEC(TMetodoDescricaoGrande, { ResponderBool(Driver().DescricaoGrande); })
VERO_EXEC(TMetodoGavetaSinalInvertido, { ResponderBool(ECF().GavetaSinalInvertido); })
VERO_EXEC(TMetodoIgnorarTagsFormatacao, { ResponderBool(Driver().IgnorarTagsFormatacao); })
VERO_EXEC(TMetodoControlePorta, { ResponderBool(Driver().ControlePorta); })
VERO_EXEC(TMetodoOperador, { Responder(ECF().Operador()); })
VERO_EXEC(TMetodoMsgAguarde, { Responder(Driver().MsgAguarde); })
VERO_EXEC(TMetodoMsgTrabalhando, { Responder(Driver().MsgTrabalhando); })
VERO_EXEC(TMetodoMsgPoucoPapel, { ResponderInt(Driver().MsgPoucoPapel); })
VERO_EXEC(TMetodoExibeMensagem, { ResponderBool(Driver().ExibeMensagem); })
VERO_EXEC(TMetodoBloqueiaMouseTeclado, { ResponderBool(Driver().BloqueiaMouseTeclado); })
VERO_EXEC(TMetodoLinhasEntreCupons, { ResponderInt(Driver().LinhasEntreCupons); })
VERO_EXEC(TMetodoPaginaDeCodigo, { ResponderInt(Driver().PaginaDeCodigo); })
VERO_EXEC(TMetodoMaxLinhasBuffer, { ResponderInt(Driver().MaxLinhasBuffer); })
VERO_EXEC(TMetodoColunas, { ResponderInt(ECF().Colunas()); })
VERO_EXEC(TMetodoDecimaisQtd, { ResponderInt(ECF().DecimaisQtd()); })
VERO_EXEC(TMetodoDecimaisPreco, { ResponderInt(ECF().DecimaisPreco()); })
VERO_EXEC(TMetodoArredondaPorQtd, { ResponderBool(Driver().ArredondaPorQtd); })
VERO_EXEC(TMetodoArredondaItemMFD, { ResponderBool(Driver().ArredondaItemMFD); })
VERO_EXEC(TMetodoSetTimeOut, { ECF().SetTimeOut(Inteiro(0)); })
VERO_EXEC(TMetodoSetMaxLinhasBuffer, { Driver().MaxLinhasBuffer = Inteiro(0); })
VERO_EXEC(TMetodoSetArredondaItemMFD, { Driver().ArredondaItemMFD = vero::rtl::StrToBool(Aparado(0)); })

// ---- identification and counters ----
VERO_EXEC(TMetodoNumCupom, {
  const std::string coo = ECF().NumCupom();
  if (coo.empty()) throw vero::rtl::Exception("Erro na leitura do COO");
  Responder(coo);
})
VERO_EXEC(TMetodoNumLoja, { Responder(ECF().NumLoja()); })
VERO_EXEC(TMetodoNumCRO, { Responder(ECF().NumCRO()); })
VERO_EXEC(TMetodoNumCCF, { Responder(ECF().NumCCF()); })
VERO_EXEC(TMetodoNumGRG, { Responder(ECF().NumGRG()); })
VERO_EXEC(TMetodoNumGNF, { Responder(ECF().NumGNF()); })
VERO_EXEC(TMetodoNumGNFC, { Responder(ECF().NumGNFC()); })
VERO_EXEC(TMetodoNumCDC, { Responder(ECF().NumCDC()); })
VERO_EXEC(TMetodoNumCFC, { Responder(ECF().NumCFC()); })
VERO_EXEC(TMetodoNumCCDC, { Responder(ECF().NumCCDC()); })
VERO_EXEC(TMetodoNumCFD, { Responder(ECF().NumCFD()); })
VERO_EXEC(TMetodoNumNCN, { Responder(ECF().NumNCN()); })
VERO_EXEC(TMetodoNumCRZ, { Responder(ECF().NumCRZ()); })
VERO_EXEC(TMetodoNumECF, { Responder(ECF().NumECF()); })
VERO_EXEC(TMetodoNumSerie, { Responder(ECF().NumSerie()); })
VERO_EXEC(TMetodoNumSerieMFD, { Responder(ECF().NumSerieMFD()); })
VERO_EXEC(TMetodoNumVersao, { Responder(ECF().NumVersao()); })
VERO_EXEC(TMetodoMFAdicional, { Responder(ECF().MFAdicional()); })
VERO_EXEC(TMetodoRFDID, { Responder(ECF().RFDID()); })
VERO_EXEC(TMetodoCNPJ, { Responder(ECF().CNPJ()); })
VERO_EXEC(TMetodoIE, { Responder(ECF().IE()); })
VERO_EXEC(TMetodoIM, { Responder(ECF().IM()); })
VERO_EXEC(TMetodoCliche, { Responder(ECF().Cliche()); })
VERO_EXEC(TMetodoUsuarioAtual, { Responder(ECF().UsuarioAtual()); })
VERO_EXEC(TMetodoSubModeloECF, { Responder(ECF().SubModeloECF()); })
VERO_EXEC(TMetodoPAF, { Responder(ECF().PAF()); })
VERO_EXEC(TMetodoNumCOOInicial, { Responder(ECF().NumCOOInicial()); })
VERO_EXEC(TMetodoNumReducoesZRestantes, { Responder(ECF().NumReducoesZRestantes()); })
VERO_EXEC(TMetodoNumUltItem, { ResponderInt(ECF().NumUltimoItem()); })
VERO_EXEC(TMetodoDataHora, { ResponderDataHora(ECF().DataHora()); })
VERO_EXEC(TMetodoDataHoraSB, { ResponderDataHora(ECF().DataHoraSB()); })
VERO_EXEC(TMetodoDataHoraUltimaReducaoZ, { ResponderDataHora(ECF().DataHoraUltimaReducaoZ()); })
VERO_EXEC(TMetodoDataMovimento, { ResponderData(ECF().DataMovimento()); })
VERO_EXEC(TMetodoDadosReducaoZ, { Responder(ECF().DadosReducaoZ()); })
VERO_EXEC(TMetodoDadosUltimaReducaoZ, { Responder(ECF().DadosUltimaReducaoZ()); })

// ---- totals ----
VERO_EXEC(TMetodoVendaBruta, { ResponderValor(ECF().VendaBruta()); })
VERO_EXEC(TMetodoGrandeTotal, { ResponderValor(ECF().GrandeTotal()); })
VERO_EXEC(TMetodoTotalTroco, { ResponderValor(ECF().TotalTroco()); })
VERO_EXEC(TMetodoTotalCancelamentos, { ResponderValor(ECF().TotalCancelamentos()); })
VERO_EXEC(TMetodoTotalDescontos, { ResponderValor(ECF().TotalDescontos()); })
VERO_EXEC(TMetodoTotalAcrescimos, { ResponderValor(ECF().TotalAcrescimos()); })
VERO_EXEC(TMetodoTotalSubstituicaoTributaria, { ResponderValor(ECF().TotalSubstituicaoTributaria()); })
VERO_EXEC(TMetodoTotalNaoTributado, { ResponderValor(ECF().TotalNaoTributado()); })
VERO_EXEC(TMetodoTotalIsencao, { ResponderValor(ECF().TotalIsencao()); })
VERO_EXEC(TMetodoTotalCancelamentosISSQN, { ResponderValor(ECF().TotalCancelamentosISSQN()); })
VERO_EXEC(TMetodoTotalDescontosISSQN, { ResponderValor(ECF().TotalDescontosISSQN()); })
VERO_EXEC(TMetodoTotalAcrescimosISSQN, { ResponderValor(ECF().TotalAcrescimosISSQN()); })
VERO_EXEC(TMetodoTotalSubstituicaoTributariaISSQN, { ResponderValor(ECF().TotalSubstituicaoTributariaISSQN()); })
VERO_EXEC(TMetodoTotalNaoTributadoISSQN, { ResponderValor(ECF().TotalNaoTributadoISSQN()); })
VERO_EXEC(TMetodoTotalIsencaoISSQN, { ResponderValor(ECF().TotalIsencaoISSQN()); })
VERO_EXEC(TMetodoTotalNaoFiscal, { ResponderValor(ECF().TotalNaoFiscal()); })
VERO_EXEC(TMetodoTotalCancelamentosOPNF, { ResponderValor(ECF().TotalCancelamentosOPNF()); })
VERO_EXEC(TMetodoTotalDescontosOPNF, { ResponderValor(ECF().TotalDescontosOPNF()); })
VERO_EXEC(TMetodoTotalAcrescimosOPNF, { ResponderValor(ECF().TotalAcrescimosOPNF()); })

// ---- status ----
VERO_EXEC(TMetodoEstado, { Responder(EstadoToStr(ECF().Estado())); })
VERO_EXEC(TMetodoTipoUltimoDocumento, { Responder(TipoDocumentoToStr(ECF().TipoUltimoDocumento())); })
VERO_EXEC(TMetodoPoucoPapel, { ResponderBool(ECF().PoucoPapel()); })
VERO_EXEC(TMetodoHorarioVerao, { ResponderBool(ECF().HorarioVerao()); })
VERO_EXEC(TMetodoArredonda, { ResponderBool(ECF().Arredonda()); })
VERO_EXEC(TMetodoMFD, { ResponderBool(ECF().MFD()); })
VERO_EXEC(TMetodoTermica, { ResponderBool(ECF().Termica()); })
VERO_EXEC(TMetodoIdentificaConsumidorRodape, { ResponderBool(ECF().IdentificaConsumidorRodape()); })
VERO_EXEC(TMetodoParamDescontoIssqn, { ResponderBool(ECF().ParamDescontoISSQN()); })

}  // namespace vero::monitor::ecf
