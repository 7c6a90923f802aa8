// The query service through the component against the stand-in: a note
// authorised there is found with its protocol; after its cancellation the
// answer is 101 and carries the cancellation event, whose protocol settles
// the note.

#include <gtest/gtest.h>

#include <string>

#include "ComponenteNFeTeste.h"
#include "documents/nfe/NFeXmlWriter.h"
#include "documents/nfe/eventos/EventoNFe.h"
#include "documents/tests/nfe/NotaDeTeste.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfe::testes {
namespace {

class Consulta : public ComponenteNFe {
 protected:
  // Authorises a note of its own number at the stand-in; its key comes back.
  std::string Autorizar(int ANumero) {
    TNFe nota;
    PreencherNota(nota, 55, 4.00);
    nota.ide.nNF = ANumero;
    nota.ide.cNF = 20000000 + ANumero;
    TNFeXmlWriter escritor(nota);
    EXPECT_TRUE(GerarNota(escritor));
    const std::string assinada =
        vero::foundation::RemoverDeclaracaoXML(nfe.SSL().Assinar(escritor.Document().SaveToXml(), "NFe", "infNFe"));
    TNFeEnvioWebService& e = nfe.WebServices().EnvioWebService();
    e.XMLEnvio = "<enviNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><idLote>1</idLote>"
                 "<indSinc>1</indSinc>" + assinada + "</enviNFe>";
    e.URLEnvio = servidor.URL("NFeAutorizacao4");
    e.SoapAction = "http://www.portalfiscal.inf.br/nfe/wsdl/NFeAutorizacao4";
    EXPECT_TRUE(e.Executar());
    EXPECT_NE(e.RetWS.find("<cStat>100</cStat>"), std::string::npos) << e.RetWS;
    return escritor.ChaveNFe;
  }
};

TEST_F(Consulta, AfterAuthorisationThenAfterCancellation) {
  const std::string chave = Autorizar(901);
  TNFeConsulta& consulta = nfe.WebServices().Consulta();

  ASSERT_TRUE(nfe.Consultar(chave));
  EXPECT_EQ(consulta.cStat, 100) << consulta.xMotivo;
  const std::string protocolo = consulta.nProt;
  EXPECT_EQ(consulta.protNFe->nProt, protocolo);
  EXPECT_EQ(consulta.protNFe->chNFe, chave);
  EXPECT_EQ(consulta.procEventoNFe->Count(), 0);
  // The request is named after the key.
  EXPECT_FALSE(Salvo("ped-sit.xml", chave).empty());
  EXPECT_TRUE(servidor.Pedidos().back()["valido"].get<bool>());

  TInfEvento& ev = nfe.EventoNFe().Evento.New()->InfEvento;
  ev.chNFe = chave;
  ev.dhEvento = vero::rtl::Now();
  ev.tpEvento = TVozuTipoEvento::teCancelamento;
  ev.detEvento.nProt = protocolo;
  ev.detEvento.xJust = "Cancelamento por erro de digitacao";
  ASSERT_TRUE(nfe.EnviarEvento(11));
  const TRetInfEvento& ret = nfe.EventoNFe().Evento.Items(0)->RetInfEvento;
  ASSERT_EQ(ret.cStat, 135) << ret.xMotivo;

  ASSERT_TRUE(nfe.Consultar(chave));
  EXPECT_EQ(consulta.cStat, 101) << consulta.xMotivo;
  ASSERT_EQ(consulta.procEventoNFe->Count(), 1);
  const TRetEventoNFe& evento = consulta.procEventoNFe->Items(0)->RetEventoNFe;
  EXPECT_EQ(evento.InfEvento.tpEvento, TVozuTipoEvento::teCancelamento);
  EXPECT_EQ(evento.InfEvento.detEvento.nProt, protocolo);
  ASSERT_EQ(evento.retEvento.Count(), 1);
  EXPECT_EQ(evento.retEvento.Items(0)->nProt, ret.nProt);
  // The cancellation's protocol settles the note; the authorisation stays
  // in protNFe.
  EXPECT_EQ(consulta.nProt, ret.nProt);
  EXPECT_EQ(consulta.protNFe->nProt, protocolo);

  // A second cancellation is refused per event.
  nfe.EventoNFe().Evento.Items(0)->RetInfEvento.cStat = 0;
  ASSERT_TRUE(nfe.EnviarEvento(12));
  EXPECT_EQ(nfe.EventoNFe().Evento.Items(0)->RetInfEvento.cStat, 573);
}

TEST_F(Consulta, PrefixedKeyIsStoredBareAndAWrongDigitRaises) {
  const std::string chave = Autorizar(902);
  std::string errada = chave;
  errada.back() = errada.back() == '9' ? '0' : static_cast<char>(errada.back() + 1);
  try {
    nfe.Consultar(errada);
    FAIL() << "no error";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), "Chave \"" + errada + "\" inválida.");
  }
  ASSERT_TRUE(nfe.Consultar("NFe" + chave));
  EXPECT_EQ(nfe.WebServices().Consulta().chNFe(), chave);
  EXPECT_EQ(nfe.WebServices().Consulta().cStat, 100);
}

// B's cancellation must not be reported as A's.
TEST_F(Consulta, AnAnswerForAnotherKeyIsRefused) {
  const std::string a = Autorizar(905);
  const std::string b = Autorizar(906);
  ASSERT_TRUE(nfe.Consultar(b));
  TInfEvento& ev = nfe.EventoNFe().Evento.New()->InfEvento;
  ev.chNFe = b;
  ev.dhEvento = vero::rtl::Now();
  ev.tpEvento = TVozuTipoEvento::teCancelamento;
  ev.detEvento.nProt = nfe.WebServices().Consulta().nProt;
  ev.detEvento.xJust = "Cancelamento por erro de digitacao";
  ASSERT_TRUE(nfe.EnviarEvento(13));
  ASSERT_EQ(nfe.EventoNFe().Evento.Items(0)->RetInfEvento.cStat, 135);

  servidor.DefinirFalhas({{"nfeconsultaprotocolo4", {{"modo", "outraChave"}, {"chave", b}}}});
  TNFeConsulta& consulta = nfe.WebServices().Consulta();
  try {
    nfe.Consultar(a);
    FAIL() << "taken";
  } catch (const EVozuDFeException& e) {
    EXPECT_EQ(e.Message(), "Resposta de outro documento: chave pedida " + a + ", chave recebida " + b + ".");
  }
  EXPECT_EQ(consulta.cStat, 0);
  EXPECT_TRUE(consulta.nProt.empty());
  EXPECT_EQ(nfe.Status(), TStatusNFe::snOcioso);

  // An answer whose key is empty names no other document.
  servidor.DefinirFalhas({{"nfeconsultaprotocolo4", {{"modo", "outraChave"}, {"chave", ""}}}});
  nfe.Consultar(a);
  EXPECT_EQ(consulta.cStat, 217);

  servidor.DefinirFalhas(nlohmann::json::object());
  ASSERT_TRUE(nfe.Consultar(a));
  EXPECT_EQ(consulta.cStat, 100);
}

TEST_F(Consulta, AnEventAnswerForAnotherKeyIsRefused) {
  const std::string a = Autorizar(907);
  const std::string outra = "35261206157250000116550010000000071000000070";
  ASSERT_TRUE(nfe.Consultar(a));
  TInfEvento& ev = nfe.EventoNFe().Evento.New()->InfEvento;
  ev.chNFe = a;
  ev.dhEvento = vero::rtl::Now();
  ev.tpEvento = TVozuTipoEvento::teCancelamento;
  ev.detEvento.nProt = nfe.WebServices().Consulta().nProt;
  ev.detEvento.xJust = "Cancelamento por erro de digitacao";
  servidor.DefinirFalhas({{"nferecepcaoevento4", {{"modo", "outraChave"}, {"chave", outra}}}});
  try {
    nfe.EnviarEvento(14);
    FAIL() << "taken";
  } catch (const EVozuDFeException& e) {
    EXPECT_EQ(e.Message(), "Resposta de outro documento: chave pedida " + a + ", chave recebida " + outra + ".");
  }
  EXPECT_EQ(nfe.EventoNFe().Evento.Items(0)->RetInfEvento.cStat, 0);
  EXPECT_TRUE(nfe.EventoNFe().Evento.Items(0)->RetInfEvento.nProt.empty());
}

TEST_F(Consulta, NothingToQueryRaises) {
  try {
    nfe.Consultar("");
    FAIL() << "no error";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "ERRO: Nenhuma Nota Fiscal Eletrônica ou Chave Informada!");
  }
}

}  // namespace
}  // namespace vero::documents::nfe::testes
