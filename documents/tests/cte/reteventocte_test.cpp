// The readers of the authority's CT-e answers: event answers, processed
// events and bare events; the situation answer with its protocol, its
// cancellation and its processed events; and the event INI.

#include <gtest/gtest.h>

#include "documents/cte/EventoCTe.h"
#include "documents/cte/RetEventoCTe.h"
#include "documents/tests/cte/EventosDeTeste.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::cte {
namespace {

using testes::E;

constexpr const char* cChave = "35240506157250000116570010000001231876543210";

std::string Resposta(int cStat, const std::string& AMotivo, const std::string& AProt) {
  return "<infEvento Id=\"ID" + AProt + "\"><tpAmb>2</tpAmb><verAplic>SP-1</verAplic><cOrgao>35</cOrgao><cStat>" +
         std::to_string(cStat) + "</cStat><xMotivo>" + AMotivo + "</xMotivo><chCTe>" + cChave +
         "</chCTe><tpEvento>110111</tpEvento><xEvento>Cancelamento</xEvento><nSeqEvento>1</nSeqEvento>"
         "<dhRegEvento>2024-05-17T10:21:00-03:00</dhRegEvento><nProt>" + AProt + "</nProt></infEvento>";
}

std::string Evento(const char* ARaiz, E ATipo) {
  TEventoCTe ev;
  ev.Versao = "4.00";
  testes::PreencherEvento(ev.Evento.New()->InfEvento, ATipo);
  ev.GerarXml();
  std::string xml = ev.Xml;
  const size_t p = xml.find("<eventoCTe");
  xml = xml.substr(p);
  if (std::string(ARaiz) != "eventoCTe") {
    xml.replace(1, 9, ARaiz);
    xml.replace(xml.rfind("</eventoCTe>"), 12, std::string("</") + ARaiz + ">");
  }
  return xml;
}

TEST(RetEventoCTe, DuasRespostasFicamAsDuasEOStatusEDaUltima) {
  TRetEventoCTe r;
  r.XmlRetorno = "<retEventoCTe versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/cte\">" +
                 Resposta(135, "Evento registrado", "135240000000001") +
                 Resposta(631, "Duplicidade de evento", "135240000000002") + "</retEventoCTe>";
  ASSERT_TRUE(r.LerXml());
  ASSERT_EQ(r.retEvento.Count(), 2);
  EXPECT_EQ(r.cStat, 631);
  EXPECT_EQ(r.xMotivo, "Duplicidade de evento");
  const TRetInfEvento& a = r.retEvento.Items(0)->RetInfEvento;
  EXPECT_EQ(a.cStat, 135);
  EXPECT_EQ(a.tpEvento, E::teCancelamento);
  EXPECT_EQ(a.nProt, "135240000000001");
  EXPECT_EQ(a.Id, "ID135240000000001");
  EXPECT_EQ(a.XML.rfind("<infEvento", 0), 0u);
  EXPECT_EQ(vero::rtl::FormatDateTime("hh:nn", a.dhRegEvento), "10:21");
  EXPECT_EQ(r.verAplic, "");
}

TEST(RetEventoCTe, EventoProcessadoComEventoOuEventoCTe) {
  for (const char* raiz : {"eventoCTe", "evento"}) {
    TRetEventoCTe r;
    r.XmlRetorno = "<procEventoCTe versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/cte\">" +
                   Evento(raiz, E::teEPEC) + "<retEventoCTe versao=\"4.00\">" +
                   Resposta(135, "Evento registrado", "135240000000001") + "</retEventoCTe></procEventoCTe>";
    ASSERT_TRUE(r.LerXml()) << raiz;
    EXPECT_EQ(r.versao, "4.00");
    EXPECT_EQ(r.InfEvento.tpEvento, E::teEPEC);
    EXPECT_EQ(r.InfEvento.versaoEvento, "4.00");
    // The taker of the EPEC's toma4.
    const TDetEvento& d = r.InfEvento.detEvento;
    EXPECT_EQ(d.toma, vkteConversaoCTe::TvkteTomador::tmRemetente);
    EXPECT_EQ(d.UF, "SP");
    EXPECT_EQ(d.CNPJCPF, "12345678000195");
    EXPECT_EQ(d.IE, "ISENTO");
    EXPECT_EQ(r.retEvento.Count(), 1);
  }
  TRetEventoCTe sem;
  sem.XmlRetorno = "<procEventoCTe versao=\"4.00\"><retEventoCTe/></procEventoCTe>";
  EXPECT_FALSE(sem.LerXml());
}

TEST(RetEventoCTe, CartaDeCorrecaoLidaComSuasCorrecoes) {
  TRetEventoCTe r;
  std::string xml = Evento("eventoCTe", E::teCCe);
  xml.replace(xml.find("<xCondUso>") + 10, 1, "X");
  r.XmlRetorno = xml;
  ASSERT_TRUE(r.LerXml());
  const TDetEvento& d = r.InfEvento.detEvento;
  ASSERT_EQ(d.infCorrecao.Count(), 2);
  EXPECT_EQ(d.infCorrecao.Items(1)->campoAlterado, "qCarga");
  EXPECT_EQ(d.infCorrecao.Items(1)->nroItemAlterado, 1);
  // Not taken from the XML.
  EXPECT_EQ(d.xCondUso(), "");
}

TEST(RetEventoCTe, TipoSemGrupoNaoTemDetalheETextoRuimFalha) {
  TRetEventoCTe r;
  std::string xml = Evento("eventoCTe", E::teCancelamento);
  xml.replace(xml.find("<tpEvento>110111"), 16, "<tpEvento>999999");
  r.XmlRetorno = xml;
  ASSERT_TRUE(r.LerXml());
  EXPECT_EQ(r.InfEvento.tpEvento, E::teNaoMapeado);
  EXPECT_EQ(r.InfEvento.detEvento.nProt, "");
  TRetEventoCTe vazio;
  EXPECT_FALSE(vazio.LerXml());
  TRetEventoCTe ruim;
  ruim.XmlRetorno = "<retEventoCTe><infEvento>";
  EXPECT_FALSE(ruim.LerXml());
}

std::string Situacao(int cStat, bool comCancelamento) {
  std::string x = std::string("<retConsSitCTe versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/cte\">") +
                  "<tpAmb>2</tpAmb><verAplic>SP-1</verAplic><cStat>" + std::to_string(cStat) +
                  "</cStat><xMotivo>Situacao</xMotivo><cUF>35</cUF>"
                  "<protCTe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP-1</verAplic><chCTe>" +
                  cChave +
                  "</chCTe><dhRecbto>2024-05-17T10:21:00-03:00</dhRecbto><nProt>135240000000001</nProt>"
                  "<digVal>AAAA</digVal><cStat>100</cStat><xMotivo>Autorizado</xMotivo>"
                  "<infFisco><cMsg>7</cMsg><xMsg>Aviso</xMsg></infFisco></infProt></protCTe>";
  if (comCancelamento)
    x += std::string("<infCanc><tpAmb>2</tpAmb><verAplic>SP-1</verAplic><cStat>101</cStat><xMotivo>Cancelado") +
         "</xMotivo><cUF>35</cUF><chCTe>" + cChave +
         "</chCTe><dhRecbto>2024-05-18T08:00:00-03:00</dhRecbto><nProt>135240000000009</nProt></infCanc>";
  x += "<procEventoCTe versao=\"4.00\">" + Evento("eventoCTe", E::teCancelamento) + "<retEventoCTe versao=\"4.00\">" +
       Resposta(135, "Evento registrado", "135240000000009") + "</retEventoCTe></procEventoCTe>";
  return x + "</retConsSitCTe>";
}

TEST(RetConsSitCTe, SituacaoCanceladaAutorizadaOuRecusada) {
  const struct {
    int cStat;
    bool protocolo;
    int cStatCancelamento;
  } casos[] = {{101, true, 101}, {100, true, 0}, {217, false, 0}};
  for (const auto& c : casos) {
    TRetConsSitCTe r;
    r.XmlRetorno = Situacao(c.cStat, true);
    ASSERT_TRUE(r.LerXml()) << c.cStat;
    EXPECT_EQ(r.cStat, c.cStat);
    EXPECT_EQ(r.versao, "4.00");
    EXPECT_EQ(r.protCTe().nProt, c.protocolo ? "135240000000001" : "") << c.cStat;
    EXPECT_EQ(r.protCTe().cMsg, c.protocolo ? 7 : 0);
    EXPECT_EQ(r.XMLprotCTe.empty(), !c.protocolo);
    EXPECT_EQ(r.retCancCTe().cStat, c.cStatCancelamento) << c.cStat;
    EXPECT_EQ(r.retCancCTe().nProt, c.cStatCancelamento != 0 ? "135240000000009" : "");
    // The processed events are read whatever the situation.
    ASSERT_EQ(r.procEventoCTe().Count(), 1);
    const TRetEventoCTe& ev = r.procEventoCTe().Items(0)->RetEventoCTe;
    EXPECT_EQ(ev.InfEvento.tpEvento, E::teCancelamento);
    EXPECT_EQ(ev.retEvento.Count(), 1);
    EXPECT_EQ(ev.XML.rfind("<procEventoCTe", 0), 0u);
  }
}

TEST(RetConsSitCTe, AmbienteDesconhecidoNoProtocoloFalhaALeitura) {
  TRetConsSitCTe r;
  std::string x = Situacao(100, false);
  x.replace(x.find("<infProt><tpAmb>2"), 17, "<infProt><tpAmb>7");
  r.XmlRetorno = x;
  EXPECT_FALSE(r.LerXml());
  // What was read before stays.
  EXPECT_EQ(r.cStat, 100);
}

// ---- the event INI ----

TEST(EventoCTeIni, EventosAteOPrimeiroBuracoEComSeusGrupos) {
  TEventoCTe ev;
  ev.LerFromIni(
      "[EVENTO]\r\nidLote=7\r\n"
      "[EVENTO001]\r\nchCTe=" + std::string(cChave) +
      "\r\ncOrgao=35\r\nCNPJ=06157250000116\r\ndhEvento=17/05/2024 10:20:30\r\ntpEvento=110110\r\nnSeqEvento=2\r\n"
      "[DETEVENTO001]\r\ngrupoAlterado=ide\r\ncampoAlterado=natOp\r\nvalorAlterado=FRETE\r\n"
      "[DETEVENTO002]\r\ngrupoAlterado=infQ\r\ncampoAlterado=qCarga\r\nvalorAlterado=1\r\nnroItemAlterado=3\r\n"
      "[EVENTO003]\r\nchCTe=" + std::string(cChave) + "\r\ntpEvento=110111\r\n");
  EXPECT_EQ(ev.idLote, 7);
  ASSERT_EQ(ev.Evento.Count(), 1);
  const TInfEvento& e = ev.Evento.Items(0)->InfEvento;
  EXPECT_EQ(e.tpEvento, E::teCCe);
  EXPECT_EQ(e.nSeqEvento, 2);
  EXPECT_EQ(vero::rtl::FormatDateTime("dd/mm/yyyy hh:nn:ss", e.dhEvento), "17/05/2024 10:20:30");
  ASSERT_EQ(e.detEvento.infCorrecao.Count(), 2);
  EXPECT_EQ(e.detEvento.infCorrecao.Items(1)->nroItemAlterado, 3);
  EXPECT_EQ(e.detEvento.xCondUso().size(), 572u);

  ev.LerFromIni("[EVENTO001]\r\ncOrgao=35\r\n");
  EXPECT_EQ(ev.Evento.Count(), 0);
}

TEST(EventoCTeIni, EPECComTomadorECodigosDesconhecidos) {
  TEventoCTe ev;
  ev.LerFromIni("[EVENTO001]\r\nchCTe=" + std::string(cChave) +
                "\r\ntpEvento=110113\r\nvICMS=18,5\r\nvTPrest=150.25\r\nmodal=99\r\nUFIni=SP\r\nUFFim=RJ\r\n"
                "[TOMADOR]\r\ntoma=3\r\nUF=RJ\r\nCNPJCPF=98765432000198\r\nIE=ISENTO\r\n"
                "[EVENTO002]\r\nchCTe=" + std::string(cChave) + "\r\ntpEvento=123456\r\nxJust=qualquer\r\n");
  ASSERT_EQ(ev.Evento.Count(), 2);
  const TDetEvento& d = ev.Evento.Items(0)->InfEvento.detEvento;
  EXPECT_EQ(d.toma, vkteConversaoCTe::TvkteTomador::tmDestinatario);
  EXPECT_EQ(d.UF, "RJ");
  EXPECT_EQ(d.CNPJCPF, "98765432000198");
  EXPECT_EQ(d.modal, TModal::mdRodoviario);
  EXPECT_EQ(d.vTPrest, vero::rtl::Currency::FromDouble(150.25));
  EXPECT_EQ(ev.Evento.Items(1)->InfEvento.tpEvento, E::teNaoMapeado);
  EXPECT_EQ(ev.Evento.Items(1)->InfEvento.detEvento.xJust, "qualquer");
}

TEST(EventoCTeIni, GTVSemRemetenteParaALeitura) {
  TEventoCTe ev;
  ev.LerFromIni("[EVENTO001]\r\nchCTe=" + std::string(cChave) +
                "\r\ntpEvento=110170\r\n"
                "[infGTV001]\r\nnDoc=A1\r\nid=B1\r\nnDV=3\r\nqCarga=2.5\r\n"
                "[infEspecie001001]\r\ntpEspecie=2\r\nvEspecie=100\r\n"
                "[rem001]\r\nCNPJCPF=12345678000195\r\nUF=SP\r\nxNome=R\r\n"
                "[dest001]\r\nCNPJCPF=98765432000198\r\nUF=RJ\r\nxNome=D\r\n"
                "[infGTV002]\r\nnDoc=A2\r\nid=B2\r\n"
                "[infGTV003]\r\nnDoc=A3\r\n"
                "[rem003]\r\nCNPJCPF=12345678000195\r\n");
  const TDetEvento& d = ev.Evento.Items(0)->InfEvento.detEvento;
  ASSERT_EQ(d.infGTV.Count(), 2);
  const TInfGTVCollectionItem& a = *d.infGTV.Items(0);
  EXPECT_EQ(a.nDV, 3);
  EXPECT_EQ(a.infEspecie.Count(), 1);
  EXPECT_EQ(a.infEspecie.Items(0)->tpEspecie, vkteConversaoCTe::TEspecie::teCheque);
  EXPECT_EQ(a.dest.xNome, "D");
  // The second keeps its own data; the third is not read.
  EXPECT_EQ(d.infGTV.Items(1)->id, "B2");
  EXPECT_EQ(d.infGTV.Items(1)->rem.CNPJCPF, "");
}

TEST(EventoCTeIni, EntregaEPagamento) {
  TEventoCTe ev;
  ev.LerFromIni("[EVENTO001]\r\nchCTe=" + std::string(cChave) +
                "\r\ntpEvento=110190\r\nUF=MG\r\ntpMotivo=4\r\nxJustMotivo=Outro motivo qualquer de teste\r\n"
                "latitude=-23.5\r\nnTentativa=2\r\n"
                "[infEntrega0001]\r\nchNFe=A\r\n[infEntrega0002]\r\nchNFe=B\r\n"
                "[EVENTO002]\r\nchCTe=" + std::string(cChave) +
                "\r\ntpEvento=110300\r\nnPag=2\r\nCNPJReceb=06.157.250/0001-16\r\nCNPJBasePSP=12.345.678\r\n");
  const TDetEvento& d = ev.Evento.Items(0)->InfEvento.detEvento;
  EXPECT_EQ(d.tpMotivo, vkteConversaoCTe::TtpMotivo::tmOutro);
  EXPECT_EQ(d.infEntrega.Count(), 2);
  EXPECT_DOUBLE_EQ(d.latitude, -23.5);
  EXPECT_EQ(d.nTentativa, 2);
  // The delivery failure's State is not read.
  EXPECT_EQ(d.UF, "");
  const Tpgto& p = ev.Evento.Items(1)->InfEvento.detEvento.pgto;
  EXPECT_EQ(p.nPag, 2);
  EXPECT_EQ(p.CNPJReceb, "06157250000116");
  EXPECT_EQ(p.CNPJBasePSP, "12345678");
}

}  // namespace
}  // namespace vero::documents::cte
