// The Abaco providers through the factory against the stand-in: 1.00 and
// 1.01 on Varzea Grande's descriptions (one per service, every operation
// "Execute"), 2.04 on Nova Lima's under the unit's names; header and
// message escaped, the answer escaped in "Outputxml". The Abaco schema
// judges the 1.00 messages, the ABRASF 2.04 one the 2.04 messages.

#include <gtest/gtest.h>

#include <string>

#include "documents/nfse/providers/DefinicoesNFSe.h"
#include "documents/nfse/providers/VozuNFSeXProviderManager.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

using conv::TMetodo;

// Held as a std::string so the tests can join it to literals with + when they build the expected
// actions, elements and headers.
const std::string kNs = std::string(kNameSpaceAbaco);

// Each test calls Cidade first, since that is what fills provedor through Preparar. Rodada then
// sends one request per service in a fixed order, and kServicos1 lists its rows in that same order
// so the log can be checked by index.
class AbacoProvedor : public TRotaWsdlTeste {
 protected:
  // A 1.x city, each service on its row of the form ("abaco", "abaco101").
  void Cidade(const std::string& AVersao, const std::string& AForma) {
    // With the form "abaco101" and the service "consultarnfse" the row asked for is
    // "wsdl/abaco101_consultarnfse".
    const auto url = [&](const char* servico) { return servidor.URLNFSe("wsdl/" + AForma + "_" + servico); };
    // Preparar itself writes only the reception addresses; the other five services get theirs
    // through LinhasCidade. Those lines come last in the INI, still under the city's section, so
    // the keys belong to the city. They are production keys because Preparar runs here with its
    // default of no homologation.
    Preparar({.Provedor = "Abaco",
              .Versao = AVersao,
              .Rota = AForma + "_recepcionarloterps",
              .LinhasCidade = "ProConsultarSituacao=" + url("consultarsituacaoloterps") +
                              "\nProConsultarLote=" + url("consultarloterps") + "\nProConsultarNFSeRps=" +
                              url("consultarnfseporrps") + "\nProConsultarNFSe=" + url("consultarnfse") +
                              "\nProCancelarNFSe=" + url("cancelarnfse") + "\n"});
    // Its schema declares the messages in another namespace: the route
    // judges them.
    provedor->GetConfigSchemas().Validar = false;
  }
  // Sends the six services once each: batch, situation, batch query, RPS query, note query,
  // cancellation. A failed ASSERT leaves only this method, not the test that called it, so the
  // callers count the logged requests before they go on.
  void Rodada() {
    TWebServices& ws = nfse.WebService();
    Notas({"10", "11"});
    // Quote, ampersand and angle brackets in one text: in the message the last two kinds must be
    // escaped while the quote stays as it is, which the 1.00 test looks for in the sent batch.
    nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
    ws.Emite.ModoEnvio = TmodoEnvio::meLoteAssincrono;
    ws.Emite.Lote = "7";
    provedor->Emite();
    ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
    EXPECT_EQ(ws.Emite.Protocolo, "100202612290001");
    // The protocol the batch returned feeds both the situation query and the batch query, so the
    // emission has to come first.
    ws.ConsultaSituacao.Protocolo = ws.Emite.Protocolo;
    provedor->ConsultaSituacao();
    ASSERT_TRUE(ws.ConsultaSituacao.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaSituacao);
    EXPECT_EQ(ws.ConsultaSituacao.Situacao, "4");
    ws.ConsultaLoteRps.Protocolo = ws.Emite.Protocolo;
    provedor->ConsultaLoteRps();
    ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
    ws.ConsultaNFSeporRps.NumRPS = "10";
    ws.ConsultaNFSeporRps.Serie = "A1";
    provedor->ConsultaNFSeporRps();
    ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
    EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "201");
    ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
    ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "201";
    provedor->ConsultaNFSe();
    ASSERT_TRUE(ws.ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);
    ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "201";
    ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
    provedor->CancelaNFSe();
    ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  }
};

// One row per request of Rodada, in sending order. The element and the action differ in spelling:
// the first row expects the element RecepcionarLoteRPS.Execute but an action ending in
// "action/ARECEPCIONARLOTERPS.Execute". A call added to or moved in Rodada needs the same change
// here.
const struct {
  const char *servico, *elemento, *acao;
} kServicos1[] = {
    {"recepcionarloterps", "RecepcionarLoteRPS.Execute", "ARECEPCIONARLOTERPS.Execute"},
    {"consultarsituacaoloterps", "ConsultarSituacaoLoteRps.Execute", "ACONSULTARSITUACAOLOTERPS.Execute"},
    {"consultarloterps", "ConsultarLoteRps.Execute", "ACONSULTARLOTERPS.Execute"},
    {"consultarnfseporrps", "ConsultarNfsePorRps.Execute", "ACONSULTARNFSEPORRPS.Execute"},
    {"consultarnfse", "ConsultarNfse.Execute", "ACONSULTARNFSE.Execute"},
    {"cancelarnfse", "CancelarNfse.Execute", "ACANCELARNFSE.Execute"},
};

// 1.00: the messages in the Abaco namespace, the batch signed and its Id
// "L" and the number; the header of version 201001 with V2010 data.
TEST_F(AbacoProvedor, Versao100NoNameSpaceDaAbaco) {
  Cidade("1.00", "abaco");
  // The first cast would also accept a subclass, so the second one makes sure that version 1.00
  // did not get the 1.01 provider.
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderAbaco*>(provedor), nullptr);
  EXPECT_EQ(dynamic_cast<TVozuNFSeProviderAbaco101*>(provedor), nullptr);
  Rodada();
  const auto pedidos = Pedidos();
  // Stops the test when the round ended early, and keeps the index below within the six rows of
  // kServicos1. Preparar removed the old log, so the count covers this test alone.
  ASSERT_EQ(pedidos.size(), 6u);
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(kServicos1[i].servico);
    // Only the batch, request 0, carries a signature. The operation is "Execute" for all six, so
    // the row, the action and the element are what tell the services apart.
    ConferirPedido(pedidos[i], "Execute", i == 0);
    EXPECT_EQ(pedidos[i]["rota"], std::string("abaco_") + kServicos1[i].servico);
    EXPECT_EQ(pedidos[i]["soapaction"], kNs + "action/" + kServicos1[i].acao);
    EXPECT_EQ(pedidos[i]["elemento"], "{" + kNs + "}" + kServicos1[i].elemento);
    ASSERT_EQ(pedidos[i]["partes"].size(), 1u);
    // ConferirPedido refuses only a part judged invalid and lets an unjudged one pass; asking for
    // true here proves that the schema was applied.
    EXPECT_EQ(pedidos[i]["partes"][0]["valido"], true) << pedidos[i]["partes"][0]["xml"];
    const std::string corpo = pedidos[i]["corpo"];
    EXPECT_NE(corpo.find("xmlns:e=\"" + kNs + "\""), std::string::npos) << corpo;
    // The header travels as escaped text inside its element, so the search is for entities in the
    // raw body and not for parsed XML.
    EXPECT_NE(corpo.find("<e:Nfsecabecmsg>&lt;cabecalho versao=\"201001\" xmlns=\"" + kNs +
                         "\"&gt;&lt;versaoDados&gt;V2010&lt;/versaoDados&gt;&lt;/cabecalho&gt;</e:Nfsecabecmsg>"),
              std::string::npos)
        << corpo;
    EXPECT_NE(corpo.find("<e:Nfsedadosmsg>&lt;"), std::string::npos) << corpo;
  }
  const std::string lote = nfse.WebService().Emite.XmlEnvio();
  EXPECT_NE(lote.find("<EnviarLoteRpsEnvio xmlns=\"" + kNs + "\">"), std::string::npos) << lote;
  // Rodada set the batch number to "7", which the provider turns into the Id "L7".
  EXPECT_NE(lote.find("<LoteRps id=\"L7\""), std::string::npos) << lote;
  EXPECT_NE(lote.find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos) << lote;
  ConferirSegredosMascarados();
}

// 1.01: the same services, no namespace on the messages; the envelope
// still declares "e" and the actions begin with the namespace; the header
// keeps it.
TEST_F(AbacoProvedor, Versao101SemNameSpaceNasMensagens) {
  Cidade("1.01", "abaco101");
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderAbaco101*>(provedor), nullptr);
  Rodada();
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 6u);
  for (size_t i = 0; i < pedidos.size(); ++i) {
    ConferirPedido(pedidos[i], "Execute", i == 0);
    // The actions are those of 1.00, so the same table serves; only the rows' prefix, "abaco101_",
    // is different.
    EXPECT_EQ(pedidos[i]["soapaction"], kNs + "action/" + kServicos1[i].acao);
    const std::string msg = pedidos[i]["partes"][0]["xml"];
    // The signature's own declaration is the only one.
    EXPECT_EQ(msg.find("xmlns=\"http://www.e-nfs"), std::string::npos) << msg.substr(0, 300);
    EXPECT_EQ(msg.find("xmlns=\"http://www.abrasf"), std::string::npos) << msg.substr(0, 300);
    // The header is looked for in the raw body. The conversion to std::string makes find a text
    // search; on the JSON value itself it would be a lookup of an object key.
    EXPECT_NE(std::string(pedidos[i]["corpo"]).find("&lt;cabecalho versao=\"201001\" xmlns=\"" + kNs + "\""),
              std::string::npos);
  }
  // rfind from position 0 can match only at the very start, so this also proves that nothing
  // stands between the root's name and the batch, no namespace included.
  EXPECT_EQ(nfse.WebService().Emite.XmlEnvio().rfind("<EnviarLoteRpsEnvio><LoteRps id=\"L7\"", 0), 0u)
      << nfse.WebService().Emite.XmlEnvio().substr(0, 200);
}

// The batch Id comes back as a whole attribute with its leading space, ready to be put into a tag.
// The second half asks the factory directly which versions have an Abaco provider.
TEST_F(AbacoProvedor, IdDoLoteEVersoesSemProvedor) {
  Cidade("1.00", "abaco");
  auto* p = dynamic_cast<TVozuNFSeProviderAbaco*>(provedor);
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->DefinirIDLote("7"), " id=\"L7\"");
  // The number is escaped on its way into the attribute, so "7<" cannot break the tag.
  EXPECT_EQ(p->DefinirIDLote("7<"), " id=\"L7&lt;\"");
  // With no attribute name there is no attribute at all, not even the space. It comes last because
  // it changes the provider's configuration for the calls after it.
  provedor->GetConfigGeral().NomeAtributoId.clear();
  EXPECT_EQ(p->DefinirIDLote("7"), "");
  TVozuNFSeX outro;
  for (TVersaoNFSe v : {TVersaoNFSe::ve200, TVersaoNFSe::ve202, TVersaoNFSe::ve203})
    EXPECT_EQ(TVozuNFSeXProviderManager::GetProvider(outro, TnfseProvedor::proAbaco, v, false), nullptr)
        << static_cast<int>(v);
  // The own-API flag plays no part.
  EXPECT_NE(dynamic_cast<TVozuNFSeProviderAbaco204*>(
                TVozuNFSeXProviderManager::GetProvider(outro, TnfseProvedor::proAbaco, TVersaoNFSe::ve204, true).get()),
            nullptr);
}

// An answer escaped in Outputxml is decoded before its path is walked;
// an empty one is the run's error and the provider serves on.
TEST_F(AbacoProvedor, RespostaVaziaEFaltaDaURL) {
  Cidade("1.00", "abaco");
  // The fault is keyed by operation, and every 1.x service shares the name "Execute", so it would
  // hit whichever service is called next.
  Falhar("Execute", "vazio");
  nfse.WebService().ConsultaLoteRps.Protocolo = "1";
  provedor->ConsultaLoteRps();
  const std::string erros = ErrosDaRespostaNFSe(nfse.WebService().ConsultaLoteRps);
  EXPECT_NE(erros.find("WebService retornou um XML vazio."), std::string::npos) << erros;
  // Without this the situation query below would get the empty answer too, as its operation has
  // the same name.
  std::filesystem::remove(servidor.Pasta() / "nfse_wsdl_falhas.json");
  nfse.WebService().ConsultaSituacao.Protocolo = "1";
  provedor->ConsultaSituacao();
  EXPECT_TRUE(nfse.WebService().ConsultaSituacao.Sucesso) << ErrosDaRespostaNFSe(nfse.WebService().ConsultaSituacao);
  // Both production addresses are emptied, the cancellation's and the reception's, so that
  // creating the client has neither to use and must throw.
  provedor->GetConfigWebServices().Producao.CancelarNFSe.clear();
  provedor->GetConfigWebServices().Producao.Recepcionar.clear();
  EXPECT_THROW(provedor->CriarServiceClient(TMetodo::tmCancelarNFSe), EVozuDFeException);
}

// ======== 2.04 ========

class Abaco204Provedor : public TRotaWsdlTeste {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so the test can use provedor
  // without checking it. If Preparar stopped with no provider, the cast of a null pointer gives
  // null and is caught here as well.
  void SetUp() override {
    // One row answers for all the 2.04 services, so no address beyond the reception one is given,
    // unlike in the 1.x cities.
    Preparar({.Provedor = "Abaco", .Versao = "2.04", .Rota = "abaco204"});
    ASSERT_NE(dynamic_cast<TVozuNFSeProviderAbaco204*>(provedor), nullptr);
    // No 2.04 schema in the ABRASF namespace is here: the route judges.
    provedor->GetConfigSchemas().Validar = false;
  }
};

// One asynchronous batch goes out, then the two other modes must fail, then the queries and the
// cancellation follow. The log at the end shows what really reached the route.
TEST_F(Abaco204Provedor, SoOLoteAssincronoEAsConsultasComNumeroFinal) {
  TWebServices& ws = nfse.WebService();
  EXPECT_EQ(provedor->GetConfigGeral().ModoEnvio, TmodoEnvio::meLoteAssincrono);
  Notas({"17", "18"});
  nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
  ws.Emite.ModoEnvio = TmodoEnvio::meLoteAssincrono;
  ws.Emite.Lote = "12";
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  EXPECT_NE(ws.Emite.XmlEnvio().find("<Prestador><CpfCnpj>"), std::string::npos) << ws.Emite.XmlEnvio();
  // The other send modes are not offered.
  for (TmodoEnvio modo : {TmodoEnvio::meLoteSincrono, TmodoEnvio::meUnitario}) {
    // The batch of two notes is still loaded, so the mode is the only thing that changed since the
    // emission that succeeded.
    ws.Emite.ModoEnvio = modo;
    provedor->Emite();
    EXPECT_FALSE(ws.Emite.Sucesso);
  }
  ws.ConsultaLoteRps.Protocolo = "202612290202";
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
  ws.ConsultaNFSeporRps.NumRPS = "17";
  ws.ConsultaNFSeporRps.Serie = "A1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "345";
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroFinNFSe = "345";
  ws.ConsultaNFSe.InfConsultaNFSe().Pagina = 1;
  provedor->ConsultaNFSe();
  ASSERT_TRUE(ws.ConsultaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSe);
  // The same number both ends: the final one still goes.
  EXPECT_NE(ws.ConsultaNFSe.XmlEnvio().find("<NumeroNfseFinal>345</NumeroNfseFinal>"), std::string::npos)
      << ws.ConsultaNFSe.XmlEnvio();
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);

  const auto pedidos = Pedidos();
  // Batch, batch query, RPS query, range query and cancellation make five; a sixth or seventh
  // entry would mean that a refused mode was sent after all.
  ASSERT_EQ(pedidos.size(), 5u);
  // Here each operation has its own name, which ConferirPedido can check, and the cancellation is
  // signed as well as the batch.
  const struct {
    const char *operacao, *acao;
    bool assinado;
  } esperados[] = {
      {"A24_RecepcionarLoteRPS.Execute", "AA24_RECEPCIONARLOTERPS.Execute", true},
      {"A24_ConsultarLoteRps.Execute", "AA24_CONSULTARLOTERPS.Execute", false},
      {"A24_ConsultarNfsePorRps.Execute", "AA24_CONSULTARNFSEPORRPS.Execute", false},
      {"A24_ConsultarNfsePorFaixa.Execute", "AA24_CONSULTARNFSEPORFAIXA.Execute", false},
      {"A24_CancelarNfse.Execute", "AA24_CANCELARNFSE.Execute", true},
  };
  for (size_t i = 0; i < pedidos.size(); ++i) {
    ConferirPedido(pedidos[i], esperados[i].operacao, esperados[i].assinado);
    EXPECT_EQ(pedidos[i]["soapaction"], kNs + "action/" + esperados[i].acao);
    // The header keeps version 201001 from the 1.x providers, but its namespace is the ABRASF one
    // and the data version is 2.04. The elements around it still use the "e" prefix.
    EXPECT_NE(std::string(pedidos[i]["corpo"])
                  .find("<e:Nfsecabecmsg>&lt;cabecalho versao=\"201001\" xmlns=\"http://www.abrasf.org.br/nfse.xsd\""
                        "&gt;&lt;versaoDados&gt;2.04&lt;/versaoDados&gt;"),
              std::string::npos)
        << pedidos[i]["corpo"];
  }
  ConferirSegredosMascarados();
}

}  // namespace
}  // namespace vero::documents::nfse::testes
