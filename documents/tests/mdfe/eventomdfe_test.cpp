// The MDF-e event request: each event type written, signed, valid against
// the envelope and its own group schema and verified by xmlsec1; the
// identifier, author and date rules; the conditional elements; the event
// read back from XML and from INI; the names of event files.

#include <gtest/gtest.h>

#include "documents/mdfe/EventoMDFe.h"
#include "documents/tests/mdfe/ComponenteMDFeTeste.h"

namespace vero::documents::mdfe {
namespace {

using testes::ChaveDe;
using vero::rtl::EncodeDate;
using vero::rtl::EncodeDateTime;
using testes::ComponenteMDFe;
using testes::Erro;
using testes::FusoDoEstado;
using testes::kPL300a;
using testes::kPL300b;
using E = TVozuTipoEvento;

const std::string cChave = ChaveDe(58, 77);

void Pagamento(TinfPagCollection& lista, TIndPag AIndPag) {
  TinfPagCollectionItem& p = *lista.New();
  p.xNome = "CONTRATANTE DO FRETE";
  p.CNPJCPF = "11222333000181";
  TCompCollectionItem& c = *p.Comp.New();
  c.tpComp = TComp::tcFrete;
  c.vComp = 1500.5;
  p.vContrato = 1500.5;
  p.indPag = AIndPag;
  p.vAdiant = 100;
  p.indAntecipaAdiant = TIndicador::tiSim;
  TInfPrazoCollectionItem& parcela = *p.infPrazo.New();
  parcela.nParcela = 1;
  parcela.dVenc = EncodeDate(2024, 2, 15);
  parcela.vParcela = 1400.5;
  p.tpAntecip = TtpAntecip::taPermiteAntecipar;
  p.infBanc.PIX = "chave-pix@transportadora.com.br";
}

// An event of the type with every field its group writes.
void Preencher(TInfEvento& ev, E ATipo) {
  ev.chMDFe = cChave;
  ev.CNPJCPF = "11222333000181";
  ev.tpAmb = TVozuTipoAmbiente::taHomologacao;
  ev.dhEvento = EncodeDateTime(2024, 1, 16, 9, 15, 0, 0);
  ev.tpEvento = ATipo;
  ev.nSeqEvento = 1;
  TDetEvento& d = ev.detEvento;
  d.nProt = "935240000000011";
  d.xJust = "Manifesto emitido com erro de digitacao";
  d.dtEnc = EncodeDate(2024, 1, 16);
  d.cUF = 35;
  d.cMun = 3550308;
  d.xNome = "MOTORISTA SUBSTITUTO";
  d.CPF = "11144477735";
  d.cMunCarrega = 3550308;
  d.xMunCarrega = "SAO PAULO";
  TInfDocCollectionItem& doc = *d.infDoc.New();
  doc.cMunDescarga = 3304557;
  doc.xMunDescarga = "RIO DE JANEIRO";
  doc.chNFe = ChaveDe(55, 5);
  d.infViagens.qtdViagens = 2;
  d.infViagens.nroViagem = 1;
  Pagamento(d.infPag, TIndPag::ipPrazo);
}

struct TipoComGrupo {
  E tipo;
  const char* grupo;
  const char* esquema;
};
constexpr TipoComGrupo kTipos[] = {
    {E::teCancelamento, "evCancMDFe", "evCancMDFe"},
    {E::teEncerramento, "evEncMDFe", "evEncMDFe"},
    {E::teInclusaoCondutor, "evIncCondutorMDFe", "evIncCondutorMDFe"},
    {E::teInclusaoDFe, "evIncDFeMDFe", "evInclusaoDFeMDFe"},
    {E::tePagamentoOperacao, "evPagtoOperMDFe", "evPagtoOperMDFe"},
    {E::teConfirmaServMDFe, "evConfirmaServMDFe", "evConfirmaServMDFe"},
    {E::teAlteracaoPagtoServMDFe, "evAlteracaoPagtoServMDFe", "evAlteracaoPagtoServMDFe"},
};

// The detail group on its own, with the MDF-e namespace.
std::string Grupo(const std::string& AXml, const std::string& AGrupo) {
  const size_t ini = AXml.find("<" + AGrupo + ">");
  const size_t fim = AXml.find("</" + AGrupo + ">");
  if (ini == std::string::npos || fim == std::string::npos) return {};
  std::string g = AXml.substr(ini, fim + AGrupo.size() + 3 - ini);
  g.insert(AGrupo.size() + 1, std::string(" xmlns=\"") + cMDFeNameSpace + "\"");
  return g;
}

std::string Gerar(TEventoMDFe& AEvento, E ATipo, const std::string& AVersao = "3.00") {
  AEvento.Versao = AVersao;
  Preencher(AEvento.Evento.New()->InfEvento, ATipo);
  AEvento.GerarXml();
  return AEvento.Xml;
}

class EventoPorTipo : public ComponenteMDFe, public ::testing::WithParamInterface<TipoComGrupo> {
 protected:
  FusoDoEstado fuso;
};

TEST_P(EventoPorTipo, AssinadoValidoNoEnvelopeENoGrupo) {
  const TipoComGrupo& t = GetParam();
  TEventoMDFe ev;
  const std::string xml = Gerar(ev, t.tipo);
  EXPECT_EQ(ev.ListaDeAlertas().Text(), "") << xml;
  const std::string assinado = mdfe.SSL().Assinar(xml, "eventoMDFe", "infEvento");
  for (const std::string& pacote : {kPL300a, kPL300b}) {
    EXPECT_EQ(Xmllint(assinado, pacote + "eventoMDFe_v3.00.xsd"), "");
    const std::string grupo = Grupo(assinado, t.grupo);
    ASSERT_NE(grupo, "") << assinado;
    EXPECT_EQ(Xmllint(grupo, pacote + t.esquema + "_v3.00.xsd"), "");
  }
  EXPECT_EQ(Xmlsec(assinado, "infEvento"), "");
}

INSTANTIATE_TEST_SUITE_P(Tipos, EventoPorTipo, ::testing::ValuesIn(kTipos),
                         [](const auto& info) { return std::string(info.param.grupo); });

// The signed event with the authority's answer, as the event service keeps it.
std::string Processado(const std::string& AAssinado, const TInfEvento& AEvento) {
  std::string evento = AAssinado;
  if (evento.rfind("<?xml", 0) == 0) evento.erase(0, evento.find("?>") + 2);
  return std::string("<procEventoMDFe xmlns=\"") + cMDFeNameSpace + "\" versao=\"3.00\">" + evento +
         "<retEventoMDFe versao=\"3.00\"><infEvento Id=\"ID935240000000099\"><tpAmb>2</tpAmb>"
         "<verAplic>RS20240101</verAplic><cOrgao>35</cOrgao><cStat>135</cStat>"
         "<xMotivo>Evento registrado e vinculado a MDF-e</xMotivo><chMDFe>" + AEvento.chMDFe + "</chMDFe>"
         "<tpEvento>" + AEvento.TipoEvento() + "</tpEvento><xEvento>" + AEvento.DescricaoEvento() + "</xEvento>"
         "<nSeqEvento>1</nSeqEvento><dhRegEvento>2024-01-16T09:16:00-03:00</dhRegEvento>"
         "<nProt>935240000000099</nProt></infEvento></retEventoMDFe></procEventoMDFe>";
}

TEST_F(ComponenteMDFe, EventoProcessadoLidoDeVoltaEscreveOMesmoAssinado) {
  FusoDoEstado fuso;
  for (const TipoComGrupo& t : kTipos) {
    TEventoMDFe ev;
    const std::string assinado = mdfe.SSL().Assinar(Gerar(ev, t.tipo), "eventoMDFe", "infEvento");
    const std::string proc = Processado(assinado, ev.Evento.Items(0)->InfEvento);
    EXPECT_EQ(Xmllint(proc, kPL300a + "procEventoMDFe_v3.00.xsd"), "") << t.grupo;
    TEventoMDFe lido;
    ASSERT_TRUE(lido.LerXMLFromString(proc)) << t.grupo;
    ASSERT_EQ(lido.Evento.Count(), 1);
    const TInfEventoCollectionItem& item = *lido.Evento.Items(0);
    EXPECT_EQ(item.XML, proc);
    EXPECT_EQ(item.RetInfEvento.cStat, 135);
    EXPECT_EQ(item.RetInfEvento.nProt, "935240000000099");
    EXPECT_EQ(item.RetInfEvento.tpEvento, t.tipo);
    lido.Versao = "3.00";
    lido.GerarXml();
    EXPECT_EQ(lido.Xml, assinado) << t.grupo;
    EXPECT_EQ(Xmlsec(lido.Xml, "infEvento"), "") << t.grupo;
  }
}

// The three groups the 1.00 layout knows, with its date without offset.
TEST_F(ComponenteMDFe, EventosDoLeiaute100AssinadosEValidos) {
  FusoDoEstado fuso;
  for (const TipoComGrupo& t : kTipos) {
    if (t.tipo != E::teCancelamento && t.tipo != E::teEncerramento && t.tipo != E::teInclusaoCondutor) continue;
    TEventoMDFe ev;
    const std::string assinado = mdfe.SSL().Assinar(Gerar(ev, t.tipo, "1.00"), "eventoMDFe", "infEvento");
    EXPECT_EQ(Xmllint(assinado, testes::kPL100 + "eventoMDFe_v1.00.xsd"), "") << t.grupo;
    EXPECT_EQ(Xmllint(Grupo(assinado, t.grupo), testes::kPL100 + t.esquema + "_v1.00.xsd"), "") << t.grupo;
    EXPECT_EQ(Xmlsec(assinado, "infEvento"), "") << t.grupo;
  }
}

TEST(EventoMDFe, ListasAlemDoMaximoViramAlertaEAindaSaoEscritas) {
  TEventoMDFe ev;
  ev.Versao = "3.00";
  TInfEvento& e = ev.Evento.New()->InfEvento;
  Preencher(e, E::teInclusaoDFe);
  for (int i = 0; i < 990; ++i) *e.detEvento.infDoc.New() = *e.detEvento.infDoc.Items(0);
  ev.GerarXml();
  EXPECT_NE(ev.ListaDeAlertas().Text().find("Número de ocorrências maior que o máximo permitido - Máximo 990"),
            std::string::npos);
  size_t n = 0;
  for (size_t p = ev.Xml.find("<infDoc>"); p != std::string::npos; p = ev.Xml.find("<infDoc>", p + 1)) ++n;
  EXPECT_EQ(n, 991u);
}

TEST(EventoMDFe, IdentificadorEDataPelaVersao) {
  FusoDoEstado fuso;
  TEventoMDFe ev;
  const std::string xml = Gerar(ev, E::teCancelamento);
  EXPECT_EQ(ev.Evento.Items(0)->InfEvento.Id, "ID110111" + cChave + "01");
  EXPECT_NE(xml.find("<dhEvento>2024-01-16T09:15:00-03:00</dhEvento>"), std::string::npos) << xml;
  TEventoMDFe antigo;
  const std::string xml100 = Gerar(antigo, E::teCancelamento, "1.00");
  EXPECT_NE(xml100.find("<dhEvento>2024-01-16T09:15:00</dhEvento>"), std::string::npos) << xml100;
  EXPECT_NE(xml100.find("versaoEvento=\"1.00\""), std::string::npos);
}

TEST(EventoMDFe, AutorDoEventoPelaSerieDaChave) {
  // Series 920 to 969 carry a CPF issuer; 910 to 969 move a 14-digit value's
  // last 11 digits into CPF.
  const std::string chaveCPF = MontarChaveAcesso(35, EncodeDate(2024, 1, 10), "00011144477735", 920, 7, 1, 1234, 58);
  const std::string chaveSerie910 =
      MontarChaveAcesso(35, EncodeDate(2024, 1, 10), "00011144477735", 910, 7, 1, 1234, 58);
  const struct {
    std::string chave, cnpjcpf, esperado;
  } casos[] = {
      {cChave, "", "<CNPJ>11222333000181</CNPJ>"},
      {cChave, "11.222.333/0001-81", "<CNPJ>11222333000181</CNPJ>"},
      {chaveCPF, "", "<CPF>11144477735</CPF>"},
      {chaveSerie910, "00011144477735", "<CPF>11144477735</CPF>"},
      {cChave, "11144477735", "<CPF>11144477735</CPF>"},
  };
  for (const auto& c : casos) {
    TEventoMDFe ev;
    ev.Versao = "3.00";
    TInfEvento& e = ev.Evento.New()->InfEvento;
    Preencher(e, E::teCancelamento);
    e.chMDFe = c.chave;
    e.CNPJCPF = c.cnpjcpf;
    ev.GerarXml();
    EXPECT_NE(ev.Xml.find(c.esperado), std::string::npos) << c.chave << " " << c.cnpjcpf << "\n" << ev.Xml;
  }
}

TEST(EventoMDFe, ElementosCondicionais) {
  TEventoMDFe comTerceiro, semTerceiro;
  semTerceiro.Versao = comTerceiro.Versao = "3.00";
  Preencher(semTerceiro.Evento.New()->InfEvento, E::teEncerramento);
  TInfEvento& t = comTerceiro.Evento.New()->InfEvento;
  Preencher(t, E::teEncerramento);
  t.detEvento.indEncPorTerceiro = TIndicador::tiSim;
  semTerceiro.GerarXml();
  comTerceiro.GerarXml();
  EXPECT_EQ(semTerceiro.Xml.find("indEncPorTerceiro"), std::string::npos);
  EXPECT_NE(comTerceiro.Xml.find("<indEncPorTerceiro>1</indEncPorTerceiro>"), std::string::npos);

  // A foreign payee has no CNPJ or CPF; a cash payment no instalments; the
  // bank data falls back from PIX to the institution, then bank and agency.
  TEventoMDFe pag;
  pag.Versao = "3.00";
  TInfEvento& p = pag.Evento.New()->InfEvento;
  Preencher(p, E::teAlteracaoPagtoServMDFe);
  TinfPagCollectionItem& item = *p.detEvento.infPag.Items(0);
  item.idEstrangeiro = "EXT-998877";
  item.indPag = TIndPag::ipVista;
  item.indAntecipaAdiant = TIndicador::tiNao;
  item.tpAntecip = TtpAntecip::taNenhum;
  item.infBanc.PIX.clear();
  item.infBanc.codBanco = "341";
  item.infBanc.codAgencia = "1234";
  pag.GerarXml();
  const std::string& x = pag.Xml;
  EXPECT_NE(x.find("<idEstrangeiro>EXT-998877</idEstrangeiro>"), std::string::npos) << x;
  EXPECT_EQ(x.find("<CNPJ>11222333000181</CNPJ><Comp>"), std::string::npos) << x;
  EXPECT_EQ(x.find("infPrazo"), std::string::npos) << x;
  EXPECT_EQ(x.find("indAntecipaAdiant"), std::string::npos) << x;
  EXPECT_EQ(x.find("tpAntecip"), std::string::npos) << x;
  EXPECT_NE(x.find("<infBanc><codBanco>341</codBanco><codAgencia>1234</codAgencia></infBanc>"), std::string::npos);
}

TEST(EventoMDFe, SoOPrimeiroEventoEhEscritoEAlertasNaoParam) {
  TEventoMDFe ev;
  ev.Versao = "3.00";
  Preencher(ev.Evento.New()->InfEvento, E::teCancelamento);
  TInfEvento& segundo = ev.Evento.New()->InfEvento;
  Preencher(segundo, E::teEncerramento);
  ev.Evento.Items(0)->InfEvento.chMDFe = "123";
  ev.GerarXml();
  EXPECT_EQ(ev.Xml.find("evEncMDFe"), std::string::npos);
  const std::string alertas = ev.ListaDeAlertas().Text();
  EXPECT_NE(alertas.find("ID de Evento inválido"), std::string::npos) << alertas;
  EXPECT_NE(alertas.find("Chave de MDF-e inválida"), std::string::npos) << alertas;
  EXPECT_NE(ev.Xml.find("<chMDFe>123</chMDFe>"), std::string::npos);
}

TEST(EventoMDFe, NomesDosArquivosPorTipo) {
  TEventoMDFe ev;
  ev.Evento.New()->InfEvento.chMDFe = cChave;
  const struct {
    E tipo;
    const char* sufixo;
  } casos[] = {
      {E::teCancelamento, "-can-eve.xml"},      {E::teEncerramento, "-ped-eve.xml"},
      {E::teInclusaoCondutor, "-inc-eve.xml"},  {E::teInclusaoDFe, "-inc-eve.xml"},
      {E::tePagamentoOperacao, "-pag-eve.xml"}, {E::teConfirmaServMDFe, "-ser-eve.xml"},
      {E::teAlteracaoPagtoServMDFe, "-alt-eve.xml"},
  };
  for (const auto& c : casos) EXPECT_EQ(ev.ObterNomeArquivo(c.tipo), cChave + c.sufixo);
  EXPECT_EQ(Erro([&] { ev.ObterNomeArquivo(E::teEncerramentoFisco); }),
            "Obter nome do arquivo de Evento não Implementado!");
}

TEST(EventoMDFe, LidoDoIni) {
  TEventoMDFe ev;
  ev.LerFromIni("[EVENTO]\nidLote=55\n"
                "[EVENTO001]\nchMDFe=" + cChave + "\ncOrgao=35\nCNPJCPF=11222333000181\n"
                "dhEvento=16/01/2024 09:15:00\ntpEvento=110112\ndtEnc=16/01/2024\ncUF=35\ncMun=3550308\n"
                "indEncPorTerceiro=1\nnProt=935240000000011\n"
                "[EVENTO002]\nchMDFe=" + cChave + "\ntpEvento=110116\nnSeqEvento=2\n"
                "[infDoc0001]\ncMunDescarga=3304557\nxMunDescarga=RIO DE JANEIRO\nchNFe=" + ChaveDe(55, 5) + "\n"
                "[infDoc0002]\nxMunDescarga=SEM CHAVE\n"
                "[infViagens]\nqtdViagens=3\nnroViagem=2\n"
                "[infPag001]\nCNPJCPF=11222333000181\nvContrato=1500,50\nindPag=1\n"
                "[Comp001001]\nvComp=1500,50\n"
                "[infPrazo001001]\nnParcela=1\ndVenc=15/02/2024\nvParcela=1500,50\n"
                "[infBanc001]\nCNPJIPEF=11222333000181\ncodBanco=341\n"
                "[infPag002]\nxNome=SEM DOCUMENTO\n"
                "[EVENTO003]\nCNPJCPF=fim sem chave\n"
                "[EVENTO004]\nchMDFe=" + cChave + "\n");
  EXPECT_EQ(ev.idLote, 55);
  ASSERT_EQ(ev.Evento.Count(), 2);
  const TInfEvento& enc = ev.Evento.Items(0)->InfEvento;
  EXPECT_EQ(enc.tpEvento, E::teEncerramento);
  EXPECT_EQ(enc.nSeqEvento, 1);
  EXPECT_EQ(enc.cOrgao, 35);
  EXPECT_EQ(enc.dhEvento, EncodeDateTime(2024, 1, 16, 9, 15, 0, 0));
  EXPECT_EQ(enc.detEvento.dtEnc, EncodeDate(2024, 1, 16));
  EXPECT_EQ(enc.detEvento.cMun, 3550308);
  EXPECT_EQ(enc.detEvento.indEncPorTerceiro, TIndicador::tiSim);
  EXPECT_EQ(enc.detEvento.nProt, "935240000000011");
  const TInfEvento& pag = ev.Evento.Items(1)->InfEvento;
  EXPECT_EQ(pag.tpEvento, E::tePagamentoOperacao);
  EXPECT_EQ(pag.nSeqEvento, 2);
  EXPECT_EQ(pag.detEvento.indEncPorTerceiro, TIndicador::tiNao);
  // The list sections are not numbered per event: each event reads them.
  ASSERT_EQ(pag.detEvento.infDoc.Count(), 1);
  EXPECT_EQ(pag.detEvento.infDoc.Items(0)->cMunDescarga, 3304557);
  EXPECT_EQ(pag.detEvento.infViagens.qtdViagens, 3);
  ASSERT_EQ(pag.detEvento.infPag.Count(), 1);
  const TinfPagCollectionItem& p = *pag.detEvento.infPag.Items(0);
  EXPECT_DOUBLE_EQ(p.vContrato, 1500.5);
  EXPECT_EQ(p.indPag, TIndPag::ipPrazo);
  ASSERT_EQ(p.Comp.Count(), 1);
  EXPECT_EQ(p.Comp.Items(0)->tpComp, TComp::tcValePedagio);
  ASSERT_EQ(p.infPrazo.Count(), 1);
  EXPECT_EQ(p.infPrazo.Items(0)->dVenc, EncodeDate(2024, 2, 15));
  EXPECT_EQ(p.infBanc.CNPJIPEF, "11222333000181");
  EXPECT_EQ(p.infBanc.codBanco, "");
  EXPECT_EQ(p.tpAntecip, TtpAntecip::taNenhum);

  TEventoMDFe vazio;
  vazio.LerFromIni("[EVENTO001]\ncOrgao=35\n");
  EXPECT_EQ(vazio.Evento.Count(), 0);
}

TEST(EventoMDFe, TextoIlegivelAindaAcrescentaUmEvento) {
  TEventoMDFe ev;
  EXPECT_FALSE(ev.LerXMLFromString("isto não é XML"));
  ASSERT_EQ(ev.Evento.Count(), 1);
  EXPECT_EQ(ev.Evento.Items(0)->XML, "isto não é XML");
}

}  // namespace
}  // namespace vero::documents::mdfe
