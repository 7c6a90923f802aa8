#pragma once
// The DAMDFE printer over the report layer: pairs the component's events
// with its loaded manifests, names the PDF files and hands each document to
// the portrait form or the event form for one print or export. It holds
// the DAMDFE settings the forms read.

#include <iosfwd>
#include <memory>
#include <string>

#include "devices/transport/Spooler.h"
#include "documents/core/dfe/VozuDFeReport.h"
#include "documents/core/xml/VozuDFeException.h"
#include "documents/forms/DAMDFeDocumentos.h"

namespace vero::documents::forms {

class EVozuMDFeException : public EVozuDFeException {
 public:
  using EVozuDFeException::EVozuDFeException;
};

// The authority's portal printed after "Consulte em:".
inline constexpr const char* kPortalMDFe = "dfe-portal.svrs.rs.gov.br/mdfe";

class TVozuMDFeDAMDFeRL : public TVozuDFeReport {
 public:
  explicit TVozuMDFeDAMDFeRL(vero::rtl::TComponent* AOwner = nullptr);

  // The component whose manifests and events are printed.
  IManifestosDAMDFe* VozuMDFe = nullptr;

  bool PrintDialog = false;
  bool ImprimeHoraSaida = false;
  std::string ImprimeHoraSaida_Hora;
  // A protocol printed instead of the manifest's.
  std::string Protocolo;
  bool Cancelada = false;
  bool Encerrado = false;
  // The two members of the extra data: the total value and the list of
  // transported documents.
  bool ImprimeValorTotal = true;
  bool ImprimeRelacaoDFe = true;
  bool ExibirMunicipioDescarregamento = false;
  std::string SiteConsulta = kPortalMDFe;
  // Where the jobs go; empty: the system's spooler.
  std::shared_ptr<vero::devices::ISpooler> Spooler;

  // "|" without a component.
  std::string CaractereQuebraDeLinha() const;

  virtual void ImprimirDAMDFe(const TMDFe* AMDFe = nullptr);
  virtual void ImprimirDAMDFePDF(const TMDFe* AMDFe = nullptr);
  virtual void ImprimirDAMDFePDF(std::ostream* AStream, const TMDFe* AMDFe = nullptr);
  virtual void ImprimirEVENTO(const TMDFe* AMDFe = nullptr);
  virtual void ImprimirEVENTOPDF(const TMDFe* AMDFe = nullptr);
  virtual void ImprimirEVENTOPDF(std::ostream* AStream, const TMDFe* AMDFe = nullptr);

  // The file a PDF of that identifier gets: PathPDF, the digits of the
  // identifier and the suffix, or NomeDocumento in its place.
  std::string NomeArquivoPDF(const std::string& AId, const std::string& ASufixo);

 private:
  int QuantosMDFe() const;
  // The first loaded manifest whose key is AChave.
  const TMDFe* MDFeDaChave(const std::string& AChave) const;
  bool NomePersonalizado() const;
};

}  // namespace vero::documents::forms
