#pragma once
// The roll form of the DANFC-e: the sale receipt (header, items, totals and
// payments, key, consumer, QR code and footer) and the cancellation
// receipt. Everything it prints comes from its printer and the printer's
// note; one form lives for one print.

#include <string>

#include "documents/nfe/VozuNFeClasses.h"
#include "documents/report/RLCanvas.h"
#include "documents/report/RLPDFFilter.h"
#include "documents/report/RLReport.h"

namespace vero::documents::nfe::danfe {

class TVozuNFeDANFCeFortes;

// The issuer's address line of both receipts.
std::string EnderecoEmitenteDANFCe(const TNFe& ANFe);
// The delivery address line of the receipts' observations; may be empty.
std::string EnderecoEntregaDANFCe(const TNFe& ANFe);
// A QR code's text as the address alone, without blanks or a byte-order
// mark around it: phone readers pass whatever comes first into the URL.
std::string SomenteURLQRCode(std::string ATexto);
// The QR code's text: the note's, else the component's.
std::string TextoQRCodeDANFCe(TVozuNFeDANFCeFortes& ADANFCe, const TNFe& ANFe);

class TVozuNFeDANFCeFortesFr {
 public:
  explicit TVozuNFeDANFCeFortesFr(TVozuNFeDANFCeFortes& AOwner);
  TVozuNFeDANFCeFortesFr(const TVozuNFeDANFCeFortesFr&) = delete;
  TVozuNFeDANFCeFortesFr& operator=(const TVozuNFeDANFCeFortesFr&) = delete;

  std::string Caption = "VozuNFeDANFCeFortesFr";
  report::TRLReport rlVenda;
  report::TRLReport rlCancelamento;
  report::TRLPDFFilter RLPDFFilter1;
  bool fpResumido = false;
  bool fpGerarPDF = false;

  // Lays the bands out for the reports' paper and margins, as the printer
  // set them.
  void Montar();

  // The one-line item text with "[DesProd]" filled so the line reaches the
  // memo's width less 40 pixels.
  std::string AjustarDescricao(const std::string& ALinha, const std::string& ADescricao, double ALargura,
                               const report::TRLFont& AFonte) const;

 private:
  void MontarVenda(double W);
  void MontarCancelamento(double W);
  const TNFe& NFe() const;

  TVozuNFeDANFCeFortes& fpDANFCe;
  int fpNumItem = 0;
  int fpNumPagamento = 0;
  report::TRLCanvas fCanvas;
};

}  // namespace vero::documents::nfe::danfe
