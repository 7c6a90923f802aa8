// The CT-e event request: each event type written, signed, valid against
// the envelope and its own group schema and verified by xmlsec1, in 4.00
// and for the older groups in 3.00; any one event of the list written on
// its own; the identifier, the author and the fields' rules; the event
// read back from its XML and from INI.

#include <gtest/gtest.h>

#include "documents/cte/EventoCTe.h"
#include "documents/tests/cte/ComponenteCTeTeste.h"
#include "documents/tests/cte/EventosDeTeste.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::cte {
namespace {

using testes::ComponenteCTeAssinado;
using testes::E;
using testes::FusoDoEstado;
using testes::kTiposComGrupo;
using testes::kXsdCTe;
using testes::kXsdCTe300;
using testes::PreencherEvento;
using testes::TipoComGrupo;

// An empty string means the event raised no alert, so tests compare with "" for a clean event or
// search the text for a field's name.
std::string Alertas(const TEventoCTe& e) { return e.ListaDeAlertas().Text(); }

// The event element's group, on its own with the CT-e namespace.
std::string Grupo(const std::string& AXml, const std::string& AGrupo) {
  // The tag is searched for with its closing bracket, so a group written with an attribute would
  // not be found. If either tag is missing the result is empty, which callers can tell from a real
  // group.
  const size_t ini = AXml.find("<" + AGrupo + ">");
  const size_t fim = AXml.find("</" + AGrupo + ">");
  if (ini == std::string::npos || fim == std::string::npos) return {};
  // The 3 stands for the "</" and ">" around the name in the closing tag, so the cut ends just
  // after it.
  std::string g = AXml.substr(ini, fim + AGrupo.size() + 3 - ini);
  // Inside the envelope the group inherits the namespace; cut out, it would have none and its
  // schema would not match. The position is just past "<" and the name: for evCCeCTe, 8 letters,
  // it is 9, right before ">".
  g.insert(AGrupo.size() + 1, " xmlns=\"http://www.portalfiscal.inf.br/cte\"");
  return g;
}

// Expects an event object with an empty list: New appends, while GerarXml writes the first item,
// so a reused object would give back its old event. The caller keeps the object to read its alerts
// and Id afterwards. The text returned is not signed yet.
std::string Gerar(TEventoCTe& AEvento, E ATipo, const std::string& AVersao) {
  AEvento.Versao = AVersao;
  PreencherEvento(AEvento.Evento.New()->InfEvento, ATipo);
  AEvento.GerarXml();
  return AEvento.Xml;
}

class EventoPorTipo : public ComponenteCTeAssinado, public ::testing::WithParamInterface<TipoComGrupo> {
 protected:
  // A member rather than a local, so it is in place before the test body starts and lasts until it
  // ends.
  FusoDoEstado fuso;
};

// The signed text goes through the envelope's schema whole and the group's schema cut out. An
// empty answer from Xmllint or Xmlsec is a pass.
TEST_P(EventoPorTipo, AssinadoValidoNoEnvelopeENoGrupo400) {
  const TipoComGrupo& t = GetParam();
  TEventoCTe ev;
  const std::string xml = Gerar(ev, t.tipo, "4.00");
  EXPECT_EQ(Alertas(ev), "") << xml;
  const std::string assinado = cte.SSL().Assinar(xml, "eventoCTe", "infEvento");
  // The group's name is both the XML element and the start of its schema's file name, so a wrong
  // name in the table fails here.
  const std::string pacote = kXsdCTe + "PL_CTe_400_RTC/";
  EXPECT_EQ(Xmllint(assinado, pacote + "eventoCTe_v4.00.xsd"), "");
  const std::string grupo = Grupo(assinado, t.grupo);
  // Stops the test here, as an empty group would make the schema check below report something
  // misleading.
  ASSERT_NE(grupo, "") << assinado;
  EXPECT_EQ(Xmllint(grupo, pacote + t.grupo + "_v4.00.xsd"), "");
  EXPECT_EQ(Xmlsec(assinado, "infEvento"), "");
}

// The group becomes the end of the test's name, so GoogleTest needs it unique in the table and
// made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Tipos, EventoPorTipo, ::testing::ValuesIn(kTiposComGrupo),
                         [](const auto& info) { return std::string(info.param.grupo); });

TEST_F(ComponenteCTeAssinado, EventoLidoDeVoltaEscreveOMesmoAssinado) {
  FusoDoEstado fuso;
  for (const TipoComGrupo& t : kTiposComGrupo) {
    // Only types marked as coming back equal can be compared as text; the next test pins fields
    // that reading leaves empty or zero.
    if (!t.voltaIgual) continue;
    TEventoCTe ev;
    const std::string assinado = cte.SSL().Assinar(Gerar(ev, t.tipo, "4.00"), "eventoCTe", "infEvento");
    TEventoCTe lido;
    ASSERT_TRUE(lido.LerXMLFromString(assinado)) << t.grupo;
    ASSERT_EQ(lido.Evento.Count(), 1);
    // The item keeps the signed text exactly as it was read.
    EXPECT_EQ(lido.Evento.Items(0)->XML, assinado);
    lido.Versao = "4.00";
    // The group's State is not in the XML; the offsets were written for it.
    lido.Evento.Items(0)->InfEvento.detEvento.UF = "SP";
    lido.GerarXml();
    // Nothing is signed again after reading, so this passes only if the signature is written back
    // and infEvento comes out with the content that was signed.
    EXPECT_EQ(Xmlsec(lido.Xml, "infEvento"), "") << t.grupo;
    // The XML declaration is taken off both sides, so only the event itself is compared.
    EXPECT_EQ(vero::foundation::RemoverDeclaracaoXML(lido.Xml), vero::foundation::RemoverDeclaracaoXML(assinado))
        << t.grupo;
  }
}

TEST_F(ComponenteCTeAssinado, LeitorDeixaDeForaAsTagsQueNaoLe) {
  FusoDoEstado fuso;
  // The object is returned by pointer and the caller must hold it while using references into it,
  // as d does below.
  auto lido = [&](E tipo) {
    TEventoCTe ev;
    auto r = std::make_unique<TEventoCTe>();
    r->LerXMLFromString(Gerar(ev, tipo, "4.00"));
    return r;
  };
  const auto epec = lido(E::teEPEC);
  const TDetEvento& d = epec->Evento.Items(0)->InfEvento.detEvento;
  // The zero date is a tag the reader skips, not a failed read: the fields checked next, from the
  // same group, do arrive.
  EXPECT_EQ(d.dhEmi, 0);
  EXPECT_EQ(d.UF, "SP");
  EXPECT_EQ(d.CNPJCPF, "12345678000195");
  EXPECT_EQ(d.IE, "ISENTO");
  EXPECT_EQ(d.vTPrest, vero::rtl::Currency::FromDouble(150));
  EXPECT_EQ(lido(E::teMultiModal)->Evento.Items(0)->InfEvento.detEvento.xRegistro, "");
  EXPECT_EQ(lido(E::teCancPrestDesacordo)->Evento.Items(0)->InfEvento.detEvento.nProt, "");
  const auto pgto = lido(E::teVinculoPgto);
  // Here too the receiver's CNPJ, read from the same group, shows that only nPag was left behind.
  EXPECT_EQ(pgto->Evento.Items(0)->InfEvento.detEvento.pgto.nPag, 0);
  EXPECT_EQ(pgto->Evento.Items(0)->InfEvento.detEvento.pgto.CNPJReceb, "06157250000116");
}

TEST_F(ComponenteCTeAssinado, CancelamentoECartaDeCorrecaoEm300) {
  FusoDoEstado fuso;
  for (E tipo : {E::teCancelamento, E::teCCe}) {
    TEventoCTe ev;
    const std::string xml = Gerar(ev, tipo, "3.00");
    EXPECT_EQ(Alertas(ev), "");
    EXPECT_EQ(ev.Evento.Items(0)->InfEvento.Id.size(), 54u);
    const std::string assinado = cte.SSL().Assinar(xml, "eventoCTe", "infEvento");
    EXPECT_EQ(Xmllint(assinado, kXsdCTe300 + "eventoCTe_v3.00.xsd"), "");
    // The two-way choice is right only while the loop holds just these two types.
    const std::string grupo = tipo == E::teCCe ? "evCCeCTe" : "evCancCTe";
    EXPECT_EQ(Xmllint(Grupo(assinado, grupo), kXsdCTe300 + grupo + "_v3.00.xsd"), "");
    EXPECT_EQ(Xmlsec(assinado, "infEvento"), "");
  }
}

TEST_F(ComponenteCTeAssinado, TipoSemGrupoTemDetalheVazioQueOEnvelopeRecusa) {
  FusoDoEstado fuso;
  TEventoCTe ev;
  const std::string xml = Gerar(ev, E::teNaoMapeado, "4.00");
  // The detEvento element is still written with its version, only with nothing inside, and
  // generating it does not fail; it is the schema that refuses it.
  EXPECT_NE(xml.find("<detEvento versaoEvento=\"4.00\"></detEvento>"), std::string::npos) << xml;
  const std::string assinado = cte.SSL().Assinar(xml, "eventoCTe", "infEvento");
  EXPECT_NE(Xmllint(assinado, kXsdCTe + "PL_CTe_400_RTC/eventoCTe_v4.00.xsd"), "");
}

TEST(EventoCTe, CadaEventoDaListaEscritoSozinho) {
  FusoDoEstado fuso;
  TEventoCTe ev;
  ev.Versao = "4.00";
  // The cancellation must stay first, because the last check expects GerarXml to return to it
  // after the third event was written.
  const E tipos[] = {E::teCancelamento, E::teCCe, E::tePrestDesacordo};
  for (E t : tipos) PreencherEvento(ev.Evento.New()->InfEvento, t);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(ev.GerarXmlEvento(i));
    const TInfEvento& e = ev.Evento.Items(i)->InfEvento;
    // Id is read after writing, since that is when it is put together.
    EXPECT_NE(ev.Xml.find("<infEvento Id=\"" + e.Id + "\">"), std::string::npos) << i;
    EXPECT_NE(ev.Xml.find("<tpEvento>" + e.TipoEvento() + "</tpEvento>"), std::string::npos) << i;
    // Only that event.
    EXPECT_EQ(ev.Xml.find("<infEvento"), ev.Xml.rfind("<infEvento")) << i;
  }
  // GerarXml is the first one.
  ev.GerarXml();
  EXPECT_NE(ev.Xml.find("<evCancCTe>"), std::string::npos);
}

TEST(EventoCTe, IdentificadorPorVersao) {
  FusoDoEstado fuso;
  const struct {
    const char* versao;
    int seq;
    const char* fim;
    size_t tamanho;
  } casos[] = {{"4.00", 1, "001", 55}, {"3.00", 1, "01", 54}, {"2.00", 12, "12", 54}, {"4.00", 12, "012", 55}};
  for (const auto& c : casos) {
    TEventoCTe ev;
    ev.Versao = c.versao;
    TInfEvento& e = ev.Evento.New()->InfEvento;
    PreencherEvento(e, E::teCancelamento);
    // Set after the filling, so as not to be overwritten, and before GerarXml, which builds the Id
    // from it.
    e.nSeqEvento = c.seq;
    ev.GerarXml();
    EXPECT_EQ(e.Id, "ID110111" + testes::ChaveDeTeste() + c.fim) << c.versao;
    EXPECT_EQ(e.Id.size(), c.tamanho);
  }
}

TEST(EventoCTe, AutorOrgaoEDataDoEvento) {
  FusoDoEstado fuso;
  TEventoCTe ev;
  ev.Versao = "4.00";
  TInfEvento& e = ev.Evento.New()->InfEvento;
  PreencherEvento(e, E::teCancelamento);
  // With no author given, the CNPJ comes from digits 7 to 20 of the access key.
  e.CNPJ = "";
  ev.GerarXml();
  // The issuer of the key, the key's State, and São Paulo's offset.
  EXPECT_NE(ev.Xml.find("<cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>06157250000116</CNPJ>"), std::string::npos) << ev.Xml;
  EXPECT_NE(ev.Xml.find("<dhEvento>2024-05-17T10:20:30-03:00</dhEvento>"), std::string::npos) << ev.Xml;
  // The one field CNPJ holds either document: 11 digits are written as CPF, 14 as CNPJ.
  e.CNPJ = "12345678909";
  // A value set here wins over the State in the key.
  e.cOrgao = 91;
  ev.GerarXml();
  EXPECT_NE(ev.Xml.find("<cOrgao>91</cOrgao><tpAmb>2</tpAmb><CPF>12345678909</CPF>"), std::string::npos) << ev.Xml;
  // The last check digit is off by one, which must raise an alert naming the field.
  e.CNPJ = "06157250000117";
  ev.GerarXml();
  EXPECT_NE(Alertas(ev).find("CNPJ"), std::string::npos);
}

TEST(EventoCTe, RegrasDosCamposDosGrupos) {
  FusoDoEstado fuso;
  auto xml = [](E tipo, const std::string& versao, void (*mudar)(TDetEvento&)) {
    TEventoCTe ev;
    ev.Versao = versao;
    TInfEvento& e = ev.Evento.New()->InfEvento;
    PreencherEvento(e, tipo);
    // Runs after the standard filling and before writing, so each case changes only what it is
    // about.
    mudar(e.detEvento);
    ev.GerarXml();
    return ev.Xml;
  };
  // Correction items: 0 is left out, 1 written 01.
  const std::string cce = xml(E::teCCe, "4.00", [](TDetEvento&) {});
  // The group closing right after the value proves that no item number was written between them.
  EXPECT_NE(cce.find("<valorAlterado>PRESTACAO DE SERVICO</valorAlterado></infCorrecao>"), std::string::npos);
  EXPECT_NE(cce.find("<nroItemAlterado>01</nroItemAlterado>"), std::string::npos);
  // EPEC in 2.00: toma04, no tpCTe, no dhEmi.
  const std::string epec200 = xml(E::teEPEC, "2.00", [](TDetEvento&) {});
  EXPECT_NE(epec200.find("<toma04>"), std::string::npos);
  EXPECT_EQ(epec200.find("<tpCTe>"), std::string::npos);
  EXPECT_EQ(epec200.find("<dhEmi>"), std::string::npos);
  const std::string epec300 = xml(E::teEPEC, "3.00", [](TDetEvento&) {});
  EXPECT_NE(epec300.find("<toma4>"), std::string::npos);
  EXPECT_NE(epec300.find("<tpCTe>0</tpCTe><dhEmi>2024-05-17T09:00:00-03:00</dhEmi>"), std::string::npos) << epec300;
  // The taker's IE: ISENTO as it stands, digits only, or none.
  EXPECT_NE(epec300.find("<IE>ISENTO</IE>"), std::string::npos);
  EXPECT_NE(xml(E::teEPEC, "4.00", [](TDetEvento& d) { d.IE = "12.345.678"; }).find("<IE>12345678</IE>"),
            std::string::npos);
  EXPECT_EQ(xml(E::teEPEC, "4.00", [](TDetEvento& d) { d.IE = ""; }).find("<IE>"), std::string::npos);
  // The reason's text only for "other".
  EXPECT_EQ(xml(E::teInsucessoEntregaCTe, "4.00",
                [](TDetEvento& d) { d.tpMotivo = vkteConversaoCTe::TtpMotivo::tmRecusa; })
                .find("<xJustMotivo>"),
            std::string::npos);
  // Coordinates: six places, none for 0.
  const std::string entrega = xml(E::teComprEntrega, "4.00", [](TDetEvento& d) { d.longitude = 0; });
  EXPECT_NE(entrega.find("<latitude>-23.500000</latitude>"), std::string::npos) << entrega;
  EXPECT_EQ(entrega.find("<longitude>"), std::string::npos);
}

TEST(EventoCTe, NomesDeArquivo) {
  TEventoCTe ev;
  ev.idLote = 15;
  ev.Evento.New()->InfEvento.chCTe = "35240506157250000116570010000001231876543216";
  // These names start with the batch number, while EPEC's starts with the access key.
  EXPECT_EQ(ev.ObterNomeArquivo(E::teCCe), "15-cce.xml");
  EXPECT_EQ(ev.ObterNomeArquivo(E::teCancelamento), "15-can-eve.xml");
  EXPECT_EQ(ev.ObterNomeArquivo(E::teEPEC), "35240506157250000116570010000001231876543216-ped-epec.xml");
  for (E t : {E::teComprEntrega, E::teGTV})
    try {
      ev.ObterNomeArquivo(t);
      // Reached only when no exception was thrown.
      ADD_FAILURE() << "no error";
    } catch (const EventoException& e) {
      EXPECT_EQ(std::string(e.what()), "Obter nome do arquivo de Evento não Implementado!");
    }
}

TEST(EventoCTe, CondicaoDeUsoFixa) {
  TInfEvento e;
  EXPECT_EQ(e.nSeqEvento, 0);
  EXPECT_EQ(e.detEvento.infCorrecao.Count(), 0);
  // The setter's argument is ignored: the fixed text still comes back.
  e.detEvento.SetxCondUso("outra coisa");
  EXPECT_EQ(e.detEvento.xCondUso().size(), 572u);
  EXPECT_EQ(e.detEvento.xCondUso().substr(0, 38), "A Carta de Correcao e disciplinada pel");
  e.cOrgao = 0;
  e.chCTe = "43240506157250000116570010000001231876543216";
  // With cOrgao at 0 the first two digits of the key answer, here 43; a value other than 0 is
  // returned as it is.
  EXPECT_EQ(e.GetcOrgao(), 43);
  e.cOrgao = 91;
  EXPECT_EQ(e.GetcOrgao(), 91);
  e.tpEvento = E::teEPECNFe;
  EXPECT_EQ(e.DescricaoEvento(), "EPEC");
  e.tpEvento = E::teCancSubst;
  // A type with no description here gives an empty string, not an exception.
  EXPECT_EQ(e.DescricaoEvento(), "");
}

}  // namespace
}  // namespace vero::documents::cte
