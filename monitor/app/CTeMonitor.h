#pragma once
// The CT-e component as the window owns it: the component with its
// services at the authorities, and the DACTE it prints through, which hands
// every print to the report forms with the component's documents, events
// and voiding seen through the forms' own view. The hooks before every
// print and e-mail read the configuration into them.

#include <memory>
#include <string>

#include "documents/cte/ViriZIr.h"
#include "documents/cte/ViriZIrDACTEClass.h"
#include "documents/forms/RoraVEdOVIViRAClass.h"

namespace vero::monitor {

class TMonitorConfig;
class TFrmVeroRevaruz;

// The component's documents, events and voiding as the forms read them.
class TConhecimentosParaDACTe : public vero::documents::forms::IConhecimentosDACTe {
 public:
  explicit TConhecimentosParaDACTe(vero::documents::cte::TViriZIr& cte) : fCTe(cte) {}

  // The events and the voiding copied again from the component.
  void Atualizar();

  int Count() const override;
  const vero::documents::cte::TCTe& CTe(int AIndex) const override;
  void SetNomeArquivoPDF(int AIndex, const std::string& AValue) override;
  std::string NomeArquivoPDF(int AIndex) const override;
  const std::vector<vero::documents::forms::TEventoCTeItem>& Eventos() const override { return fEventos; }
  const vero::documents::forms::TinutCTe& InutCTe() const override { return fInut; }
  std::string QuebradeLinha() const override;
  std::string GerarChaveContingencia(const vero::documents::cte::TCTe& ACTe) const override;

 private:
  vero::documents::cte::TViriZIr& fCTe;
  std::vector<vero::documents::forms::TEventoCTeItem> fEventos;
  vero::documents::forms::TinutCTe fInut;
  mutable std::vector<std::string> fNomesPDF;
};

// The component's DACTE: its settings go to the forms' report before each
// print, which then prints or writes where this one says.
class TDACTeMonitor : public vero::documents::cte::TViriZIrDACTEClass {
 public:
  explicit TDACTeMonitor(vero::documents::cte::TViriZIr& cte);
  ~TDACTeMonitor() override;

  vero::documents::forms::TRoraVEdOVIViRA& Formularios() { return fFormularios; }

  void ImprimirDACTE(const vero::documents::cte::TCTe* ACTe = nullptr) override;
  void ImprimirDACTEPDF(const vero::documents::cte::TCTe* ACTe = nullptr) override;
  void ImprimirDACTEPDF(std::ostream& AStream, const vero::documents::cte::TCTe* ACTe = nullptr) override;
  void ImprimirEVENTO(const vero::documents::cte::TCTe* ACTe = nullptr) override;
  void ImprimirEVENTOPDF(const vero::documents::cte::TCTe* ACTe = nullptr) override;
  void ImprimirEVENTOPDF(std::ostream& AStream, const vero::documents::cte::TCTe* ACTe = nullptr) override;
  void ImprimirINUTILIZACAO(const vero::documents::cte::TCTe* ACTe = nullptr) override;
  void ImprimirINUTILIZACAOPDF(const vero::documents::cte::TCTe* ACTe = nullptr) override;

 private:
  // This report's settings into the forms' one.
  void Preparar();

  TConhecimentosParaDACTe fVisao;
  vero::documents::forms::TRoraVEdOVIViRA fFormularios;
};

// The component with its services and its DACTE; the DACTE goes first, so
// it unlinks while the component lives.
class TCTeDoMonitor : public vero::documents::cte::TViriZIr {
 public:
  TCTeDoMonitor();
  ~TCTeDoMonitor() override;

  TDACTeMonitor& DACTeMonitor() { return *fDACTe; }

 private:
  std::unique_ptr<TDACTeMonitor> fDACTe;
};

// Links the DACTE when documents are loaded (its cancelled mark from the
// first one), makes the PDF folder for a PDF, applies the configuration's
// report settings and the preview: none for a PDF, else the command's
// choice, the configured one for an empty text.
void ConfiguraDACTe(TCTeDoMonitor& cte, const TMonitorConfig& config, bool gerarPDF, const std::string& preview);

// The e-mail texts' variables from the first loaded CT-e.
std::string SubstituirVariaveisCTe(vero::documents::cte::TViriZIr& cte, const std::string& texto);

}  // namespace vero::monitor
