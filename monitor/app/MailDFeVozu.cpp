#include "monitor/app/MailDFeVozu.h"

#include <iterator>

#include "services/mail/VozuMail.h"

namespace vero::monitor {

namespace {
vero::services::TMailAttachmentDisposition Disposicao(int d) {
  return d == 1 ? vero::services::adInline : vero::services::adAttachment;
}
}  // namespace

void TMailDFeVozu::Clear() { fMail.Clear(); }
void TMailDFeVozu::AddTo(const std::string& AEndereco, const std::string& ANome) { fMail.AddTo(AEndereco, ANome); }
void TMailDFeVozu::SetSubject(const std::string& AAssunto) { fMail.Subject = AAssunto; }
void TMailDFeVozu::SetMessageText(const std::string& ATexto) { fMail.Body.SetText(ATexto); }
void TMailDFeVozu::SetPlainText(const std::string& ATexto) { fMail.AltBody.SetText(ATexto); }
void TMailDFeVozu::ClearAttachmentList() { fMail.Attachments.Clear(); }

void TMailDFeVozu::AddAttachment(std::istream& AStream, const std::string& ANome, int ADisposicao) {
  const std::string bytes{std::istreambuf_iterator<char>(AStream), std::istreambuf_iterator<char>()};
  fMail.AddAttachment(&bytes, ANome, Disposicao(ADisposicao));
}

void TMailDFeVozu::AddAttachmentFile(const std::string& AArquivo, const std::string& ADescricao, int ADisposicao) {
  fMail.AddAttachment(AArquivo, ADescricao, Disposicao(ADisposicao));
}

void TMailDFeVozu::AddCC(const std::string& AEndereco, const std::string& ANome) { fMail.AddCC(AEndereco, ANome); }
void TMailDFeVozu::AddBCC(const std::string& AEndereco) { fMail.AddBCC(AEndereco); }
void TMailDFeVozu::AddReplyTo(const std::string& AEndereco, const std::string& ANome) {
  fMail.AddReplyTo(AEndereco, ANome);
}
void TMailDFeVozu::Send() { fMail.Send(); }

}  // namespace vero::monitor
