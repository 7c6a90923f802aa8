#include <sys/stat.h>

#include <string>
#include <utility>

#include "Monitor.h"

namespace vero::monitor::caixapreta {
namespace {

// The NFSE family over TCP, before any city is set: every command reaches
// its own class (or the generic object), and the component's checks answer.
class NFSe : public CaixaPreta {
 protected:
  std::unique_ptr<Cliente> Iniciar() {
    const int porta = IniTCP();
    return IniciarConectado(porta);
  }
};

constexpr const char* kSemProvedor = "ERRO: Nenhum provedor selecionado\x03";

TEST_F(NFSe, EveryOwnCommandReachesItsClass) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  const std::string pasta = Home() + "Logs/";
  const std::string naoHa = "ERRO: Arquivo nao-ha nao encontrado.\r\nArquivo " + pasta +
                            "nao-ha nao encontrado.\r\nArquivo " + pasta + "nao-ha-nfse.xml nao encontrado.\r\n\x03";
  const std::pair<std::string, std::string> casos[] = {
      {"NFSE.CriarEnviarRPS(\"[IdentificacaoRps]\")", kSemProvedor},
      {"NFSE.AdicionarRPS(\"[IdentificacaoRps]\")", kSemProvedor},
      // The failed reading left its note in the list: the batch goes to the
      // component.
      {"NFSE.EnviarLoteRPS(1)", kSemProvedor},
      {"NFSE.GerarLoteRPS(,1)", kSemProvedor},
      {"NFSE.ConsultarSituacaoLote(1,2)", kSemProvedor},
      {"NFSE.ConsultarLote(1,2)", kSemProvedor},
      {"NFSE.ConsultarNFSeporRPS(1,A,1)", kSemProvedor},
      {"NFSE.ConsultarNFSeporNumero(10)", kSemProvedor},
      {"NFSE.ConsultarNFSeporPeriodo(01/01/2026,31/01/2026)", kSemProvedor},
      {"NFSE.ConsultarNFSeporFaixa(1,9)", kSemProvedor},
      {"NFSE.ConsultarNFSeGenerico(\"[ConsultarNFSe]\r\nPagina=1\")", kSemProvedor},
      {"NFSE.ConsultarNFSeServicoPrestadoPorNumero(1)", kSemProvedor},
      {"NFSE.ConsultarNFSeServicoPrestadoPorTomador(1,2)", kSemProvedor},
      {"NFSE.ConsultarNFSeServicoPrestadoPorIntermediario(1,2)", kSemProvedor},
      {"NFSE.ConsultarNFSeServicoPrestadoPorPeriodo(01/01/2026,31/01/2026)", kSemProvedor},
      {"NFSE.ConsultarNFSeServicoTomadoPorNumero(1)", kSemProvedor},
      {"NFSE.ConsultarNFSeServicoTomadoPorPrestador(1,2)", kSemProvedor},
      {"NFSE.ConsultarNFSeServicoTomadoPorTomador(1,2)", kSemProvedor},
      {"NFSE.ConsultarNFSeServicoTomadoPorIntermediario(1,2)", kSemProvedor},
      {"NFSE.ConsultarNFSeServicoTomadoPorPeriodo(01/01/2026,31/01/2026)", kSemProvedor},
      {"NFSE.CancelarNFSe(\"[CancelarNFSe]\r\nNumeroNFSe=1\")", kSemProvedor},
      {"NFSE.LinkNFSe(1,2)", kSemProvedor},
      // The component's own checks come first, and their text already
      // begins with the prefix.
      {"NFSE.SubstituirNFSe(,1,2)", "ERRO: ERRO: Numero da NFS-e não informada\x03"},
      {"NFSE.SubstituirNFSe(1,1,)", "ERRO: ERRO: Código de Cancelamento não informado\x03"},
      {"NFSE.SubstituirNFSe(1,1,2)", "ERRO: ERRO: Nenhum RPS adicionado ao Lote\x03"},
      {"NFSE.EnviarEmailNFSe(a@b.c,nao-ha)", naoHa},
      {"NFSE.ImprimirNFSe(nao-ha)", naoHa},
      {"NFSE.ImprimirPDFNFSe(nao-ha)", naoHa},
      {"NFSE.ImprimirPDFNFSe(<a>b</a>)", kSemProvedor},
      {"NFSE.GerarTokenNFSe", kSemProvedor},
      {"NFSE.ConsultarDPSPorChave(123)", kSemProvedor},
      {"NFSE.ConsultarNFSePorChave(123)", kSemProvedor},
      {"NFSE.ObterDANFSE(123)", kSemProvedor},
      {"NFSE.EnviarEventoNFSe(\"[Evento]\r\nchNFSe=1\")", kSemProvedor},
      {"NFSE.ConsultarEventoNFSe(123)", kSemProvedor},
      {"NFSE.ConsultarDFeNFSePorNSU(1)", kSemProvedor},
      {"NFSE.ConsultarDFeNFSePorChave(123)", kSemProvedor},
      {"NFSE.ConsultarParametrosNFSe(0,1)", kSemProvedor},
      {"NFSE.LimparLoteRPS", "OK: Lote de RPS limpo!\x03"},
      {"NFSE.TotalRPSLote", "OK: 0\x03"},
      {"NFSE.EnviarLoteRPS(1)", "OK: Nenhum RPS adicionado na Lista!\x03"},
      {"NFSE.ObterInformacoesProvedor",
       "OK: \r\n[ObterInformacoesProvedor]\r\nAutenticacoesRequeridas=\r\nIdentificacaoProvedor=Nome:|Versão:1.00|"
       "Layout:ABRASF\r\nParticularidades=NãoPermiteMaisDeUmServico|NãoPermiteTagOutrasInformacoes|"
       "NãoAtendeReformaTributaria\r\nServicosDisponibilizados=\r\n\x03"},
      {"NFSE.SetLayoutNFSe(9)", "OK: \x03"},
      {"NFSE.SetCodigoMunicipio(1)", "ERRO: Código do Município [1] não Encontrado.\x03"},
      {"NFSE.SetEmitente(1,2,3,nao-ha.ini)", "ERRO: Arquivo: nao-ha.ini não encontrado.\x03"},
      {"NFSE.SetAutenticacaoNFSe(u,s,a,b,f)", "OK: \x03"},
      {"NFSE.ConsultarLinkNFSe(\"[ConsultarLinkNFSe]\r\nPagina=1\")", kSemProvedor},
      {"NFSE.SetPathArquivoWebServices()", "OK: \x03"},
      {"NFSE.SetAmbiente(3)", "ERRO: Ambiente Inválido: 3\x03"},
      {"NFSE.SetVersaoDF(2.5)", "ERRO: Versão inválida: 2.5\x03"},
  };
  for (const auto& [comando, resposta] : casos) EXPECT_EQ(Pedir(*c, comando), resposta) << comando;
}

TEST_F(NFSe, GenericNamesRunOnTheGenericObjectAndOthersAreRefused) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  EXPECT_EQ(Pedir(*c, "NFSE.Ativo"), "OK: ATIVO\x03");
  // A generic command this family does not list, and an unknown one.
  EXPECT_EQ(Pedir(*c, "NFSE.Run(ls)"), "ERRO: Comando inválido (run)\x03");
  EXPECT_EQ(Pedir(*c, "NFSE.StatusServico"), "ERRO: Comando inválido (statusservico)\x03");
  // The list's count and the emptied list survive between commands.
  EXPECT_EQ(Pedir(*c, "nfse.totalrpslote"), "OK: 0\x03");
  // The generic object ends the connection: no answer comes, the monitor
  // serves the next client.
  c->Comando("NFSE.Sair");
  EXPECT_FALSE(c->Resposta(10000ms).has_value());
}

TEST_F(NFSe, ConfigurationCommandsAreSavedWithTheSecretsEnciphered) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  EXPECT_EQ(Pedir(*c, "NFSE.SetAutenticacaoNFSe(usuario,segredo1,chave2,autoriz3,frase4)"), "OK: \x03");
  EXPECT_EQ(Pedir(*c, "NFSE.SetEmitente(11222333000181,123,Empresa,\"[DadosEmitente]\r\nIE=99\r\nCEP=01001000\")"),
            "OK: \x03");
  EXPECT_EQ(Pedir(*c, "NFSE.SetLayoutNFSe(1)"), "OK: \x03");
  EXPECT_EQ(Pedir(*c, "NFSE.SetAmbiente"), "OK: \x03");
  const std::string ini = LerArquivo(Home() + "VeroRevaruz.ini");
  EXPECT_EQ(ValorIni(ini, "NFSe", "Usuario"), "usuario");
  EXPECT_EQ(ValorIni(ini, "NFSe", "CNPJEmitente"), "11222333000181");
  EXPECT_EQ(ValorIni(ini, "NFSe", "IEEmitente"), "99");
  EXPECT_EQ(ValorIni(ini, "NFSe", "CEPEmitente"), "01001000");
  EXPECT_EQ(ValorIni(ini, "NFSe", "LayoutProvedor"), "1");
  EXPECT_EQ(ValorIni(ini, "WebService", "Ambiente"), "1");
  for (const char* segredo : {"segredo1", "chave2", "autoriz3", "frase4"})
    EXPECT_EQ(ini.find(segredo), std::string::npos) << segredo;
  EXPECT_FALSE(ValorIni(ini, "NFSe", "Senha").empty());

  // After a restart the enciphered values come back, and a plain value
  // written by hand reads as it stands.
  c.reset();
  Programa().Matar();
  std::string editado = ini;
  const std::string chave = "FraseSecreta=" + ValorIni(ini, "NFSe", "FraseSecreta");
  editado.replace(editado.find(chave), chave.size(), "FraseSecreta=escrita-a-mao");
  GravarArquivo(Home() + "VeroRevaruz.ini", editado);
  Programa().Iniciar();
  auto d = Programa().Conectar(std::stoi(ValorIni(ini, "VeroRevaruz", "TCP_Porta")));
  ASSERT_TRUE(d);
  ASSERT_TRUE(d->Resposta());
  EXPECT_EQ(Pedir(*d, "NFSE.SetEmitente(1,2,3)"), "OK: \x03");
  const std::string depois = LerArquivo(Home() + "VeroRevaruz.ini");
  EXPECT_EQ(depois.find("escrita-a-mao"), std::string::npos);
  EXPECT_EQ(ValorIni(depois, "NFSe", "IEEmitente"), "99");
}

// A services file of the user's names only what it changes: a city it
// adds, and the cities it leaves out still come from the built-in ones.
// A file that is no regular file fails the command with the reader's text.
TEST_F(NFSe, SetCodigoMunicipioReadsTheUsersServicesFileOverTheBuiltInOnes) {
  GravarArquivo(Home() + "servicos.ini",
                "[9900001]\r\nNome=Cidade Nova\r\nUF=CE\r\nProvedor=Ginfes\r\n"
                "ProRecepcionar=http://127.0.0.1:1/nova\r\n");
  const int porta = IniTCP("[VozuNFeMonitor]\r\nArquivoWebServicesNFSe=" + Home() + "servicos.ini\r\n");
  auto c = IniciarConectado(porta);
  ASSERT_TRUE(c);
  struct Caso {
    const char* Codigo;
    const char* Nome;
    const char* UF;
  };
  for (const Caso& k : {Caso{"9900001", "Cidade Nova", "CE"}, Caso{"2304400", "Fortaleza", "CE"}}) {
    SCOPED_TRACE(k.Codigo);
    EXPECT_EQ(Pedir(*c, std::string("NFSE.SetCodigoMunicipio(") + k.Codigo + ")"), "OK: \x03");
    const std::string ini = LerArquivo(Home() + "VeroRevaruz.ini");
    EXPECT_EQ(ValorIni(ini, "NFSe", "CodigoMunicipio"), k.Codigo);
    EXPECT_EQ(ValorIni(ini, "NFSe", "NomeMunicipio"), k.Nome);
    EXPECT_EQ(ValorIni(ini, "NFSe", "UFMunicipio"), k.UF);
  }
  const std::string fila = Home() + "fila.ini";
  ASSERT_EQ(::mkfifo(fila.c_str(), 0600), 0);
  EXPECT_EQ(Pedir(*c, "NFSE.SetPathArquivoWebServices(" + fila + ")"),
            "ERRO: Arquivo " + fila + " não é um arquivo comum\x03");
}

// Bad INI input answers with the reading's text and the monitor serves on.
TEST_F(NFSe, BadIniInputAnswersAnErrorAndTheMonitorServesOn) {
  auto c = Iniciar();
  ASSERT_TRUE(c);
  EXPECT_EQ(Pedir(*c, "NFSE.SetEmitente(1,2,3,\"{a}\")"), "ERRO: String INI informada não é válida.\x03");
  EXPECT_EQ(Pedir(*c, "NFSE.TotalRPSLote"), "OK: 0\x03");
}

}  // namespace
}  // namespace vero::monitor::caixapreta
