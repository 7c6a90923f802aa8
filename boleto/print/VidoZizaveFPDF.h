#pragma once
// The boleto printer that draws the boletos itself with the system's PDF
// writer: each layout is a sequence of blocks (ficha de compensação,
// receipts, cut lines, invoice header, PIX block) on a page set-up of its
// own. Whatever the filter, it writes PDF, to a file or a caller's stream.

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "boleto/core/ZovoVidadaVOClass.h"

namespace vero::documents::pdf {
class TVozuFPDFExt;
enum class TFPDFOrientation;
enum class TFPDFPageFormat;
}  // namespace vero::documents::pdf

namespace vero::boleto {

class TVozuTitulo;

class TVidoZizaveFPDF : public TZovoVidadaVOClass {
 public:
  explicit TVidoZizaveFPDF(vero::rtl::TComponent* owner = nullptr);
  ~TVidoZizaveFPDF() override;

  void Imprimir() override;
  void Imprimir(std::ostream* stream) override;

  // The blocks, drawn at the writer's current position for the current
  // title; before and after are the spaces left above and below.
  void DesenharFichaCompensacao(double before, double after, bool carne, bool compacto);
  void DesenharSoftwareHouse();
  void DesenharReciboPagador(double before, double after);
  void DesenharComprovanteEntrega(double before, double after, bool comLinhaDigitavel);
  void DesenharLinhaCorte(double before, double after);
  void DesenharCabecalhoFatura(double before, double after);
  void DesenharPIX(double before, double after);

 private:
  void AplicarLayout(bool criar);
  void CriarDocumento(vero::documents::pdf::TFPDFOrientation orientacao, vero::documents::pdf::TFPDFPageFormat formato,
                      double largura = 0, double altura = 0);
  void ImprimirTitulo(TVozuTitulo* titulo);
  void ImprimirLista();
  void FinalizarDocumento();

  void DesenharPadrao(bool criar);
  void DesenharCarne(bool criar);
  void DesenharFatura(bool criar);
  void DesenharPadraoEntrega(bool criar);
  void DesenharReciboTopo(bool criar);
  void DesenharPadraoEntrega2(bool criar);
  void DesenharTermica80mm(bool criar);
  void DesenharPadraoPIX(bool criar);
  void DesenharCarneA5(bool criar);

  // The bank's logo as PNG, empty when there is none.
  std::string LogoBanco();
  // The title's company logo, empty when there is none.
  std::string LogoEmpresa() const;
  // Logo, heading and address rows shared by the invoice and PIX blocks.
  void DesenharCabecalhoEmpresa();

  std::unique_ptr<vero::documents::pdf::TVozuFPDFExt> fPDF;
  std::string fLinhaDigitavel;
  std::string fCodigoBanco;
  std::string fCodigoBarras;
  std::string fAgenciaCodigoBeneficiario;
  std::string fLinhaBeneficiario;
  TVozuTitulo* fTitulo = nullptr;
  int32_t fContadorTitulos = 0;
  std::string fNossoNumero;
  std::string fCarteira;
  std::unique_ptr<std::vector<std::string>> fInstrucoes;
  std::ostream* fStream = nullptr;
};

}  // namespace vero::boleto
