#pragma once
// The MDF-e component as the window owns it: the component and the DAMDFE
// it prints through, which hands every print to the report forms with the
// component's manifests and events seen through the forms' own view. The
// hook before every print and e-mail reads the configuration into it.

#include <memory>
#include <string>
#include <vector>

#include "documents/forms/DAMDFeDocumentos.h"
#include "documents/forms/VozuMDFeDAMDFeRLClass.h"
#include "documents/mdfe/VozuMDFe.h"
#include "documents/mdfe/VozuMDFeDAMDFeClass.h"

namespace vero::monitor {

class TMonitorConfig;

// The component's manifests and events as the forms read them.
class TManifestosParaDAMDFe : public vero::documents::forms::IManifestosDAMDFe {
 public:
  explicit TManifestosParaDAMDFe(vero::documents::mdfe::TVozuMDFe& mdfe) : fMDFe(mdfe) {}

  // The events copied again from the component.
  void Atualizar();

  int Count() const override;
  const vero::documents::mdfe::TMDFe& MDFe(int AIndex) const override;
  const std::vector<vero::documents::forms::TEventoMDFeItem>& Eventos() const override { return fEventos; }
  std::string QuebradeLinha() const override;

 private:
  vero::documents::mdfe::TVozuMDFe& fMDFe;
  std::vector<vero::documents::forms::TEventoMDFeItem> fEventos;
};

// The component's DAMDFE: its settings go to the forms' report before each
// print, which then prints or writes where this one says.
class TDAMDFeMonitor : public vero::documents::mdfe::TVozuMDFeDAMDFeClass {
 public:
  explicit TDAMDFeMonitor(vero::documents::mdfe::TVozuMDFe& mdfe);
  ~TDAMDFeMonitor() override;

  vero::documents::forms::TVozuMDFeDAMDFeRL& Formularios() { return fFormularios; }

  void ImprimirDAMDFe(const vero::documents::mdfe::TMDFe* AMDFe = nullptr) override;
  void ImprimirDAMDFePDF(const vero::documents::mdfe::TMDFe* AMDFe = nullptr) override;
  void ImprimirDAMDFePDF(std::ostream& AStream, const vero::documents::mdfe::TMDFe* AMDFe = nullptr) override;
  void ImprimirEVENTO(const vero::documents::mdfe::TMDFe* AMDFe = nullptr) override;
  void ImprimirEVENTOPDF(const vero::documents::mdfe::TMDFe* AMDFe = nullptr) override;
  void ImprimirEVENTOPDF(std::ostream& AStream, const vero::documents::mdfe::TMDFe* AMDFe = nullptr) override;

 private:
  void Preparar();
  // The forms' file name becomes this report's.
  void Concluir();

  TManifestosParaDAMDFe fVisao;
  vero::documents::forms::TVozuMDFeDAMDFeRL fFormularios;
};

// The component with its DAMDFE; the DAMDFE goes first, so it unlinks
// while the component lives.
class TMDFeDoMonitor : public vero::documents::mdfe::TVozuMDFe {
 public:
  TMDFeDoMonitor();
  ~TMDFeDoMonitor() override;

  TDAMDFeMonitor& DAMDFeMonitor() { return *fDAMDFe; }

 private:
  std::unique_ptr<TDAMDFeMonitor> fDAMDFe;
};

// The configuration's report settings into the DAMDFE; the PDF folder made
// for a PDF.
void ConfiguraDAMDFe(TMDFeDoMonitor& mdfe, const TMonitorConfig& config, bool gerarPDF);

// The e-mail texts' variables from the first loaded manifest.
std::string SubstituirVariaveisMDFe(vero::documents::mdfe::TVozuMDFe& mdfe, const std::string& texto);

}  // namespace vero::monitor
