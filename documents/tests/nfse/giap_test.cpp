// The Giap layouts: the own "notaFiscal" element by element and its edge
// cases (integer fields, taker kind, rate decimals, withheld-ISS codes),
// the returned note read from a fixture and our own document read back;
// Giap 1.01: its settings row, the RPS judged by xmllint against the
// ABRASF 1.00 schema and the NFS-e document with its differences from
// that schema listed.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Reader.h"
#include "documents/nfse/layouts/ABRASFv1/ABRASFv1Writer.h"
#include "documents/nfse/layouts/Proprios.h"
#include "documents/nfse/providers/Giap/GiapCodigos.h"
#include "documents/tests/nfse/ProvedorABRASF.h"
#include "documents/tests/nfse/ProvedorProprios.h"
#include "documents/tests/nfse/ProvedorTabelas.h"
#include "documents/tests/nfse/SemDeclaracao.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::nfse::testes {
namespace {

const std::string kXsdABRASF =
    std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/ABRASF/nfse.xsd";

// A provider made of Giap's code tables and the ABRASF namespace, enough for writers and readers
// to work without a server. A null params leaves the settings as built, while an empty string
// still goes through SetParams.
class TProvedorGiap : public TProvedorTabelas {
 public:
  explicit TProvedorGiap(const char* params = nullptr) : TProvedorTabelas(giap::kTabelas, kNameSpaceABRASF) {
    if (params != nullptr) Geral.Params.SetParams(params);
  }
};

struct TEscrito {
  std::string Xml;
  std::string Alertas;
};

// Makes the writer by class name, runs it on n and returns the XML without its declaration
// together with the alerts. The note is not const because writing changes it: InfID.ID is set on
// the way. An unknown class is reported and gives an empty result, since ASSERT cannot be used in
// a function that returns a value.
TEscrito Escrever(TProvedorGiap& prov, TNFSe& n, const char* classe = "TNFSeW_Giap") {
  auto w = CriarEscritorProprio(prov, classe);
  EXPECT_NE(w, nullptr);
  if (w == nullptr) return {};
  w->NFSe = &n;
  EXPECT_TRUE(w->GerarXml());
  return {SemDeclaracao(w->Document().SaveToXml()), Alertas(*w)};
}

// Fills a note with values in the shapes the writer has to convert: leading zeros, masks, doubled
// blanks, accents and semicolons. The tests then change single fields, so a new value here alters
// the expected document below.
void Nota(TNFSe& n) {
  n.DataEmissaoRps = vero::rtl::EncodeDate(2024, 3, 5);
  n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "778899";
  // Two uses of one number: the element is an integer and loses the zeros, giving 123, while the
  // identifier joins the text as it stands with the series, giving "000123A".
  n.IdentificacaoRps.Numero = "000123";
  n.IdentificacaoRps.Serie = "A";
  TEndereco& local = n.Servico.Endereco;
  local.Bairro = "Centro";
  // The postal code is written as given, so the hyphen stays here, and the taker's below is
  // written without one because it has none.
  local.CEP = "13010-000";
  local.xMunicipio = "Campinas";
  local.Endereco = "Rua da Obra";
  local.Numero = "77";
  local.xPais = "Brasil";
  local.UF = "SP";
  TDadosTomador& t = n.Tomador;
  // Only the digits are written. There are eleven, which is what makes the taker kind "F".
  t.IdentificacaoTomador.CNPJCPF = "123.456.789-09";
  t.IdentificacaoTomador.InscricaoEstadual = "11.004.249";
  // The name is written without the accent and with a single blank, "Jose Silva", whereas the
  // service description further down keeps both its accent and its double blank.
  t.RazaoSocial = "José  Silva";
  t.Endereco.Bairro = "Jardim";
  t.Endereco.CEP = "13020000";
  t.Endereco.xMunicipio = "Valinhos";
  t.Endereco.Endereco = "Avenida Um";
  t.Endereco.Numero = "12";
  t.Endereco.xPais = "Brasil";
  t.Endereco.UF = "SP";
  // At 25 characters this is over the layout's limit, which gives the document its one alert.
  t.Contato.Email = "fulano.de.tal@exemplo.com";
  TValores& v = n.Servico.Valores;
  v.ValorCofins = 30;
  v.ValorCsll = 10;
  v.ValorDeducoes = 50;
  v.DescontoIncondicionado = 8.75;
  v.ValorInss = 11;
  v.ValorIr = 15;
  v.IssRetido = TnfseIssRetido::stRetencao;
  v.ValorPis = 6.5;
  v.Aliquota = 2.5;
  v.ValorServicos = 1000;
  // A code made only of zeros counts as none, so the expected document has no cnae element.
  n.Servico.CodigoCnae = "0000000";
  n.Servico.CodigoNBS = "1.1506.25.00";
  // Read as a whole number once the dot is gone, so "01.07" becomes 107.
  n.Servico.ItemListaServico = "01.07";
  n.Servico.Discriminacao = "Suporte  técnico;Março";
  n.OutrasInformacoes = "Obs;fim";
}

TEST(GiapEscritor, DocumentoElementoAElemento) {
  TProvedorGiap prov;
  // A visible marker shows where each semicolon of the description and of the remarks is turned
  // into the provider's line break.
  prov.Geral.QuebradeLinha = "|";
  TNFSe n;
  Nota(n);
  const TEscrito e = Escrever(prov, n);
  // Comparing the whole text also fixes the order of the elements and what is left out: loteRps,
  // numeroNota, complemento and cnae have no value in this note and do not appear.
  EXPECT_EQ(e.Xml,
            "<notaFiscal>"
            "<dadosPrestador><dataEmissao>05/03/2024</dataEmissao><im>778899</im><numeroRps>123</numeroRps>"
            "</dadosPrestador>"
            "<dadosServico><bairro>Centro</bairro><cep>13010-000</cep><cidade>Campinas</cidade>"
            "<logradouro>Rua da Obra</logradouro><numero>77</numero><pais>Brasil</pais><uf>SP</uf></dadosServico>"
            "<dadosTomador><bairro>Jardim</bairro><cep>13020000</cep><cidade>Valinhos</cidade>"
            "<documento>12345678909</documento><email>fulano.de.tal@exemplo.com</email><ie>11004249</ie>"
            "<logradouro>Avenida Um</logradouro><nomeTomador>Jose Silva</nomeTomador><numero>12</numero>"
            "<pais>Brasil</pais><tipoDoc>F</tipoDoc><uf>SP</uf></dadosTomador>"
            "<detalheServico><cofins>30.00</cofins><csll>10.00</csll><deducaoMaterial>50.00</deducaoMaterial>"
            "<descontoIncondicional>8.75</descontoIncondicional><inss>11.00</inss><ir>15.00</ir>"
            "<issRetido>1</issRetido>"
            "<item><aliquota>2.50</aliquota><nbs>115062500</nbs><codigo>107</codigo>"
            "<descricao>Suporte  técnico|Março</descricao><valor>1000.00</valor></item>"
            "<obs>Obs|fim</obs><pisPasep>6.50</pisPasep></detalheServico>"
            "</notaFiscal>\n");
  EXPECT_EQ(n.InfID.ID, "000123A");
  // The e-mail is written whole, with its length alert; nothing else alerts.
  EXPECT_NE(e.Alertas.find("ID:#1/email"), std::string::npos) << e.Alertas;
  EXPECT_NE(e.Alertas.find("Tamanho maior que o máximo permitido"), std::string::npos) << e.Alertas;
  // Line breaks are counted in place of alerts, so a second alert of whatever kind would fail
  // here.
  EXPECT_EQ(RegistroOcorrencias(e.Alertas, "\n"), 1) << e.Alertas;
  // Intertec writes Giap's document.
  EXPECT_EQ(Escrever(prov, n, "TNFSeW_Intertec").Xml, e.Xml);
}

TEST(GiapEscritor, CamposInteirosETipoDoTomador) {
  // The RPS number must be wholly numeric and fit a signed 32-bit integer: 2147483647 passes,
  // while 2147483648, "12A" and the empty text give 0. Eleven document digits make "F"; none, ten,
  // twelve or fourteen make "J". A CNAE that comes to zero is omitted, but "0012" is written as
  // 12.
  const struct {
    const char* numero;
    const char* documento;
    const char* cnae;
    const char* item;
    const char* numeroRps;
    const char* tipoDoc;
    const char* cnaeEscrito;
    const char* codigo;
  } casos[] = {
      {"000123", "12345678909", "6201-5/01", "01.07", "123", "F", "6201501", "107"},
      {"12A", "11.222.333/0001-81", "", "1.07", "0", "J", "(nenhum)", "107"},
      {"", "", "abc", "sem codigo", "0", "J", "(nenhum)", "0"},
      {"2147483648", "1234567890", "0000000", "14.01", "0", "J", "(nenhum)", "1401"},
      {"2147483647", "123456789012", "0012", "", "2147483647", "J", "12", "0"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.numero);
    TProvedorGiap prov;
    TNFSe n;
    Nota(n);
    n.IdentificacaoRps.Numero = c.numero;
    n.Tomador.IdentificacaoTomador.CNPJCPF = c.documento;
    n.Servico.CodigoCnae = c.cnae;
    n.Servico.ItemListaServico = c.item;
    const TEscrito e = Escrever(prov, n);
    // RegistroValor answers "(nenhum)" when the element is absent and an empty string when it is
    // there without content, so the table can tell the two apart.
    EXPECT_EQ(RegistroValor(e.Xml, "numeroRps"), c.numeroRps);
    EXPECT_EQ(RegistroValor(e.Xml, "tipoDoc"), c.tipoDoc);
    EXPECT_EQ(RegistroValor(e.Xml, "cnae"), c.cnaeEscrito);
    EXPECT_EQ(RegistroValor(e.Xml, "codigo"), c.codigo);
    // A number that is none becomes 0 without an alert.
    EXPECT_EQ(e.Alertas.find("numeroRps"), std::string::npos) << e.Alertas;
    EXPECT_EQ(e.Alertas.find("/codigo"), std::string::npos) << e.Alertas;
  }
}

TEST(GiapEscritor, TaxaEIssRetido) {
  // The rate is written as the percentage itself, not divided by 100: 2.5 gives "2.50", or
  // "2.5000" with the four-decimals parameter. That parameter is needed for a rate such as 0.0125.
  // Substitution has no Giap code, so its element is written empty.
  const struct {
    const char* params;
    double aliquota;
    TnfseIssRetido retido;
    const char* taxa;
    const char* codigo;
  } casos[] = {
      {nullptr, 2.5, TnfseIssRetido::stRetencao, "2.50", "1"},
      {"Aliquota4Casas:", 2.5, TnfseIssRetido::stNormal, "2.5000", "0"},
      {"Aliquota4Casas:", 0.0125, TnfseIssRetido::stNormal, "0.0125", "0"},
      {nullptr, 0, TnfseIssRetido::stSubstituicao, "0.00", ""},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.taxa);
    TProvedorGiap prov(c.params);
    TNFSe n;
    Nota(n);
    n.Servico.Valores.Aliquota = c.aliquota;
    n.Servico.Valores.IssRetido = c.retido;
    const TEscrito e = Escrever(prov, n);
    EXPECT_EQ(RegistroValor(e.Xml, "aliquota"), c.taxa);
    EXPECT_EQ(RegistroValor(e.Xml, "issRetido"), c.codigo);
    // The right side is true when the expected code is an empty string, so one comparison demands
    // the alert in that case and forbids it in the others.
    EXPECT_EQ(e.Alertas.find("issRetido") != std::string::npos, *c.codigo == 0) << e.Alertas;
  }
}

// A note with nothing set shows the three ways of treating a missing value: an empty element with
// an alert, no element at all, or a default.
TEST(GiapEscritor, VaziosSempreEscritosComAlerta) {
  TProvedorGiap prov;
  TNFSe n;
  const TEscrito e = Escrever(prov, n);
  for (const char* tag : {"dataEmissao", "im", "bairro", "documento", "email", "descricao", "obs"}) {
    SCOPED_TRACE(tag);
    EXPECT_EQ(RegistroValor(e.Xml, tag), "");
    // The slash before the name and the parenthesis after it keep a short name such as "im" from
    // matching inside a longer one.
    EXPECT_NE(e.Alertas.find(std::string("/") + tag + "() - Nenhum valor informado"), std::string::npos) << e.Alertas;
  }
  for (const char* tag : {"loteRps", "numeroNota", "complemento", "ie", "cnae", "nbs"}) EXPECT_EQ(RegistroValor(e.Xml, tag), "(nenhum)") << tag;
  // Numbers fall back to zero, and an empty document is not eleven digits long, so the taker kind
  // is "J".
  EXPECT_EQ(RegistroValor(e.Xml, "numeroRps"), "0");
  EXPECT_EQ(RegistroValor(e.Xml, "tipoDoc"), "J");
  EXPECT_EQ(RegistroValor(e.Xml, "valor"), "0.00");
}

TEST(GiapCodigos, IssRetidoNosDoisSentidos) {
  TProvedorGiap prov;
  // Only "1" reads as withheld. Whatever else comes, the empty text and "S" included, reads as not
  // withheld; the flag is passed but not judged here.
  const struct {
    const char* codigo;
    TnfseIssRetido lido;
  } leituras[] = {{"1", TnfseIssRetido::stRetencao},
                  {"0", TnfseIssRetido::stNormal},
                  {"", TnfseIssRetido::stNormal},
                  {"S", TnfseIssRetido::stNormal},
                  {"2", TnfseIssRetido::stNormal}};
  for (const auto& c : leituras) {
    bool ok = false;
    EXPECT_EQ(prov.StrToIssRetido(ok, c.codigo), c.lido) << c.codigo;
  }
  EXPECT_EQ(prov.IssRetidoToStr(TnfseIssRetido::stRetencao), "1");
  EXPECT_EQ(prov.IssRetidoToStr(TnfseIssRetido::stNormal), "0");
  EXPECT_EQ(prov.IssRetidoToStr(TnfseIssRetido::stSubstituicao), "");
}

// The reading side of Escrever. SetArquivo receives the document's text, and the note is filled in
// place, so what it held before can survive or enter the calculations; several tests below use
// this on purpose.
bool Ler(TProvedorGiap& prov, TNFSe& n, const std::string& texto, const char* classe = "TNFSeR_Giap") {
  auto r = CriarLeitorProprio(prov, classe);
  EXPECT_NE(r, nullptr);
  if (r == nullptr) return false;
  r->NFSe = &n;
  r->SetArquivo(texto);
  return r->LerXml();
}

TEST(GiapLeitor, NotaDaFixtura) {
  // Both class names must give the same result from the same fixture, so a change to the Giap
  // reader shows in Intertec too.
  for (const char* classe : {"TNFSeR_Giap", "TNFSeR_Intertec"}) {
    SCOPED_TRACE(classe);
    TProvedorGiap prov;
    TNFSe n;
    // These fields are filled beforehand to show that reading resets them: series, type, the
    // taker's registration, phone and street type come out empty, and the cancelled situation
    // comes out normal.
    n.IdentificacaoRps.Serie = "Z";
    n.IdentificacaoRps.Tipo = TTipoRPS::trCupom;
    n.Tomador.IdentificacaoTomador.InscricaoMunicipal = "999";
    n.Tomador.Contato.Telefone = "1133334444";
    n.Tomador.Endereco.TipoLogradouro = "R";
    n.SituacaoNfse = TStatusNFSe::snCancelado;
    // Held at zero because the reader takes the amount already in the note off the net value.
    n.Servico.Valores.ValorIssRetido = 0;
    ASSERT_TRUE(Ler(prov, n, RegistroFixtura("giap-nfse.xml"), classe));
    EXPECT_EQ(n.tpXML, TtpXML::txmlNFSe);
    EXPECT_EQ(n.SituacaoNfse, TStatusNFSe::snNormal);
    EXPECT_EQ(n.DataEmissao, vero::rtl::EncodeDate(2024, 3, 5));
    EXPECT_EQ(n.Competencia, vero::rtl::EncodeDate(2024, 3, 5));
    EXPECT_EQ(n.Numero, "2024/00155");
    // The identifier is the note's number with everything but the digits removed: "2024/00155"
    // gives "202400155".
    EXPECT_EQ(n.InfID.ID, "202400155");
    // The reader keeps the number as text with its zeros; it is the writer that would turn it into
    // 42.
    EXPECT_EQ(n.IdentificacaoRps.Numero, "0042");
    EXPECT_EQ(n.IdentificacaoRps.Serie, "");
    EXPECT_EQ(n.IdentificacaoRps.Tipo, TTipoRPS{});
    EXPECT_EQ(n.CodigoVerificacao, "AB12-CD");
    EXPECT_EQ(n.Link, "https://giap.exemplo/nota?n=155&c=AB12");
    EXPECT_EQ(n.Prestador.IdentificacaoPrestador.InscricaoMunicipal, "778899");
    EXPECT_EQ(n.Servico.Endereco.Endereco, "Rua da Obra");
    EXPECT_EQ(n.Servico.Endereco.Complemento, "Galpao 3");
    EXPECT_EQ(n.Servico.Endereco.CEP, "13010-000");
    EXPECT_EQ(n.Servico.Endereco.xPais, "Brasil");
    const TDadosTomador& t = n.Tomador;
    EXPECT_EQ(t.RazaoSocial, "Cliente & Cia");
    EXPECT_EQ(t.IdentificacaoTomador.InscricaoMunicipal, "");
    EXPECT_EQ(t.IdentificacaoTomador.CNPJCPF, "98765432000199");
    EXPECT_EQ(t.IdentificacaoTomador.InscricaoEstadual, "110042490114");
    EXPECT_EQ(t.Endereco.TipoLogradouro, "");
    EXPECT_EQ(t.Endereco.Endereco, "Avenida Um");
    EXPECT_EQ(t.Endereco.CodigoMunicipio, "0");
    EXPECT_EQ(t.Endereco.xMunicipio, "Valinhos");
    EXPECT_EQ(t.Endereco.xPais, "");  // pais is not read
    EXPECT_EQ(t.Contato.Email, "a@b.com");
    EXPECT_EQ(t.Contato.Telefone, "");
    const TValores& v = n.Servico.Valores;
    EXPECT_DOUBLE_EQ(v.ValorCofins, 30);  // a decimal comma
    EXPECT_DOUBLE_EQ(v.ValorDeducoes, 0);  // empty
    // PIS, COFINS, INSS, IR and CSLL add up to 72.5. They are only totalled here: the net value
    // checked below is still the full 1000.
    EXPECT_DOUBLE_EQ(v.RetencoesFederais, 6.5 + 30 + 11 + 15 + 10);
    EXPECT_EQ(v.IssRetido, TnfseIssRetido::stRetencao);
    EXPECT_EQ(n.OutrasInformacoes, "Obs um\r\nObs dois");
    EXPECT_EQ(n.Servico.CodigoCnae, "6201501");
    EXPECT_EQ(n.Servico.ItemListaServico, "107");
    EXPECT_EQ(n.Servico.Discriminacao, "Suporte\r\nMarco");
    // The item's rate replaces the group's "Aliquota".
    EXPECT_DOUBLE_EQ(v.Aliquota, 5);
    EXPECT_DOUBLE_EQ(v.ValorServicos, 1000);
    // Worked out from the item: 1000 at 5 percent is 50.
    EXPECT_DOUBLE_EQ(v.ValorIss, 50);
    // The note is marked as withheld, yet the 50 is not taken off. Only deductions, discounts and
    // the withheld amount set before reading count, and here they are all zero.
    EXPECT_DOUBLE_EQ(v.ValorLiquidoNfse, 1000);
    EXPECT_DOUBLE_EQ(v.BaseCalculo, 1000);
    EXPECT_DOUBLE_EQ(v.ValorTotalNotaFiscal, 1000);
  }
}

TEST(GiapLeitor, ValoresDerivadosEGruposAusentes) {
  std::string xml = RegistroFixtura("giap-nfse.xml");
  // Without its item the group's "Aliquota" stands; deductions and the
  // withheld ISS already in the note come off the net value.
  const size_t a = xml.find("<item>"), b = xml.find("</item>") + 7;
  // The 7 added to the second position is the length of the closing tag, so the whole item goes,
  // and with it the service value, the description and the item's own rate.
  xml.erase(a, b - a);
  // 35 is the length of the empty element, opening and closing tag together. Should the fixture
  // stop having it in this form, replace throws out_of_range instead of testing the wrong
  // document.
  xml.replace(xml.find("<deducaoMaterial></deducaoMaterial>"), 35, "<deducaoMaterial>40</deducaoMaterial>");
  TProvedorGiap prov;
  TNFSe n;
  // With the item gone nothing overwrites these values, so they feed the calculations that follow.
  n.Servico.Valores.ValorServicos = 500;
  n.Servico.Valores.ValorIssRetido = 15;
  n.Servico.Valores.DescontoCondicionado = 5;
  n.Servico.Discriminacao = "antes";
  ASSERT_TRUE(Ler(prov, n, xml));
  const TValores& v = n.Servico.Valores;
  EXPECT_DOUBLE_EQ(v.Aliquota, 3);
  // 500 at the group's 3 percent.
  EXPECT_DOUBLE_EQ(v.ValorIss, 15);
  // The net value is 440: from 500 come off 40 of deductions, 5 of conditional discount and 15 of
  // withheld ISS; the 0 is a term with no amount in this note.
  EXPECT_DOUBLE_EQ(v.ValorLiquidoNfse, 500 - (40 + 5 + 0 + 15));
  EXPECT_DOUBLE_EQ(v.BaseCalculo, v.ValorLiquidoNfse);
  // Only the discount of 5 lowers the note's total; the deductions and the withheld ISS do not.
  EXPECT_DOUBLE_EQ(v.ValorTotalNotaFiscal, 495);
  EXPECT_EQ(n.Servico.Discriminacao, "antes");

  // No group at all: only the situation and the identifier are set.
  TNFSe m;
  m.Numero = "12-34";
  m.Tomador.RazaoSocial = "fica";
  m.SituacaoNfse = TStatusNFSe::snCancelado;
  // LerXml returns true even when it recognises no group, so success alone does not tell a caller
  // that a note was found.
  ASSERT_TRUE(Ler(prov, m, "<outro><nada/></outro>"));
  EXPECT_EQ(m.tpXML, TtpXML::txmlRPS);
  EXPECT_EQ(m.SituacaoNfse, TStatusNFSe::snNormal);
  EXPECT_EQ(m.InfID.ID, "1234");
  EXPECT_EQ(m.Tomador.RazaoSocial, "fica");
}

TEST(GiapLeitor, TipoPeloTextoEIssRetido) {
  // The type depends on whether the text "notaFiscal" occurs anywhere, in exactly this case:
  // inside an XML comment it is enough, while a root named "NotaFiscal" is not. The groups are
  // read in either case, as the withheld code shows.
  const struct {
    const char* texto;
    TtpXML tipo;
    TnfseIssRetido retido;
  } casos[] = {
      {"<notaFiscal><detalheServico><issRetido>1</issRetido></detalheServico></notaFiscal>", TtpXML::txmlNFSe,
       TnfseIssRetido::stRetencao},
      {"<rps><detalheServico><issRetido>0</issRetido></detalheServico><!-- notaFiscal --></rps>", TtpXML::txmlNFSe,
       TnfseIssRetido::stNormal},
      {"<rps><detalheServico><issRetido>S</issRetido></detalheServico></rps>", TtpXML::txmlRPS,
       TnfseIssRetido::stNormal},
      {"<NotaFiscal><detalheServico><issRetido/></detalheServico></NotaFiscal>", TtpXML::txmlRPS,
       TnfseIssRetido::stNormal},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.texto);
    TProvedorGiap prov;
    TNFSe n;
    // Starts from a value no case expects, so the result must come from the reading and not from
    // what was there before.
    n.Servico.Valores.IssRetido = TnfseIssRetido::stSubstituicao;
    ASSERT_TRUE(Ler(prov, n, c.texto));
    EXPECT_EQ(n.tpXML, c.tipo);
    EXPECT_EQ(n.Servico.Valores.IssRetido, c.retido);
  }
}

// Our own document read back and written again: what the layout has no
// place for on the way back is lost, and only that.
TEST(GiapLeitor, EscritoLidoEEscritoDeNovo) {
  TProvedorGiap prov;
  TNFSe n;
  Nota(n);
  // The fields set from here on either give optional elements something to hold or use text that
  // writing does not alter, with no accents, doubled blanks or semicolons. Any difference between
  // the two documents then comes from the reading.
  n.Servico.CodigoCnae = "6201501";
  n.NumeroLote = "7";
  n.Numero = "155";
  n.CodigoVerificacao = "AB12";
  n.Tomador.RazaoSocial = "Jose Silva";
  n.Servico.Discriminacao = "Suporte tecnico";
  n.OutrasInformacoes = "Obs";
  const std::string primeiro = Escrever(prov, n).Xml;
  TNFSe lida;
  ASSERT_TRUE(Ler(prov, lida, primeiro));
  // The document's own root name is enough to have it read as a note.
  EXPECT_EQ(lida.tpXML, TtpXML::txmlNFSe);
  const std::string segundo = Escrever(prov, lida).Xml;
  // Each outline line is a path with its value, and the two loops take the difference in both
  // directions. A change of order or a repeated line would not show here.
  std::vector<std::string> a = Contorno(primeiro), b = Contorno(segundo), perdidos, novos;
  for (const std::string& l : a)
    if (std::find(b.begin(), b.end(), l) == b.end()) perdidos.push_back(l);
  for (const std::string& l : b)
    if (std::find(a.begin(), a.end(), l) == a.end()) novos.push_back(l);
  EXPECT_EQ(perdidos, (std::vector<std::string>{
                          // read into the emission date, written from the RPS date
                          "notaFiscal/dadosPrestador/dataEmissao=05/03/2024",
                          // neither the lot, the taker's country nor the NBS code is read
                          "notaFiscal/dadosPrestador/loteRps=7",
                          "notaFiscal/dadosTomador/pais=Brasil",
                          "notaFiscal/detalheServico/item/nbs=115062500",
                      }))
      << segundo;
  // These two elements are written even without a value, so they come back empty. The lot and the
  // NBS code are optional and vanish, which is why they are only in the list of losses.
  EXPECT_EQ(novos, (std::vector<std::string>{"notaFiscal/dadosPrestador/dataEmissao=",
                                             "notaFiscal/dadosTomador/pais="}))
      << segundo;
}

TEST(GiapLeitor, EntradaRuim) {
  // One function for both formats, with a new provider and reader on each call, so no input can
  // affect the next. The fixtures handed to the second check are one XML document and one INI
  // form.
  const TRegistroLer ler = [](const std::string& texto, TNFSe& n, bool ini) {
    TProvedorGiap prov;
    auto r = CriarLeitorProprio(prov, "TNFSeR_Giap");
    r->NFSe = &n;
    r->SetArquivo(texto);
    return ini ? r->LerIni() : r->LerXml();
  };
  RegistroConfereEntradaRuim(ler);
  RegistroConfereCortes(ler, {"giap-nfse.xml", "giap-siappa-rps.ini"});
}

// The note's INI form through the reader base, then the writer: each
// element from its key (the place of service has none). The form's ";"
// is no line break to a provider whose marker is "|", and the writer puts
// that marker in its place.
TEST(GiapEscritor, RpsDaFormaIni) {
  TProvedorGiap prov;
  prov.Geral.QuebradeLinha = "|";
  // The reader is made by hand because Ler handles only XML. The same provider then serves the
  // writer, so both work with the same line-break marker.
  auto r = CriarLeitorProprio(prov, "TNFSeR_Giap");
  TNFSe n;
  r->NFSe = &n;
  r->SetArquivo(RegistroFixtura("giap-siappa-rps.ini"));
  ASSERT_TRUE(r->LerIni());
  const std::vector<std::string> c = Contorno(Escrever(prov, n).Xml);
  // The outline gives the elements in document order, with a group shown as an empty value. The
  // seven elements of the place of service are written though empty, while the optional complement
  // appears only for the taker, who has one.
  const std::vector<std::string> esperado = {
      "notaFiscal=",
      "notaFiscal/dadosPrestador=",
      "notaFiscal/dadosPrestador/dataEmissao=04/03/2024",
      "notaFiscal/dadosPrestador/im=12345",
      "notaFiscal/dadosPrestador/numeroRps=123",
      "notaFiscal/dadosServico=",
      "notaFiscal/dadosServico/bairro=",
      "notaFiscal/dadosServico/cep=",
      "notaFiscal/dadosServico/cidade=",
      "notaFiscal/dadosServico/logradouro=",
      "notaFiscal/dadosServico/numero=",
      "notaFiscal/dadosServico/pais=",
      "notaFiscal/dadosServico/uf=",
      "notaFiscal/dadosTomador=",
      "notaFiscal/dadosTomador/bairro=Centro",
      "notaFiscal/dadosTomador/cep=13010000",
      "notaFiscal/dadosTomador/cidade=Campinas",
      "notaFiscal/dadosTomador/complemento=sala 2",
      "notaFiscal/dadosTomador/documento=12345678909",
      "notaFiscal/dadosTomador/email=fulano@exemplo.com.br",
      "notaFiscal/dadosTomador/ie=11004249",
      "notaFiscal/dadosTomador/logradouro=Rua Jose Paulino",
      "notaFiscal/dadosTomador/nomeTomador=Fulano de Tal",
      "notaFiscal/dadosTomador/numero=45",
      "notaFiscal/dadosTomador/pais=BRASIL",
      "notaFiscal/dadosTomador/tipoDoc=F",
      "notaFiscal/dadosTomador/uf=SP",
      "notaFiscal/detalheServico=",
      "notaFiscal/detalheServico/cofins=33.00",
      "notaFiscal/detalheServico/csll=11.00",
      "notaFiscal/detalheServico/deducaoMaterial=50.00",
      "notaFiscal/detalheServico/descontoIncondicional=8.75",
      "notaFiscal/detalheServico/inss=12.10",
      "notaFiscal/detalheServico/ir=16.50",
      "notaFiscal/detalheServico/issRetido=1",
      "notaFiscal/detalheServico/item=",
      "notaFiscal/detalheServico/item/aliquota=2.50",
      "notaFiscal/detalheServico/item/cnae=4120400",
      "notaFiscal/detalheServico/item/codigo=702",
      "notaFiscal/detalheServico/item/descricao=Reforma|pintura",
      "notaFiscal/detalheServico/item/valor=1100.00",
      "notaFiscal/detalheServico/obs=Obra no centro|entrega parcial",
      "notaFiscal/detalheServico/pisPasep=7.15",
  };
  EXPECT_EQ(c, esperado);
}

// ---- Giap 1.01 ----

std::unique_ptr<TNFSeW_ABRASFv1> Escritor101(TProvedorGiap& prov) {
  // Version 1.01 uses the shared ABRASF writer, and the class name picks its settings. A null
  // writer is reported here but still returned, so a caller that must not go on has to check it.
  auto w = CriarEscritorABRASFv1(prov, "TNFSeW_Giap101");
  EXPECT_NE(w, nullptr);
  return w;
}

TEST(Giap101Escritor, LinhaDeAjustes) {
  // Dividing the rate by 100 is already the default; only "NaoDividir100:" changes it, and the
  // remaining settings do not depend on the parameters.
  for (const char* params : {"", "Dividir100:", "NaoDividir100:"}) {
    SCOPED_TRACE(params);
    TProvedorGiap prov(params);
    auto w = Escritor101(prov);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ClassName(), "TNFSeW_Giap101");
    EXPECT_EQ(w->DividirAliquota100, std::string(params) != "NaoDividir100:");
    EXPECT_EQ(w->PrefixoTag, "ns4");
    EXPECT_TRUE(w->GerarTomadorVazio);
    // An occurrence of 1 means the value is written even when zero, as the "0.00" elements in the
    // tests below show. The rate has 0 and is left out when zero, except for a taxpayer under
    // Simples Nacional.
    for (int16_t o : {w->OcorrValorPis, w->OcorrValorCofins, w->OcorrValorInss, w->OcorrValorIr, w->OcorrValorCsll,
                      w->OcorrValorIss})
      EXPECT_EQ(o, 1);
    EXPECT_EQ(w->OcorrAliquota, 0);
  }
}

// A complete note for the ABRASF layout except for its taker, which is left out so the tests can
// see the empty element. DataEmissaoRps and the ISS value are not set either, and the expected
// documents show what the writer does about each.
void Nota101(TNFSe& n) {
  n.Numero = "201";
  n.CodigoVerificacao = "AB12CD34";
  // The date is the whole part and the time the fraction, so their sum is one moment, written as
  // 2024-03-27T10:15:00.
  n.DataEmissao = vero::rtl::EncodeDate(2024, 3, 27) + vero::rtl::EncodeTime(10, 15, 0, 0);
  n.Competencia = vero::rtl::EncodeDate(2024, 3, 1);
  n.IdentificacaoRps.Numero = "10";
  n.IdentificacaoRps.Serie = "A1";
  n.IdentificacaoRps.Tipo = TTipoRPS::trRPS;
  n.NaturezaOperacao = TnfseNaturezaOperacao::no50;
  n.OptanteSimplesNacional = TnfseSimNao::snNao;
  n.IncentivadorCultural = TnfseSimNao::snNao;
  TDadosServico& s = n.Servico;
  // The ABRASF writer puts the mask back, giving "01.07"; Giap's own layout goes the other way and
  // writes 107.
  s.ItemListaServico = "107";
  s.Discriminacao = "Suporte tecnico";
  s.CodigoMunicipio = "3550308";
  s.Valores.ValorServicos = 1000;
  // Giap's own code for withheld ("1") is one the ABRASF schema knows; its
  // "0" for not withheld is not (the schema has "2").
  s.Valores.IssRetido = TnfseIssRetido::stRetencao;
  s.Valores.BaseCalculo = 1000;
  // Written as 0.0500. The writer does not derive the tax from it: ValorIss stays 0.00 although
  // the base and the rate would give 50.
  s.Valores.Aliquota = 5;
  TDadosPrestador& p = n.Prestador;
  p.IdentificacaoPrestador.CNPJCPF = "11.222.333/0001-81";
  p.IdentificacaoPrestador.InscricaoMunicipal = "12345";
  p.RazaoSocial = "Prestadora Ltda";
  p.NomeFantasia = "Prestadora";
  p.Endereco.Endereco = "Rua A";
  p.Endereco.Numero = "1";
  p.Endereco.Bairro = "Centro";
  p.Endereco.CodigoMunicipio = "3550308";
  p.Endereco.UF = "SP";
  p.Endereco.CEP = "01001-000";
  p.Contato.Telefone = "(11) 3333-4444";
  n.OrgaoGerador.CodigoMunicipio = "3550308";
  n.OrgaoGerador.UF = "SP";
}

// Wraps the RPS in the batch envelope for validation. The envelope uses the ABRASF namespace as
// its default and the RPS uses it through the ns4 prefix, so both belong to the same vocabulary.
// The quantity is fixed at 1, so rps must be a single element.
std::string Lote101(const std::string& rps) {
  return "<EnviarLoteRpsEnvio xmlns=\"" + kNameSpaceABRASF +
         "\"><LoteRps id=\"Lote_7\"><NumeroLote>7</NumeroLote><Cnpj>11222333000181</Cnpj>"
         "<InscricaoMunicipal>12345</InscricaoMunicipal><QuantidadeRps>1</QuantidadeRps><ListaRps>" +
         rps + "</ListaRps></LoteRps></EnviarLoteRpsEnvio>";
}

// The search goes on after the inserted text. Without that, replacing "</InfNfse>" by a text that
// begins with "</InfNfse>" would never end. For the same reason de must not be empty.
std::string Trocar(std::string s, const std::string& de, const std::string& para) {
  for (size_t p = s.find(de); p != std::string::npos; p = s.find(de, p + para.size())) s.replace(p, de.size(), para);
  return s;
}

TEST(Giap101Escritor, RpsComPrefixoPassaOEsquema) {
  TProvedorGiap prov;
  TNFSe n;
  Nota101(n);
  n.ConstrucaoCivil.CodigoObra = "OB-77";
  n.ConstrucaoCivil.Art = "ART-1";
  auto w = Escritor101(prov);
  w->NFSe = &n;
  ASSERT_TRUE(w->GerarXml());
  const std::string rps = SemDeclaracao(w->Document().SaveToXml());
  // The prefix is declared on the root itself, so the fragment still resolves when it is placed
  // inside the batch.
  EXPECT_EQ(rps.rfind("<ns4:Rps xmlns:ns4=\"" + kNameSpaceABRASF + "\">", 0), 0u) << rps;
  // Federal values always, the rate divided by 100, the empty taker written.
  EXPECT_NE(rps.find("<ns4:ValorPis>0.00</ns4:ValorPis><ns4:ValorCofins>0.00</ns4:ValorCofins>"), std::string::npos)
      << rps;
  EXPECT_NE(rps.find("<ns4:ValorIss>0.00</ns4:ValorIss>"), std::string::npos) << rps;
  EXPECT_NE(rps.find("<ns4:Aliquota>0.0500</ns4:Aliquota>"), std::string::npos) << rps;
  EXPECT_NE(rps.find("<ns4:Tomador></ns4:Tomador>"), std::string::npos) << rps;
  // The writer's building-site name against the schema's "ContrucaoCivil".
  EXPECT_NE(rps.find("<ns4:ConstrucaoCivil>"), std::string::npos) << rps;
  EXPECT_NE(rps.find("<ns4:IssRetido>1</ns4:IssRetido>"), std::string::npos) << rps;
  // The searched name includes the closing bracket but no opening one, so opening and closing tags
  // are both renamed and keep their prefix. An empty answer from Esquema means that the document
  // is valid.
  EXPECT_EQ(Esquema(Lote101(Trocar(rps, "ConstrucaoCivil>", "ContrucaoCivil>")), kXsdABRASF), "");
}

TEST(Giap101Escritor, AliquotaDoOptanteSempreEscrita) {
  // A zero rate is written for a Simples Nacional taxpayer and omitted for others. A rate of 2
  // percent becomes 0.0200.
  const struct {
    TnfseSimNao optante;
    double aliquota;
    const char* esperado;
  } casos[] = {
      {TnfseSimNao::snSim, 0, "0.0000"},
      {TnfseSimNao::snNao, 0, "(nenhum)"},
      {TnfseSimNao::snNao, 2, "0.0200"},
  };
  for (const auto& c : casos) {
    TProvedorGiap prov;
    TNFSe n;
    Nota101(n);
    n.OptanteSimplesNacional = c.optante;
    n.Servico.Valores.Aliquota = c.aliquota;
    auto w = Escritor101(prov);
    w->NFSe = &n;
    ASSERT_TRUE(w->GerarXml());
    EXPECT_EQ(RegistroValor(w->Document().SaveToXml(), "ns4:Aliquota"), c.esperado) << c.aliquota;
  }
}

// What a CompNfse of ours needs to pass the ABRASF 1.00 schema: its
// namespace, the signature (added by no writer), the taker under the
// schema's name, the provider's CNPJ without the CPF/CNPJ choice, the RPS
// date without its time, and the schema's spelling of the building site.
std::string ComoOEsquema(std::string xml) {
  xml = Trocar(xml, "<CompNfse>", "<CompNfse xmlns=\"" + kNameSpaceABRASF + "\">");
  // The schema demands a signature after this element, so one with the right structure is
  // inserted. Validation looks at the structure only and verifies no digest.
  xml = Trocar(xml, "</InfNfse>",
               "</InfNfse><Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
               "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
               "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/><Reference URI=\"\">"
               "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/><DigestValue>AA==</DigestValue>"
               "</Reference></SignedInfo><SignatureValue>AA==</SignatureValue></Signature>");
  xml = Trocar(xml, "<Tomador>", "<TomadorServico>");
  xml = Trocar(xml, "</Tomador>", "</TomadorServico>");
  xml = Trocar(xml, "<IdentificacaoPrestador><CpfCnpj>", "<IdentificacaoPrestador>");
  // The registration is part of the searched text so that only the provider's closing tag goes,
  // not the taker's. It repeats the value from Nota101: if that changes, the opening tag is still
  // removed above and the closing one stays behind.
  xml = Trocar(xml, "</Cnpj></CpfCnpj><InscricaoMunicipal>12345", "</Cnpj><InscricaoMunicipal>12345");
  // 16 is the length of the opening tag. After the ten characters of the date, the nine of
  // "T10:15:00" are cut, leaving 2024-03-27.
  const size_t d = xml.find("<DataEmissaoRps>") + 16;
  xml.erase(d + 10, 9);
  return Trocar(xml, "ConstrucaoCivil>", "ContrucaoCivil>");
}

TEST(Giap101Escritor, NotaLidaVaiComoCompNfse) {
  TProvedorGiap prov;
  TNFSe n;
  Nota101(n);
  // This field alone makes the writer produce the CompNfse document without prefix; the end of the
  // test sets it back and gets the prefixed RPS from the same note.
  n.tpXML = TtpXML::txmlNFSe;
  n.ConstrucaoCivil.CodigoObra = "OB-77";
  n.ConstrucaoCivil.Art = "ART-1";
  auto w = Escritor101(prov);
  w->NFSe = &n;
  ASSERT_TRUE(w->GerarXml());
  const std::string xml = SemDeclaracao(w->Document().SaveToXml());
  const std::vector<std::string> c = Contorno(xml);
  // Nota101 never sets DataEmissaoRps, so its line repeats the note's emission date. The taker
  // appears as an empty group, and there is no net value because the note has none.
  const std::vector<std::string> esperado = {
      "CompNfse=",
      "CompNfse/Nfse=",
      "CompNfse/Nfse/InfNfse=",
      "CompNfse/Nfse/InfNfse/Numero=201",
      "CompNfse/Nfse/InfNfse/CodigoVerificacao=AB12CD34",
      "CompNfse/Nfse/InfNfse/DataEmissao=2024-03-27T10:15:00",
      "CompNfse/Nfse/InfNfse/IdentificacaoRps=",
      "CompNfse/Nfse/InfNfse/IdentificacaoRps/Numero=10",
      "CompNfse/Nfse/InfNfse/IdentificacaoRps/Serie=A1",
      "CompNfse/Nfse/InfNfse/IdentificacaoRps/Tipo=1",
      "CompNfse/Nfse/InfNfse/DataEmissaoRps=2024-03-27T10:15:00",
      "CompNfse/Nfse/InfNfse/NaturezaOperacao=50",
      "CompNfse/Nfse/InfNfse/OptanteSimplesNacional=2",
      "CompNfse/Nfse/InfNfse/IncentivadorCultural=2",
      "CompNfse/Nfse/InfNfse/Competencia=2024-03-01T00:00:00",
      "CompNfse/Nfse/InfNfse/Servico=",
      "CompNfse/Nfse/InfNfse/Servico/Valores=",
      "CompNfse/Nfse/InfNfse/Servico/Valores/ValorServicos=1000.00",
      "CompNfse/Nfse/InfNfse/Servico/Valores/ValorPis=0.00",
      "CompNfse/Nfse/InfNfse/Servico/Valores/ValorCofins=0.00",
      "CompNfse/Nfse/InfNfse/Servico/Valores/ValorInss=0.00",
      "CompNfse/Nfse/InfNfse/Servico/Valores/ValorIr=0.00",
      "CompNfse/Nfse/InfNfse/Servico/Valores/ValorCsll=0.00",
      "CompNfse/Nfse/InfNfse/Servico/Valores/IssRetido=1",
      "CompNfse/Nfse/InfNfse/Servico/Valores/ValorIss=0.00",
      "CompNfse/Nfse/InfNfse/Servico/Valores/BaseCalculo=1000.00",
      "CompNfse/Nfse/InfNfse/Servico/Valores/Aliquota=0.0500",
      "CompNfse/Nfse/InfNfse/Servico/ItemListaServico=01.07",
      "CompNfse/Nfse/InfNfse/Servico/Discriminacao=Suporte tecnico",
      "CompNfse/Nfse/InfNfse/Servico/CodigoMunicipio=3550308",
      "CompNfse/Nfse/InfNfse/PrestadorServico=",
      "CompNfse/Nfse/InfNfse/PrestadorServico/IdentificacaoPrestador=",
      "CompNfse/Nfse/InfNfse/PrestadorServico/IdentificacaoPrestador/CpfCnpj=",
      "CompNfse/Nfse/InfNfse/PrestadorServico/IdentificacaoPrestador/CpfCnpj/Cnpj=11222333000181",
      "CompNfse/Nfse/InfNfse/PrestadorServico/IdentificacaoPrestador/InscricaoMunicipal=12345",
      "CompNfse/Nfse/InfNfse/PrestadorServico/RazaoSocial=Prestadora Ltda",
      "CompNfse/Nfse/InfNfse/PrestadorServico/NomeFantasia=Prestadora",
      "CompNfse/Nfse/InfNfse/PrestadorServico/Endereco=",
      "CompNfse/Nfse/InfNfse/PrestadorServico/Endereco/Endereco=Rua A",
      "CompNfse/Nfse/InfNfse/PrestadorServico/Endereco/Numero=1",
      "CompNfse/Nfse/InfNfse/PrestadorServico/Endereco/Bairro=Centro",
      "CompNfse/Nfse/InfNfse/PrestadorServico/Endereco/CodigoMunicipio=3550308",
      "CompNfse/Nfse/InfNfse/PrestadorServico/Endereco/Uf=SP",
      "CompNfse/Nfse/InfNfse/PrestadorServico/Endereco/Cep=01001000",
      "CompNfse/Nfse/InfNfse/PrestadorServico/Contato=",
      "CompNfse/Nfse/InfNfse/PrestadorServico/Contato/Telefone=1133334444",
      "CompNfse/Nfse/InfNfse/Tomador=",
      "CompNfse/Nfse/InfNfse/OrgaoGerador=",
      "CompNfse/Nfse/InfNfse/OrgaoGerador/CodigoMunicipio=3550308",
      "CompNfse/Nfse/InfNfse/OrgaoGerador/Uf=SP",
      "CompNfse/Nfse/InfNfse/ConstrucaoCivil=",
      "CompNfse/Nfse/InfNfse/ConstrucaoCivil/CodigoObra=OB-77",
      "CompNfse/Nfse/InfNfse/ConstrucaoCivil/Art=ART-1",
  };
  EXPECT_EQ(c, esperado);
  // The document carries no namespace at all, so ComoOEsquema has to add one before the schema can
  // recognise it.
  EXPECT_EQ(xml.find("xmlns"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("ns4:"), std::string::npos) << xml;
  EXPECT_EQ(Esquema(ComoOEsquema(xml), kXsdABRASF), "");

  // The same note as an RPS is the ABRASF 1.00 RPS.
  n.tpXML = TtpXML::txmlRPS;
  auto r = Escritor101(prov);
  r->NFSe = &n;
  ASSERT_TRUE(r->GerarXml());
  EXPECT_EQ(SemDeclaracao(r->Document().SaveToXml()).rfind("<ns4:Rps ", 0), 0u);
}

// The NFS-e document read back by the ABRASF 1.00 reader (Giap 1.01's)
// and written again: the same document, the net value the reader works
// out added.
TEST(Giap101Escritor, CompNfseLidaEEscritaDeNovo) {
  TProvedorGiap prov;
  TNFSe n;
  Nota101(n);
  n.tpXML = TtpXML::txmlNFSe;
  n.ConstrucaoCivil.CodigoObra = "OB-77";
  n.ConstrucaoCivil.Art = "ART-1";
  // A taker is given this time, so the round trip also covers that group's document number,
  // address and contact.
  n.Tomador.IdentificacaoTomador.CNPJCPF = "44555666000199";
  n.Tomador.RazaoSocial = "Cliente Ltda";
  n.Tomador.Endereco.Endereco = "Rua B";
  n.Tomador.Endereco.CodigoMunicipio = "3550308";
  n.Tomador.Endereco.UF = "SP";
  n.Tomador.Contato.Email = "c@cliente.com.br";
  auto w = Escritor101(prov);
  w->NFSe = &n;
  ASSERT_TRUE(w->GerarXml());
  const std::string primeiro = w->Document().SaveToXml();
  // The reader is also chosen by class name, and it gets the first document whole, XML declaration
  // included.
  auto r = CriarLeitorABRASFv1(prov, "TNFSeR_Giap101");
  ASSERT_NE(r, nullptr);
  TNFSe lida;
  r->NFSe = &lida;
  r->SetArquivo(primeiro);
  ASSERT_TRUE(r->LerXml());
  EXPECT_EQ(lida.tpXML, TtpXML::txmlNFSe);
  auto w2 = Escritor101(prov);
  w2->NFSe = &lida;
  ASSERT_TRUE(w2->GerarXml());
  const std::string segundo = w2->Document().SaveToXml();
  std::vector<std::string> a = Contorno(primeiro), b = Contorno(segundo), perdidos, novos;
  for (const std::string& l : a)
    if (std::find(b.begin(), b.end(), l) == b.end()) perdidos.push_back(l);
  for (const std::string& l : b)
    if (std::find(a.begin(), a.end(), l) == a.end()) novos.push_back(l);
  // The first document survives in full, so the only difference allowed is the added net value:
  // 1000 of services with nothing to take off.
  EXPECT_EQ(perdidos, std::vector<std::string>{}) << segundo;
  EXPECT_EQ(novos, std::vector<std::string>{"CompNfse/Nfse/InfNfse/Servico/Valores/ValorLiquidoNfse=1000.00"})
      << segundo;
}

TEST(Giap101Escritor, AlertasDaCompNfse) {
  TProvedorGiap prov;
  TNFSe n;
  // Almost everything is left empty, and the few values that are set each provoke one alert: a
  // registration of 16 digits, a municipality code of 5 where 7 are due and an e-mail of 81
  // characters.
  n.tpXML = TtpXML::txmlNFSe;
  n.Prestador.IdentificacaoPrestador.InscricaoMunicipal = "1234567890123456";
  n.Prestador.Endereco.CodigoMunicipio = "35503";
  n.Prestador.Contato.Email = std::string(81, 'e');
  n.OrgaoGerador.UF = "SP";
  auto w = Escritor101(prov);
  w->NFSe = &n;
  ASSERT_TRUE(w->GerarXml());
  const std::string a = Alertas(*w);
  // The municipality code appears twice under the same number, too short for the provider and
  // missing for the issuing body, so each fragment includes the reason after the dash. Fragments
  // are searched one by one, so neither their order nor further alerts matter.
  for (const char* trecho : {"ID:#1/Numero() - Nenhum valor informado", "ID:#1/CodigoVerificacao() - Nenhum",
                             "ID:#4/DataEmissao(Data e Hora de Emissão) - Nenhum",
                             "ID:#4/Competencia(Data e Hora de Emissão) - Nenhum",
                             "ID:#37/InscricaoMunicipal(Inscrição Municipal) - Tamanho maior",
                             "ID:#1/RazaoSocial() - Nenhum", "ID:#1/NomeFantasia() - Nenhum",
                             "ID:#43/CodigoMunicipio(Código IBGE do município) - Tamanho menor",
                             "ID:#47/Email(Endereço de E-mail) - Tamanho maior",
                             "ID:#43/CodigoMunicipio(Código IBGE do município) - Nenhum valor informado"})
    EXPECT_NE(a.find(trecho), std::string::npos) << trecho << "\n" << a;
  // The provider's phone is left out when empty, the organ's code is not.
  const std::string xml = w->Document().SaveToXml();
  EXPECT_EQ(xml.find("<Telefone"), std::string::npos) << xml;
  // The provider's code table serves this layout too.
  EXPECT_NE(xml.find("<IssRetido>0</IssRetido>"), std::string::npos) << xml;
  // Only the state was given for the issuing body. Its group is written all the same, with the
  // missing code as an empty element, which is what draws the last alert in the list.
  EXPECT_NE(xml.find("<OrgaoGerador><CodigoMunicipio></CodigoMunicipio><Uf>SP</Uf></OrgaoGerador>"), std::string::npos) << xml;
}

}  // namespace
}  // namespace vero::documents::nfse::testes
