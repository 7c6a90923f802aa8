/*
 * Declares the portrait layout of the event print on top of the shared event form. The class keeps
 * typed pointers to its bands and controls, so that handlers can reach them directly instead of
 * looking them up by name. There is one handler for the report as a whole and one for each
 * declared band, and each takes a PrintIt reference through which it can answer its caller.
 */
#pragma once
// The A4 portrait print of one CT-e event: title, the CT-e, its issuer and
// service taker (when the CT-e is known), the event with the authority's
// answer, its description or conditions, and the corrections of a CC-e.

#include "documents/forms/CTeDAEventoRL.h"
#include "documents/report/RLControls.h"

namespace vero::documents::forms {

class TfrmCTeDAEventoRLRetrato : public TfrmCTeDAEventoRL {
 public:
  TfrmCTeDAEventoRLRetrato();

  // None of the control pointers in this class has an initializer, so each holds an indeterminate
  // value until it is assigned. A handler may use one only after that.
  report::TRLBand *rlb_01_Titulo, *rlb_02_Documento, *rlb_03_Emitente, *rlb_04_Tomador, *rlb_05_Evento,
      *rlb_06_Condicoes, *rlb_07_Correcao, *rlb_10_Sistema;
  report::TRLLabel *rllLinha1, *rllLinha2, *rllLinha3;
  report::TRLLabel *rllModelo, *rllSerie, *rllNumCte, *rllEmissao, *rllChave;
  report::TRLBarcode* rliBarCode;
  report::TRLLabel *rllRazaoEmitente, *rllCNPJEmitente, *rllEnderecoEmitente, *rllBairroEmitente, *rllCEPEmitente,
      *rllMunEmitente, *rllFoneEmitente, *rllInscEstEmitente;
  report::TRLLabel *rllRazaoTomador, *rllCNPJTomador, *rllEnderecoTomador, *rllBairroTomador, *rllCEPTomador,
      *rllMunTomador, *rllFoneTomador, *rllInscEstTomador;
  report::TRLImage* rliMarcadAgua;
  report::TRLLabel *rllTituloEvento, *rllOrgao, *rllTipoAmbiente, *rllEmissaoEvento, *rllTipoEvento,
      *rllDescricaoEvento, *rllSeqEvento, *rllStatus, *rllDescricao, *rllProtocolo;
  report::TRLLabel *lblTitulo_06, *rllMsgTeste;
  report::TRLMemo* rlmCondicoes;
  // These four stand side by side with the four fields of TInfCorrecaoCTe: item number, group,
  // field and value.
  report::TRLMemo *rlmNumItemAlterado, *rlmGrupoAlterado, *rlmCampoAlterado, *rlmValorAlterado;
  report::TRLLabel *rllblDataHora, *rllblSistema;

 protected:
  void RLCTeEventoBeforePrint(report::TRLReport& Sender, bool& PrintIt);
  void rlb_01_TituloBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_02_DocumentoBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_03_EmitenteBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_04_TomadorBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_05_EventoBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_06_CondicoesBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_07_CorrecaoBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_10_SistemaBeforePrint(report::TRLBand& Sender, bool& PrintIt);

 private:
  // Takes no height, so a caller chooses only the left, top and width of a box.
  report::TRLLabel* Caixa(report::TRLBand& ABand, const std::string& ANome, const std::string& ALegenda, double ALeft,
                          double ATop, double AWidth);
};

}  // namespace vero::documents::forms
