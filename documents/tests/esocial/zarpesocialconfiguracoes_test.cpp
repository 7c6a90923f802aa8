// The eSocial configuration and component: defaults, the family keys of
// section "eSocial" written and read back by ordinal, the built-in service
// addresses by environment with the file that replaces them, the layout
// version numbers and texts, the schema names and the status hook.

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/core/dfe/RecursosDFe.h"
#include "documents/esocial/VozuZarpeSocial.h"
#include "documents/esocial/ZarpeSocialException.h"
#include "documents/tests/esocial/ComponenteeSocialDeTeste.h"
#include "foundation/runtime/ArquivoComum.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/IniFile.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::esocial {
namespace {

namespace ec = vkesConversaoeSocial;
using ec::TEmpregador;
using ec::TLayOuteSocial;
using ec::TVersaoeSocial;
using Amb = VozuDFeConversao::TVozuTipoAmbiente;

// Exercises the eSocial component from its configuration to its operations. Settings are checked
// as defaults, through an in-memory INI and through the folder they produce; service addresses
// come from the built-in table or from a replacement file. The later tests cover schema names,
// version texts, status notices and the calls passed on to a services object or to event
// containers. Erro runs a call and returns the message of the library exception it raises, or an
// empty text when none is raised.
template <typename F>
std::string Erro(F&& chamada) {
  try {
    chamada();
  } catch (const vero::rtl::Exception& e) {
    return e.Message();
  }
  return "";
}

// Fixes the values a new component starts with. Later tests lean on some of them, such as version
// veS01_02_00 and status stIdle.
TEST(ConfiguracoeseSocial, ComponenteNovo) {
  TZarpeSocial c;
  TConfiguracoeseSocial& conf = c.Configuracoes();
  EXPECT_EQ(conf.SecaoIni(), "eSocial");
  EXPECT_EQ(conf.WebServices().NomeRecursoServicos(), "ZarpeSocialServicos");
  EXPECT_EQ(conf.Geral().VersaoDF(), TVersaoeSocial::veS01_02_00);
  EXPECT_EQ(conf.Geral().TipoEmpregador(), TEmpregador::tePessoaJuridica);
  EXPECT_EQ(conf.Geral().IdEmpregador(), "");
  EXPECT_EQ(conf.Geral().IdTransmissor(), "");
  EXPECT_FALSE(conf.Arquivos().EmissaoPatheSocial());
  EXPECT_EQ(conf.Arquivos().PatheSocial(), "");
  EXPECT_EQ(c.SSL().SSLDgst(), TSSLDgst::dgstSHA256);
  EXPECT_EQ(c.Status(), TStatuseSocial::stIdle);
  EXPECT_EQ(c.Eventos().Count(), 0);
  EXPECT_EQ(c.ObterNomeModeloDFe(), "eSocial");
  EXPECT_EQ(c.ObterNameSpaceURI(), " http://www.esocial.gov.br/servicos/empregador/lote/eventos/envio/v1_1_0");
}

// Enumerations are stored as their ordinal, so reordering the enumerators would change the meaning
// of files already written.
TEST(ConfiguracoeseSocial, ChavesGravadasPorOrdinalELidasDeVolta) {
  TZarpeSocial c;
  TGeralConfeSocial& g = c.Configuracoes().Geral();
  TArquivosConfeSocial& a = c.Configuracoes().Arquivos();
  g.SetVersaoDF(TVersaoeSocial::veS01_03_00);
  g.SetTipoEmpregador(TEmpregador::tePessoaFisica);
  g.SetIdEmpregador("12345678901");
  g.SetIdTransmissor("11222333000181");
  a.SetEmissaoPatheSocial(true);
  a.SetPatheSocial("/dados/esocial");
  vero::rtl::TMemIniFile ini;
  g.GravarIni(ini);
  a.GravarIni(ini);
  // veS01_03_00 is the seventh version counting from ve02_04_01 as 0, hence "6".
  EXPECT_EQ(ini.ReadString("eSocial", "VersaoDF", "?"), "6");
  EXPECT_EQ(ini.ReadString("eSocial", "TipoEmpregador", "?"), "2");
  EXPECT_EQ(ini.ReadString("eSocial", "IdEmpregador", "?"), "12345678901");
  EXPECT_EQ(ini.ReadString("eSocial", "IdTransmissor", "?"), "11222333000181");
  // Booleans are written as a digit, not as a word.
  EXPECT_EQ(ini.ReadString("eSocial", "EmissaoPatheSocial", "?"), "1");
  EXPECT_EQ(ini.ReadString("eSocial", "PatheSocial", "?"), "/dados/esocial");

  // A second component reads the file back, so the values below can only have come from the INI
  // and not from the setters above.
  TZarpeSocial outro;
  outro.Configuracoes().Geral().LerIni(ini);
  outro.Configuracoes().Arquivos().LerIni(ini);
  EXPECT_EQ(outro.Configuracoes().Geral().VersaoDF(), TVersaoeSocial::veS01_03_00);
  EXPECT_EQ(outro.Configuracoes().Geral().TipoEmpregador(), TEmpregador::tePessoaFisica);
  EXPECT_EQ(outro.Configuracoes().Geral().IdEmpregador(), "12345678901");
  EXPECT_EQ(outro.Configuracoes().Geral().IdTransmissor(), "11222333000181");
  EXPECT_TRUE(outro.Configuracoes().Arquivos().EmissaoPatheSocial());
  EXPECT_EQ(outro.Configuracoes().Arquivos().PatheSocial(), "/dados/esocial");
}

// A key that is absent keeps the current value.
TEST(ConfiguracoeseSocial, ChaveAusenteMantemOValorAtual) {
  // Both values are set away from their defaults first; otherwise a reset to the default would
  // look the same as keeping them.
  TZarpeSocial c;
  c.Configuracoes().Geral().SetIdEmpregador("11222333");
  c.Configuracoes().Geral().SetVersaoDF(TVersaoeSocial::veS01_00_00);
  vero::rtl::TMemIniFile ini;
  // The one key present is an ordinal: "7" gives teUniao, while the other two settings survive the
  // same LerIni call.
  ini.WriteString("eSocial", "TipoEmpregador", "7");
  c.Configuracoes().Geral().LerIni(ini);
  EXPECT_EQ(c.Configuracoes().Geral().IdEmpregador(), "11222333");
  EXPECT_EQ(c.Configuracoes().Geral().VersaoDF(), TVersaoeSocial::veS01_00_00);
  EXPECT_EQ(c.Configuracoes().Geral().TipoEmpregador(), TEmpregador::teUniao);
}

TEST(ConfiguracoeseSocial, PastaDosEventos) {
  vero::testsupport::TToolSandbox caixa{"vero-esocial-conf"};
  TZarpeSocial c;
  // The sandbox keeps the folder that the call makes away from real data.
  c.Configuracoes().Arquivos().SetPatheSocial(caixa.Path("eventos"));
  const std::string pasta = c.Configuracoes().Arquivos().GetPatheSocial(0, "11222333000181");
  // rfind with position 0 tests for a prefix: the result must lie under the configured folder, but
  // what is appended to it is left open.
  EXPECT_EQ(pasta.rfind(caixa.Path("eventos"), 0), 0u) << pasta;
  struct stat st {};
  // The folder has to exist on disk once the path has been returned, so the caller can write to it
  // at once.
  EXPECT_EQ(::stat(pasta.c_str(), &st), 0) << pasta;
}

// One row of the built-in address table: the environment and the service that select it, and the
// address expected.
struct CasoServico {
  Amb ambiente;
  TLayOuteSocial layout;
  const char* url;
};

// In the test environment the four services share one host. In production sending and querying
// have a host each, and the two download services share a third, so one wrong key shows up as a
// wrong host.
TEST(ServicoseSocial, TabelaEmbutidaPorAmbiente) {
  const CasoServico casos[] = {
      {Amb::taHomologacao, TLayOuteSocial::LayEnvioLoteEventos,
       "https://webservices.producaorestrita.esocial.gov.br/servicos/empregador/enviarloteeventos/"
       "WsEnviarLoteEventos.svc"},
      {Amb::taHomologacao, TLayOuteSocial::LayConsultaLoteEventos,
       "https://webservices.producaorestrita.esocial.gov.br/servicos/empregador/consultarloteeventos/"
       "WsConsultarLoteEventos.svc"},
      {Amb::taHomologacao, TLayOuteSocial::LayConsultaIdentEventos,
       "https://webservices.producaorestrita.esocial.gov.br/servicos/empregador/dwlcirurgico/"
       "WsConsultarIdentificadoresEventos.svc"},
      {Amb::taHomologacao, TLayOuteSocial::LayDownloadEventos,
       "https://webservices.producaorestrita.esocial.gov.br/servicos/empregador/dwlcirurgico/"
       "WsSolicitarDownloadEventos.svc"},
      {Amb::taProducao, TLayOuteSocial::LayEnvioLoteEventos,
       "https://webservices.envio.esocial.gov.br/servicos/empregador/enviarloteeventos/WsEnviarLoteEventos.svc"},
      {Amb::taProducao, TLayOuteSocial::LayConsultaLoteEventos,
       "https://webservices.consulta.esocial.gov.br/servicos/empregador/consultarloteeventos/"
       "WsConsultarLoteEventos.svc"},
      {Amb::taProducao, TLayOuteSocial::LayConsultaIdentEventos,
       "https://webservices.download.esocial.gov.br/servicos/empregador/dwlcirurgico/"
       "WsConsultarIdentificadoresEventos.svc"},
      {Amb::taProducao, TLayOuteSocial::LayDownloadEventos,
       "https://webservices.download.esocial.gov.br/servicos/empregador/dwlcirurgico/WsSolicitarDownloadEventos.svc"},
  };
  for (const auto& caso : casos) {
    // A component per row, so no address from the previous row can be left over.
    TZarpeSocial c;
    c.Configuracoes().WebServices().SetAmbiente(caso.ambiente);
    // versao and url are filled by reference; they start empty so that the checks see what the
    // call wrote.
    double versao = 0;
    std::string url;
    c.LerServicoeSocial(caso.layout, versao, url);
    EXPECT_EQ(url, caso.url);
    // 10.2 follows from the default version veS01_02_00, which no row changes; it does not depend
    // on the environment or the service.
    EXPECT_DOUBLE_EQ(versao, 10.2);
  }
  // Looks at the embedded resource itself: its text must open with this heading.
  EXPECT_EQ(LerRecurso("ZARPESOCIALSERVICOS").rfind(";;;;;;;;;;;;;; ENDERECOS DO eSocial ;;;;;;;;;;;;;;;;", 0), 0u);
}

TEST(ServicoseSocial, VersaoDoLayoutConfigurado) {
  // The number packs the layout version: ve02_04_01 is 2.0401, and the simplified layouts start at
  // 10, so veS01_02_00 is 10.2. The numbers therefore still sort in version order.
  const std::pair<TVersaoeSocial, double> casos[] = {
      {TVersaoeSocial::ve02_04_01, 2.0401}, {TVersaoeSocial::ve02_04_02, 2.0402}, {TVersaoeSocial::ve02_05_00, 2.05},
      {TVersaoeSocial::veS01_00_00, 10.0},  {TVersaoeSocial::veS01_01_00, 10.1},  {TVersaoeSocial::veS01_02_00, 10.2},
      {TVersaoeSocial::veS01_03_00, 10.3},
  };
  for (const auto& [versaoDF, numero] : casos) {
    TZarpeSocial c;
    c.Configuracoes().Geral().SetVersaoDF(versaoDF);
    double versao = 0;
    std::string url;
    // The service asked for is the same in each round, so the configured version alone accounts
    // for the changing number.
    c.LerServicoeSocial(TLayOuteSocial::LayEnvioLoteEventos, versao, url);
    EXPECT_DOUBLE_EQ(versao, numero);
  }
}

TEST(ServicoseSocial, ArquivoSubstituiATabela) {
  vero::testsupport::TToolSandbox caixa{"vero-esocial-conf"};
  TZarpeSocial c;
  // The file holds a single section, production, with a single key, which leaves both a missing
  // key and a missing section to test.
  c.Configuracoes().Arquivos().SetIniServicos(caixa.Write(
      "ZarpeSocialServicos.ini",
      "[eSocial_P]\r\nEnviarLoteEventos=http://127.0.0.1:8999/servicos/empregador/enviarloteeventos/"
      "WsEnviarLoteEventos.svc\r\n"));
  double versao = 0;
  std::string url;
  c.Configuracoes().WebServices().SetAmbiente(Amb::taProducao);
  c.LerServicoeSocial(TLayOuteSocial::LayEnvioLoteEventos, versao, url);
  EXPECT_EQ(url, "http://127.0.0.1:8999/servicos/empregador/enviarloteeventos/WsEnviarLoteEventos.svc");
  // The file replaces the whole table: a key it lacks, or a section, is no URL.
  c.LerServicoeSocial(TLayOuteSocial::LayConsultaLoteEventos, versao, url);
  // url still held the address of the previous call, so an empty text shows that the miss
  // overwrites it and does not fall back to the built-in table.
  EXPECT_EQ(url, "");
  // This component keeps the environment it starts with, whose section the file lacks.
  TZarpeSocial h;
  h.Configuracoes().Arquivos().SetIniServicos(caixa.Path("ZarpeSocialServicos.ini"));
  h.LerServicoeSocial(TLayOuteSocial::LayEnvioLoteEventos, versao, url);
  EXPECT_EQ(url, "");
}

// The file is the user's: a pipe is refused, never waited on.
TEST(ServicoseSocial, ArquivoSoComum) {
  // The pipe is made inside the sandbox, with a name that looks like an ordinary INI file.
  vero::testsupport::TToolSandbox caixa{"vero-esocial-conf"};
  const std::string fila = caixa.Path("fila.ini");
  // Opening a pipe for reading normally blocks until someone opens it for writing. Nobody does
  // here, so without the refusal this test would hang instead of failing.
  ASSERT_EQ(::mkfifo(fila.c_str(), 0600), 0);
  TZarpeSocial c;
  c.Configuracoes().Arquivos().SetIniServicos(fila);
  double versao = 0;
  std::string url;
  // The message has to name the path, so that the user can find the wrong setting.
  EXPECT_EQ(Erro([&] { c.LerServicoeSocial(TLayOuteSocial::LayEnvioLoteEventos, versao, url); }),
            "Arquivo " + fila + " não é um arquivo comum");
}

// Maps service names to schema names. A service from another document family and an empty name
// both give an empty text, not an error.
TEST(ZarpeSocial, NomesDeSchema) {
  const std::pair<const char*, const char*> casos[] = {
      {"EnviarLoteEventos", "EnvioLoteEventos"},
      {"ConsultarLoteEventos", "ConsultaLoteEventos"},
      {"ConsultarIdentificadoresEventos", "ConsultaIdentEventos"},
      {"DownloadEventos", "DownloadEventos"},
      {"NFeAutorizacao", ""},
      {"", ""},
  };
  TZarpeSocial c;
  for (const auto& [servico, schema] : casos) EXPECT_EQ(c.ObterNomeSchema(servico), schema) << servico;
}

// The two conversions are not inverses of each other, so a version must not be sent through text
// and back.
TEST(ZarpeSocial, VersaoParaTextoETextoParaVersao) {
  TZarpeSocial c;
  // Zero and negative numbers give no text. 2.0401 gives "2_0_4", which drops the last part, and
  // numbers from 10 on take the "_S_01_" form: 10.2 becomes "_S_01_2_0".
  const std::pair<double, const char*> textos[] = {
      {0, ""}, {-1, ""}, {2.05, "2_0_5"}, {2.0401, "2_0_4"}, {10.2, "_S_01_2_0"}, {10.0, "_S_01_0_0"}, {10.3, "_S_01_3_0"},
  };
  for (const auto& [numero, texto] : textos) EXPECT_EQ(c.VersaoParaTexto(numero), texto) << numero;
  // Only the numeric form is understood: "2_0_4" gives 2.04 and not 2.0401, and "2" alone gives
  // 2.0. The "_S_01_" texts and other non-numeric ones give 0.
  const std::pair<const char*, double> numeros[] = {
      {"", 0}, {"2_0_5", 2.05}, {"2_0_4", 2.04}, {"_S_01_2_0", 0}, {"2", 2.0}, {"x_1", 0},
  };
  for (const auto& [texto, numero] : numeros) EXPECT_DOUBLE_EQ(c.TextoParaVersao(texto), numero) << texto;
}

// The handler counts the notices and checks that the component passes itself as the sender.
TEST(ZarpeSocial, StatusAvisaSoQuandoMuda) {
  TZarpeSocial c;
  int avisos = 0;
  c.OnStatusChange = [&](vero::rtl::TComponent* s) {
    EXPECT_EQ(s, &c);
    ++avisos;
  };
  // A new component is already stIdle, so setting it again must not notify.
  c.SetStatus(TStatuseSocial::stIdle);
  EXPECT_EQ(avisos, 0);
  c.SetStatus(TStatuseSocial::stEnvLoteEventos);
  // The repeated status is the point here: two calls, one notice.
  c.SetStatus(TStatuseSocial::stEnvLoteEventos);
  EXPECT_EQ(avisos, 1);
  c.SetStatus(TStatuseSocial::stIdle);
  EXPECT_EQ(avisos, 2);
}

// Stands in for the real services: it writes each call and its main arguments into a journal and
// reports success, so the test can compare order and arguments without a network.
class TServicosDeTeste : public IeSocialServicos {
 public:
  // A reference to the test's own vector: the component takes ownership of this object, but the
  // journal stays readable from outside. The vector has to outlive the object.
  std::vector<std::string>& Chamadas;
  explicit TServicosDeTeste(std::vector<std::string>& AChamadas) : Chamadas(AChamadas) {}
  void LimparEnvioLote() override { Chamadas.push_back("Limpar"); }
  bool Envia(uint8_t g) override {
    // to_string promotes the uint8_t to int, so group 2 is written as "2" and not as a control
    // character.
    Chamadas.push_back("Envia " + std::to_string(g));
    return true;
  }
  bool Consulta(const std::string& p) override {
    Chamadas.push_back("Consulta " + p);
    return true;
  }
  bool ConsultaIdentificadoresEventosEmpregador(const std::string& id, ec::TTipoEvento, vero::rtl::TDateTime) override {
    Chamadas.push_back("Empregador " + id);
    return true;
  }
  bool ConsultaIdentificadoresEventosTabela(const std::string& id, ec::TTipoEvento, const std::string& chave,
                                            vero::rtl::TDateTime, vero::rtl::TDateTime) override {
    Chamadas.push_back("Tabela " + id + " " + chave);
    return true;
  }
  bool ConsultaIdentificadoresEventosTrabalhador(const std::string& id, const std::string& cpf, vero::rtl::TDateTime,
                                                 vero::rtl::TDateTime) override {
    Chamadas.push_back("Trabalhador " + id + " " + cpf);
    return true;
  }
  bool DownloadEventos(const std::string& id, const std::string& evt, const std::string& rec) override {
    // The receipt "falha" makes the call throw before it is recorded, so a failed download leaves
    // no line in the journal.
    if (rec == "falha") throw EZarpeSocialException("Erro ao Transmitir");
    Chamadas.push_back("Download " + id + " " + evt + " " + rec);
    return true;
  }
};

TEST(ZarpeSocial, OperacoesPassamAosServicos) {
  TZarpeSocial c;
  // Without a services object an operation raises an error with this text instead of returning
  // false.
  EXPECT_EQ(Erro([&] { c.Enviar(1); }), "Serviços do eSocial não associados.");
  std::vector<std::string> chamadas;
  // Ownership moves to the component here; the test keeps only the journal.
  c.SetWebServices(std::make_unique<TServicosDeTeste>(chamadas));
  EXPECT_TRUE(c.Enviar(2));
  EXPECT_TRUE(c.Consultar("1.2.201907.0000000000000000001"));
  EXPECT_TRUE(c.ConsultaIdentificadoresEventosEmpregador("11222333", ec::TTipoEvento::teS1200, 0));
  EXPECT_TRUE(c.ConsultaIdentificadoresEventosTabela("11222333", ec::TTipoEvento::teS1010, "R1", 0, 0));
  EXPECT_TRUE(c.ConsultaIdentificadoresEventosTrabalhador("11222333", "12345678909", 0, 0));
  EXPECT_TRUE(c.DownloadEventos("11222333", "ID1", ""));
  // The exception raised inside the services object reaches the caller with its message unchanged.
  EXPECT_EQ(Erro([&] { c.DownloadEventos("11222333", "", "falha"); }), "Erro ao Transmitir");
  // Enviar alone gives two entries, because the lot is cleared before it is sent. The last entry
  // ends in a space since its receipt was empty, and the failed download does not appear.
  const std::vector<std::string> esperado = {"Limpar",
                                             "Envia 2",
                                             "Consulta 1.2.201907.0000000000000000001",
                                             "Empregador 11222333",
                                             "Tabela 11222333 R1",
                                             "Trabalhador 11222333 12345678909",
                                             "Download 11222333 ID1 "};
  EXPECT_EQ(chamadas, esperado);
}

// Generate, sign, validate, then save only with Salvar of Geral on.
TEST(ZarpeSocial, PrepararEventos) {
  // Runs with saving on and off, to show that the setting affects the last step only.
  for (bool salvar : {true, false}) {
    TZarpeSocial c;
    // Set before PrepararEventos, which decides by it whether the files are written.
    c.Configuracoes().Geral().SetSalvar(salvar);
    teste::TContainersDeTeste cs(c);
    c.PrepararEventos();
    std::vector<std::string> esperado;
    // The operation is the outer loop: the four groups are generated before the first one is
    // signed, and signed before the first one is validated. With saving off this makes 12 entries.
    for (const char* op : {"Gerar", "Assinar", "Validar"})
      for (const char* n : {"Iniciais", "Tabelas", "NaoPeriodicos", "Periodicos"})
        esperado.push_back(std::string(n) + "." + op);
    // Saving adds one entry per group at the end, 16 in total, so files are written only after
    // validation has run for all four groups.
    if (salvar)
      for (const char* n : {"Iniciais", "Tabelas", "NaoPeriodicos", "Periodicos"})
        esperado.push_back(std::string(n) + ".SaveToFiles");
    // The whole journal is compared, so an extra, missing or reordered call fails as well.
    EXPECT_EQ(cs.Diario, esperado) << salvar;
  }
}

}  // namespace
}  // namespace vero::documents::esocial
