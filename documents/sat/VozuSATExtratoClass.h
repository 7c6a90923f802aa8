#pragma once
// Base of every CF-e receipt printer: the receipt settings, the link to the
// SAT component, the documents of the print under way and the entry points
// of the three receipts (sale, summary, cancellation), each also into a
// stream. It renders nothing: the printers override the entry points, run
// these first (they take the documents) and then print.

#include <cstdint>
#include <iosfwd>
#include <string>

#include "documents/core/dfe/VozuDFeReport.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::sat {

class TVozuSAT;
class TCFe;
class TCFeCanc;

enum class TVozuSATExtratoFiltro { fiNenhum, fiPDF, fiHTML, fiSVG, fiPNG };

// A logo image as its file's bytes (PNG, JPEG or BMP); the report layer
// reads its size.
class TPictureLogo {
 public:
  // An unreadable file leaves the picture empty.
  void LoadFromFile(const std::string& AArquivo);
  void Assign(const TPictureLogo& AOutro) { Data = AOutro.Data; }
  void Clear() { Data.clear(); }
  bool Empty() const { return Data.empty(); }
  std::string Data;
};

class TVozuSATExtratoClass : public vero::documents::TVozuDFeReport {
 public:
  explicit TVozuSATExtratoClass(vero::rtl::TComponent* AOwner = nullptr);
  ~TVozuSATExtratoClass() override;

  TVozuSAT* VozuSAT() const { return fVozuSAT; }
  // Either side of the link may be set; the other follows.
  void SetVozuSAT(TVozuSAT* AValue);

  bool ImprimeQRCode = true;
  bool ImprimeMsgOlhoNoImposto = true;
  bool ImprimeCPFNaoInformado = true;
  bool ImprimeQRCodeLateral = true;
  bool ImprimeLogoLateral = true;
  TVozuSATExtratoFiltro Filtro = TVozuSATExtratoFiltro::fiNenhum;
  // Filled by the first print when empty, by the State of the CF-e.
  std::string MsgAppQRCode;
  bool ImprimeEmUmaLinha = true;
  bool ImprimeDescAcrescItem = true;
  bool ImprimeCodigoEan = false;
  bool FormularioContinuo = true;

  TPictureLogo& PictureLogo() { return fPictureLogo; }
  const TPictureLogo& PictureLogo() const { return fPictureLogo; }
  void SetPictureLogo(const TPictureLogo& AValue) { fPictureLogo.Assign(AValue); }

  // The documents of the last print; owned elsewhere.
  TCFe* CFe() const { return fCFe; }
  TCFeCanc* CFeCanc() const { return fCFeCanc; }
  // 0 sale, 1 summary, 2 cancellation.
  int32_t TipoExtrato() const { return fTipoExtrato; }
  std::ostream* Stream() const { return fStream; }

  // Without a document the SAT component's own is printed.
  virtual void ImprimirExtrato(TCFe* ACFe = nullptr);
  virtual void ImprimirExtratoResumido(TCFe* ACFe = nullptr);
  virtual void ImprimirExtratoCancelamento(TCFe* ACFe = nullptr, TCFeCanc* ACFeCanc = nullptr);
  virtual void ImprimirExtrato(std::ostream& AStream, TCFe* ACFe = nullptr);
  virtual void ImprimirExtratoResumido(std::ostream& AStream, TCFe* ACFe = nullptr);
  virtual void ImprimirExtratoCancelamento(std::ostream& AStream, TCFe* ACFe = nullptr,
                                           TCFeCanc* ACFeCanc = nullptr);

  // Key, emission, total, consumer and the device's signature joined by "|".
  std::string CalcularConteudoQRCode(const std::string& ID, vero::rtl::TDateTime dEmi_hEmi, double Valor,
                                     const std::string& CNPJCPF, const std::string& assinaturaQRCODE) const;

  // SAT files go to the "SAT" sub-folder.
  std::string GetSeparadorPathPDF(const std::string& aInitialPath) override;

 protected:
  // Forgets the stream of a stream print.
  void LimparStream() { fStream = nullptr; }

 private:
  void VerificarVozuSAT() const;
  void TomarCFe(TCFe* ACFe);
  void TomarCFeCanc(TCFeCanc* ACFeCanc);

  TVozuSAT* fVozuSAT = nullptr;
  TPictureLogo fPictureLogo;
  TCFe* fCFe = nullptr;
  TCFeCanc* fCFeCanc = nullptr;
  int32_t fTipoExtrato = 0;
  std::ostream* fStream = nullptr;
};

}  // namespace vero::documents::sat
