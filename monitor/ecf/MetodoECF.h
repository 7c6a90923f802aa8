#pragma once
// What every ECF command shares: the object and its component, the
// parameter kinds of the family and the answer forms.

#include <cstdint>
#include <string>

#include "fiscal_printer/ecf/VozuECF.h"
#include "foundation/runtime/DateTime.h"
#include "monitor/command/VozuObjeto.h"
#include "monitor/ecf/VozuObjetoECF.h"

namespace vero::monitor::ecf {

class TMetodoECF : public TVozuMetodo {
 public:
  using TVozuMetodo::TVozuMetodo;

 protected:
  TVozuObjetoECF& Dono() const { return ObjetoComo<TVozuObjetoECF>(); }
  vero::fiscal_printer::TVozuECF& ECF() const { return Dono().ComponenteECF(); }
  // The driver's own settings, which the component does not wrap.
  vero::fiscal_printer::TVozuECFClass& Driver() const { return ECF().ECF(); }

  // ---- parameters ----
  std::string Aparado(int i) const;
  // Strict: the conversion error also for empty text.
  int32_t Inteiro(int i) const;
  int32_t InteiroDef(int i, int32_t Padrao) const;
  double Numero(int i) const;
  double NumeroDef0(int i) const;
  bool Booleano(int i) const;
  bool BooleanoDef(int i, bool Padrao) const;
  vero::rtl::TDateTime DataHora(int i) const;
  // The first character, or the default for empty text.
  char Letra(int i, char Padrao) const;
  std::string LetraTexto(int i, char Padrao) const { return std::string(1, Letra(i, Padrao)); }
  // The parameter, or the method name plus ".txt"; a bare name goes to the
  // program's folder.
  std::string ParamNomeArquivo(int i) const;
  // The range form over parameters 0 and 1: dates when the start holds the
  // date separator, counters otherwise.
  bool RangeEhData() const;
  // A single printed line: every "|" becomes LF.
  std::string LinhaImpressa(int i) const;

  // ---- answers ----
  void ResponderBool(bool b) const;
  void ResponderInt(int64_t v) const;
  void ResponderValor(double v) const;
  void ResponderDataHora(vero::rtl::TDateTime d) const;
  void ResponderData(vero::rtl::TDateTime d) const;
  void ResponderLinhas(const vero::rtl::TStringList& Linhas) const;
};

// One line per command class; the bodies are in the Metodos*.cpp files.
#define VERO_METODO_ECF(Nome)     \
  class Nome : public TMetodoECF { \
   public:                        \
    using TMetodoECF::TMetodoECF; \
    void Execute() override;      \
  };

// Device, settings, registers.
VERO_METODO_ECF(TMetodoAchar)
VERO_METODO_ECF(TMetodoAtivar)
VERO_METODO_ECF(TMetodoDesativar)
VERO_METODO_ECF(TMetodoAtivo)
VERO_METODO_ECF(TMetodoColunas)
VERO_METODO_ECF(TMetodoParamDescontoIssqn)
VERO_METODO_ECF(TMetodoEnviaInfo)
VERO_METODO_ECF(TMetodoComandoEnviado)
VERO_METODO_ECF(TMetodoRespostaComando)
VERO_METODO_ECF(TMetodoModeloStr)
VERO_METODO_ECF(TMetodoModelo)
VERO_METODO_ECF(TMetodoPorta)
VERO_METODO_ECF(TMetodoTimeOut)
VERO_METODO_ECF(TMetodoSetTimeOut)
VERO_METODO_ECF(TMetodoIntervaloAposComando)
VERO_METODO_ECF(TMetodoDescricaoGrande)
VERO_METODO_ECF(TMetodoGavetaSinalInvertido)
VERO_METODO_ECF(TMetodoIgnorarTagsFormatacao)
VERO_METODO_ECF(TMetodoControlePorta)
VERO_METODO_ECF(TMetodoOperador)
VERO_METODO_ECF(TMetodoMsgAguarde)
VERO_METODO_ECF(TMetodoMsgTrabalhando)
VERO_METODO_ECF(TMetodoMsgPoucoPapel)
VERO_METODO_ECF(TMetodoExibeMensagem)
VERO_METODO_ECF(TMetodoBloqueiaMouseTeclado)
VERO_METODO_ECF(TMetodoLinhasEntreCupons)
VERO_METODO_ECF(TMetodoPaginaDeCodigo)
VERO_METODO_ECF(TMetodoMaxLinhasBuffer)
VERO_METODO_ECF(TMetodoSetMaxLinhasBuffer)
VERO_METODO_ECF(TMetodoDataHora)
VERO_METODO_ECF(TMetodoNumCupom)
VERO_METODO_ECF(TMetodoNumLoja)
VERO_METODO_ECF(TMetodoNumCRO)
VERO_METODO_ECF(TMetodoNumCCF)
VERO_METODO_ECF(TMetodoNumGRG)
VERO_METODO_ECF(TMetodoNumGNF)
VERO_METODO_ECF(TMetodoNumGNFC)
VERO_METODO_ECF(TMetodoNumCDC)
VERO_METODO_ECF(TMetodoNumCFC)
VERO_METODO_ECF(TMetodoNumCCDC)
VERO_METODO_ECF(TMetodoNumCFD)
VERO_METODO_ECF(TMetodoNumNCN)
VERO_METODO_ECF(TMetodoNumCRZ)
VERO_METODO_ECF(TMetodoNumECF)
VERO_METODO_ECF(TMetodoNumSerie)
VERO_METODO_ECF(TMetodoNumSerieMFD)
VERO_METODO_ECF(TMetodoNumVersao)
VERO_METODO_ECF(TMetodoMFAdicional)
VERO_METODO_ECF(TMetodoRFDID)
VERO_METODO_ECF(TMetodoDataMovimento)
VERO_METODO_ECF(TMetodoCNPJ)
VERO_METODO_ECF(TMetodoIE)
VERO_METODO_ECF(TMetodoIM)
VERO_METODO_ECF(TMetodoCliche)
VERO_METODO_ECF(TMetodoUsuarioAtual)
VERO_METODO_ECF(TMetodoDataHoraSB)
VERO_METODO_ECF(TMetodoDataHoraUltimaReducaoZ)
VERO_METODO_ECF(TMetodoDecimaisQtd)
VERO_METODO_ECF(TMetodoDecimaisPreco)
VERO_METODO_ECF(TMetodoSubModeloECF)
VERO_METODO_ECF(TMetodoPAF)
VERO_METODO_ECF(TMetodoNumCOOInicial)
VERO_METODO_ECF(TMetodoVendaBruta)
VERO_METODO_ECF(TMetodoGrandeTotal)
VERO_METODO_ECF(TMetodoTotalTroco)
VERO_METODO_ECF(TMetodoTotalCancelamentos)
VERO_METODO_ECF(TMetodoTotalDescontos)
VERO_METODO_ECF(TMetodoTotalAcrescimos)
VERO_METODO_ECF(TMetodoTotalSubstituicaoTributaria)
VERO_METODO_ECF(TMetodoTotalNaoTributado)
VERO_METODO_ECF(TMetodoTotalIsencao)
VERO_METODO_ECF(TMetodoTotalCancelamentosISSQN)
VERO_METODO_ECF(TMetodoTotalDescontosISSQN)
VERO_METODO_ECF(TMetodoTotalAcrescimosISSQN)
VERO_METODO_ECF(TMetodoTotalSubstituicaoTributariaISSQN)
VERO_METODO_ECF(TMetodoTotalNaoTributadoISSQN)
VERO_METODO_ECF(TMetodoTotalIsencaoISSQN)
VERO_METODO_ECF(TMetodoTotalNaoFiscal)
VERO_METODO_ECF(TMetodoTotalCancelamentosOPNF)
VERO_METODO_ECF(TMetodoTotalDescontosOPNF)
VERO_METODO_ECF(TMetodoTotalAcrescimosOPNF)
VERO_METODO_ECF(TMetodoNumUltItem)
VERO_METODO_ECF(TMetodoDadosReducaoZ)
VERO_METODO_ECF(TMetodoDadosUltimaReducaoZ)
VERO_METODO_ECF(TMetodoNumReducoesZRestantes)
VERO_METODO_ECF(TMetodoEstado)
VERO_METODO_ECF(TMetodoTipoUltimoDocumento)
VERO_METODO_ECF(TMetodoPoucoPapel)
VERO_METODO_ECF(TMetodoHorarioVerao)
VERO_METODO_ECF(TMetodoArredonda)
VERO_METODO_ECF(TMetodoArredondaPorQtd)
VERO_METODO_ECF(TMetodoArredondaItemMFD)
VERO_METODO_ECF(TMetodoSetArredondaItemMFD)
VERO_METODO_ECF(TMetodoMFD)
VERO_METODO_ECF(TMetodoTermica)
VERO_METODO_ECF(TMetodoIdentificaConsumidorRodape)
VERO_METODO_ECF(TMetodoEnviaComando)
VERO_METODO_ECF(TMetodoConfigBarras)

// Tables, receipts, drawer.
VERO_METODO_ECF(TMetodoPegaAliquotas)
VERO_METODO_ECF(TMetodoCarregaAliquotas)
VERO_METODO_ECF(TMetodoLerTotaisAliquota)
VERO_METODO_ECF(TMetodoProgramaAliquota)
VERO_METODO_ECF(TMetodoAchaICMSAliquota)
VERO_METODO_ECF(TMetodoFormasPagamento)
VERO_METODO_ECF(TMetodoCarregaFormasPagamento)
VERO_METODO_ECF(TMetodoLerTotaisFormaPagamento)
VERO_METODO_ECF(TMetodoProgramaFormaPagamento)
VERO_METODO_ECF(TMetodoAchaFpgDescricao)
VERO_METODO_ECF(TMetodoComprovantesNaoFiscais)
VERO_METODO_ECF(TMetodoCarregaComprovantesNaoFiscais)
VERO_METODO_ECF(TMetodoLerTotaisComprovanteNaoFiscal)
VERO_METODO_ECF(TMetodoProgramaComprovanteNaoFiscal)
VERO_METODO_ECF(TMetodoAchaCnfDescricao)
VERO_METODO_ECF(TMetodoUnidadesMedida)
VERO_METODO_ECF(TMetodoCarregaUnidadesMedida)
VERO_METODO_ECF(TMetodoProgramaUnidadeMedida)
VERO_METODO_ECF(TMetodoRelatoriosGerenciais)
VERO_METODO_ECF(TMetodoCarregaRelatoriosGerenciais)
VERO_METODO_ECF(TMetodoLerTotaisRelatoriosGerenciais)
VERO_METODO_ECF(TMetodoProgramaRelatoriosGerenciais)
VERO_METODO_ECF(TMetodoAchaRgDescricao)
VERO_METODO_ECF(TMetodoTestaPodeAbrirCupom)
VERO_METODO_ECF(TMetodoIdentificaOperador)
VERO_METODO_ECF(TMetodoIdentificaConsumidor)
VERO_METODO_ECF(TMetodoIdentificaPaf)
VERO_METODO_ECF(TMetodoAbreCupom)
VERO_METODO_ECF(TMetodoLegendaInmetroProximoItem)
VERO_METODO_ECF(TMetodoVendeItem)
VERO_METODO_ECF(TMetodoDescontoAcrescimoItemAnterior)
VERO_METODO_ECF(TMetodoSubTotalizaCupom)
VERO_METODO_ECF(TMetodoEfetuaPagamento)
VERO_METODO_ECF(TMetodoEstornaPagamento)
VERO_METODO_ECF(TMetodoFechaCupom)
VERO_METODO_ECF(TMetodoCancelaCupom)
VERO_METODO_ECF(TMetodoCancelaItemVendido)
VERO_METODO_ECF(TMetodoCancelaItemVendidoParcial)
VERO_METODO_ECF(TMetodoCancelaDescontoAcrescimoItem)
VERO_METODO_ECF(TMetodoCancelaDescontoAcrescimoSubtotal)
VERO_METODO_ECF(TMetodoSubTotal)
VERO_METODO_ECF(TMetodoTotalPago)
VERO_METODO_ECF(TMetodoSangria)
VERO_METODO_ECF(TMetodoSuprimento)
VERO_METODO_ECF(TMetodoCortaPapel)
VERO_METODO_ECF(TMetodoNaoFiscalCompleto)
VERO_METODO_ECF(TMetodoAbreNaoFiscal)
VERO_METODO_ECF(TMetodoRegistraItemNaoFiscal)
VERO_METODO_ECF(TMetodoCancelaItemNaoFiscal)
VERO_METODO_ECF(TMetodoSubTotalizaNaoFiscal)
VERO_METODO_ECF(TMetodoEfetuaPagamentoNaoFiscal)
VERO_METODO_ECF(TMetodoFechaNaoFiscal)
VERO_METODO_ECF(TMetodoCancelaNaoFiscal)
VERO_METODO_ECF(TMetodoAbreGaveta)
VERO_METODO_ECF(TMetodoGavetaAberta)
VERO_METODO_ECF(TMetodoImprimeCheque)
VERO_METODO_ECF(TMetodoCancelaImpressaoCheque)
VERO_METODO_ECF(TMetodoChequePronto)
VERO_METODO_ECF(TMetodoLeituraCMC7)
VERO_METODO_ECF(TMetodoMudaHorarioVerao)
VERO_METODO_ECF(TMetodoMudaArredondamento)
VERO_METODO_ECF(TMetodoPreparaTEF)
VERO_METODO_ECF(TMetodoCorrigeEstadoErro)

// Reports, readings, PAF-ECF files, Bloco X.
VERO_METODO_ECF(TMetodoLeituraX)
VERO_METODO_ECF(TMetodoLeituraXSerial)
VERO_METODO_ECF(TMetodoReducaoZ)
VERO_METODO_ECF(TMetodoAbreRelatorioGerencial)
VERO_METODO_ECF(TMetodoRelatorioGerencial)
VERO_METODO_ECF(TMetodoPulaLinhas)
VERO_METODO_ECF(TMetodoLinhaRelatorioGerencial)
VERO_METODO_ECF(TMetodoAbreCupomVinculado)
VERO_METODO_ECF(TMetodoLinhaCupomVinculado)
VERO_METODO_ECF(TMetodoCupomVinculado)
VERO_METODO_ECF(TMetodoEstornaCCD)
VERO_METODO_ECF(TMetodoSegundaViaVinculado)
VERO_METODO_ECF(TMetodoReimpressaoVinculado)
VERO_METODO_ECF(TMetodoFechaRelatorio)
VERO_METODO_ECF(TMetodoLeituraMemoriaFiscal)
VERO_METODO_ECF(TMetodoLeituraMemoriaFiscalSerial)
VERO_METODO_ECF(TMetodoLeituraMFDserial)
VERO_METODO_ECF(TMetodoArquivoMFD_dll)
VERO_METODO_ECF(TMetodoEspelhoMFD_dll)
VERO_METODO_ECF(TMetodoPafMf_Lmfc_Impressao)
VERO_METODO_ECF(TMetodoPafMf_Lmfc_Espelho)
VERO_METODO_ECF(TMetodoPafMf_Lmfc_Cotepe1704)
VERO_METODO_ECF(TMetodoPafMf_Lmfs_Impressao)
VERO_METODO_ECF(TMetodoPafMf_Lmfs_Espelho)
VERO_METODO_ECF(TMetodoPafMf_Mfd_Espelho)
VERO_METODO_ECF(TMetodoPafMf_Mfd_Cotepe1704)
VERO_METODO_ECF(TMetodoPafMf_GerarCat52)
VERO_METODO_ECF(TMetodoAssinarBlocoXEstoque)
VERO_METODO_ECF(TMetodoAssinarBlocoXReducaoZ)
VERO_METODO_ECF(TMetodoAssinarBlocoX)
VERO_METODO_ECF(TMetodoAssinaArquivo)
VERO_METODO_ECF(TMetodoPafMF_ArqMF_Binario)
VERO_METODO_ECF(TMetodoPafMF_ArqMFD_Binario)
VERO_METODO_ECF(TMetodoTransmitirArquivo)
VERO_METODO_ECF(TMetodoConsultarProcessamentoArquivo)
VERO_METODO_ECF(TMetodoCancelarArquivo)
VERO_METODO_ECF(TMetodoConsultarHistoricoArq)
VERO_METODO_ECF(TMetodoConsultarPendenciasContrib)
VERO_METODO_ECF(TMetodoConsultarPendenciasDevPafEcf)
VERO_METODO_ECF(TMetodoDownloadArquivo)
VERO_METODO_ECF(TMetodoListarArquivos)
VERO_METODO_ECF(TMetodoReprocessarArquivo)

#undef VERO_METODO_ECF

// The body of a command class; its commas pass through __VA_ARGS__.
#define VERO_EXEC(Classe, ...) \
  void Classe::Execute() __VA_ARGS__

}  // namespace vero::monitor::ecf
