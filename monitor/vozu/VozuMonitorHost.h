#pragma once
// What the generic commands ask of the main window: its remote-commands
// check box, its message pump, showing, hiding and closing it, the
// current TCP connection, the configuration pages and their INI file, the
// log trimming, and the document settings of its pages and components
// (certificate, web-service state and environment, time zone). The window
// implements it; the generic object keeps a reference for its lifetime.

#include <string>

#include "foundation/dates/TimeZoneConf.h"

namespace vero::monitor {

// The key sender: types keys into the focused window and finds windows by
// title. Only a desktop with such a service has one.
class IVozuEnviaTeclas {
 public:
  virtual ~IVozuEnviaTeclas() = default;
  // True when the whole text was read to its end.
  virtual bool SendKeys(const std::string& texto, bool aguardar) = 0;
  // True when a window was found and activated.
  virtual bool AppActivate(const std::string& titulo) = 0;
  // True when a window was found.
  virtual bool AppExists(const std::string& titulo) = 0;
};

class IVozuMonitorHost {
 public:
  virtual ~IVozuMonitorHost() = default;

  // The check box "Permitir Comandos Remotos" as currently shown.
  virtual bool ComandosRemotosPermitidos() const = 0;
  // Lets the window handle what is waiting (timers, handed-over calls).
  virtual void ProcessarMensagens() = 0;

  // Restaurar1Click, Ocultar1Click and Encerrar1Click.
  virtual void Restaurar() = 0;
  virtual void Ocultar() = 0;
  virtual void Encerrar() = 0;

  // Empties the command display (mCmd).
  virtual void LimparComandoExibido() = 0;
  // Closes the connection of the TCP client whose command runs, when there
  // is one.
  virtual void FecharConexaoTCP() = 0;

  // Reloads the INI file into the store, the pages and the components.
  virtual void CarregarConfiguracao(bool ConfigurarCanais) = 0;
  // Writes the pages into the store and the INI file.
  virtual void SalvarConfiguracao() = 0;
  // Trims the monitor's and the components' log files to the configured
  // number of lines.
  virtual void AjustarLinhasLog() = 0;

  // The running program's file version.
  virtual std::string VersaoArquivoExe() const = 0;
  // The text with its "\xHH" escapes turned into bytes; a pair that is no
  // hexadecimal number raises the run time's conversion error.
  virtual std::string ConverteEscapesHex(const std::string& texto) const = 0;

  // ---- document settings ----

  // The certificate lines of the NF-e component's security facade.
  virtual std::string ObterCertificados() = 0;
  // Sets the NF-e component's security library to none and unloads the
  // certificate of its facade.
  virtual void DescarregarCertificado() = 0;
  // ArquivoPFX, NumeroSerie and Senha of the NF-e, CT-e, MDF-e and GNRE
  // components, shown in edtArquivoPFX, edtNumeroSerie and edtSenha (one
  // of the first two is empty).
  virtual void DefinirCertificado(const std::string& ArquivoPFX, const std::string& NumeroSerie,
                                  const std::string& Senha) = 0;
  // The ArquivoPFX, NumeroSerie and Senha the pages hold now.
  virtual void LerCertificado(std::string& ArquivoPFX, std::string& NumeroSerie, std::string& Senha) const = 0;
  // AplicarConfiguracaoDFe with the NF-e component's configuration.
  virtual void AplicarConfiguracaoDFe() = 0;
  // The NF-e security facade loads its configured certificate.
  virtual void CarregarCertificado() = 0;
  // UF of the four components' web-service settings, shown in cbUF.
  virtual void DefinirUF(const std::string& UF) = 0;
  // Production or homologation for the four components, shown in rgTipoAmb.
  virtual void DefinirAmbiente(bool Producao) = 0;
  // The mode box (cbxTimeZoneMode) takes the mode; the page's field
  // (edTimeZoneStr) and the NF-e component's time-zone text take the text,
  // which the component's setting checks (a bad one raises).
  virtual void DefinirTimeZone(vero::foundation::TTimeZoneModoDeteccao Modo, const std::string& TimeZoneStr) = 0;
  // The mode box's change handler (cbxTimeZoneModeChange).
  virtual void AlterarModoTimeZone() = 0;

  // The key sender, or nullptr where the desktop has none.
  virtual IVozuEnviaTeclas* EnviaTeclas() = 0;
};

}  // namespace vero::monitor
