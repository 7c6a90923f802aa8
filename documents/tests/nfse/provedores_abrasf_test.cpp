// The ABRASF family providers end to end over the stand-in's Ginfes and
// ABRASF 2.02 routes (which judge every message with xmllint against the
// published schemas and its signatures with xmlsec1): Ginfes and
// ISSFortaleza (ABRASF 1.00, v03 schemas) and GestaoISS 2.02; the messages
// the families build, the table client's bodies and reply clean-up, the
// base's id and element helpers.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuDFeException.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/nfse/providers/Ginfes/GinfesProvider.h"
#include "documents/nfse/providers/ISSFortaleza/ISSFortalezaProvider.h"
#include "documents/nfse/providers/VozuNFSeXProviderManager.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

using conv::TMetodo;

// The two path constants below are built from this one while the program starts. Constants of one
// source file are initialised in the order they are written, so this must stay above them.
const std::string kDados = std::string(VERO_TESTDATA_DIR);
// The Ginfes path ends in a slash because tests append a schema's file name straight to it, while
// the ABRASF path names the schema file itself. Preparar takes the parent folder of the latter to
// find the signature schema lying beside it.
const std::string kXsdGinfes = kDados + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/GINFES_V03/";
const std::string kXsdABRASF202 = kDados + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/ABRASF/nfse_v2_02.xsd";
// The expected messages repeat these fourteen digits as literal text, for example in
// "<Cnpj>11222333000181</Cnpj>", so a change here has to be made in those strings too.
const std::string kCNPJ = "11222333000181";

// Validates a message against a schema and returns an empty text when it is valid, so a test
// compares the result with "". On failure the text holds xmllint's own complaints followed by the
// message, and the failed comparison prints both. The tool writes its errors to stderr, hence the
// 2>&1. The schema path stands between single quotes and must not contain one.
std::string Xmllint(const std::string& xml, const std::string& xsd) {
  vero::testsupport::TToolSandbox dir("nfse-prov");
  dir.Write("doc.xml", xml);
  const auto r = dir.Run("xmllint --noout --schema '" + xsd + "' doc.xml 2>&1");
  return r.exitCode == 0 ? std::string() : r.output + "\n" + xml;
}

// The stand-in route's log of requests, one JSON object per line.
std::vector<nlohmann::json> Registro(const std::string& arquivo) {
  std::vector<nlohmann::json> r;
  // A log that does not exist leaves the stream in a failed state, the loop ends at once and the
  // list comes back empty. Tests rely on this to show that nothing was sent, since Preparar
  // deletes the logs and a refused call creates none.
  std::ifstream f(arquivo);
  // Blank lines are skipped because parsing an empty text throws. A line that is not valid JSON
  // also throws, which fails the test instead of dropping a request from the count.
  for (std::string linha; std::getline(f, linha);)
    if (!linha.empty()) r.push_back(nlohmann::json::parse(linha));
  return r;
}

// Turns a raised exception into its text so that a test can compare it in one line. A call that
// raises nothing gives a fixed phrase, which differs from the expected messages and so fails the
// comparison. Exceptions not derived from std::exception pass through.
template <typename F>
std::string Mensagem(F&& AChamada) {
  try {
    AChamada();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "(nada levantado)";
}

// Chooses the system under test. Preparar derives from it the server route, the provider name and
// version in the services file, and the class the factory creates.
enum class TQual { Ginfes, ISSFortaleza, GestaoISS };


// The server is one instance shared by the whole test program, whereas the folder, the component
// and its provider are new for each test. Whatever the server remembers must therefore be cleared
// in Preparar, which a test calls before it uses the provider or the request logs.
class ProvedoresABRASF : public ::testing::Test {
 protected:
  // Resets the server, writes a services file for a single city, points the component at it and
  // fetches the provider. It may run more than once in a test, as the clean-up cases do, and then
  // leaves a different provider in place. Without comUrl the city has no service address. The
  // outraRota argument counts only for GestaoISS, because the other two systems are matched before
  // it is looked at.
  void Preparar(TQual qual, bool homologacao = false, bool comUrl = true, const std::string& outraRota = "") {
    servidor.Reiniciar();
    pastaServidor = std::filesystem::path(servidor.ArquivoAC()).parent_path().string();
    // The logs and the fault files outlive a test, as they lie in the server's folder. An old log
    // would upset the request counts, and an old fault file could make a later test fail. Removing
    // a file that does not exist is not an error.
    for (const char* arq : {"nfse_ginfes.jsonl", "nfse_abrasf2.jsonl", "nfse_ginfes_falhas.json",
                            "nfse_abrasf2_falhas.json"})
      std::filesystem::remove(pastaServidor + "/" + arq);
    // ISSFortaleza runs under the Ginfes route, so its requests are read from the same "ginfes"
    // log. For that system in homologation the path ends up as "/nfse/ginfes/fortaleza/hom".
    const std::string rota = qual == TQual::Ginfes         ? "ginfes"
                             : qual == TQual::ISSFortaleza ? "ginfes/fortaleza"
                             : !outraRota.empty()          ? outraRota
                                                           : "abrasf2";
    const std::string nome = qual == TQual::Ginfes ? "Ginfes" : qual == TQual::ISSFortaleza ? "ISSFortaleza" : "GestaoISS";
    std::ofstream ini(pasta.Path("servicos.ini"));
    // The section number must be the city code set on the component further down, and the version
    // must be one the chosen class serves: 2.02 for GestaoISS and 1.00 for the other two.
    ini << "[" << nome << "]\n[3000001]\nNome=Cidade Teste\nUF=PR\nProvedor=" << nome
        << "\nVersao=" << (qual == TQual::GestaoISS ? "2.02" : "1.00") << "\n";
    // The batch reception address is the one address written for each environment. The tests
    // expect queries and cancellations to reach it as well, so the server tells the operations
    // apart by the message and not by the path.
    if (comUrl)
      ini << "ProRecepcionar=" << servidor.URLNFSe(rota) << "\nHomRecepcionar=" << servidor.URLNFSe(rota + "/hom")
          << "\n";
    // The stream is buffered, so it is closed here to put the whole text on disk before the
    // component is given the path.
    ini.close();
    auto& conf = nfse.Configuracoes();
    PrepararComponenteNFSe(nfse, pasta.Path("servicos.ini"), pasta.Path("notas"), servidor.ArquivoAC(), homologacao);
    // The factory ignores the provider, version and environment it is offered and builds the class
    // chosen by qual, so a test does not depend on the registered classes. It is stored in the
    // component and called after Preparar has returned, which is why qual is captured by value.
    nfse.FabricaProvedor = [qual](TVozuNFSeX& c, TnfseProvedor, TVersaoNFSe, bool) -> std::unique_ptr<IVozuNFSeXProvider> {
      switch (qual) {
        case TQual::Ginfes: return TVozuNFSeXProvider::Criar<TVozuNFSeProviderGinfes>(&c);
        case TQual::ISSFortaleza: return TVozuNFSeXProvider::Criar<TVozuNFSeProviderISSFortaleza>(&c);
        case TQual::GestaoISS: return TVozuNFSeXProvider::Criar<TVozuNFSeProviderGestaoISS202>(&c);
      }
      // Reached only by a value outside the enumeration; the three named systems return inside the
      // switch.
      return nullptr;
    };
    if (qual == TQual::GestaoISS) {
      // Its "nfse.xsd" is the ABRASF 2.02 schema.
      const std::string xsd = pasta.Path("Schemas/GestaoISS/2.02");
      std::filesystem::create_directories(xsd);
      // The existing file is overwritten because copy_file otherwise throws when the target is
      // there, as it would be on a second Preparar in the same folder. The signature schema is
      // copied next to it since the ABRASF schema imports it by a relative name.
      std::filesystem::copy_file(kXsdABRASF202, xsd + "/nfse.xsd", std::filesystem::copy_options::overwrite_existing);
      std::filesystem::copy_file(std::filesystem::path(kXsdABRASF202).parent_path() / "xmldsig-core-schema20020212.xsd",
                                 xsd + "/xmldsig-core-schema20020212.xsd",
                                 std::filesystem::copy_options::overwrite_existing);
      conf.Arquivos().SetPathSchemas(pasta.Path("Schemas") + "/");
    }
    // The code is the section written to the services file above. It is set after the file and the
    // factory are in place, and the provider is asked for after it.
    conf.Geral().SetCodigoMunicipio(3000001);
    // The component hands out its provider as an interface. The tests need the base class, which
    // gives access to the configuration and to helpers such as DefinirIDLote.
    provedor = dynamic_cast<TVozuNFSeXProvider*>(nfse.Provider());
    ASSERT_NE(provedor, nullptr);
  }
  // Empties the list before filling it, so a note's index follows the order of the arguments:
  // after Notas({"101", "102"}), Items(1) is RPS 102. Notes of an earlier step do not travel in
  // the next batch.
  void Notas(std::initializer_list<const char*> rps) {
    nfse.NotasFiscais().Clear();
    for (const char* n : rps) PreencherRpsComponente(nfse.NotasFiscais().New().NFSe(), n);
  }
  // Reads the log from disk again at each call and returns the requests in the order they were
  // logged since Preparar. Hence back() is the latest request, and a size taken before a call
  // shows whether that call sent something.
  std::vector<nlohmann::json> Pedidos(const char* rota) const {
    return Registro(pastaServidor + "/nfse_" + std::string(rota) + ".jsonl");
  }
  // Writes a file such as {"ConsultarNfsePorRps":{"modo":"outra_nota"}}, which the server reads
  // when it answers. Opening it discards the fault set before. The stream is a temporary that
  // closes at the end of the statement, so the file is complete before the next call. For Ginfes
  // the operation is given without the V3 that ends its logged name.
  void Falhar(const char* rota, const std::string& operacao, const std::string& modo) {
    std::ofstream(pastaServidor + "/nfse_" + std::string(rota) + "_falhas.json")
        << nlohmann::json{{operacao, {{"modo", modo}}}}.dump();
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-nfse-prov"};
  std::string pastaServidor;
  TVozuNFSeX nfse;
  // Points into nfse, which owns the provider. A test that makes the component create another one
  // has to fetch this pointer again, as the old object may be gone.
  TVozuNFSeXProvider* provedor = nullptr;
};

// ======== Ginfes ========

TEST_F(ProvedoresABRASF, GinfesEmiteConsultaECancelaUmLoteJulgadoPelosEsquemasEAssinaturas) {
  Preparar(TQual::Ginfes);
  Notas({"101", "102"});
  TWebServices& ws = nfse.WebService();
  ws.Emite.Lote = "77";
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  // The test sets no mode, so this shows what the family makes of the automatic one: an
  // asynchronous batch. The answer then carries a protocol, and the notes have to be asked for
  // with it.
  EXPECT_EQ(ws.Emite.ModoEnvio, TmodoEnvio::meLoteAssincrono);
  EXPECT_FALSE(ws.Emite.Protocolo.empty());
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn", ws.Emite.Data), "2026-12-29 09:30");

  // The protocol of the emission is the link between the calls: it is copied by hand into the
  // situation query and again into the batch query.
  ws.ConsultaSituacao.Protocolo = ws.Emite.Protocolo;
  provedor->ConsultaSituacao();
  ASSERT_TRUE(ws.ConsultaSituacao.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaSituacao);
  EXPECT_EQ(ws.ConsultaSituacao.Situacao, "4");

  ws.ConsultaLoteRps.Protocolo = ws.Emite.Protocolo;
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
  // The count has to hold before the summaries are indexed. Indexes start at zero, so [1] belongs
  // to the second RPS of the batch, 102.
  ASSERT_EQ(ws.ConsultaLoteRps.Resumos().Count(), 2);
  EXPECT_EQ(ws.ConsultaLoteRps.Resumos()[1]->NumeroRps, "102");
  // Each returned NFS-e lands in the note of its RPS.
  TNotaFiscal& segunda = nfse.NotasFiscais().Items(1);
  EXPECT_NE(segunda.XmlNfse.find("<Numero>" + ws.ConsultaLoteRps.Resumos()[1]->NumeroNota + "</Numero>"),
            std::string::npos)
      << segunda.XmlNfse;
  EXPECT_TRUE(segunda.Confirmada);

  // The RPS query is answered under the plain query's name; the clean-up
  // renames it so the answer is found.
  ws.ConsultaNFSeporRps.NumRPS = "101";
  ws.ConsultaNFSeporRps.Serie = "A1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroRps, "101");

  // The number comes from the first summary, the note of RPS 101, so the cancellation names a note
  // the server has really issued.
  const std::string numero = ws.ConsultaLoteRps.Resumos()[0]->NumeroNota;
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = numero;
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "2";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  EXPECT_TRUE(ws.CancelaNFSe.SucessoCanc);
  EXPECT_EQ(ws.CancelaNFSe.DescSituacao, "Nota Cancelada");

  const auto pedidos = Pedidos("ginfes");
  // One request for each of the five calls above. The loop indexes a table of five names with the
  // position in the log, so another count must stop the test here, and the table has to keep the
  // order of the calls.
  ASSERT_EQ(pedidos.size(), 5u);
  const char* operacoes[] = {"RecepcionarLoteRpsV3", "ConsultarSituacaoLoteRpsV3", "ConsultarLoteRpsV3",
                             "ConsultarNfsePorRpsV3", "CancelarNfseV3"};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(operacoes[i]);
    const auto& p = pedidos[i];
    EXPECT_EQ(p["operacao"], operacoes[i]);
    EXPECT_EQ(p["valido"], true) << p["erro_xsd"] << p["mensagem"];
    // Every message of this system is signed.
    EXPECT_EQ(p["assinado"], true) << p["erro_assinatura"];
    EXPECT_EQ(p["argumentos"], (nlohmann::json{"arg0", "arg1"}));
    EXPECT_EQ(p["cabecalho"], std::string(kCabecalhoGinfes));
    // Preparar was called without homologation, so the production namespace is expected on the
    // operation.
    EXPECT_EQ(p["ns_operacao"], std::string(kNameSpaceGinfesProducao));
    // Its description's actions are empty: the header all the same, the
    // quoted empty string.
    EXPECT_EQ(p["soapaction"], "\"\"") << p["soapaction"];
  }
  // The caller gave code "2", and the fifth request carries it padded with zeros to four digits.
  EXPECT_NE(pedidos[4]["mensagem"].get<std::string>().find("<CodigoCancelamento>0002</CodigoCancelamento>"),
            std::string::npos);
}

// A queried note's state: the emission date, and once cancelled the
// confirmation's date and flag, in the query by RPS and in the batch
// query; an answer that brings the note of another RPS is refused naming
// both numbers, and that note is not taken.
TEST_F(ProvedoresABRASF, GinfesConsultaTrazEstadoDaNotaERecusaNotaDeOutroRps) {
  Preparar(TQual::Ginfes);
  Notas({"304"});
  TWebServices& ws = nfse.WebService();
  ws.Emite.Lote = "78";
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  // In these format strings "mm" is the month and "nn" the minutes. Seconds are included so that
  // the dates below are compared in full.
  const auto quando = [](vero::rtl::TDateTime d) { return vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn:ss", d); };

  // The response object also carries the input and is used for several rounds. Clearing it first
  // means that the number, date and flag checked below come from this answer.
  ws.ConsultaNFSeporRps.Clear();
  ws.ConsultaNFSeporRps.NumRPS = "304";
  ws.ConsultaNFSeporRps.Serie = "A1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  const std::string numero = ws.ConsultaNFSeporRps.NumeroNota;
  // The server dates the note 10:00 and its cancellation 11:00. The hour between them shows up a
  // reader that puts one date in the place of the other.
  EXPECT_EQ(quando(ws.ConsultaNFSeporRps.Data), "2026-12-29 10:00:00");
  EXPECT_FALSE(ws.ConsultaNFSeporRps.SucessoCanc);
  // A date of zero means that no cancellation was read.
  EXPECT_EQ(ws.ConsultaNFSeporRps.DataCanc, 0);

  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = numero;
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "2";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);

  ws.ConsultaNFSeporRps.Clear();
  ws.ConsultaNFSeporRps.NumRPS = "304";
  ws.ConsultaNFSeporRps.Serie = "A1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  // The same query as before the cancellation: the number and the emission date must stay as they
  // were, and the flag, the cancellation date and the description are what the cancellation adds.
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, numero);
  EXPECT_EQ(quando(ws.ConsultaNFSeporRps.Data), "2026-12-29 10:00:00");
  EXPECT_TRUE(ws.ConsultaNFSeporRps.SucessoCanc);
  EXPECT_EQ(quando(ws.ConsultaNFSeporRps.DataCanc), "2026-12-29 11:00:00");
  EXPECT_EQ(ws.ConsultaNFSeporRps.DescSituacao, "Nota Cancelada");

  ws.ConsultaLoteRps.Clear();
  ws.ConsultaLoteRps.Protocolo = ws.Emite.Protocolo;
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
  EXPECT_TRUE(ws.ConsultaLoteRps.SucessoCanc);
  EXPECT_EQ(quando(ws.ConsultaLoteRps.DataCanc), "2026-12-29 11:00:00");
  ASSERT_EQ(ws.ConsultaLoteRps.Resumos().Count(), 1);
  EXPECT_EQ(quando(ws.ConsultaLoteRps.Resumos()[0]->Data), "2026-12-29 10:00:00");

  // The server answers its latest note, of RPS 304, to a query for 305.
  Notas({"305"});
  // The single note in the list is now RPS 305, while the server will answer with the note issued
  // for 304. The provider therefore has a note to fill and must still decline to do so.
  Falhar("ginfes", "ConsultarNfsePorRps", "outra_nota");
  ws.ConsultaNFSeporRps.Clear();
  ws.ConsultaNFSeporRps.NumRPS = "305";
  ws.ConsultaNFSeporRps.Serie = "A1";
  try {
    provedor->ConsultaNFSeporRps();
    // Without this line the test would pass if the call raised nothing, since the comparison of
    // the message sits in the catch block.
    ADD_FAILURE() << "the note of another RPS was taken";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), "Resposta de outro documento: RPS pedido 305, RPS recebido 304.");
  }
  // Both the note in the list and the response stay empty, so the RPS numbers are compared before
  // the answer is copied into either.
  EXPECT_EQ(nfse.NotasFiscais().Items(0).XmlNfse, "");
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "");
}

// The family's cancellation reader over the forms the 1.00 systems answer:
// a flag says it; without one, a confirmation with a cancellation date is a
// cancellation done.
class GinfesAberto : public TVozuNFSeProviderGinfes {
 public:
  using TVozuNFSeProviderGinfes::TVozuNFSeProviderGinfes;
  using TVozuNFSeProviderGinfes::TratarRetornoCancelaNFSe;
};

// Feeds hand-written answers straight to the family's reader, without sending a request. Each case
// is the text between a fixed opening and closing, and a second provider that exposes the reader
// is created over the same component.
TEST_F(ProvedoresABRASF, CancelamentoConfirmadoComDataSemSucessoEUmSucesso) {
  Preparar(TQual::Ginfes);
  auto g = TVozuNFSeXProvider::Criar<GinfesAberto>(&nfse);
  const std::string abre = "<CancelarNfseResposta><Cancelamento><Confirmacao><Pedido/>";
  const std::string fecha = "</Confirmacao></Cancelamento></CancelarNfseResposta>";
  // Fractions of a second are dropped and the time zone is not applied: "09:38:24.4803985-03:00"
  // is kept as 09:38:24, and a time ending in Z stays as written. When flag and date disagree the
  // flag wins, so "false" with a date gives no cancellation, yet the date is still recorded. An
  // empty confirmation is neither a success nor an error.
  const struct {
    const char* nome;
    std::string confirmacao;
    bool sucesso;
    const char* data;  // "" none
    const char* erro;  // the first error's code, "" none
  } casos[] = {
      {"so a data", "<DataHoraCancelamento>2016-08-15T13:50:31.016Z</DataHoraCancelamento>", true,
       "2016-08-15 13:50:31", ""},
      {"data com offset", "<DataHoraCancelamento>2016-07-29T09:38:24.4803985-03:00</DataHoraCancelamento>", true,
       "2016-07-29 09:38:24", ""},
      {"grupo sem sucesso", "<InfConfirmacaoCancelamento><DataHora>2016-09-21T17:33:45</DataHora>"
                            "</InfConfirmacaoCancelamento>", true, "2016-09-21 17:33:45", ""},
      {"sucesso e data", "<InfConfirmacaoCancelamento><Sucesso>true</Sucesso><DataHora>2016-09-21T17:33:45"
                         "</DataHora></InfConfirmacaoCancelamento>", true, "2016-09-21 17:33:45", ""},
      {"sucesso falso com data", "<InfConfirmacaoCancelamento><Sucesso>false</Sucesso><DataHora>2016-09-21T17:33:45"
                                 "</DataHora></InfConfirmacaoCancelamento>", false, "2016-09-21 17:33:45", ""},
      {"sucesso falso sem data", "<InfConfirmacaoCancelamento><Sucesso>false</Sucesso>"
                                 "</InfConfirmacaoCancelamento>", false, "", ""},
      {"sem data nem sucesso", "", false, "", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    TNFSeCancelaNFSeResponse r;
    r.SetXmlRetorno(abre + c.confirmacao + fecha);
    g->TratarRetornoCancelaNFSe(r);
    EXPECT_EQ(r.Erros().Count() > 0 ? r.Erros()[0]->Codigo : std::string(), c.erro);
    EXPECT_EQ(r.SucessoCanc, c.sucesso);
    // The returned flag is a text and is filled in even where the answer had none: an answer with
    // just a date ends up as "true".
    EXPECT_EQ(r.RetCancelamento().Sucesso, c.sucesso ? "true" : "false");
    EXPECT_EQ(r.DataCanc == 0 ? std::string() : vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn:ss", r.DataCanc), c.data);
  }
  // No confirmation at all.
  TNFSeCancelaNFSeResponse r;
  // An answer with no confirmation element is the one form here that produces an error. An empty
  // confirmation, the last case of the table, produces none.
  r.SetXmlRetorno("<CancelarNfseResposta><Outro/></CancelarNfseResposta>");
  g->TratarRetornoCancelaNFSe(r);
  ASSERT_GT(r.Erros().Count(), 0);
  EXPECT_EQ(r.Erros()[0]->Codigo, "X204");
}

// RPS signed one by one (as systems that sign each RPS do) and then set into
// a batch whose root declares prefixes of its own: every signature, each
// RPS's and the batch's, verifies in the message as sent, and each RPS kept
// on its note verifies alone.
TEST_F(ProvedoresABRASF, RpsAssinadoSozinhoVerificaDentroDoLote) {
  Preparar(TQual::Ginfes);
  // This switch belongs to the provider that Preparar has just created, so it can only be set
  // after that call, and it must be on before Emite builds the batch.
  provedor->GetConfigAssinar().Rps = true;
  Notas({"101", "102"});
  TWebServices& ws = nfse.WebService();
  ws.Emite.Lote = "77";
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  const std::string lote = ws.Emite.XmlEnvio();
  // Makes sure that the root really declares a prefix. Canonical XML can carry the declarations of
  // outer elements into the signed text, so without such a root the test would not show that an
  // RPS survives being moved into the batch.
  ASSERT_EQ(lote.rfind("<ns3:EnviarLoteRpsEnvio xmlns:ns3=", 0), 0u) << lote;
  pasta.Write("lote.xml", lote);
  // The server's file of client certificates serves as the trust anchor for xmlsec1, which would
  // otherwise reject the signing certificate as unknown.
  const std::string confiaveis = " --trusted-pem '" + servidor.ArquivoClientes() + "'";
  // Two RPS signatures and that of the batch make three. XPath positions start at 1, so the index
  // goes straight into the expression.
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    // The signatures refer to elements by Id. Without a DTD, xmlsec1 does not know which
    // attributes are identifiers, so the two element names that carry one are given on the command
    // line.
    const auto v = pasta.Run("xmlsec1 --verify --id-attr:Id InfRps --id-attr:Id LoteRps" + confiaveis +
                             " --node-xpath \"(//*[local-name()='Signature'])[" + std::to_string(k) +
                             "]\" lote.xml 2>&1");
    EXPECT_EQ(v.exitCode, 0) << v.output << lote;
  }
  // The copy kept on a note holds no batch element, so InfRps is the one identifier that has to be
  // named here.
  for (int i = 0; i < 2; ++i) {
    pasta.Write("rps.xml", nfse.NotasFiscais().Items(i).XmlRps);
    const auto v = pasta.Run("xmlsec1 --verify --id-attr:Id InfRps" + confiaveis + " rps.xml 2>&1");
    EXPECT_EQ(v.exitCode, 0) << v.output << nfse.NotasFiscais().Items(i).XmlRps;
  }
  const auto p = Pedidos("ginfes").back();
  EXPECT_EQ(p["valido"], true) << p["erro_xsd"] << p["mensagem"];
  EXPECT_EQ(p["assinado"], true) << p["erro_assinatura"];
}

TEST_F(ProvedoresABRASF, GinfesEmHomologacaoTrocaONameSpaceDoServicoECancelaDeclarandoONoEnvelope) {
  Preparar(TQual::Ginfes, true);
  // No note is issued in this test. The calls are expected to be turned down by the server, and
  // what matters is the request each one sends.
  TWebServices& ws = nfse.WebService();
  // A note and a protocol the stand-in never issued.
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "999999";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ws.ConsultaSituacao.Protocolo = "1";
  provedor->ConsultaSituacao();
  const auto pedidos = Pedidos("ginfes");
  ASSERT_EQ(pedidos.size(), 2u);
  // The "/hom" path shows that the address for homologation was taken from the services file,
  // where both addresses are written.
  EXPECT_EQ(pedidos[0]["caminho"], "/nfse/ginfes/hom");
  // The cancellation: on the envelope, not on the operation element.
  EXPECT_NE(pedidos[0]["declaracoes"].dump().find("xmlns:ns1=\\\"" + std::string(kNameSpaceGinfesHomologacao)),
            std::string::npos)
      << pedidos[0]["declaracoes"];
  // The query takes the other way: the namespace is declared on the operation element and the
  // envelope has no ns1. Both requests use the homologation namespace.
  EXPECT_EQ(pedidos[1]["ns_operacao"], std::string(kNameSpaceGinfesHomologacao));
  EXPECT_EQ(pedidos[1]["declaracoes"].dump().find("xmlns:ns1"), std::string::npos) << pedidos[1]["declaracoes"];
  // An unknown note and protocol come back as the service's messages.
  EXPECT_EQ(ws.CancelaNFSe.Erros().Count(), 1);
  EXPECT_EQ(ws.CancelaNFSe.Erros()[0]->Codigo, "E79");
  EXPECT_EQ(ws.ConsultaSituacao.Erros()[0]->Codigo, "E86");
  EXPECT_EQ(ws.ConsultaSituacao.Erros()[0]->Correcao, "Corrija");
}

// One cancellation by code and municipal registration, with either the code expected in the
// message or the error expected in its place.
struct CasoCancelaGinfes {
  const char* codigo;
  const char* inscricao;
  const char* esperado;   // the code as written, "" for a refusal
  const char* erro;       // the refusal's code
};

TEST_F(ProvedoresABRASF, GinfesCancelamentoCodigoDeQuatroDigitosSemPrefixosESemId) {
  Preparar(TQual::Ginfes);
  // The code is written as four digits: "2" becomes "0002" and "12" becomes "0012". A text that is
  // not a number falls back to "0001", while an empty one is refused with X109. The third case
  // leaves out the municipal registration as well.
  const CasoCancelaGinfes casos[] = {
      {"2", "12345", "0002", ""},
      {"x", "12345", "0001", ""},
      {"12", "", "0012", ""},
      {"", "12345", "", "X109"},
  };
  TNFSeCancelaNFSeResponse& r = nfse.WebService().CancelaNFSe;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.codigo);
    // The registration is set again in each round because the third case empties it, and the
    // message must then lack the element altogether.
    nfse.Configuracoes().Geral().Emitente().InscMun = c.inscricao;
    r.Clear();
    r.InfCancelamento().NumeroNFSe = "31";
    r.InfCancelamento().CodCancelamento = c.codigo;
    // The call itself may fail (the stand-in knows no note 31): the
    // message is what is judged here.
    provedor->CancelaNFSe();
    // The cancellation is written without prefixes, as the expected text below shows, but the
    // provider's configuration must still hold ns3 and ns4 afterwards. Losing them would change
    // the messages of the calls that follow. The check stands before the branch so that it covers
    // the refused case too.
    EXPECT_EQ(provedor->GetConfigMsgDados().Prefixo, "ns3");
    EXPECT_EQ(provedor->GetConfigMsgDados().PrefixoTipos, "ns4");
    // An expected error means that no message was built, so the checks on the sent text are left
    // out.
    if (*c.erro) {
      ASSERT_GE(r.Erros().Count(), 1);
      EXPECT_EQ(r.Erros()[0]->Codigo, c.erro);
      continue;
    }
    // What was sent, signature included, is schema-valid.
    EXPECT_EQ(Xmllint(r.XmlEnvio(), kXsdGinfes + "servico_cancelar_nfse_envio_v03.xsd"), "");
    const std::string& m = r.XmlEnvio();
    // Searching backwards from position 0 can only match at the start, so this tests the beginning
    // of the message. What follows the tax number varies with the case and is checked separately
    // below.
    EXPECT_EQ(m.rfind("<CancelarNfseEnvio xmlns=\"http://www.ginfes.com.br/servico_cancelar_nfse_envio_v03.xsd\""
                      " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\""
                      " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><Pedido xmlns=\"\">"
                      "<InfPedidoCancelamento xmlns=\"http://www.ginfes.com.br/tipos_v03.xsd\"><IdentificacaoNfse>"
                      "<Numero>31</Numero><Cnpj>11222333000181</Cnpj>",
                      0),
              0u)
        << m;
    EXPECT_NE(m.find(std::string("<CodigoCancelamento>") + c.esperado + "</CodigoCancelamento>"), std::string::npos);
    EXPECT_EQ(m.find("InscricaoMunicipal") != std::string::npos, *c.inscricao != 0);
    // The leading space makes this match an attribute called Id and not the end of a longer name.
    EXPECT_EQ(m.find(" Id=\""), std::string::npos);
  }
  r.Clear();
  r.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  EXPECT_EQ(ErrosDaRespostaNFSe(r), "X108 Número da NFSe não informado.\n");
  // The refusal for a note without a number must leave the prefixes in place as well.
  EXPECT_EQ(provedor->GetConfigMsgDados().Prefixo, "ns3");
}

TEST_F(ProvedoresABRASF, GinfesSimNaoELimitesDoLote) {
  Preparar(TQual::Ginfes);
  // An empty text and "0" both read as no. A text outside the known ones, "9", returns yes but
  // clears ok, so a caller has to look at ok before using the value.
  struct {
    const char* texto;
    TnfseSimNao valor;
    bool ok;
  } casos[] = {{"1", TnfseSimNao::snSim, true}, {"2", TnfseSimNao::snNao, true}, {"0", TnfseSimNao::snNao, true},
               {"", TnfseSimNao::snNao, true},  {"9", TnfseSimNao::snSim, false}};
  for (const auto& c : casos) {
    // Starts with the opposite of the expected result, so a conversion that leaves the flag alone
    // fails the check below.
    bool ok = !c.ok;
    EXPECT_EQ(provedor->StrToSimNao(ok, c.texto), c.valor) << c.texto;
    EXPECT_EQ(ok, c.ok) << c.texto;
  }
  EXPECT_EQ(provedor->SimNaoToStr(TnfseSimNao::snNao), "2");

  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  // The batch modes this family does not send, a missing or unsafe batch
  // number and an empty list: refused before anything is sent.
  struct {
    TmodoEnvio modo;
    const char* lote;
    int notas;
    const char* erros;
  } lotes[] = {
      {TmodoEnvio::meLoteSincrono, "1", 1, "X001 Serviço não implementado pelo Provedor.\n"},
      {TmodoEnvio::meUnitario, "1", 1, "X001 Serviço não implementado pelo Provedor.\n"},
      {TmodoEnvio::meAutomatico, "", 1, "X111 Número do Lote não informado.\n"},
      {TmodoEnvio::meAutomatico, "../7", 1, "X111 Número do Lote não informado.\n"},
      {TmodoEnvio::meAutomatico, "7", 0,
       "X002 Nenhum RPS adicionado ao componente.\n"
       "X005 Conjunto de RPS transmitidos (mínimo de 1 RPS). Quantidade atual: 0\n"},
  };
  // The response is not cleared between the cases, yet the whole error text is compared: each
  // Emite has to start with an empty list of errors. An empty list of notes yields two errors, in
  // the order given.
  for (const auto& l : lotes) {
    SCOPED_TRACE(l.lote);
    nfse.NotasFiscais().Clear();
    for (int i = 0; i < l.notas; ++i) PreencherRpsComponente(nfse.NotasFiscais().New().NFSe(), "5");
    // Mode and batch number are set again in each round, so a case does not depend on the values
    // left by the one before.
    e.ModoEnvio = l.modo;
    e.Lote = l.lote;
    provedor->Emite();
    EXPECT_EQ(ErrosDaRespostaNFSe(e), l.erros);
    EXPECT_FALSE(e.Sucesso);
  }
  nfse.NotasFiscais().Clear();
  // One RPS more than the maximum of 50, numbered 1 to 51.
  for (int i = 0; i < 51; ++i) PreencherRpsComponente(nfse.NotasFiscais().New().NFSe(), std::to_string(i + 1).c_str());
  e.ModoEnvio = TmodoEnvio::meAutomatico;
  e.Lote = "8";
  provedor->Emite();
  EXPECT_EQ(ErrosDaRespostaNFSe(e), "X003 Conjunto de RPS transmitidos (máximo de 50 RPS) excedido. Quantidade atual: 51\n");
  // Covers the whole test: the five refused cases and the batch that was too large left no request
  // in the log.
  EXPECT_TRUE(Pedidos("ginfes").empty());
}

TEST_F(ProvedoresABRASF, GinfesFalhasDoServicoViramErrosDaRodada) {
  Preparar(TQual::Ginfes);
  TNFSeConsultaSituacaoResponse& r = nfse.WebService().ConsultaSituacao;
  r.Protocolo = "1";
  // In this mode the server answers with a SOAP fault. The call does not raise; the fault's text
  // becomes the description of a single X999 error.
  Falhar("ginfes", "ConsultarSituacaoLoteRps", "fault");
  provedor->ConsultaSituacao();
  ASSERT_EQ(r.Erros().Count(), 1);
  EXPECT_EQ(r.Erros()[0]->Codigo, "X999");
  EXPECT_NE(r.Erros()[0]->Descricao.find("Servico indisponivel"), std::string::npos) << r.Erros()[0]->Descricao;
  // An empty reply is the client base's failure.
  Falhar("ginfes", "ConsultarSituacaoLoteRps", "vazio");
  provedor->ConsultaSituacao();
  // The count is still one although the test did not clear the response, so the error of the first
  // round was dropped when the second began.
  ASSERT_EQ(r.Erros().Count(), 1);
  EXPECT_EQ(r.Erros()[0]->Codigo, "X999");
  EXPECT_NE(r.Erros()[0]->Descricao.find("WebService retornou um XML vazio."), std::string::npos);
}

// ======== ISSFortaleza ========

TEST_F(ProvedoresABRASF, ISSFortalezaCancelaSoComONumeroELeOProprioRetorno) {
  Preparar(TQual::ISSFortaleza);
  Notas({"301"});
  TWebServices& ws = nfse.WebService();
  ws.Emite.Lote = "5";
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);

  TNFSeCancelaNFSeResponse& c = ws.CancelaNFSe;
  // Just the number is given. Unlike Ginfes, which refuses a cancellation without a code with
  // X109, this system's message has no place for one.
  c.InfCancelamento().NumeroNFSe = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
  // Signed after it was built: the signature closes the message.
  EXPECT_EQ(c.XmlEnvio().rfind(
                "<ns3:CancelarNfseEnvio xmlns:ns3=\"http://www.ginfes.com.br/servico_cancelar_nfse_envio\""
                " xmlns:ns4=\"http://www.ginfes.com.br/tipos\"><ns3:Prestador><ns4:Cnpj>11222333000181</ns4:Cnpj>"
                "<ns4:InscricaoMunicipal>12345</ns4:InscricaoMunicipal></ns3:Prestador>"
                "<ns3:NumeroNfse>1</ns3:NumeroNfse><Signature ",
                0),
            0u)
      << c.XmlEnvio();
  EXPECT_EQ(c.RetCancelamento().Sucesso, "true");
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn", c.RetCancelamento().DataHora), "2026-12-29 11:00");

  const auto pedidos = Pedidos("ginfes");
  ASSERT_EQ(pedidos.size(), 2u);
  // The same server logs this system under other names: version 4 of the operation, with arguments
  // named Cabecalho and EnviarLoteRpsEnvio where Ginfes has arg0 and arg1.
  EXPECT_EQ(pedidos[0]["operacao"], "RecepcionarLoteRpsV4");
  EXPECT_EQ(pedidos[0]["argumentos"], (nlohmann::json{"Cabecalho", "EnviarLoteRpsEnvio"}));
  EXPECT_EQ(pedidos[0]["valido"], true) << pedidos[0]["erro_xsd"];
  EXPECT_EQ(pedidos[0]["assinado"], true) << pedidos[0]["erro_assinatura"];
  EXPECT_EQ(pedidos[0]["ns_operacao"], std::string(kNameSpaceISSFortaleza));
  // No header with the cancellation.
  EXPECT_EQ(pedidos[1]["operacao"], "CancelarNfse");
  EXPECT_EQ(pedidos[1]["argumentos"], (nlohmann::json{"CancelarNfseEnvio"}));
  EXPECT_EQ(pedidos[1]["assinado"], true) << pedidos[1]["erro_assinatura"];

  // Clearing removes the number as well, which is the one thing this cancellation asks of the
  // caller.
  c.Clear();
  provedor->CancelaNFSe();
  EXPECT_EQ(ErrosDaRespostaNFSe(c), "X108 Número da NFSe não informado.\n");
}

TEST_F(ProvedoresABRASF, ISSFortalezaUsaOMesmoNameSpaceEmHomologacao) {
  Preparar(TQual::ISSFortaleza, true);
  nfse.WebService().ConsultaSituacao.Protocolo = "1";
  provedor->ConsultaSituacao();
  const auto pedidos = Pedidos("ginfes");
  ASSERT_EQ(pedidos.size(), 1u);
  // The address changes with the environment while the namespace below stays that of production.
  // For Ginfes both of them change.
  EXPECT_EQ(pedidos[0]["caminho"], "/nfse/ginfes/fortaleza/hom");
  // Version 3 for the situation, where the other operations are 4.
  EXPECT_EQ(pedidos[0]["operacao"], "ConsultarSituacaoLoteRpsV3");
  EXPECT_EQ(pedidos[0]["ns_operacao"], std::string(kNameSpaceISSFortaleza));
  EXPECT_EQ(pedidos[0]["valido"], true) << pedidos[0]["erro_xsd"];
}

// ======== the table client ========

struct CasoLimpeza {
  TQual qual;
  const char* bruto;
  const char* limpo;
};

// Runs the clean-up on raw replies without sending a request. The SOAP envelope and body are put
// around each reply here and must be gone from the result. Ginfes and ISSFortaleza answers are
// compared without line breaks or prefixes, whereas GestaoISS keeps the prefix on its outer
// element.
TEST_F(ProvedoresABRASF, CadeiaDeLimpezaDoRetornoDeCadaSistema) {
  const std::string env = "<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/soap/envelope/\"><s:Body>";
  const std::string fim = "</s:Body></s:Envelope>";
  const CasoLimpeza casos[] = {
      // Ginfes: the RPS query's answer renamed only inside its own reply.
      {TQual::Ginfes,
       "<ns1:ConsultarNfsePorRpsV3Response xmlns:ns1=\"urn:g\"><return>&lt;?xml version=\"1.0\"?&gt;"
       "&lt;ns3:ConsultarNfseResposta xmlns:ns3=\"urn:r\"&gt;&lt;ns3:X&gt;1&lt;/ns3:X&gt;"
       "&lt;/ns3:ConsultarNfseResposta&gt;</return></ns1:ConsultarNfsePorRpsV3Response>",
       "<ConsultarNfsePorRpsV3Response xmlns:ns1=\"urn:g\"><return><ConsultarNfseRpsResposta xmlns:ns3=\"urn:r\">"
       "<X>1</X></ConsultarNfseRpsResposta></return></ConsultarNfsePorRpsV3Response>"},
      {TQual::Ginfes,
       "<ns1:ConsultarNfseV3Response xmlns:ns1=\"urn:g\"><return>&lt;ns3:ConsultarNfseResposta xmlns:ns3=\"urn:r\"/&gt;"
       "</return></ns1:ConsultarNfseV3Response>",
       "<ConsultarNfseV3Response xmlns:ns1=\"urn:g\"><return><ConsultarNfseResposta xmlns:ns3=\"urn:r\"/>"
       "</return></ConsultarNfseV3Response>"},
      // ISSFortaleza: a tag escaped twice keeps its name between brackets.
      {TQual::ISSFortaleza, "<R>\n  <M>a &amp;lt;b&amp;gt; c</M>\n</R>", "<R><M>a [b] c</M></R>"},
      // GestaoISS: decoded, declaration and blanks gone, "<br>" read as ";".
      {TQual::GestaoISS,
       "<o:X xmlns:o=\"urn:o\"><outputXML>&lt;?xml version=\"1.0\"?&gt;\n&lt;R&gt;\n  &lt;M&gt;a&lt;br&gt;b&lt;/M&gt;"
       "&lt;/R&gt;</outputXML></o:X>",
       "<o:X xmlns:o=\"urn:o\"><outputXML><R><M>a;b</M></R></outputXML></o:X>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.bruto);
    // A new setup for each case, since the system changes from one to the next and provedor must
    // point at the matching class.
    Preparar(c.qual);
    // The client is made for the batch query even where the reply is that of the RPS query. The
    // renaming therefore depends on the element found in the reply and not on the operation the
    // client was made for.
    auto cliente = provedor->CriarServiceClient(TMetodo::tmConsultarLote);
    EXPECT_EQ(cliente->TratarXmlRetornado(env + c.bruto + fim), c.limpo);
  }
}

// One row of an operation table and the body it must produce.
struct CasoCorpo {
  TOperacaoSoap op;
  const char* corpo;
};

// Checks how the fields of a row shape the body. The suffix is joined to the operation's name.
// With NoEnvelope the operation element carries no declaration, otherwise it declares its prefix
// with the given namespace, and without a prefix it declares nothing. A row with no header
// argument leaves the header out. The default form escapes the message, while CDATA and Inline
// insert it as it is.
TEST(ClienteTabela, CorpoDaOperacaoPorFormaDaMensagemEDoNameSpace) {
  const CasoCorpo casos[] = {
      {{.Metodo = TMetodo::tmRecepcionar, .Operacao = "Op", .Sufixo = "Request", .Prefixo = "nfse",
        .NameSpace = TLocalNameSpace::NoEnvelope, .ArgCabecalho = "nfseCabecMsg", .ArgMensagem = "nfseDadosMsg"},
       // The angle brackets and the ampersand are escaped: the receiver
       // reads the text back as it was sent.
       "<nfse:OpRequest><nfseCabecMsg>&lt;c a=\"1\"&gt;&amp;&lt;/c&gt;</nfseCabecMsg>"
       "<nfseDadosMsg>&lt;m/&gt;</nfseDadosMsg></nfse:OpRequest>"},
      {{.Metodo = TMetodo::tmRecepcionar, .Operacao = "Op", .Prefixo = "ns1", .ArgCabecalho = "arg0",
        .ArgMensagem = "arg1", .Forma = TFormaMensagem::CDATA},
       "<ns1:Op xmlns:ns1=\"urn:s\"><arg0><![CDATA[<c a=\"1\">&</c>]]></arg0><arg1><![CDATA[<m/>]]></arg1></ns1:Op>"},
      {{.Metodo = TMetodo::tmRecepcionar, .Operacao = "Op", .ArgMensagem = "xml", .Forma = TFormaMensagem::Inline},
       "<Op><xml><m/></xml></Op>"},
      // The header in a form of its own.
      {{.Metodo = TMetodo::tmRecepcionar, .Operacao = "Op", .ArgCabecalho = "cab", .ArgMensagem = "xml",
        .Forma = TFormaMensagem::CDATA, .FormaCabecalho = TFormaCabecalho::Inline},
       "<Op><cab><c a=\"1\">&</c></cab><xml><![CDATA[<m/>]]></xml></Op>"},
  };
  for (const auto& c : casos) EXPECT_EQ(CorpoOperacao(c.op, "urn:s", "<c a=\"1\">&</c>", "<m/>"), c.corpo);
}

// ======== GestaoISS ========

TEST_F(ProvedoresABRASF, GestaoISSEmitePorModoComOCabecalho202EAsMensagensValidas) {
  Preparar(TQual::GestaoISS);
  // Header and data both carry 2.02 here. The family's own header says 2.00, so this shows that
  // GestaoISS builds it again for its version.
  EXPECT_EQ(provedor->GetConfigMsgDados().Cabecalho,
            "<cabecalho versao=\"2.02\" xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><versaoDados>2.02</versaoDados>"
            "</cabecalho>");
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  // The last column counts the notes that come back with the answer itself: two for the
  // synchronous batch, none for the asynchronous one, whose notes come later by protocol, and one
  // for the unitary call. Automatic means synchronous here, while in Ginfes it means asynchronous.
  struct {
    TmodoEnvio modo;
    const char* operacao;
    int notas;
  } casos[] = {{TmodoEnvio::meAutomatico, "RecepcionarLoteRpsSincrono", 2},
               {TmodoEnvio::meLoteAssincrono, "RecepcionarLoteRps", 0},
               {TmodoEnvio::meUnitario, "GerarNfse", 1}};
  // Counts on across the modes so that no RPS number is sent twice: 401 and 402, then 403 and 404,
  // then 405.
  int rps = 400;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.operacao);
    nfse.NotasFiscais().Clear();
    PreencherRpsComponente(nfse.NotasFiscais().New().NFSe(), std::to_string(++rps));
    // The batch modes get a second RPS, so that a batch has two RPS signatures and its own. The
    // unitary mode carries exactly one.
    if (c.modo != TmodoEnvio::meUnitario) PreencherRpsComponente(nfse.NotasFiscais().New().NFSe(), std::to_string(++rps));
    e.ModoEnvio = c.modo;
    e.Lote = "12";
    provedor->Emite();
    ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
    EXPECT_EQ(e.Resumos().Count(), c.notas);
    const auto p = Pedidos("abrasf2").back();
    EXPECT_EQ(p["operacao"], c.operacao);
    EXPECT_EQ(p["soapaction"], std::string("http://nfse.abrasf.org.br/") + c.operacao);
    EXPECT_EQ(p["elemento"], std::string("{http://nfse.abrasf.org.br}") + c.operacao + "Request");
    // The whole list is compared, so one more declaration on the envelope would fail as well as
    // one too few.
    EXPECT_EQ(p["declaracoes"], (nlohmann::json{"xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\"",
                                                "xmlns:nfse=\"http://nfse.abrasf.org.br\""}));
    EXPECT_EQ(p["cabecalho_valido"], true);
    EXPECT_EQ(p["valido"], true) << p["erro_xsd"] << p["mensagem"];
    EXPECT_EQ(p["assinado"], true) << p["erro_assinatura"];
    // Each RPS signed, and the batch; the unitary message is not signed
    // itself, its RPS is.
    const std::string m = p["mensagem"];
    size_t assinaturas = 0;
    // The space after the name keeps SignatureValue and SignatureMethod out of the count. The
    // search goes on one character after each match.
    for (size_t k = m.find("<Signature "); k != std::string::npos; k = m.find("<Signature ", k + 1)) ++assinaturas;
    EXPECT_EQ(assinaturas, c.modo == TmodoEnvio::meUnitario ? 1u : 3u);
  }
  // The last round was the unitary one, which left a single note in the list, and its answer
  // confirmed it.
  ASSERT_EQ(nfse.NotasFiscais().Count(), 1);
  EXPECT_TRUE(nfse.NotasFiscais().Items(0).Confirmada);
}

TEST_F(ProvedoresABRASF, GestaoISSConsultasCancelamentoSubstituicaoEAlertas) {
  Preparar(TQual::GestaoISS);
  Notas({"501"});
  TWebServices& ws = nfse.WebService();
  ws.Emite.Lote = "3";
  // The server accepts the batch but adds a message. It has to arrive as an alert and must not
  // turn the successful emission into a failure.
  Falhar("abrasf2", "RecepcionarLoteRpsSincrono", "alerta");
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  ASSERT_EQ(ws.Emite.Alertas().Count(), 1);
  EXPECT_EQ(ws.Emite.Alertas()[0]->Codigo, "L000");
  // The synchronous answer brings the note's number directly. The queries, the substitution and
  // the comparisons below build on it, so an empty one stops the test.
  const std::string numero = ws.Emite.NumeroNota;
  ASSERT_FALSE(numero.empty());

  TNFSeConsultaNFSeResponse& q = ws.ConsultaNFSe;
  // Each kind of query has a method and an operation of its own, and the provider records the
  // method it chose in the response.
  struct {
    TtpConsulta tipo;
    TMetodo metodo;
    const char* operacao;
  } consultas[] = {{TtpConsulta::tcPorFaixa, TMetodo::tmConsultarNFSePorFaixa, "ConsultarNfsePorFaixa"},
                   {TtpConsulta::tcServicoPrestado, TMetodo::tmConsultarNFSeServicoPrestado,
                    "ConsultarNfseServicoPrestado"},
                   {TtpConsulta::tcServicoTomado, TMetodo::tmConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado"}};
  for (const auto& c : consultas) {
    SCOPED_TRACE(c.operacao);
    q.Clear();
    q.InfConsultaNFSe().tpConsulta = c.tipo;
    q.InfConsultaNFSe().NumeroIniNFSe = numero;
    q.InfConsultaNFSe().NumeroFinNFSe = numero;
    // The period covers the whole of December 2026, the month in which the server dates its notes.
    // The same number is given as first and last of the range.
    q.InfConsultaNFSe().DataInicial = vero::rtl::EncodeDate(2026, 12, 1);
    q.InfConsultaNFSe().DataFinal = vero::rtl::EncodeDate(2026, 12, 31);
    provedor->ConsultaNFSe();
    EXPECT_TRUE(q.Sucesso) << ErrosDaRespostaNFSe(q);
    EXPECT_EQ(q.Metodo, c.metodo);
    const auto p = Pedidos("abrasf2").back();
    EXPECT_EQ(p["operacao"], c.operacao);
    EXPECT_EQ(p["valido"], true) << p["erro_xsd"] << p["mensagem"];
  }
  // A query by key is not offered by this system and is refused with an error entry, not with an
  // exception.
  q.Clear();
  q.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorChave;
  provedor->ConsultaNFSe();
  EXPECT_EQ(ErrosDaRespostaNFSe(q), "X001 Serviço não implementado pelo Provedor.\n");

  ws.ConsultaNFSeporRps.NumRPS = "501";
  ws.ConsultaNFSeporRps.Serie = "A1";
  provedor->ConsultaNFSeporRps();
  EXPECT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, numero);

  // The substitution cancels the note and issues the new RPS; both
  // requests are signed and valid inside it.
  Notas({"502"});
  TNFSeSubstituiNFSeResponse& s = ws.SubstituiNFSe;
  // The cancellation part names the note to be replaced, while the new RPS comes from the list of
  // notes.
  s.InfCancelamento().NumeroNFSe = numero;
  s.InfCancelamento().CodCancelamento = "1";
  provedor->SubstituiNFSe();
  ASSERT_TRUE(s.Sucesso) << ErrosDaRespostaNFSe(s);
  EXPECT_EQ(s.NumNotaSubstituida, numero);
  EXPECT_FALSE(s.NumNotaSubstituidora.empty());
  // The cancellation request inside the substitution is also kept by itself in the response.
  EXPECT_NE(s.PedCanc.find("InfPedidoCancelamento"), std::string::npos);
  auto p = Pedidos("abrasf2").back();
  EXPECT_EQ(p["operacao"], "SubstituirNfse");
  EXPECT_EQ(p["valido"], true) << p["erro_xsd"] << p["mensagem"];
  EXPECT_EQ(p["assinado"], true) << p["erro_assinatura"];

  // The substituted note now answers with its substitution.
  ws.ConsultaNFSeporRps.NumRPS = "501";
  // The series is not set again here; the query relies on the A1 given for the same RPS further
  // up.
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(ws.ConsultaNFSeporRps.DescSituacao, "Nota Substituida");
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumNotaSubstituidora, s.NumNotaSubstituidora);
  EXPECT_TRUE(ws.ConsultaNFSeporRps.SucessoCanc);

  TNFSeCancelaNFSeResponse& c = ws.CancelaNFSe;
  // The first note is already cancelled by the substitution, so it is the new note that is
  // cancelled here.
  c.InfCancelamento().NumeroNFSe = s.NumNotaSubstituidora;
  c.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(c.Sucesso) << ErrosDaRespostaNFSe(c);
  EXPECT_TRUE(c.SucessoCanc);
  EXPECT_EQ(c.DescSituacao, "Nota Cancelada");
  p = Pedidos("abrasf2").back();
  EXPECT_EQ(p["valido"], true) << p["erro_xsd"] << p["mensagem"];
  EXPECT_EQ(p["assinado"], true) << p["erro_assinatura"];
}

// The text of the first element of that local name, as xmllint reads it;
// "(mal formado)" when the text is not well-formed XML.
std::string TextoLido(const std::string& xml, const std::string& elemento) {
  vero::testsupport::TToolSandbox dir("nfse-escape");
  dir.Write("m.xml", xml);
  // The parentheses make [1] mean the first match in the whole document. Without them it would
  // select the first such child of each parent. An element that does not exist reads as an empty
  // text, which the tests notice because the values they expect are not empty.
  const auto r = dir.Run("xmllint --xpath \"string((//*[local-name()='" + elemento + "'])[1])\" m.xml 2>&1");
  if (r.exitCode != 0) return "(mal formado)";
  // xmllint ends its output with a line break. Just that one is removed, so a break belonging to
  // the value itself stays visible.
  return r.output.ends_with('\n') ? r.output.substr(0, r.output.size() - 1) : r.output;
}

// A caller's number or series holding markup arrives as text: the element
// of the message built, and of what the stand-in received, reads back as
// the value itself.
struct TProvedorHostil {
  TQual qual;
  const char* rota;
  const char* numeroCancelado;  // the element the cancelled number goes in
};

// Takes the setup from the fixture and the system from the parameter, so the same test body runs
// once for each of the three systems.
class ValoresDoChamador : public ProvedoresABRASF, public ::testing::WithParamInterface<TProvedorHostil> {};

TEST_P(ValoresDoChamador, ChegamComoTextoNaMensagem) {
  // Holds a quote, an ampersand and an opening tag, which would spoil the XML if written raw, and
  // "]]>", which would end a CDATA section too early.
  const std::string hostil = "7\"&<b>]]>";
  {
    const TProvedorHostil& pv = GetParam();
    Preparar(pv.qual);
    TWebServices& ws = nfse.WebService();
    struct TValor {
      std::string elemento, valor;
    };
    struct {
      const char* operacao;
      // Each entry fills in the input, makes the call and returns its response, so the checks in
      // the loop are shared. The lambdas state the reference return type because a deduced one
      // would be a copy of the response.
      std::function<TNFSeWebserviceResponse&()> chamar;
      std::vector<TValor> valores;
    } operacoes[] = {
        {"CancelaNFSe",
         [&]() -> TNFSeWebserviceResponse& {
           ws.CancelaNFSe.Clear();
           ws.CancelaNFSe.InfCancelamento().NumeroNFSe = hostil;
           ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
           provedor->CancelaNFSe();
           return ws.CancelaNFSe;
         },
         {{pv.numeroCancelado, hostil}}},
        {"ConsultaNFSeporRps",
         [&]() -> TNFSeWebserviceResponse& {
           ws.ConsultaNFSeporRps.Clear();
           ws.ConsultaNFSeporRps.NumRPS = hostil;
           ws.ConsultaNFSeporRps.Serie = "S<" + hostil;
           provedor->ConsultaNFSeporRps();
           return ws.ConsultaNFSeporRps;
         },
         {{"Numero", hostil}, {"Serie", "S<" + hostil}}},
    };
    for (auto& op : operacoes) {
      SCOPED_TRACE(op.operacao);
      // Taken before the call so that the checks can tell whether the call added no request or
      // exactly one.
      const std::size_t antes = Pedidos(pv.rota).size();
      TNFSeWebserviceResponse& r = op.chamar();
      const std::string enviado = r.XmlEnvio();
      ASSERT_FALSE(enviado.empty()) << ErrosDaRespostaNFSe(r);
      // The value is read back by an XML parser and not searched for as text, so it does not
      // matter which way of escaping was used.
      for (const auto& v : op.valores) EXPECT_EQ(TextoLido(enviado, v.elemento), v.valor) << v.elemento;
      if (pv.qual == TQual::GestaoISS) {
        // Its schema check reads the message first and refuses a value of
        // an element, read as text (not a message it cannot parse); nothing
        // is sent.
        ASSERT_EQ(r.Erros().Count(), 1);
        EXPECT_EQ(r.Erros()[0]->Codigo, "X800");
        EXPECT_NE(r.Erros()[0]->Descricao.find("Element '{http://www.abrasf.org.br/nfse.xsd}"), std::string::npos)
            << ErrosDaRespostaNFSe(r);
        EXPECT_EQ(Pedidos(pv.rota).size(), antes);
        continue;
      }
      // For the other two systems the message does go out, and the server's copy is read back in
      // the same way. This covers the second layer of escaping, that of the message inside the
      // SOAP body.
      const auto pedidos = Pedidos(pv.rota);
      ASSERT_EQ(pedidos.size(), antes + 1) << ErrosDaRespostaNFSe(r);
      const std::string recebido = pedidos.back()["mensagem"].get<std::string>();
      for (const auto& v : op.valores) EXPECT_EQ(TextoLido(recebido, v.elemento), v.valor) << v.elemento;
    }
  }
}

// ISSFortaleza writes the cancelled number in NumeroNfse, the others in Numero, and it shares the
// "ginfes" log. The function at the end gives the tests readable names, which may contain only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Provedores, ValoresDoChamador,
                         ::testing::Values(TProvedorHostil{TQual::Ginfes, "ginfes", "Numero"},
                                           TProvedorHostil{TQual::ISSFortaleza, "ginfes", "NumeroNfse"},
                                           TProvedorHostil{TQual::GestaoISS, "abrasf2", "Numero"}),
                         [](const auto& i) {
                           return std::string(i.param.qual == TQual::Ginfes         ? "Ginfes"
                                              : i.param.qual == TQual::ISSFortaleza ? "ISSFortaleza"
                                                                                    : "GestaoISS");
                         });

// The component's clock is the NFS-e code's "now": the dates an INI leaves
// out, the folders of the saved files and the names of the saved messages.
TEST_F(ProvedoresABRASF, ORelogioDoComponenteDaOAgoraDasDatasEDosArquivos) {
  Preparar(TQual::Ginfes);
  // Every part of the time has a value of its own, from 31 for the year to 6 for the second, so a
  // swapped day and month or minute and second would show in the names checked below.
  const vero::rtl::TDateTime fixo = vero::rtl::EncodeDateTime(2031, 2, 3, 4, 5, 6, 0);
  nfse.Relogio = [fixo] { return fixo; };

  TNFSe lida;
  // The instalment has a number and a value but no due date. The reader fills it with the day of
  // the component's clock, without the time.
  ASSERT_TRUE(provedor->LerIni("[Parcelas01]\r\nParcela=1\r\nValor=10\r\n", lida));
  ASSERT_EQ(lida.CondicaoPagamento.Parcelas.Count(), 1);
  EXPECT_EQ(lida.CondicaoPagamento.Parcelas[0]->DataVencimento, vero::rtl::EncodeDate(2031, 2, 3));

  auto& arq = nfse.Configuracoes().Arquivos();
  arq.SetSepararPorMes(true);
  arq.SetSepararPorDia(true);
  // With this off, the folder follows the clock and not the emission date of the note, which gives
  // "/203102/03/" for the fixed time.
  arq.SetEmissaoPathNFSe(false);
  Notas({"9"});
  // This local name hides the fixture's folder of the same name, which is why the lines below
  // write this->pasta.
  const std::string pasta = nfse.NotasFiscais().Items(0).CalcularPathArquivo();
  EXPECT_NE(pasta.find("/203102/03/"), std::string::npos) << pasta;

  // The messages saved around a call are named by the fixed time.
  nfse.Configuracoes().Geral().SetSalvar(true);
  nfse.Configuracoes().WebServices().SetSalvar(true);
  nfse.Configuracoes().Arquivos().SetPathSalvar(this->pasta.Path("salvos"));
  nfse.WebService().ConsultaSituacao.Protocolo = "77";
  provedor->ConsultaSituacao();
  std::vector<std::string> nomes;
  // The search goes through subfolders because separation by month and day is still switched on.
  for (const auto& e : std::filesystem::recursive_directory_iterator(this->pasta.Path("salvos")))
    if (e.is_regular_file()) nomes.push_back(e.path().filename().string());
  // Without this check the loop below would pass on an empty folder and prove nothing.
  ASSERT_FALSE(nomes.empty());
  for (const auto& n : nomes) EXPECT_EQ(n.rfind("20310203040506-", 0), 0u) << n;
}

TEST_F(ProvedoresABRASF, SemEnderecoDoServicoARodadaLevantaSemEnviar) {
  Preparar(TQual::GestaoISS, false, false);
  Notas({"601"});
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  e.ModoEnvio = TmodoEnvio::meUnitario;
  // A city without an address raises an exception, unlike the failures of the service, which
  // become entries in the response. The text is the one for production, the environment chosen
  // above, and the empty log shows that it happens before sending.
  EXPECT_EQ(Mensagem([&] { provedor->Emite(); }), err_sem_url_pro);
  EXPECT_TRUE(Pedidos("abrasf2").empty());
}

// ======== factory and base helpers ========

TEST(ProvedoresABRASFFabrica, AFabricaCriaAsClassesRegistradas) {
  TVozuNFSeX c;
  // The manager returns an object even for a version the class does not serve: GestaoISS with 1.00
  // is created, and VersaoSuportada then says no. A caller has to ask before using it.
  struct {
    TnfseProvedor provedor;
    TVersaoNFSe versao;
    bool serve;
  } casos[] = {{TnfseProvedor::proGinfes, TVersaoNFSe::ve100, true},
               {TnfseProvedor::proISSFortaleza, TVersaoNFSe::ve100, true},
               {TnfseProvedor::proGestaoISS, TVersaoNFSe::ve202, true},
               {TnfseProvedor::proGestaoISS, TVersaoNFSe::ve100, false}};
  for (const auto& k : casos) {
    auto p = TVozuNFSeXProviderManager::GetProvider(c, k.provedor, k.versao, false);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->VersaoSuportada(k.versao), k.serve);
  }
}

TEST_F(ProvedoresABRASF, AjudantesDoProvedorBase) {
  Preparar(TQual::GestaoISS);
  // The helper returns a whole attribute with a leading space, so a message can join it directly
  // to a tag name. When the attribute's name is empty, as further down, it returns nothing and the
  // tag stays well formed.
  EXPECT_EQ(provedor->DefinirIDLote("12"), " Id=\"Lote_12\"");
  // The three parts are joined without a separator: "111", "22" and "3" become 111223.
  EXPECT_EQ(provedor->DefinirIDCancelamento("111", "22", "3"), " Id=\"Canc_111223\"");
  // Punctuation is removed first and the length then decides the element: 14 digits make a Cnpj
  // and 11 a Cpf. An empty value gives no element at all.
  EXPECT_EQ(provedor->GetCpfCnpj("11.222.333/0001-81", "t:"), "<t:Cnpj>11222333000181</t:Cnpj>");
  EXPECT_EQ(provedor->GetCpfCnpj("123.456.789-09", ""), "<Cpf>12345678909</Cpf>");
  EXPECT_EQ(provedor->GetCpfCnpj("", ""), "");
  // The municipal registration keeps its punctuation, unlike the tax numbers above.
  EXPECT_EQ(provedor->GetInscMunic("12-3", "t:"), "<t:InscricaoMunicipal>12-3</t:InscricaoMunicipal>");
  EXPECT_EQ(provedor->GetInscMunic("", "t:"), "");
  // The opening tag loses its attributes, the namespace as well as the version, because the RPS
  // goes into a batch that has a declaration of its own. The content is left alone.
  EXPECT_EQ(provedor->PrepararRpsParaLote("<Rps xmlns=\"urn:x\" versao=\"1\"><a/></Rps>"), "<Rps><a/></Rps>");
  // With a prefix for the types configured, the tag to be cut carries that prefix, so "<tc:Rps
  // xmlns:tc=...>" becomes "<tc:Rps>".
  provedor->GetConfigMsgDados().PrefixoTipos = "tc";
  EXPECT_EQ(provedor->PrepararRpsParaLote("<tc:Rps xmlns:tc=\"urn:x\"><a/></tc:Rps>"), "<tc:Rps><a/></tc:Rps>");
  provedor->GetConfigGeral().NomeAtributoId.clear();
  EXPECT_EQ(provedor->DefinirIDLote("12"), "");
  EXPECT_EQ(provedor->DefinirIDCancelamento("1", "2", "3"), "");
  for (const char* nome : {"a/b", "a\\b", "..", "a?b", "a#b", "a%b", ""})
    EXPECT_FALSE(TVozuNFSeXProvider::NomeDeArquivoSeguro(nome)) << nome;
  EXPECT_TRUE(TVozuNFSeXProvider::NomeDeArquivoSeguro("2026-0001"));
}

// ======== more of the families ========

TEST_F(ProvedoresABRASF, GinfesConsultaNFSePorNumeroEPeriodoEMostraOCancelamento) {
  Preparar(TQual::Ginfes);
  Notas({"701"});
  TWebServices& ws = nfse.WebService();
  ws.Emite.Lote = "9";
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  // The emission was asynchronous, so the note's number is first known from the batch query.
  ws.ConsultaLoteRps.Protocolo = ws.Emite.Protocolo;
  provedor->ConsultaLoteRps();
  const std::string numero = ws.ConsultaLoteRps.NumeroNota;
  // The note is cancelled before the queries so that both of them have to report the cancellation
  // along with the note.
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = numero;
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);

  TNFSeConsultaNFSeResponse& q = ws.ConsultaNFSe;
  // In Ginfes both kinds go through the same operation, and they differ in the element written to
  // the message: the note's number or the period of emission.
  struct {
    TtpConsulta tipo;
    const char* elemento;
  } casos[] = {{TtpConsulta::tcPorNumero, "<ns3:NumeroNfse>"}, {TtpConsulta::tcPorPeriodo, "<ns3:PeriodoEmissao>"}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.elemento);
    q.Clear();
    q.InfConsultaNFSe().tpConsulta = c.tipo;
    // Number and period lead to different elements, so the number is given only to the query that
    // uses it. The dates and the customer are set for both.
    if (c.tipo == TtpConsulta::tcPorNumero) q.InfConsultaNFSe().NumeroIniNFSe = numero;
    q.InfConsultaNFSe().DataInicial = vero::rtl::EncodeDate(2026, 12, 1);
    q.InfConsultaNFSe().DataFinal = vero::rtl::EncodeDate(2026, 12, 31);
    q.InfConsultaNFSe().CNPJTomador = "44555666000199";
    provedor->ConsultaNFSe();
    ASSERT_TRUE(q.Sucesso) << ErrosDaRespostaNFSe(q);
    EXPECT_EQ(q.Metodo, TMetodo::tmConsultarNFSe);
    EXPECT_EQ(q.DescSituacao, "Nota Cancelada");
    EXPECT_TRUE(q.SucessoCanc);
    const auto p = Pedidos("ginfes").back();
    EXPECT_EQ(p["operacao"], "ConsultarNfseV3");
    EXPECT_EQ(p["valido"], true) << p["erro_xsd"] << p["mensagem"];
    EXPECT_EQ(p["assinado"], true) << p["erro_assinatura"];
    EXPECT_NE(p["mensagem"].get<std::string>().find(c.elemento), std::string::npos);
    EXPECT_NE(p["mensagem"].get<std::string>().find("<ns4:Cnpj>44555666000199</ns4:Cnpj>"), std::string::npos);
  }
  // These five kinds are refused with an error entry, and the unchanged count shows that none of
  // them reached the server.
  const size_t antes = Pedidos("ginfes").size();
  for (TtpConsulta t : {TtpConsulta::tcPorFaixa, TtpConsulta::tcServicoPrestado, TtpConsulta::tcServicoTomado,
                        TtpConsulta::tcPorCodigoVerificacao, TtpConsulta::tcPorChave}) {
    q.Clear();
    q.InfConsultaNFSe().tpConsulta = t;
    provedor->ConsultaNFSe();
    EXPECT_EQ(ErrosDaRespostaNFSe(q), "X001 Serviço não implementado pelo Provedor.\n");
  }
  EXPECT_EQ(Pedidos("ginfes").size(), antes);
}

// The family steps a test reaches directly.
class TGinfesAberto : public TVozuNFSeProviderGinfes {
 public:
  using TVozuNFSeProviderGinfes::TVozuNFSeProviderGinfes;
  using TVozuNFSeProviderGinfes::LerNfseCancelamento;
  using TVozuNFSeProviderGinfes::ProcessarMensagemErros;
};

// An answer and the text of the errors that must be read from it.
struct CasoMensagens {
  std::string resposta;
  const char* erros;
};

// Reads errors from small documents, with no server and no city configured. The list may go by any
// of three names, and a message is also found directly under the root or under its tc name. The
// expected text shows code and message but not the correction.
TEST(ProvedoresABRASFv1, MensagensDeErroPelosNomesDaFamilia) {
  TVozuNFSeX c;
  auto p = TVozuNFSeXProvider::Criar<TGinfesAberto>(&c);
  const std::string m = "<MensagemRetorno><Codigo>E1</Codigo><Mensagem>um</Mensagem><Correcao>c</Correcao>"
                        "</MensagemRetorno>";
  const CasoMensagens casos[] = {
      {"<R><ListaMensagemRetorno>" + m + "</ListaMensagemRetorno></R>", "E1 um\n"},
      {"<R><ListaMensagemRetornoLote>" + m + "</ListaMensagemRetornoLote></R>", "E1 um\n"},
      {"<R><Listamensagemretorno>" + m + "</Listamensagemretorno></R>", "E1 um\n"},
      {"<R>" + m + "</R>", "E1 um\n"},
      {"<R><tcMensagemRetorno><Codigo>E2</Codigo><Mensagem>dois</Mensagem></tcMensagemRetorno></R>", "E2 dois\n"},
      // An item without text is no error.
      {"<R><ListaMensagemRetorno><MensagemRetorno><Codigo>E3</Codigo></MensagemRetorno></ListaMensagemRetorno></R>",
       ""},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.resposta);
    // A new response for each case, so the errors of one do not add to those of the next.
    TNFSeConsultaSituacaoResponse r;
    TVozuXmlDocument doc;
    doc.LoadFromXml(k.resposta);
    p->ProcessarMensagemErros(doc.Root(), r);
    EXPECT_EQ(ErrosDaRespostaNFSe(r), k.erros);
  }
}

TEST(ProvedoresABRASFv1, ConfirmacaoDoCancelamentoNasFormasDaFamilia) {
  TVozuNFSeX c;
  auto p = TVozuNFSeXProvider::Criar<TGinfesAberto>(&c);
  // The cases vary the group that holds the confirmation, the name of the date and the place of
  // the flag, which may stand without its inner group. The flag is read without regard to case.
  // With "false" the note does not count as cancelled and has no description, but the date is
  // still taken.
  struct {
    const char* comp;
    bool sucesso;
    const char* situacao;
  } casos[] = {
      {"<C><NfseCancelamento><Confirmacao><InfConfirmacaoCancelamento><Sucesso>true</Sucesso>"
       "<DataHora>2026-12-29T11:00:00</DataHora></InfConfirmacaoCancelamento></Confirmacao></NfseCancelamento></C>",
       true, "Nota Cancelada"},
      {"<C><NfseCancelamento><ConfirmacaoCancelamento><InfConfirmacaoCancelamento><Sucesso>TRUE</Sucesso>"
       "<DataHoraCancelamento>2026-12-29T11:00:00</DataHoraCancelamento></InfConfirmacaoCancelamento>"
       "</ConfirmacaoCancelamento></NfseCancelamento></C>",
       true, "Nota Cancelada"},
      {"<C><NfseCancelamento><Confirmacao><Sucesso>false</Sucesso><DataHora>2026-12-29T11:00:00</DataHora>"
       "</Confirmacao></NfseCancelamento></C>",
       false, ""},
  };
  for (const auto& k : casos) {
    SCOPED_TRACE(k.comp);
    TNFSeConsultaNFSeResponse r;
    TVozuXmlDocument doc;
    doc.LoadFromXml(k.comp);
    p->LerNfseCancelamento(doc.Root(), r);
    EXPECT_EQ(r.SucessoCanc, k.sucesso);
    EXPECT_EQ(r.DescSituacao, k.situacao);
    EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn", r.DataCanc), "2026-12-29 11:00");
  }
}

// An own-layout provider: the family prepares the batch, the class only
// writes the message around it.
class TProprioTeste : public TVozuNFSeProviderProprio {
 public:
  using TVozuNFSeProviderProprio::TVozuNFSeProviderProprio;
  using TVozuNFSeProviderProprio::PrepararConsultaNFSe;
  using TVozuNFSeProviderProprio::PrepararEmitir;
  // Records which preparation step ran, since the overridden steps below write no message that
  // could be checked.
  std::vector<std::string> Passos;
  // The text carries on purpose what the family has to remove before it goes into the batch: the
  // declaration, the namespace, an attribute and a line break.
  bool GerarXml(TNFSe& ANFSe, std::string& AXml, std::string&) override {
    AXml = "<?xml version=\"1.0\"?><Rps xmlns=\"urn:p\" n=\"" + ANFSe.IdentificacaoRps.Numero + "\">a\r\nb</Rps>";
    return true;
  }

 protected:
  // Writes the envelope around what the family has prepared: the tag's name, the Id attribute with
  // its leading space, and the RPS already joined into one text.
  void GerarMsgDadosEmitir(TNFSeEmiteResponse& r, TNFSeParamsResponse& p) override {
    r.SetXmlEnvio("<" + p.TagEnvio + p.IdAttr + ">" + p.Xml + "</" + p.TagEnvio + ">");
  }
  // Three kinds of query are overridden and the one by key is not, so the test can also see what
  // the family does with a step the class lacks.
  void PrepararConsultaNFSeporNumero(TNFSeConsultaNFSeResponse&) override { Passos.push_back("numero"); }
  void PrepararConsultaNFSeporFaixa(TNFSeConsultaNFSeResponse&) override { Passos.push_back("faixa"); }
  void PrepararConsultaNFSeServicoTomado(TNFSeConsultaNFSeResponse&) override { Passos.push_back("tomado"); }
};

TEST(ProvedoresProprio, LoteDeRpsSemDeclaracaoNemQuebrasEConsultaDivididaPorTipo) {
  TVozuNFSeX c;
  auto p = TVozuNFSeXProvider::Criar<TProprioTeste>(&c);
  EXPECT_EQ(p->GetConfigGeral().Layout, TLayout::loProprio);
  for (const char* n : {"1", "2"}) PreencherRpsComponente(c.NotasFiscais().New().NFSe(), n);
  TNFSeEmiteResponse e;
  e.ModoEnvio = TmodoEnvio::meLoteAssincrono;
  // The limits are given by hand because the preparation step is called directly and not through
  // Emite.
  e.MaxRps = 50;
  e.MinRps = 1;
  e.Lote = "4";
  p->PrepararEmitir(e);
  EXPECT_EQ(ErrosDaRespostaNFSe(e), "");
  // Both RPS shrink to "<Rps>ab</Rps>": declaration, attributes and line break are gone, and with
  // them the number that told them apart.
  EXPECT_EQ(e.XmlEnvio(), "<EnviarLoteRpsEnvio Id=\"Lote_4\"><Rps>ab</Rps><Rps>ab</Rps></EnviarLoteRpsEnvio>");
  // Each note keeps its RPS as written and takes the batch number.
  EXPECT_EQ(c.NotasFiscais().Items(1).XmlRps,
            "<?xml version=\"1.0\"?><Rps xmlns=\"urn:p\" n=\"2\">a\r\nb</Rps>");
  EXPECT_EQ(c.NotasFiscais().Items(1).NFSe().NumeroLote, "4");

  // A query by period takes the same method and step as one by range, so a class that writes the
  // range receives both.
  struct {
    TtpConsulta tipo;
    TMetodo metodo;
    const char* passo;
  } casos[] = {{TtpConsulta::tcPorNumero, TMetodo::tmConsultarNFSe, "numero"},
               {TtpConsulta::tcPorFaixa, TMetodo::tmConsultarNFSePorFaixa, "faixa"},
               {TtpConsulta::tcPorPeriodo, TMetodo::tmConsultarNFSePorFaixa, "faixa"},
               {TtpConsulta::tcServicoTomado, TMetodo::tmConsultarNFSeServicoTomado, "tomado"}};
  for (const auto& k : casos) {
    TNFSeConsultaNFSeResponse q;
    q.InfConsultaNFSe().tpConsulta = k.tipo;
    // The list grows with each call and is emptied here, so the comparison below sees the step of
    // this round alone.
    p->Passos.clear();
    p->PrepararConsultaNFSe(q);
    EXPECT_EQ(q.Metodo, k.metodo);
    EXPECT_EQ(p->Passos, (std::vector<std::string>{k.passo}));
  }
  TNFSeConsultaNFSeResponse q;
  q.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorCodigoVerificacao;
  p->PrepararConsultaNFSe(q);
  EXPECT_EQ(ErrosDaRespostaNFSe(q), "X001 Serviço não implementado pelo Provedor.\n");
  // A kind the class does not write raises with the step's name.
  q.Clear();
  q.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorChave;
  EXPECT_EQ(Mensagem([&] { p->PrepararConsultaNFSe(q); }),
            "Serviço Prepara Consulta NFSe por Chave não implementado para este provedor.");
  // The method is set before the step runs, so it is there even though the step raised.
  EXPECT_EQ(q.Metodo, TMetodo::tmConsultarNFSePorChave);
}

// GestaoISS with the layout's base reader, which reads nothing.
class TGestaoISSSemLeitor : public TVozuNFSeProviderGestaoISS202 {
 public:
  using TVozuNFSeProviderGestaoISS202::TVozuNFSeProviderGestaoISS202;
  using TVozuNFSeProviderGestaoISS202::SalvarXmlEvento;
  using TVozuNFSeProviderGestaoISS202::SalvarXmlNfse;
  // Calls the version of the layout class by name, passing over the GestaoISS reader in between.
  std::unique_ptr<TNFSeRClass> CriarLeitorXml(TNFSe& ANFSe) override {
    return TVozuNFSeProviderABRASFv2::CriarLeitorXml(ANFSe);
  }
};

TEST_F(ProvedoresABRASF, RetornoQueNaoSeLeTerminaComoFalhaDeConexaoESalvamentoDaNota) {
  Preparar(TQual::GestaoISS);
  // Preparar has already created a provider with its own factory. Replacing the factory alone
  // changes nothing, so CriarProvedor builds the object anew and the pointer is fetched again.
  nfse.FabricaProvedor = [](TVozuNFSeX& c, TnfseProvedor, TVersaoNFSe, bool) -> std::unique_ptr<IVozuNFSeXProvider> {
    return TVozuNFSeXProvider::Criar<TGestaoISSSemLeitor>(&c);
  };
  nfse.CriarProvedor();
  provedor = dynamic_cast<TVozuNFSeXProvider*>(nfse.Provider());
  ASSERT_NE(provedor, nullptr);
  Notas({"801"});
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  e.Lote = "1";
  provedor->Emite();
  // The server accepts the batch, but the note in its answer cannot be read. The call does not
  // raise; it ends as a single X999 whose text starts with the connection error prefix.
  ASSERT_EQ(e.Erros().Count(), 1);
  EXPECT_EQ(e.Erros()[0]->Codigo, "X999");
  EXPECT_EQ(e.Erros()[0]->Descricao.rfind("Erro de Conexão: ", 0), 0u);
  EXPECT_FALSE(e.Sucesso);

  // Saving on: a note's NFS-e lands under its number; a number that would
  // leave the folder is not written and the note stays unconfirmed.
  nfse.Configuracoes().Arquivos().SetSalvar(true);
  // The cast to the test's own class gives access to the saving methods, which it makes public.
  auto* salvar = dynamic_cast<TGestaoISSSemLeitor*>(provedor);
  ASSERT_NE(salvar, nullptr);
  TNotaFiscal& n = nfse.NotasFiscais().Items(0);
  n.XmlNfse = "<CompNfse/>";
  const std::string caminho = salvar->SalvarXmlNfse(n, "77");
  // The returned path is also stored on the note. For the refused number below both stay empty.
  EXPECT_EQ(n.NomeArqNfse, caminho);
  EXPECT_TRUE(std::filesystem::exists(caminho)) << caminho;
  EXPECT_EQ(std::filesystem::path(caminho).filename(), "77-nfse.xml");
  TNotaFiscal& outra = nfse.NotasFiscais().New();
  outra.XmlNfse = "<CompNfse/>";
  EXPECT_EQ(salvar->SalvarXmlNfse(outra, "../../fora"), "");
  EXPECT_EQ(outra.NomeArqNfse, "");
  EXPECT_FALSE(std::filesystem::exists(pasta.Path("fora-nfse.xml")));
  // Event documents go to the events folder and give their path back.
  const std::string evento = salvar->SalvarXmlEvento("ev-1", "<evento/>");
  EXPECT_EQ(std::filesystem::path(evento).filename(), "ev-1.xml");
  EXPECT_TRUE(std::filesystem::exists(evento)) << evento;
  // An event's name may not lead out of its folder either, and an empty path reports the refusal.
  EXPECT_EQ(salvar->SalvarXmlEvento("a/../../b", "<evento/>"), "");
}

// The ABRASF 2.0x steps a test reaches directly, over GestaoISS's rows.
class TABRASFv2Aberto : public TVozuNFSeProviderGestaoISS202 {
 public:
  using TVozuNFSeProviderGestaoISS202::TVozuNFSeProviderGestaoISS202;
  using TVozuNFSeProviderGestaoISS202::PrepararCancelaNFSe;
  using TVozuNFSeProviderGestaoISS202::PrepararConsultaNFSe;
};

// The three switches of the configuration and the pieces of text that must follow one another in
// the message.
struct CasoCancelaV2 {
  bool serie, motivo, codigo;
  const char* erros;
  std::vector<const char*> partes;  // in the message, in this order
};

TEST(ProvedoresABRASFv2, CancelamentoComSerieMotivoECodigoDeVerificacao) {
  TVozuNFSeX c;
  c.Configuracoes().Geral().Emitente().CNPJ = kCNPJ;
  auto p = TVozuNFSeXProvider::Criar<TABRASFv2Aberto>(&c);
  const CasoCancelaV2 casos[] = {
      {false, false, false, "",
       {"<CancelarNfseEnvio xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><Pedido><InfPedidoCancelamento Id=\"Canc_",
        "<Numero>9</Numero><CpfCnpj><Cnpj>11222333000181</Cnpj></CpfCnpj>", "<CodigoCancelamento>2</CodigoCancelamento>"
        "</InfPedidoCancelamento></Pedido></CancelarNfseEnvio>"}},
      {true, true, true, "",
       {"<Numero>9</Numero><Serie>S1</Serie><CpfCnpj>", "<CodigoVerificacao>AB12</CodigoVerificacao></IdentificacaoNfse>",
        "<CodigoCancelamento>2</CodigoCancelamento><MotivoCancelamento>erro</MotivoCancelamento>"}},
  };
  for (const auto& k : casos) {
    // This is a reference to the provider's own configuration, so the switches last beyond the
    // round. After the second case all three are on.
    TConfigGeral& g = p->GetConfigGeral();
    g.CancelamentoComSerie = k.serie;
    g.CancelamentoComMotivo = k.motivo;
    g.CancelamentoComCodVerificacao = k.codigo;
    TNFSeCancelaNFSeResponse r;
    r.InfCancelamento().NumeroNFSe = "9";
    r.InfCancelamento().CodCancelamento = "2";
    r.InfCancelamento().SerieNFSe = "S1";
    r.InfCancelamento().MotCancelamento = "erro";
    r.InfCancelamento().CodVerificacao = "AB12";
    p->PrepararCancelaNFSe(r);
    EXPECT_EQ(ErrosDaRespostaNFSe(r), k.erros);
    size_t pos = 0;
    for (const char* parte : k.partes) {
      const size_t achado = r.XmlEnvio().find(parte, pos);
      EXPECT_NE(achado, std::string::npos) << parte << "\n" << r.XmlEnvio();
      // The next search starts where this piece begins, so the pieces have to appear in the listed
      // order. A piece that was not found leaves the position alone, and the rest are still
      // checked.
      pos = achado == std::string::npos ? pos : achado;
    }
    // The plain request is what the standard schema allows; the optional
    // pieces belong to the cities whose schemas ask for them.
    if (!k.serie) {
      EXPECT_EQ(Xmllint(r.XmlEnvio(), kXsdABRASF202), "");
    }
  }
  // Each entry takes one field away from a complete request. Series, reason and verification code
  // are required only because the loop above left the three switches on, so this part must stay
  // after it.
  struct {
    void (*limpar)(TInfCancelamento&);
    const char* erro;
  } faltas[] = {
      {[](TInfCancelamento& i) { i.NumeroNFSe.clear(); }, "X108 Número da NFSe não informado.\n"},
      {[](TInfCancelamento& i) { i.CodCancelamento.clear(); }, "X109 Código de Cancelamento não informado.\n"},
      {[](TInfCancelamento& i) { i.SerieNFSe.clear(); }, "X112 Série da NFSe não informada.\n"},
      {[](TInfCancelamento& i) { i.MotCancelamento.clear(); }, "X110 Motivo do Cancelamento não informado.\n"},
      {[](TInfCancelamento& i) { i.CodVerificacao.clear(); },
       "X117 Código de Verificação/Validação não informado.\n"},
  };
  for (const auto& f : faltas) {
    TNFSeCancelaNFSeResponse r;
    TInfCancelamento& i = r.InfCancelamento();
    i.NumeroNFSe = "9";
    i.CodCancelamento = "2";
    i.SerieNFSe = "S1";
    i.MotCancelamento = "erro";
    i.CodVerificacao = "AB12";
    f.limpar(i);
    p->PrepararCancelaNFSe(r);
    EXPECT_EQ(ErrosDaRespostaNFSe(r), f.erro);
    // A refusal writes no message at all.
    EXPECT_EQ(r.XmlEnvio(), "");
  }
}

TEST(ProvedoresABRASFv2, FaixaEscreveONumeroFinalSoQuandoDifereOuEPedido) {
  TVozuNFSeX c;
  c.Configuracoes().Geral().Emitente().CNPJ = kCNPJ;
  auto p = TVozuNFSeXProvider::Criar<TABRASFv2Aberto>(&c);
  // From 5 to 8 the last number is written. From 5 to 5, or with no end given, it is left out
  // unless the configuration asks for it each time, as the last case does.
  struct {
    const char* inicial;
    const char* final;
    bool sempre;
    bool comFinal;
  } casos[] = {{"5", "5", false, false}, {"5", "", false, false}, {"5", "8", false, true}, {"5", "5", true, true}};
  for (const auto& k : casos) {
    p->GetConfigGeral().FaixaComNumeroFinal = k.sempre;
    TNFSeConsultaNFSeResponse q;
    q.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
    q.InfConsultaNFSe().NumeroIniNFSe = k.inicial;
    q.InfConsultaNFSe().NumeroFinNFSe = k.final;
    p->PrepararConsultaNFSe(q);
    EXPECT_EQ(q.XmlEnvio().find("<NumeroNfseFinal>") != std::string::npos, k.comFinal) << q.XmlEnvio();
    // The message has to satisfy the schema in both forms, with the last number and without it.
    EXPECT_EQ(Xmllint(q.XmlEnvio(), kXsdABRASF202), "");
  }
  // The first number is what a range cannot do without; nothing is filled in for it.
  TNFSeConsultaNFSeResponse q;
  q.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
  p->PrepararConsultaNFSe(q);
  EXPECT_EQ(ErrosDaRespostaNFSe(q), "X105 Número Inicial da NFSe não informado.\n");
}

// A unit that changes its versions by rows and does not build the header
// again keeps the family's.
constexpr TDescricaoCampo<TConfigWebServices> kVersoes203[] = {
    provedor::Valor<TConfigWebServices>(TTipoIni::Texto, Membro<&TConfigWebServices::VersaoDados>(), "2.03"),
};
// Definicoes hands out the address of this definition, and it refers in turn to the rows above, so
// both have to live as long as the program and not inside a function.
constexpr TDefinicaoProvedor kSoVersoes{.WebServices = kVersoes203};
class TSoVersoes : public TVozuNFSeProviderABRASFv2 {
 public:
  using TVozuNFSeProviderABRASFv2::TVozuNFSeProviderABRASFv2;

 protected:
  // The family's definitions go in first and the class's own after them. The later rows take
  // precedence, which is why the test finds 2.03 in place of the family's 2.00.
  void Definicoes(std::vector<const TDefinicaoProvedor*>& ALista) const override {
    TVozuNFSeProviderABRASFv2::Definicoes(ALista);
    ALista.push_back(&kSoVersoes);
  }
};

TEST(ProvedoresABRASFv2, CabecalhoDaFamiliaFicaSemGerarCabecalhoDeNovo) {
  TVozuNFSeX c;
  auto p = TVozuNFSeXProvider::Criar<TSoVersoes>(&c);
  EXPECT_EQ(p->GetConfigWebServices().VersaoDados, "2.03");
  // Changing the version by a row does not touch the header text already stored, which still says
  // 2.00 in both places.
  EXPECT_EQ(p->GetConfigMsgDados().Cabecalho,
            "<cabecalho versao=\"2.00\" xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><versaoDados>2.00</versaoDados>"
            "</cabecalho>");
  // Built on request, the header takes the data version from the changed row and keeps 2.00 as the
  // version of the header itself.
  EXPECT_EQ(p->GerarCabecalho(""),
            "<cabecalho versao=\"2.00\" xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><versaoDados>2.03</versaoDados>"
            "</cabecalho>");
}

// The same rows over SOAP 1.2: the action travels in the content type.
constexpr TOperacaoSoap kOperacoes12[] = {
    {.Metodo = TMetodo::tmConsultarLote, .Operacao = "ConsultarLote", .Prefixo = "ws",
     .NameSpace = TLocalNameSpace::NoEnvelope, .ArgMensagem = "xml", .Forma = TFormaMensagem::CDATA,
     .Acao = TFormaAcao::Texto, .TextoAcao = "urn:consultar", .Resposta1 = "ConsultarLoteRpsResposta",
     .SoapHeader = TCabecalhoSoap::DadosCabecalho},
};
// The namespaces for production and homologation belong to the client and not to the single
// operations. The test runs in production and therefore expects "urn:ws12".
constexpr TDefinicaoClienteSoap kCliente12{.NameSpaceProducao = "urn:ws12",
                                           .NameSpaceHomologacao = "urn:ws12h",
                                           .Operacoes = kOperacoes12};
// Exchanges the transport, the content type and the table of operations, and leaves the family's
// message building as it is.
constexpr TDefinicaoProvedor kDefinicao12{.Cliente = TTipoClienteNFSe::Soap12,
                                          .MimeType = "application/soap+xml",
                                          .Operacoes = &kCliente12};
class TProvedorSoap12 : public TVozuNFSeProviderABRASFv2 {
 public:
  using TVozuNFSeProviderABRASFv2::TVozuNFSeProviderABRASFv2;

 protected:
  // As in the class above, the family comes first so that the rows added here prevail.
  void Definicoes(std::vector<const TDefinicaoProvedor*>& ALista) const override {
    TVozuNFSeProviderABRASFv2::Definicoes(ALista);
    ALista.push_back(&kDefinicao12);
  }
  // Switches off the schema check, so the test needs no schemas for this class.
  void AjustarConfiguracao() override { GetConfigSchemas().Validar = false; }
};

TEST_F(ProvedoresABRASF, AsLinhasDoClienteValemSobreOutroTransporte) {
  // The route "eco12" replaces the usual one of GestaoISS. There the server gives back the answer
  // that the test sets below.
  Preparar(TQual::GestaoISS, false, true, "eco12");
  nfse.FabricaProvedor = [](TVozuNFSeX& c, TnfseProvedor, TVersaoNFSe, bool) -> std::unique_ptr<IVozuNFSeXProvider> {
    return TVozuNFSeXProvider::Criar<TProvedorSoap12>(&c);
  };
  // The component still holds the provider made by Preparar, so the new factory takes effect only
  // through this call.
  nfse.CriarProvedor();
  provedor = dynamic_cast<TVozuNFSeXProvider*>(nfse.Provider());
  ASSERT_NE(provedor, nullptr);
  // The answer uses the SOAP 1.2 envelope namespace and content type. Its error is found only if
  // the client opens that envelope and looks for the element named in the operation's row.
  servidor.DefinirRespostaNFSe(
      200,
      "<e:Envelope xmlns:e=\"http://www.w3.org/2003/05/soap-envelope\"><e:Body><ConsultarLoteResponse>"
      "<ConsultarLoteRpsResposta xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><ListaMensagemRetorno><MensagemRetorno>"
      "<Codigo>E10</Codigo><Mensagem>Lote inexistente</Mensagem></MensagemRetorno></ListaMensagemRetorno>"
      "</ConsultarLoteRpsResposta></ConsultarLoteResponse></e:Body></e:Envelope>",
      "application/soap+xml; charset=utf-8");
  TNFSeConsultaLoteRpsResponse& r = nfse.WebService().ConsultaLoteRps;
  r.Protocolo = "55";
  provedor->ConsultaLoteRps();
  EXPECT_EQ(ErrosDaRespostaNFSe(r), "E10 Lote inexistente\n");
  // This is the server's own list of requests, which holds the raw body and content type, and not
  // the fixture's log by route.
  const auto pedidos = servidor.Pedidos();
  ASSERT_FALSE(pedidos.empty());
  const auto& p = pedidos.back();
  EXPECT_EQ(p["caminho"], "/nfse/eco12");
  // SOAP 1.2 has no SOAPAction header; the action is a parameter of the content type.
  EXPECT_EQ(p["tipo"].get<std::string>().find("action=\"urn:consultar\"") != std::string::npos, true) << p["tipo"];
  const std::string corpo = p["corpo"];
  EXPECT_NE(corpo.find("xmlns:soapenv=\"http://www.w3.org/2003/05/soap-envelope\" xmlns:ws=\"urn:ws12\""),
            std::string::npos)
      << corpo;
  // The operation element carries no declaration because its prefix is declared on the envelope,
  // and the message goes in as CDATA, both as the row demands.
  EXPECT_NE(corpo.find("<ws:ConsultarLote><xml><![CDATA[<ConsultarLoteRpsEnvio"), std::string::npos) << corpo;
  // The header message went into the envelope's Header.
  EXPECT_NE(corpo.find("<soapenv:Header><cabecalho versao=\"2.00\""), std::string::npos) << corpo;
}

}  // namespace
}  // namespace vero::documents::nfse::testes
