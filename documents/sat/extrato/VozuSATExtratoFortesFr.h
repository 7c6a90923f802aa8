#pragma once
// The roll form of the CF-e receipts: the sale report (also the summary,
// without its item lines) and the cancellation report. Everything it
// prints comes from its receipt object and that object's documents; one
// form lives for one print.

#include <string>
#include <vector>

#include "documents/report/RLCanvas.h"
#include "documents/report/RLPDFFilter.h"
#include "documents/report/RLReport.h"

namespace vero::documents::sat {

class TVozuSATExtratoFortes;
class TCFe;
class TCFeCanc;

class TVozuSATExtratoFortesFr {
 public:
  explicit TVozuSATExtratoFortesFr(TVozuSATExtratoFortes& AOwner);
  TVozuSATExtratoFortesFr(const TVozuSATExtratoFortesFr&) = delete;
  TVozuSATExtratoFortesFr& operator=(const TVozuSATExtratoFortesFr&) = delete;

  std::string Caption = "VozuSATExtratoFortes";
  report::TRLReport rlVenda;
  report::TRLReport rlCancelamento;
  report::TRLPDFFilter RLPDFFilter1;
  TVozuSATExtratoFortes& Extrato;
  bool ModoResumido = false;
  int IndiceItem = 0;
  int IndicePagamento = 0;
  int IndiceObservacao = 0;
  std::vector<std::string> LinhasObservacao;

  // Lays the bands out for the reports' paper and margins, as the receipt
  // set them.
  void Montar();

 private:
  void MontarVenda(double W);
  void MontarCancelamento(double W);
  void MontarTeste(report::TRLBand& B, double W, const std::string& ANome);
  const TCFe& CFe() const;
  const TCFeCanc& CFeCanc() const;
  // The characters of the memo's font that fit its width, less two.
  int ColunasQueCabem(double ALargura, const report::TRLFont& AFonte) const;
  // How many of the character fit the width.
  int CaracteresQueCabem(double ALargura, const report::TRLFont& AFonte, char ACaracter) const;

  bool fLogo = false;
  report::TRLCanvas fCanvas;
};

}  // namespace vero::documents::sat
