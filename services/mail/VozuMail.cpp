#include "services/mail/VozuMail.h"

#include <curl/curl.h>

#include <fstream>
#include <iterator>
#include <condition_variable>
#include <mutex>
#include <sstream>
#include <thread>

#include "foundation/runtime/ArquivoComum.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/EventLoop.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "services/mail/MailMime.h"
#include "services/mail/SmtpCliente.h"

namespace vero::services {

using vero::rtl::Trim;

const std::array<TMimeCharDef, 108> kMimeChars = {{
    {"ISO_8859_1"},  {"ISO_8859_2"},  {"ISO_8859_3"},   {"ISO_8859_4"},   {"ISO_8859_5"},  {"ISO_8859_6"},
    {"ISO_8859_7"},  {"ISO_8859_8"},  {"ISO_8859_9"},   {"ISO_8859_10"},  {"ISO_8859_13"}, {"ISO_8859_14"},
    {"ISO_8859_15"}, {"CP1250"},      {"CP1251"},       {"CP1252"},       {"CP1253"},      {"CP1254"},
    {"CP1255"},      {"CP1256"},      {"CP1257"},       {"CP1258"},       {"KOI8_R"},      {"CP895"},
    {"CP852"},       {"UCS_2"},       {"UCS_4"},        {"UTF_8"},        {"UTF_7"},       {"UTF_7mod"},
    {"UCS_2LE"},     {"UCS_4LE"},     {"UTF_16"},       {"UTF_16LE"},     {"UTF_32"},      {"UTF_32LE"},
    {"C99"},         {"JAVA"},        {"ISO_8859_16"},  {"KOI8_U"},       {"KOI8_RU"},     {"CP862"},
    {"CP866"},       {"MAC"},         {"MACCE"},        {"MACICE"},       {"MACCRO"},      {"MACRO"},
    {"MACCYR"},      {"MACUK"},       {"MACGR"},        {"MACTU"},        {"MACHEB"},      {"MACAR"},
    {"MACTH"},       {"ROMAN8"},      {"NEXTSTEP"},     {"ARMASCII"},     {"GEORGIAN_AC"}, {"GEORGIAN_PS"},
    {"KOI8_T"},      {"MULELAO"},     {"CP1133"},       {"TIS620"},       {"CP874"},       {"VISCII"},
    {"TCVN"},        {"ISO_IR_14"},   {"JIS_X0201"},    {"JIS_X0208"},    {"JIS_X0212"},   {"GB1988_80"},
    {"GB2312_80"},   {"ISO_IR_165"},  {"ISO_IR_149"},   {"EUC_JP"},       {"SHIFT_JIS"},   {"CP932"},
    {"ISO_2022_JP"}, {"ISO_2022_JP1"}, {"ISO_2022_JP2"}, {"GB2312"},      {"CP936"},       {"GB18030"},
    {"ISO_2022_CN"}, {"ISO_2022_CNE"}, {"HZ"},          {"EUC_TW"},       {"BIG5"},        {"CP950"},
    {"BIG5_HKSCS"},  {"EUC_KR"},      {"CP949"},        {"CP1361"},       {"ISO_2022_KR"}, {"CP737"},
    {"CP775"},       {"CP853"},       {"CP855"},        {"CP857"},        {"CP858"},       {"CP860"},
    {"CP861"},       {"CP863"},       {"CP864"},        {"CP865"},        {"CP869"},       {"CP1125"},
}};

std::string MimeCharName(TMimeChar charset) {
  const std::size_t i = static_cast<std::size_t>(charset);
  if (i >= kMimeChars.size()) return "UTF-8";
  std::string nome(kMimeChars[i].Nome);
  // The Windows code pages go by their registered MIME names.
  if (nome.size() == 6 && nome.starts_with("CP125")) return "WINDOWS-" + nome.substr(2);
  if (nome == "UTF_7mod") return "UTF-7";
  for (char& c : nome)
    if (c == '_') c = '-';
  return nome;
}

bool TryMimeCharFromIdent(std::string_view nome, TMimeChar& charset) {
  for (std::size_t i = 0; i < kMimeChars.size(); ++i)
    if (vero::rtl::SameText(kMimeChars[i].Nome, nome)) {
      charset = static_cast<TMimeChar>(i);
      return true;
    }
  return false;
}

TMimeChar MimeCharFromName(std::string_view nome) {
  const std::string n = Trim(nome);
  for (std::size_t i = 0; i < kMimeChars.size(); ++i)
    if (vero::rtl::SameText(MimeCharName(static_cast<TMimeChar>(i)), n)) return static_cast<TMimeChar>(i);
  return TMimeChar::ISO_8859_1;
}

TMailAttachment& TMailAttachments::New() {
  fItems.push_back(std::make_unique<TMailAttachment>());
  return *fItems.back();
}

TMailMimePart& TMailMimePart::AddPart() {
  Parts.push_back(std::make_unique<TMailMimePart>());
  return *Parts.back();
}

void TMailHeader::Clear() {
  From.clear();
  ToList.Clear();
  CCList.Clear();
  Subject.clear();
  Organization.clear();
  CustomHeaders.Clear();
  Date.clear();
  XMailer.clear();
  ReplyTo.clear();
  MessageID.clear();
  Priority = TMessPriority::MP_unknown;
}

std::string EnderecoDeEntrada(std::string_view entrada) {
  const std::string e(entrada);
  const auto lt = e.rfind('<');
  if (lt != std::string::npos) {
    const auto gt = e.find('>', lt);
    return Trim(e.substr(lt + 1, gt == std::string::npos ? std::string::npos : gt - lt - 1));
  }
  return Trim(e);
}

namespace {

void ConfigurarLista(vero::rtl::TStringList& l) {
  l.SetDelimiter(';');
  l.SetStrictDelimiter(true);
  l.SetQuoteChar('"');
}

// A piece wholly in double quotes is one address: the quotes only kept its
// separators from splitting it.
std::string SemAspasExternas(const std::string& p) {
  if (p.size() < 2 || p.front() != '"' || p.back() != '"') return p;
  const std::string dentro = p.substr(1, p.size() - 2);
  const std::string sem = vero::rtl::StringReplace(dentro, "\"\"", "", vero::rtl::ReplaceFlag::ReplaceAll);
  if (sem.find('"') != std::string::npos) return p;
  return vero::rtl::StringReplace(dentro, "\"\"", "\"", vero::rtl::ReplaceFlag::ReplaceAll);
}

// The address forms shared by To, CC and Reply-To (and BCC without a name).
// Separators inside a quoted display name do not split.
void AdicionarEndereco(vero::rtl::TStringList& lista, const std::string& endereco, const std::string& nome) {
  if (!Trim(nome).empty()) {
    lista.Add("\"" + nome + "\" <" + endereco + ">");
    return;
  }
  const std::string e = Trim(endereco);
  for (char sep : {';', ',', '|'}) {
    const auto pedacos = vero::foundation::DividirForaDeAspas(e, sep);
    if (pedacos.size() < 2) continue;
    for (const std::string& p : pedacos) lista.Add(SemAspasExternas(p));
    return;
  }
  lista.Add(SemAspasExternas(e));
}

bool TemQuebra(std::string_view s) { return s.find_first_of("\r\n") != std::string_view::npos; }

long VersaoTLS(TSSLType t) {
  switch (t) {
    case TSSLType::LT_TLSv1_3: return CURL_SSLVERSION_TLSv1_3;
    // SSL 2 and 3 and TLS 1.0 and 1.1 are broken; those choices get the
    // oldest version still safe.
    case TSSLType::LT_SSLv2:
    case TSSLType::LT_SSLv3:
    case TSSLType::LT_TLSv1:
    case TSSLType::LT_TLSv1_1:
    case TSSLType::LT_TLSv1_2: return CURL_SSLVERSION_TLSv1_2;
    case TSSLType::LT_all:
    case TSSLType::LT_SSHv2: break;
  }
  return CURL_SSLVERSION_DEFAULT;
}

// The process-wide lock of the background sends, taken in the order the
// sends were started, so that they run one after the other in that order.
class TTravaEnvios {
 public:
  // Never destroyed: a send may still be finishing while the program exits.
  static TTravaEnvios& Instancia() {
    static TTravaEnvios* trava = new TTravaEnvios;
    return *trava;
  }
  uint64_t Senha() {
    std::lock_guard lock(fMutex);
    return fProxima++;
  }
  void Entrar(uint64_t senha) {
    std::unique_lock lock(fMutex);
    fVez.wait(lock, [&] { return fAtendendo == senha; });
  }
  void Sair() {
    {
      std::lock_guard lock(fMutex);
      ++fAtendendo;
    }
    fVez.notify_all();
  }

 private:
  std::mutex fMutex;
  std::condition_variable fVez;
  uint64_t fProxima = 0;
  uint64_t fAtendendo = 0;
};

}  // namespace

TVozuMail::TVozuMail(vero::rtl::TComponent* owner) : TVozuComponent(owner) {
  ConfigurarLista(ReplyTo);
  ConfigurarLista(BCC);
  fHeader.Priority = TMessPriority::MP_normal;
}

TVozuMail::~TVozuMail() { Attachments.Clear(); }

void TVozuMail::Clear() {
  Attachments.Clear();
  fHeader.Clear();
  fMimeRoot.reset();
  ReplyTo.Clear();
  BCC.Clear();
  Subject.clear();
  Body.Clear();
  AltBody.Clear();
}

void TVozuMail::AddTo(const std::string& address, const std::string& name) {
  AdicionarEndereco(fHeader.ToList, address, name);
}
void TVozuMail::AddCC(const std::string& address, const std::string& name) {
  AdicionarEndereco(fHeader.CCList, address, name);
}
void TVozuMail::AddReplyTo(const std::string& address, const std::string& name) {
  AdicionarEndereco(ReplyTo, address, name);
}
void TVozuMail::AddBCC(const std::string& address) { AdicionarEndereco(BCC, address, ""); }

void TVozuMail::AddAttachment(const std::string& fileName, const std::string& description,
                              TMailAttachmentDisposition disposition) {
  if (!vero::rtl::FileExists(fileName))
    DoException(std::make_exception_ptr(vero::rtl::Exception("Add Attachment: File not Exists.")));
  // A pipe or a device named as attachment would hold the send for ever
  // or take all memory: a regular file of at most the file limit only.
  std::string bytes;
  try {
    bytes = vero::rtl::LerArquivoComum(fileName);
  } catch (const std::exception&) {
    DoException(std::current_exception());
  }
  TMailAttachment& a = Attachments.New();
  a.FileName = fileName;
  a.Description = description.empty() ? vero::rtl::ExtractFileName(fileName) : description;
  a.Disposition = disposition;
  a.Stream = std::move(bytes);
}

void TVozuMail::AddAttachment(const std::string* stream, const std::string& name,
                              TMailAttachmentDisposition disposition) {
  if (!stream) DoException(std::make_exception_ptr(vero::rtl::Exception("Add Attachment: Access Violation.")));
  std::string nome = name;
  if (Trim(nome).empty()) nome = "file_" + vero::rtl::FormatDateTime("hhnnsszzz", vero::rtl::Now());
  TMailAttachment& a = Attachments.New();
  a.FileName = nome;
  a.Description = nome;
  a.Disposition = disposition;
  a.Stream = *stream;
}

void TVozuMail::Assign(const vero::rtl::TComponent* source) {
  const auto* s = dynamic_cast<const TVozuMail*>(source);
  if (!s) throw vero::rtl::Exception("Source must be TVozuMail");
  Host = s->Host;
  Port = s->Port;
  Username = s->Username;
  Password = s->Password;
  SetSSL = s->SetSSL;
  SetTLS = s->SetTLS;
  SetPriority(s->Priority());
  ReadingConfirmation = s->ReadingConfirmation;
  IsHTML = s->IsHTML;
  UseThread = s->UseThread;
  SetAttempts(s->Attempts());
  From = s->From;
  FromName = s->FromName;
  Subject = s->Subject;
  DefaultCharset = s->DefaultCharset;
  IDECharset = s->IDECharset;
  // Also carried, so that a background send keeps them.
  DeliveryConfirmation = s->DeliveryConfirmation;
  TimeOut = s->TimeOut;
  SSLType = s->SSLType;
  OnBeforeMailProcess = s->OnBeforeMailProcess;
  OnMailProcess = s->OnMailProcess;
  OnAfterMailProcess = s->OnAfterMailProcess;
  OnMailException = s->OnMailException;
  Tag = s->Tag;
  for (int i = 0; i < s->Attachments.Count(); ++i) Attachments.New().Assign(s->Attachments[i]);
  AltBody.Assign(s->AltBody);
  Body.Assign(s->Body);
  ReplyTo.Assign(s->ReplyTo);
  BCC.Assign(s->BCC);
  fHeader.ToList.Assign(s->fHeader.ToList);
  fHeader.CCList.Assign(s->fHeader.CCList);
  fHeader.Organization = s->fHeader.Organization;
  fHeader.CustomHeaders.Assign(s->fHeader.CustomHeaders);
  fHeader.Date = s->fHeader.Date;
  fHeader.XMailer = s->fHeader.XMailer;
}

void TVozuMail::DoException(std::exception_ptr E) {
  if (OnMailException) {
    bool throwIt = true;
    try {
      std::rethrow_exception(E);
    } catch (const std::exception& e) {
      OnMailException(*this, e, throwIt);
    }
    if (!throwIt) throw vero::rtl::EAbort("Operation aborted");
  }
  std::rethrow_exception(E);
}

void TVozuMail::BuildMessage() {
  if (OnBeforeMailProcess) OnBeforeMailProcess(*this);
  Status(TMailStatus::pmsStartProcess);
  Status(TMailStatus::pmsConfigHeaders);

  // Header texts go out as they are; a line break in one would start a
  // header of the caller's making.
  auto recusar = [this](std::string_view campo, std::string_view valor) {
    if (TemQuebra(valor))
      DoException(std::make_exception_ptr(
          vero::rtl::Exception("Quebra de linha não permitida no cabeçalho do e-mail: " + std::string(campo))));
  };
  recusar("Subject", Subject);
  recusar("From", From);
  recusar("FromName", FromName);
  for (const auto* l : {&fHeader.ToList, &fHeader.CCList, &ReplyTo, &BCC})
    for (int i = 0; i < l->Count(); ++i) recusar("endereço", (*l)[i]);
  for (int i = 0; i < Attachments.Count(); ++i) {
    recusar("anexo", Attachments[i].FileName);
    recusar("anexo", Attachments[i].Description);
  }

  fHeader.CharsetCode = DefaultCharset;
  fHeader.CharsetSource = IDECharset;
  fHeader.Subject = Subject;
  fHeader.From = Trim(FromName).empty() ? From : "\"" + FromName + "\" <" + From + ">";
  if (ReplyTo.Count() > 0) fHeader.ReplyTo = ReplyTo.DelimitedText();
  if (ReadingConfirmation) fHeader.CustomHeaders.Insert(0, "Disposition-Notification-To: " + fHeader.From);
  if (DeliveryConfirmation) fHeader.CustomHeaders.Insert(0, "Return-Receipt-To: " + fHeader.From);
  fHeader.XMailer = "Synapse - VozuMail";
  Status(TMailStatus::pmsAddingMimeParts);

  const bool alternativa = IsHTML && Body.Count() > 0 && AltBody.Count() > 0;
  auto raiz = std::make_unique<TMailMimePart>();
  auto charsets = [this](TMailMimePart& p) {
    p.Charset = DefaultCharset;
    p.SourceCharset = IDECharset;
  };
  raiz->Primary = "multipart";
  raiz->Secondary = alternativa ? "alternative" : "mixed";
  charsets(*raiz);
  auto texto = [&](TMailMimePart& pai, const vero::rtl::TStringList& linhas, const char* sub, const char* desc) {
    TMailMimePart& p = pai.AddPart();
    charsets(p);
    p.Primary = "text";
    p.Secondary = sub;
    p.Description = desc;
    p.Disposition = "inline";
    p.Content = linhas.Text();
    p.ConvertCharset = DefaultCharset != IDECharset;
  };
  if (AltBody.Count() > 0) texto(*raiz, AltBody, "plain", "Message text");
  TMailMimePart* pai = raiz.get();
  if (alternativa) {
    TMailMimePart& rel = raiz->AddPart();
    charsets(rel);
    rel.Primary = "multipart";
    rel.Secondary = "related";
    pai = &rel;
  }
  if (IsHTML && Body.Count() > 0) texto(*pai, Body, "html", "HTML text");
  const std::string html = vero::rtl::LowerCase(Body.Text());
  for (int i = 0; i < Attachments.Count(); ++i) {
    const TMailAttachment& a = Attachments[i];
    TMailMimePart& p = pai->AddPart();
    p.Charset = IDECharset;
    p.SourceCharset = IDECharset;
    p.Content = a.Stream;
    p.Description = a.Description;
    p.Disposition = a.Disposition == adInline ? "inline" : "attachment";
    if (IsHTML && html.find(":" + vero::rtl::LowerCase(a.Description)) != std::string::npos) p.ContentID = a.Description;
    p.FileName = vero::rtl::ExtractFileName(a.FileName);
    const std::string tipo = TipoMidiaDoArquivo(a.FileName);
    p.Primary = tipo.substr(0, tipo.find('/'));
    p.Secondary = tipo.substr(tipo.find('/') + 1);
  }
  fMimeRoot = std::move(raiz);
  fEncoded = CodificarMensagem(fHeader, *fMimeRoot);
}

void TVozuMail::SmtpError(const std::string& texto) {
  fLastSmtpError = texto;
  try {
    Status(TMailStatus::pmsError);
    DoException(std::make_exception_ptr(vero::rtl::Exception(texto)));
  } catch (...) {
    Clear();
    throw;
  }
}

void TVozuMail::SendSMTP() {
  std::string coletor;
  auto coletar = [&coletor](const std::string& s) {
    if (Trim(s).empty() || coletor.find(s) != std::string::npos) return;
    if (!coletor.empty()) coletor += "\r\n";
    coletor += s;
  };
  BuildMessage();
  Status(TMailStatus::pmsLoginSMTP);
  if (Trim(Host).empty()) SmtpError("SMTP Error: Server not informed");

  TSmtpTransacao t;
  t.Host = Trim(Host);
  t.Port = Port;
  t.SSL = SetSSL;
  t.TLS = SetTLS;
  t.VersaoTLS = VersaoTLS(SSLType);
  t.Username = Username;
  t.Password = Password;
  t.TimeOut = TimeOut;
  t.MailFrom = From;
  t.DSN = DeliveryConfirmation;
  t.Dados = fEncoded;
  const int nTo = fHeader.ToList.Count();
  const int nCC = fHeader.CCList.Count();
  for (const auto* l : {&fHeader.ToList, &fHeader.CCList, &BCC})
    for (int i = 0; i < l->Count(); ++i) t.Rcpts.push_back(EnderecoDeEntrada((*l)[i]));

  // Each status once and in order, however often the transaction repeats.
  std::vector<TMailStatus> ordem = {TMailStatus::pmsStartSends, TMailStatus::pmsSendTo};
  if (nCC > 0) ordem.push_back(TMailStatus::pmsSendCC);
  if (BCC.Count() > 0) ordem.push_back(TMailStatus::pmsSendBCC);
  ordem.push_back(TMailStatus::pmsSendData);
  ordem.push_back(TMailStatus::pmsLogoutSMTP);
  std::size_t relatados = 0;
  auto avancar = [&](TMailStatus alvo) {
    const auto it = std::find(ordem.begin(), ordem.end(), alvo);
    const std::size_t ate = static_cast<std::size_t>(it - ordem.begin()) + 1;
    while (relatados < ate) Status(ordem[relatados++]);
  };
  auto statusDoRcpt = [&](int i) {
    if (i < nTo) return TMailStatus::pmsSendTo;
    if (i < nTo + nCC) return TMailStatus::pmsSendCC;
    return TMailStatus::pmsSendBCC;
  };
  auto aoIniciar = [&](TSmtpFase fase, int rcpt) {
    switch (fase) {
      case TSmtpFase::MailFrom: avancar(TMailStatus::pmsStartSends); break;
      case TSmtpFase::Rcpt: avancar(statusDoRcpt(rcpt)); break;
      case TSmtpFase::Data: avancar(TMailStatus::pmsSendData); break;
      case TSmtpFase::Logout: avancar(TMailStatus::pmsLogoutSMTP); break;
      default: break;
    }
  };

  TSmtpResultado r;
  for (int tentativa = 1; tentativa <= fAttempts; ++tentativa) {
    r = EnviarSmtp(t, aoIniciar);
    if (r.Ok || r.SemDSN) break;
    coletar(r.Resposta);
    if (r.RespostaExcedida) {
      // A server that floods its replies is not tried again.
      coletar(r.ErroCliente);
      break;
    }
    if (r.Fase == TSmtpFase::Login) {
      coletar(r.ErroCliente);
      coletar(vero::rtl::IntToStr(r.ErroSocket) + " - " + r.DescricaoErroSocket);
    }
    // What DATA began may have been delivered: only earlier steps repeat.
    if (r.Fase >= TSmtpFase::Data) break;
  }
  if (r.SemDSN) SmtpError("SMTP Error: The SMTP Server does not support Delivery Status Notification");
  if (!r.Ok) {
    std::string passo;
    switch (r.Fase) {
      case TSmtpFase::Login: passo = "SMTP Error: Unable to Login."; break;
      case TSmtpFase::MailFrom: passo = "SMTP Error: Unable to send MailFrom."; break;
      case TSmtpFase::Rcpt:
        switch (statusDoRcpt(r.Rcpt)) {
          case TMailStatus::pmsSendTo: passo = "SMTP Error: Unable to send MailTo."; break;
          case TMailStatus::pmsSendCC: passo = "SMTP Error: Unable to send CC list."; break;
          default: passo = "SMTP Error: Unable to send BCC list."; break;
        }
        break;
      case TSmtpFase::Data: passo = "SMTP Error: Unable to send Mail data."; break;
      default: passo = "SMTP Error: Unable to Logout."; break;
    }
    SmtpError(passo + "\r\n" + coletor);
  }
  avancar(TMailStatus::pmsLogoutSMTP);
  Status(TMailStatus::pmsDone);
  try {
    if (OnAfterMailProcess) OnAfterMailProcess(*this);
  } catch (...) {
    Clear();
    throw;
  }
  Clear();
}

// Sends a copy from a thread of its own; its events run on the main thread
// while the thread waits.
class TVozuMailThread {
 public:
  static void Iniciar(std::unique_ptr<TVozuMail> copia) {
    const uint64_t senha = TTravaEnvios::Instancia().Senha();
    std::thread([c = std::move(copia), senha]() mutable { Executar(std::move(c), senha); }).detach();
  }

 private:
  static void Executar(std::unique_ptr<TVozuMail> copia, uint64_t senha) {
    const TVozuOnMailProcess process = copia->OnMailProcess;
    const TVozuOnMailException excecao = copia->OnMailException;
    const TVozuMailNotify antes = copia->OnBeforeMailProcess;
    const TVozuMailNotify depois = copia->OnAfterMailProcess;
    TTravaEnvios& trava = TTravaEnvios::Instancia();
    trava.Entrar(senha);
    try {
      auto& loop = vero::rtl::EventLoop::Main();
      copia->OnMailProcess = [process, &loop](const TVozuMail& m, TMailStatus s) {
        if (process) loop.Synchronize([&] { process(m, s); });
      };
      copia->OnBeforeMailProcess = [antes, &loop](TVozuMail& m) {
        if (antes) loop.Synchronize([&] { antes(m); });
      };
      copia->OnAfterMailProcess = [depois, &loop](TVozuMail& m) {
        if (depois) loop.Synchronize([&] { depois(m); });
      };
      copia->OnMailException = [excecao, &loop](const TVozuMail& m, const std::exception& E, bool& ThrowIt) {
        bool relatado = false;
        if (excecao) loop.Synchronize([&] { excecao(m, E, relatado); });
        ThrowIt = false;
      };
      copia->UseThread = false;
      copia->SendSMTP();
    } catch (...) {
      // The outcome was reported through the events; nothing reaches the
      // caller of Send.
    }
    copia.reset();
    trava.Sair();
  }
};

void TVozuMail::Send(bool UseThreadNow) {
  if (!UseThreadNow) {
    SendSMTP();
    return;
  }
  auto copia = std::make_unique<TVozuMail>();
  copia->Assign(this);
  TVozuMailThread::Iniciar(std::move(copia));
}

}  // namespace vero::services
