#pragma once
// The A4 portrait DACTE of one CT-e (model 57 or the CT-e OS 67, layouts
// 2.00 to 4.00, any modal): a column of bands, each filled and switched on
// or off by its handler. Page 1 holds every block; the transported
// documents continue on further pages under the header.

#include "documents/forms/RoraVEdOVIViRA.h"
#include "documents/report/RLControls.h"

namespace vero::documents::forms {

class TfrmDACTeRLRetrato : public TfrmDACTeRL {
 public:
  TfrmDACTeRLRetrato();

  report::TRLBand *rlb_DivisaoRecibo, *rlb_01_ReciboBarra, *rlb_01_Recibo, *rlb_01_Recibo_Aereo, *rlb_02_Cabecalho,
      *rlb_03_DadosDACTe, *rlb_03_DadosDACTe_OS, *rlb_04_DadosNotaFiscal, *rlb_05_Complemento,
      *rlb_06_ProdutosPerigosos, *rlb_CTeOS_PrestacaoServico, *rlb_06_ValorPrestacao, *rlb_07_HeaderItens,
      *rlb_Cte_Anulado_Substituido, *rlb_Fluxo_Carga, *rlb_09_Obs, *rlb_06_VeiculosNovos, *rlb_Dados_Seguradora,
      *rlb_10_ModRodFracionado, *rlb_11_ModRodLot104, *rlb_12_ModAereo, *rlb_13_ModAquaviario,
      *rlb_14_ModFerroviario, *rlb_15_ModDutoviario, *rlb_16_DadosExcEmitente, *rlb_17_Sistema;

  // Receipts.
  report::TRLLabel *rllRecebemosDe, *rlLabel140, *rllNumCTe2, *rllSerie2, *rllResumoCanhotoCTe;
  report::TRLMemo *RLBarraRecebemosDe, *RLBarraResumo;
  report::TRLLabel *rllBarraCTe, *rlBarraNumero, *rlBarraSERIE, *rlBarraDataRecebimento, *rlBarraIdentificacao;
  report::TRLBarcode* RLBarraBarcode;
  report::TRLDraw *rlBarraiCanhoto, *rlBarraiCanhoto1, *rlBarraiCanhoto2, *rlBarraiCanhoto3;
  // Header.
  report::TRLImage *rliLogo, *rliMarcadAgua;
  report::TRLMemo *rlmEmitente, *rlmDadosEmitente;
  report::TRLLabel *RLLabel17, *RLLabel18, *rllModelo, *rllSerie, *rllNumCte, *rllEmissao, *rllChave, *rllVariavel1,
      *rllVariavel2, *rllModal, *rllInscSuframa, *rllTipoCte, *rllTipoServico, *RLLabel28, *rllTomaServico,
      *RLLabel78, *rllFormaPagamento, *rllDescricao, *rllProtocolo;
  report::TRLSystemInfo* rliPagina;
  report::TRLBarcode *rlbCodigoBarras, *RLBarcode1;
  report::TRLQRCode* imgQRCode;
  report::TRLDraw *rlsLinhaV07, *rlsLinhaH03;
  // Parties.
  report::TRLLabel *rllNatOperacao, *rllOrigPrestacao, *rllDestPrestacao;
  struct TBlocoParte {
    report::TRLLabel *Razao, *Endereco1, *Endereco2, *Mun, *CEP, *Cnpj, *InscEst, *Pais, *Fone;
  };
  TBlocoParte fRemet{}, fDest{}, fExped{}, fReceb{}, fToma{}, fToma1{};
  report::TRLLabel *rllOrigPrestacao1, *rllPercursoVeiculo, *rllDestPrestacao1;
  // Cargo, values, taxes.
  report::TRLLabel *rllProdPredominante, *rllOutrasCaracCarga, *rllVlrTotalMerc;
  report::TRLMemo* rlmQtdUnidMedida[5];
  report::TRLMemo *rlmNomeSeguradora, *rlmRespSeguroMerc, *rlmNroApolice, *rlmNroAverbacao;
  report::TRLMemo *rlmComplChave1, *rlmComplChave2;
  report::TRLMemo *rlmNumONU, *rlmNomeApropriado, *rlmClasse, *rlmGrupoEmbalagem, *rlmQtdeProduto;
  report::TRLMemo* rlDocOrig_tpDoc3;
  report::TRLMemo *rlmCompNome[3], *rlmCompValor[3];
  report::TRLLabel *rllVlrTotServico, *rllVlrTotReceber, *rllSitTrib, *rllBaseCalc, *rllAliqICMS, *rllVlrICMS,
      *RLLabel53, *rllRedBaseCalc, *RLLabel58, *rllICMS_ST;
  report::TRLDraw *RLDraw25, *RLDraw26;
  report::TRLLabel *rlblVlrPIS, *rlblVlrCOFINS, *rlblVlrIR, *rlblVlrINSS, *rlblVlrCSLL;
  // Documents, annulled or substituted, cargo flow.
  report::TRLLabel *rllTituloCNPJ1, *rllTituloCNPJ2, *rllTituloSerie1, *rllTituloSerie2;
  report::TRLMemo *rlDocOrig_tpDoc1, *rlDocOrig_tpDoc2;
  report::TRLDraw* rld_07_headerItens;
  report::TRLLabel *rlblChaveCteSubstituido, *rlblChaveCteAnulacao;
  report::TRLMemo *rlChaveCteSerAnulSubst, *rlChaveCteAnulacao;
  report::TRLLabel *rllSiglaOrigem, *rllSiglaDestino;
  report::TRLMemo* rllSiglaPassagem;
  // Observations, vehicles, insurance, reserved fields, footer.
  report::TRLMemo* rlmObs;
  report::TRLLabel* rllMsgTeste;
  report::TRLMemo *CHASSI, *COR, *MODELO, *VUNIT, *VFRETE;
  report::TRLMemo *rllResponsavelSeguro, *rllNomeSeguradora, *rllApolice;
  report::TRLMemo *rlmObsExcEmitente, *rlmObsFisco;
  report::TRLLabel *RLLabel15, *rllblSistema;
  // Modal bands.
  report::TRLLabel *rllTituloLotacao, *RLLabel11, *rllRntrcEmpresa, *lblCIOT, *rllCIOT, *RLLabel83, *rllLotacao,
      *RLLabel84, *rllDtPrevEntrega, *RLLabel85, *RLLabel216;
  report::TRLDraw *rlsCIOT, *RLDraw36, *RLDraw37, *RLDraw38;
  report::TRLMemo *rlmTipo2, *rlmPlaca2, *rlmUF2, *rlmRNTRC2, *rlmCNPJForn, *rlmNumCompra, *rlmCNPJPg;
  report::TRLLabel *rllNomeMotorista2, *rllCPFMotorista2, *rllLacres2;
  report::TRLLabel *rllCaracAdServico, *rllCaracAdTransporte, *rllAWB, *rllTrecho, *rllTarifaCL, *rllTarifaCodigo,
      *rllTarifaValor, *rllContaCorrente, *rllMinuta, *rllRetira, *rllDadosRetira, *rllLojaAgenteEmissor;
  report::TRLLabel *rllPortoEmbarque, *rllPortoDestino, *rllIndNavioRebocador, *rllBCAFRMM, *rllValorAFRMM,
      *rllTipoNav, *rllDirecao, *rllIndBalsas, *rllIndConteiners;

  // The summary composed for the receipt's summary line.
  std::string ResumoCanhoto() const;

 protected:
  void RLCTeBeforePrint(report::TRLReport& Sender, bool& PrintIt);
  void PreencherDocumentos();
  void posicionaCanhoto();
  void Canhoto(report::TRLBand& ABand);
  void CanhotoDesabilita(report::TRLBand& ABand);
  void ConfigurarCanhotoBarra();
  void ConfigurarRLBarcode();
  void rlb_DivisaoReciboBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_01_ReciboBarraBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_01_ReciboBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_01_Recibo_AereoBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_02_CabecalhoBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void cabecalhoVersao30();
  void rlb_03_DadosDACTeBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_03_DadosDACTe_OSBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void tomadorMod67();
  void PreencherValores();
  void rlb_04_DadosNotaFiscalBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void dadosNotaFiscalVersao30();
  void rlb_05_ComplementoBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_06_ProdutosPerigososBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_CTeOS_PrestacaoServicoBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_06_ValorPrestacaoBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_07_HeaderItensBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_07_HeaderItensAfterPrint(report::TRLBand& Sender);
  void rlb_Cte_Anulado_SubstituidoBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_Fluxo_CargaBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_09_ObsBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_06_VeiculosNovosBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_Dados_SeguradoraBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_10_ModRodFracionadoBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void modalRodoviarioVersao30();
  void modalRodoviarioMod67();
  void rlb_11_ModRodLot104BeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_12_ModAereoBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_13_ModAquaviarioBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_14_ModFerroviarioBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_15_ModDutoviarioBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_16_DadosExcEmitenteBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_17_SistemaBeforePrint(report::TRLBand& Sender, bool& PrintIt);

  int nLinhasDoc = 0;
  bool bHeaderItensImpresso = false;
  bool bValorPrestImpresso = false;

 private:
  // Page 1 is the first record; each further record is one continuation
  // page of documents.
  bool PrimeiraPagina() const { return RecNo() <= 1; }
  int PaginasDeContinuacao() const;
  TBlocoParte Bloco(report::TRLBand& ABand, const std::string& ASufixo, const std::string& ATitulo, double ALeft,
                    double ATop, bool AComEndereco2);
  void Caixa(report::TRLBand& ABand, report::TRLLabel*& AValor, const std::string& ANome, const std::string& ALegenda,
             double ALeft, double ATop, double AWidth, double APxValor = 9, bool ANegrito = false);

  std::vector<report::TRLBand*> fModais;
};

}  // namespace vero::documents::forms
