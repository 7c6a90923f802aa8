// The ISSJoinville provider through the factory against the stand-in's
// "issjoinville" (homologation) and "issjoinville_pro" rows: the message
// is the SOAP body, judged by the city's schema and xmlsec1; namespace,
// action and the envelope's default namespace follow the environment; its
// batch-query reader over small replies.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "documents/nfse/providers/ISSJoinville/ISSJoinvilleProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

// Folder of the city's published schemas under the test data. It ends in a slash because Preparar
// appends file names straight to it.
const std::string kEsquemas =
    std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/PROPRIOJOINVILLESC/";

// Lets a test hand a reply straight to the batch-query reader, without a server round trip. The
// first using-declaration inherits the constructors so that Criar can build this type, and the
// second makes the reader callable from the test body.
class JoinvilleAberto : public TVozuNFSeProviderISSJoinville204 {
 public:
  using TVozuNFSeProviderISSJoinville204::TVozuNFSeProviderISSJoinville204;
  using TVozuNFSeProviderISSJoinville204::TratarRetornoConsultaLoteRps;
};

// Builds on the route fixture, whose servidor, pasta, nfse and provedor the tests use directly.
// Preparar hides the base method of the same name and has to run before a test touches provedor,
// because it chooses the environment.
class ProvedorISSJoinville : public TRotaWsdlTeste {
 protected:
  // Rota names the homologation row and Endereco carries the production one, so a single set-up
  // serves both values of homologacao. The schema folders are written after the base has prepared
  // the component.
  void Preparar(bool homologacao) {
    TRotaWsdlTeste::Preparar({.Provedor = "ISSJoinville", .Versao = "2.04", .Rota = "issjoinville",
                              .Endereco = servidor.URLNFSe("wsdl/issjoinville_pro")},
                             homologacao);
    // The schema folder of each environment, under the provider's name:
    // the city's schema, which declares no namespace, given the
    // environment's (as each environment's service publishes it).
    const std::string xsd = vero::testsupport::ReadWholeFile(kEsquemas + "nfse_v2_04.xsd");
    // Both folders are filled whichever environment was asked for, so the path check in the test
    // shows a real choice by the provider. The first pair spells out its type because the element
    // type of a braced list in a range-for has to be deduced.
    for (const auto& [amb, ns] : {std::pair<std::string, std::string>{"Homologacao", kNameSpaceISSJoinvilleHomologacao},
                                  {"Producao", std::string(kNameSpaceISSJoinvilleProducao)}}) {
      const std::string destino = pasta.Path("Schemas/ISSJoinville/2.04/" + amb);
      std::filesystem::create_directories(destino);
      std::string proprio = xsd;
      // The searched text is 12 characters long, so raiz lands just past the space after the tag
      // name. The inserted attributes end in a space of their own, which keeps them apart from the
      // attribute that follows. This relies on the root being written with the xsd prefix.
      const size_t raiz = proprio.find("<xsd:schema ") + 12;
      proprio.insert(raiz, "targetNamespace=\"" + ns + "\" xmlns=\"" + ns + "\" ");
      // The copy is named with a hyphen before 04, where the source file has an underscore.
      pasta.Write("Schemas/ISSJoinville/2.04/" + amb + "/nfse_v2-04.xsd", proprio);
      // Preparar runs twice within one test, and copy_file without overwrite_existing reports an
      // error when the destination is already there.
      std::filesystem::copy_file(kEsquemas + "xmldsig-core-schema20020212.xsd",
                                 destino + "/xmldsig-core-schema20020212.xsd",
                                 std::filesystem::copy_options::overwrite_existing);
    }
    nfse.Configuracoes().Arquivos().SetPathSchemas(pasta.Path("Schemas") + "/");
  }
};

// Runs emission, batch query, query by RPS and cancellation in that order for both environments.
// The order matters: the batch query takes its protocol from the emission and loads its results
// into the notes that were emitted.
TEST_F(ProvedorISSJoinville, CadaAmbienteComSeuServico) {
  const struct {
    bool homologacao;
    const char *rota, *ns, *servico, *pasta;
  } casos[] = {
      {true, "issjoinville", "https://nfemwshomologacao.joinville.sc.gov.br",
       "https://nfemwshomologacao.joinville.sc.gov.br/servicos/", "Homologacao/"},
      {false, "issjoinville_pro", "https://nfemws.joinville.sc.gov.br", "https://nfemws.joinville.sc.gov.br/servicos/",
       "Producao/"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.rota);
    Preparar(c.homologacao);
    ASSERT_NE(dynamic_cast<TVozuNFSeProviderISSJoinville204*>(provedor), nullptr);
    EXPECT_EQ(provedor->GetConfigMsgDados().LoteRps.NameSpace, c.ns);
    const std::string pastaEsquemas = provedor->GetSchemaPath();
    // Only the tail is compared, since the front is the sandbox's own path. The path must be at
    // least as long as the suffix, or the subtraction wraps round and substr throws.
    EXPECT_EQ(pastaEsquemas.substr(pastaEsquemas.size() - std::string(c.pasta).size()), c.pasta);

    Notas({"701", "702"});
    // Holds the characters that XML treats specially. Further down the ampersand and the angle
    // brackets must arrive escaped, while the quotes stay plain, which is legal in element text.
    nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    // Automatic mode leaves the choice to the provider. With two notes it must settle on the
    // asynchronous batch and write that mode back into the response.
    e.ModoEnvio = TmodoEnvio::meAutomatico;
    e.Lote = "12";
    provedor->Emite();
    ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
    EXPECT_EQ(e.ModoEnvio, TmodoEnvio::meLoteAssincrono);
    EXPECT_EQ(e.Protocolo, "JOI2026");
    // Declared without a reference, so p is a copy of the last recorded request and can be
    // assigned again after the later calls.
    auto p = Pedidos().back();
    EXPECT_EQ(p["rota"], c.rota);
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    // Action and element use different bases: the action is the servicos/ address plus the
    // operation, while the element is qualified by the shorter ns.
    EXPECT_EQ(p["soapaction"], std::string(c.servico) + "EnviarLoteRpsEnvio");
    EXPECT_EQ(p["elemento"], "{" + std::string(c.ns) + "}EnviarLoteRpsEnvio");
    // One part and no more, because this service takes the message as the SOAP body itself, with
    // no header message beside it. The search for "cabecalho" below checks the same thing in the
    // raw text.
    ASSERT_EQ(p["partes"].size(), 1u);
    EXPECT_EQ(p["partes"][0]["valido"], true) << p["partes"][0]["erro_xsd"];
    EXPECT_EQ(p["partes"][0]["assinado"], true) << p["partes"][0]["erro_assinatura"];
    const std::string corpo = p["corpo"];
    EXPECT_NE(corpo.find("xmlns=\"" + std::string(c.servico) + "\""), std::string::npos) << corpo;
    EXPECT_EQ(corpo.find("cabecalho"), std::string::npos) << corpo;
    EXPECT_NE(corpo.find("<Prestador><CpfCnpj>"), std::string::npos) << corpo;
    EXPECT_NE(corpo.find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos) << corpo;

    TNFSeConsultaLoteRpsResponse& l = nfse.WebService().ConsultaLoteRps;
    l.Protocolo = e.Protocolo;
    provedor->ConsultaLoteRps();
    ASSERT_TRUE(l.Sucesso) << ErrosDaRespostaNFSe(l);
    p = Pedidos().back();
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    EXPECT_EQ(p["soapaction"], std::string(c.servico) + "ConsultarLoteRpsEnvio");
    // The route's notes turn the situation into "4". The table in RespostaDaConsultaDoLote shows
    // the rule: a reply saying 2 is reported as 4 once its list brings notes.
    EXPECT_EQ(l.Situacao, "4");
    // The notes are paired by RPS number, so 901 belongs to RPS 701 and 902 to RPS 702.
    EXPECT_NE(nfse.NotasFiscais().Items(0).XmlNfse.find("<Numero>901</Numero>"), std::string::npos);
    EXPECT_NE(nfse.NotasFiscais().Items(1).XmlNfse.find("<Numero>902</Numero>"), std::string::npos);

    TNFSeConsultaNFSeporRpsResponse& r = nfse.WebService().ConsultaNFSeporRps;
    r.NumRPS = "17";
    r.Serie = "A";
    provedor->ConsultaNFSeporRps();
    ASSERT_TRUE(r.Sucesso) << ErrosDaRespostaNFSe(r);
    EXPECT_EQ(Pedidos().back()["recusa"], "");
    EXPECT_EQ(r.NumeroNota, "345");

    TNFSeCancelaNFSeResponse& k = nfse.WebService().CancelaNFSe;
    k.InfCancelamento().NumeroNFSe = "345";
    k.InfCancelamento().CodCancelamento = "1";
    provedor->CancelaNFSe();
    ASSERT_TRUE(k.Sucesso) << ErrosDaRespostaNFSe(k);
    p = Pedidos().back();
    EXPECT_EQ(p["recusa"], "") << p["recusa"];
    EXPECT_EQ(p["partes"][0]["assinado"], true) << p["partes"][0]["erro_assinatura"];
    EXPECT_EQ(p["soapaction"], std::string(c.servico) + "CancelarNfseEnvio");
    ConferirSegredosMascarados();
  }
}

TEST_F(ProvedorISSJoinville, SoOsServicosDoSistema) {
  Preparar(true);
  const auto& sd = provedor->GetConfigGeral().ServicosDisponibilizados;
  // Joined with && under EXPECT_TRUE, so all four services must be on. The check below joins its
  // flags with || under EXPECT_FALSE, so a single one switched on fails it.
  EXPECT_TRUE(sd.EnviarLoteAssincrono && sd.ConsultarLote && sd.ConsultarRps && sd.CancelarNfse);
  EXPECT_FALSE(sd.EnviarLoteSincrono || sd.EnviarUnitario || sd.ConsultarFaixaNfse || sd.SubstituirNfse ||
               sd.ConsultarServicoPrestado || sd.ConsultarServicoTomado);
  // The expected value is two characters, a backslash and an n, not a line break.
  EXPECT_EQ(provedor->GetConfigGeral().QuebradeLinha, "\\n");
  EXPECT_FALSE(provedor->GetConfigGeral().ConsultarNFSeAposCancelar);
  // A unit emission is not offered: nothing reaches the service.
  const size_t antes = Pedidos().size();
  Notas({"701"});
  nfse.WebService().Emite.ModoEnvio = TmodoEnvio::meUnitario;
  provedor->Emite();
  EXPECT_FALSE(nfse.WebService().Emite.Sucesso);
  EXPECT_EQ(Pedidos().size(), antes);
}

TEST_F(ProvedorISSJoinville, RespostaDaConsultaDoLote) {
  Preparar(true);
  // A second provider bound to the same component, so the notes its reader loads show up in
  // nfse.NotasFiscais().
  auto j = TVozuNFSeXProvider::Criar<JoinvilleAberto>(&nfse);
  const std::string comp = "<CompNfse><Nfse><InfNfse><Numero>901</Numero><NumeroRps>701</NumeroRps></InfNfse></Nfse>"
                           "</CompNfse>";
  const std::string outra = "<CompNfse><Nfse><InfNfse><Numero>902</Numero><NumeroRps>702</NumeroRps></InfNfse>"
                            "</Nfse></CompNfse>";
  // Columns are the reply, the situation left in the response, the code of the first error (empty
  // when there is none) and the number of notes the reply carries. A situation without notes keeps
  // its value and adds X203, while a batch error keeps both its own code and the situation 3.
  const struct {
    const char* nome;
    std::string xml;
    const char* situacao;
    const char* erro;
    int carregadas;
  } casos[] = {
      {"two notes", "<R><Situacao>2</Situacao><ListaNfse>" + comp + outra + "</ListaNfse></R>", "4", "", 2},
      {"situation only", "<R><Situacao>2</Situacao><ListaNfse/></R>", "2", "X203", 0},
      {"neither", "<R/>", "", "X202", 0},
      {"error of the batch", "<R><ListaMensagemRetornoLote><MensagemRetornoLote><Codigo>E4</Codigo><Mensagem>lote"
                             "</Mensagem></MensagemRetornoLote></ListaMensagemRetornoLote><Situacao>3</Situacao></R>",
       "3", "E4", 0},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nome);
    // The list has to start again with one note in each case: the first case leaves two behind,
    // and the next expects one.
    Notas({"701"});
    TNFSeConsultaLoteRpsResponse r;
    r.SetXmlRetorno(c.xml);
    j->TratarRetornoConsultaLoteRps(r);
    EXPECT_EQ(r.Situacao, c.situacao);
    // Guards the index, so that a reply without errors compares as an empty code instead of
    // reading past the list.
    EXPECT_EQ(r.Erros().Count() > 0 ? r.Erros()[0]->Codigo : std::string(), c.erro);
    // The note of RPS 701 takes the first; the second finds no note of
    // its own and becomes a new one.
    EXPECT_EQ(nfse.NotasFiscais().Count(), c.carregadas == 2 ? 2 : 1);
  }
  // No reply text is set at all, which gives X201, a different code from the X202 of a reply that
  // is present but has neither notes nor situation.
  TNFSeConsultaLoteRpsResponse vazia;
  j->TratarRetornoConsultaLoteRps(vazia);
  EXPECT_EQ(vazia.Erros()[0]->Codigo, "X201");
  EXPECT_EQ(vazia.Situacao, "");
  TNFSeConsultaLoteRpsResponse quebrada;
  // A CompNfse with nothing inside is not turned into an error entry. The exception leaves the
  // reader, so a direct caller has to catch it.
  quebrada.SetXmlRetorno("<R><ListaNfse><CompNfse/></ListaNfse></R>");
  EXPECT_THROW(j->TratarRetornoConsultaLoteRps(quebrada), std::exception);
}

}  // namespace
}  // namespace vero::documents::nfse::testes
