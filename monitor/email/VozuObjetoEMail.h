#pragma once
// The monitor's EMAIL family: a client composes one e-mail command by
// command (Novo, AdicionaPara, Assunto, TextoMensagem, AdicionaAnexo …)
// and sends it with Enviar through the monitor's mail component. Novo may
// give the sender and SMTP settings of that one e-mail.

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

  struct TConfiguracoes {
    std::string From, FromName, Host, Username, Password, Port;
    bool SetSSL = false;
    bool SetTLS = false;
    TMimeChar DefaultCharset = TMimeChar::UTF_8;
    TSSLType SSLType = TSSLType::LT_all;
  };
  // The ten settings the component holds now.
  static TConfiguracoes Configuracoes(const TVozuMail& mail);
  static void Aplicar(TVozuMail& mail, const TConfiguracoes& c);
  // Fails unless the sender, host and port can send.
  static void Verificar(const TConfiguracoes& c);

  // The settings of the e-mail Novo started: the component's own, with
  // those its INI gave. The component itself keeps its configured settings;
  // these are put on it only while Enviar sends, so no other command or
  // client ever sends with them.
  TConfiguracoes& Mensagem() { return fMensagem; }
  const TConfiguracoes& Mensagem() const { return fMensagem; }

 private:
  TVozuMail* fMail;
  TCarregarIni fCarregarIni;
  bool fIniciado = false;
  TConfiguracoes fMensagem;
};

}  // namespace vero::services
