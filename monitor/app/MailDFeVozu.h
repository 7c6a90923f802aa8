#pragma once
// The document components' e-mail link over the monitor's mail component:
// every call goes straight to the one TVozuMail the EMAIL family owns, so
// the NF-e mail uses the settings of section "Email" and its thread.

#include <istream>
#include <string>

#include "documents/core/dfe/MailDFe.h"

namespace vero::services {
class TVozuMail;
}

namespace vero::monitor {

class TMailDFeVozu : public vero::documents::TMailDFe {
 public:
  explicit TMailDFeVozu(vero::services::TVozuMail& mail) : fMail(mail) {}

  void Clear() override;
  void AddTo(const std::string& AEndereco, const std::string& ANome) override;
  void SetSubject(const std::string& AAssunto) override;
  void SetMessageText(const std::string& ATexto) override;
  void SetPlainText(const std::string& ATexto) override;
  void ClearAttachmentList() override;
  void AddAttachment(std::istream& AStream, const std::string& ANome, int ADisposicao) override;
  void AddAttachmentFile(const std::string& AArquivo, const std::string& ADescricao, int ADisposicao) override;
  void AddCC(const std::string& AEndereco, const std::string& ANome) override;
  void AddBCC(const std::string& AEndereco) override;
  void AddReplyTo(const std::string& AEndereco, const std::string& ANome) override;
  void Send() override;

 private:
  vero::services::TVozuMail& fMail;
};

}  // namespace vero::monitor
