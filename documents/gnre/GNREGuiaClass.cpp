#include "documents/gnre/GNREGuiaClass.h"

#include <filesystem>

#include "documents/gnre/VozuGNREException.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/system/VozuUtilFilesIO.h"

namespace vero::documents::gnre {

TVozuGNREGuiaClass::TVozuGNREGuiaClass(vero::rtl::TComponent* AOwner) : TVozuComponent(AOwner) {}

TVozuGNREGuiaClass::~TVozuGNREGuiaClass() {
  if (fVozuGNRE != nullptr && fVozuGNRE->GNREGuia() == this) fVozuGNRE->SetGNREGuia(nullptr);
}

void TVozuGNREGuiaClass::Imprimir(const TGNRERetorno*) { throw EVozuGNREException("Imprimir"); }

void TVozuGNREGuiaClass::ImprimirPDF(const TGNRERetorno*) { throw EVozuGNREException("ImprimirPDF"); }

vero::rtl::TComponent* TVozuGNREGuiaClass::VozuGNRE() const { return fComponente; }

void TVozuGNREGuiaClass::SetVozuGNRE(vero::rtl::TComponent* AValue) {
  if (AValue == fComponente) return;
  auto* gnre = dynamic_cast<IComponenteGNREGuia*>(AValue);
  if (AValue != nullptr && gnre == nullptr)
    throw EVozuGNREException("VozuGNREGuia.GNRE deve ser do tipo TVozuGNRE");
  IComponenteGNREGuia* antigo = fVozuGNRE;
  if (fComponente != nullptr) RemoveFreeNotification(fComponente);
  fVozuGNRE = gnre;
  fComponente = AValue;
  if (antigo != nullptr && antigo->GNREGuia() != nullptr) antigo->SetGNREGuia(nullptr);
  if (AValue != nullptr) {
    FreeNotification(AValue);
    gnre->SetGNREGuia(this);
  }
}

// The removed component is no longer of its class here: only the pointer
// is compared.
void TVozuGNREGuiaClass::Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation Operation) {
  TVozuComponent::Notification(AComponent, Operation);
  if (Operation == vero::rtl::TOperation::opRemove && fComponente != nullptr && AComponent == fComponente) {
    fComponente = nullptr;
    fVozuGNRE = nullptr;
  }
}

std::string TVozuGNREGuiaClass::PathPDF() const {
  std::string pasta = vero::rtl::Trim(fPathPDF);
  if (pasta.empty()) pasta = vero::foundation::ApplicationPath() + "pdf";
  std::error_code erro;
  std::filesystem::create_directories(pasta, erro);
  return vero::rtl::IncludeTrailingPathDelimiter(pasta);
}

void TVozuGNREGuiaClass::SetPathPDF(const std::string& AValue) {
  const std::string pasta = vero::rtl::Trim(AValue);
  fPathPDF = pasta.empty() ? pasta : vero::rtl::IncludeTrailingPathDelimiter(pasta);
}

}  // namespace vero::documents::gnre
