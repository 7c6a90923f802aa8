// The Equiplano record: the INI fixture's RPS element by element against a
// document written from the layout's tables, the service lines and the
// service-code split, the taker and the optional groups as tables of cases;
// the reader over an RPS and a list of notes, our RPS read back and
// written again with what the reading leaves out, and bad input.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/tests/nfse/ProvedorProprios.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/IniFile.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse::testes {
namespace {

// Exercises the record's writer and reader directly, without a provider or a server. The writer
// turns a TNFSe into XML, and the reader fills a TNFSe from XML; both are created by the class
// names below and take their settings from the fixture's prov. The writer tests start from a small
// note and change one thing at a time, the reader tests compare fields with known documents.
// RpsEscritoLidoEEscritoDeNovo joins both directions and lists what is lost on the way.
const char* const kClasseW = "TNFSeW_Equiplano";
const char* const kClasseR = "TNFSeR_Equiplano";

// GoogleTest builds a new fixture for each test, so settings changed in prov, as
// NamespaceDoProvedorNaRaiz does, do not reach the others.
class Equiplano : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reader looks up a city's name and State here by its numeric code. Only these two cities
    // exist for the tests, so a document with another code needs its entry added.
    municipios.LoadFromText("[3550308]\nNome=São Paulo\nUF=SP\n[3509502]\nNome=Campinas\nUF=SP\n");
  }
  // The smallest note the tests start from, with figures that agree: 3% of 200 is 6. The taker has
  // a masked CNPJ and a name, so its group is written unless a test empties one of them.
  static void Nota(TNFSe& n) {
    n.IdentificacaoRps.Numero = "15";
    n.Servico.ItemListaServico = "14.01";
    n.Servico.Valores.ValorServicos = 200;
    n.Servico.Valores.Aliquota = 3;
    n.Servico.Valores.BaseCalculo = 200;
    n.Servico.Valores.ValorIss = 6;
    n.Servico.Discriminacao = "Servico da nota";
    n.Tomador.IdentificacaoTomador.CNPJCPF = "98.765.432/0001-99";
    n.Tomador.RazaoSocial = "Cliente";
  }
  // Appends to the note's items. Item k is worth 10k at k percent, which makes its tax 0.1k²: item
  // 3 is 30.00 at 3%, tax 0.90. Item 2 has no code on purpose; the others get 01.01, 03.03 and so
  // on, a pattern that holds up to item 9, since item 10 would come out as 010.010.
  static void Itens(TNFSe& n, int quantos) {
    for (int k = 1; k <= quantos; ++k) {
      auto* i = n.Servico.ItemServico.New();
      i->Descricao = "Item " + std::to_string(k);
      i->Quantidade = 1;
      i->ValorUnitario = 10 * k;
      i->Aliquota = k;
      i->BaseCalculo = 10 * k;
      i->ValorISS = 0.1 * k * k;
      i->CodServico = k == 2 ? "" : "0" + std::to_string(k) + ".0" + std::to_string(k);
    }
  }
  // An empty text means that no writer was created for the class name, which is different from a
  // document with missing elements.
  std::string Escrever(TNFSe& n) {
    auto w = RegistroEscrito(prov, kClasseW, n);
    return w ? w->Document().SaveToXml() : std::string();
  }
  TProvedorProprios prov;
  vero::rtl::TMemIniFile municipios;
};

TEST_F(Equiplano, FixturaIniEscritaElementoAElementoPelasTabelas) {
  TNFSe n;
  ASSERT_TRUE(LerIniNFSe(RegistroFixtura("rps-proprios.ini"), n, prov));
  auto w = RegistroEscrito(prov, kClasseW, n);
  ASSERT_NE(w, nullptr);
  // Alerts do not stop the writing, so a complete document could still hide one; the fixture must
  // produce none.
  EXPECT_EQ(w->ListaDeAlertas().Count(), 0) << Alertas(*w);
  // Diferencas returns the differing lines, so an empty vector means that both documents agree.
  EXPECT_EQ(Diferencas(RegistroFixtura("equiplano-rps.xml"), w->Document().SaveToXml()), std::vector<std::string>{});
  EXPECT_EQ(n.InfID.ID, "0042A");
}

TEST_F(Equiplano, LinhasDeServicoDaNotaOuDosItens) {
  // One item or none: one line from the note's values.
  for (int itens : {0, 1}) {
    TNFSe n;
    Nota(n);
    Itens(n, itens);
    const std::string xml = Escrever(n);
    EXPECT_EQ(RegistroOcorrencias(xml, "<servico>"), 1) << itens;
    EXPECT_EQ(RegistroValor(xml, "nrServicoItem"), "14");
    EXPECT_EQ(RegistroValor(xml, "nrServicoSubItem"), "1");
    EXPECT_EQ(RegistroValor(xml, "vlServico"), "200.00");
    EXPECT_EQ(RegistroValor(xml, "vlAliquota"), "3.00");
    EXPECT_EQ(RegistroValor(xml, "vlIssServico"), "6.00");
    EXPECT_EQ(RegistroValor(xml, "dsDiscriminacaoServico"), "Servico da nota");
  }
  // Three items: one line each, the item's own values; no code of its
  // own takes the note's.
  TNFSe n;
  Nota(n);
  Itens(n, 3);
  const std::string xml = Escrever(n);
  EXPECT_EQ(RegistroOcorrencias(xml, "<servico>"), 3);
  struct Linha {
    std::string Item, SubItem, Valor, Aliquota, Base, Iss, Descricao;
  } linhas[] = {{"1", "1", "10.00", "1.00", "10.00", "0.10", "Item 1"},
                {"14", "1", "20.00", "2.00", "20.00", "0.40", "Item 2"},
                {"3", "3", "30.00", "3.00", "30.00", "0.90", "Item 3"}};
  size_t p = 0;
  for (const Linha& l : linhas) {
    // Starting at p + 1 moves past the tag found before, and the root at position 0 is no
    // "<servico>", so none is missed. The reads below begin at p and thus take the values of this
    // line.
    p = xml.find("<servico>", p + 1);
    EXPECT_EQ(RegistroValor(xml, "nrServicoItem", p), l.Item) << l.Descricao;
    EXPECT_EQ(RegistroValor(xml, "nrServicoSubItem", p), l.SubItem) << l.Descricao;
    EXPECT_EQ(RegistroValor(xml, "vlServico", p), l.Valor) << l.Descricao;
    EXPECT_EQ(RegistroValor(xml, "vlAliquota", p), l.Aliquota) << l.Descricao;
    EXPECT_EQ(RegistroValor(xml, "vlBaseCalculo", p), l.Base) << l.Descricao;
    EXPECT_EQ(RegistroValor(xml, "vlIssServico", p), l.Iss) << l.Descricao;
    EXPECT_EQ(RegistroValor(xml, "dsDiscriminacaoServico", p), l.Descricao);
  }
}

TEST_F(Equiplano, DivisaoDoCodigoDeServico) {
  // The cases fit a split of the digits with the leading zeros dropped. Up to three digits the
  // item is the first one: 01.07 becomes 107, so 1 and 07. With more, it is the first two: 1401
  // gives 14 and 01. Digits past the fourth do not count: 01.07.01 becomes 10701, so 10 and 70.
  struct Caso {
    std::string Codigo, Item, SubItem, Mensagem;
  } casos[] = {
      {"01.07", "1", "7", ""},
      {"14.01", "14", "1", ""},
      {"1401", "14", "1", ""},
      {"7.02", "7", "2", ""},
      {"10", "1", "0", ""},
      {"01.07.01", "10", "70", ""},
      // No digit left for the sub-item: the conversion fails.
      {"5", "", "", "\"\" is an invalid integer"},
      {"", "", "", "\"\" is an invalid integer"},
      {"AB", "", "", "\"\" is an invalid integer"},
  };
  for (const Caso& c : casos) {
    TNFSe n;
    Nota(n);
    n.Servico.ItemListaServico = c.Codigo;
    // The writer is made by hand here, because the test has to catch what GerarXml raises and then
    // look at the document left behind.
    auto w = CriarEscritorProprio(prov, kClasseW);
    // The writer keeps a pointer to the note. n is declared before w and is therefore destroyed
    // after it.
    w->NFSe = &n;
    // RegistroMensagem runs the call and returns the text of the exception raised, or the marker
    // "(nada levantado)" when there was none.
    const std::string m = RegistroMensagem([&] { w->GerarXml(); });
    if (c.Mensagem.empty()) {
      EXPECT_EQ(m, "(nada levantado)") << c.Codigo;
      const std::string xml = w->Document().SaveToXml();
      EXPECT_EQ(RegistroValor(xml, "nrServicoItem"), c.Item) << c.Codigo;
      EXPECT_EQ(RegistroValor(xml, "nrServicoSubItem"), c.SubItem) << c.Codigo;
    } else {
      EXPECT_EQ(m, c.Mensagem) << c.Codigo;
      EXPECT_EQ(w->Document().Root(), nullptr) << "no half document: " << c.Codigo;
    }
  }
  // A national code: its number and NBS instead, and no split to fail.
  TNFSe n;
  Nota(n);
  n.Servico.ItemListaServico = "";
  n.Servico.CodigoServicoNacional = "070201";
  n.Servico.CodigoNBS = "115021000";
  const std::string xml = Escrever(n);
  EXPECT_EQ(RegistroValor(xml, "nrServico"), "070201");
  EXPECT_EQ(RegistroValor(xml, "cdNbs"), "115021000");
  EXPECT_EQ(RegistroValor(xml, "nrServicoItem"), "(nenhum)");
  EXPECT_EQ(RegistroValor(xml, "nrServicoSubItem"), "(nenhum)");
}

TEST_F(Equiplano, DeducaoTomadorEGruposOpcionais) {
  {
    TNFSe n;
    Nota(n);
    Itens(n, 2);
    // Checked before any deduction is set: with a deduction of zero the whole group is left out,
    // not written with zeros.
    EXPECT_EQ(Escrever(n).find("<deducao>"), std::string::npos);
    n.Servico.Valores.ValorDeducoes = 50;
    n.Servico.Valores.JustificativaDeducao = "Materiais";
    const std::string xml = Escrever(n);
    // The note's deduction in every line.
    EXPECT_EQ(RegistroOcorrencias(xml, "<deducao><vlDeducao>50.00</vlDeducao><dsJustificativaDeducao>Materiais"
                               "</dsJustificativaDeducao></deducao>"),
              2)
        << xml;
  }
  // Tipo is the expected tpDocumento. A foreign document that is not blank wins over the length of
  // the number and gives 3; otherwise 11 digits give 1 and 14 give 2. The group needs both a name
  // and CNPJCPF, and a foreign document does not make up for a missing CNPJCPF.
  struct Tomador {
    const char* Nome;
    std::string Documento, Estrangeiro, Razao, Tipo;
  } tomadores[] = {
      {"cnpj com mascara", "98.765.432/0001-99", "", "Cliente", "2"},
      {"cpf", "123.456.789-09", "", "Cliente", "1"},
      {"estrangeiro", "123.456.789-09", "P-998", "Cliente", "3"},
      {"estrangeiro em branco", "12345678909", "  ", "Cliente", "1"},
      {"sem nome", "12345678909", "", "", "(nenhum)"},
      {"sem documento", "", "P-998", "Cliente", "(nenhum)"},
  };
  for (const Tomador& t : tomadores) {
    TNFSe n;
    Nota(n);
    n.Tomador.IdentificacaoTomador.CNPJCPF = t.Documento;
    n.Tomador.IdentificacaoTomador.DocEstrangeiro = t.Estrangeiro;
    n.Tomador.RazaoSocial = t.Razao;
    const std::string xml = Escrever(n);
    EXPECT_EQ(RegistroValor(xml, "tpDocumento"), t.Tipo) << t.Nome;
    EXPECT_EQ(xml.find("<tomador>") != std::string::npos, t.Tipo != "(nenhum)") << t.Nome;
    if (t.Tipo != "(nenhum)") {
      // Holds for the foreign taker as well: the element carries the digits of CNPJCPF,
      // 12345678909, and not P-998.
      EXPECT_EQ(RegistroValor(xml, "nrDocumento"), vero::foundation::OnlyNumber(t.Documento));
    }
  }
  TNFSe n;
  Nota(n);
  std::string xml = Escrever(n);
  EXPECT_EQ(xml.find("ibsCbs"), std::string::npos);
  EXPECT_EQ(xml.find("vlDesconto"), std::string::npos);
  EXPECT_EQ(xml.find("nrCidadeIbgeServico"), std::string::npos);
  // Filling the classification code is enough to bring out the whole "ibsCbs" group, which was
  // absent above. The blanks around it are trimmed.
  n.IBSCBS.valores.trib.gIBSCBS.cClassTrib = " 000001 ";
  // One cent is the smallest amount that two decimals can show, and it must already bring out
  // vlDesconto.
  n.Servico.Valores.DescontoIncondicionado = 0.01;
  auto w = RegistroEscrito(prov, kClasseW, n);
  xml = w->Document().SaveToXml();
  // tpOper is optional after the settings: no operation, no element.
  EXPECT_NE(xml.find("<ibsCbs><finNFSe>0</finNFSe><indFinal>1</indFinal><indDest>0</indDest><cClassTrib>000001"
                     "</cClassTrib><indOp></indOp></ibsCbs>"),
            std::string::npos)
      << xml;
  n.IBSCBS.tpOper = TtpOperGovNFSe::togFornecimento;
  EXPECT_NE(Escrever(n).find("<indFinal>1</indFinal><tpOper>1</tpOper><indDest>"), std::string::npos);
  w = RegistroEscrito(prov, kClasseW, n);
  xml = w->Document().SaveToXml();
  EXPECT_EQ(RegistroValor(xml, "vlDesconto"), "0.01");
  // The group is written with an empty indOp, and the missing value is reported as an alert
  // instead of an exception.
  EXPECT_TRUE(RegistroAlerta(*w, "indOp")) << Alertas(*w);
  // The rates: two decimals, up to five digits.
  n.Servico.Valores.AliquotaPis = 999.994;
  w = RegistroEscrito(prov, kClasseW, n);
  EXPECT_FALSE(RegistroAlerta(*w, "vlAliquotaPis")) << Alertas(*w);
  n.Servico.Valores.AliquotaPis = 1234.567;
  w = RegistroEscrito(prov, kClasseW, n);
  EXPECT_EQ(RegistroValor(w->Document().SaveToXml(), "vlAliquotaPis"), "1234.57");
  EXPECT_TRUE(RegistroAlerta(*w, "vlAliquotaPis") && RegistroAlerta(*w, "Tamanho maior que o máximo permitido")) << Alertas(*w);
}

TEST_F(Equiplano, NamespaceDoProvedorNaRaiz) {
  TNFSe n;
  Nota(n);
  // The root's default namespace comes from the provider's settings, not from the record. An empty
  // setting leaves the attribute out entirely, with no xmlns="" behind.
  prov.MsgDados.XmlRps.NameSpace = "http://outro.example/rps";
  EXPECT_EQ(Escrever(n).rfind("<rps xmlns=\"http://outro.example/rps\">", 0), 0u);
  prov.MsgDados.XmlRps.NameSpace = "";
  EXPECT_EQ(Escrever(n).rfind("<rps>", 0), 0u);
}

// ======== reader ========

TEST_F(Equiplano, LeUmRps) {
  TNFSe n;
  ASSERT_TRUE(RegistroLido(prov, kClasseR, n, RegistroFixtura("equiplano-rps-lido.xml"), &municipios));
  EXPECT_EQ(n.tpXML, TtpXML::txmlRPS);
  EXPECT_EQ(n.IdentificacaoRps.Numero, "77");
  EXPECT_EQ(n.IdentificacaoRps.Serie, "2");
  EXPECT_DOUBLE_EQ(n.DataEmissaoRps, vero::rtl::EncodeDateTime(2024, 7, 1, 8, 30, 0, 0));
  EXPECT_EQ(n.Servico.Valores.IssRetido, TnfseIssRetido::stNormal);
  const TDadosTomador& t = n.Tomador;
  EXPECT_EQ(t.IdentificacaoTomador.CNPJCPF, "12345678909");
  EXPECT_EQ(t.IdentificacaoTomador.DocEstrangeiro, "P123");
  EXPECT_EQ(t.IdentificacaoTomador.InscricaoEstadual, "ISENTO");
  EXPECT_EQ(t.RazaoSocial, "Ana Souza");
  EXPECT_EQ(t.Endereco.xMunicipio, "São Paulo");
  EXPECT_EQ(t.Endereco.UF, "SP");
  const TDadosServico& s = n.Servico;
  ASSERT_EQ(s.ItemServico.Count(), 2);
  EXPECT_EQ(s.ItemServico[0]->ItemListaServico, "14.01");
  EXPECT_EQ(s.ItemServico[1]->ItemListaServico, "14.02");
  // The second line is read as one unit worth 50, so its total is the line's value.
  EXPECT_DOUBLE_EQ(s.ItemServico[1]->Quantidade, 1);
  EXPECT_DOUBLE_EQ(s.ItemServico[1]->ValorTotal, 50);
  EXPECT_EQ(s.ItemServico[0]->Descricao, "Conserto\r\nmotor");
  // The note takes the code of the first line, though the second has another one, 14.02.
  EXPECT_EQ(s.ItemListaServico, "14.01");
  EXPECT_DOUBLE_EQ(s.Valores.Aliquota, 2);
  EXPECT_DOUBLE_EQ(s.Valores.ValorServicos, 150);
  EXPECT_DOUBLE_EQ(s.Valores.BaseCalculo, 150);
  EXPECT_DOUBLE_EQ(s.Valores.ValorIss, 5);
  // The descriptions of the lines are joined with no separator, so "motor" and "Revisao" run
  // together.
  EXPECT_EQ(s.Discriminacao, "Conserto\r\nmotorRevisao");
  // Read independently of the withholding flag, which is stNormal above; the net value below takes
  // the 5 off all the same.
  EXPECT_DOUBLE_EQ(s.Valores.ValorIssRetido, 5);
  EXPECT_DOUBLE_EQ(s.Valores.RetencoesFederais, 0);
  EXPECT_DOUBLE_EQ(s.Valores.DescontoIncondicionado, 2.5);
  // A net value of 0 is worked out; the total always.
  EXPECT_DOUBLE_EQ(s.Valores.ValorLiquidoNfse, 150 - 5 - 2.5);
  EXPECT_DOUBLE_EQ(s.Valores.ValorTotalNotaFiscal, 150 - 2.5);
}

TEST_F(Equiplano, LiquidoCalculadoSoQuandoZero) {
  // With 0 the net is worked out as 100 - 5 = 95. An empty element counts as 0 and Cofins comes
  // off too: 100 - 5 - 2 = 93. The 90 given is kept although the calculation would say 95.
  struct Caso {
    std::string Liquido, Iss, Cofins;
    double Esperado;
  } casos[] = {{"0", "5.00", "0", 95}, {"", "5.00", "2.00", 93}, {"90.00", "5.00", "0", 90}};
  for (const Caso& c : casos) {
    const std::string xml = "<rps><vlTotalRps>100.00</vlTotalRps><vlLiquidoRps>" + c.Liquido +
                            "</vlLiquidoRps><retencoes><vlIss>" + c.Iss + "</vlIss><vlCofins>" + c.Cofins +
                            "</vlCofins></retencoes></rps>";
    TNFSe n;
    ASSERT_TRUE(RegistroLido(prov, kClasseR, n, xml));
    EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorLiquidoNfse, c.Esperado) << xml;
  }
}

TEST_F(Equiplano, LeOPrimeiroDeUmaListaDeNotas) {
  TNFSe n;
  ASSERT_TRUE(RegistroLido(prov, kClasseR, n, RegistroFixtura("equiplano-nfse-lista.xml"), &municipios));
  EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
  EXPECT_EQ(n.Numero, "1501") << "only the first note";
  EXPECT_EQ(n.CodigoVerificacao, "AB12-CD34");
  EXPECT_DOUBLE_EQ(n.DataEmissao, vero::rtl::EncodeDateTime(2024, 3, 5, 11, 22, 33, 0));
  EXPECT_EQ(n.IdentificacaoRps.Numero, "42");
  EXPECT_EQ(n.Servico.Valores.IssRetido, TnfseIssRetido::stRetencao);
  EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snCancelado);
  EXPECT_DOUBLE_EQ(n.NfseCancelamento.DataHora, vero::rtl::EncodeDateTime(2024, 3, 6, 8, 0, 0, 0));
  EXPECT_EQ(n.MotivoCancelamento, "Emitida em duplicidade");
  // The provider and the taker under their other names; a taker without
  // "documento" holds its number itself.
  EXPECT_EQ(n.Prestador.RazaoSocial, "Construtora Modelo Ltda");
  EXPECT_EQ(n.Prestador.IdentificacaoPrestador.CNPJCPF, "11222333000181");
  EXPECT_EQ(n.Prestador.IdentificacaoPrestador.InscricaoMunicipal, "12345");
  EXPECT_EQ(n.Prestador.Endereco.Endereco, "Avenida Paulista");
  EXPECT_EQ(n.Prestador.Endereco.xMunicipio, "São Paulo");
  EXPECT_EQ(n.Prestador.Endereco.UF, "SP") << "from the table, the document has none";
  EXPECT_EQ(n.Tomador.IdentificacaoTomador.CNPJCPF, "98765432000199");
  EXPECT_EQ(n.Tomador.RazaoSocial, "Acougue Tres Irmaos & Cia");
  EXPECT_EQ(n.Tomador.Contato.Telefone, "1932345678");
  EXPECT_EQ(n.Tomador.Endereco.xMunicipio, "Campinas");
  EXPECT_EQ(n.Tomador.Endereco.UF, "MG") << "the document's State stays";
  const TDadosServico& s = n.Servico;
  ASSERT_EQ(s.ItemServico.Count(), 2);
  EXPECT_EQ(s.ItemServico[0]->ItemListaServico, "07.02");
  EXPECT_DOUBLE_EQ(s.ItemServico[0]->ValorDeducoes, 50);
  EXPECT_EQ(s.ItemServico[0]->xJustDeducao, "Materiais");
  EXPECT_EQ(s.ItemServico[1]->ItemListaServico, "01234") << "00.00 with a national code";
  EXPECT_DOUBLE_EQ(s.ItemServico[1]->ValorDeducoes, 0);
  EXPECT_DOUBLE_EQ(s.Valores.ValorServicos, 700);
  // The figures hang together: 700 less the first line's deduction of 50 is the base of 650, and
  // 700 less the tax of 23.75 and the federal 3 is the net of 673.25.
  EXPECT_DOUBLE_EQ(s.Valores.BaseCalculo, 650);
  EXPECT_DOUBLE_EQ(s.Valores.ValorIss, 23.75);
  EXPECT_EQ(s.Discriminacao, "Reforma\r\nfachadae pintura");
  EXPECT_DOUBLE_EQ(s.Valores.RetencoesFederais, 3);
  EXPECT_DOUBLE_EQ(s.Valores.ValorLiquidoNfse, 673.25);
  // Without a cancellation block: normal.
  TNFSe normal;
  // Set to cancelled beforehand, so the test passes only if the reader itself writes the normal
  // situation and does not merely leave the field alone.
  normal.SituacaoNfse = TStatusNFSe::snCancelado;
  // The note sits under an unrelated root, which shows that the reader looks for it below the top
  // element.
  ASSERT_TRUE(RegistroLido(prov, kClasseR, normal,
                         "<r><nfse><nrNfse>9</nrNfse><vlTotalRps>1.00</vlTotalRps></nfse></r>"));
  EXPECT_EQ(normal.tpXML, TtpXML::txmlNFSe);
  EXPECT_EQ(normal.SituacaoNfse, TStatusNFSe::snNormal);
  EXPECT_EQ(normal.Numero, "9");
}

// Our RPS read back and written again: the differences are what the
// reading does not take (the service city, the IBS/CBS block, the note's
// deduction) or takes elsewhere (the issue date as the RPS date, one of
// each item, the first item's code for every line).
TEST_F(Equiplano, RpsEscritoLidoEEscritoDeNovo) {
  TNFSe escrita;
  ASSERT_TRUE(LerIniNFSe(RegistroFixtura("rps-proprios.ini"), escrita, prov));
  const std::string xml = Escrever(escrita);
  TNFSe lida;
  ASSERT_TRUE(RegistroLido(prov, kClasseR, lida, xml, &municipios));
  ASSERT_EQ(lida.tpXML, TtpXML::txmlRPS);
  // "-" marks lines only in the first document, "+" lines only in the second, in document order.
  // The empty date takes two "+" lines for its opening and closing tags. The sub-item changes from
  // 5 to 2 because the second line now takes the note's code, which came from the first. The total
  // falls from 1100.00 to 700.00 because each quantity came back as 1. A field added to either
  // direction changes this list.
  EXPECT_EQ(Diferencas(xml, Escrever(lida)),
            (std::vector<std::string>{
                "-<dtEmissaoRps>2024-03-04T10:20:30</dtEmissaoRps>",
                "+<dtEmissaoRps>",
                "+</dtEmissaoRps>",
                "-<nrCidadeIbgeServico>3509502</nrCidadeIbgeServico>",
                "-<deducao>",
                "-<vlDeducao>50.00</vlDeducao>",
                "-<dsJustificativaDeducao>Materiais</dsJustificativaDeducao>",
                "-</deducao>",
                "-<nrServicoSubItem>5</nrServicoSubItem>",
                "+<nrServicoSubItem>2</nrServicoSubItem>",
                "-<deducao>",
                "-<vlDeducao>50.00</vlDeducao>",
                "-<dsJustificativaDeducao>Materiais</dsJustificativaDeducao>",
                "-</deducao>",
                "-<vlTotalRps>1100.00</vlTotalRps>",
                "+<vlTotalRps>700.00</vlTotalRps>",
                "-<ibsCbs>",
                "-<finNFSe>0</finNFSe>",
                "-<indFinal>1</indFinal>",
                "-<indDest>0</indDest>",
                "-<cClassTrib>000001</cClassTrib>",
                "-<indOp>020101</indOp>",
                "-</ibsCbs>",
            }));
}

TEST_F(Equiplano, EntradaRuim) {
  struct Caso {
    std::string Texto, Mensagem;
  } casos[] = {
      {"", "Arquivo xml não carregado."},
      {"<nfse", "(parser)"},
      {"texto", "Arquivo xml vazio."},
      // A list without a note: no start node.
      {"<listaNfs><outro/></listaNfs>", "Arquivo xml vazio."},
      {"<r><listaNfs/></r>", "Arquivo xml vazio."},
  };
  for (const Caso& c : casos) {
    TNFSe n;
    const std::string m = RegistroMensagem([&] { RegistroLido(prov, kClasseR, n, c.Texto); });
    if (c.Mensagem == "(parser)")
      EXPECT_NE(m, "(nada levantado)") << c.Texto;
    else
      EXPECT_EQ(m, c.Mensagem) << c.Texto;
  }
  // An unknown nature of the operation fails as its conversion does; an
  // unknown withholding code is the provider's: withheld.
  TNFSe n;
  // The conversion raises during the reading, so the whole call fails and the withholding code is
  // not the subject here. The next call gives a valid "1" to get past this point.
  EXPECT_EQ(RegistroMensagem([&] { RegistroLido(prov, kClasseR, n, "<rps><tpTributacao>ZZ</tpTributacao></rps>"); }),
            "Valor string inválido para TnfseNaturezaOperacao: ZZ");
  ASSERT_TRUE(RegistroLido(prov, kClasseR, n, "<rps><tpTributacao>1</tpTributacao><isIssRetido>x</isIssRetido></rps>"));
  EXPECT_EQ(n.Servico.Valores.IssRetido, TnfseIssRetido::stRetencao);
}

}  // namespace
}  // namespace vero::documents::nfse::testes
