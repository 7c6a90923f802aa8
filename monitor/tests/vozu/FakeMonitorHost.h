#pragma once
// A main window for the generic commands: it records every call in order,
// keeps the settings the commands give it and lets a test act while a
// command waits.

#include <functional>
#include <string>
#include <vector>

#include "foundation/dates/TimeZoneConf.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "monitor/command/VozuCmd.h"
#include "monitor/vozu/VozuMonitorHost.h"
#include "monitor/vozu/VozuObjetoVozu.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::teste {

class FakeEnviaTeclas : public IVozuEnviaTeclas {
 public:
  std::vector<std::string> chamadas;
  std::vector<std::string> janelas = {"Calculadora"};

  bool SendKeys(const std::string& texto, bool aguardar) override {
    chamadas.push_back("SendKeys(" + texto + "," + (aguardar ? "1" : "0") + ")");
    return !texto.empty();
  }
  bool AppActivate(const std::string& titulo) override {
    chamadas.push_back("AppActivate(" + titulo + ")");
    return AppExists(titulo);
  }
  bool AppExists(const std::string& titulo) override {
    for (const std::string& j : janelas) {
      if (j == titulo) return true;
    }
    return false;
  }
};

class FakeMonitorHost : public IVozuMonitorHost {
 public:
  bool permitido = true;
  std::vector<std::string> chamadas;
  int mensagensProcessadas = 0;
  // Runs at every ProcessarMensagens.
  std::function<void()> aoProcessar;
  std::string versao = "1.4.2.7";
  std::string certificados;
  // The certificate settings the pages hold (file, serial number,
  // password), and the failure of the next loads, when not empty.
  std::vector<std::string> certificado = {"", "", ""};
  std::string erroAoCarregar;
  FakeEnviaTeclas* teclas = nullptr;
  // The NF-e component's time-zone setting.
  vero::foundation::TTimeZoneConf timeZone;

  bool ComandosRemotosPermitidos() const override { return permitido; }
  void ProcessarMensagens() override {
    ++mensagensProcessadas;
    if (aoProcessar) aoProcessar();
  }
  void Restaurar() override { chamadas.push_back("Restaurar"); }
  void Ocultar() override { chamadas.push_back("Ocultar"); }
  void Encerrar() override { chamadas.push_back("Encerrar"); }
  void LimparComandoExibido() override { chamadas.push_back("LimparComandoExibido"); }
  void FecharConexaoTCP() override { chamadas.push_back("FecharConexaoTCP"); }
  void CarregarConfiguracao(bool ConfigurarCanais) override {
    chamadas.push_back(std::string("CarregarConfiguracao(") + (ConfigurarCanais ? "1" : "0") + ")");
  }
  void SalvarConfiguracao() override { chamadas.push_back("SalvarConfiguracao"); }
  void AjustarLinhasLog() override { chamadas.push_back("AjustarLinhasLog"); }
  std::string VersaoArquivoExe() const override { return versao; }
  // As the main window's routine does it.
  std::string ConverteEscapesHex(const std::string& texto) const override {
    std::string r = texto;
    for (size_t p = r.find("\\x"); p != std::string::npos; p = r.find("\\x")) {
      std::string digitos = r.substr(p + 2, 2);
      int codigo = vero::rtl::StrToInt("$" + digitos);
      r = vero::rtl::StringReplace(r, "\\x" + digitos, std::string(1, static_cast<char>(codigo)),
                                   vero::rtl::ReplaceFlag::ReplaceAll);
    }
    return r;
  }
  std::string ObterCertificados() override {
    chamadas.push_back("ObterCertificados");
    return certificados;
  }
  void DescarregarCertificado() override { chamadas.push_back("DescarregarCertificado"); }
  void DefinirCertificado(const std::string& ArquivoPFX, const std::string& NumeroSerie,
                          const std::string& Senha) override {
    chamadas.push_back("DefinirCertificado(" + ArquivoPFX + "|" + NumeroSerie + "|" + Senha + ")");
    certificado = {ArquivoPFX, NumeroSerie, Senha};
  }
  void LerCertificado(std::string& ArquivoPFX, std::string& NumeroSerie, std::string& Senha) const override {
    ArquivoPFX = certificado[0];
    NumeroSerie = certificado[1];
    Senha = certificado[2];
  }
  void AplicarConfiguracaoDFe() override { chamadas.push_back("AplicarConfiguracaoDFe"); }
  void CarregarCertificado() override {
    chamadas.push_back("CarregarCertificado");
    if (!erroAoCarregar.empty()) throw vero::rtl::Exception(erroAoCarregar);
  }
  void DefinirUF(const std::string& UF) override { chamadas.push_back("DefinirUF(" + UF + ")"); }
  void DefinirAmbiente(bool Producao) override {
    chamadas.push_back(std::string("DefinirAmbiente(") + (Producao ? "producao" : "homologacao") + ")");
  }
  void DefinirTimeZone(vero::foundation::TTimeZoneModoDeteccao Modo, const std::string& TimeZoneStr) override {
    chamadas.push_back("DefinirTimeZone(" + std::to_string(static_cast<int>(Modo)) + "|" + TimeZoneStr + ")");
    timeZone.SetModoDeteccao(Modo);
    timeZone.SetTimeZoneStr(TimeZoneStr);
  }
  void AlterarModoTimeZone() override { chamadas.push_back("AlterarModoTimeZone"); }
  IVozuEnviaTeclas* EnviaTeclas() override { return teclas; }
};

// A VOZU object over a fake window, and the line runner of the tests.
class ComandosVozu {
 public:
  FakeMonitorHost host;
  TVozuObjetoVozu objeto{nullptr, host};

  // The answer of one line.
  std::string Executar(const std::string& linha) {
    TVozuCmd cmd;
    cmd.SetComando(linha);
    objeto.Executar(cmd);
    return cmd.Resposta();
  }
  // The message of the failure of one line, or "(sem erro)".
  std::string Erro(const std::string& linha) {
    try {
      Executar(linha);
    } catch (const std::exception& e) {
      return e.what();
    }
    return "(sem erro)";
  }
};

}  // namespace vero::monitor::teste
