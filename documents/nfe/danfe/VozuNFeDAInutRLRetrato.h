#pragma once
// The A4 portrait print of a number voiding: what was voided, by whom and
// why, as the authority answered it.

#include "documents/nfe/danfe/VozuNFeDAInutRL.h"

namespace vero::documents::nfe::danfe {

// The footer when the program names neither a system nor a user.
inline constexpr const char* kCreditoRodape = "Impresso por VeroRevaruz";

class TfrmNFeDAInutRLRetrato : public TfrmNFeDAInutRL {
 public:
  TfrmNFeDAInutRLRetrato();

  report::TRLBand *rlb_01_Titulo, *rlb_02_Emitente, *rlb_03_Inutilizacao, *rlb_07_Rodape;
  report::TRLLabel *rllRazaoEmitente, *rllCNPJEmitente, *rllEnderecoEmitente, *rllBairroEmitente, *rllCEPEmitente,
      *rllMunEmitente, *rllFoneEmitente, *rllInscEstEmitente;
  report::TRLLabel *rllOrgao, *rllTipoAmbiente, *rllAno, *rllModelo, *rllSerie, *rllNumeracao, *rllStatus,
      *rllProtocolo;
  report::TRLMemo* rllJustificativa;
  report::TRLLabel *rllDataHoraImpressao, *rllblSistema;

  void RLInutBeforePrint(report::TRLReport& Sender, bool& PrintIt);

 protected:
  void AplicarParametros();
  void PreencherInutilizacao();

 private:
  report::TRLLabel* Caixa(report::TRLBand& ABand, const std::string& ANome, const std::string& ALegenda, double ALeft,
                          double ATop, double AWidth);
};

}  // namespace vero::documents::nfe::danfe
