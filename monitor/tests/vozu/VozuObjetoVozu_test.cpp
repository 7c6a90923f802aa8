#include "monitor/vozu/VozuObjetoVozu.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "foundation/runtime/SysUtils.h"
#include "monitor/command/VozuCmd.h"
#include "monitor/tests/vozu/FakeMonitorHost.h"

namespace vero::monitor {
namespace {

using teste::ComandosVozu;
using teste::FakeEnviaTeclas;
using Chamadas = std::vector<std::string>;

// The local time as the C library formats it, independent of the run time's
// date routines.
std::string AgoraPeloSistema(const char* formato) {
  // Not std::time: glibc reads it from the coarse clock, which can still
  // show the last second when the precise clock the run time reads has
  // passed into the next one.
  const std::time_t agora = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&agora, &local);
  char texto[64];
  return std::string(texto, std::strftime(texto, sizeof texto, formato, &local));
}

class VozuObjetoVozu : public ::testing::Test, public ComandosVozu {};

TEST_F(VozuObjetoVozu, ListsTheGenericNamesInIndexOrder) {
  const char* esperados[] = {
      "ativo",        "run",         "restaurar",     "ocultar",      "encerrarmonitor", "sendkeys",
      "appactivate",  "appexists",   "blockinput",    "savetofile",   "loadfromfile",    "filesexists",
      "copyfile",     "deletefiles", "setcertificado", "setwebservice", "obtercertificados", "lerini",
      "ajustalinhaslog", "encodebase64", "decodebase64", "roundabnt", "versao", "datahora", "data", "hora",
      "exit",         "bye",         "sair",          "fim",          "settimezone",
  };
  const auto& lista = objeto.ListaDeMetodos();
  ASSERT_EQ(lista.Count(), 31);
  for (int i = 0; i < lista.Count(); ++i) EXPECT_EQ(lista[i], esperados[i]) << i;
}

TEST_F(VozuObjetoVozu, RefusesAnUnknownMethod) {
  EXPECT_EQ(Erro("VOZU.Teclado"), "Comando inválido (teclado)");
}

// Commands answered without files: line → answer, and the window calls made.
struct CasoResposta {
  const char* linha;
  const char* resposta;
  Chamadas chamadas;
};

TEST_F(VozuObjetoVozu, AnswersAndWindowCalls) {
  host.certificados = "123|EMPRESA|12345678000195|31/12/2030|AC|CN=EMPRESA|CN=AC\r\n";
  const CasoResposta casos[] = {
      {"VOZU.Ativo", "ATIVO", {}},
      {"vozu.ATIVO()", "ATIVO", {}},
      {"VOZU.Versao", "1.4.2.7", {}},
      {"VOZU.Restaurar", "", {"Restaurar"}},
      {"VOZU.Ocultar", "", {"Ocultar"}},
      {"VOZU.EncerrarMonitor", "", {"Encerrar"}},
      {"VOZU.LerIni", "", {"CarregarConfiguracao(1)"}},
      {"VOZU.AjustaLinhasLog", "", {"AjustarLinhasLog"}},
      {"VOZU.ObterCertificados", "123|EMPRESA|12345678000195|31/12/2030|AC|CN=EMPRESA|CN=AC\r\n",
       {"ObterCertificados"}},
      {"VOZU.Exit", "Obrigado por usar o VeroRevaruz", {"LimparComandoExibido", "FecharConexaoTCP"}},
      {"VOZU.Bye", "Obrigado por usar o VeroRevaruz", {"LimparComandoExibido", "FecharConexaoTCP"}},
      {"VOZU.Sair", "Obrigado por usar o VeroRevaruz", {"LimparComandoExibido", "FecharConexaoTCP"}},
      {"VOZU.Fim", "Obrigado por usar o VeroRevaruz", {"LimparComandoExibido", "FecharConexaoTCP"}},
      {"VOZU.BlockInput(1)", "", {}},
      {"VOZU.BlockInput(False)", "", {}},
  };
  for (const CasoResposta& c : casos) {
    host.chamadas.clear();
    EXPECT_EQ(Executar(c.linha), c.resposta) << c.linha;
    EXPECT_EQ(host.chamadas, c.chamadas) << c.linha;
  }
}

TEST_F(VozuObjetoVozu, BlockInputWantsATruthValue) {
  EXPECT_EQ(Erro("VOZU.BlockInput(talvez)"), "\"talvez\" is not a valid boolean.");
  EXPECT_EQ(Erro("VOZU.BlockInput"), "\"\" is not a valid boolean.");
}

TEST_F(VozuObjetoVozu, RoundABNT) {
  struct Caso {
    const char* linha;
    const char* resposta;
  };
  const Caso casos[] = {
      {"VOZU.RoundABNT(\"1,2350\",2)", "1,24"},   // 5 after an odd digit goes up
      {"VOZU.RoundABNT(\"1,2450\",2)", "1,24"},   // 5 after an even digit stays
      {"VOZU.RoundABNT(\"1,2451\",2)", "1,25"},   // more than half goes up
      {"VOZU.RoundABNT(\"1,2449\")", "1,24"},     // two decimals by default
      {"VOZU.RoundABNT(\"1,2449\",)", "1,24"},
      {"VOZU.RoundABNT(\"7,5\",0)", "8"},
      {"VOZU.RoundABNT(\"1,23456\",3)", "1,235"},
      {"VOZU.RoundABNT(\"1,2451\",258)", "1,25"},  // 258 taken as a signed byte is 2
      {"VOZU.RoundABNT(abc,2)", "0"},
      {"VOZU.RoundABNT(,2)", "0"},
      {"VOZU.RoundABNT(\"10,5\",x)", "10,5"},
  };
  for (const Caso& c : casos) EXPECT_EQ(Executar(c.linha), c.resposta) << c.linha;
}

TEST_F(VozuObjetoVozu, DateAndTimeOfNow) {
  struct Caso {
    const char* linha;
    const char* formato;  // strftime's form of the answer
  };
  const Caso casos[] = {
      {"VOZU.DataHora", "%d/%m/%Y %H:%M:%S"},
      {"VOZU.Data", "%d/%m/%Y"},
      {"VOZU.Hora", "%H:%M:%S"},
  };
  for (const Caso& c : casos) {
    const std::string antes = AgoraPeloSistema(c.formato);
    const std::string resposta = Executar(c.linha);
    const std::string depois = AgoraPeloSistema(c.formato);
    EXPECT_TRUE(resposta == antes || resposta == depois) << c.linha << ": " << resposta << " (" << antes << ")";
  }
}

// ---- document settings ----

struct CasoPassos {
  std::string linha;
  std::string resultado;  // the answer, or the failure's message
  Chamadas chamadas;
};

void ConferirPassos(ComandosVozu& vozu, const std::vector<CasoPassos>& casos) {
  for (const CasoPassos& c : casos) {
    vozu.host.chamadas.clear();
    std::string resultado;
    try {
      resultado = vozu.Executar(c.linha);
    } catch (const std::exception& e) {
      resultado = std::string("ERRO: ") + e.what();
    }
    EXPECT_EQ(resultado, c.resultado) << c.linha;
    EXPECT_EQ(vozu.host.chamadas, c.chamadas) << c.linha;
  }
}

TEST_F(VozuObjetoVozu, SetCertificado) {
  vero::testsupport::TToolSandbox pasta{"vero_vozu"};
  const std::string pfx = pasta / "cert.pfx";
  vero::rtl::TStringList().SaveToFile(pfx);
  // Settings that worked, and the steps of a certificate that opens: it is
  // saved only after it loaded.
  host.certificado = {pasta / "bom.pfx", "", "boa"};
  auto com = [&](std::string definir) {
    return Chamadas{"DescarregarCertificado", std::move(definir), "AplicarConfiguracaoDFe", "CarregarCertificado",
                    "SalvarConfiguracao"};
  };
  ConferirPassos(*this, {
      {"VOZU.SetCertificado(\"" + pfx + "\",\"s3nh@\")", "", com("DefinirCertificado(" + pfx + "||s3nh@)")},
      {"VOZU.SetCertificado(4E3A1B2C,1234)", "", com("DefinirCertificado(|4E3A1B2C|1234)")},
      {"VOZU.SetCertificado(4e 3a 1b 2c)", "", com("DefinirCertificado(|4e 3a 1b 2c|)")},
      // A name with a folder or an extension is a file, also a missing one:
      // its loading names the file.
      {"VOZU.SetCertificado(\"" + pasta / "outro.pfx" + "\")", "",
       com("DefinirCertificado(" + pasta / "outro.pfx" + "||)")},
      {"VOZU.SetCertificado(cert.p12)", "", com("DefinirCertificado(cert.p12||)")},
  });
}

// A certificate that does not open, or no certificate at all, gives the
// error and puts back what the pages held; nothing is saved.
TEST_F(VozuObjetoVozu, SetCertificadoThatFailsKeepsTheSettingsThatWorked) {
  vero::testsupport::TToolSandbox pasta{"vero_vozu"};
  const std::string bom = pasta / "bom.pfx";
  const std::string volta = "DefinirCertificado(" + bom + "||boa)";
  host.erroAoCarregar = "Senha errada";
  host.certificado = {bom, "", "boa"};
  ConferirPassos(*this, {
      {"VOZU.SetCertificado(\"" + bom + "\",errada)", "ERRO: Senha errada",
       {"DescarregarCertificado", "DefinirCertificado(" + bom + "||errada)", "AplicarConfiguracaoDFe",
        "CarregarCertificado", volta, "AplicarConfiguracaoDFe"}},
      // The libraries unloaded first come back also for an empty name.
      {"VOZU.SetCertificado(,senha)", "ERRO: Certificado  Inválido.",
       {"DescarregarCertificado", volta, "AplicarConfiguracaoDFe"}},
  });
  EXPECT_EQ(host.certificado, (std::vector<std::string>{bom, "", "boa"}));
}

TEST_F(VozuObjetoVozu, SetWebService) {
  ConferirPassos(*this, {
      {"VOZU.SetWebService(SP,1)", "WebService configurado SP",
       {"DefinirUF(SP)", "DefinirAmbiente(producao)", "SalvarConfiguracao"}},
      {"VOZU.SetWebService(,2)", "WebService configurado ", {"DefinirAmbiente(homologacao)", "SalvarConfiguracao"}},
      {"VOZU.SetWebService(MG)", "WebService configurado MG", {"DefinirUF(MG)", "SalvarConfiguracao"}},
      {"VOZU.SetWebService(RS,x)", "WebService configurado RS",
       {"DefinirUF(RS)", "DefinirAmbiente(homologacao)", "SalvarConfiguracao"}},
      // The state is already set when the environment is refused.
      {"VOZU.SetWebService(SP,3)", "ERRO: Ambiente Inválido: 3", {"DefinirUF(SP)"}},
      {"VOZU.SetWebService(,0)", "ERRO: Ambiente Inválido: 0", {}},
  });
}

TEST_F(VozuObjetoVozu, SetTimeZone) {
  const Chamadas fim = {"AlterarModoTimeZone", "SalvarConfiguracao"};
  auto com = [&](std::string definir) {
    Chamadas r = {std::move(definir)};
    r.insert(r.end(), fim.begin(), fim.end());
    return r;
  };
  ConferirPassos(*this, {
      {"VOZU.SetTimeZone(2)", "ERRO: Informe o parametro ATimeZone Exemplo: -03:00", {}},
      {"VOZU.SetTimeZone(3,-03:00)", "ERRO: Parametro inválido !", {}},
      {"VOZU.SetTimeZone(-1)", "ERRO: Parametro inválido !", {}},
      {"VOZU.SetTimeZone(2,-03:00)", "", com("DefinirTimeZone(2|-03:00)")},
      {"VOZU.SetTimeZone(1,-03:00)", "", com("DefinirTimeZone(1|)")},
      {"VOZU.SetTimeZone(0)", "", com("DefinirTimeZone(0|)")},
      {"VOZU.SetTimeZone", "", com("DefinirTimeZone(0|)")},
  });
}

TEST_F(VozuObjetoVozu, SetTimeZoneStoresTheManualZone) {
  Executar("VOZU.SetTimeZone(2,-02:00)");
  EXPECT_EQ(host.timeZone.ModoDeteccao(), vero::foundation::TTimeZoneModoDeteccao::tzManual);
  EXPECT_EQ(host.timeZone.TimeZoneStr(), "-02:00");

  // A zone the setting refuses fails the command with the setting's
  // message, and nothing is saved.
  host.chamadas.clear();
  EXPECT_EQ(Erro("VOZU.SetTimeZone(2,-25:00)"), "Hora deve estar entre -11 a +14. Ex: -03:00");
  EXPECT_EQ(host.chamadas, Chamadas{"DefinirTimeZone(2|-25:00)"});
  EXPECT_EQ(host.timeZone.TimeZoneStr(), "-02:00");
}

// ---- the key sender ----

TEST_F(VozuObjetoVozu, KeyCommandsFailWithoutAKeySender) {
  for (const char* linha : {"VOZU.SendKeys(abc)", "VOZU.AppActivate(Calculadora)", "VOZU.AppExists(Calculadora)",
                            "VOZU.Run(/bin/true,,1,1,1)"}) {
    EXPECT_EQ(Erro(linha), "Envio de teclas não disponível nesta plataforma") << linha;
  }
}

TEST_F(VozuObjetoVozu, KeyCommandsGoToTheKeySender) {
  FakeEnviaTeclas teclas;
  host.teclas = &teclas;
  EXPECT_EQ(Executar("VOZU.SendKeys(\"{TAB}abc\",1)"), "");
  EXPECT_EQ(Executar("VOZU.SendKeys(xyz)"), "");
  EXPECT_EQ(Executar("VOZU.AppExists(Calculadora)"), "True");
  EXPECT_EQ(Executar("VOZU.AppExists(Calc)"), "False");

  auto inicio = std::chrono::steady_clock::now();
  EXPECT_EQ(Executar("VOZU.AppActivate(Bloco,150)"), "");
  EXPECT_GE(std::chrono::steady_clock::now() - inicio, std::chrono::milliseconds(150));

  EXPECT_EQ(Executar("VOZU.Run(/bin/true,,1,1,1)"), "");
  EXPECT_EQ(teclas.chamadas,
            (Chamadas{"SendKeys({TAB}abc,1)", "SendKeys(xyz,0)", "AppActivate(Bloco)", "SendKeys(%{TAB},1)"}));
}

// ---- the remote-commands permission ----

TEST_F(VozuObjetoVozu, CommandsWithoutThePermissionRunWhenItIsOff) {
  host.permitido = false;
  EXPECT_EQ(Executar("VOZU.Ativo"), "ATIVO");
  EXPECT_EQ(Executar("VOZU.SetWebService(SP,1)"), "WebService configurado SP");
  EXPECT_EQ(Executar("VOZU.Exit"), "Obrigado por usar o VeroRevaruz");
}

// ---- the generic names of the families ----

constexpr std::string_view kGenericosNFe[] = {"savetofile", "loadfromfile", "ativo", "hora", "sair"};

class GenericosDasFamilias : public ::testing::Test {
 protected:
  void SetUp() override { RegistrarComandosGenericos(host); }
  void TearDown() override { RegistrarObjetoGenerico({}); }

  std::string Executar(TVozuObjeto& objeto, const std::string& linha) {
    TVozuCmd cmd;
    cmd.SetComando(linha);
    objeto.Executar(cmd);
    return cmd.Resposta();
  }

  teste::FakeMonitorHost host;
};

TEST_F(GenericosDasFamilias, AFamilyHandsItsGenericNamesToTheGenericObject) {
  TVozuObjetoDFe nfe(nullptr, {}, kGenericosNFe);
  EXPECT_EQ(Executar(nfe, "NFE.Ativo"), "ATIVO");
  EXPECT_EQ(Executar(nfe, "NFE.Sair"), "Obrigado por usar o VeroRevaruz");
  EXPECT_EQ(host.chamadas, (Chamadas{"LimparComandoExibido", "FecharConexaoTCP"}));

  const std::string antes = AgoraPeloSistema("%H:%M:%S");
  const std::string hora = Executar(nfe, "NFE.Hora");
  EXPECT_TRUE(hora == antes || hora == AgoraPeloSistema("%H:%M:%S")) << hora;

  // Not in the family's list.
  try {
    Executar(nfe, "NFE.Run(/bin/true)");
    ADD_FAILURE() << "NFE.Run ran";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Comando inválido (run)");
  }
}

TEST_F(GenericosDasFamilias, ThePermissionGuardsDelegatedCommandsToo) {
  host.permitido = false;
  TVozuObjetoDFe nfe(nullptr, {}, kGenericosNFe);
  try {
    Executar(nfe, "NFE.LoadFromFile(/etc/hostname,0)");
    ADD_FAILURE() << "NFE.LoadFromFile ran";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Comandos Remotos não são permitidos");
  }
}

TEST_F(GenericosDasFamilias, TheVozuFamilyIsCreatedWithTheConfiguration) {
  auto* config = reinterpret_cast<TMonitorConfig*>(0x1000);
  std::unique_ptr<TVozuObjeto> objeto = ObjetoGenerico()(config);
  auto* vozu = dynamic_cast<TVozuObjetoVozu*>(objeto.get());
  ASSERT_NE(vozu, nullptr);
  EXPECT_EQ(vozu->Config(), config);
  EXPECT_EQ(&vozu->Host(), &host);
  EXPECT_EQ(Executar(*objeto, "VOZU.Versao"), "1.4.2.7");
}

}  // namespace
}  // namespace vero::monitor
