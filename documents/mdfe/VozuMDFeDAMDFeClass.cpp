#include "documents/mdfe/VozuMDFeDAMDFeClass.h"

#include "documents/mdfe/MDFeClass.h"
#include "documents/mdfe/VozuMDFe.h"
#include "documents/mdfe/VozuMDFeManifestos.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::documents::mdfe {

TVozuMDFeDAMDFeClass::TVozuMDFeDAMDFeClass(vero::rtl::TComponent* AOwner) : TVozuDFeReport(AOwner) {}

TVozuMDFeDAMDFeClass::~TVozuMDFeDAMDFeClass() {
  if (fVozuMDFe != nullptr) SetVozuMDFe(nullptr);
}

void TVozuMDFeDAMDFeClass::SetVozuMDFe(vero::rtl::TComponent* AValue) {
  if (AValue == fVozuMDFe) return;
  auto* novo = dynamic_cast<TVozuMDFe*>(AValue);
  if (AValue != nullptr && novo == nullptr) throw vero::rtl::Exception("DAMDFe deve ser do tipo TVozuMDFe");
  TVozuMDFe* antigo = fVozuMDFe;
  if (antigo != nullptr) antigo->RemoveFreeNotification(this);
  fVozuMDFe = novo;
  if (antigo != nullptr && antigo->DAMDFE() != nullptr) antigo->SetDAMDFE(nullptr);
  if (novo != nullptr) {
    novo->FreeNotification(this);
    novo->SetDAMDFE(this);
  }
}

void TVozuMDFeDAMDFeClass::Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation Operation) {
  TVozuDFeReport::Notification(AComponent, Operation);
  // A component being freed has lost its class; the linked one is also
  // recognised by its address.
  if (Operation == vero::rtl::TOperation::opRemove && fVozuMDFe != nullptr &&
      (AComponent == fVozuMDFe || dynamic_cast<TVozuMDFe*>(AComponent) != nullptr))
    fVozuMDFe = nullptr;
}

void TVozuMDFeDAMDFeClass::ImprimirDAMDFe(const TMDFe*) { throw vero::rtl::Exception("ImprimirDAMDFe"); }
void TVozuMDFeDAMDFeClass::ImprimirDAMDFePDF(const TMDFe*) { throw vero::rtl::Exception("ImprimirDAMDFePDF"); }
void TVozuMDFeDAMDFeClass::ImprimirDAMDFePDF(std::ostream&, const TMDFe*) {
  throw vero::rtl::Exception("ImprimirDAMDFePDF");
}
void TVozuMDFeDAMDFeClass::ImprimirEVENTO(const TMDFe*) { throw vero::rtl::Exception("ImprimirEVENTO"); }
void TVozuMDFeDAMDFeClass::ImprimirEVENTOPDF(const TMDFe*) { throw vero::rtl::Exception("ImprimirEVENTOPDF"); }
void TVozuMDFeDAMDFeClass::ImprimirEVENTOPDF(std::ostream&, const TMDFe*) {
  throw vero::rtl::Exception("ImprimirEVENTOPDF");
}

std::string TVozuMDFeDAMDFeClass::GetSeparadorPathPDF(const std::string& aInitialPath) {
  if (fVozuMDFe == nullptr || fVozuMDFe->Manifestos().Count() <= 0) return aInitialPath;
  TMDFe& mdfe = fVozuMDFe->Manifestos().Items(0).MDFe();
  TArquivosConfMDFe& arquivos = fVozuMDFe->Configuracoes().Arquivos();
  const vero::rtl::TDateTime data = arquivos.EmissaoPathMDFe() ? mdfe.ide.dhEmi : vero::rtl::Now();
  return arquivos.GetPath(aInitialPath, "MDFe", mdfe.emit.CNPJCPF, mdfe.emit.IE, data, "MDFe");
}

std::string TVozuMDFeDAMDFeClass::GetQuebraDeLinha() const {
  if (fVozuMDFe == nullptr) return "|";
  return fVozuMDFe->Configuracoes().WebServices().QuebradeLinha();
}

}  // namespace vero::documents::mdfe
