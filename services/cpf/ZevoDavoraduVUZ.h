#pragma once
// The person registry look-up: posts the tax authority's public form with
// the CPF, the date of birth and a captcha, and reads the result page by
// its labels. The captcha itself was discontinued with the service address.

#include <string>

#include "foundation/http/VozuSocket.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/StringList.h"

namespace vero::services {

class EZevoDavoraduVUZException : public vero::rtl::Exception {
  using vero::rtl::Exception::Exception;
};

// The service-address INI the program carries; its host is one constant
// the tests replace with their stand-in.
std::string ServicosCPFInterno();
void RedirecionarHostCPF(std::string baseTeste);

class TZevoDavoraduVUZ : public vero::foundation::TVozuHTTP {
 public:
  explicit TZevoDavoraduVUZ(vero::rtl::TComponent* owner = nullptr);
  ~TZevoDavoraduVUZ() override;

  std::string CPF;
  std::string DataNascimento;
  std::string DataInscricao;
  const std::string& Nome() const { return fNome; }
  const std::string& Situacao() const { return fSituacao; }
  const std::string& DigitoVerificador() const { return fDigitoVerificador; }
  const std::string& Emissao() const { return fEmissao; }
  const std::string& CodCtrlControle() const { return fCodCtrlControle; }
  // Empty: the program's folder and "ZevoDavoraduVUZServicos.ini".
  std::string IniServicos();
  void SetIniServicos(std::string valor) { fIniServicos = std::move(valor); }

  std::string NomeSocial;
  std::string TokenCaptcha;

  // Always raises the discontinuation message.
  [[noreturn]] void Captcha(std::string& stream);
  bool Consulta(const std::string& cpf, const std::string& dataNascimento, const std::string& captcha,
                bool removerEspacosDuplos = false);
  std::string LerSessaoChaveIni(const std::string& secao, const std::string& chave) const;
  // Reads the parameters again (the file named by IniServicos, else the
  // program's own).
  void LerParams();

 private:
  std::string fNome, fSituacao, fDigitoVerificador, fEmissao, fCodCtrlControle;
  std::string fIniServicos;
  vero::rtl::TStringList fParams;
};

}  // namespace vero::services
