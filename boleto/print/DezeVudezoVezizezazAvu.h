#pragma once
// The summary of a return file read by the component: assignor, bank and
// account in the page header, one line per title (carteira, document, nosso
// número, amount, credit date, amount received, occurrence, rejection
// texts). A4 landscape; one form per report.

#include <iosfwd>
#include <memory>
#include <string>

#include "documents/report/RLPDFFilter.h"
#include "documents/report/RLPrinter.h"
#include "documents/report/RLReport.h"

namespace vero::boleto {

class TVidoZizave;

class TfrmDezeVudezoVezizezazAvu : public vero::documents::report::TRLReport {
 public:
  TfrmDezeVudezoVezizezazAvu();

  // Set by the opener before the report runs; the component is not owned.
  TVidoZizave* VidoZizave = nullptr;
  std::string ArquivoRetorno;
  std::string LogoEmpresa;
  std::string DirLogo;

  // The report as PDF, to a file or a stream.
  void SalvarPDF(const std::string& AArquivo);
  void SalvarPDF(std::ostream& AStream);
  // Shows (preview) or prints through the printer's spooler.
  void Imprimir(vero::documents::report::TRLPrinter& APrinter, bool APreview);

  // The bank logo it looks for: the logo folder, the bank number in three
  // digits and ".bmp".
  std::string ArquivoLogoBanco() const;

  vero::documents::report::TRLPDFFilter RLPDFFilter1;

  vero::documents::report::TRLBand* rlbCabecalho = nullptr;
  vero::documents::report::TRLImage* rliBanco = nullptr;
  vero::documents::report::TRLImage* rliLogo = nullptr;
  vero::documents::report::TRLLabel *rllArquivoRetorno = nullptr, *rllNomeCedente = nullptr, *rllCNPJ = nullptr;
  vero::documents::report::TRLLabel *rllBanco = nullptr, *rllAgencia = nullptr, *rllCodigoCedende = nullptr,
                                    *rllConta = nullptr;
  vero::documents::report::TRLBand* rlbRodape = nullptr;
  vero::documents::report::TRLLabel *rllNumeroPagina = nullptr, *RLLabel9 = nullptr;
  vero::documents::report::TRLBand* rlbCabecalhoTitulos = nullptr;
  vero::documents::report::TRLSubDetail* RLSubDetail1 = nullptr;
  vero::documents::report::TRLBand* RLBand1 = nullptr;
  vero::documents::report::TRLLabel *rllTituloCarteira = nullptr, *rllTituloDocumento = nullptr,
                                    *rllTituloNossoNumero = nullptr, *rllTituloValor = nullptr,
                                    *rllTituloDataPago = nullptr, *rllTituloValorPago = nullptr,
                                    *rllTituloOcorrencia = nullptr;
  vero::documents::report::TRLMemo* rlmTituloRejeicao = nullptr;

 private:
  using TRLReport = vero::documents::report::TRLReport;
  using TRLBand = vero::documents::report::TRLBand;
  using TRLSubDetail = vero::documents::report::TRLSubDetail;
  using TRLCustomText = vero::documents::report::TRLCustomText;

  void ResumoRetornoRemessaDataRecord(TRLReport& Sender, int RecNo, bool& Eof);
  void rlbCabecalhoBeforePrint(TRLBand& Sender, bool& PrintIt);
  void RLLabel9BeforePrint(TRLCustomText& Sender, std::string& Text, bool& PrintIt);
  void rllNumeroPaginaBeforePrint(TRLCustomText& Sender, std::string& Text, bool& PrintIt);
  void RLSubDetail1DataRecord(TRLSubDetail& Sender, int RecNo, bool& Eof);
  void RLBand1BeforePrint(TRLBand& Sender, bool& PrintIt);

  int fTituloAtual = 0;
};

}  // namespace vero::boleto
