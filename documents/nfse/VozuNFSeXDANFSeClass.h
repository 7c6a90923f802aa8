#pragma once
// Base of the NFS-e printouts (DANFSe): the options every layout shares, the
// provider's and the taker's printing data, the link to the NFS-e component
// and the four print entry points the report class of the report layer
// overrides.

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "documents/core/dfe/VozuDFeReport.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/VozuNFSeXClass.h"
#include "documents/nfse/VozuNFSeXConversao.h"

namespace vero::documents::nfse {

// The service provider as printed: the note's data, the configured issuer where
// the note leaves a field empty.
class TPrestadorConfig : public vero::rtl::TComponent {
 public:
  explicit TPrestadorConfig(vero::rtl::TComponent* AOwner = nullptr) : TComponent(AOwner) {}

  std::string RazaoSocial;
  std::string NomeFantasia;
  std::string InscricaoMunicipal;
  std::string InscricaoEstadual;
  std::string CNPJ;
  std::string Endereco;
  std::string Complemento;
  std::string Municipio;
  std::string UF;
  std::string Fone;
  std::string EMail;
  std::string Logo;
  std::string Numero;
  std::string CEP;
  std::string Bairro;
  std::string CodigoMunicipio;
};

// The taker as printed. A value set here stays the fallback of every note
// that lacks it; what one note brought never stands in for the next one's
// taker.
class TTomadorConfig : public vero::rtl::TComponent {
 public:
  explicit TTomadorConfig(vero::rtl::TComponent* AOwner = nullptr) : TComponent(AOwner) {}

  const std::string& InscricaoEstadual() const { return fInscricaoEstadual.Atual; }
  void SetInscricaoEstadual(const std::string& AValue) { fInscricaoEstadual.Definir(AValue); }
  const std::string& InscricaoMunicipal() const { return fInscricaoMunicipal.Atual; }
  void SetInscricaoMunicipal(const std::string& AValue) { fInscricaoMunicipal.Definir(AValue); }
  const std::string& Fone() const { return fFone.Atual; }
  void SetFone(const std::string& AValue) { fFone.Definir(AValue); }
  const std::string& Endereco() const { return fEndereco.Atual; }
  void SetEndereco(const std::string& AValue) { fEndereco.Definir(AValue); }
  const std::string& Complemento() const { return fComplemento.Atual; }
  void SetComplemento(const std::string& AValue) { fComplemento.Definir(AValue); }
  const std::string& Email() const { return fEmail.Atual; }
  void SetEmail(const std::string& AValue) { fEmail.Definir(AValue); }

  // The note's taker data; an empty field takes the value set here.
  void Carregar(const TDadosTomador& ATomador);

 private:
  struct TValor {
    std::string Definido;  // set on the report
    std::string Atual;     // printed
    void Definir(const std::string& AValue) { Definido = Atual = AValue; }
    void Carregar(const std::string& ADoDocumento) { Atual = ADoDocumento.empty() ? Definido : ADoDocumento; }
  };

  TValor fInscricaoEstadual;
  TValor fInscricaoMunicipal;
  TValor fFone;
  TValor fEndereco;
  TValor fComplemento;
  TValor fEmail;
};

class TVozuNFSeXDANFSeClass : public TVozuDFeReport {
 public:
  explicit TVozuNFSeXDANFSeClass(vero::rtl::TComponent* AOwner = nullptr);
  ~TVozuNFSeXDANFSeClass() override;

  TVozuNFSeX* VozuNFSe() const { return fVozuNFSe; }
  // Only a TVozuNFSeX; links both ways and unlinks the previous component.
  void SetVozuNFSe(vero::rtl::TComponent* AValue);

  TPrestadorConfig& Prestador() { return *fPrestador; }
  const TPrestadorConfig& Prestador() const { return *fPrestador; }
  TTomadorConfig& Tomador() { return *fTomador; }
  const TTomadorConfig& Tomador() const { return *fTomador; }

  std::string OutrasInformacaoesImp;
  std::string Prefeitura;
  std::string Atividade;
  bool Cancelada = false;
  bool ImprimeCanhoto = false;
  TTipoDANFSE TipoDANFSE = TTipoDANFSE::tpGeral;
  int32_t TamanhoFonte = 6;
  bool FormatarNumeroDocumentoNFSe = true;
  TnfseProvedor Provedor = TnfseProvedor::proNenhum;
  TnfseSimNao Producao = TnfseSimNao::snSim;
  bool DataCompetenciaCompleta = false;
  std::string LogoNFSe;

  // Without NFSe: every note of the linked component. The base prints
  // nothing: it raises with the entry point's name.
  virtual void VisualizarDANFSe(const TNFSe* NFSe = nullptr);
  virtual void ImprimirDANFSe(const TNFSe* NFSe = nullptr);
  virtual void ImprimirDANFSePDF(const TNFSe* NFSe = nullptr);
  virtual void ImprimirDANFSePDF(std::ostream& AStream, const TNFSe* NFSe = nullptr);

  // The file-separation folders of the first note under aInitialPath
  // (created); aInitialPath itself without a linked component or notes.
  std::string GetSeparadorPathPDF(const std::string& aInitialPath) override;

  // The national-standard form prints this configuration's notes: the
  // national provider or layout, or the national DANFSe type.
  bool FormularioPadraoNacional() const;
  // When the national form prints: every note of the linked component must
  // be an NFS-e of the national layout, the note the national system
  // returned. A DPS not yet authorised or another layout's document would
  // print without the issuer's data, or blank: refused, naming the file it
  // came from (or the XML given), before anything is printed.
  void VerificarNotasPadraoNacional() const;

  // From the first note of the linked component; an empty field takes the
  // configured issuer's.
  void CarregarDadosPrestador();
  void CarregarDadosTomador(const TNFSe& ANFSe);
  // The note at that position of the linked component's list.
  void CarregarDadosTomador(int AIndex);

 protected:
  void Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation Operation) override;

 private:
  const TNFSe& NotaDoComponente(int AIndex) const;

  TVozuNFSeX* fVozuNFSe = nullptr;
  std::unique_ptr<TPrestadorConfig> fPrestador;
  std::unique_ptr<TTomadorConfig> fTomador;
};

}  // namespace vero::documents::nfse
