#pragma once
// The monitor's EMAIL family: a client composes one e-mail command by
// command (Novo, AdicionaPara, Assunto, TextoMensagem, AdicionaAnexo …)
// and sends it with Enviar through the monitor's mail component. Novo may
// replace the sender and SMTP settings for one e-mail; they are put back
// after Enviar.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "monitor/command/VozuObjetoDFe.h"
#include "services/mail/VozuMail.h"

namespace vero::rtl {
class TMemIniFile;
}

namespace vero::services {

// The monitor's INI loader for a command parameter (INI text or file name).
using TCarregarIni = std::function<std::unique_ptr<vero::rtl::TMemIniFile>(std::string_view valor)>;

// The address check of the EMAIL commands and of the e-mail settings page.
bool EmailValido(std::string_view endereco);

class TVozuObjetoEMail : public vero::monitor::TVozuObjetoDFe {
 public:
  TVozuObjetoEMail(vero::monitor::TMonitorConfig* config, TVozuMail& mail, TCarregarIni carregarIni);

  TVozuMail& Mail() const { return *fMail; }
  const TCarregarIni& CarregarIni() const { return fCarregarIni; }

  bool Iniciado() const { return fIniciado; }
  void SetIniciado(bool valor) { fIniciado = valor; }
  // Fails with "E-mail não iniciado. Envie um comando EMAIL.Novo" unless Novo ran.
  void VerificarIniciado() const;
  // Keeps the ten settings an e-mail of Novo may replace.
  void SalvarConfiguracoes();
  // Checks the component's sender, host and port, then puts the kept
  // settings back.
  void RestaurarConfiguracoes();

  struct TConfiguracoes {
    std::string From, FromName, Host, Username, Password, Port;
    bool SetSSL = false;
    bool SetTLS = false;
    TMimeChar DefaultCharset = TMimeChar::UTF_8;
    TSSLType SSLType = TSSLType::LT_all;
  };
  const TConfiguracoes& Salvas() const { return fSalvas; }

 private:
  TVozuMail* fMail;
  TCarregarIni fCarregarIni;
  bool fIniciado = false;
  TConfiguracoes fSalvas;
};

}  // namespace vero::services
