#pragma once
// The e-mail component: SMTP settings and one message at a time, turned
// into a MIME message and sent over SMTP, at once or from a thread of its
// own on a copy of the component. Every e-mail of the system goes through
// it.

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/base/VozuComponent.h"
#include "foundation/runtime/StringList.h"

namespace vero::services {

enum class TSSLType : uint8_t { LT_all, LT_SSLv2, LT_SSLv3, LT_TLSv1, LT_TLSv1_1, LT_TLSv1_2, LT_TLSv1_3, LT_SSHv2 };
inline constexpr int kSSLTypeCount = 8;

enum class TMessPriority : uint8_t { MP_unknown, MP_low, MP_normal, MP_high };

// The MIME builder's charsets: 108 values, named in kMimeChars.
enum class TMimeChar : uint8_t { ISO_8859_1 = 0, UTF_8 = 27 };

struct TMimeCharDef {
  std::string_view Nome;  // as configuration files write it: "UTF_8"
};
extern const std::array<TMimeCharDef, 108> kMimeChars;
// The charset's name in MIME headers ("UTF-8", "ISO-8859-1", "WINDOWS-1252").
std::string MimeCharName(TMimeChar charset);
// A value by its configuration name ("UTF_8"), case ignored.
bool TryMimeCharFromIdent(std::string_view nome, TMimeChar& charset);
// A value by its MIME name ("utf-8"); ISO_8859_1 for a name not in the table.
TMimeChar MimeCharFromName(std::string_view nome);

enum class TMailStatus : uint8_t {
  pmsStartProcess,
  pmsConfigHeaders,
  pmsAddingMimeParts,
  pmsLoginSMTP,
  pmsStartSends,
  pmsSendTo,
  pmsSendCC,
  pmsSendBCC,
  pmsSendReplyTo,
  pmsSendData,
  pmsLogoutSMTP,
  pmsDone,
  pmsError,
};

// One byte: 0 attachment, 1 inline, anything else written as attachment.
using TMailAttachmentDisposition = uint8_t;
inline constexpr TMailAttachmentDisposition adAttachment = 0;
inline constexpr TMailAttachmentDisposition adInline = 1;

class TMailAttachment {
 public:
  std::string FileName;
  std::string Description;
  // The attachment's bytes.
  std::string Stream;
  TMailAttachmentDisposition Disposition = adInline;

  void Assign(const TMailAttachment& source) { *this = source; }
};

class TMailAttachments {
 public:
  TMailAttachment& New();
  int Count() const { return static_cast<int>(fItems.size()); }
  TMailAttachment& operator[](int index) const { return *fItems.at(static_cast<std::size_t>(index)); }
  void Clear() { fItems.clear(); }

 private:
  std::vector<std::unique_ptr<TMailAttachment>> fItems;
};

// The message header the component fills.
struct TMailHeader {
  std::string From;
  vero::rtl::TStringList ToList;
  vero::rtl::TStringList CCList;
  std::string Subject;
  std::string Organization;
  vero::rtl::TStringList CustomHeaders;
  std::string Date;
  std::string XMailer;
  std::string ReplyTo;
  std::string MessageID;
  TMessPriority Priority = TMessPriority::MP_unknown;
  TMimeChar CharsetCode = TMimeChar::UTF_8;
  TMimeChar CharsetSource = TMimeChar::UTF_8;

  void Clear();
};

// One part of the built MIME tree.
struct TMailMimePart {
  std::string Primary;    // "multipart", "text", or the attachment's type
  std::string Secondary;  // "mixed", "plain", …
  std::string Description;
  std::string Disposition;
  std::string ContentID;
  std::string FileName;
  std::string Content;
  TMimeChar Charset = TMimeChar::UTF_8;
  TMimeChar SourceCharset = TMimeChar::UTF_8;
  bool ConvertCharset = false;
  std::vector<std::unique_ptr<TMailMimePart>> Parts;

  TMailMimePart& AddPart();
};

class TVozuMail;
using TVozuMailNotify = std::function<void(TVozuMail& AMail)>;
using TVozuOnMailProcess = std::function<void(const TVozuMail& AMail, TMailStatus aStatus)>;
using TVozuOnMailException = std::function<void(const TVozuMail& AMail, const std::exception& E, bool& ThrowIt)>;

class TVozuMail : public vero::foundation::TVozuComponent {
 public:
  explicit TVozuMail(vero::rtl::TComponent* owner = nullptr);
  ~TVozuMail() override;

  // Settings.
  std::string Host;
  std::string Port = "25";
  std::string Username;
  std::string Password;
  bool SetSSL = false;
  bool SetTLS = false;
  TSSLType SSLType = TSSLType::LT_all;
  bool ReadingConfirmation = false;
  bool DeliveryConfirmation = false;
  bool IsHTML = false;
  bool UseThread = false;
  int32_t TimeOut = 0;
  std::string From;
  std::string FromName;
  std::string Subject;
  TMimeChar DefaultCharset = TMimeChar::UTF_8;
  TMimeChar IDECharset = TMimeChar::UTF_8;
  // The component's tag; the run-time base has none.
  intptr_t Tag = 0;

  TMessPriority Priority() const { return fHeader.Priority; }
  void SetPriority(TMessPriority value) { fHeader.Priority = value; }
  uint8_t Attempts() const { return fAttempts; }
  // 0 and 1 store 1.
  void SetAttempts(uint8_t value) { fAttempts = value < 1 ? 1 : value; }

  TVozuMailNotify OnBeforeMailProcess;
  TVozuOnMailProcess OnMailProcess;
  TVozuMailNotify OnAfterMailProcess;
  TVozuOnMailException OnMailException;

  // The message.
  vero::rtl::TStringList Body;
  vero::rtl::TStringList AltBody;
  vero::rtl::TStringList ReplyTo;
  vero::rtl::TStringList BCC;
  TMailAttachments Attachments;
  TMailHeader& Header() { return fHeader; }
  const TMailHeader& Header() const { return fHeader; }
  // The MIME tree and the encoded text of the last BuildMessage.
  const TMailMimePart* MimeRoot() const { return fMimeRoot.get(); }
  const std::string& EncodedMessage() const { return fEncoded; }

  const std::string& LastSmtpError() const { return fLastSmtpError; }

  void Clear();
  void AddTo(const std::string& address, const std::string& name = "");
  void AddCC(const std::string& address, const std::string& name = "");
  void AddReplyTo(const std::string& address, const std::string& name = "");
  void AddBCC(const std::string& address);
  void AddAttachment(const std::string& fileName, const std::string& description,
                     TMailAttachmentDisposition disposition = adInline);
  // The stream form: a null stream is the "Access Violation" the component has always answered.
  void AddAttachment(const std::string* stream, const std::string& name,
                     TMailAttachmentDisposition disposition = adInline);
  // Raises "Source must be TVozuMail" for a source of another class.
  void Assign(const vero::rtl::TComponent* source);

  void BuildMessage();
  // Routes an error through OnMailException; never returns.
  [[noreturn]] void DoException(std::exception_ptr E);

  void Send() { Send(UseThread); }
  void Send(bool UseThreadNow);
  void SendSMTP();

 private:
  friend class TVozuMailThread;
  [[noreturn]] void SmtpError(const std::string& texto);
  void Status(TMailStatus status) const {
    if (OnMailProcess) OnMailProcess(*this, status);
  }

  TMailHeader fHeader;
  std::unique_ptr<TMailMimePart> fMimeRoot;
  std::string fEncoded;
  std::string fLastSmtpError;
  uint8_t fAttempts = 3;
};

// The bare address of an entry: the text between the angle brackets when
// there are any, else the entry trimmed.
std::string EnderecoDeEntrada(std::string_view entrada);

}  // namespace vero::services
