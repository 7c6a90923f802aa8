// The eGoverneISS record: the INI fixture's RPS element by element against
// a document written from the layout's tables (both inside an element that
// declares the three prefixes, as the provider's message does), the
// writer's choices as tables of cases, the reader over an RPS without the
// prefixes, the "eis:NotaFiscal" texts taken for notes, and bad input.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "documents/tests/nfse/ProvedorProprios.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse::testes {
namespace {

// Checks a fiscal-note record in both directions: notes filled from an INI fixture or by hand are
// written to XML, and XML texts are read back into notes. RegistroEscrito runs the writer named by
// kClasseW and hands it back, so a test can look at its document, its alerts and its current
// prefix; RegistroLido runs the reader named by kClasseR over a text and fills the note it is
// given. Writer tests mostly start from the note built by Nota, change one thing and pick elements
// out of the XML with Valor. Reader tests often put values in the note beforehand, to tell a field
// that was overwritten from one that was left alone.
const char* const kClasseW = "TNFSeW_eGoverneISS";
const char* const kClasseR = "TNFSeR_eGoverneISS";

// The document inside the message element that declares its prefixes.
std::string NaMensagem(const std::string& xml) {
  // A prefix must be declared on an element or one of its ancestors to be valid under XML
  // namespaces, and the written record declares none. When two documents are compared, both go
  // through here, so the added element is the same on either side and causes no difference.
  return "<Mensagem xmlns:eis=\"urn:eis\" xmlns:eis1=\"urn:eis1\" xmlns:eis2=\"urn:eis2\">" + xml + "</Mensagem>";
}

// Google Test builds a new fixture object for each test, so the provider in prov is shared by the
// steps of one test but not between tests.
class EGoverneISS : public ::testing::Test {
 protected:
  // A note with a taker and a street, so each case changes one thing.
  static void Nota(TNFSe& n) {
    // The receipt elements depend on this number: with "7" the writer gives NumeroRecibo "7" and
    // DataRecibo "2024-05-06"; with an empty number it leaves out both, even though the date is
    // set.
    n.IdentificacaoRps.Numero = "7";
    n.DataEmissaoRps = vero::rtl::EncodeDate(2024, 5, 6);
    n.Servico.ItemListaServico = "01.07";
    n.Tomador.IdentificacaoTomador.CNPJCPF = "98765432000199";
    n.Tomador.RazaoSocial = "Cliente";
    n.Tomador.Endereco.Endereco = "Rua do Tomador";
    n.Tomador.Endereco.Bairro = "Bairro do Tomador";
    n.Tomador.Endereco.xMunicipio = "Campinas";
    n.Tomador.Endereco.CodigoMunicipio = "3509502";
    n.Tomador.Endereco.UF = "SP";
    n.Tomador.Endereco.Numero = "1";
    // The hyphen matters: the place of service repeats the text as it is, "13010-000", while the
    // taker's own address is written with digits only, "13010000".
    n.Tomador.Endereco.CEP = "13010-000";
    // The country test is case-sensitive: "BRASIL" counts as domestic, while "Brasil" is flagged
    // as foreign.
    n.Tomador.Endereco.xPais = "BRASIL";
  }
  // Gives an empty string when no writer comes back; Valor then answers "(nenhum)" for whatever
  // tag it is asked about.
  std::string Escrever(TNFSe& n) {
    auto w = RegistroEscrito(prov, kClasseW, n);
    return w ? w->Document().SaveToXml() : std::string();
  }
  // The text of the first element of that name (with its prefix), or
  // "(nenhum)".
  static std::string Valor(const std::string& xml, const std::string& tag) {
    // The closing ">" is part of the search, so "eis1:Valor" does not stop at "eis1:ValorDeducao",
    // nor "eis1:Tomador" at "eis1:TomadorEstrangeiro". An element with attributes would not match.
    const size_t a = xml.find("<" + tag + ">");
    // Keeps two outcomes apart: a self-closed element is present and empty, giving "", while an
    // absent one gives "(nenhum)".
    if (a == std::string::npos) return xml.find("<" + tag + "/>") != std::string::npos ? "" : "(nenhum)";
    const size_t b = xml.find("</" + tag + ">", a);
    // The 2 stands for the "<" and ">" around the name. For "<eis2:DDD>19</eis2:DDD>" at position
    // 0, the name has 8 characters, the text starts at 10, the closing tag is at 12, and 12 - 0 -
    // 8 - 2 leaves the 2 characters of "19".
    return xml.substr(a + tag.size() + 2, b - a - tag.size() - 2);
  }
  TProvedorProprios prov;
};

TEST_F(EGoverneISS, FixturaIniEscritaElementoAElementoPelasTabelas) {
  TNFSe n;
  ASSERT_TRUE(LerIniNFSe(RegistroFixtura("rps-proprios.ini"), n, prov));
  auto w = RegistroEscrito(prov, kClasseW, n);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->ListaDeAlertas().Count(), 0) << Alertas(*w);
  const std::string xml = w->Document().SaveToXml();
  // Searching backwards from position 0 can match only at the very start, so this also shows that
  // no XML declaration comes before the root element.
  EXPECT_EQ(xml.rfind("<eis:NotaFiscal>", 0), 0u) << xml;
  EXPECT_EQ(xml.find("xmlns"), std::string::npos) << "the prefixes stay undeclared";
  EXPECT_EQ(Diferencas(NaMensagem(RegistroFixtura("egoverneiss-rps.xml")), NaMensagem(xml)),
            std::vector<std::string>{});
  EXPECT_EQ(n.InfID.ID, "0042A");
  // The taker's group is written with eis2, so the writer has to have switched back to eis1 by the
  // time it ends.
  EXPECT_EQ(w->Prefixo(), "eis1");
}

TEST_F(EGoverneISS, SimNaoLocalDaPrestacaoEPais) {
  // Each case is one change to the note from Nota and the elements it should affect. The phone
  // cases show the split after punctuation is dropped: the last 8 digits are the number and what
  // precedes them is the area code if the total is 10 or 11. So "(19) 99876-5432" gives "199" and
  // "98765432", and "19 3234-5678" gives "19" and "32345678"; with 9 digits the leading one is
  // dropped and no DDD is written.
  struct Caso {
    const char* Nome;
    void (*Ajuste)(TNFSe&);
    // Pairs of prefixed tag and expected text, in the terms of Valor: "" for an element that is
    // there but empty, "(nenhum)" for one that is not written.
    std::vector<std::pair<std::string, std::string>> Esperado;
  } casos[] = {
      {"producao", [](TNFSe& n) { n.Producao = TnfseSimNao::snSim; }, {{"eis1:Homologacao", "false"}}},
      {"homologacao", [](TNFSe& n) { n.Producao = TnfseSimNao::snNao; }, {{"eis1:Homologacao", "true"}}},
      {"retido", [](TNFSe& n) { n.Servico.Valores.IssRetido = TnfseIssRetido::stRetencao; },
       {{"eis1:SubstituicaoTributaria", "true"}}},
      {"substituicao nao e retencao",
       [](TNFSe& n) { n.Servico.Valores.IssRetido = TnfseIssRetido::stSubstituicao; },
       {{"eis1:SubstituicaoTributaria", "false"}}},
      {"simples", [](TNFSe& n) { n.OptanteSimplesNacional = TnfseSimNao::snSim; }, {{"eis1:SimplesNacional", "true"}}},
      // No street of its own: the taker's address, every one of the nine.
      {"local do tomador",
       [](TNFSe& n) {
         // A street of blanks counts as no street, so the choice rests on the trimmed text.
         n.Servico.Endereco.Endereco = "   ";
         // This district must not show up in the output: the address is taken whole from one
         // source, never mixed field by field.
         n.Servico.Endereco.Bairro = "Bairro do Servico";
         n.Tomador.Endereco.xPais = "ARGENTINA";
       },
       {{"eis1:EnderecoPrestacaoServico", "Rua do Tomador"},
        {"eis1:BairroPrestacaoServico", "Bairro do Tomador"},
        {"eis1:CEPPrestacaoServico", "13010-000"},
        {"eis1:CodigoCidadeIBGEPrestacaoServico", "3509502"},
        {"eis1:PaisPrestacaoServico", "ARGENTINA"},
        {"eis1:SemIncidenciaISS", "true"}}},
      // A street: all from the service's address, its empty fields too.
      {"local do servico",
       [](TNFSe& n) {
         n.Servico.Endereco.Endereco = "Rua da Obra";
         // Only the place of service is abroad here. SemIncidenciaISS follows the country of the
         // place and becomes true, while TomadorEstrangeiro follows the taker's country, still
         // "BRASIL", and stays false.
         n.Servico.Endereco.xPais = "ARGENTINA";
       },
       {{"eis1:EnderecoPrestacaoServico", "Rua da Obra"},
        {"eis1:BairroPrestacaoServico", ""},
        {"eis1:CEPPrestacaoServico", ""},
        {"eis1:EstadoPrestacaoServico", ""},
        {"eis1:PaisPrestacaoServico", "ARGENTINA"},
        {"eis1:SemIncidenciaISS", "true"},
        {"eis1:TomadorEstrangeiro", "false"}}},
      {"pais vazio", [](TNFSe& n) { n.Tomador.Endereco.xPais = ""; },
       {{"eis1:SemIncidenciaISS", "false"}, {"eis1:TomadorEstrangeiro", "false"}, {"eis1:PaisPrestacaoServico", "(nenhum)"}}},
      {"pais em branco", [](TNFSe& n) { n.Tomador.Endereco.xPais = "  "; }, {{"eis1:TomadorEstrangeiro", "false"}}},
      {"Brasil em outra caixa", [](TNFSe& n) { n.Tomador.Endereco.xPais = "Brasil"; },
       {{"eis1:SemIncidenciaISS", "true"}, {"eis1:TomadorEstrangeiro", "true"}}},
      // No taker document: no group, the flags still from the taker.
      {"tomador sem documento",
       [](TNFSe& n) {
         n.Tomador.IdentificacaoTomador.CNPJCPF = "";
         // An e-mail is enough to turn NotificarTomadorPorEmail on, although the group that would
         // hold the taker's data is not written.
         n.Tomador.Contato.Email = "a@b.c";
         n.Tomador.Endereco.xPais = "URUGUAI";
       },
       {{"eis1:Tomador", "(nenhum)"}, {"eis1:NotificarTomadorPorEmail", "true"}, {"eis1:TomadorEstrangeiro", "true"}}},
      {"cpf", [](TNFSe& n) { n.Tomador.IdentificacaoTomador.CNPJCPF = "12345678909"; },
       {{"eis2:CPF", "12345678909"}, {"eis2:CNPJ", "(nenhum)"}}},
      // The whole text decides: a punctuated CPF is longer than 11.
      {"cpf com pontos", [](TNFSe& n) { n.Tomador.IdentificacaoTomador.CNPJCPF = "123.456.789-09"; },
       {{"eis2:CNPJ", "123.456.789-09"}, {"eis2:CPF", "(nenhum)"}}},
      {"fone de 11", [](TNFSe& n) { n.Tomador.Contato.Telefone = "(19) 99876-5432"; },
       {{"eis2:DDD", "199"}, {"eis2:Telefone", "98765432"}}},
      {"fone de 10", [](TNFSe& n) { n.Tomador.Contato.Telefone = "19 3234-5678"; },
       {{"eis2:DDD", "19"}, {"eis2:Telefone", "32345678"}}},
      {"fone de 9", [](TNFSe& n) { n.Tomador.Contato.Telefone = "932345678"; },
       {{"eis2:DDD", "(nenhum)"}, {"eis2:Telefone", "32345678"}}},
      {"sem numero de RPS", [](TNFSe& n) { n.IdentificacaoRps.Numero = ""; },
       {{"eis1:NumeroRecibo", "(nenhum)"}, {"eis1:DataRecibo", "(nenhum)"}}},
      {"com numero de RPS", [](TNFSe&) {}, {{"eis1:NumeroRecibo", "7"}, {"eis1:DataRecibo", "2024-05-06"}}},
      {"incidencia no municipio", [](TNFSe& n) { n.IBSCBS.IdLocalIncidencia = TIdLocalIncidencia::liMunicipio; },
       {{"eis1:IdLocalIncidencia", "(nenhum)"}}},
      {"incidencia na prestacao",
       [](TNFSe& n) { n.IBSCBS.IdLocalIncidencia = TIdLocalIncidencia::liLocalPrestacao; },
       {{"eis1:IdLocalIncidencia", "3"}}},
      {"decimais",
       [](TNFSe& n) {
         // Amounts get two decimals and the rate four. Zeros differ by field: an unset deduction
         // is still written as "0.00", while an unset CSLL is left out.
         n.Servico.Valores.ValorServicos = 1500;
         n.Servico.Valores.Aliquota = 5;
       },
       {{"eis1:Valor", "1500.00"},
        {"eis1:Aliquota", "5.0000"},
        {"eis1:ValorDeducao", "0.00"},
        {"eis1:ValorCSLL", "(nenhum)"},
        {"eis1:ValorRepasse", "(nenhum)"}}},
      {"endereco do tomador sempre, cep em digitos", [](TNFSe&) {},
       {{"eis2:CEP", "13010000"}, {"eis2:Complemento", "(nenhum)"}, {"eis2:Pais", "BRASIL"}}},
  };
  for (const Caso& c : casos) {
    TNFSe n;
    Nota(n);
    // Runs after Nota so that the case overrides the common values; the note is new in each round,
    // so no change leaks into the next case.
    c.Ajuste(n);
    const std::string xml = Escrever(n);
    for (const auto& [tag, valor] : c.Esperado) EXPECT_EQ(Valor(xml, tag), valor) << c.Nome << " " << tag << "\n" << xml;
  }
}

TEST_F(EGoverneISS, PrefixosDoGrupoDoTomadorEDepoisDele) {
  TNFSe n;
  Nota(n);
  const std::string xml = Escrever(n);
  // The group element carries eis1, what it holds eis2, and after it eis1 again.
  EXPECT_NE(xml.find("<eis1:Tomador><eis2:CNPJ>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<eis2:Endereco><eis2:Bairro>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("</eis1:Tomador><eis1:TomadorEstrangeiro>"), std::string::npos) << xml;
  // Clearing the document number removes the whole group, and with it each use of eis2.
  n.Tomador.IdentificacaoTomador.CNPJCPF.clear();
  auto w = RegistroEscrito(prov, kClasseW, n);
  EXPECT_EQ(w->Prefixo(), "eis1");
  EXPECT_EQ(w->Document().SaveToXml().find("eis2"), std::string::npos);
}

TEST_F(EGoverneISS, AlertasSemFalharNosValores) {
  TNFSe n;
  Nota(n);
  // This has 19 characters against the 14 digits of a CNPJ. The writer neither strips the
  // punctuation nor cuts the text; it only records an alert.
  n.Tomador.IdentificacaoTomador.CNPJCPF = "123.456.789/0001-99";
  // With no street for the service, the taker's city also serves as the city of the place, which
  // is why it is looked for in CidadePrestacaoServico below.
  n.Tomador.Endereco.xMunicipio = std::string(40, 'C');
  auto w = RegistroEscrito(prov, kClasseW, n);
  const std::string xml = w->Document().SaveToXml();
  // Written whole, each with its alert.
  EXPECT_EQ(Valor(xml, "eis2:CNPJ"), "123.456.789/0001-99");
  EXPECT_EQ(Valor(xml, "eis1:CidadePrestacaoServico"), std::string(40, 'C'));
  EXPECT_TRUE(RegistroAlerta(*w, "CNPJ") && RegistroAlerta(*w, "Tamanho maior que o máximo permitido")) << Alertas(*w);
  EXPECT_TRUE(RegistroAlerta(*w, "ChaveAutenticacao") == false) << Alertas(*w);
  // The required empty ones: "Nenhum valor informado".
  EXPECT_TRUE(RegistroAlerta(*w, "IndOperacao") && RegistroAlerta(*w, "Nenhum valor informado")) << Alertas(*w);
}

// ======== reader ========

TEST_F(EGoverneISS, LeUmRpsSemOPrefixoDoLeiaute) {
  TNFSe n;
  // A value set beforehand shows that a missing amount is stored as 0 rather than left as it was.
  n.Servico.Valores.ValorCsll = 99;
  vero::rtl::TMemIniFile municipios;
  ASSERT_TRUE(RegistroLido(prov, kClasseR, n, RegistroFixtura("egoverneiss-rps-sem-prefixo.xml"), &municipios));
  EXPECT_EQ(n.tpXML, TtpXML::txmlRPS);
  EXPECT_EQ(n.Producao, TnfseSimNao::snNao);
  EXPECT_EQ(n.OutrasInformacoes, "Obra no centro\r\nentrega parcial");
  // The service item read from the document goes to the municipal code, and ItemListaServico stays
  // empty. The round-trip test below has to copy it back before writing again.
  EXPECT_EQ(n.Servico.CodigoTributacaoMunicipio, "07.02");
  EXPECT_EQ(n.Servico.ItemListaServico, "");
  const TValores& v = n.Servico.Valores;
  EXPECT_DOUBLE_EQ(v.Aliquota, 2.5);
  EXPECT_DOUBLE_EQ(v.ValorServicos, 1100.50);
  EXPECT_DOUBLE_EQ(v.ValorDeducoes, 0) << "not a number: 0";
  EXPECT_DOUBLE_EQ(v.ValorCsll, 0) << "a missing element overwrites";
  EXPECT_DOUBLE_EQ(v.OutrasRetencoes, 4);
  // The total is 68.75. EXPECT_DOUBLE_EQ allows a few units in the last place, so rounding from
  // adding the parts in another order does not fail the test.
  EXPECT_DOUBLE_EQ(v.RetencoesFederais, 7.15 + 33 + 12.10 + 16.50);
  EXPECT_EQ(n.Prestador.Endereco.Endereco, "Avenida Paulista");
  EXPECT_EQ(n.Prestador.Endereco.CEP, "01310-100");
  EXPECT_EQ(n.Prestador.Endereco.xMunicipio, "Sao Paulo");
  EXPECT_EQ(n.Prestador.Endereco.UF, "SP");
  EXPECT_EQ(n.Prestador.Endereco.Bairro, "") << "the place's district is not read";
  const TDadosTomador& t = n.Tomador;
  EXPECT_EQ(t.RazaoSocial, "Ana Souza & Filhos");
  EXPECT_EQ(t.IdentificacaoTomador.CNPJCPF, "12345678909");
  EXPECT_EQ(t.IdentificacaoTomador.InscricaoMunicipal, "998877");
  EXPECT_EQ(t.Contato.Email, "ana@example.com");
  EXPECT_EQ(t.Contato.Telefone, "01932345678");
  EXPECT_EQ(t.Endereco.Endereco, "Rua Jose Paulino");
  EXPECT_EQ(t.Endereco.Complemento, "casa");
  EXPECT_EQ(t.Endereco.TipoLogradouro, "Rua");
  EXPECT_EQ(t.Endereco.CodigoMunicipio, "") << "CodigoCidadeIBGE is not read";
  EXPECT_EQ(t.Endereco.xPais, "BRASIL") << "TomadorEstrangeiro false wins over Pais";
  EXPECT_EQ(n.IdentificacaoRps.Numero, "") << "the RPS number is not read";
  EXPECT_EQ(n.Link, "");
}

// Pins down the two flags. Only "false" in TomadorEstrangeiro forces "BRASIL"; with "true" or no
// element, the text of Pais stands. Only the exact lowercase "true" in Homologacao means a test
// note; "false", "TRUE" or no element all give production.
TEST_F(EGoverneISS, TomadorEstrangeiroEAusencias) {
  const std::string base = RegistroFixtura("egoverneiss-rps-sem-prefixo.xml");
  struct Caso {
    // De is replaced by Para in the fixture, and an empty Para removes the element. Homologacao
    // holds the expected value of Producao, which is the reverse of the element: "true" there
    // means "snNao" here.
    std::string De, Para, Pais, Homologacao;
  } casos[] = {
      {"<TomadorEstrangeiro>false</TomadorEstrangeiro>", "<TomadorEstrangeiro>true</TomadorEstrangeiro>", "Argentina", "snNao"},
      {"<TomadorEstrangeiro>false</TomadorEstrangeiro>", "", "Argentina", "snNao"},
      {"<Homologacao>true</Homologacao>", "<Homologacao>false</Homologacao>", "BRASIL", "snSim"},
      {"<Homologacao>true</Homologacao>", "", "BRASIL", "snSim"},
      {"<Homologacao>true</Homologacao>", "<Homologacao>TRUE</Homologacao>", "BRASIL", "snSim"},
  };
  for (const Caso& c : casos) {
    TNFSe n;
    // De has to match the fixture's text exactly, or the case would read the base document
    // unchanged.
    ASSERT_TRUE(RegistroLido(prov, kClasseR, n, vero::rtl::StringReplace(base, c.De, c.Para, vero::rtl::rfReplaceAll)));
    EXPECT_EQ(n.Tomador.Endereco.xPais, c.Pais) << c.Para;
    EXPECT_EQ(n.Producao == TnfseSimNao::snSim ? "snSim" : "snNao", c.Homologacao) << c.Para;
  }
  // Without the taker group nothing of the taker is touched.
  TNFSe n;
  n.Tomador.RazaoSocial = "antes";
  // The 10 is the length of "</Tomador>", so b points just past the group and the two substrings
  // below join what surrounds it.
  const size_t a = base.find("<Tomador>"), b = base.find("</Tomador>") + 10;
  ASSERT_TRUE(RegistroLido(prov, kClasseR, n, base.substr(0, a) + base.substr(b)));
  EXPECT_EQ(n.Tomador.RazaoSocial, "antes");
}

// Another prefix: the fields by their local names, but CNPJ and CPF by
// their exact ones, so a prefixed document loses the taker's number.
TEST_F(EGoverneISS, OutroPrefixoLidoPeloNomeLocalMenosCnpjECpf) {
  TNFSe n;
  // Ends up empty, not "antes": once the group is found the number is assigned even if neither
  // CNPJ nor CPF is matched. Without the group, as in the test above, the taker's fields keep
  // their values.
  n.Tomador.IdentificacaoTomador.CNPJCPF = "antes";
  ASSERT_TRUE(RegistroLido(prov, kClasseR, n,
                           "<e:NotaFiscal xmlns:e=\"urn:e\"><e:Valor>10.5</e:Valor><e:Tomador><e:CNPJ>11222333000181"
                           "</e:CNPJ><e:Nome>Prefixado</e:Nome></e:Tomador></e:NotaFiscal>"));
  EXPECT_EQ(n.tpXML, TtpXML::txmlRPS);
  EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorServicos, 10.5);
  EXPECT_EQ(n.Tomador.RazaoSocial, "Prefixado");
  EXPECT_EQ(n.Tomador.IdentificacaoTomador.CNPJCPF, "");
}

// Any text holding "eis:NotaFiscal" is a note, of which only the link is
// kept: our own RPS, with its prefixes, reads back empty.
TEST_F(EGoverneISS, TextoComEisNotaFiscalEhNotaESoDaOLink) {
  TNFSe escrita;
  ASSERT_TRUE(LerIniNFSe(RegistroFixtura("rps-proprios.ini"), escrita, prov));
  const std::string xml = Escrever(escrita);
  const std::vector<std::string> textos = {
      xml,
      // Also inside a value of another document.
      "<NotaFiscal><Nome>eis:NotaFiscal</Nome><Valor>10</Valor></NotaFiscal>",
  };
  for (const std::string& texto : textos) {
    TNFSe n;
    // The link comes from this text, already in the note, and not from the document. It is cut at
    // the blank, so " agora" is not part of it.
    n.OutrasInformacoes = "veja https://nota.example/abc?x=1 agora";
    ASSERT_TRUE(RegistroLido(prov, kClasseR, n, NaMensagem(texto)));
    EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
    EXPECT_EQ(n.Link, "https://nota.example/abc?x=1");
    // The second text holds a Valor of 10 and a Nome, yet neither reaches the note, because the
    // text was classed as a note before its fields were looked at.
    EXPECT_DOUBLE_EQ(n.Servico.Valores.ValorServicos, 0);
    EXPECT_EQ(n.Tomador.RazaoSocial, "");
  }
}

// Our RPS without its prefixes read back and written again: what the
// reading leaves out is what differs.
TEST_F(EGoverneISS, RpsEscritoLidoSemPrefixosEEscritoDeNovo) {
  TNFSe escrita;
  ASSERT_TRUE(LerIniNFSe(RegistroFixtura("rps-proprios.ini"), escrita, prov));
  std::string xml = Escrever(escrita);
  // Removing "eis:" is what lets the text be read as an RPS; with "eis:NotaFiscal" left in, the
  // reader would keep only a link.
  for (const char* p : {"eis2:", "eis1:", "eis:"}) xml = vero::rtl::StringReplace(xml, p, "", vero::rtl::rfReplaceAll);
  TNFSe lida;
  ASSERT_TRUE(RegistroLido(prov, kClasseR, lida, xml));
  ASSERT_EQ(lida.tpXML, TtpXML::txmlRPS);
  // The service item comes back as the municipal code; the writer takes the item.
  lida.Servico.ItemListaServico = lida.Servico.CodigoTributacaoMunicipio;
  const std::string outra = Escrever(lida);
  // The original is written again because xml has lost its prefixes by now. A "-" line is only in
  // the first document and a "+" line only in the second. Optional elements whose source was not
  // read vanish, as NumeroRecibo and DataRecibo do without an RPS number, while IndOperacao is
  // still written, empty, and so shows up as an opening and a closing line.
  EXPECT_EQ(Diferencas(NaMensagem(Escrever(escrita)), NaMensagem(outra)),
            (std::vector<std::string>{
                "-<eis1:CodObra>OB1234</eis1:CodObra>",
                "-<eis1:DataRecibo>2024-03-04</eis1:DataRecibo>",
                "-<eis1:EqptoRecibo>EQ1</eis1:EqptoRecibo>",
                "-<eis1:NumeroCDC>ART55</eis1:NumeroCDC>",
                "-<eis1:NumeroCei>CEI77</eis1:NumeroCei>",
                "-<eis1:NumeroRecibo>0042</eis1:NumeroRecibo>",
                // The taker's city code is not read, and the service place is the taker's.
                "-<eis1:CodigoCidadeIBGEPrestacaoServico>3509502</eis1:CodigoCidadeIBGEPrestacaoServico>",
                "+<eis1:CodigoCidadeIBGEPrestacaoServico>",
                "+</eis1:CodigoCidadeIBGEPrestacaoServico>",
                "-<eis2:CodigoCidadeIBGE>3509502</eis2:CodigoCidadeIBGE>",
                "+<eis2:CodigoCidadeIBGE>",
                "+</eis2:CodigoCidadeIBGE>",
                "-<eis1:ClassTrib>000001</eis1:ClassTrib>",
                "-<eis1:IdLocalIncidencia>3</eis1:IdLocalIncidencia>",
                "-<eis1:IndOperacao>020101</eis1:IndOperacao>",
                "+<eis1:IndOperacao>",
                "+</eis1:IndOperacao>",
            }));
}

TEST_F(EGoverneISS, EntradaRuim) {
  struct Caso {
    std::string Texto, Mensagem;
  } casos[] = {
      {"", "Arquivo xml não carregado."},
      // It passes the kind test and still holds no element.
      {"eis:NotaFiscal", "Arquivo xml vazio."},
      {"   ", "Arquivo xml vazio."},
  };
  for (const Caso& c : casos) {
    TNFSe n;
    // RegistroMensagem returns the text of the exception raised by the call. An empty text and one
    // of blanks are told apart: the former counts as not loaded, the latter as loaded but without
    // content.
    EXPECT_EQ(RegistroMensagem([&] { RegistroLido(prov, kClasseR, n, c.Texto); }), c.Mensagem) << c.Texto;
  }
  // Three kinds of malformed XML: a child closed by its parent's tag, a root never closed, and a
  // tag cut before its ">". Only the fact that something is raised is checked, not its wording.
  for (const std::string texto : {"<NotaFiscal><Valor>1</NotaFiscal>", "<eis:NotaFiscal>", "<NotaFiscal"}) {
    TNFSe n;
    EXPECT_NE(RegistroMensagem([&] { RegistroLido(prov, kClasseR, n, texto); }), "(nada levantado)") << texto;
  }
}

}  // namespace
}  // namespace vero::documents::nfse::testes
