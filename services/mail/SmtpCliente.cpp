#include "services/mail/SmtpCliente.h"

#include <curl/curl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <exception>
#include <mutex>

#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::services {

namespace {

std::mutex gCAMutex;
std::string gArquivoCA;

// One reply of the server, all its lines: RFC 5321 allows 512 octets a
// line and the longest real reply (EHLO) holds a few dozen lines, so past
// this the server is not talking SMTP and is cut off.
constexpr std::size_t kMaxRespostaSmtp = 64 * 1024;
// All the replies of one failed transaction: libcurl traces only part of a
// flood of lines before its own cap (300 KiB) stops it, so the bytes it
// read are the measure there.
constexpr std::size_t kMaxRespostasSmtp = 256 * 1024;
// Lines of a reply kept for the error; the rest is only counted.
constexpr std::size_t kMaxGuardadoSmtp = 4 * 1024;

struct TEstado {
  const TSmtpTransacao* Transacao = nullptr;
  const TSmtpAoIniciar* AoIniciar = nullptr;
  TSmtpFase Fase = TSmtpFase::Login;
  int Rcpt = -1;
  std::vector<std::string> Resposta;
  std::size_t BytesResposta = 0;
  std::size_t BytesGuardados = 0;
  bool NovaResposta = true;
  // The current reply went past kMaxRespostaSmtp.
  bool Excedida = false;
  curl_socket_t Socket = CURL_SOCKET_BAD;
  bool EmEhlo = false;
  std::vector<std::string> Extensoes;
  std::size_t Lido = 0;
  // An exception of the caller's step handler ends the transaction.
  std::exception_ptr Erro;
  // Notifications were asked of a server that does not offer them.
  bool SemDSN = false;
  TSmtpFase FaseAntesDoQuit = TSmtpFase::Login;
  std::vector<std::string> RespostaAntesDoQuit;
  bool Abortar() const { return Erro || SemDSN || Excedida; }
};

void Exceder(TEstado& e) {
  if (e.Excedida) return;
  e.Excedida = true;
  // libcurl would read on to its own cap or time-out: the next read must
  // fail now.
  if (e.Socket != CURL_SOCKET_BAD) ::shutdown(e.Socket, SHUT_RDWR);
}

void ContarResposta(TEstado& e, std::size_t bytes) {
  e.BytesResposta += bytes;
  if (e.BytesResposta > kMaxRespostaSmtp) Exceder(e);
}

void Iniciar(TEstado& e, TSmtpFase fase, int rcpt) {
  e.Fase = fase;
  if (!*e.AoIniciar || e.Erro) return;
  try {
    (*e.AoIniciar)(fase, rcpt);
  } catch (...) {
    e.Erro = std::current_exception();
  }
}

void ComandoEnviado(TEstado& e, std::string_view linha) {
  const std::string cmd = vero::rtl::UpperCase(linha.substr(0, std::min<std::size_t>(linha.size(), 9)));
  e.NovaResposta = true;
  if (cmd.starts_with("EHLO") || cmd.starts_with("HELO")) {
    e.EmEhlo = true;
    e.Extensoes.clear();
  } else if (cmd.starts_with("MAIL FROM")) {
    e.Fase = TSmtpFase::MailFrom;
    if (e.Transacao->DSN && std::find(e.Extensoes.begin(), e.Extensoes.end(), "DSN") == e.Extensoes.end())
      e.SemDSN = true;
    else
      Iniciar(e, TSmtpFase::MailFrom, -1);
  } else if (e.SemDSN) {
    return;
  } else if (cmd.starts_with("RCPT TO")) {
    ++e.Rcpt;
    Iniciar(e, TSmtpFase::Rcpt, e.Rcpt);
  } else if (cmd.starts_with("DATA")) {
    Iniciar(e, TSmtpFase::Data, -1);
  } else if (cmd.starts_with("QUIT")) {
    // libcurl also says QUIT after a failed step; that step stays the one
    // to report.
    e.FaseAntesDoQuit = e.Fase;
    e.RespostaAntesDoQuit = e.Resposta;
    Iniciar(e, TSmtpFase::Logout, -1);
  }
}

void RespostaRecebida(TEstado& e, std::string_view linha) {
  if (e.Excedida) return;
  if (e.NovaResposta) {
    e.Resposta.clear();
    e.BytesResposta = 0;
    e.BytesGuardados = 0;
    e.NovaResposta = false;
  }
  ContarResposta(e, linha.size() + 2);
  if (e.BytesGuardados < kMaxGuardadoSmtp) {
    e.Resposta.emplace_back(linha);
    e.BytesGuardados += linha.size() + 2;
  }
  if (e.EmEhlo && linha.size() > 4 && linha.starts_with("250")) {
    std::string kw(linha.substr(4));
    kw = vero::rtl::UpperCase(kw.substr(0, kw.find(' ')));
    e.Extensoes.push_back(kw);
    if (linha[3] == ' ') e.EmEhlo = false;
  } else if (linha.size() > 3 && linha[3] == ' ') {
    e.EmEhlo = false;
  }
}

void PorLinhas(std::string_view dados, const std::function<void(std::string_view)>& f) {
  while (!dados.empty()) {
    std::size_t fim = dados.find('\n');
    std::string_view linha = dados.substr(0, fim);
    if (!linha.empty() && linha.back() == '\r') linha.remove_suffix(1);
    if (!linha.empty()) f(linha);
    if (fim == std::string_view::npos) break;
    dados.remove_prefix(fim + 1);
  }
}

// A line without end never reaches the trace: libcurl only says how much
// of it it threw away.
void LinhaCortada(TEstado& e, std::string_view texto) {
  constexpr std::string_view marca = "Excessive server response line length received, ";
  if (!texto.starts_with(marca)) return;
  if (e.NovaResposta) {
    e.Resposta.clear();
    e.BytesResposta = 0;
    e.BytesGuardados = 0;
    e.NovaResposta = false;
  }
  texto.remove_prefix(marca.size());
  std::size_t bytes = 0;
  for (char c : texto) {
    if (c < '0' || c > '9') break;
    bytes = bytes * 10 + static_cast<std::size_t>(c - '0');
    if (bytes > kMaxRespostaSmtp) break;
  }
  ContarResposta(e, bytes);
}

int Rastro(CURL*, curl_infotype tipo, char* dados, size_t tamanho, void* userp) {
  auto& e = *static_cast<TEstado*>(userp);
  const std::string_view texto(dados, tamanho);
  if (tipo == CURLINFO_HEADER_OUT)
    PorLinhas(texto, [&](std::string_view l) { ComandoEnviado(e, l); });
  else if (tipo == CURLINFO_HEADER_IN)
    PorLinhas(texto, [&](std::string_view l) { RespostaRecebida(e, l); });
  else if (tipo == CURLINFO_TEXT)
    LinhaCortada(e, texto);
  return 0;
}

int GuardarSocket(void* userp, curl_socket_t s, curlsocktype) {
  static_cast<TEstado*>(userp)->Socket = s;
  return CURL_SOCKOPT_OK;
}

size_t Ler(char* buffer, size_t tamanho, size_t n, void* userp) {
  auto& e = *static_cast<TEstado*>(userp);
  if (e.Abortar()) return CURL_READFUNC_ABORT;
  const std::string& d = e.Transacao->Dados;
  const std::size_t k = std::min(tamanho * n, d.size() - e.Lido);
  std::memcpy(buffer, d.data() + e.Lido, k);
  e.Lido += k;
  return k;
}

int Progresso(void* userp, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<TEstado*>(userp)->Abortar() ? 1 : 0;
}

// RFC 3461 xtext: "+", "=" and anything outside "!" to "~" as "+HH".
std::string XText(std::string_view s) {
  std::string r;
  for (unsigned char c : s) {
    if (c < '!' || c > '~' || c == '+' || c == '=')
      r += "+" + vero::rtl::IntToHex(c, 2);
    else
      r += static_cast<char>(c);
  }
  return r;
}

std::string NomeLocal() {
  char nome[256] = {};
  if (::gethostname(nome, sizeof nome - 1) != 0 || nome[0] == '\0') return "localhost";
  return nome;
}

struct TSlist {
  curl_slist* p = nullptr;
  ~TSlist() { curl_slist_free_all(p); }
};

}  // namespace

void DefinirCertificadosConfiaveis(std::string arquivoCA) {
  std::lock_guard lock(gCAMutex);
  gArquivoCA = std::move(arquivoCA);
}

TSmtpResultado EnviarSmtp(const TSmtpTransacao& t, const TSmtpAoIniciar& aoIniciar) {
  static std::once_flag global;
  std::call_once(global, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

  TSmtpResultado r;
  TEstado e;
  e.Transacao = &t;
  e.AoIniciar = &aoIniciar;
  if (t.Rcpts.empty()) {
    // libcurl cannot run a transaction without a recipient; the server
    // would refuse the data anyway.
    Iniciar(e, TSmtpFase::MailFrom, -1);
    Iniciar(e, TSmtpFase::Data, -1);
    if (e.Erro) std::rethrow_exception(e.Erro);
    r.Fase = TSmtpFase::Data;
    r.Resposta = "Nenhum destinatário informado";
    return r;
  }

  CURL* curl = curl_easy_init();
  if (!curl) {
    r.ErroCliente = "curl_easy_init";
    return r;
  }
  std::string host = t.Host;
  if (host.find(':') != std::string::npos && host.front() != '[') host = "[" + host + "]";
  const std::string url = std::string(t.SSL ? "smtps://" : "smtp://") + host + ":" + vero::rtl::Trim(t.Port) + "/" + NomeLocal();
  // libcurl closes each address with ">" after the text it is given, so
  // the last parameter carries it: ENVID on MAIL FROM, ORCPT on RCPT TO,
  // both values that may hold any xtext.
  std::string from = "<" + t.MailFrom + ">";
  if (t.DSN) from += " RET=FULL ENVID=VozuMail";
  TSlist rcpts;
  for (const std::string& a : t.Rcpts) {
    std::string linha = "<" + a + ">";
    if (t.DSN) linha += " NOTIFY=SUCCESS,FAILURE ORCPT=rfc822;" + XText(a);
    rcpts.p = curl_slist_append(rcpts.p, linha.c_str());
  }
  char erro[CURL_ERROR_SIZE] = {};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.c_str());
  curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, rcpts.p);
  curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
  curl_easy_setopt(curl, CURLOPT_READFUNCTION, Ler);
  curl_easy_setopt(curl, CURLOPT_READDATA, &e);
  curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(t.Dados.size()));
  curl_easy_setopt(curl, CURLOPT_USE_SSL, (t.TLS && !t.SSL) ? static_cast<long>(CURLUSESSL_ALL) : static_cast<long>(CURLUSESSL_NONE));
  curl_easy_setopt(curl, CURLOPT_SSLVERSION, t.VersaoTLS);
  {
    std::lock_guard lock(gCAMutex);
    if (!gArquivoCA.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, gArquivoCA.c_str());
  }
  if (!t.Username.empty() || !t.Password.empty()) {
    curl_easy_setopt(curl, CURLOPT_USERNAME, t.Username.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, t.Password.c_str());
    curl_easy_setopt(curl, CURLOPT_LOGIN_OPTIONS, "AUTH=PLAIN;AUTH=LOGIN;AUTH=CRAM-MD5");
  }
  if (t.TimeOut > 0) {
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, t.TimeOut);
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, std::max(1L, (t.TimeOut + 999) / 1000));
  } else {
    curl_easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, 60L);
  }
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_FORBID_REUSE, 1L);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, erro);
  curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
  curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, Rastro);
  curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &e);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, Progresso);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &e);
  curl_easy_setopt(curl, CURLOPT_SOCKOPTFUNCTION, GuardarSocket);
  curl_easy_setopt(curl, CURLOPT_SOCKOPTDATA, &e);

  const CURLcode res = curl_easy_perform(curl);
  long errno_ = 0;
  curl_easy_getinfo(curl, CURLINFO_OS_ERRNO, &errno_);
  long bytesLidos = 0;
  curl_easy_getinfo(curl, CURLINFO_HEADER_SIZE, &bytesLidos);
  if (res != CURLE_OK && static_cast<std::size_t>(std::max(0L, bytesLidos)) > kMaxRespostasSmtp) e.Excedida = true;
  curl_easy_cleanup(curl);
  if (e.Erro) std::rethrow_exception(e.Erro);

  r.Extensoes = e.Extensoes;
  r.Ok = res == CURLE_OK;
  r.SemDSN = e.SemDSN;
  if (e.SemDSN) r.Ok = false;
  if (!r.Ok && e.Fase == TSmtpFase::Logout && e.FaseAntesDoQuit != TSmtpFase::Data) {
    e.Fase = e.FaseAntesDoQuit;
    e.Resposta = e.RespostaAntesDoQuit;
  }
  r.Fase = r.Ok ? TSmtpFase::Concluido : e.Fase;
  r.Rcpt = e.Rcpt;
  for (std::size_t i = 0; i < e.Resposta.size(); ++i) r.Resposta += (i ? "\r\n" : "") + e.Resposta[i];
  r.ErroSocket = errno_;
  if (errno_ != 0) r.DescricaoErroSocket = std::strerror(static_cast<int>(errno_));
  if (!r.Ok) r.ErroCliente = erro[0] ? std::string(erro) : std::string(curl_easy_strerror(res));
  if (e.Excedida) {
    r.Ok = false;
    r.RespostaExcedida = true;
    r.Fase = e.Fase;
    // No line of the flooded reply ended: the one kept is an earlier reply's.
    if (e.NovaResposta) r.Resposta.clear();
    r.Resposta = vero::foundation::TrechoResposta(r.Resposta, 200);
    r.ErroCliente = "Resposta do servidor SMTP excede o tamanho máximo de " + std::to_string(kMaxRespostaSmtp) + " bytes";
  }
  return r;
}

}  // namespace vero::services
