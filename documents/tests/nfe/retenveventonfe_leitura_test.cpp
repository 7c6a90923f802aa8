// Reading an event's detail back from its XML: the fields any detail may
// carry are read whatever the type, the fields of one type only for that
// type, and the codes keep their own rules (an empty code leaves the member,
// an unknown payment indicator fails the reading).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "documents/nfe/eventos/RetEnvEventoNFe.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfe::testes {
namespace {

using E = TVozuTipoEvento;

std::string Evento(const std::string& tipo, const std::string& detalhe) {
  return "<evento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><infEvento Id=\"ID" + tipo +
         "3518080310245200017255001000047605169551186001\"><cOrgao>35</cOrgao><tpAmb>2</tpAmb>"
         "<CPF>12345678909</CPF><chNFe>35180803102452000172550010000476051695511860</chNFe>"
         "<dhEvento>2024-05-06T14:30:00-03:00</dhEvento><tpEvento>" +
         tipo + "</tpEvento><nSeqEvento>3</nSeqEvento><verEvento>1.00</verEvento><detEvento versao=\"1.00\">" +
         detalhe + "</detEvento></infEvento></evento>";
}

std::unique_ptr<TRetEventoNFe> Ler(const std::string& xml, bool lido = true) {
  auto r = std::make_unique<TRetEventoNFe>();
  r->XmlRetorno = xml;
  EXPECT_EQ(r->LerXml(), lido);
  return r;
}

void Data(vero::rtl::TDateTime d, int ano, int mes, int dia) {
  int a = 0, m = 0, di = 0;
  vero::rtl::DecodeDate(d, a, m, di);
  EXPECT_EQ(a, ano);
  EXPECT_EQ(m, mes);
  EXPECT_EQ(di, dia);
}

TEST(LeituraDoEvento, OEventoESeuAutor) {
  const auto r = Ler(Evento("610600",
                                     "<descEvento>CT-e Autorizado</descEvento><cOrgaoAutor>91</cOrgaoAutor>"
                                     "<tpAutor>5</tpAutor><verAplic>SVRS</verAplic><nProt>135180000000009</nProt>"
                                     "<chNFeRef>35180803102452000172550010000476051695511861</chNFeRef>"
                                     "<tpEventoAut>110111</tpEventoAut>"));
  const TInfEvento& ev = r->InfEvento;
  EXPECT_EQ(ev.cOrgao, 35);
  EXPECT_EQ(ev.tpAmb, VozuDFeConversao::TVozuTipoAmbiente::taHomologacao);
  EXPECT_EQ(ev.CNPJ, "12345678909");
  EXPECT_EQ(ev.chNFe, "35180803102452000172550010000476051695511860");
  Data(ev.dhEvento, 2024, 5, 6);
  EXPECT_EQ(ev.tpEvento, E::teRegistroCTe);
  EXPECT_EQ(ev.nSeqEvento, 3);
  EXPECT_EQ(ev.versaoEvento, "1.00");
  // A type without a layout of its own still gives the common fields...
  const TDetEvento& d = ev.detEvento;
  EXPECT_EQ(d.descEvento, "CT-e Autorizado");
  EXPECT_EQ(d.cOrgaoAutor, 91);
  EXPECT_EQ(d.tpAutor, TvknTipoAutor::taFisco);
  EXPECT_EQ(d.verAplic, "SVRS");
  EXPECT_EQ(d.nProt, "135180000000009");
  // ...but not the fields of another type.
  EXPECT_EQ(d.chNFeRef, "");
  EXPECT_EQ(d.tpEventoAut, "");
}

TEST(LeituraDoEvento, OsCamposDeUmTipoSoParaEleMesmo) {
  const std::string det =
      "<descEvento>Cancelamento por substituicao</descEvento><cOrgaoAutor>35</cOrgaoAutor><tpAutor>1</tpAutor>"
      "<verAplic>App</verAplic><nProt>135180000000001</nProt><xJust>Justificativa do cancelamento</xJust>"
      "<chNFeRef>35180803102452000172550010000476051695511861</chNFeRef>";
  EXPECT_EQ(Ler(Evento("110112", det))->InfEvento.detEvento.chNFeRef, "35180803102452000172550010000476051695511861");
  const auto g = Ler(Evento("110001",
                                     "<descEvento>Cancelamento de Evento</descEvento><cOrgaoAutor>35</cOrgaoAutor>"
                                     "<verAplic>App</verAplic><tpEventoAut>110130</tpEventoAut>"
                                     "<nProtEvento>135180000000002</nProtEvento>"));
  EXPECT_EQ(g->InfEvento.detEvento.tpEventoAut, "110130");
  EXPECT_EQ(g->InfEvento.detEvento.nProtEvento, "135180000000002");
  const auto p = Ler(Evento("112150",
                                     "<descEvento>Atualizacao da Data de Previsao de Entrega</descEvento>"
                                     "<cOrgaoAutor>92</cOrgaoAutor><tpAutor>1</tpAutor><verAplic>App</verAplic>"
                                     "<dPrevEntrega>2025-02-03</dPrevEntrega>"));
  Data(p->InfEvento.detEvento.dPrevEntrega, 2025, 2, 3);
  EXPECT_EQ(Ler(Evento("110111", "<descEvento>Cancelamento</descEvento><dPrevEntrega>2025-02-03</dPrevEntrega>"))
                ->InfEvento.detEvento.dPrevEntrega,
            0);
}

TEST(LeituraDoEvento, ODestinatarioEstrangeiroDoEPEC) {
  const auto r =
      Ler(Evento("110140",
                 "<descEvento>EPEC</descEvento><cOrgaoAutor>35</cOrgaoAutor><tpAutor>1</tpAutor>"
                 "<verAplic>App</verAplic><dhEmi>2024-05-06T10:00:00-03:00</dhEmi><tpNF>0</tpNF><IE>123456789012</IE>"
                 "<dest><UF>EX</UF><idEstrangeiro>ABC12345</idEstrangeiro><IE>ISENTO</IE><vNF>123.45</vNF>"
                 "<vICMS>12.34</vICMS><vST>1.50</vST></dest>"));
  const TDetEvento& d = r->InfEvento.detEvento;
  Data(d.dhEmi, 2024, 5, 6);
  EXPECT_EQ(d.tpNF, VozuDFeConversao::TTipoNFe::tnEntrada);
  EXPECT_EQ(d.IE, "123456789012");
  EXPECT_EQ(d.dest.UF, "EX");
  EXPECT_EQ(d.dest.idEstrangeiro, "ABC12345");
  EXPECT_EQ(d.dest.CNPJCPF, "");
  EXPECT_EQ(d.dest.IE, "ISENTO");
  EXPECT_DOUBLE_EQ(d.vNF.ToDouble(), 123.45);
  EXPECT_DOUBLE_EQ(d.vICMS.ToDouble(), 12.34);
  EXPECT_DOUBLE_EQ(d.vST.ToDouble(), 1.5);
}

TEST(LeituraDoEvento, OsCodigosGuardamSuasRegras) {
  // Empty codes leave the members as they were.
  const auto vazio = Ler(Evento("110150",
                                         "<descEvento>Ator interessado na NF-e</descEvento><cOrgaoAutor>91</cOrgaoAutor>"
                                         "<tpAutor></tpAutor><verAplic>App</verAplic><tpAutorizacao></tpAutorizacao>"));
  EXPECT_EQ(vazio->InfEvento.detEvento.tpAutor, TvknTipoAutor::taEmpresaEmitente);
  EXPECT_EQ(vazio->InfEvento.detEvento.tpAutorizacao, TAutorizacao::taNaoPermite);
  EXPECT_EQ(vazio->InfEvento.detEvento.tpNF, VozuDFeConversao::TTipoNFe::tnEntrada);
  const auto ator = Ler(Evento("110150",
                                        "<descEvento>Ator interessado na NF-e</descEvento><cOrgaoAutor>91</cOrgaoAutor>"
                                        "<tpAutor>2</tpAutor><verAplic>App</verAplic><autXML><CNPJ>11222333000181</CNPJ>"
                                        "</autXML><tpAutorizacao>1</tpAutorizacao>"));
  EXPECT_EQ(ator->InfEvento.detEvento.tpAutor, TvknTipoAutor::taEmpresaDestinataria);
  EXPECT_EQ(ator->InfEvento.detEvento.tpAutorizacao, TAutorizacao::taPermite);
  ASSERT_EQ(ator->InfEvento.detEvento.autXML.Count(), 1);
  EXPECT_EQ(ator->InfEvento.detEvento.autXML.Items(0)->CNPJCPF, "11222333000181");
  // The delivery failure's reason is converted even when empty.
  EXPECT_EQ(Ler(Evento("110192", "<descEvento>Insucesso na Entrega da NF-e</descEvento><tpMotivo>3</tpMotivo>"))
                ->InfEvento.detEvento.tpMotivo,
            TtpMotivo::tmInexistente);
  // A payment whose indicator is not a code fails the reading.
  const std::string pag = "<descEvento>ECONF</descEvento><verAplic>App</verAplic><detPag><indPag>%</indPag>"
                          "<tPag>03</tPag><vPag>10.50</vPag><dPag>2024-05-06</dPag></detPag>";
  Ler(Evento("110750", pag), false);
  std::string bom = pag;
  bom.replace(bom.find('%'), 1, "1");
  const auto r = Ler(Evento("110750", bom));
  ASSERT_EQ(r->InfEvento.detEvento.detPag.Count(), 1);
  const TdetPagCollectionItem& p = *r->InfEvento.detEvento.detPag.Items(0);
  EXPECT_EQ(p.indPag, vknConversaoNFe::TvknIndicadorPagamento::ipPrazo);
  EXPECT_EQ(p.tPag, vknConversaoNFe::TvknFormaPagamento::fpCartaoCredito);
  EXPECT_DOUBLE_EQ(p.vPag.ToDouble(), 10.5);
  Data(p.dPag, 2024, 5, 6);
}

TEST(LeituraDoEvento, OsItensDaReformaNumeradosPelaPosicao) {
  const auto r = Ler(Evento(
      "211110",
      "<descEvento>Solicitacao de Apropriacao de credito presumido</descEvento><cOrgaoAutor>92</cOrgaoAutor>"
      "<tpAutor>2</tpAutor><verAplic>App</verAplic>"
      "<gCredPres nItem=\"7\"><vBC>100.00</vBC><gIBS><cCredPres>1</cCredPres><pCredPres>1.50</pCredPres>"
      "<vCredPres>1.25</vCredPres></gIBS></gCredPres>"
      "<gCredPres nItem=\"9\"><vBC>200.00</vBC><gCBS><cCredPres>05</cCredPres><pCredPres>2.00</pCredPres>"
      "<vCredPres>4.00</vCredPres></gCBS></gCredPres>"));
  const auto& lista = r->InfEvento.detEvento.gCredPres;
  ASSERT_EQ(lista.Count(), 2);
  EXPECT_EQ(lista.Items(0)->nItem, 1);
  EXPECT_DOUBLE_EQ(lista.Items(0)->vBC, 100);
  EXPECT_EQ(lista.Items(0)->gIBS.cCredPres, VozuDFeConversao::TcCredPres::cp01);
  EXPECT_DOUBLE_EQ(lista.Items(0)->gIBS.pCredPres, 1.5);
  EXPECT_DOUBLE_EQ(lista.Items(0)->gIBS.vCredPres, 1.25);
  EXPECT_EQ(lista.Items(0)->gCBS.cCredPres, VozuDFeConversao::TcCredPres::cpNenhum);
  EXPECT_EQ(lista.Items(1)->nItem, 2);
  EXPECT_EQ(lista.Items(1)->gCBS.cCredPres, VozuDFeConversao::TcCredPres::cp05);
  EXPECT_DOUBLE_EQ(lista.Items(1)->gCBS.vCredPres, 4);

  const auto c = Ler(Evento(
      "211120",
      "<descEvento>Destinacao de item para consumo pessoal</descEvento><cOrgaoAutor>92</cOrgaoAutor>"
      "<tpAutor>2</tpAutor><verAplic>App</verAplic><gConsumo nItem=\"4\"><vIBS>1.50</vIBS><vCBS>0.50</vCBS>"
      "<gControleEstoque><qConsumo>2.2500</qConsumo><uConsumo>UN</uConsumo></gControleEstoque>"
      "<DFeReferenciado><chaveAcesso>35180803102452000172550010000476051695511860</chaveAcesso><nItem>3</nItem>"
      "</DFeReferenciado></gConsumo>"));
  ASSERT_EQ(c->InfEvento.detEvento.gConsumo.Count(), 1);
  const TgConsumoCollectionItem& i = *c->InfEvento.detEvento.gConsumo.Items(0);
  EXPECT_EQ(i.nItem, 1);
  EXPECT_DOUBLE_EQ(i.vIBS, 1.5);
  EXPECT_DOUBLE_EQ(i.vCBS, 0.5);
  EXPECT_DOUBLE_EQ(i.gControleEstoque.qConsumo, 2.25);
  EXPECT_EQ(i.gControleEstoque.uConsumo, "UN");
  EXPECT_EQ(i.DFeReferenciado.nItem, 3);
  EXPECT_EQ(i.DFeReferenciado.chaveAcesso, "35180803102452000172550010000476051695511860");
}

}  // namespace
}  // namespace vero::documents::nfe::testes
