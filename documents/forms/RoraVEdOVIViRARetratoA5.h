/*
 * Declares a form on top of TfrmDACTeRL that keeps member pointers to its bands and controls, so
 * that its methods can reach them directly. Party data share one shape, TBloco: Bloco returns such
 * a set of labels for a band and position, and Preencher takes a set together with the party's
 * name, numbers and address. RLCTeBeforePrint has the signature of a report handler, and
 * fContaLinhas keeps its value between calls.
 */
#pragma once
// The compact DACTE of one CT-e on A5 paper (210 x 148 mm): the header on
// every page, the other blocks on the first, the transported documents four
// rows a page, and the receipt at the foot and the software line on the
// last page.

#include "documents/forms/RoraVEdOVIViRA.h"
#include "documents/report/RLControls.h"

namespace vero::documents::forms {

class TfrmDACTeRLRetratoA5 : public TfrmDACTeRL {
 public:
  TfrmDACTeRLRetratoA5();

  // These pointers have no initialiser, so a band or control added here must be assigned before a
  // handler reads it.
  report::TRLBand *rlb_01_Recibo, *rlb_01_Recibo_Aereo, *rlb_02_Cabecalho, *rlb_03_DadosDACTe,
      *rlb_03_DadosRedespachoExpedidor, *rlb_04_DadosNotaFiscal, *rlb_05_Complemento, *rlb_06_ValorPrestacao,
      *rlb_09_Obs, *rlb_07_HeaderItens, *rlb_08_Itens, *rlb_15_ModDutoviario, *rlb_14_ModFerroviario,
      *rlb_13_ModAquaviario, *rlb_12_ModAereo, *rlb_11_ModRodLot104, *rlb_18_Recibo, *rlb_17_Sistema;

  // The struct holds plain pointers: copying a TBloco copies the addresses, and both copies then
  // write to the same labels.
  struct TBloco {
    report::TRLLabel *Razao, *Endereco1, *Endereco2, *Mun, *CEP, *Cnpj, *InscEst, *Pais, *Fone;
  };
  // The braces set the nine pointers of a block to null until a built block is assigned to it.
  TBloco fRemet{}, fDest{}, fRedes{}, fReceb{};
  report::TRLLabel *rllNumCTe2, *rllSerie2, *rllNumCTe3, *rllSerie3;
  report::TRLImage *rliLogo, *rliMarcadAgua;
  report::TRLMemo *rlmEmitente, *rlmDadosEmitente;
  report::TRLLabel *rllModal, *rllModelo, *rllSerie, *rllNumCte, *rllEmissao, *rllInscSuframa, *rllChave,
      *rllDescricao, *rllProtocolo, *rllTipoCte, *rllTipoServico, *rllTomaServico;
  report::TRLSystemInfo* rllPageNumber;
  report::TRLBarcode *rliBarCode, *RLBarcode1;
  report::TRLLabel *rllNatOperacao, *rllOrigPrestacao, *rllDestPrestacao;
  report::TRLLabel *rllProdPredominante, *rllOutrasCaracCarga, *rllVlrTotalMerc, *rllNomeSeguradora,
      *rllRespSeguroMerc, *rllNroApolice, *rllNroAverbacao, *rllSitTrib, *rllBaseCalc, *rllAliqICMS, *rllVlrICMS,
      *rllRedBaseCalc, *rllICMS_ST, *rlLabel53, *rlLabel58;
  report::TRLDraw *RLDraw25, *RLDraw26;
  // Valid indexes are 0 to 4, so a loop over a longer list has to stop at five.
  report::TRLMemo* rlmQtdUnidMedida[5];
  report::TRLMemo *rlmComplChave1, *rlmComplChave2;
  // Two arrays of equal length, so one index from 0 to 2 addresses a memo in both.
  report::TRLMemo *rlmCompNome[3], *rlmCompValor[3];
  report::TRLLabel *rllVlrTotServico, *rllVlrTotReceber;
  report::TRLLabel *rllRntrcEmpresa, *lblCIOT, *rllCIOT, *rllLotacao, *rllDtPrevEntrega, *rllMsgTeste;
  report::TRLDraw* rlsCIOT;
  report::TRLMemo *rlmObs, *rlmObsFisco;
  report::TRLDBText *rldbtTpDoc1, *rldbtCnpjEmitente1, *rldbtDocumento1, *rldbtTpDoc2, *rldbtCnpjEmitente2,
      *rldbtDocumento2;
  report::TRLLabel *rllPortoEmbarque, *rllPortoDestino, *rllIndNavioRebocador, *rllBCAFRMM, *rllValorAFRMM,
      *rllTipoNav, *rllDirecao, *rllIndConteiners;
  report::TRLLabel *rllCaracAdServico, *rllCaracAdTransporte, *rllAWB, *rllTrecho, *rllTarifaCL, *rllTarifaCodigo,
      *rllTarifaValor, *rllContaCorrente, *rllMinuta, *rllRetira, *rllDadosRetira, *rllLojaAgenteEmissor;
  report::TRLMemo *rlmTipo2, *rlmPlaca2, *rlmUF2, *rlmRNTRC2, *rlmCNPJForn, *rlmNumCompra, *rlmCNPJPg;
  report::TRLLabel *rllNomeMotorista2, *rllCPFMotorista2, *rllLacres2, *rllblSistema;

 protected:
  void RLCTeBeforePrint(report::TRLReport& Sender, bool& PrintIt);
  void CarregarDocumentos();

  int fContaLinhas = 0;

 private:
  bool Normal() const;
  TBloco Bloco(report::TRLBand& ABand, const std::string& ASufixo, const std::string& ATitulo, double ALeft,
               double ATop);
  report::TRLLabel* Caixa(report::TRLBand& ABand, const std::string& ANome, const std::string& ALegenda, double ALeft,
                          double ATop, double AWidth);
  // Name, numbers and phone come as separate strings and the address as TEndereco, so one method
  // can serve parties whose record types differ.
  void Preencher(TBloco& B, const std::string& ANome, const std::string& ACNPJCPF, const std::string& AIE,
                 const std::string& AFone, const cte::TEndereco& AEnd);
  void PreencherValores();
};

}  // namespace vero::documents::forms
