#pragma once
// What a document component needs of the e-mail component: compose one
// message (addressees, subject, bodies, attachments) and send it. The
// messaging services provide it through a component of this class, which
// the program links to the document components.

#include <istream>
#include <string>

#include "foundation/base/VozuComponent.h"

namespace vero::documents {

class TMailDFe : public vero::foundation::TVozuComponent {
 public:
  using TVozuComponent::TVozuComponent;

  // Empties the message: addressees, attachments, subject and bodies.
  virtual void Clear() = 0;
  // With an empty name the text may hold several addresses separated by
  // ";", "," or "|".
  virtual void AddTo(const std::string& AEndereco, const std::string& ANome) = 0;
  virtual void SetSubject(const std::string& AAssunto) = 0;
  // The message body and its plain-text alternative, each as a whole text.
  virtual void SetMessageText(const std::string& ATexto) = 0;
  virtual void SetPlainText(const std::string& ATexto) = 0;
  virtual void ClearAttachmentList() = 0;
  // Disposition 0: normal attachment; 1: inline.
  virtual void AddAttachment(std::istream& AStream, const std::string& ANome, int ADisposicao) = 0;
  virtual void AddAttachmentFile(const std::string& AArquivo, const std::string& ADescricao, int ADisposicao) = 0;
  virtual void AddCC(const std::string& AEndereco, const std::string& ANome) = 0;
  virtual void AddBCC(const std::string& AEndereco) = 0;
  virtual void AddReplyTo(const std::string& AEndereco, const std::string& ANome) = 0;
  // At once or in the mail component's own thread, as its settings say.
  virtual void Send() = 0;
};

}  // namespace vero::documents
