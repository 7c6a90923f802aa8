// The BHISS provider through the factory against the stand-in's BHISS row
// (its operations, the BHISS schema on every message, xmlsec1 on the
// signed ones): the batch services, the unit emission of up to three RPS,
// the range query, the reading of the unit emission's answer.

#include <gtest/gtest.h>

#include <string>

#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/providers/BHISS/BHISSProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

// Used for both the production and the homologation setting below, and again as the first part of
// the SOAPAction expected in the requests.
const std::string kNameSpace = "urn:vero:bhiss";
const std::string kEsquemas = "xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/BHISS";

class ProvedorBHISS : public TRotaWsdlTeste {
 protected:
  // Hides the base version and fills in this provider's settings. It is not run by SetUp, so each
  // test has to call it before touching provedor; the flag chooses the homologation environment.
  void Preparar(bool homologacao = false) {
    // Designated initialisers must follow the order in which the fields are declared, so entries
    // cannot be rearranged freely.
    TRotaWsdlTeste::Preparar({.Provedor = "BHISS",
                              .Rota = "bhiss",
                              .LinhasProvedor = "ProNameSpace=" + kNameSpace + "\nHomNameSpace=" + kNameSpace + "\n",
                              .Esquemas = kEsquemas},
                             homologacao);
  }
};

TEST_F(ProvedorBHISS, FactoryMakesTheUnitsClass) {
  Preparar();
  // The cast gives null unless the factory made this class or one derived from it, so a fallback
  // to a generic provider would be noticed.
  EXPECT_NE(dynamic_cast<TVozuNFSeProviderBHISS*>(provedor), nullptr);
  EXPECT_EQ(provedor->GetConfigMsgDados().Cabecalho,
            "<cabecalho versao=\"1.00\" xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><versaoDados>1.00</versaoDados>"
            "</cabecalho>");
}

// Runs six services in a row on one provider. The protocol returned by the emission feeds the two
// batch queries, and the requests are examined at the end by their position, so the order of the
// calls has to match the table of expected operations below.
TEST_F(ProvedorBHISS, BatchQueriesAndCancellationPassTheRouteSchemaAndSignatures) {
  Preparar();
  Notas({"101", "102"});
  TWebServices& ws = nfse.WebService();
  ws.Emite.Lote = "77";
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  // No mode was set on the request; the provider resolved it to the asynchronous batch by itself.
  EXPECT_EQ(ws.Emite.ModoEnvio, TmodoEnvio::meLoteAssincrono);
  EXPECT_EQ(ws.Emite.Protocolo, "BH202612290001");

  // Copied from the emission's answer, so this step and the batch query depend on the emission
  // having succeeded.
  ws.ConsultaSituacao.Protocolo = ws.Emite.Protocolo;
  provedor->ConsultaSituacao();
  ASSERT_TRUE(ws.ConsultaSituacao.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaSituacao);
  EXPECT_EQ(ws.ConsultaSituacao.Situacao, "4");

  ws.ConsultaLoteRps.Protocolo = ws.Emite.Protocolo;
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
  // Fatal, so that the second note can be indexed on the next line.
  ASSERT_EQ(ws.ConsultaLoteRps.Resumos().Count(), 2);
  // The second note, RPS 102, received the second number. The query below confirms the other half
  // of the pairing: RPS 101 is note 5001.
  EXPECT_NE(nfse.NotasFiscais().Items(1).XmlNfse.find("<Numero>5002</Numero>"), std::string::npos);

  ws.ConsultaNFSeporRps.NumRPS = "101";
  ws.ConsultaNFSeporRps.Serie = "A1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "5001");

  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "5001";
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroFinNFSe = "5002";
  provedor->ConsultaNFSe();
  ASSERT_TRUE(ws.ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);
  EXPECT_EQ(ws.ConsultaNFSe.Resumos().Count(), 2);

  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "5001";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "2";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  // The cancellation has a flag of its own besides the general one, so both are checked.
  EXPECT_TRUE(ws.CancelaNFSe.SucessoCanc);
  // In this format nn stands for minutes, since mm is the month.
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn", ws.CancelaNFSe.DataCanc), "2026-12-29 11:00");

  const auto pedidos = Pedidos();
  // Six calls, six requests. It is fatal because the loop below uses the same index for the
  // requests and for the six expected rows.
  ASSERT_EQ(pedidos.size(), 6u);
  // The signed messages are the two that change something, the emission and the cancellation; the
  // four queries go unsigned. In the range query the action differs from the operation:
  // ConsultarNfsePorFaixa is sent under ConsultarNfse.
  const struct {
    const char* operacao;
    const char* acao;
    bool assinado;
  } esperados[] = {
      {"RecepcionarLoteRps", "RecepcionarLoteRps", true}, {"ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRps", false},
      {"ConsultarLoteRps", "ConsultarLoteRps", false},    {"ConsultarNfsePorRps", "ConsultarNfsePorRps", false},
      {"ConsultarNfsePorFaixa", "ConsultarNfse", false},   {"CancelarNfse", "CancelarNfse", true},
  };
  for (size_t i = 0; i < pedidos.size(); ++i) {
    ConferirPedido(pedidos[i], esperados[i].operacao, esperados[i].assinado);
    EXPECT_EQ(pedidos[i]["soapaction"], kNameSpace + "/" + esperados[i].acao);
    // Header and message, both in CDATA sections.
    const std::string corpo = pedidos[i]["corpo"];
    EXPECT_NE(corpo.find("<nfseCabecMsg><![CDATA[<cabecalho versao=\"1.00\""), std::string::npos) << corpo;
    EXPECT_NE(corpo.find("<nfseDadosMsg><![CDATA[<"), std::string::npos) << corpo;
  }
  // The range query: both numbers, the page.
  const std::string faixa = pedidos[4]["partes"][1]["xml"];
  // The test set no page, so the 1 seen here comes from the provider.
  EXPECT_NE(faixa.find("<Faixa><NumeroNfseInicial>5001</NumeroNfseInicial><NumeroNfseFinal>5002</NumeroNfseFinal>"
                       "</Faixa><Pagina>1</Pagina>"),
            std::string::npos)
      << faixa;
  // Placed after the last call so that what it examines includes the traffic of all six services.
  ConferirSegredosMascarados();
}

TEST_F(ProvedorBHISS, UnitEmissionSendsItsOwnSignedBatchAndLoadsEachNoteByItsRps) {
  Preparar();
  // Loaded in descending order on purpose: if the answers were attached by position, the notes and
  // their numbers would come out swapped.
  Notas({"102", "101"});
  TWebServices& ws = nfse.WebService();
  ws.Emite.Lote = "78";
  // Without this the same call would send an asynchronous batch, as in the test above.
  ws.Emite.ModoEnvio = TmodoEnvio::meUnitario;
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_EQ(ws.Emite.Protocolo, "BH202612290002");
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn", ws.Emite.Data), "2026-12-29 09:40");
  // The answer's entry without its RPS number is left out.
  ASSERT_EQ(ws.Emite.Resumos().Count(), 2);
  ASSERT_EQ(nfse.NotasFiscais().Count(), 2);
  // Each note by its RPS (the look-up orders the list by RPS number).
  for (int i = 0; i < 2; ++i) {
    const TNotaFiscal& n = nfse.NotasFiscais().Items(i);
    // The pairing expected from the answer: RPS 101 becomes note 5001 and RPS 102 becomes note
    // 5002, wherever each stands in the list.
    const std::string esperado = n.NFSe().IdentificacaoRps.Numero == "101" ? "5001" : "5002";
    EXPECT_NE(n.XmlNfse.find("<Numero>" + esperado + "</Numero>"), std::string::npos) << n.XmlNfse.substr(0, 300);
  }

  const auto pedidos = Pedidos();
  // Both notes travel in a single request; the unit mode does not mean one request per note.
  ASSERT_EQ(pedidos.size(), 1u);
  ConferirPedido(pedidos[0], "GerarNfse", true);
  EXPECT_EQ(pedidos[0]["soapaction"], kNameSpace + "/GerarNfse");
  const std::string m = pedidos[0]["partes"][1]["xml"];
  // Searching backwards from position 0 can match at the start only, so this checks how the
  // message begins. The batch number 78 appears twice, in the Id and in NumeroLote, and the
  // quantity is the number of notes loaded.
  EXPECT_EQ(m.rfind("<GerarNfseEnvio xmlns=\"http://www.abrasf.org.br/nfse.xsd\"><LoteRps Id=\"Lote_78\" versao=\"1.00\">"
                    "<NumeroLote>78</NumeroLote><Cnpj>11222333000181</Cnpj>"
                    "<InscricaoMunicipal>12345</InscricaoMunicipal><QuantidadeRps>2</QuantidadeRps><ListaRps><Rps>",
                    0),
            0u)
      << m.substr(0, 300);
  // Each RPS and the batch signed: three signatures the route verified.
  size_t assinaturas = 0;
  // The space after the name keeps SignatureValue and SignatureMethod from being counted. Two RPS
  // and one batch make three.
  for (size_t p = m.find("<Signature "); p != std::string::npos; p = m.find("<Signature ", p + 1)) ++assinaturas;
  EXPECT_EQ(assinaturas, 3u);
  ConferirSegredosMascarados();
}

TEST_F(ProvedorBHISS, UnitEmissionRefusesNoNoteAndMoreThanThreeBeforeSending) {
  Preparar();
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  // The error texts are compared whole. The second row expects X003 alone, which also shows that
  // the X002 of the row before does not linger in the response.
  const struct {
    std::initializer_list<const char*> notas;
    const char* erros;
  } casos[] = {
      {{}, "X002 Nenhum RPS adicionado ao componente.\n"},
      {{"1", "2", "3", "4"}, "X003 Conjunto de RPS transmitidos (máximo de 3 RPS) excedido. Quantidade atual: 4\n"},
  };
  for (const auto& c : casos) {
    // Replaces the notes of the row before; the count of exactly 4 in the message and the three
    // accepted at the end both rely on that.
    Notas(c.notas);
    e.Lote = "1";
    e.ModoEnvio = TmodoEnvio::meUnitario;
    provedor->Emite();
    EXPECT_EQ(ErrosDaRespostaNFSe(e), c.erros);
    EXPECT_FALSE(e.Sucesso);
  }
  // Exactly three pass.
  Notas({"1", "2", "3"});
  e.ModoEnvio = TmodoEnvio::meUnitario;
  provedor->Emite();
  EXPECT_EQ(ErrosDaRespostaNFSe(e).find("X003"), std::string::npos) << ErrosDaRespostaNFSe(e);
  // The count covers the whole test: the two refused emissions sent nothing, and the one with
  // three notes sent a single request.
  EXPECT_EQ(Pedidos().size(), 1u);
}

// Goes through the kinds of query on one response object. A missing final number leaves its
// element out, but a missing initial one is refused. A query by number is sent as a range as well,
// with the non-digits stripped: "50-01" becomes 5001 and "x50.02" becomes 5002. The kinds by
// verification code, period and taken service are not offered.
TEST_F(ProvedorBHISS, RangeQueryKindsAndItsMessage) {
  Preparar();
  TNFSeConsultaNFSeResponse& q = nfse.WebService().ConsultaNFSe;
  const struct {
    TtpConsulta tipo;
    const char* inicial;
    const char* final;
    const char* erros;
    // A null pointer marks a row that must be refused before sending.
    const char* faixa;  // what the sent message's range holds
  } casos[] = {
      {TtpConsulta::tcPorFaixa, "5001", "", "", "<Faixa><NumeroNfseInicial>5001</NumeroNfseInicial></Faixa>"},
      {TtpConsulta::tcPorNumero, "50-01", "x50.02", "",
       "<Faixa><NumeroNfseInicial>5001</NumeroNfseInicial><NumeroNfseFinal>5002</NumeroNfseFinal></Faixa>"},
      {TtpConsulta::tcPorFaixa, "", "9", "X105 Número Inicial da NFSe não informado.\n", nullptr},
      {TtpConsulta::tcPorCodigoVerificacao, "1", "", "X001 Serviço não implementado pelo Provedor.\n", nullptr},
      {TtpConsulta::tcPorPeriodo, "1", "", "X001 Serviço não implementado pelo Provedor.\n", nullptr},
      {TtpConsulta::tcServicoTomado, "1", "", "X001 Serviço não implementado pelo Provedor.\n", nullptr},
  };
  size_t enviados = 0;
  for (const auto& c : casos) {
    SCOPED_TRACE(c.inicial);
    // The response object is shared by the rows, so what the last one left in it is cleared first.
    q.Clear();
    q.InfConsultaNFSe().tpConsulta = c.tipo;
    q.InfConsultaNFSe().NumeroIniNFSe = c.inicial;
    q.InfConsultaNFSe().NumeroFinNFSe = c.final;
    // Different from 1, which is what the provider sends when no page is given, so the value in
    // the message can only have come from here.
    q.InfConsultaNFSe().Pagina = 2;
    provedor->ConsultaNFSe();
    EXPECT_EQ(ErrosDaRespostaNFSe(q), c.erros);
    const auto pedidos = Pedidos();
    if (c.faixa == nullptr) {
      // A refused query must leave the number of requests where it was.
      EXPECT_EQ(pedidos.size(), enviados);
      continue;
    }
    // The counter goes up before the comparison, so it keeps the total expected for the rows that
    // follow.
    ASSERT_EQ(pedidos.size(), ++enviados);
    ConferirPedido(pedidos.back(), "ConsultarNfsePorFaixa", false);
    const std::string m = pedidos.back()["partes"][1]["xml"];
    EXPECT_NE(m.find(std::string(c.faixa) + "<Pagina>2</Pagina></ConsultarNfseFaixaEnvio>"), std::string::npos) << m;
  }
}

// The unit emission's answer steps, reached directly.
class TBHISSAberto : public TVozuNFSeProviderBHISS {
 public:
  using TVozuNFSeProviderBHISS::TVozuNFSeProviderBHISS;
  using TVozuNFSeProviderBHISS::TratarRetornoEmitir;
};

// Needs no server: each row hands an answer straight to the step that reads it. Reported messages
// do not stop the search for notes. With both message lists and no ListaNfse the errors are E1, E2
// and then X202, and in the row with just the batch list one note is loaded even though E2 is
// reported.
TEST(BHISSRetorno, UnitAnswerCases) {
  const std::string ns = " xmlns=\"http://www.abrasf.org.br/nfse.xsd\"";
  // The note carries two numbers, its own, 9, and that of its RPS, 101. The latter is what a note
  // is looked up by.
  const std::string comp =
      "<CompNfse><Nfse><InfNfse><Numero>9</Numero><IdentificacaoRps><Numero>101</Numero></IdentificacaoRps>"
      "</InfNfse></Nfse></CompNfse>";
  const std::string msg1 = "<MensagemRetorno><Codigo>E1</Codigo><Mensagem>Um</Mensagem></MensagemRetorno>";
  const std::string msg2 = "<MensagemRetorno><Codigo>E2</Codigo><Mensagem>Dois</Mensagem></MensagemRetorno>";
  const struct {
    const char* caso;
    std::string retorno;
    const char* erros;
    int notas;  // loaded from the answer
  } casos[] = {
      {"vazio", "", "X201 WebService retornou um XML vazio.\n", 0},
      {"sem lista", "<GerarNfseResposta" + ns + "><Protocolo>1</Protocolo></GerarNfseResposta>",
       "X202 Lista de NFSe não encontrada! (ListaNfse)\n", 0},
      {"lista vazia", "<GerarNfseResposta" + ns + "><ListaNfse/></GerarNfseResposta>",
       "X203 Não foi retornado nenhuma NFSe.\n", 0},
      {"as duas listas", "<GerarNfseResposta" + ns + "><ListaMensagemRetorno>" + msg1 +
                             "</ListaMensagemRetorno><ListaMensagemRetornoLote>" + msg2 +
                             "</ListaMensagemRetornoLote></GerarNfseResposta>",
       "E1 Um\nE2 Dois\nX202 Lista de NFSe não encontrada! (ListaNfse)\n", 0},
      // Alone, the batch list is read once.
      {"só a do lote", "<GerarNfseResposta" + ns + "><ListaMensagemRetornoLote>" + msg2 +
                           "</ListaMensagemRetornoLote><ListaNfse>" + comp + "</ListaNfse></GerarNfseResposta>",
       "E2 Dois\n", 1},
      {"uma nota", "<GerarNfseResposta" + ns + "><ListaNfse>" + comp + "</ListaNfse></GerarNfseResposta>", "", 1},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.caso);
    // A new component for each row, so the list starts empty and the count below comes from this
    // answer alone.
    TVozuNFSeX nfse;
    // Declared after nfse, whose address it receives, so at the end of each pass it is destroyed
    // first.
    auto p = TVozuNFSeXProvider::Criar<TBHISSAberto>(&nfse);
    TNFSeEmiteResponse r;
    r.ModoEnvio = TmodoEnvio::meUnitario;
    // Puts the text where a service call would have left it; TratarRetornoEmitir reads it from the
    // response.
    r.SetXmlRetorno(c.retorno);
    p->TratarRetornoEmitir(r);
    EXPECT_EQ(ErrosDaRespostaNFSe(r), c.erros);
    ASSERT_EQ(nfse.NotasFiscais().Count(), c.notas);
    // A note no RPS of the list matches comes in as a new note.
    if (c.notas == 1) {
      // This is the number of the RPS, nested deep in the entry, so finding it shows that the
      // inner part of the note was kept and not just its own number.
      EXPECT_NE(nfse.NotasFiscais().Items(0).XmlNfse.find("<Numero>101</Numero>"), std::string::npos);
    }
  }
}

TEST_F(ProvedorBHISS, CallerTextInAQueryArrivesAsText) {
  Preparar();
  TNFSeConsultaNFSeporRpsResponse& r = nfse.WebService().ConsultaNFSeporRps;
  r.NumRPS = "101";
  // The value is A, a quote, an ampersand, a less-than sign and 1. Put into the message as it
  // stands, the last two would make it ill-formed XML.
  r.Serie = "A\"&<1";
  provedor->ConsultaNFSeporRps();
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  // The stand-in parsed the message out of its CDATA section.
  const std::string m = pedidos[0]["partes"][1]["xml"];
  TVozuXmlDocument doc;
  doc.LoadFromXml(m);
  // Looked up by local name, so a prefix or a namespace on the element does not matter.
  const TVozuXmlNode* id = doc.Root()->ChildNodes().FindLocal("IdentificacaoRps");
  ASSERT_NE(id, nullptr) << m;
  // Content gives the text with its entities resolved, so equality shows that it was escaped
  // exactly once: escaped twice, the entities themselves would be seen here.
  EXPECT_EQ(id->ChildNodes().FindLocal("Serie")->Content(), "A\"&<1") << m;
}

}  // namespace
}  // namespace vero::documents::nfse::testes
