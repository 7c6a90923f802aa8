#pragma once
// The store's groups for the look-up and e-mail services; each field bears
// the name of its INI key.

#include <cstdint>
#include <string>

#include "monitor/config/ConfigChave.h"

namespace vero::monitor {

// Section "Email": the mail component's settings.
struct TEmailConfig {
  std::string NomeExibicao;
  std::string Endereco;
  std::string Email;
  std::string Usuario;
  std::string Senha;
  int32_t Porta = 0;
  bool ExigeSSL = false;
  bool ExigeTLS = false;
  bool Confirmacao = false;
  bool SegundoPlano = false;
  // The charset's MIME name ("UTF-8").
  std::string Codificacao;
  bool HTML = false;
  int32_t AttemptsMail = 0;
  int32_t TimeOutMail = 0;
  int32_t SSLType = 0;
  // The NF-e mail's body (may hold \xHH escapes) and default subject.
  std::string MensagemNFe;
  std::string AssuntoNFe;
  // The CT-e mail's, likewise.
  std::string MensagemCTe;
  std::string AssuntoCTe;
  // The same for the NFS-e mail.
  std::string MensagemNFSe;
  std::string AssuntoNFSe;
  // The MDF-e mail's, likewise.
  std::string MensagemMDFe;
  std::string AssuntoMDFe;
  // The BP-e mail's subject; its body has no key of the window's own, so
  // it is kept beside the others under the same kind of name.
  std::string AssuntoBPe;
  std::string MensagemBPe;
};

// Section "CEP": the postal-code look-up.
struct TCEPConfig {
  // The provider's ordinal.
  int32_t WebService = 0;
  std::string Chave_BuscarCEP;
  // The proxy of the look-ups.
  std::string Proxy_Host;
  std::string Proxy_Port;
  std::string Proxy_User;
  bool IBGEAcentos = false;
  std::string Proxy_Pass;
};

// Section "NCM": the NCM table's cache.
struct TNCMConfig {
  std::string DirNCMSalvar;
  int32_t DiasValidadeCache = 0;
};

// Section "ConsultaCNPJ": the company look-up's provider and token. Its
// proxy is read from the keys of "CEP", so it is always the look-ups'
// shared one, and written under "ConsultaCNPJ".
struct TConsultaCNPJConfig {
  // The provider's ordinal.
  int32_t Provedor = 0;
  std::string Usuario;
  std::string Senha;
  std::string Proxy_Host;
  std::string Proxy_Port;
  std::string Proxy_User;
  std::string Proxy_Pass;
};

// Section "SEDEX": the postal freight provider's contract and key.
struct TSEDEXConfig {
  std::string Contrato;
  std::string SenhaSedex;
};

TTabelaChaves ChavesEmail();
TTabelaChaves ChavesSEDEX();
TTabelaChaves ChavesNCM();
TTabelaChaves ChavesCEP();
TTabelaChaves ChavesConsultaCNPJ();

}  // namespace vero::monitor
