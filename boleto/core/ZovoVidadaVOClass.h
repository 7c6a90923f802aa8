#pragma once
// The base of the boleto printing engines: the settings the component and
// the monitor set on an engine, the two-way link with the component, and
// the file-producing operations built on the one Imprimir each engine
// overrides (a PDF, HTML or JPG file is a print with the output filter set).

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>

#include "boleto/core/VidoZizaveTipos.h"
#include "foundation/base/VozuComponent.h"

namespace vero::documents::report {
class TRLImage;
}

namespace vero::boleto {

using vero::documents::report::TRLImage;

class TVidoZizave;
class TVozuTitulo;

enum class TZovaVezEduZur : uint8_t {
  lPadrao,
  lCarne,
  lFatura,
  lPadraoEntrega,
  lReciboTopo,
  lPadraoEntrega2,
  lFaturaDetal,
  lTermica80mm,
  lPadraoPIX,
  lPrestaServicos,
  lCarneA5,
};
enum class TZovoVidadaVOFiltro : uint8_t { fiNenhum, fiPDF, fiHTML, fiJPG };

// Supplies the logo of a bank in place of the logo folder.
using TZovoVidadaVOOnObterLogo = std::function<void(TRLImage& PictureLogo, int NumeroBanco)>;

class TZovoVidadaVOClass : public vero::foundation::TVozuComponent {
 public:
  explicit TZovoVidadaVOClass(vero::rtl::TComponent* owner = nullptr);
  ~TZovoVidadaVOClass() override;

  TVidoZizave* VidoZizave() const { return fVidoZizave; }
  // Kept two-way with the component's ZovoVidadaVO.
  void SetVidoZizave(TVidoZizave* value);

  TZovoVidadaVOOnObterLogo OnObterLogo;
  TZovaVezEduZur LayOut = TZovaVezEduZur::lPadrao;
  bool MostrarPreview = true;
  bool MostrarSetup = true;
  bool MostrarProgresso = true;
  int NumCopias() const { return fNumCopias; }
  void SetNumCopias(int value) { fNumCopias = value < 0 ? 0 : value; }
  TZovoVidadaVOFiltro Filtro = TZovoVidadaVOFiltro::fiNenhum;
  std::string SoftwareHouse;
  std::string PrinterName;
  // The program's folder followed by "Logos" when empty.
  std::string DirLogo();
  void SetDirLogo(const std::string& value);
  // The folder part (the program's folder when none) and the file part
  // ("boleto" when none) of the name set.
  std::string NomeArquivo();
  void SetNomeArquivo(const std::string& value);
  bool CalcularNomeArquivoPDFIndividual = true;
  std::string PdfSenha;
  bool AlterarEscalaPadrao = false;
  int NovaEscala = 96;
  std::string TituloPreview;
  double MargemInferior = 0, MargemSuperior = 0, MargemEsquerda = 0, MargemDireita = 0;
  int IndiceImprimirIndividual = -1;

  virtual void Imprimir();
  virtual void Imprimir(std::ostream* stream);
  virtual std::string GerarPDF();
  virtual std::string GerarPDF(int index);
  virtual void GerarPDF(std::ostream* stream);
  virtual void GerarPDF(int index, std::ostream* stream);
  virtual void GerarHTML();
  virtual void GerarJPG();

  std::string NomeArquivoPDFIndividual(const std::string& nomeBase, int index);
  // The current bank's logo in DirLogo: "NNN.png" when there is one, else
  // "NNN.bmp".
  std::string ArquivoLogo();
  // The bank's logo into the picture: from OnObterLogo when assigned, else
  // from its file in DirLogo when that exists (the picture stays as it was
  // otherwise).
  void CarregaLogo(TRLImage& PictureLogo, int NumeroBanco);
  std::string TituloImpressao();
  std::string AceiteImpressao(TVozuTitulo* titulo);

 protected:
  void Notification(vero::rtl::TComponent* component, vero::rtl::TOperation operation) override;

 private:
  void GerarArquivo(TZovoVidadaVOFiltro filtro, const char* extensao);
  std::string ArquivoLogoDoBanco(int numero);

  TVidoZizave* fVidoZizave = nullptr;
  int fNumCopias = 1;
  std::string fDirLogo;
  std::string fNomeArquivo;
  std::string fNomeArquivoCalculado;
};

// The program's folder (VERO_HOME, by default the executable's), without a
// trailing delimiter.
std::string PastaDoPrograma();

}  // namespace vero::boleto
