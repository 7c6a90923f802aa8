#pragma once
// Base of every printed or exported document (DANFE, DACTE, receipts ...):
// the printing and PDF settings they share, the footer texts, margins, the
// expanded-logo frame and the number formats of quantities, unit values and
// rates. The families' report classes derive from it and do the printing
// through the report layer; this class holds the settings, the PDF folder
// and name rules and the three formatters.

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/base/VozuComponent.h"

namespace vero::documents {

enum class TDetFormato { tdetInteger, tdetMascara };

class TCasasDecimais : public vero::rtl::TComponent {
 public:
  explicit TCasasDecimais(vero::rtl::TComponent* AOwner = nullptr);

  TDetFormato Formato() const { return fFormato; }
  void SetFormato(TDetFormato AValue) { fFormato = AValue; }
  int32_t qCom() const { return fqCom; }
  // Kept within 0 to 4.
  void SetqCom(int32_t AValue);
  int32_t vUnCom() const { return fvUnCom; }
  // Kept within 0 to 10.
  void SetvUnCom(int32_t AValue);
  const std::string& MaskqCom() const { return fMaskqCom; }
  void SetMaskqCom(const std::string& AValue) { fMaskqCom = AValue; }
  const std::string& MaskvUnCom() const { return fMaskvUnCom; }
  void SetMaskvUnCom(const std::string& AValue) { fMaskvUnCom = AValue; }
  int32_t Aliquota() const { return fAliquota; }
  // Kept within 0 to 4.
  void SetAliquota(int32_t AValue);
  const std::string& MaskAliquota() const { return fMaskAliquota; }
  void SetMaskAliquota(const std::string& AValue) { fMaskAliquota = AValue; }

 private:
  TDetFormato fFormato = TDetFormato::tdetInteger;
  int32_t fqCom = 2;
  int32_t fvUnCom = 2;
  std::string fMaskqCom = ",0.00";
  std::string fMaskvUnCom = ",0.00";
  int32_t fAliquota = 2;
  std::string fMaskAliquota = ",0.00";
};

class TExpandeLogoMarcaConfig : public vero::rtl::TComponent {
 public:
  explicit TExpandeLogoMarcaConfig(vero::rtl::TComponent* AOwner = nullptr) : TComponent(AOwner) {}

  int32_t Altura = 0;
  int32_t Esquerda = 0;
  int32_t Topo = 0;
  int32_t Largura = 0;
  bool Dimensionar = false;
  bool Esticar = true;
};

class TVozuDFeReport : public vero::foundation::TVozuComponent {
 public:
  explicit TVozuDFeReport(vero::rtl::TComponent* AOwner = nullptr);
  ~TVozuDFeReport() override;

  // The folder of exported PDFs: the program folder plus "pdf" when none was
  // set; through GetSeparadorPathPDF when UsaSeparadorPathPDF.
  std::string PathPDF();
  // The configured folder alone, before any per-document sub-folders: no
  // PDF is written outside it.
  std::string PastaRaizPDF() const;
  // A full file name sets the folder and NomeDocumento.
  void SetPathPDF(const std::string& AValue);
  bool UsaSeparadorPathPDF() const { return fUsaSeparadorPathPDF; }
  void SetUsaSeparadorPathPDF(bool AValue) { fUsaSeparadorPathPDF = AValue; }
  const std::string& Impressora() const { return fImpressora; }
  void SetImpressora(const std::string& AValue) { fImpressora = AValue; }
  int32_t NumCopias() const { return fNumCopias; }
  // Negative values are ignored.
  void SetNumCopias(int32_t AValue);
  bool MostraSetup() const { return fMostraSetup; }
  void SetMostraSetup(bool AValue) { fMostraSetup = AValue; }
  bool MostraPreview() const { return fMostraPreview; }
  void SetMostraPreview(bool AValue) { fMostraPreview = AValue; }
  bool MostraStatus() const { return fMostraStatus; }
  void SetMostraStatus(bool AValue) { fMostraStatus = AValue; }
  const std::string& Logo() const { return fLogo; }
  void SetLogo(const std::string& AValue) { fLogo = AValue; }
  const std::string& Sistema() const { return fSistema; }
  void SetSistema(const std::string& AValue) { fSistema = AValue; }
  const std::string& Usuario() const { return fUsuario; }
  void SetUsuario(const std::string& AValue) { fUsuario = AValue; }
  const std::string& Site() const { return fSite; }
  void SetSite(const std::string& AValue) { fSite = AValue; }
  const std::string& Email() const { return fEmail; }
  void SetEmail(const std::string& AValue) { fEmail = AValue; }
  double MargemInferior() const { return fMargemInferior; }
  void SetMargemInferior(double AValue) { fMargemInferior = AValue; }
  double MargemSuperior() const { return fMargemSuperior; }
  void SetMargemSuperior(double AValue) { fMargemSuperior = AValue; }
  double MargemEsquerda() const { return fMargemEsquerda; }
  void SetMargemEsquerda(double AValue) { fMargemEsquerda = AValue; }
  double MargemDireita() const { return fMargemDireita; }
  void SetMargemDireita(double AValue) { fMargemDireita = AValue; }
  TCasasDecimais& CasasDecimais() { return *fCasasDecimais; }
  const TCasasDecimais& CasasDecimais() const { return *fCasasDecimais; }
  bool ExpandeLogoMarca() const { return fExpandeLogoMarca; }
  void SetExpandeLogoMarca(bool AValue) { fExpandeLogoMarca = AValue; }
  TExpandeLogoMarcaConfig& ExpandeLogoMarcaConfig() { return *fExpandeLogoMarcaConfig; }
  const std::string& NomeDocumento() const { return fNomeDocumento; }
  // A folder part goes to the PDF folder; ".pdf" is added to a name without
  // extension; an empty name changes nothing.
  void SetNomeDocumento(const std::string& AValue);
  // The last PDF exported, set by the families.
  const std::string& ArquivoPDF() const { return fArquivoPDF; }
  bool AlterarEscalaPadrao() const { return fAlterarEscalaPadrao; }
  void SetAlterarEscalaPadrao(bool AValue) { fAlterarEscalaPadrao = AValue; }
  int32_t NovaEscala() const { return fNovaEscala; }
  void SetNovaEscala(int32_t AValue) { fNovaEscala = AValue; }

  // Families add their own sub-folders (by document data); the base keeps it.
  virtual std::string GetSeparadorPathPDF(const std::string& aInitialPath);
  // Decimals only when the value has a fraction or AForcarDecimais.
  virtual std::string FormatarQuantidade(double dValor, bool dForcarDecimais = false);
  virtual std::string FormatarValorUnitario(double dValor);
  virtual std::string FormatarAliquota(double dValor);

  // Every occurrence of the term wrapped in the tag and its closing tag.
  static std::string DestacarTermo(const std::string& ATexto, const std::string& ATag, const std::string& ATermo);

 protected:
  void SetArquivoPDF(const std::string& AValue) { fArquivoPDF = AValue; }

 private:
  std::string fPathPDF;
  bool fUsaSeparadorPathPDF = false;
  std::string fImpressora;
  int32_t fNumCopias = 1;
  bool fMostraSetup = false;
  bool fMostraPreview = true;
  bool fMostraStatus = true;
  std::string fLogo;
  std::string fSistema;
  std::string fUsuario;
  std::string fSite;
  std::string fEmail;
  double fMargemInferior = 8.0;
  double fMargemSuperior = 8.0;
  double fMargemEsquerda = 6.0;
  double fMargemDireita = 5.1;
  std::unique_ptr<TCasasDecimais> fCasasDecimais;
  bool fExpandeLogoMarca = false;
  std::unique_ptr<TExpandeLogoMarcaConfig> fExpandeLogoMarcaConfig;
  std::string fNomeDocumento;
  std::string fArquivoPDF;
  bool fAlterarEscalaPadrao = false;
  int32_t fNovaEscala = 96;
};

// The printing settings of AOrigem handed to ADestino, with the PDF folder
// as AOrigem resolves it and no sub-folders of its own: the report that
// draws writes where the configured one says.
void CopiarAjustesImpressao(TVozuDFeReport& AOrigem, TVozuDFeReport& ADestino);

}  // namespace vero::documents
