#include "documents/core/dfe/DocumentoDFe.h"

#include <ostream>

#include "documents/core/dfe/ProcDFe.h"
#include "documents/core/dfe/VozuDFe.h"
#include "documents/core/xml/EsqueletoAssinatura.h"
#include "documents/core/xml/VozuXmlSignature.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents {

std::string SemBOM(const std::string& ATexto) {
  return ATexto.rfind("\xEF\xBB\xBF", 0) == 0 ? ATexto.substr(3) : ATexto;
}

void LerPartesAssinatura(const std::string& AAssinado, TSignature& ASignature) {
  ASignature.URI = TextoEntre(AAssinado, "Reference URI=\"", "\"");
  ASignature.DigestValue = TextoEntre(AAssinado, "<DigestValue>", "</DigestValue>");
  ASignature.SignatureValue = TextoEntre(AAssinado, "<SignatureValue>", "</SignatureValue>");
  ASignature.X509Certificate = TextoEntre(AAssinado, "<X509Certificate>", "</X509Certificate>");
}

void GravarTextoNoStream(std::ostream& AStream, const std::string& ATexto) {
  AStream.clear();
  AStream.seekp(0);
  AStream << ATexto;
}

void EnviarDocumentoPorEmail(TVozuDFe& ADFe, std::istream& AXML, const std::string& ANomeXML,
                             const std::function<std::string()>& AGerarPDF, const std::string& sPara,
                             const std::string& sAssunto, const vero::rtl::TStringList* sMensagem,
                             const vero::rtl::TStringList* sCC, const vero::rtl::TStringList* Anexos,
                             const vero::rtl::TStringList* sReplyTo, bool ManterPDFSalvo,
                             const vero::rtl::TStringList* sBCC) {
  vero::rtl::TStringList anexos;
  if (Anexos != nullptr) anexos.Assign(*Anexos);
  std::string pdf;
  auto apagarPDF = [&] {
    if (!ManterPDFSalvo && !pdf.empty()) vero::rtl::DeleteFile(pdf);
  };
  try {
    if (AGerarPDF) {
      pdf = AGerarPDF();
      anexos.Add(pdf);
    }
    ADFe.EnviarEmail(sPara, sAssunto, sMensagem, sCC, &anexos, &AXML, ANomeXML, sReplyTo, sBCC);
  } catch (...) {
    apagarPDF();
    throw;
  }
  apagarPDF();
}

void TDocumentoDFe::SetXMLOriginal(const std::string& AValue) {
  fXMLOriginal = vero::foundation::ConverteXMLtoUTF8(AValue);
  fXMLAssinado = XmlEstaAssinado(fXMLOriginal) ? fXMLOriginal : std::string();
}

}  // namespace vero::documents
