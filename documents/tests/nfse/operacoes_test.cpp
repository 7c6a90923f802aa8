// The component's operations over a fake provider: what each writes into
// its record before the run, the follow-up queries after an emission and a
// cancellation (their waits recorded, not slept), the note key and the
// integrity digest, and the note list's loading and searches.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/tests/nfse/ProvedorFalso.h"
#include "foundation/runtime/SysUtils.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse {
namespace {

using testes::TProvedorFalso;

// A component whose provider is a fake one and whose waits are recorded.
class Operacoes : public ::testing::Test {
 protected:
  // Puts a fake provider and a recorded wait into the component, so each test can read which
  // operations ran, in what order and after which waits, without a network or any delay.
  void SetUp() override {
    nfse.FabricaProvedor = [this](TVozuNFSeX&, TnfseProvedor, TVersaoNFSe, bool) {
      auto p = std::make_unique<TProvedorFalso>();
      // The pointer is taken before ownership goes to the component through the returned
      // unique_ptr. It stays valid only while the component keeps that provider.
      provedor = p.get();
      return p;
    };
    // Has to come after the factory is set: this call runs it and so fills the provider pointer,
    // which the tests use without a check.
    nfse.CriarProvedor();
    nfse.Aguardar = [this](int ms) { esperas.push_back(ms); };
    auto& ws = nfse.Configuracoes().WebServices();
    // The first wait and the interval differ on purpose, so the recorded list tells which of the
    // two each entry was.
    ws.SetAguardarConsultaRet(3000);
    ws.SetTentativas(3);
    ws.SetIntervaloTentativas(2500);
  }

  TVozuNFSeX nfse;
  TProvedorFalso* provedor = nullptr;
  std::vector<int> esperas;
};

// Uses no fixture, so neither a factory nor a provider is ever set.
TEST(OperacoesSemProvedor, EveryOperationRefusesAndLeavesItsRecord) {
  TVozuNFSeX nfse;
  // A value put there beforehand shows that the refusal comes before the record is cleared or
  // written: "novo" must not replace it.
  nfse.WebService().ConsultaSituacao.Protocolo = "anterior";
  try {
    nfse.ConsultarSituacao("novo", "1");
    FAIL();
  } catch (const EVozuNFSeException& e) {
    EXPECT_STREQ(e.what(), "Nenhum provedor selecionado");
  }
  EXPECT_EQ(nfse.WebService().ConsultaSituacao.Protocolo, "anterior");
  EXPECT_THROW(nfse.LinkNFSe("1", "2"), EVozuNFSeException);
  EXPECT_THROW(nfse.NotasFiscais().LoadFromIni("[X]\na=1"), EVozuNFSeException);
}

TEST_F(Operacoes, TheEmissionQueriesTheSituationUntilItIsFinalThenTheBatch) {
  // The follow-up is switched on in two places, the component's settings and the provider's own
  // flags.
  nfse.Configuracoes().Geral().SetConsultaLoteAposEnvio(true);
  provedor->Geral.ConsultarSituacaoAposEnvio = true;
  provedor->Geral.ConsultarLoteAposEnvio = true;
  // With this off the batch query goes by protocol alone: its Lote is expected empty at the end,
  // while the situation query still gets "7".
  provedor->MsgDados.ConsultaLoteComNumeroLote = false;
  int consultas = 0;
  // Plays the service's part. The emission yields protocol P1; the counter is raised before it is
  // compared, so the first query answers "2", which keeps the loop going, and the second "4",
  // which ends it.
  provedor->AoExecutar = [&](const std::string& run) {
    if (run == "Emite") nfse.WebService().Emite.Protocolo = "P1";
    if (run == "ConsultaSituacao") nfse.WebService().ConsultaSituacao.Situacao = ++consultas < 2 ? "2" : "4";
  };
  nfse.Emitir("7", TmodoEnvio::meLoteAssincrono, false);
  EXPECT_EQ(provedor->Chamadas,
            (std::vector<std::string>{"Emite", "ConsultaSituacao", "ConsultaSituacao", "ConsultaLoteRps"}));
  // The first wait before the first query, the interval between queries,
  // none more before the batch query.
  EXPECT_EQ(esperas, (std::vector<int>{3000, 2500}));
  EXPECT_EQ(nfse.WebService().ConsultaSituacao.Protocolo, "P1");
  EXPECT_EQ(nfse.WebService().ConsultaSituacao.Lote, "7");
  EXPECT_EQ(nfse.WebService().ConsultaLoteRps.Protocolo, "P1");
  EXPECT_EQ(nfse.WebService().ConsultaLoteRps.Lote, "");
}

TEST_F(Operacoes, TheSituationLoopStopsAfterTheAttemptsWithTheShortestInterval) {
  struct Caso {
    int tentativas;
    uint32_t intervalo;
    int consultas;
    int esperaEntre;
  };
  // In the first row an interval of 500 is expected to be raised to 1000. An esperaEntre of 0
  // means that the row has no figure of its own, and 2500 is used in the comparison.
  const Caso casos[] = {{3, 500, 3, 1000}, {1, 2500, 1, 0}, {0, 2500, 1, 0}};
  nfse.Configuracoes().Geral().SetConsultaLoteAposEnvio(true);
  provedor->Geral.ConsultarSituacaoAposEnvio = true;
  provedor->AoExecutar = [&](const std::string& run) {
    if (run == "Emite") nfse.WebService().Emite.Protocolo = "P";
    // "x" is no final situation, so only the number of attempts can end the loop.
    if (run == "ConsultaSituacao") nfse.WebService().ConsultaSituacao.Situacao = "x";
  };
  for (const Caso& c : casos) {
    provedor->Chamadas.clear();
    esperas.clear();
    // The setter keeps 0 or less as 5: the component's own loop is what is
    // shown with the stored value.
    nfse.Configuracoes().WebServices().SetTentativas(c.tentativas);
    nfse.Configuracoes().WebServices().SetIntervaloTentativas(c.intervalo);
    const int tentativas = nfse.Configuracoes().WebServices().Tentativas();
    nfse.Emitir("1", TmodoEnvio::meLoteAssincrono, false);
    // For the row with 0 attempts the expected count is what the settings return after the setter,
    // and the row's own figure is not used.
    const int esperadas = c.tentativas <= 0 ? tentativas : c.consultas;
    // The 1 is the emission itself; the rest are situation queries. There are as many waits as
    // queries, because one precedes each: three queries give 3000, 1000, 1000.
    EXPECT_EQ(static_cast<int>(provedor->Chamadas.size()), 1 + esperadas) << c.tentativas;
    ASSERT_EQ(static_cast<int>(esperas.size()), esperadas) << c.tentativas;
    // Starts at 1 because entry 0 is the first wait, which does not depend on the interval.
    for (size_t i = 1; i < esperas.size(); ++i)
      EXPECT_EQ(esperas[i], c.esperaEntre == 0 ? 2500 : c.esperaEntre) << c.tentativas;
  }
}

TEST_F(Operacoes, NoFollowUpForASynchronousSendingOrAnEmissionWithErrors) {
  // The follow-up is enabled and a protocol is returned in both runs, so its absence can only come
  // from the synchronous mode in the first and from the error in the second.
  nfse.Configuracoes().Geral().SetConsultaLoteAposEnvio(true);
  provedor->Geral.ConsultarLoteAposEnvio = true;
  provedor->AoExecutar = [&](const std::string& run) {
    if (run == "Emite") nfse.WebService().Emite.Protocolo = "P";
  };
  nfse.Emitir("1", TmodoEnvio::meLoteSincrono, false);
  EXPECT_EQ(provedor->Chamadas, (std::vector<std::string>{"Emite"}));

  provedor->Chamadas.clear();
  provedor->AoExecutar = [&](const std::string& run) {
    if (run != "Emite") return;
    nfse.WebService().Emite.Protocolo = "P";
    nfse.WebService().Emite.Erros().New()->Codigo = "E1";
  };
  nfse.Emitir("1", TmodoEnvio::meLoteAssincrono, false);
  EXPECT_EQ(provedor->Chamadas, (std::vector<std::string>{"Emite"}));
  // The list is not cleared between the runs, so this covers both.
  EXPECT_TRUE(esperas.empty());
}

TEST_F(Operacoes, BatchGenerationAndEmissionKeepTheirOwnRecords) {
  nfse.GerarLote("5", 50, TmodoEnvio::meAutomatico);
  // Written by hand after the generation, as a mark that the emission below would wipe if the two
  // shared a record or it cleared both.
  nfse.WebService().GerarLote.Protocolo = "gerado";
  nfse.Configuracoes().Geral().SetConsultaLoteAposEnvio(false);
  nfse.Emitir("6", TmodoEnvio::meUnitario, false);
  EXPECT_EQ(nfse.WebService().GerarLote.Lote, "5");
  EXPECT_EQ(nfse.WebService().GerarLote.MaxRps, 50);
  EXPECT_EQ(nfse.WebService().GerarLote.Protocolo, "gerado");
  EXPECT_EQ(nfse.WebService().Emite.Lote, "6");
  EXPECT_EQ(nfse.WebService().Emite.ModoEnvio, TmodoEnvio::meUnitario);
}

TEST_F(Operacoes, CancellationTakesTheCityAndTheNumberFromTheKeyThenQueries) {
  nfse.Configuracoes().Geral().SetConsultaAposCancelar(true);
  provedor->Geral.ConsultarNFSeAposCancelar = true;
  provedor->Geral.ConsultarPorFaixaAposCancelar = true;
  TInfCancelamento pedido;
  pedido.ChaveNFSe = "35503082112345678000195000000001234567891";
  pedido.MotCancelamento = "Erro na\r\nemissão";
  pedido.NumeroLote = "L";
  nfse.CancelarNFSe(pedido);
  const TInfCancelamento& enviado = nfse.WebService().CancelaNFSe.InfCancelamento();
  // The number is the nine characters from index 21 of the key, counted from zero: "950000000" for
  // this one.
  EXPECT_EQ(enviado.NumeroNFSe, pedido.ChaveNFSe.substr(21, 9));
  // The line break, two characters long, becomes a single ";" and the accented letter loses its
  // accent.
  EXPECT_EQ(enviado.MotCancelamento, "Erro na;emissao");
  // This looks at the caller's own object and not at the record: after the call its city code must
  // match the configured one.
  EXPECT_EQ(pedido.CodMunicipio, nfse.Configuracoes().Geral().CodigoMunicipio());
  EXPECT_EQ(provedor->Chamadas, (std::vector<std::string>{"CancelaNFSe", "ConsultaNFSe"}));
  const TInfConsultaNFSe& c = nfse.WebService().ConsultaNFSe.InfConsultaNFSe();
  // The query after the cancellation is a range of one note, with the cancelled number at both
  // ends, and it carries the batch number of the request along.
  EXPECT_EQ(c.tpConsulta, TtpConsulta::tcPorFaixa);
  EXPECT_EQ(c.NumeroIniNFSe, enviado.NumeroNFSe);
  EXPECT_EQ(c.NumeroFinNFSe, enviado.NumeroNFSe);
  EXPECT_EQ(c.NumeroLote, "L");

  // With a number the key is not looked at.
  pedido.NumeroNFSe = "77";
  nfse.CancelarNFSe(pedido);
  EXPECT_EQ(nfse.WebService().CancelaNFSe.InfCancelamento().NumeroNFSe, "77");
}

TEST_F(Operacoes, QueryFormsWriteTheirKindAndBounds) {
  nfse.ConsultarEvento("K", TtpEvento::teCancelamento, 0);
  // A sequence of 0 is stored as 1.
  EXPECT_EQ(nfse.WebService().ConsultarEvento.nSeqEvento, 1);
  nfse.ConsultarEvento("K");
  EXPECT_EQ(nfse.WebService().ConsultarEvento.tpEvento, TtpEvento::teNenhum);
  nfse.ConsultarDFe("CHAVE");
  // In a query by key the NSU is set to -1, which tells it apart from a query by number.
  EXPECT_EQ(nfse.WebService().ConsultarDFe.NSU, -1);
  EXPECT_EQ(nfse.WebService().ConsultarDFe.ChaveNFSe, "CHAVE");
  nfse.ConsultarNFSePorNumero("12", 3);
  const TInfConsultaNFSe& c = nfse.WebService().ConsultaNFSe.InfConsultaNFSe();
  EXPECT_EQ(c.tpConsulta, TtpConsulta::tcPorNumero);
  EXPECT_EQ(c.NumeroIniNFSe, "12");
  EXPECT_EQ(c.NumeroFinNFSe, "12");
  EXPECT_EQ(c.Pagina, 3);
  // Clearing the record makes its criteria afresh.
  nfse.ConsultarNFSeServicoTomadoPorPrestador("111", "222", 2, 0, 0, TtpPeriodo::tpEmissao);
  // A new reference is needed: the one above belongs to criteria replaced by this second query and
  // must not be used any more.
  const TInfConsultaNFSe& d = nfse.WebService().ConsultaNFSe.InfConsultaNFSe();
  EXPECT_EQ(d.tpConsulta, TtpConsulta::tcServicoTomado);
  EXPECT_EQ(d.CNPJPrestador, "111");
  EXPECT_EQ(d.IMPrestador, "222");
  EXPECT_EQ(d.NumeroIniNFSe, "");
}

TEST_F(Operacoes, SubstitutionChecksComeBeforeTheProvider) {
  struct Caso {
    const char* numero;
    const char* codigo;
    const char* mensagem;
  };
  // The list is empty in every row, yet the first two report the missing number or code, so the
  // check for notes comes after both. The last row gives number and code and gets as far as that
  // check.
  const Caso casos[] = {{"", "1", "ERRO: Numero da NFS-e não informada"},
                        {"1", "", "ERRO: Código de Cancelamento não informado"},
                        {"1", "1", "ERRO: Nenhum RPS adicionado ao Lote"}};
  std::vector<std::string> log;
  nfse.OnGerarLog = [&](const std::string& m, bool&) { log.push_back(m); };
  for (const Caso& c : casos) {
    try {
      nfse.SubstituirNFSe(c.numero, "A", c.codigo);
      FAIL() << c.mensagem;
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), c.mensagem);
    }
    ASSERT_FALSE(log.empty());
    // The log puts its own "ERRO: " before the exception's text, which already begins with one, so
    // the prefix stands twice in the logged line.
    EXPECT_EQ(log.back(), std::string("ERRO: ") + c.mensagem);
  }
  EXPECT_TRUE(provedor->Chamadas.empty());
}

TEST_F(Operacoes, TheNoteKeyFollowsTheFileSettings) {
  TNFSe nota;
  nota.IdentificacaoRps.Numero = "15";
  nota.IdentificacaoRps.Serie = "A";
  // The fields set below add up, so each step shows which source takes precedence: RPS number and
  // series give "15A", then the note's own number and series "900S", then the national identifier
  // without its letters "3550308".
  nfse.Configuracoes().Arquivos().SetNomeLongoNFSe(false);
  EXPECT_EQ(nfse.GerarChaveNFSe(&nota), "15A");
  nota.Numero = "900";
  nota.SeriePrestacao = "S";
  EXPECT_EQ(nfse.GerarChaveNFSe(&nota), "900S");
  // A national note is named by its identifier's digits.
  nota.infNFSe.nNFSe = "900";
  nota.infNFSe.Id = "NFS3550308";
  EXPECT_EQ(nfse.GerarChaveNFSe(&nota), "3550308");
  EXPECT_THROW(nfse.GerarChaveNFSe(nullptr), EVozuNFSeException);
}

TEST_F(Operacoes, TheIntegrityDigestIsOpensslsOverTheVisibleCharactersAndTheKey) {
  nfse.Configuracoes().Geral().Emitente().WSChaveAcesso = "chave-secreta";
  nfse.Configuracoes().Geral().SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
  vero::testsupport::TToolSandbox caixa("vero-integridade");
  // Blanks, line breaks, the tab, the DEL byte and both bytes of the accented letter are left out
  // before hashing, and the key is appended. Text of blanks alone leaves just the key.
  const std::pair<std::string, std::string> casos[] = {
      {"<a> 1\r\n\t2 </a>\x7f\xc3\xa9", "<a>12</a>chave-secreta"},
      {"   ", "chave-secreta"},
  };
  for (const auto& [xml, visivel] : casos) {
    // The expected value comes from the openssl tool, which hashes its standard input here. With
    // -r the digest is printed first; SHA-512 has 64 bytes, hence 128 hexadecimal digits.
    const std::string saida = caixa.Must("openssl dgst -sha512 -r", visivel);
    EXPECT_EQ(nfse.GerarIntegridade(xml), saida.substr(0, 128)) << visivel;
  }
}

TEST_F(Operacoes, TheLinkIsBuiltWithoutNotesFromABlankOne) {
  // The two templates differ in their host, so the result also shows that the link follows the
  // environment chosen below. The placeholders are replaced by the number and the code given.
  provedor->WebServices.Homologacao.LinkURL = "https://h/%NumeroNFSe%/%CodVerif%";
  provedor->WebServices.Producao.LinkURL = "https://p/%NumeroNFSe%/%CodVerif%";
  nfse.Configuracoes().WebServices().SetAmbiente(VozuDFeConversao::TVozuTipoAmbiente::taHomologacao);
  EXPECT_EQ(nfse.LinkNFSe("10", "ABC"), "https://h/10/ABC");
  EXPECT_TRUE(provedor->Chamadas.empty());
}

// ---- the note list ----

class ProvedorLeitor : public TProvedorFalso {
 public:
  bool LerXml(const std::string& AXml, TNFSe& ANFSe, TtpXML& ATipo, std::string& AXmlTratado) override {
    // Only the presence of "<Nfse" decides the kind; any other text counts as an RPS. The list
    // tests rely on this to choose between the two file name fields.
    ATipo = AXml.find("<Nfse") != std::string::npos ? TtpXML::txmlNFSe : TtpXML::txmlRPS;
    AXmlTratado = AXml;
    const size_t i = AXml.find("<Numero>");
    // 8 is the length of "<Numero>", and the value runs to the next "<", so "<Numero>2</Numero>"
    // gives "2". Without the element the number stays as it was.
    if (i != std::string::npos) ANFSe.IdentificacaoRps.Numero = AXml.substr(i + 8, AXml.find('<', i + 8) - i - 8);
    return true;
  }
  bool GerarXml(TNFSe& ANFSe, std::string& AXml, std::string& AAlertas) override {
    // Writes only the number, in a form unlike the loaded file, so a test can tell generated XML
    // from text that was merely kept.
    AXml = "<Rps>" + ANFSe.IdentificacaoRps.Numero + "</Rps>";
    AAlertas = "";
    return true;
  }
};

class Notas : public ::testing::Test {
 protected:
  void SetUp() override {
    nfse.FabricaProvedor = [](TVozuNFSeX&, TnfseProvedor, TVersaoNFSe, bool) {
      return std::make_unique<ProvedorLeitor>();
    };
    nfse.CriarProvedor();
  }
  TVozuNFSeX nfse;
};

TEST_F(Notas, LoadingFromFilesNamesTheRpsOrTheNFSeFile) {
  vero::testsupport::TToolSandbox caixa("vero-notas");
  // The file begins with a UTF-8 byte order mark, which must not hinder loading.
  const std::string rps = caixa.Write("1-rps.xml", "\xEF\xBB\xBF<Rps><Numero>1</Numero></Rps>");
  const std::string nota = caixa.Write("2-nfse.xml", "<Nfse><Numero>2</Numero></Nfse>");
  auto& lista = nfse.NotasFiscais();
  ASSERT_TRUE(lista.LoadFromFile(rps));
  ASSERT_TRUE(lista.LoadFromFile(nota, false));
  EXPECT_EQ(lista.Items(0).NomeArqRps, rps);
  EXPECT_EQ(lista.Items(0).NomeArq, "");
  // This is what GerarXml wrote from the number read, not the text of the file, so loading an RPS
  // also generates its XML anew.
  EXPECT_EQ(lista.Items(0).XmlRps, "<Rps>1</Rps>");
  EXPECT_EQ(lista.Items(1).NomeArq, nota);
  EXPECT_EQ(lista.Items(1).GetXmlNfse(),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Nfse><Numero>2</Numero></Nfse>");
  // A declaration already present, here with the encoding in lower case, is kept and no second one
  // is added; the text without one got it in the check above.
  lista.Items(1).XmlNfse = "<?xml version=\"1.0\" encoding=\"utf-8\"?><x/>";
  EXPECT_EQ(lista.Items(1).GetXmlNfse(), lista.Items(1).XmlNfse);

  // The stream holds the RPS when there is no NFS-e, and from then on the
  // NFS-e field holds it too.
  std::ostringstream s;
  lista.Items(0).GravarStream(s);
  EXPECT_EQ(s.str(), "<Rps>1</Rps>");
  EXPECT_EQ(lista.Items(0).XmlNfse, "<Rps>1</Rps>");
}

TEST_F(Notas, SearchesFindByNumberWhateverTheLeadingZerosAndTheOrderOfSearches) {
  auto& lista = nfse.NotasFiscais();
  // Searching an empty list gives null rather than failing.
  EXPECT_EQ(lista.FindByCnpjCpfSerieRps("1", "A", "1"), nullptr);
  // The numbers are out of order, and as text "7" would sort after "30", so a search cannot lean
  // on the order of insertion. Finding "0007" must lead to the second note, whose NFS-e number is
  // "1".
  const char* rps[] = {"30", "7", "12"};
  const char* nfs[] = {"3", "1", "2"};
  for (int i = 0; i < 3; ++i) {
    TNFSe& n = lista.New().NFSe();
    n.IdentificacaoRps.Numero = rps[i];
    n.IdentificacaoRps.Serie = "A";
    n.Numero = nfs[i];
    n.Prestador.IdentificacaoPrestador.CNPJCPF = "11222333000181";
  }
  ASSERT_NE(lista.FindByRps("0007"), nullptr);
  EXPECT_EQ(lista.FindByRps("0007")->NFSe().Numero, "1");
  // Searches by another field right after one by RPS, so whatever the first search arranged inside
  // the list must not mislead the second.
  ASSERT_NE(lista.FindByNFSe("3"), nullptr);
  EXPECT_EQ(lista.FindByNFSe("3")->NFSe().IdentificacaoRps.Numero, "30");
  ASSERT_NE(lista.FindByCnpjCpfSerieRps("11222333000181", "A", "12"), nullptr);
  EXPECT_EQ(lista.FindByRps("99"), nullptr);
}

TEST_F(Notas, PrintingWithoutAReportRefuses) {
  // One blank note is enough: the refusals come from the missing report and mail components,
  // whatever the note holds.
  nfse.NotasFiscais().New();
  try {
    nfse.NotasFiscais().Items(0).Imprimir();
    FAIL();
  } catch (const EVozuNFSeException& e) {
    EXPECT_STREQ(e.what(), "Componente DANFSE não associado.");
  }
  EXPECT_THROW(nfse.NotasFiscais().ImprimirPDF(), EVozuNFSeException);
  try {
    nfse.NotasFiscais().Items(0).EnviarEmail("a@b", "s", nullptr, false, nullptr, nullptr, nullptr, false, nullptr);
    FAIL();
  } catch (const EVozuNFSeException& e) {
    EXPECT_STREQ(e.what(), "Componente VozuMail não associado");
  }
}

}  // namespace
}  // namespace vero::documents::nfse
