#pragma once
// The A4 portrait print of a CT-e number voiding: what was voided, in which
// environment and why, as the authority answered it.

#include "documents/forms/CTeDAInutRL.h"
#include "documents/report/RLControls.h"

namespace vero::documents::forms {

// The footer when the program names neither a system nor a user.
inline constexpr const char* kCreditoRodapeCTe = "";

class TfrmCTeDAInutRLRetrato : public TfrmCTeDAInutRL {
 public:
  TfrmCTeDAInutRLRetrato();

  report::TRLBand *rlb_01_Titulo, *rlb_02_Emitente, *rlb_03_Inutilizacao, *rlb_07_Rodape;
  report::TRLLabel *rllOrgao, *rllTipoAmbiente, *rllAno, *rllModelo, *rllSerie, *rllNumeracao, *rllStatus,
      *rllDescricao, *rllProtocolo;
  report::TRLMemo* rllJustificativa;
  report::TRLLabel* rllblSistema;

 protected:
  void RLInutBeforePrint(report::TRLReport& Sender, bool& PrintIt);
  void rlb_03_InutilizacaoBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlb_07_RodapeBeforePrint(report::TRLBand& Sender, bool& PrintIt);

 private:
  report::TRLLabel* Caixa(report::TRLBand& ABand, const std::string& ANome, const std::string& ALegenda, double ALeft,
                          double ATop, double AWidth);
};

}  // namespace vero::documents::forms
