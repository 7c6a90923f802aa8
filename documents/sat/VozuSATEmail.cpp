// The component's e-mail: one message through the linked mail component,
// the sale's XML attached from memory.

#include <sstream>

#include "documents/core/dfe/MailDFe.h"
#include "documents/sat/VozuSAT.h"
#include "documents/sat/VozuSATErro.h"
#include "foundation/runtime/StringList.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::sat {

namespace {

void ExigirMail(const vero::documents::TMailDFe* AMail) {
  if (AMail == nullptr) throw EVozuSATErro("Componente VozuMail não associado");
}

}  // namespace

void TVozuSAT::EnviarEmail(const std::string& sPara, const std::string& sAssunto, const std::string& NomeArq,
                           const vero::rtl::TStringList* sMensagem, const vero::rtl::TStringList* sCC,
                           const vero::rtl::TStringList* Anexos, std::istream* StreamCFe) {
  ExigirMail(fMAIL);
  fMAIL->Clear();
  fMAIL->AddTo(sPara, "");
  fMAIL->SetSubject(sAssunto);
  if (sMensagem) {
    fMAIL->SetMessageText(sMensagem->Text());
    fMAIL->SetPlainText(vero::foundation::StripHTML(sMensagem->Text()));
  }
  if (StreamCFe) fMAIL->AddAttachment(*StreamCFe, NomeArq, 0);
  if (Anexos)
    for (int i = 0; i < Anexos->Count(); ++i) fMAIL->AddAttachmentFile((*Anexos)[i], "", 0);
  if (sCC)
    for (int i = 0; i < sCC->Count(); ++i) fMAIL->AddCC((*sCC)[i], "");
  fMAIL->Send();
}

void TVozuSAT::EnviarEmail(const std::string& sPara, const std::string& sAssunto,
                           const vero::rtl::TStringList* sMensagem, const vero::rtl::TStringList* sCC,
                           const vero::rtl::TStringList* Anexos) {
  ExigirMail(fMAIL);
  vero::rtl::TStringList anexos;
  if (Anexos) anexos.AddStrings(*Anexos);
  // AsXMLString generates the XML when the sale holds none. The name's
  // "AD" is fixed, whatever the configured prefix.
  std::istringstream xml(fCFe->AsXMLString());
  EnviarEmail(sPara, sAssunto, "AD" + fCFe->infCFe.ID + ".xml", sMensagem, sCC, &anexos, &xml);
}

}  // namespace vero::documents::sat
