#pragma once
// The A4 portrait DAMDFE: issuer, identification, key with its barcode and
// QR code, protocol and totals, the road or waterway modal, the documents
// by unloading city in two columns, and the footer with the free text and
// the status stamps (first page only).

#include "documents/forms/VozuMDFeDAMDFeRL.h"
#include "documents/report/RLControls.h"

#include <cstddef>
#include <string>
#include <vector>

namespace vero::documents::forms {

class TfrlDAMDFeRLRetrato : public TfrlDAMDFeRL {
 public:
  TfrlDAMDFeRLRetrato();

  report::TRLBand *rlb_1_DadosManifesto, *rlb_2, *rlb_2_Rodo, *rlb_3_Aereo, *rlb_4_Aquav, *rlb_5_Ferrov,
      *rlb_7_Documentos_Titulos, *rlbItens, *rlb_6_Observacao;
  report::TRLSubDetail* subItens;

  report::TRLImage* rliLogo;
  report::TRLMemo *rlmEmitente, *rlmDadosEmitente, *rlmTitulo;
  report::TRLQRCode* imgQRCode;
  report::TRLLabel *rllModelo, *rllSerie, *rllNumMDFe, *rllEmissao, *rllUFCarrega, *rllUFDescarrega;
  report::TRLSystemInfo* RLSystemInfo1;

  report::TRLLabel *rllModal, *rllqCTe, *lblQTDENFeMDFe, *rllqNFeMDFe, *rlLabel12, *rllPesoTotal, *rllChave,
      *rllConsulta;
  report::TRLBarcode* RLBarcode1;
  report::TRLMemo* rllProtocolo;
  report::TRLDraw* RLPanel_Contingencia;

  report::TRLMemo *rlmPlaca, *rlmRNTRC, *rlmCPF, *rlmCondutor, *rlmRespCNPJ, *rlmFornCNPJ, *rlmNumComprovante,
      *rlmRespSeguro, *rlmRespSeguradora, *rlmRespApolice;

  report::TRLLabel *rllCodEmbar, *rllNomeEmbar;
  report::TRLMemo *rlmCodCarreg, *rlmNomeCarreg, *rlmCodDescarreg, *rlmNomeDescarreg;

  report::TRLLabel* rlbMunicipio;
  report::TRLMemo *rlmChave1, *rlmChave2;

  report::TRLMemo* rlmObservacao;
  report::TRLLabel *rllMsg1, *rllMsg2, *rllDataHoraImpressao, *rllSistema;

 protected:
  void RLMDFeBeforePrint(report::TRLReport& Sender, bool& PrintIt);
  void rlb_1_DadosManifestoBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_2_RodoBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_3_AereoBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_4_AquavBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_5_FerrovBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_7_Documentos_TitulosBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void subItensBeforePrint(report::TRLSubDetail& Sender, bool& PrintIt);
  void rlbItensBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlbItensAfterPrint(report::TRLBand& Sender);
  void rlb_6_ObservacaoBeforePrint(report::TRLBand& Sender, bool& PrintIt);

 private:
  // The unloading city whose documents the current record shows, and the
  // first of its lines there: a city longer than a page prints in parts.
  int FNumItem = 0;
  std::size_t FPrimeiraLinha = 0;
  struct TParteCidade {
    int Cidade;
    std::size_t PrimeiraLinha;
  };
  std::vector<TParteCidade> FPartes;
  // The city's lines of two documents each.
  std::vector<std::string> LinhasDaCidade(int ACidade) const;
};

}  // namespace vero::documents::forms
