#include "documents/sat/VozuSATExtratoClass.h"

#include <fstream>
#include <iterator>

#include "documents/sat/VozuSAT.h"
#include "documents/sat/vknCFe.h"
#include "documents/sat/vknCFeCanc.h"
#include "foundation/dates/VozuUtilDateTime.h"
#include "foundation/runtime/ArquivoComum.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilBase.h"

namespace vero::documents::sat {

void TPictureLogo::LoadFromFile(const std::string& AArquivo) {
  // A file that cannot be opened leaves no logo; a pipe, a device or a
  // file over the limit is refused.
  try {
    Data = vero::rtl::LerArquivoComum(AArquivo);
  } catch (const vero::rtl::EFOpenError&) {
    Data.clear();
  } catch (const vero::rtl::EReadError&) {
    Data.clear();
  }
}

TVozuSATExtratoClass::TVozuSATExtratoClass(vero::rtl::TComponent* AOwner) : TVozuDFeReport(AOwner) {}

// The SAT component must not keep pointing to a receipt that is gone.
TVozuSATExtratoClass::~TVozuSATExtratoClass() { SetVozuSAT(nullptr); }

void TVozuSATExtratoClass::SetVozuSAT(TVozuSAT* AValue) {
  if (AValue == fVozuSAT) return;
  TVozuSAT* antigo = fVozuSAT;
  fVozuSAT = AValue;
  if (antigo != nullptr && antigo->Extrato() == this) antigo->SetExtrato(nullptr);
  if (AValue != nullptr) AValue->SetExtrato(this);
}

void TVozuSATExtratoClass::VerificarVozuSAT() const {
  if (fVozuSAT == nullptr) throw vero::rtl::Exception("Componente VozuSAT não atribuído");
}

void TVozuSATExtratoClass::TomarCFe(TCFe* ACFe) {
  VerificarVozuSAT();
  fCFe = ACFe != nullptr ? ACFe : &fVozuSAT->CFe();
  // The caller's own hint is never replaced; a filled one stays.
  if (MsgAppQRCode.empty()) {
    MsgAppQRCode = fCFe->ide.cUF == 35
                       ? "Consulte o QR Code pelo aplicativo  \"De olho na nota\", disponível na AppStore (Apple) "
                         "e PlayStore (Android)"
                       : "Consulte o QR Code pelo aplicativo  \"Sua Nota Tem Valor\", disponível na AppStore "
                         "(Apple) e PlayStore (Android)";
  }
}

void TVozuSATExtratoClass::TomarCFeCanc(TCFeCanc* ACFeCanc) {
  if (ACFeCanc == nullptr) VerificarVozuSAT();
  fCFeCanc = ACFeCanc != nullptr ? ACFeCanc : &fVozuSAT->CFeCanc();
}

void TVozuSATExtratoClass::ImprimirExtrato(TCFe* ACFe) {
  TomarCFe(ACFe);
  fTipoExtrato = 0;
}

void TVozuSATExtratoClass::ImprimirExtratoResumido(TCFe* ACFe) {
  TomarCFe(ACFe);
  fTipoExtrato = 1;
}

void TVozuSATExtratoClass::ImprimirExtratoCancelamento(TCFe* ACFe, TCFeCanc* ACFeCanc) {
  TomarCFe(ACFe);
  TomarCFeCanc(ACFeCanc);
  fTipoExtrato = 2;
}

void TVozuSATExtratoClass::ImprimirExtrato(std::ostream& AStream, TCFe* ACFe) {
  TVozuSATExtratoClass::ImprimirExtrato(ACFe);
  fStream = &AStream;
}

void TVozuSATExtratoClass::ImprimirExtratoResumido(std::ostream& AStream, TCFe* ACFe) {
  TVozuSATExtratoClass::ImprimirExtratoResumido(ACFe);
  fStream = &AStream;
}

void TVozuSATExtratoClass::ImprimirExtratoCancelamento(std::ostream& AStream, TCFe* ACFe, TCFeCanc* ACFeCanc) {
  TVozuSATExtratoClass::ImprimirExtratoCancelamento(ACFe, ACFeCanc);
  fStream = &AStream;
}

std::string TVozuSATExtratoClass::CalcularConteudoQRCode(const std::string& ID, vero::rtl::TDateTime dEmi_hEmi,
                                                         double Valor, const std::string& CNPJCPF,
                                                         const std::string& assinaturaQRCODE) const {
  return ID + "|" + vero::foundation::DTtoS(dEmi_hEmi) + "|" + vero::foundation::FloatToString(Valor, '.', "0.00") +
         "|" + vero::rtl::Trim(CNPJCPF) + "|" + assinaturaQRCODE;
}

std::string TVozuSATExtratoClass::GetSeparadorPathPDF(const std::string& aInitialPath) {
  return vero::rtl::IncludeTrailingPathDelimiter(aInitialPath) + "SAT";
}

}  // namespace vero::documents::sat
