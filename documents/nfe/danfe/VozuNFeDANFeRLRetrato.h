#pragma once
// The A4 portrait DANFE: receipt stub, issuer and title block on every
// page, the parties, invoice, payment, tax and transport blocks on page 1,
// the item table over as many pages as it needs, and the ISSQN and
// additional-data footers of page 1 with the overflow after the items.

#include <string>
#include <vector>

#include "documents/nfe/danfe/VozuNFeDANFeRLA4.h"

namespace vero::documents::nfe::danfe {

class TfrlDANFeRLRetrato : public TfrlDANFeRLA4 {
 public:
  TfrlDANFeRLRetrato();

  // Bands of this layout alone; the others are the A4 base's.
  report::TRLBand *rlbReciboHeader, *rlbReciboHeaderBarra, *rlbDivisaoRecibo, *rlbRetirada, *rlbEntrega;
  report::TRLBarcode* RLBarraBarcode;
  report::TRLMemo *RLBarraRecebemosDe, *RLBarraResumo;

  void RLNFeBeforePrint(report::TRLReport& Sender, bool& PrintIt);
  void rlbReciboHeaderBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlbEmitenteBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlbDadosAdicionaisBeforePrint(report::TRLBand& Sender, bool& PrintIt);
  void rlbDadosAdicionaisAfterPrint(report::TRLBand& Sender);
  void rlbItensBeforePrint(report::TRLBand& Sender, bool& PrintIt);

 protected:
  void InicializarDados();
  void AplicarFontes();
  void AplicarAlturaLinhas();
  void PreencherEmitente();
  void PreencherImpostos();
  void PreencherEntrega();
  void PreencherRetirada();
  void PreencherDuplicatas();
  void PreencherPagamentos();
  void AjustarCabecalhoCST();
  void PosicionarCanhoto();
  void AjustarCanhotoBarra();
  void AjustarColunasItens();

 private:
  report::TRLLabel* TituloBloco(report::TRLBand& ABand, const std::string& ANome, const std::string& ATexto);
  void CriarCanhoto();
  void CriarEmitente();
  void CriarPartes();
  void CriarTotais();
  void CriarItens();
  void CriarRodape();

  TBloco fRetirada, fEntrega;
  // Item column dividers of the header and of the row, by column.
  std::vector<report::TRLDraw*> fDivCab, fDivItem;
};

}  // namespace vero::documents::nfe::danfe
