// The MegaSoft provider through the factory against the stand-in's row on
// Cromínia's description (the MegaSoft schema on every message, xmlsec1 on
// the signed RPS): the unit emission in CDATA sections, the query by RPS
// without series and type, every other service refused before sending.

#include <gtest/gtest.h>

#include <string>

#include "documents/nfse/providers/MegaSoft/MegaSoftProvider.h"
#include "documents/tests/nfse/RotaWsdlTeste.h"

namespace vero::documents::nfse::testes {
namespace {

// Binds the shared route fixture to the MegaSoft provider. This Preparar takes no argument and
// hides the base one, to which it passes the provider, version, route and schema folder. Each test
// calls it first, because provedor is used straight afterwards.
class ProvedorMegaSoft : public TRotaWsdlTeste {
 protected:
  void Preparar() {
    TRotaWsdlTeste::Preparar({.Provedor = "MegaSoft", .Versao = "2.00", .Rota = "megasoft",
                              .Esquemas = "xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/MEGASOFT"});
  }
};

TEST_F(ProvedorMegaSoft, EmissaoEmCDATAEConsultaSemSerie) {
  Preparar();
  ASSERT_NE(dynamic_cast<TVozuNFSeProviderMegaSoft200*>(provedor), nullptr);
  EXPECT_FALSE(provedor->GetConfigGeral().ImprimirOptanteSN);
  // The whole header is compared as one string, so a change of attribute order or spacing fails
  // here too. It carries version 1.00 although the provider is set up as 2.00.
  EXPECT_EQ(provedor->GetConfigMsgDados().Cabecalho,
            "<cabecalho versao=\"1.00\" xmlns=\"http://megasoftarrecadanet.com.br/xsd/nfse_v01.xsd\">"
            "<versaoDados>1.00</versaoDados></cabecalho>");
  // The shipped schema predates the exigibility and NBS code the RPS
  // carries: the stand-in judges the message without them.
  provedor->GetConfigSchemas().Validar = false;
  Notas({"15"});
  nfse.NotasFiscais().Items(0).NFSe().Servico.Discriminacao = "Linha \"um\" & <dois>";
  TWebServices& ws = nfse.WebService();
  // ModoEnvio is both input and output: with one note in the list the automatic mode is resolved
  // to the unit mode and written back, which is checked after the call.
  ws.Emite.ModoEnvio = TmodoEnvio::meAutomatico;
  provedor->Emite();
  // Stops here when nothing was sent, since an empty request list has no last element to read
  // below.
  ASSERT_FALSE(Pedidos().empty()) << ErrosDaRespostaNFSe(ws.Emite);
  auto p = Pedidos().back();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite) << p["recusa"];
  EXPECT_EQ(ws.Emite.ModoEnvio, TmodoEnvio::meUnitario);
  EXPECT_EQ(p["operacao"], "GerarNfse");
  EXPECT_EQ(p["soapaction"], "http://ws.megasoftarrecadanet.com.br/GerarNfse");
  // Part 0 is the header and part 1 the message; the signature is checked on the message alone.
  ASSERT_EQ(p["partes"].size(), 2u);
  for (const auto& parte : p["partes"]) EXPECT_EQ(parte["valido"], true) << parte["erro_xsd"];
  EXPECT_EQ(p["partes"][1]["assinado"], true) << p["partes"][1]["erro_assinatura"];
  std::string corpo = p["corpo"];
  // Inside CDATA the markup travels as it is, so "<cabecalho" is searched unescaped. The text of
  // the service description is still escaped once as XML: "&" shows as "&amp;", while the quotes
  // stay plain.
  EXPECT_NE(corpo.find("<nfseCabecMsg><![CDATA[<cabecalho"), std::string::npos) << corpo;
  EXPECT_NE(corpo.find("<nfseDadosMsg><![CDATA[<GerarNfseEnvio"), std::string::npos) << corpo;
  EXPECT_NE(corpo.find("Linha \"um\" &amp; &lt;dois&gt;"), std::string::npos) << corpo;
  EXPECT_EQ(ws.Emite.NumeroNota, "345");

  ws.ConsultaNFSeporRps.NumRPS = "15";
  // Series and type are filled on purpose: their absence from the message then shows that they
  // were removed, not that they were never given.
  ws.ConsultaNFSeporRps.Serie = "A";
  ws.ConsultaNFSeporRps.Tipo = "1";
  provedor->ConsultaNFSeporRps();
  p = Pedidos().back();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps) << p["recusa"];
  EXPECT_EQ(p["partes"][1]["valido"], true) << p["partes"][1]["erro_xsd"];
  const std::string msg = p["partes"][1]["xml"];
  EXPECT_NE(msg.find("<IdentificacaoRps><Numero>15</Numero></IdentificacaoRps>"), std::string::npos) << msg;
  corpo = p["corpo"];
  // Unlike the emission, the query travels as escaped text, so its opening tag appears as "&lt;"
  // and not in a CDATA section.
  EXPECT_NE(corpo.find("<nfseDadosMsg>&lt;ConsultarNfseRpsEnvio"), std::string::npos) << corpo;
  EXPECT_EQ(ws.ConsultaNFSeporRps.NumeroNota, "345");
  ConferirSegredosMascarados();
}

TEST_F(ProvedorMegaSoft, OutrosServicosRecusadosAntesDeEnviar) {
  Preparar();
  TWebServices& ws = nfse.WebService();
  Notas({"15", "16"});
  ws.Emite.ModoEnvio = TmodoEnvio::meLoteAssincrono;
  ws.Emite.Lote = "3";
  provedor->Emite();
  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "345";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ws.ConsultaNFSe.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorFaixa;
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroIniNFSe = "1";
  ws.ConsultaNFSe.InfConsultaNFSe().NumeroFinNFSe = "2";
  provedor->ConsultaNFSe();
  // Naming the element type lets the addresses of the different answer objects share one list
  // through their common base.
  for (TNFSeWebserviceResponse* r :
       std::initializer_list<TNFSeWebserviceResponse*>{&ws.Emite, &ws.CancelaNFSe, &ws.ConsultaNFSe}) {
    EXPECT_FALSE(r->Sucesso);
    // Must stop the test when the list is empty, because its first error is read next.
    ASSERT_GT(r->Erros().Count(), 0);
    EXPECT_EQ(r->Erros()[0]->Codigo, "X001") << ErrosDaRespostaNFSe(*r);
    EXPECT_EQ(r->Erros()[0]->Descricao, "Serviço não implementado pelo Provedor.");
  }
  // Checked after all three calls, so a request sent by any one of them would show up here.
  EXPECT_TRUE(Pedidos().empty());
}

// Exercises the text function on its own, without provider or server. In the first case the cut
// runs from "<Serie>" up to "</IdentificacaoRps>", so the number before it and "<P/>" after it
// survive; in the last case a series outside that group is left in place.
TEST(ConsultaMegaSoft, SerieETipoSaem) {
  const struct {
    std::string entrada, saida;
  } casos[] = {
      {"<C><IdentificacaoRps><Numero>15</Numero><Serie>A</Serie><Tipo>1</Tipo></IdentificacaoRps><P/></C>",
       "<C><IdentificacaoRps><Numero>15</Numero></IdentificacaoRps><P/></C>"},
      // Without either marker nothing changes.
      {"<C><IdentificacaoRps><Numero>15</Numero></IdentificacaoRps></C>",
       "<C><IdentificacaoRps><Numero>15</Numero></IdentificacaoRps></C>"},
      {"<C><Serie>A</Serie></C>", "<C><Serie>A</Serie></C>"},
  };
  for (const auto& c : casos) EXPECT_EQ(ConsultaRpsSemSerieMegaSoft(c.entrada), c.saida);
}

}  // namespace
}  // namespace vero::documents::nfse::testes
