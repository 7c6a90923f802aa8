/*
 * Ties a printer to one BP-e component and answers each print operation with an exception.
 * SetDedoVAd keeps two pointers to the same component, fDedoVAd as a TComponent and fComponente as
 * its BP-e interface, which are set and cleared together. The PDF path and the line break are read
 * through fComponente, with a fallback while no component is linked.
 */
#include "documents/bpe/dabpe/DedoVAdDABPEClass.h"

#include "foundation/runtime/DateTime.h"

namespace vero::documents::bpe::dabpe {

TDedoVAdDABPEClass::TDedoVAdDABPEClass(vero::rtl::TComponent* AOwner) : TVozuDFeReport(AOwner) {}

void TDedoVAdDABPEClass::SetDedoVAd(vero::rtl::TComponent* AValue) {
  if (AValue == fDedoVAd) return;
  IComponenteBPeDABPE* novo = nullptr;
  if (AValue != nullptr) {
    // The cast comes before any change, so a rejected component leaves the old link as it was.
    novo = dynamic_cast<IComponenteBPeDABPE*>(AValue);
    if (novo == nullptr) throw EDedoVAdException("VozuDABPE.BPe deve ser do tipo TDedoVAd");
  }
  IComponenteBPeDABPE* antigo = fComponente;
  if (fDedoVAd != nullptr) RemoveFreeNotification(fDedoVAd);
  fDedoVAd = AValue;
  fComponente = novo;
  // Both fields already hold the new link here, so a call back into SetDedoVAd with that value
  // returns at its first line.
  if (antigo != nullptr && antigo->DABPE() != nullptr) antigo->SetDABPE(nullptr);
  if (novo != nullptr) {
    FreeNotification(AValue);
    novo->SetDABPE(this);
  }
}

void TDedoVAdDABPEClass::Notification(vero::rtl::TComponent* AComponent, vero::rtl::TOperation Operation) {
  TVozuDFeReport::Notification(AComponent, Operation);
  if (Operation == vero::rtl::TOperation::opRemove && fDedoVAd != nullptr && AComponent == fDedoVAd) {
    // The component is going away, so it is only forgotten, not called.
    fDedoVAd = nullptr;
    fComponente = nullptr;
  }
}

void TDedoVAdDABPEClass::NaoImplementado(const char* AOperacao) const {
  // ClassName is virtual, so a PDF call on the receipt printer names TZazoZUzERUDaREZUVU.
  throw EDedoVAdException(CreateTexto, std::string(AOperacao) + " não implementado em: " + ClassName());
}

void TDedoVAdDABPEClass::ImprimirDABPE(const TBPe*) { NaoImplementado("ImprimirDABPE"); }
void TDedoVAdDABPEClass::ImprimirDABPECancelado(const TBPe*) { NaoImplementado("ImprimirDABPECancelado"); }
void TDedoVAdDABPEClass::ImprimirDABPEResumido(const TBPe*) { NaoImplementado("ImprimirDABPEResumido"); }
void TDedoVAdDABPEClass::ImprimirDABPEPDF(const TBPe*) { NaoImplementado("ImprimirDABPEPDF"); }
void TDedoVAdDABPEClass::ImprimirDABPEResumidoPDF(const TBPe*) { NaoImplementado("ImprimirDABPEResumidoPDF"); }
void TDedoVAdDABPEClass::ImprimirEVENTO(const TBPe*) { NaoImplementado("ImprimirEVENTO"); }
void TDedoVAdDABPEClass::ImprimirEVENTOPDF(const TBPe*) { NaoImplementado("ImprimirEVENTOPDF"); }

std::string TDedoVAdDABPEClass::GetSeparadorPathPDF(const std::string& aInitialPath) {
  if (fComponente == nullptr || fComponente->QuantidadeBilhetes() == 0) return aInitialPath;
  const TBPe& bpe = fComponente->BilheteBPe(0);
  TArquivosConfBPe& arquivos = fComponente->ConfiguracoesBPe().Arquivos();
  // Without EmissaoPathBPe the path follows the current date, not the ticket's.
  const vero::rtl::TDateTime data = arquivos.EmissaoPathBPe() ? bpe.ide.dhEmi : vero::rtl::Now();
  return arquivos.GetPath(aInitialPath, "BPe", bpe.emit.CNPJ, bpe.emit.IE, data, "BPe");
}

std::string TDedoVAdDABPEClass::ObterQuebraDeLinha() const {
  if (fComponente == nullptr) return "|";
  return fComponente->ConfiguracoesBPe().WebServices().QuebradeLinha();
}

}  // namespace vero::documents::bpe::dabpe
