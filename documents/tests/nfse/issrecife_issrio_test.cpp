// The Recife and Rio de Janeiro providers through the factory against the
// stand-in rows of the cities' published service descriptions (the
// ABRASF 1.00 schema on the batch services, Rio's own schema on its unit
// request, xmlsec1 on Rio's signed cancellation): their operations, the
// unit emission in each city's schema namespace, the reading of its answer.

#include <gtest/gtest.h>

#include <string>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/providers/ISSRecife/ISSRecifeProvider.h"
#include "documents/nfse/providers/ISSRio/ISSRioProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

// A std::string and not a character pointer, so the expected openings below can be built with +
// between literals.
const std::string kABRASF1 = "http://www.abrasf.org.br/ABRASF/arquivos/nfse.xsd";

struct TCidade {
  const char* provedor;
  const char* rota;
  // Ends with a slash, because the expected SOAPAction is this text with the operation name put
  // straight after it.
  const char* servico;   // the service namespace
  // Fourteen characters long. The unit test counts on that length when it swaps the last two
  // digits.
  const char* protocolo; // of the batch answer
  const char* primeira;  // the first note the answers carry
  // True for Rio alone. The batch test also uses it to decide whether the route's schema verdict
  // is checked for every request.
  bool cancelaAssinado;
};
// A further city would run through every test of the suite, but the unit emission test treats
// whatever is not "ISSRecife" as Rio, so it would need a branch of its own there.
const TCidade kCidades[] = {
    {"ISSRecife", "recife", "http://nfse.recife.pe.gov.br/", "RE202612290001", "7001", false},
    {"ISSRio", "rio", "http://notacarioca.rio.gov.br/", "RJ202612290001", "8001", true},
};

// Joins the route fixture with the city rows, so each TEST_P body runs once per city on its own
// freshly built fixture.
class RecifeERio : public TRotaWsdlTeste, public ::testing::WithParamInterface<TCidade> {
 protected:
  // Hides the base method of the same name, which is why the base call is qualified. Validation is
  // switched off only after that call, once the provider for this city is in place.
  void Preparar(const TCidade& c) {
    TRotaWsdlTeste::Preparar({.Provedor = c.provedor, .Rota = c.rota});
    // No schema of testdata/ holds the unit request in the ABRASF form the
    // providers validate: the stand-in judges what is sent.
    provedor->GetConfigSchemas().Validar = false;
  }
};

// Runs the six batch services in one sitting, because the later calls use the protocol of the
// first. The requests are compared afterwards by position, so the calls must keep the order of the
// operation list below.
TEST_P(RecifeERio, BatchServicesInTheCitysWrapperWithTheABRASFMessages) {
  {
    const TCidade& c = GetParam();
    Preparar(c);
    // Two notes go in, and the batch query further down expects two summaries back.
    Notas({"101", "102"});
    TWebServices& ws = nfse.WebService();
    ws.Emite.Lote = "51";
    provedor->Emite();
    // Stops the test here on failure, since every later query depends on the protocol this
    // emission brings.
    ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
    EXPECT_EQ(ws.Emite.Protocolo, c.protocolo);
    // The batch is the family's, in the ABRASF namespace.
    EXPECT_EQ(ws.Emite.XmlEnvio().rfind("<EnviarLoteRpsEnvio xmlns=\"" + kABRASF1 + "\"><LoteRps", 0), 0u);
    ws.ConsultaSituacao.Protocolo = ws.Emite.Protocolo;
    provedor->ConsultaSituacao();
    EXPECT_EQ(ws.ConsultaSituacao.Situacao, "4") << ErrosDaRespostaNFSe(ws.ConsultaSituacao);
    ws.ConsultaLoteRps.Protocolo = ws.Emite.Protocolo;
    provedor->ConsultaLoteRps();
    EXPECT_EQ(ws.ConsultaLoteRps.Resumos().Count(), 2) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
    ws.ConsultaNFSeporRps.NumRPS = "101";
    ws.ConsultaNFSeporRps.Serie = "A1";
    provedor->ConsultaNFSeporRps();
    EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, c.primeira) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
    ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
    ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = c.primeira;
    provedor->ConsultaNFSe();
    EXPECT_EQ(ws.ConsultaNFSe.Resumos().Count(), 1) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);
    // The cancelled note is the first one the answers carry, the same number the two queries
    // before it worked with.
    ws.CancelaNFSe.InfCancelamento().NumeroNFSe = c.primeira;
    ws.CancelaNFSe.InfCancelamento().CodCancelamento = "2";
    provedor->CancelaNFSe();
    EXPECT_TRUE(ws.CancelaNFSe.SucessoCanc) << ErrosDaRespostaNFSe(ws.CancelaNFSe);

    const auto pedidos = Pedidos();
    // Guards the indexing of the first six requests in the loop.
    ASSERT_GE(pedidos.size(), 6u);
    const char* operacoes[] = {"RecepcionarLoteRps", "ConsultarSituacaoLoteRps", "ConsultarLoteRps",
                               "ConsultarNfsePorRps", "ConsultarNfse", "CancelarNfse"};
    for (size_t i = 0; i < 6; ++i) {
      // Index 5 is CancelarNfse, the one request expected to be signed, and only where the city's
      // row says so. For Recife the flag is false for all six.
      ConferirPedido(pedidos[i], operacoes[i], i == 5 && c.cancelaAssinado);
      EXPECT_EQ(pedidos[i]["soapaction"], std::string(c.servico) + operacoes[i]);
      const std::string corpo = pedidos[i]["corpo"];
      // The city's message travels as escaped text inside inputXML, so the element must be
      // followed by "&lt;" and not by a real tag.
      EXPECT_NE(corpo.find("<" + std::string(operacoes[i]) + "Request xmlns=\"" + c.servico + "\"><inputXML>&lt;"),
                std::string::npos)
          << corpo.substr(0, 600);
      // Every batch service keeps the ABRASF namespace (Rio's judged by the
      // city's ABRASF 1.00 schema).
      EXPECT_NE(pedidos[i]["partes"][0]["xml"].get<std::string>().find("xmlns=\"" + kABRASF1 + "\""),
                std::string::npos);
      if (c.cancelaAssinado) {
        EXPECT_EQ(pedidos[i]["partes"][0]["valido"], true);
      }
    }
    ConferirSegredosMascarados();
  }
}

// Emits one RPS in unit mode and compares two texts: what the route received and what the response
// keeps as the message sent. The two cities differ in whether these are the same.
TEST_P(RecifeERio, UnitEmissionGoesInTheCitysSchemaNamespace) {
  {
    const TCidade& c = GetParam();
    Preparar(c);
    Notas({"101"});
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.ModoEnvio = TmodoEnvio::meUnitario;
    provedor->Emite();
    ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
    // The unit answer carries the batch protocol with its last two digits changed:
    // "RE202612290001" has "01" at position 12, which becomes "RE202612290002".
    EXPECT_EQ(e.Protocolo, std::string(c.protocolo).replace(12, 2, "02"));
    // In this format "mm" is the month and "nn" the minutes, so the answer's time is checked as
    // 09:40.
    EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn", e.Data), "2026-12-29 09:40");
    ASSERT_GE(nfse.NotasFiscais().Count(), 1);
    const TNotaFiscal* n = nfse.NotasFiscais().FindByRps("101");
    // The note is dereferenced on the next line, so a missing one has to end the test here.
    ASSERT_NE(n, nullptr);
    EXPECT_NE(n->XmlNfse.find("<Numero>" + std::string(c.primeira) + "</Numero>"), std::string::npos);

    const auto pedidos = Pedidos();
    // Exactly one request, which shows that unit mode makes no extra call such as a batch query.
    ASSERT_EQ(pedidos.size(), 1u);
    ConferirPedido(pedidos[0], "GerarNfse", false);
    const std::string enviado = pedidos[0]["partes"][0]["xml"];
    if (std::string(c.provedor) == "ISSRecife") {
      // Rewritten by the client alone: the message of record keeps the
      // ABRASF form.
      EXPECT_EQ(enviado.rfind("<GerarNfseEnvio xmlns:ns2=\"" + kABRASF1 +
                                  "\" xmlns=\"http://nfse.recife.pe.gov.br/WSNacional/XSD/1/nfse_recife_v01.xsd\"><Rps>",
                              0),
                0u)
          << enviado.substr(0, 300);
      // Searching backwards from position 0 can only match at the very start, so this checks how
      // the message begins.
      EXPECT_EQ(e.XmlEnvio().rfind("<GerarNfseEnvio xmlns=\"" + kABRASF1 + "\"><Rps>", 0), 0u);
    } else {
      // Rewritten after validation; the route judged it by Rio's schema.
      EXPECT_EQ(enviado.rfind("<GerarNfseEnvio xmlns=\"http://notacarioca.rio.gov.br/WSNacional/XSD/1/"
                              "nfse_pcrj_v01.xsd\"><Rps><InfRps xmlns=\"" + kABRASF1 + "\" Id=",
                              0),
                0u)
          << enviado.substr(0, 300);
      EXPECT_EQ(pedidos[0]["partes"][0]["valido"], true) << pedidos[0]["partes"][0]["erro_xsd"];
      // For Rio the kept message is the rewritten one, unlike Recife, where the kept message still
      // has the ABRASF namespace as its default.
      EXPECT_EQ(e.XmlEnvio(), enviado);
    }
  }
}

// The provider name becomes the suffix of each test's name. It must be unique and made of letters,
// digits or underscores to be accepted by the framework.
INSTANTIATE_TEST_SUITE_P(Cidades, RecifeERio, ::testing::ValuesIn(kCidades),
                         [](const auto& i) { return std::string(i.param.provedor); });

// The unit steps, reached directly.
class TRecifeAberto : public TVozuNFSeProviderISSRecife {
 public:
  using TVozuNFSeProviderISSRecife::TVozuNFSeProviderISSRecife;
  using TVozuNFSeProviderISSRecife::PrepararEmitir;
  using TVozuNFSeProviderISSRecife::TratarRetornoEmitir;
};
// The using-declarations only open access to both steps and override nothing, so the tests below
// run the provider's own code.
class TRioAberto : public TVozuNFSeProviderISSRio {
 public:
  using TVozuNFSeProviderISSRio::TVozuNFSeProviderISSRio;
  using TVozuNFSeProviderISSRio::PrepararEmitir;
  using TVozuNFSeProviderISSRio::TratarRetornoEmitir;
};

// Calls the preparing step alone with a limit of 2. No notes and three notes must each give one
// error, while two notes, exactly the limit, must pass.
TEST(RecifeERioUnitario, MessageHoldsEveryRpsUpToTheLimit) {
  const struct {
    int notas;
    const char* erros;
  } casos[] = {
      {0, "X002 Nenhum RPS adicionado ao componente.\n"},
      {2, ""},
      {3, "X003 Conjunto de RPS transmitidos (máximo de 2 RPS) excedido. Quantidade atual: 3\n"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.notas);
    // A new component for each case, so that notes do not add up from one case to the next.
    TVozuNFSeX nfse;
    nfse.Configuracoes().Geral().Emitente().CNPJ = "11222333000181";
    auto p = TVozuNFSeXProvider::Criar<TRecifeAberto>(&nfse);
    for (int i = 0; i < c.notas; ++i) {
      TNFSe& n = nfse.NotasFiscais().New().NFSe();
      // Numbers run from 101, so the passing case holds RPS 101 and 102.
      PreencherRpsComponente(n, std::to_string(101 + i));
      // A carriage return with a line feed, to follow through the city's line break replacement.
      n.Servico.Discriminacao = "linha 1\r\nlinha 2";
    }
    TNFSeEmiteResponse r;
    r.ModoEnvio = TmodoEnvio::meUnitario;
    r.MaxRps = 2;
    p->PrepararEmitir(r);
    EXPECT_EQ(ErrosDaRespostaNFSe(r), c.erros);
    // An empty expected text marks the passing case. A refused one must also leave the message
    // empty.
    if (*c.erros) {
      EXPECT_EQ(r.XmlEnvio(), "");
      continue;
    }
    const std::string& m = r.XmlEnvio();
    EXPECT_EQ(m.rfind("<GerarNfseEnvio xmlns=\"" + kABRASF1 + "\"><Rps><InfRps", 0), 0u) << m.substr(0, 200);
    // A closing Rps directly followed by another opening one proves that the second note is in the
    // message too.
    EXPECT_NE(m.find("</Rps><Rps><InfRps"), std::string::npos);
    // No raw line break may be left anywhere in the message, neither from the description nor
    // between elements.
    EXPECT_EQ(m.find_first_of("\r\n"), std::string::npos) << m;
    // The city's line break stands for the description's.
    EXPECT_NE(m.find("linha 1&amp;#xD;&amp;#xA;linha 2"), std::string::npos) << m.substr(0, 900);
  }
}

// Feeds prepared answers to the reading step without any request. Recife expects its notes inside
// ListaNfse, Rio a single CompNfse directly under the root.
TEST(RecifeERioUnitario, AnswerCases) {
  const std::string ns = " xmlns=\"" + kABRASF1 + "\"";
  // Builds a well-formed entry whose NFS-e number is the RPS number with a 9 in front, so RPS 101
  // gets note 9101.
  const auto comp = [](const std::string& rps) {
    return "<CompNfse><Nfse><InfNfse><Numero>9" + rps + "</Numero><IdentificacaoRps><Numero>" + rps +
           "</Numero></IdentificacaoRps></InfNfse></Nfse></CompNfse>";
  };
  // An entry without the RPS identification. In its case it comes before RPS 555, and the count
  // staying at 1 shows that the reading stops there without an error.
  const std::string quebrada = "<CompNfse><Nfse><InfNfse><Numero>1</Numero></InfNfse></Nfse></CompNfse>";
  const struct {
    const char* caso;
    bool rio;
    std::string retorno;
    const char* erros;
    int notas;  // in the list afterwards, one there before
    // False unless a row sets it, so only the rows where note 101 is matched spell it out.
    bool carregada = false;  // the note of RPS 101 took its NFS-e
  } casos[] = {
      {"Recife sem lista", false, "<GerarNfseResposta" + ns + "><Protocolo>1</Protocolo></GerarNfseResposta>",
       "X202 Lista de NFSe não encontrada! (ListaNfse)\n", 1},
      {"Recife lista vazia", false, "<GerarNfseResposta" + ns + "><ListaNfse/></GerarNfseResposta>",
       "X203 Não foi retornado nenhuma NFSe.\n", 1},
      {"Recife nota sem RPS da lista: nova", false,
       "<GerarNfseResposta" + ns + "><ListaNfse>" + comp("101") + comp("555") + "</ListaNfse></GerarNfseResposta>", "",
       2, true},
      {"Recife entrada quebrada encerra", false,
       "<GerarNfseResposta" + ns + "><ListaNfse>" + quebrada + comp("555") + "</ListaNfse></GerarNfseResposta>", "",
       1},
      {"Recife mensagens", false,
       "<GerarNfseResposta" + ns + "><ListaMensagemRetorno><MensagemRetorno><Codigo>E1</Codigo><Mensagem>Rps invalido"
           "</Mensagem></MensagemRetorno></ListaMensagemRetorno></GerarNfseResposta>",
       "E1 Rps invalido\nX202 Lista de NFSe não encontrada! (ListaNfse)\n", 1},
      {"Rio uma nota", true, "<GerarNfseResposta" + ns + ">" + comp("101") + "</GerarNfseResposta>", "", 1, true},
      {"Rio lista não é dele", true,
       "<GerarNfseResposta" + ns + "><ListaNfse>" + comp("101") + "</ListaNfse></GerarNfseResposta>",
       "X203 Não foi retornado nenhuma NFSe.\n", 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    TVozuNFSeX nfse;
    // The one note in the list before the answer is read. An entry for RPS 101 has to fill it, and
    // one for RPS 555 has to be added beside it.
    PreencherRpsComponente(nfse.NotasFiscais().New().NFSe(), "101");
    TNFSeEmiteResponse r;
    r.ModoEnvio = TmodoEnvio::meUnitario;
    r.SetXmlRetorno(c.retorno);
    if (c.rio) {
      TVozuNFSeXProvider::Criar<TRioAberto>(&nfse)->TratarRetornoEmitir(r);
    } else {
      TVozuNFSeXProvider::Criar<TRecifeAberto>(&nfse)->TratarRetornoEmitir(r);
    }
    EXPECT_EQ(ErrosDaRespostaNFSe(r), c.erros);
    EXPECT_EQ(nfse.NotasFiscais().Count(), c.notas);
    // RPS 101 is always in the list because it was put there above, so the lookup can be used
    // directly. Number 9101 appears only if the answer's entry was stored in it.
    EXPECT_EQ(nfse.NotasFiscais().FindByRps("101")->XmlNfse.find("<Numero>9101</Numero>") != std::string::npos,
              c.carregada);
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
