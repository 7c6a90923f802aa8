/*
 * Chooses which GNRE guides go out and under which file name, then hands them to TfrlGuiaRL with a
 * factory for the portrait form. A guide passed in is handled alone; a null one stands for the
 * linked component's list.
 */
#include "documents/forms/GNREGuiaRLClass.h"

#include <vector>

#include "documents/forms/GNREGuiaRLRetrato.h"
#include "documents/gnre/GNRERetornoGuias.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::forms {

using gnre::TGNRERetorno;

namespace {

std::unique_ptr<TfrlGuiaRL> CriarRetrato() { return std::make_unique<TfrlGuiaRLRetrato>(); }

// Gathers addresses of guides that stay in the component's list, so the list must not change while
// the result is in use. No linked component gives an empty result.
std::vector<const TGNRERetorno*> GuiasDaLista(const TVozuGNREGuiaRL& AGuiaRL) {
  std::vector<const TGNRERetorno*> guias;
  gnre::IComponenteGNREGuia* gnre = AGuiaRL.ComponenteGNRE();
  if (gnre == nullptr) return guias;
  gnre::TGuiasRetorno& lista = gnre->GuiasRetorno();
  for (int i = 0; i < lista.Count(); ++i) guias.push_back(&lista.Items(i)->GNRE());
  return guias;
}

}  // namespace

TVozuGNREGuiaRL::TVozuGNREGuiaRL(vero::rtl::TComponent* AOwner) : TVozuGNREGuiaClass(AOwner) {}

// An identifier of "12-3" proposes "123-guia.pdf".
std::string TVozuGNREGuiaRL::NomeArquivoPDF(const TGNRERetorno& AGNRE) const {
  return foundation::DefinirNomeArquivo(PathPDF(), foundation::OnlyNumber(AGNRE.IdentificadorGuia) + "-guia.pdf",
                                        ArquivoPDF, "pdf");
}

void TVozuGNREGuiaRL::Imprimir(const TGNRERetorno* AGNRE) {
  if (AGNRE != nullptr) {
    TfrlGuiaRL::Imprimir(*this, *AGNRE, &CriarRetrato);
    return;
  }
  for (const TGNRERetorno* g : GuiasDaLista(*this)) TfrlGuiaRL::Imprimir(*this, *g, &CriarRetrato);
}

void TVozuGNREGuiaRL::ImprimirPDF(const TGNRERetorno* AGNRE) {
  if (AGNRE != nullptr) {
    TfrlGuiaRL::SavePDF(*this, NomeArquivoPDF(*AGNRE), {AGNRE}, &CriarRetrato);
    return;
  }
  const std::vector<const TGNRERetorno*> guias = GuiasDaLista(*this);
  if (guias.empty()) return;
  // A name made only of blanks counts as unset. With a real name, the first guide is enough to
  // resolve the path for the whole list.
  if (!vero::rtl::Trim(ArquivoPDF).empty()) {
    TfrlGuiaRL::SavePDF(*this, NomeArquivoPDF(*guias.front()), guias, &CriarRetrato);
    return;
  }
  for (const TGNRERetorno* g : guias) TfrlGuiaRL::SavePDF(*this, NomeArquivoPDF(*g), {g}, &CriarRetrato);
}

}  // namespace vero::documents::forms
