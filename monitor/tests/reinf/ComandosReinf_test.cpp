// The REINF command object over a real EFD-Reinf component (events built
// from an INI fixture, signed with the test certificate, saved in a
// sandbox) and a stand-in holder of its calls: dispatch, the identifier
// check, the commands that need no service, the answers of the ones that
// do, and the setters written into VeroRevaruz.ini.

#include "monitor/reinf/VozuObjetoReinf.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "documents/reinf/VozuReinfEventos.h"
#include "foundation/runtime/FileUtils.h"
#include "monitor/command/VozuCmd.h"
#include "monitor/config/VeroRevaruzConfig.h"
#include "monitor/tests/reinf/ServicosReinfDeTeste.h"
#include "testsupport/ToolSandbox.h"

namespace vero::monitor::reinf {
namespace {

namespace dr = vero::documents::reinf;
using teste::TServicosDeTeste;

// The replies compared below expect this fixture to produce an R-1000 event with an evtInfoContri
// element, so replacing it means changing those texts too.
const std::string kIni = std::string(VERO_TESTDATA_DIR) + "/reinf-ini/r1000-inclusao.ini";
// The password given in SetUp has to open this file, and the two identifiers set there repeat the
// CNPJ in its name.
const std::string kPfx = std::string(VERO_TESTDATA_DIR) +
                         "/test-certs/nfephp-org+sped-nfe/tests/fixtures/certs/"
                         "novo_cert_cnpj_06157250000116_senha_minhasenha.pfx";

// The value of a key as the file holds it, read without the store.
std::string ValorNoArquivo(const std::string& texto, const std::string& secao, const std::string& chave) {
  // The search is narrowed to one section, so a key of the same name elsewhere in the file cannot
  // answer for it. The section ends at the next line starting with a bracket, or at the end of the
  // text.
  const size_t s = texto.find("[" + secao + "]");
  if (s == std::string::npos) return "(no section)";
  const size_t fim = texto.find("\n[", s);
  const std::string corpo = texto.substr(s, fim == std::string::npos ? std::string::npos : fim - s);
  // The leading line break and the trailing equals sign make the match cover a whole key, so a
  // longer key ending in the same letters is not taken.
  const size_t k = corpo.find("\n" + chave + "=");
  if (k == std::string::npos) return "(no key)";
  // The 2 skips the line break and the equals sign around the key: IdContribuinte has 14 letters,
  // so its value starts 16 characters after k.
  const size_t v = k + chave.size() + 2;
  // When the value runs to the end of the section there is no line break left to find; the count
  // then becomes huge and substr cuts it at the end of the text.
  return corpo.substr(v, corpo.find_first_of("\r\n", v) - v);
}

// Each test gets a fresh sandbox, configuration, component and command object, so the event list
// starts empty and nothing written by one test reaches the next. Tests steer the services through
// servicos and send commands through Rodar or Erro.
class ComandosReinf : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& conf = reinf.Configuracoes();
    conf.Geral().SetSSLCryptLib(vero::documents::TSSLCryptLib::cryOpenSSL);
    conf.Geral().SetSSLXmlSignLib(vero::documents::TSSLXmlSignLib::xsLibXml2);
    conf.Certificados().SetArquivoPFX(kPfx);
    conf.Certificados().SetSenha("minhasenha");
    conf.Arquivos().SetPathSchemas(std::string(VERO_TESTDATA_DIR) + "/xsd-reinf/");
    conf.Geral().SetVersaoDF(dr::TVersaoReinf::v2_01_02);
    // Both identifiers must be filled, or every command listed in kNomes stops at the identifier
    // check before reaching the behaviour under test.
    conf.Geral().SetIdContribuinte("06157250000116");
    conf.Geral().SetIdTransmissor("06157250000116");
    // With saving on, the event files go to the sandbox folder set next; with it off the command
    // moves the save folder to Logs, as a later test shows.
    conf.Geral().SetSalvar(true);
    conf.Arquivos().SetPathSalvar(pasta.Path("salvos"));
    std::filesystem::create_directories(pasta.Path("salvos"));
    conf.WebServices().SetAmbiente(vero::documents::VozuDFeConversao::TVozuTipoAmbiente::taHomologacao);
    // The raw pointer is taken before the move because ownership passes to the component; servicos
    // only observes and is valid while the component keeps this holder.
    auto s = std::make_unique<TServicosDeTeste>(reinf);
    servicos = s.get();
    reinf.SetWebServices(std::move(s));
  }

  // A new command object per call keeps the reply of one command out of the next. Exceptions pass
  // through, so an unexpected failure ends the calling test.
  std::string Rodar(const std::string& comando) {
    TVozuCmd cmd;
    cmd.SetComando(comando);
    objeto.Executar(cmd);
    return cmd.Resposta();
  }
  // Turns the exception text into a value that can be compared. A command that succeeds gives the
  // marker text instead, so a missing error shows up as a plain mismatch.
  std::string Erro(const std::string& comando) {
    try {
      Rodar(comando);
    } catch (const std::exception& e) {
      return e.what();
    }
    return "(nothing raised)";
  }
  int Eventos() { return reinf.Eventos().Count(); }
  // The event file criareventoreinf answered.
  std::string CriarEvento() {
    // The reply begins with the path of the saved event, followed by CRLF and the confirmation, so
    // cutting at the first CRLF leaves the path.
    const std::string r = Rodar("REINF.CriarEventoReinf(\"" + kIni + "\")");
    return r.substr(0, r.find("\r\n"));
  }

  // The order of these members matters: the sandbox must exist before config asks it for a path,
  // and objeto comes last because it is built from config and reinf. Destruction runs the other
  // way round.
  vero::testsupport::TToolSandbox pasta{"vero-reinf-comandos"};
  TMonitorConfig config{pasta.Path("VeroRevaruz.ini")};
  dr::TVozuReinf reinf;
  TServicosDeTeste* servicos = nullptr;
  TVozuObjetoReinf objeto{&config, reinf};
};

// The order is part of the check, since the list is compared with ListaDeMetodos position by
// position.
const std::vector<std::string> kNomes = {
    "criareventoreinf", "enviarreinf", "criarenviarreinf", "consultarreinf", "limparreinf",
    "carregarxmleventoreinf", "setidcontribuinte", "setidtransmissor", "consultarreciboreinf", "setversaodf",
    "settipocontribuinte", "validarreinf", "obtercertificados"};

TEST_F(ComandosReinf, TheThirteenNamesAreListedInOrderAndRefusedWithoutBothIdentifiers) {
  // An ASSERT, because the loop below indexes the object's list by the size of kNomes and must not
  // run past a shorter one.
  ASSERT_EQ(objeto.ListaDeMetodos().Count(), static_cast<int>(kNomes.size()));
  for (size_t i = 0; i < kNomes.size(); ++i) EXPECT_EQ(objeto.ListaDeMetodos()[static_cast<int>(i)], kNomes[i]);
  // The refused name comes back in lower case: Ativo is reported as ativo.
  EXPECT_EQ(Erro("REINF.Ativo"), "Comando inválido (ativo)");

  // Each pass blanks one identifier and fills the other again, so either one alone is enough to
  // refuse all thirteen commands, the two identifier setters included.
  for (const char* vazio : {"contribuinte", "transmissor"}) {
    reinf.Configuracoes().Geral().SetIdContribuinte(std::string(vazio) == "contribuinte" ? "" : "06157250000116");
    reinf.Configuracoes().Geral().SetIdTransmissor(std::string(vazio) == "transmissor" ? "" : "06157250000116");
    for (const std::string& nome : kNomes)
      EXPECT_EQ(Erro("REINF." + nome + "(1)"), "ID do Contribuinte/Transmissor Inválido.") << nome << ", " << vazio;
    // The method is checked first.
    EXPECT_EQ(Erro("REINF.Sair"), "Comando inválido (sair)");
  }
  EXPECT_FALSE(std::filesystem::exists(pasta.Path("VeroRevaruz.ini"))) << "a refused setter wrote the file";
}

TEST_F(ComandosReinf, CriarEventoAnswersTheFileAndTheEventAndKeepsItInTheList) {
  const std::string resposta = Rodar("REINF.CriarEventoReinf(\"" + kIni + "\")");
  const std::string arquivo = resposta.substr(0, resposta.find("\r\n"));
  // The comparison is exact, so the short form carries neither the XML nor a closing line break.
  EXPECT_EQ(resposta, arquivo + "\r\nEvento Adicionado: R-1000");
  EXPECT_EQ(arquivo.rfind(pasta.Path("salvos"), 0), 0u) << arquivo;
  EXPECT_TRUE(std::filesystem::exists(arquivo)) << arquivo;
  EXPECT_EQ(arquivo.substr(arquivo.size() - 4), ".xml");
  EXPECT_EQ(Eventos(), 1);

  // The second argument 1 appends the XML to the reply after the confirmation line.
  const std::string comXML = Rodar("REINF.CriarEventoReinf(\"" + kIni + "\", 1)");
  const std::string arquivo2 = comXML.substr(0, comXML.find("\r\n"));
  const std::string conteudo = vero::testsupport::ReadWholeFile(arquivo2);
  EXPECT_NE(conteudo.find("<evtInfoContri"), std::string::npos);
  EXPECT_EQ(comXML.rfind(arquivo2 + "\r\nEvento Adicionado: R-1000\r\n", 0), 0u) << comXML;
  EXPECT_NE(comXML.find("<evtInfoContri"), std::string::npos);
  // Creating the same event again adds a second entry; the list does not drop duplicates.
  EXPECT_EQ(Eventos(), 2);
}

TEST_F(ComandosReinf, CriarEventoFailsForAMissingIniAndForOneThatGivesNoEvent) {
  const std::string falta = pasta.Path("nao-existe.ini");
  EXPECT_EQ(Erro("REINF.CriarEventoReinf(\"" + falta + "\")"), "Erro ao abrir o arquivo do Reinf: " + falta);
  // This file exists and is readable but has no section that yields an event; it must give the
  // same error as a missing one.
  const std::string vazio = pasta.Write("vazio.ini", "[outra]\r\nchave=1\r\n");
  EXPECT_EQ(Erro("REINF.CriarEventoReinf(\"" + vazio + "\")"), "Erro ao abrir o arquivo do Reinf: " + vazio);
  EXPECT_EQ(Erro("REINF.CriarEnviarReinf(\"" + vazio + "\")"), "Erro ao abrir o arquivo do Reinf: " + vazio);
  // The combined command stops at the failed creation, so the holder is never called.
  EXPECT_TRUE(servicos->Chamadas.empty());
}

TEST_F(ComandosReinf, WithSavingOffTheSaveFolderBecomesLogsUnderTheHome) {
  reinf.Configuracoes().Geral().SetSalvar(false);
  ::setenv("VERO_HOME", pasta.Path("casa").c_str(), 1);
  // The home folder is taken from VERO_HOME while the command runs, so the variable is set just
  // around this call and Logs lands in the sandbox.
  const std::string resposta = Rodar("REINF.CriarEventoReinf(\"" + kIni + "\")");
  ::unsetenv("VERO_HOME");
  // The configured path may or may not end in a delimiter; removing it lets both forms compare
  // equal.
  EXPECT_EQ(vero::rtl::ExcludeTrailingPathDelimiter(reinf.Configuracoes().Arquivos().PathSalvar()),
            pasta.Path("casa") + "/Logs");
  EXPECT_TRUE(std::filesystem::is_directory(pasta.Path("casa") + "/Logs"));
  EXPECT_NE(resposta.find("Evento Adicionado: R-1000"), std::string::npos) << resposta;
}

TEST_F(ComandosReinf, CarregarXMLAddsFromATextAFileOrTheSaveFolder) {
  const std::string arquivo = CriarEvento();
  const std::string xml = vero::testsupport::ReadWholeFile(arquivo);
  EXPECT_EQ(Rodar("REINF.LimparReinf"), "Lista de Eventos Limpas com Sucesso");
  EXPECT_EQ(Eventos(), 0);

  // The confirmation repeats the argument as it was typed, a full path here and a bare file name
  // further down.
  EXPECT_EQ(Rodar("REINF.CarregarXMLEventoReinf(\"" + arquivo + "\")"), "Evento Adicionado: " + arquivo);
  EXPECT_EQ(Eventos(), 1);
  // A bare name is tried as given and then inside the save folder, which is why the error for
  // falta.xml lists two places.
  const std::string nome = std::filesystem::path(arquivo).filename().string();
  EXPECT_EQ(Rodar("REINF.CarregarXMLEventoReinf(\"" + nome + "\")"), "Evento Adicionado: " + nome);
  EXPECT_EQ(Eventos(), 2);

  // A name found nowhere is an error also with events loaded before.
  EXPECT_EQ(Erro("REINF.CarregarXMLEventoReinf(\"falta.xml\")"),
            "Arquivo falta.xml nao encontrado.\r\nArquivo " + pasta.Path("salvos") + "/falta.xml nao encontrado.");
  // An argument that is XML text is loaded directly; when it is broken the command fails and the
  // count stays at 2.
  EXPECT_EQ(Erro("REINF.CarregarXMLEventoReinf(\"<Reinf><evtInfoContri>sem fim\")"), "Erro ao carregar Reinf");
  EXPECT_EQ(Eventos(), 2);
}

TEST_F(ComandosReinf, ValidarChecksTheLoadedEventsOnly) {
  // An empty list is no error here: there is nothing to check and the reply is empty, unlike
  // sending, which refuses it.
  EXPECT_EQ(Rodar("REINF.ValidarReinf"), "");
  CriarEvento();
  EXPECT_EQ(Rodar("REINF.ValidarReinf(\"ignorado\")"), "");
  EXPECT_EQ(Eventos(), 1);
  // The same event against a folder without its schema.
  reinf.Configuracoes().Arquivos().SetPathSchemas(pasta.Path("sem-schemas"));
  // Just the fact of failing is checked, not the message text.
  EXPECT_NE(Erro("REINF.ValidarReinf"), "(nothing raised)");
  EXPECT_EQ(Eventos(), 1);
}

TEST_F(ComandosReinf, EnviarSendsTheListAnswersTheSendingAndEmptiesIt) {
  // The empty list is refused before the holder is called, so no call is recorded.
  EXPECT_EQ(Erro("REINF.EnviarReinf"), "Erro: Nenhum evento na lista");
  EXPECT_TRUE(servicos->Chamadas.empty());

  CriarEvento();
  servicos->Falha = "Falha no envio";
  EXPECT_EQ(Erro("REINF.EnviarReinf"), "Falha no envio");
  EXPECT_EQ(Eventos(), 1) << "a failed sending keeps the events";

  servicos->Falha.clear();
  servicos->Envio.Id = "ID-LOTE";
  servicos->Envio.status.cdStatus = 201;
  const std::string resposta = Rodar("REINF.EnviarReinf(true)");
  EXPECT_EQ(resposta.rfind("[retornoLoteEventos]\r\nCodigo=\r\nId=ID-LOTE\r\n", 0), 0u) << resposta;
  EXPECT_NE(resposta.find("[status]\r\nCodigo=\r\nMensagem=\r\ncdStatus=201\r\n"), std::string::npos);
  EXPECT_EQ(Eventos(), 0);
  EXPECT_EQ(servicos->Chamadas.size(), 2u);
}

TEST_F(ComandosReinf, CriarEnviarAnswersTheEventAnEmptyLineAndTheSending) {
  const std::string resposta = Rodar("REINF.CriarEnviarReinf(\"" + kIni + "\")");
  const std::string arquivo = resposta.substr(0, resposta.find("\r\n"));
  // The two CRLF in a row form the empty line between the creation reply and the sending reply.
  EXPECT_EQ(resposta.rfind(arquivo + "\r\nEvento Adicionado: R-1000\r\n\r\n[retornoLoteEventos]\r\n", 0), 0u)
      << resposta;
  EXPECT_EQ(servicos->Chamadas, std::vector<std::string>{"Enviar"});
  EXPECT_EQ(Eventos(), 0);
}

TEST_F(ComandosReinf, WithoutAHolderTheServicesAreNotAssociated) {
  dr::TVozuReinf semServicos;
  // The identifiers must not be empty, or their check would answer first; any text gets past it,
  // so 1 is enough.
  semServicos.Configuracoes().Geral().SetIdContribuinte("1");
  semServicos.Configuracoes().Geral().SetIdTransmissor("1");
  TVozuObjetoReinf o(&config, semServicos);
  TVozuCmd cmd;
  cmd.SetComando("REINF.ConsultarReinf(1.2.3)");
  // Written out because Rodar and Erro work on the fixture's own object, which does have a holder.
  try {
    o.Executar(cmd);
    FAIL() << "nothing raised";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "Serviços do Reinf não associados.");
  }
}

TEST_F(ComandosReinf, TheComponentTakesTheHolderOfTheRegisteredFactory) {
  // The factory is shared by the whole process, so the test first makes sure that none is
  // registered.
  ASSERT_EQ(FabricaServicosReinf(), nullptr);
  EXPECT_THROW(CriarComponenteReinf()->WebServices(), std::exception);
  RegistrarServicosReinf([](dr::TVozuReinf& r) -> std::unique_ptr<dr::IReinfServicos> {
    return std::make_unique<TServicosDeTeste>(r);
  });
  auto componente = CriarComponenteReinf();
  // The cast of a pointer gives null for any other type, so this proves that the holder came from
  // the registered function.
  EXPECT_NE(dynamic_cast<TServicosDeTeste*>(&componente->WebServices()), nullptr);
  // Puts back the unregistered state, which the first assertion needs when the tests are repeated
  // in one process.
  RegistrarServicosReinf(nullptr);
}

TEST_F(ComandosReinf, ConsultsEmptyTheListFirstAndAnswerTheBuilder) {
  CriarEvento();
  const std::string resposta = Rodar("REINF.ConsultarReinf(1.2.202406.1)");
  // The protocol reaches the holder as typed, dots included.
  EXPECT_EQ(servicos->Chamadas, std::vector<std::string>{"Consultar(1.2.202406.1)"});
  EXPECT_EQ(resposta.rfind("[ideContribuinte]\r\n", 0), 0u) << resposta;
  EXPECT_EQ(Eventos(), 0);

  // A failing consult has emptied the list already.
  CriarEvento();
  servicos->Falha = "Falha na consulta";
  EXPECT_EQ(Erro("REINF.ConsultarReinf(1)"), "Falha na consulta");
  EXPECT_EQ(Eventos(), 0);
  servicos->Falha.clear();

  reinf.Configuracoes().Geral().SetVersaoDF(dr::TVersaoReinf::v1_05_01);
  // The consult itself succeeds here; the error comes from the R-9015 accessor, which refuses
  // layout 1_05_01 when the answer is built.
  EXPECT_EQ(Erro("REINF.ConsultarReinf(1)"), teste::cRecusa9015);
  // The receipt consult still answers under the old layout, so its reply must not ask for the
  // R-9015 model.
  EXPECT_EQ(Rodar("REINF.ConsultarReciboReinf(2024-05,2010,,11222333000181)").rfind("[ideStatus]\r\n", 0), 0u);
}

TEST_F(ComandosReinf, ReceiptConsultParameters) {
  // One row per parameter list. An empty erro means the consult must reach the holder with the
  // event type in tipo; in the failing rows tipo is not looked at.
  struct Caso {
    std::string parametros;
    std::string erro;
    dr::TTipoEventoReinf tipo;
  };
  const std::string vazio = "Erro ao Consultar Evento - Parâmetro não Preenchido";
  for (const Caso& c : {
           // The first three rows leave out the fourth parameter or the period, and both are
           // required. The other rows leave the event type or the establishment empty and pass; a
           // type that is empty or not a plain number, such as R-2010, falls back to R-1000.
           Caso{"2024-05", vazio, {}},
           Caso{"2024-05,2010,1234", vazio, {}},
           Caso{",2010,,11222333000181", vazio, {}},
           Caso{"2024-05,,,11222333000181", "", dr::TTipoEventoReinf::teR1000},
           Caso{"2024-05,2010,1234,11222333000181,5555", "", dr::TTipoEventoReinf::teR2010},
           Caso{"2024-05,R-2010,,11222333000181", "", dr::TTipoEventoReinf::teR1000},
           Caso{"2024-05,4010,,11222333000181", "", dr::TTipoEventoReinf::teR4010},
       }) {
    servicos->Chamadas.clear();
    servicos->Recibo = {};
    // No row expects R-9000, so a match below shows that the command passed on a type of its own
    // and that this seeded one was replaced.
    servicos->Recibo.TipoEvento = dr::TTipoEventoReinf::teR9000;
    const std::string comando = "REINF.ConsultarReciboReinf(" + c.parametros + ")";
    if (!c.erro.empty()) {
      EXPECT_EQ(Erro(comando), c.erro) << c.parametros;
      EXPECT_TRUE(servicos->Chamadas.empty()) << c.parametros;
      continue;
    }
    Rodar(comando);
    EXPECT_EQ(servicos->Recibo.TipoEvento, c.tipo) << c.parametros;
    EXPECT_EQ(servicos->Recibo.PerApur, "2024-05");
    EXPECT_EQ(servicos->Recibo.CnpjPrestador, "11222333000181");
    // The command has no parameter for this date, so it stays at zero.
    EXPECT_EQ(servicos->Recibo.DtApur, 0.0) << c.parametros;
  }
  // Traces the positions: period, event type, establishment 1234, provider CNPJ, then taker 5555.
  // The beneficiary and paying source fields have no position and stay empty.
  Rodar("REINF.ConsultarReciboReinf(2024-05,2010,1234,11222333000181,5555)");
  EXPECT_EQ(servicos->Recibo.NrInscEstab, "1234");
  EXPECT_EQ(servicos->Recibo.NrInscTomador, "5555");
  EXPECT_EQ(servicos->Recibo.NrInscBenef, "");
  EXPECT_EQ(servicos->Recibo.CnpjFonte, "");
}

TEST_F(ComandosReinf, SettersWriteTheConfigurationFile) {
  // For a refused setter, valor is the value an earlier row left in the file, proving that it was
  // not overwritten.
  struct Caso {
    std::string comando;
    std::string erro;
    std::string secao, chave, valor;
  };
  // The rows share one file and depend on their order: SetTipoContribuinte(3) expects
  // tcPessoaFisica because the row with 2 wrote it before. The argument is a number while the file
  // holds the name, and the name itself is refused as an argument.
  for (const Caso& c : {
           Caso{"SetIDContribuinte(12345678)", "", "Reinf", "IdContribuinte", "12345678"},
           Caso{"SetIDTransmissor(98765432000198)", "", "Reinf", "IdTransmissor", "98765432000198"},
           Caso{"SetTipoContribuinte(1)", "", "Reinf", "TipoContribuinte", "tcOrgaoPublico"},
           Caso{"SetTipoContribuinte(2)", "", "Reinf", "TipoContribuinte", "tcPessoaFisica"},
           Caso{"SetVersaoDF(2_01_02)", "", "WebService", "VersaoReinf", "2_01_02"},
           Caso{"SetVersaoDF(1_05_01)", "", "WebService", "VersaoReinf", "1_05_01"},
           Caso{"SetIDContribuinte", "Valor Nulo.", "Reinf", "IdContribuinte", "12345678"},
           Caso{"SetIDTransmissor()", "Valor Nulo.", "Reinf", "IdTransmissor", "98765432000198"},
           Caso{"SetTipoContribuinte(3)", "Tipo de Contribuinte Inválido.", "Reinf", "TipoContribuinte",
                "tcPessoaFisica"},
           Caso{"SetTipoContribuinte(tcOrgaoPublico)", "Tipo de Contribuinte Inválido.", "Reinf",
                "TipoContribuinte", "tcPessoaFisica"},
           Caso{"SetVersaoDF(1.5)", "Versão Inválida.", "WebService", "VersaoReinf", "1_05_01"},
           Caso{"SetVersaoDF(v2_01_02)", "Versão Inválida.", "WebService", "VersaoReinf", "1_05_01"},
       }) {
    if (c.erro.empty())
      EXPECT_EQ(Rodar("REINF." + c.comando), "") << c.comando;
    else
      EXPECT_EQ(Erro("REINF." + c.comando), c.erro) << c.comando;
    // The file is read from disk after each command, so a setter that changed only the memory
    // would fail here.
    EXPECT_EQ(ValorNoArquivo(pasta.Read("VeroRevaruz.ini"), c.secao, c.chave), c.valor) << c.comando;
  }
}

}  // namespace
}  // namespace vero::monitor::reinf
