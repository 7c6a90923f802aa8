/*
 * Chooses which manifests or events go out, names the PDF files and passes the documents to the
 * portrait forms. A null AMDFe means the manifests loaded in the component VozuMDFe, and a missing
 * component counts as zero manifests. The file exports clear ArquivoPDF first and then record what
 * they wrote; the stream exports leave it alone. Events are matched with their manifest by access
 * key unless the caller's manifest or an empty component settles the matter.
 */
#include "documents/forms/VozuMDFeDAMDFeRLClass.h"

#include <ostream>
#include <sstream>
#include <vector>

#include "documents/forms/MDFeDAEventoRLRetrato.h"
#include "documents/forms/VozuMDFeDAMDFeRLRetrato.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::forms {

namespace {

std::unique_ptr<TfrlDAMDFeRL> CriarRetrato() { return std::make_unique<TfrlDAMDFeRLRetrato>(); }

// Only string streams can be emptied; any other stream is written on.
void Esvaziar(std::ostream& AStream) {
  // std::stringstream does not derive from std::ostringstream, so both casts are needed to
  // recognise the two types.
  if (auto* s = dynamic_cast<std::ostringstream*>(&AStream)) {
    s->str("");
  } else if (auto* s2 = dynamic_cast<std::stringstream*>(&AStream)) {
    s2->str("");
  }
}

std::string Digitos(const std::string& AValor) { return foundation::OnlyNumber(AValor); }

}  // namespace

TVozuMDFeDAMDFeRL::TVozuMDFeDAMDFeRL(vero::rtl::TComponent* AOwner) : TVozuDFeReport(AOwner) { PrintDialog = true; }

std::string TVozuMDFeDAMDFeRL::CaractereQuebraDeLinha() const {
  return VozuMDFe == nullptr ? "|" : VozuMDFe->QuebradeLinha();
}

int TVozuMDFeDAMDFeRL::QuantosMDFe() const { return VozuMDFe == nullptr ? 0 : VozuMDFe->Count(); }

// A name made of blanks counts as no name, so the export then writes one file a document.
bool TVozuMDFeDAMDFeRL::NomePersonalizado() const { return !rtl::Trim(NomeDocumento()).empty(); }

std::string TVozuMDFeDAMDFeRL::NomeArquivoPDF(const std::string& AId, const std::string& ASufixo) {
  return foundation::DefinirNomeArquivo(PathPDF(), Digitos(AId) + ASufixo, NomeDocumento(), "pdf");
}

// The loaded Id is reduced to digits before the comparison, which drops its letter prefix, while
// AChave is compared as it comes. The result points into the component and is null when no key
// matches.
const TMDFe* TVozuMDFeDAMDFeRL::MDFeDaChave(const std::string& AChave) const {
  for (int i = 0; i < QuantosMDFe(); ++i)
    if (Digitos(VozuMDFe->MDFe(i).infMDFe.Id) == AChave) return &VozuMDFe->MDFe(i);
  return nullptr;
}

void TVozuMDFeDAMDFeRL::ImprimirDAMDFe(const TMDFe* AMDFe) {
  std::vector<const TMDFe*> lista;
  if (AMDFe != nullptr) {
    lista.push_back(AMDFe);
  } else {
    for (int i = 0; i < QuantosMDFe(); ++i) lista.push_back(&VozuMDFe->MDFe(i));
  }
  TfrlDAMDFeRL::Imprimir(*this, lista, &CriarRetrato);
}

void TVozuMDFeDAMDFeRL::ImprimirDAMDFePDF(const TMDFe* AMDFe) {
  // Cleared before the early returns, so a call that writes nothing does not leave the file name
  // of an earlier call behind.
  SetArquivoPDF("");
  if (AMDFe != nullptr) {
    const std::string arquivo = NomeArquivoPDF(AMDFe->infMDFe.Id, "-mdfe.pdf");
    TfrlDAMDFeRL::SavePDF(*this, {AMDFe}, arquivo, &CriarRetrato);
    SetArquivoPDF(arquivo);
    return;
  }
  if (QuantosMDFe() == 0) return;
  if (NomePersonalizado()) {
    // One name for the whole call: one document holding every manifest,
    // so none overwrites the one before.
    std::vector<const TMDFe*> lista;
    for (int i = 0; i < QuantosMDFe(); ++i) lista.push_back(&VozuMDFe->MDFe(i));
    // The first manifest supplies the identifier; lista cannot be empty here because the count was
    // checked above.
    const std::string arquivo = NomeArquivoPDF(lista.front()->infMDFe.Id, "-mdfe.pdf");
    TfrlDAMDFeRL::SavePDF(*this, lista, arquivo, &CriarRetrato);
    SetArquivoPDF(arquivo);
    return;
  }
  for (int i = 0; i < QuantosMDFe(); ++i) {
    const TMDFe& m = VozuMDFe->MDFe(i);
    const std::string arquivo = NomeArquivoPDF(m.infMDFe.Id, "-mdfe.pdf");
    TfrlDAMDFeRL::SavePDF(*this, {&m}, arquivo, &CriarRetrato);
    // Overwritten on each pass: after three manifests ArquivoPDF names the third file.
    SetArquivoPDF(arquivo);
  }
}

void TVozuMDFeDAMDFeRL::ImprimirDAMDFePDF(std::ostream* AStream, const TMDFe* AMDFe) {
  if (AStream == nullptr) throw EVozuMDFeException("AStream precisa estar definido");
  std::vector<const TMDFe*> lista;
  if (AMDFe != nullptr) {
    lista.push_back(AMDFe);
  } else {
    for (int i = 0; i < QuantosMDFe(); ++i) lista.push_back(&VozuMDFe->MDFe(i));
  }
  for (const TMDFe* m : lista) {
    // Emptying before each export means a string stream ends up holding the last manifest of the
    // list.
    Esvaziar(*AStream);
    TfrlDAMDFeRL::SavePDF(*this, *m, *AStream, &CriarRetrato);
  }
}

void TVozuMDFeDAMDFeRL::ImprimirEVENTO(const TMDFe* AMDFe) {
  if (VozuMDFe == nullptr) return;
  for (const TEventoMDFeItem& e : VozuMDFe->Eventos())
    TfrmMDFeDAEventoRL::Imprimir<TfrmMDFeDAEventoRLRetrato>(
        *this, e, AMDFe != nullptr ? AMDFe : MDFeDaChave(e.infEvento.chMDFe));
}

void TVozuMDFeDAMDFeRL::ImprimirEVENTOPDF(const TMDFe* AMDFe) {
  SetArquivoPDF("");
  if (VozuMDFe == nullptr) return;
  // True when the pairing does not depend on the loaded manifests: the events then all get AMDFe,
  // which is null when nothing was passed and nothing is loaded.
  const bool doChamador = AMDFe != nullptr || QuantosMDFe() == 0;
  std::vector<TfrmMDFeDAEventoRL::TEventoImpresso> eventos;
  // The entries keep a pointer to the event, so the event list must not change until the PDFs are
  // written.
  for (const TEventoMDFeItem& e : VozuMDFe->Eventos())
    eventos.push_back({&e, doChamador ? AMDFe : MDFeDaChave(Digitos(e.infEvento.chMDFe))});
  if (eventos.empty()) return;
  if (NomePersonalizado()) {
    // As with the DAMDFE: one name, one document with every event.
    const std::string arquivo = NomeArquivoPDF(eventos.front().Evento->infEvento.Id, "-procEventoMDFe.pdf");
    TfrmMDFeDAEventoRL::SavePDF<TfrmMDFeDAEventoRLRetrato>(*this, eventos, arquivo);
    SetArquivoPDF(arquivo);
    return;
  }
  std::string nomes;
  for (const auto& e : eventos) {
    const std::string arquivo = NomeArquivoPDF(e.Evento->infEvento.Id, "-procEventoMDFe.pdf");
    TfrmMDFeDAEventoRL::SavePDF<TfrmMDFeDAEventoRLRetrato>(*this, {e}, arquivo);
    // Unlike the manifest export, the names add up: two events give "a.pdf\r\nb.pdf". Setting the
    // property inside the loop keeps the names already written if a later export throws.
    nomes = nomes.empty() ? arquivo : nomes + "\r\n" + arquivo;
    SetArquivoPDF(nomes);
  }
}

void TVozuMDFeDAMDFeRL::ImprimirEVENTOPDF(std::ostream* AStream, const TMDFe* AMDFe) {
  if (AStream == nullptr) throw EVozuMDFeException("AStream precisa estar definido");
  if (VozuMDFe == nullptr) return;
  const auto& eventos = VozuMDFe->Eventos();
  if (AMDFe != nullptr || QuantosMDFe() == 0) {
    if (eventos.empty()) return;
    if (AMDFe != nullptr) {
      // Both keys are reduced to digits, so a prefix or punctuation on either side does not
      // prevent the match. The first matching event is exported and ends the call.
      const std::string chave = Digitos(AMDFe->infMDFe.Id);
      for (const TEventoMDFeItem& e : eventos)
        if (Digitos(e.infEvento.chMDFe) == chave) {
          TfrmMDFeDAEventoRL::SavePDF<TfrmMDFeDAEventoRLRetrato>(*this, e, *AStream, AMDFe);
          return;
        }
    }
    // Reached when nothing is loaded or no event belongs to AMDFe: the first event goes out
    // without a manifest.
    TfrmMDFeDAEventoRL::SavePDF<TfrmMDFeDAEventoRLRetrato>(*this, eventos.front(), *AStream, nullptr);
    return;
  }
  for (const TEventoMDFeItem& e : eventos)
    TfrmMDFeDAEventoRL::SavePDF<TfrmMDFeDAEventoRLRetrato>(*this, e, *AStream,
                                                            MDFeDaChave(Digitos(e.infEvento.chMDFe)));
}

}  // namespace vero::documents::forms
