#pragma once
// The SMTP client the mail component sends through: one transaction
// (connect, EHLO, STARTTLS, AUTH, MAIL FROM, RCPT TO, DATA, QUIT) over
// libcurl, followed through its protocol trace so that the caller learns
// each step as it starts and, on failure, which step failed with the
// server's replies.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vero::services {

enum class TSmtpFase : uint8_t { Login, MailFrom, Rcpt, Data, Logout, Concluido };

struct TSmtpTransacao {
  std::string Host;
  std::string Port;
  bool SSL = false;  // TLS from the first byte
  bool TLS = false;  // STARTTLS required
  // CURL_SSLVERSION_* value.
  long VersaoTLS = 0;
  std::string Username;
  std::string Password;
  // Milliseconds; 0 leaves the client's own (60 s for the exchange).
  long TimeOut = 0;
  std::string MailFrom;
  std::vector<std::string> Rcpts;
  // RFC 3461 parameters on MAIL FROM and every RCPT TO.
  bool DSN = false;
  std::string Dados;
};

struct TSmtpResultado {
  bool Ok = false;
  TSmtpFase Fase = TSmtpFase::Login;
  // The recipient whose RCPT failed.
  int Rcpt = -1;
  // The last reply of the server, lines joined by CR LF.
  std::string Resposta;
  long ErroSocket = 0;
  std::string DescricaoErroSocket;
  // What the EHLO answer listed (upper case keywords).
  std::vector<std::string> Extensoes;
  std::string ErroCliente;
  // DSN was asked and the server's EHLO did not list it; nothing was sent.
  bool SemDSN = false;
  // A reply went past the bound and the server was cut off; Resposta holds
  // its beginning, ErroCliente says so.
  bool RespostaExcedida = false;
};

// Called as each step's command goes out: the step and, for RCPT, the
// recipient's index.
using TSmtpAoIniciar = std::function<void(TSmtpFase fase, int rcpt)>;

TSmtpResultado EnviarSmtp(const TSmtpTransacao& t, const TSmtpAoIniciar& aoIniciar);

// The trusted certificates for TLS: the system's when empty. Tests point it
// at the certificate of their own server.
void DefinirCertificadosConfiaveis(std::string arquivoCA);

}  // namespace vero::services
