// The validated writer: each format code written and checked, the sizes
// and occurrences that raise alerts, the options, the CNPJ/CPF fields and
// the signature element; xmllint judges a whole document.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "TesteXml.h"
#include "documents/core/xml/VozuXmlWriter.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::teste {
namespace {

using F = TFormatoCampo;
using vero::rtl::EncodeDate;
using vero::rtl::EncodeDateTime;
using vero::rtl::EncodeTime;

class TEscritorTeste : public TVozuXmlWriter {
 public:
  bool GerarXml() override {
    auto raiz = CreateElement("NFe", "http://www.portalfiscal.inf.br/nfe");
    auto inf = CreateElement("infNFe");
    inf->SetAttribute("Id", "NFe35240311222333000181550010000000011000000010");
    inf->SetAttribute("versao", "4.00");
    auto ide = CreateElement("ide");
    ide->AppendChild(AddCampo(F::fcInteiro, "B02", "cUF", 2, 2, 1, 35));
    ide->AppendChild(AddCampo(F::fcTexto, "B04", "natOp", 1, 60, 1, "Venda de <mercadoria> & serviço"));
    ide->AppendChild(AddCampo(F::fcDataHora, "B09", "dhEmi", 19, 19, 1, EncodeDateTime(2024, 3, 5, 10, 0, 0, 0)));
    ide->AppendChild(AddCampo(F::fcDecimal2, "W16", "vNF", 1, 15, 1, 1234.5));
    ide->AppendChild(AddCampo(F::fcTexto, "B99", "xObs", 0, 60, 0, ""));
    ide->AppendChild(AddCampo(F::fcTexto, "B98", "infCpl", 0, 60, 1, "<![CDATA[a<b & c]]>"));
    inf->AppendChild(std::move(ide));
    auto emit = CreateElement("emit");
    emit->AppendChild(AddCampoCNPJCPF("C02", "C02a", "11.222.333/0001-81", true, true));
    inf->AppendChild(std::move(emit));
    raiz->AppendChild(std::move(inf));
    TSignature s;
    s.URI = "#NFe35240311222333000181550010000000011000000010";
    s.DigestValue = "ZGlnZXN0";
    s.SignatureValue = "YXNzaW5hdHVyYQ==";
    s.X509Certificate = "Y2VydA==";
    raiz->AppendChild(GerarSignature(s));
    Document().SetRoot(std::move(raiz));
    return true;
  }

 protected:
  std::unique_ptr<TVozuXmlWriterOptions> CreateOptions() override {
    return std::make_unique<TVozuXmlWriterOptions>();
  }
};

std::string Linha(const std::string& id, const std::string& tag, const std::string& msg,
                  const std::string& descricao = "") {
  return "TAG:%TAGNIVEL% ID:" + id + "/" + tag + "(" + descricao + ") - " + msg + ".";
}

std::vector<std::string> Alertas(const TVozuXmlWriter& w) {
  std::vector<std::string> r;
  for (int i = 0; i < w.ListaDeAlertas().Count(); ++i) r.push_back(w.ListaDeAlertas()[i]);
  return r;
}

struct TCaso {
  F Tipo;
  TVariant Valor;
  int16_t Min, Max, Ocorrencias;
  std::optional<std::string> Xml;  // none: no element
  std::string Alerta;              // message part of the one alert, "" for none
};

constexpr std::nullopt_t kNenhum = std::nullopt;


const std::string k60(60, 'x');

const TCaso kCasos[] = {
    {F::fcTexto, "  abc  ", 1, 10, 1, "<campo>abc</campo>", ""},
    {F::fcTexto, "", 1, 10, 1, "<campo/>", "Nenhum valor informado"},
    {F::fcTexto, "", 0, 10, 1, "<campo/>", ""},
    {F::fcTexto, "", 1, 10, 0, kNenhum, ""},
    {F::fcTexto, "a", 2, 10, 1, "<campo>a</campo>", ""},
    {F::fcTexto, "ab", 3, 10, 1, "<campo>ab</campo>", "Tamanho menor que o mínimo permitido [ab]"},
    {F::fcTexto, k60, 1, 50, 1, "<campo>" + k60 + "</campo>", "Tamanho maior que o máximo permitido [" + k60 + "]"},
    {F::fcTexto, "Ação", 1, 4, 1, "<campo>Acao</campo>", ""},
    {F::fcTexto, "a   b\r\nc", 1, 10, 1, "<campo>a b;c</campo>", ""},
    {F::fcTexto, "x&y", 1, 10, 0, "<campo>x&amp;y</campo>", ""},
    {F::fcInteiro, 7, 3, 5, 1, "<campo>007</campo>", ""},
    {F::fcInteiro, 0, 1, 5, 0, kNenhum, ""},
    {F::fcInteiro, 0, 1, 5, 1, "<campo>0</campo>", ""},
    {F::fcInteiro, "42", 1, 5, 1, "<campo>42</campo>", ""},
    {F::fcInteiro, 123456, 1, 5, 1, "<campo>123456</campo>", "Tamanho maior que o máximo permitido [123456]"},
    {F::fcInteiro64, int64_t{12345678901}, 1, 15, 1, "<campo>12345678901</campo>", ""},
    {F::fcInteiro64, int64_t{0}, 1, 15, 0, kNenhum, ""},
    {F::fcData, EncodeDate(2024, 3, 5), 10, 10, 1, "<campo>2024-03-05</campo>", ""},
    {F::fcData, 0.0, 10, 10, 1, "<campo/>", "Nenhum valor informado"},
    {F::fcData, 0.0, 10, 10, 0, kNenhum, ""},
    {F::fcDataHora, EncodeDateTime(2024, 3, 5, 7, 8, 9, 0), 19, 19, 1, "<campo>2024-03-05T07:08:09</campo>", ""},
    {F::fcDataHora, EncodeTime(7, 8, 9, 0), 19, 19, 1, "<campo/>", "Nenhum valor informado"},
    {F::fcEspecial, "123", 3, 3, 1, "<campo>123</campo>", ""},
    {F::fcEspecial, "12a", 3, 3, 1, "<campo>12a</campo>", "Conteúdo inválido"},
    {F::fcEspecial, "", 0, 3, 0, kNenhum, "Conteúdo inválido"},
    {F::fcDecimal1, 1.5, 1, 5, 1, "<campo/>", ""},
    {F::fcDecimal2, 12.5, 1, 13, 1, "<campo>12.50</campo>", ""},
    {F::fcDecimal2, 0.0, 1, 13, 0, kNenhum, ""},
    {F::fcDecimal2, 0.0, 1, 13, 1, "<campo>0.00</campo>", ""},
    {F::fcDecimal2, 1.5, 6, 13, 1, "<campo>0001.50</campo>", ""},
    {F::fcDecimal2, 1234.5, 1, 6, 1, "<campo>1234.50</campo>", ""},
    {F::fcDecimal2, 1234.5, 1, 5, 1, "<campo>1234.50</campo>", "Tamanho maior que o máximo permitido [1234,5]"},
    {F::fcDecimal3, 1.5, 1, 13, 1, "<campo>1.500</campo>", ""},
    {F::fcDecimal4, 2, 1, 13, 1, "<campo>2.0000</campo>", ""},
    {F::fcDecimal5, 0.5, 1, 13, 1, "<campo>0.50000</campo>", ""},
    {F::fcDecimal6, 0.5, 1, 13, 1, "<campo>0.500000</campo>", ""},
    {F::fcDecimal7, 0.5, 1, 13, 1, "<campo>0.5000000</campo>", ""},
    {F::fcDecimal8, 0.5, 1, 13, 1, "<campo>0.50000000</campo>", ""},
    {F::fcDecimal10, 0.5, 1, 13, 1, "<campo>0.5000000000</campo>", ""},
    {F::fcHora, EncodeTime(7, 8, 9, 0), 8, 8, 1, "<campo>07:08:09</campo>", ""},
    {F::fcHora, EncodeDate(2024, 1, 1), 8, 8, 1, "<campo/>", "Nenhum valor informado"},
    {F::fcDataCompacta, EncodeDate(2024, 3, 5), 8, 8, 1, "<campo>20240305</campo>", ""},
    {F::fcHoraCompacta, EncodeTime(7, 8, 9, 0), 6, 6, 1, "<campo>070809</campo>", ""},
    {F::fcDataBr, EncodeDate(2024, 3, 5), 10, 10, 1, "<campo>05/03/2024</campo>", ""},
    {F::fcDataHoraCompacta, EncodeDate(2024, 3, 5), 0, 14, 0, "<campo/>", ""},
    // An empty optional date is left out, but a row its fixed-length text
    // does not fit still raises the length alert, without the value.
    {F::fcData, 0.0, 0, 10, 0, kNenhum, ""},
    {F::fcData, 0.0, 11, 12, 0, kNenhum, "Tamanho menor que o mínimo permitido"},
    {F::fcData, 0.0, 1, 9, 0, kNenhum, "Tamanho maior que o máximo permitido"},
    {F::fcDataBr, 0.0, 1, 9, 0, kNenhum, "Tamanho maior que o máximo permitido"},
    {F::fcDataCompacta, 0.0, 8, 8, 0, kNenhum, ""},
    {F::fcDataCompacta, 0.0, 9, 9, 0, kNenhum, "Tamanho menor que o mínimo permitido"},
    {F::fcDataHora, 0.0, 19, 19, 0, kNenhum, ""},
    {F::fcDataHora, 0.0, 20, 25, 0, kNenhum, "Tamanho menor que o mínimo permitido"},
    {F::fcDataHora, 0.0, 1, 10, 0, kNenhum, "Tamanho maior que o máximo permitido"},
    {F::fcDataHora, 0.0, 1, 10, 1, "<campo/>", "Tamanho maior que o máximo permitido"},
    // Years of fewer digits, and every part zero-padded.
    {F::fcData, EncodeDate(987, 6, 7), 10, 10, 1, "<campo>0987-06-07</campo>", ""},
    {F::fcDataBr, EncodeDate(987, 6, 7), 10, 10, 1, "<campo>07/06/0987</campo>", ""},
    {F::fcDataHora, EncodeDateTime(2024, 1, 2, 0, 0, 1, 0), 19, 19, 1, "<campo>2024-01-02T00:00:01</campo>", ""},
    // Empty optional text, and text the cleaning rules change.
    {F::fcTexto, "   ", 1, 10, 0, kNenhum, ""},
    {F::fcTexto, "", 0, -1, 0, kNenhum, "Tamanho maior que o máximo permitido"},
    {F::fcTextoOriginal, " ", 0, 10, 0, "<campo/>", ""},
    {F::fcTexto, "a\tb", 1, 10, 1, "<campo>a b</campo>", ""},
    {F::fcTexto, "a\x7f", 1, 10, 1, "<campo>a</campo>", ""},
    {F::fcTexto, "a ~ }", 1, 10, 1, "<campo>a ~ }</campo>", ""},
    {F::fcTexto, "a\rb", 1, 10, 1, "<campo>a;b</campo>", ""},
    {F::fcBooleano, true, 4, 5, 1, "<campo>true</campo>", ""},
    {F::fcBooleano, false, 4, 5, 0, "<campo>false</campo>", ""},
    {F::fcTextoOriginal, "", 1, 10, 1, "<campo/>", "Nenhum valor informado"},
    {F::fcTextoNumerico, "12", 5, 5, 1, "<campo>00012</campo>", ""},
    {F::fcTextoNumerico, "", 5, 5, 0, kNenhum, ""},
    {F::fcTextoNumerico, "", 5, 5, 1, "<campo/>", "Nenhum valor informado"},
    {F::fcDataEUA, EncodeDate(2024, 3, 5), 1, 10, 0, "<campo/>", ""},
    {F::fcLogico, true, 1, 5, 0, "<campo/>", ""},
    {F::fcDataBrCompacta, EncodeDate(2024, 3, 5), 1, 8, 0, "<campo/>", ""},
};

// Short and free of control characters: it becomes part of the test names.
void PrintTo(const TCaso& c, std::ostream* os) { *os << "code" << static_cast<int>(c.Tipo); }

class AddCampoPorCodigo : public testing::TestWithParam<TCaso> {};

TEST_P(AddCampoPorCodigo, WritesAndAlerts) {
  const TCaso& c = GetParam();
  TEscritorTeste w;
  auto no = w.AddCampo(c.Tipo, "X01", "campo", c.Min, c.Max, c.Ocorrencias, c.Valor);
  if (!c.Xml) {
    EXPECT_EQ(no, nullptr);
  } else {
    ASSERT_NE(no, nullptr);
    EXPECT_EQ(no->OuterXml(), *c.Xml);
  }
  const auto alertas = Alertas(w);
  if (c.Alerta.empty()) {
    EXPECT_TRUE(alertas.empty()) << alertas.front();
  } else {
    ASSERT_EQ(alertas.size(), 1u);
    EXPECT_EQ(alertas[0], Linha("X01", "campo", c.Alerta));
  }

  // Validating only gives the same alerts and no element.
  TEscritorTeste v;
  v.Opcoes().SomenteValidar = true;
  EXPECT_EQ(v.AddCampo(c.Tipo, "X01", "campo", c.Min, c.Max, c.Ocorrencias, c.Valor), nullptr);
  EXPECT_EQ(Alertas(v), alertas);
}

INSTANTIATE_TEST_SUITE_P(TodosOsCodigos, AddCampoPorCodigo, testing::ValuesIn(kCasos), [](const auto& i) {
  return "caso" + std::to_string(i.index) + "_code" + std::to_string(static_cast<int>(i.param.Tipo));
});

TEST(VozuXmlWriter, NegativeOccurrenceDoesNothing) {
  TEscritorTeste w;
  EXPECT_EQ(w.AddCampo(F::fcTexto, "X", "t", 1, 2, -1, "abcdef"), nullptr);
  EXPECT_EQ(w.ListaDeAlertas().Count(), 0);
}

TEST(VozuXmlWriter, DecimalOptions) {
  TEscritorTeste w;
  w.Opcoes().DecimalChar = ',';
  EXPECT_EQ(w.AddCampo(F::fcDecimal2, "X", "v", 1, 13, 1, 12.5)->OuterXml(), "<v>12,50</v>");
  w.Opcoes().DecimalChar = '.';
  w.Opcoes().SuprimirDecimais = true;
  EXPECT_EQ(w.AddCampo(F::fcDecimal2, "X", "v", 1, 13, 1, 12.0)->OuterXml(), "<v>12</v>");
  EXPECT_EQ(w.AddCampo(F::fcDecimal2, "X", "v", 1, 13, 1, 12.5)->OuterXml(), "<v>12.50</v>");
  EXPECT_EQ(w.ListaDeAlertas().Count(), 0);
  // Sizes now leave the separator out.
  w.AddCampo(F::fcDecimal2, "X", "v", 1, 4, 1, 12.5);
  ASSERT_EQ(w.ListaDeAlertas().Count(), 1);
  EXPECT_EQ(w.ListaDeAlertas()[0], Linha("X", "v", "Tamanho maior que o máximo permitido [12,5]"));
}

TEST(VozuXmlWriter, CleaningFlagAndOptions) {
  TEscritorTeste w;
  EXPECT_EQ(w.AddCampo(F::fcTextoOriginal, "X", "t", 0, 20, 1, "  Ação  em   curso ", "", false)->OuterXml(),
            "<t>  Ação  em   curso </t>");
  w.Opcoes().RetirarAcentos = false;
  w.Opcoes().RetirarEspacos = false;
  w.Opcoes().QuebraLinha = " | ";
  EXPECT_EQ(w.AddCampo(F::fcTexto, "X", "t", 0, 30, 1, "Ação  em\ncurso")->OuterXml(), "<t>Ação  em | curso</t>");
}

TEST(VozuXmlWriter, AttributeAndDescriptionAndFormat) {
  TEscritorTeste w;
  auto no = w.AddCampo(F::fcTexto, " B01 ", " infNFe ", 1, 10, 1, "x", "Informações", true, " versao = 4.00 ");
  EXPECT_EQ(no->OuterXml(), "<infNFe versao=\"4.00\">x</infNFe>");
  w.Opcoes().FormatoAlerta = "%ID%|%TAG%|%DESCRICAO%|%MSG%|%TAGNIVEL%";
  w.AddCampo(F::fcTexto, "B01", "infNFe", 1, 10, 1, "", "  Informações  ");
  ASSERT_EQ(w.ListaDeAlertas().Count(), 1);
  EXPECT_EQ(w.ListaDeAlertas()[0], "B01|infNFe|Informações|Nenhum valor informado|%TAGNIVEL%");
  w.AdicionarAlerta("A", "b", "c", "   ");
  EXPECT_EQ(w.ListaDeAlertas().Count(), 1);
}

TEST(VozuXmlWriter, PrefixNamesTheElements) {
  TEscritorTeste w;
  w.SetPrefixo("nfe");
  EXPECT_EQ(w.AddCampo(F::fcTexto, "X", "cUF", 1, 2, 1, "35")->Name(), "nfe:cUF");
  EXPECT_EQ(w.CreateElement("NFe", "urn:nfe", "nfe")->OuterXml(), "<nfe:NFe xmlns:nfe=\"urn:nfe\"/>");
}

struct TCasoCNPJCPF {
  const char* Valor;
  bool Obrigatorio, Preenche;
  const char* Xml;
  std::vector<std::string> Alertas;
};

TEST(VozuXmlWriter, AddCampoCNPJCPF) {
  const std::string cpfInvalido = Linha("C02a", "CPF", "Conteúdo inválido", "CPF");
  const std::string cnpjInvalido = Linha("C02", "CNPJ", "Conteúdo inválido", "CNPJ");
  const std::string tamanho = Linha("C02-C02a", "CNPJ-CPF", "Conteúdo inválido", "CNPJ/CPF");
  const TCasoCNPJCPF casos[] = {
      {"100000037", true, true, "<CPF>00100000037</CPF>", {}},
      {"111.444.777-35", true, false, "<CPF>11144477735</CPF>", {}},
      {"111.444.777-36", true, false, "<CPF>11144477736</CPF>", {cpfInvalido}},
      {"123456789", true, false, "<CPF>123456789</CPF>", {cpfInvalido, tamanho}},
      {"11.222.333/0001-81", true, true, "<CNPJ>11222333000181</CNPJ>", {}},
      {"112223330001", true, false, "<CNPJ>112223330001</CNPJ>", {cnpjInvalido, tamanho}},
      {"1122233300018", false, true, "<CNPJ>01122233300018</CNPJ>", {cnpjInvalido}},
      {"", false, true, nullptr, {}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.Valor);
    TEscritorTeste w;
    auto no = w.AddCampoCNPJCPF("C02", "C02a", c.Valor, c.Obrigatorio, c.Preenche);
    if (c.Xml == nullptr)
      EXPECT_EQ(no, nullptr);
    else
      EXPECT_EQ(no->OuterXml(), c.Xml);
    EXPECT_EQ(Alertas(w), c.Alertas);
  }
}

TEST(VozuXmlWriter, AddCampoCNPJAndCPFByCountry) {
  TEscritorTeste w;
  EXPECT_EQ(w.AddCampoCNPJ("C02", " 11.222.333/0001-81 ", 1058, true)->OuterXml(), "<CNPJ>11222333000181</CNPJ>");
  EXPECT_EQ(w.AddCampoCPF("C03", "111.444.777-35", 1058, true)->OuterXml(), "<CPF>11144477735</CPF>");
  EXPECT_EQ(w.ListaDeAlertas().Count(), 0);
  EXPECT_EQ(w.AddCampoCNPJ("C02", "11222333000180", 1058, true)->OuterXml(), "<CNPJ>11222333000180</CNPJ>");
  EXPECT_EQ(w.AddCampoCPF("C03", "11144477700", 1058, false)->OuterXml(), "<CPF>11144477700</CPF>");
  EXPECT_EQ(Alertas(w), (std::vector<std::string>{Linha("C02", "CNPJ", "Conteúdo inválido", "CNPJ(MF)"),
                                                  Linha("C03", "CPF", "Conteúdo inválido", "CPF")}));
  TEscritorTeste fora;
  EXPECT_EQ(fora.AddCampoCNPJ("C02", "11222333000181", 2496, true)->OuterXml(), "<CNPJ/>");
  EXPECT_EQ(fora.AddCampoCPF("C03", "11144477735", 2496, true)->OuterXml(), "<CPF/>");
  EXPECT_EQ(fora.ListaDeAlertas().Count(), 0);
}

TEST(VozuXmlWriter, SignatureElement) {
  TEscritorTeste w;
  TSignature s;
  s.URI = "#ID1";
  s.DigestValue = "dg";
  s.SignatureValue = "sv";
  s.X509Certificate = "c";
  EXPECT_EQ(w.GerarSignature(s)->OuterXml(),
            "<Signature xmlns=\"http://www.w3.org/2000/09/xmldsig#\"><SignedInfo>"
            "<CanonicalizationMethod Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/>"
            "<SignatureMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#rsa-sha1\"/>"
            "<Reference URI=\"#ID1\"><Transforms>"
            "<Transform Algorithm=\"http://www.w3.org/2000/09/xmldsig#enveloped-signature\"/>"
            "<Transform Algorithm=\"http://www.w3.org/TR/2001/REC-xml-c14n-20010315\"/></Transforms>"
            "<DigestMethod Algorithm=\"http://www.w3.org/2000/09/xmldsig#sha1\"/><DigestValue>dg</DigestValue>"
            "</Reference></SignedInfo><SignatureValue>sv</SignatureValue>"
            "<KeyInfo><X509Data><X509Certificate>c</X509Certificate></X509Data></KeyInfo></Signature>");
}

// A whole document: saved without declaration and with start and end tags
// for empty elements, well-formed by xmllint, and read back.
TEST(VozuXmlWriter, WholeDocumentJudgedByXmllint) {
  TPastaTemporaria pasta;
  TEscritorTeste w;
  ASSERT_TRUE(w.GerarXml());
  const std::string xml = w.Document().SaveToXml();
  EXPECT_EQ(xml.rfind("<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\"><infNFe Id=", 0), 0u) << xml;
  EXPECT_NE(xml.find("<natOp>Venda de &lt;mercadoria&gt; &amp; servico</natOp>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<infCpl><![CDATA[a<b & c]]></infCpl>"), std::string::npos) << xml;
  EXPECT_NE(xml.find("<DigestValue>ZGlnZXN0</DigestValue>"), std::string::npos) << xml;
  EXPECT_EQ(xml.find("xObs"), std::string::npos);
  EXPECT_EQ(XmllintNoout(pasta, xml), "");
  EXPECT_EQ(w.ListaDeAlertas().Count(), 0);

  TVozuXmlDocument lido;
  lido.LoadFromXml(xml);
  const TVozuXmlNode* ide = lido.Root()->ChildNodes().FindLocal("infNFe")->ChildNodes().FindLocal("ide");
  EXPECT_EQ(ide->ChildNodes().FindLocal("vNF")->Content(), "1234.50");
  EXPECT_EQ(ide->ChildNodes().FindLocal("dhEmi")->Content(), "2024-03-05T10:00:00");
}

TEST(VozuXmlWriter, EmptyElementsKeepStartAndEndTags) {
  TEscritorTeste w;
  auto raiz = w.CreateElement("a");
  raiz->AppendChild(w.AddCampo(F::fcTexto, "X", "b", 0, 5, 1, ""));
  w.Document().SetRoot(std::move(raiz));
  EXPECT_EQ(w.Document().SaveToXml(), "<a><b></b></a>\n");
}

}  // namespace
}  // namespace vero::documents::teste
