#pragma once
// The BOLETO command object over a component whose bank is the test layout
// (bank 237 with a fixed free field), in a folder of its own with the
// monitor's configuration file; commands run as the monitor runs them and
// answer "OK: ..." or "ERRO: ...".

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "boleto/core/VidoZizave.h"
#include "boleto/tests/core/BancoTeste.h"
#include "foundation/runtime/IniFile.h"
#include "monitor/boleto/VozuObjetoBoleto.h"
#include "monitor/command/VozuCmd.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::boleto::teste {

inline constexpr const char* kCampoLivre = "1234567890123456789012345";

// One title to a payer, due 2025-03-10, R$ 123,45.
inline std::string IniTitulo(const std::string& documento, const std::string& email = "pagador@vero.test") {
  return "[Titulo1]\r\nNumeroDocumento=" + documento +
         "\r\nVencimento=10/03/2025\r\nDataDocumento=01/03/2025\r\nValorDocumento=123,45\r\nCarteira=09\r\n"
         "NossoNumero=77\r\nSacado.NomeSacado=Pagador de Teste\r\nSacado.CNPJCPF=11144477735\r\n"
         "Sacado.Email=" + email + "\r\n";
}

inline const std::string kIniCedente =
    "[Cedente]\r\nNome=Cedente Monitor\r\nCNPJCPF=11222333000181\r\nTipoInscricao=1\r\nCodigoCedente=445566\r\n"
    "[Conta]\r\nAgencia=1234\r\nDigitoAgencia=5\r\nConta=6789\r\nDigitoConta=0\r\n";

// The value of one key of an INI text ("(ausente)" when missing).
inline std::string ValorIni(const std::string& texto, const std::string& secao, const std::string& chave) {
  vero::rtl::TMemIniFile ini;
  ini.LoadFromText(texto);
  return ini.ReadString(secao, chave, "(ausente)");
}

class ComandosBoleto : public ::testing::Test {
 protected:
  void SetUp() override {
    config = std::make_unique<TMonitorConfig>(caixa.Path("VeroRevaruz.ini"));
    config->DefinirValoresPadrao();
    config->BOLETO.DirArquivoBoleto = caixa.Path("saida");
    // The PDF-writer engine: the password commands work only on it.
    config->BOLETO.TipoMotorRelatorio = 1;
    std::filesystem::create_directories(caixa.Path("saida"));
    config->SalvarArquivo();
    AplicarConfiguracaoBoleto(boleto, config->BOLETO);
    ColocarBancoTeste();
    objeto = std::make_unique<TVozuObjetoBoleto>(config.get(), boleto);
  }
  void TearDown() override { objeto.reset(); }

  void ColocarBancoTeste() {
    auto banco = std::make_unique<vero::boleto::teste::TBancoTeste>(boleto.Banco(), 237, kCampoLivre);
    banco->Nome = "BANCO TESTE";
    boleto.Banco()->SubstituirBancoClass(std::move(banco));
  }

  // The answer as the monitor writes it.
  std::string Executar(const std::string& linha) {
    TVozuCmd cmd;
    try {
      cmd.SetComando(linha);
      objeto->Executar(cmd);
    } catch (const std::exception& e) {
      return std::string("ERRO: ") + e.what();
    }
    return "OK: " + cmd.Resposta();
  }
  // The INI text as a command's one parameter.
  static std::string Param(const std::string& texto) { return "\"" + texto + "\""; }
  std::string ArquivoConfig() const { return caixa.Read("VeroRevaruz.ini"); }

  vero::testsupport::TToolSandbox caixa{"monitor-boleto"};
  std::unique_ptr<TMonitorConfig> config;
  vero::boleto::TVidoZizave boleto;
  std::unique_ptr<TVozuObjetoBoleto> objeto;
};

}  // namespace vero::monitor::boleto::teste
