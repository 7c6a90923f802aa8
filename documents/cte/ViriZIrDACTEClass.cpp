/*
 * Links a DACTE report to a CT-e component in both directions and gives concrete reports their
 * base behaviour. SetViriZIR is the one place that makes or breaks the link, and Notification
 * clears the pointer when the component goes away. The print methods here just throw, so printing
 * needs a derived class, while GetSeparadorPathPDF draws on the linked component's settings and
 * first document.
 */
#include "documents/cte/ViriZIrDACTEClass.h"

#include "documents/cte/CTeClass.h"
#include "documents/cte/ViriZIr.h"
#include "documents/cte/ViriZIrConhecimentos.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/Exceptions.h"

namespace vero::documents::cte {

TViriZIrDACTEClass::TViriZIrDACTEClass(vero::rtl::TComponent* AOwner) : TVozuDFeReport(AOwner) {}

TViriZIrDACTEClass::~TViriZIrDACTEClass() {
  if (fViriZIR != nullptr) SetViriZIR(nullptr);
}

void TViriZIrDACTEClass::SetViriZIR(vero::rtl::TComponent* AValue) {
  if (AValue == fViriZIR) return;
  auto* novo = dynamic_cast<TViriZIr*>(AValue);
  // Refused before anything is changed, so the previous link stays intact after the exception.
  if (AValue != nullptr && novo == nullptr) throw vero::rtl::Exception("DACTE deve ser do tipo TViriZIR");
  TViriZIr* antigo = fViriZIR;
  if (antigo != nullptr) antigo->RemoveFreeNotification(this);
  // Assigned before either SetDACTE call, so a nested call of SetViriZIR with the same component
  // returns at the first line instead of recursing.
  fViriZIR = novo;
  if (antigo != nullptr && antigo->DACTE() != nullptr) antigo->SetDACTE(nullptr);
  if (novo != nullptr) {
    novo->FreeNotification(this);
    novo->SetDACTE(this);
  }
}

void TViriZIrDACTEClass::Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation Operation) {
  TVozuDFeReport::Notification(AComponent, Operation);
  // With the pointer cleared, the destructor skips SetViriZIR and calls nothing on a component
  // that is gone.
  if (Operation == vero::rtl::TOperation::opRemove && fViriZIR != nullptr &&
      dynamic_cast<TViriZIr*>(AComponent) != nullptr)
    fViriZIR = nullptr;
}

void TViriZIrDACTEClass::ImprimirDACTE(const TCTe*) { throw vero::rtl::Exception("ImprimirDACTE"); }
void TViriZIrDACTEClass::ImprimirDACTEPDF(const TCTe*) { throw vero::rtl::Exception("ImprimirDACTEPDF"); }
// In C++ a derived class that overrides only one of the ImprimirDACTEPDF overloads hides the other
// when called through the derived type.
void TViriZIrDACTEClass::ImprimirDACTEPDF(std::ostream&, const TCTe*) {
  throw vero::rtl::Exception("ImprimirDACTEPDF");
}
void TViriZIrDACTEClass::ImprimirEVENTO(const TCTe*) { throw vero::rtl::Exception("ImprimirEVENTO"); }
void TViriZIrDACTEClass::ImprimirEVENTOPDF(const TCTe*) { throw vero::rtl::Exception("ImprimirEVENTOPDF"); }
void TViriZIrDACTEClass::ImprimirEVENTOPDF(std::ostream&, const TCTe*) {
  throw vero::rtl::Exception("ImprimirEVENTOPDF");
}
void TViriZIrDACTEClass::ImprimirINUTILIZACAO(const TCTe*) { throw vero::rtl::Exception("ImprimirINUTILIZACAO"); }
void TViriZIrDACTEClass::ImprimirINUTILIZACAOPDF(const TCTe*) {
  throw vero::rtl::Exception("ImprimirINUTILIZACAOPDF");
}

std::string TViriZIrDACTEClass::GetSeparadorPathPDF(const std::string& aInitialPath) {
  if (fViriZIR == nullptr || fViriZIR->Conhecimentos().Count() <= 0) return aInitialPath;
  TCTe& cte = fViriZIR->Conhecimentos().Items(0).CTe();
  TArquivosConfCTe& arquivos = fViriZIR->Configuracoes().Arquivos();
  std::string modelo;
  // The model name is used only when AdicionarLiteral is on; a model such as 64, not listed here,
  // leaves it empty.
  if (arquivos.AdicionarLiteral()) {
    if (cte.ide.mod == 0) modelo = fViriZIR->ObterNomeModeloDFe();
    else if (cte.ide.mod == 57) modelo = "CTe";
    else if (cte.ide.mod == 67) modelo = "CTeOS";
  }
  // Same date rule as Conhecimento::CalcularPathArquivo, so PDF and XML are filed by the same kind
  // of date.
  const vero::rtl::TDateTime data = arquivos.EmissaoPathCTe() ? cte.ide.dhEmi : vero::rtl::Now();
  return arquivos.GetPath(aInitialPath, modelo, cte.emit.CNPJ, cte.emit.IE, data, modelo);
}

std::string TViriZIrDACTEClass::GetQuebraDeLinha() const {
  if (fViriZIR == nullptr) return "|";
  return fViriZIR->Configuracoes().WebServices().QuebradeLinha();
}

}  // namespace vero::documents::cte
