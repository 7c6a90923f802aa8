#pragma once
// The A4 portrait print of one MDF-e event: title, the manifest and its
// issuer (when the manifest is known), the event with the authority's
// answer and its description.

#include "documents/forms/MDFeDAEventoRL.h"
#include "documents/report/RLControls.h"

namespace vero::documents::forms {

class TfrmMDFeDAEventoRLRetrato : public TfrmMDFeDAEventoRL {
 public:
  TfrmMDFeDAEventoRLRetrato();

  report::TRLBand *rlb_01_Titulo, *rlb_02_Documento, *rlb_03_Emitente, *rlb_05_Evento, *rlb_06_Descricao,
      *rlb_10_Sistema;
  report::TRLLabel *rllLinha1, *rllLinha2, *rllLinha3;
  report::TRLLabel *rllModelo, *rllSerie, *rllNumMDFe, *rllEmissao, *rllChave;
  report::TRLBarcode* RLBarcode1;
  report::TRLLabel *rllRazaoEmitente, *rllCNPJEmitente, *rllEnderecoEmitente, *rllBairroEmitente, *rllCEPEmitente,
      *rllMunEmitente, *rllFoneEmitente, *rllInscEstEmitente;
  report::TRLLabel *rllTituloEvento, *rllOrgao, *rllTipoAmbiente, *rllEmissaoEvento, *rllTipoEvento,
      *rllDescricaoEvento, *rllSeqEvento, *rllStatus, *rllDescricao, *rllProtocolo;
  report::TRLLabel* rllMsgTeste;
  report::TRLMemo* rlmDescricao;
  report::TRLLabel *rllblDataHora, *rllblSistema;

 protected:
  void rlEventoBeforePrint(report::TRLReport& Sender, bool& PrintIt);
  void rlb_01_TituloBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_02_DocumentoBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_03_EmitenteBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_05_EventoBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_06_DescricaoBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_10_SistemaBeforePrint(report::TRLBand& Sender, bool& PrintIt);

 private:
  report::TRLLabel* Caixa(report::TRLBand& ABand, const std::string& ANome, const std::string& ALegenda, double ALeft,
                          double ATop, double AWidth);
};

}  // namespace vero::documents::forms
