// The schema checker itself: what it reads out of patterns and facets,
// and that each kind of difference is found, on a small schema written
// here (a group in one file, its types in an included one).

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "testsupport/EsquemaCampos.h"
#include "testsupport/ToolSandbox.h"

namespace vero::testsupport::esquema {
namespace {

// One pattern and the measures expected of it. Sizes in characters and in digits are kept apart
// because a decimal point takes up a character but is no digit.
struct TCasoPadrao {
  const char* padrao;
  // min and max count characters; maxDigitos counts only the positions that can hold nothing but a
  // digit, so "[0-9A-Z]{12}[0-9]{2}" gives 2. A value of -1 in the two fraction fields means that
  // no decimal point is expected.
  int min, max, maxDigitos, fracaoMin, fracaoMax;
  // soDigitos says that every matching value consists of digits; admiteDigitos says that some
  // value of digits alone can match. "\d{1,13}\.\d{2}" has neither, since its point is compulsory.
  bool soDigitos, admiteDigitos;
};

// Patterns as the NF-e and CF-e packages write them.
TEST(EsquemaCampos, MedeOsPadroesDosPacotes) {
  // In the first case the shortest value is "0" and the longest has 1 + 12 digits, a point and 2
  // decimals: 16 characters, 15 digits. An open repeat is measured as INT_MAX / 4, and the two
  // characters around it do not push the result higher. "[!-ÿ]" could match a point too, yet only
  // a point written as such counts as a decimal one.
  const TCasoPadrao casos[] = {
      {R"(0|0\.[0-9]{2}|[1-9]{1}[0-9]{0,12}(\.[0-9]{2})?)", 1, 16, 15, 2, 2, false, true},
      {R"(0|0\.[0-9]{2,4}|[1-9]{1}[0-9]{0,2}(\.[0-9]{2,4})?)", 1, 8, 7, 2, 4, false, true},
      {R"(0|0\.[0-9]{1,4}|[1-9]{1}[0-9]{0,10}|[1-9]{1}[0-9]{0,10}(\.[0-9]{1,4})?)", 1, 16, 15, 1, 4, false, true},
      {R"(0\.[0-9]{1}[1-9]{1}|0\.[1-9]{1}[0-9]{1}|[1-9]{1}[0-9]{0,12}(\.[0-9]{2})?)", 1, 16, 15, 2, 2, false, true},
      {R"([0-9]{14})", 14, 14, 14, -1, -1, true, true},
      {R"([0-9A-Z]{12}[0-9]{2})", 14, 14, 2, -1, -1, false, true},
      {R"([0-9]{0}|[0-9]{14})", 0, 14, 14, -1, -1, true, true},
      {R"(\d{3})", 3, 3, 3, -1, -1, true, true},
      {R"(\d{1,13}\.\d{2})", 4, 16, 15, 2, 2, false, false},
      {R"([!-ÿ]{1}[ -ÿ]{0,}[!-ÿ]{1}|[!-ÿ]{1})", 1, INT_MAX / 4, 0, -1, -1, false, true},
      {R"([0-9]{2}\.[0-9]{2})", 5, 5, 4, 2, 2, false, false},
      {R"(SEM GTIN)", 8, 8, 0, -1, -1, false, false},
      {R"((20[0-9][0-9])-(0[1-9]|1[0-2])T[0-2]\d:[0-5]\d:[0-5]\d[\-,\+](0[0-9]|1[0-2]):00)", 22, 22, 16, -1, -1,
       false, false},
  };
  for (const TCasoPadrao& c : casos) {
    SCOPED_TRACE(c.padrao);
    const detalhe::TMedidaPadrao m = MedirPadrao(c.padrao);
    EXPECT_EQ(m.Min, c.min);
    EXPECT_EQ(m.Max, c.max);
    EXPECT_EQ(m.MaxDigitos, c.maxDigitos);
    EXPECT_EQ(m.SoDigitos, c.soDigitos);
    EXPECT_EQ(m.AdmiteDigitos, c.admiteDigitos);
    // The fraction sizes are compared only where a point is expected; otherwise the test insists
    // that none was found.
    if (c.fracaoMax >= 0) {
      EXPECT_TRUE(m.TemPonto);
      EXPECT_EQ(m.FracaoMin, c.fracaoMin);
      EXPECT_EQ(m.FracaoMax, c.fracaoMax);
    } else {
      EXPECT_FALSE(m.TemPonto);
    }
  }
}

// Counts the digits before the point over the longest branch: 1 + 12 = 13 in the first pattern, 1
// + 2 = 3 in the second. The last two write the point as "[.]{1}", which has to be read like "\.".
TEST(EsquemaCampos, ContaOsDigitosAntesDoPonto) {
  EXPECT_EQ(MedirPadrao(R"(0|0\.[0-9]{2}|[1-9]{1}[0-9]{0,12}(\.[0-9]{2})?)").MaxInteiros, 13);
  EXPECT_EQ(MedirPadrao(R"(0|0\.[0-9]{2,4}|[1-9]{1}[0-9]{0,2}(\.[0-9]{2,4})?)").MaxInteiros, 3);
  EXPECT_EQ(MedirPadrao(R"(0|0\.[0-9]{1,4}|[1-9]{1}[0-9]{0,10}|[1-9]{1}[0-9]{0,10}(\.[0-9]{1,4})?)").MaxInteiros, 11);
  EXPECT_EQ(MedirPadrao(R"(\d{1,13}[.]{1}[0-9]{2})").MaxInteiros, 13);
  EXPECT_EQ(MedirPadrao(R"(\d{1}[.]{1}[0-9]{4})").MaxInteiros, 1);
}

// A decimal the writer pads with zeros to its minimum size is tried padded:
// the CF-e rate pattern takes "005.00", never "5.00".
TEST(EsquemaCampos, DecimalComZerosAEsquerdaETentadoCompleto) {
  TCampoVerificado c;
  c.Escrita = TEscrita::Decimal;
  c.Decimais = 2;
  c.Min = 5;
  c.Max = 5;
  const char* padrao = R"(\d{3}[.]{1}[0-9]{2})";
  // The sample is the value 1 with two decimals. The pattern wants three digits before the point,
  // so it is refused.
  ASSERT_EQ(Amostras(c), std::vector<std::string>{"1.00"});
  EXPECT_FALSE(CasaPadrao(padrao, "1.00"));
  // Padding fills up to Min, which counts digits and not the point: "001.00" has six characters
  // but the five digits asked for.
  c.ZerosAEsquerda = true;
  ASSERT_EQ(Amostras(c), std::vector<std::string>{"001.00"});
  EXPECT_TRUE(CasaPadrao(padrao, "001.00"));
  // "1.00" has three digits, so with this minimum no zero is added although the flag is still set.
  c.Min = 3;  // already as long as its minimum
  EXPECT_EQ(Amostras(c), std::vector<std::string>{"1.00"});
}

// The XML declaration follows the opening of the raw string at once because nothing may stand
// before it in a file. The hash type sets its length in octets: 20 octets take 28 characters in
// base64, the size a table has to give.
constexpr const char* kTipos = R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns="urn:t" targetNamespace="urn:t"
           elementFormDefault="qualified">
  <xs:simpleType name="TString">
    <xs:restriction base="xs:string"><xs:pattern value="[!-ÿ]{1}[ -ÿ]{0,}[!-ÿ]{1}|[!-ÿ]{1}"/></xs:restriction>
  </xs:simpleType>
  <xs:simpleType name="TCod">
    <xs:restriction base="xs:string"><xs:pattern value="[0-9]{2,4}"/></xs:restriction>
  </xs:simpleType>
  <xs:simpleType name="TCnpj">
    <xs:restriction base="xs:string"><xs:maxLength value="14"/><xs:pattern value="[0-9]{14}"/></xs:restriction>
  </xs:simpleType>
  <xs:simpleType name="TCpf">
    <xs:restriction base="xs:string"><xs:pattern value="[0-9]{11}"/></xs:restriction>
  </xs:simpleType>
  <xs:simpleType name="TDec_1302">
    <xs:restriction base="TString">
      <xs:pattern value="0|0\.[0-9]{2}|[1-9]{1}[0-9]{0,12}(\.[0-9]{2})?"/>
    </xs:restriction>
  </xs:simpleType>
  <xs:simpleType name="TDec_0302a04">
    <xs:restriction base="TString">
      <xs:pattern value="0|0\.[0-9]{2,4}|[1-9]{1}[0-9]{0,2}(\.[0-9]{2,4})?"/>
    </xs:restriction>
  </xs:simpleType>
  <xs:simpleType name="TData">
    <xs:restriction base="xs:string"><xs:pattern value="20[0-9]{2}-[0-1][0-9]-[0-3][0-9]"/></xs:restriction>
  </xs:simpleType>
  <xs:simpleType name="THash">
    <xs:restriction base="xs:base64Binary"><xs:length value="20"/></xs:restriction>
  </xs:simpleType>
</xs:schema>
)";

// Includes the types by the name "tipos.xsd", so SetUp has to write that exact name beside it.
// TGrupo can be reached as a type or through the element doc, and it holds a choice, optional
// elements and a repeated child group, so one small schema serves the tests below.
constexpr const char* kGrupo = R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema" xmlns="urn:t" targetNamespace="urn:t"
           elementFormDefault="qualified">
  <xs:include schemaLocation="tipos.xsd"/>
  <xs:complexType name="TGrupo">
    <xs:sequence>
      <xs:element name="cod" type="TCod"/>
      <xs:choice>
        <xs:element name="CNPJ" type="TCnpj"/>
        <xs:element name="CPF" type="TCpf"/>
      </xs:choice>
      <xs:element name="xNome" minOccurs="0">
        <xs:simpleType>
          <xs:restriction base="TString"><xs:minLength value="2"/><xs:maxLength value="60"/></xs:restriction>
        </xs:simpleType>
      </xs:element>
      <xs:element name="vProd" type="TDec_1302"/>
      <xs:element name="pAliq" type="TDec_0302a04"/>
      <xs:element name="dEmi" type="TData"/>
      <xs:element name="tpOp">
        <xs:simpleType>
          <xs:restriction base="xs:string">
            <xs:enumeration value="1"/><xs:enumeration value="2"/><xs:enumeration value="A"/>
          </xs:restriction>
        </xs:simpleType>
      </xs:element>
      <xs:element name="hash" type="THash" minOccurs="0"/>
      <xs:element name="item" maxOccurs="unbounded">
        <xs:complexType>
          <xs:sequence><xs:element name="qItem" type="TDec_0302a04"/></xs:sequence>
        </xs:complexType>
      </xs:element>
    </xs:sequence>
  </xs:complexType>
  <xs:element name="doc">
    <xs:complexType><xs:sequence><xs:element name="grupo" type="TGrupo"/></xs:sequence></xs:complexType>
  </xs:element>
</xs:schema>
)";

// Gives each test a sandbox of its own with both schema files in it. The schema is opened when a
// test calls Esquema(), by which time SetUp has written them.
class EsquemaDeTeste : public ::testing::Test {
 protected:
  void SetUp() override {
    caixa_.Write("tipos.xsd", kTipos);
    caixa_.Write("grupo.xsd", kGrupo);
  }
  const TEsquema& Esquema() const { return TEsquema::De(caixa_.Path("grupo.xsd")); }
  TToolSandbox caixa_;
};

// Builds one table row. An ocorrencias of 1 means required and 0 optional; flags it does not take,
// such as Taxa, keep their defaults and are set by the caller.
TCampoVerificado Campo(const char* tag, TEscrita escrita, int min, int max, int ocorrencias, int decimais = 0) {
  TCampoVerificado c;
  c.Tag = tag;
  c.Escrita = escrita;
  c.Min = min;
  c.Max = max;
  c.Ocorrencias = ocorrencias;
  c.Decimais = decimais;
  return c;
}

// A table that follows the group, leaving out some of its elements.
std::vector<TCampoVerificado> TabelaCerta() {
  using E = TEscrita;
  // CNPJ and CPF have 0 occurrences because they are branches of a choice, so neither is certain
  // to appear. The maximum of vProd counts digits: 13 before the point and 2 after. The child
  // group item is left out.
  std::vector<TCampoVerificado> t = {
      Campo("cod", E::Digitos, 2, 4, 1),       Campo("CNPJ", E::Digitos, 14, 14, 0),
      Campo("CPF", E::Digitos, 11, 11, 0),     Campo("xNome", E::Texto, 2, 60, 0),
      Campo("vProd", E::Decimal, 1, 15, 1, 2), Campo("pAliq", E::Decimal, 1, 5, 1, 2),
      Campo("dEmi", E::Data, 10, 10, 1),       Campo("tpOp", E::Texto, 1, 1, 1),
      Campo("hash", E::Texto, 28, 28, 0),
  };
  // Index 5 is pAliq. Its 5 digits are 3 before the point and 2 after, while the schema takes up
  // to 4 decimals, hence 7 digits.
  t[5].Taxa = true;  // the document's rate sizes
  return t;
}

// Reduces the differences to strings such as "cod tamanho". Being a set, it ignores the order they
// were found in and merges repeats of one kind on one tag.
std::set<std::string> Tipos(const std::vector<TDiferenca>& difs) {
  std::set<std::string> r;
  for (const TDiferenca& d : difs) r.insert(d.Tag + " " + d.Tipo);
  return r;
}

TEST_F(EsquemaDeTeste, TabelaQueSegueOGrupoNaoTemDiferenca) {
  const std::vector<TDiferenca> d = Comparar(Esquema(), "certa", TabelaCerta(), "TGrupo");
  EXPECT_TRUE(d.empty()) << (d.empty() ? "" : Descrever(d.front()));
  // The same group reached through a global element, and a child group.
  EXPECT_TRUE(Comparar(Esquema(), "certa", TabelaCerta(), "doc/grupo").empty());
  // TDec_0302a04 takes 3 digits before the point and up to 4 after, which is the 7 given here.
  EXPECT_TRUE(Comparar(Esquema(), "item", {Campo("qItem", TEscrita::Decimal, 1, 7, 1, 4)}, "TGrupo/item").empty());
}

// Each fault of a row is found, under its kind, and nothing else.
TEST_F(EsquemaDeTeste, CadaFaltaDeUmaLinhaEAchada) {
  using E = TEscrita;
  struct TCaso {
    const char* nome;
    // Index into TabelaCerta, so inserting or moving a row there shifts the cases below.
    size_t linha;
    TCampoVerificado troca;
    const char* esperado;
  };
  // Each case breaks a single property. For pAliq, 8 digits with 5 decimals leave the allowed 3
  // before the point but exceed the 4 decimals; 8 with 4 decimals leave 4 before the point, which
  // is a size fault. The date-time row keeps the length of 10, so only its form is wrong.
  const TCaso casos[] = {
      {"min size", 0, Campo("cod", E::Digitos, 1, 4, 1), "cod tamanho"},
      {"max size", 3, Campo("xNome", E::Texto, 2, 40, 0), "xNome tamanho"},
      {"digits of a decimal", 4, Campo("vProd", E::Decimal, 1, 13, 1, 2), "vProd tamanho"},
      {"decimals", 5, Campo("pAliq", E::Decimal, 1, 8, 1, 5), "pAliq decimais"},
      {"integer digits of a decimal", 5, Campo("pAliq", E::Decimal, 1, 8, 1, 4), "pAliq tamanho"},
      {"text where the schema has a decimal", 4, Campo("vProd", E::Texto, 1, 15, 1), "vProd padrao"},
      {"decimal where the schema has a code", 7, Campo("tpOp", E::Decimal, 1, 1, 1, 2), "tpOp padrao"},
      {"digits where the schema lists a letter", 7, Campo("tpOp", E::Digitos, 1, 1, 1), "tpOp padrao"},
      {"a date-time where the schema has a date", 6, Campo("dEmi", E::DataHora, 10, 10, 1), "dEmi padrao"},
      {"required, optional in the schema", 3, Campo("xNome", E::Texto, 2, 60, 1), "xNome ocorrencia"},
      {"optional, required in the schema", 0, Campo("cod", E::Digitos, 2, 4, 0), "cod ocorrencia"},
      {"a tag the group lacks", 3, Campo("xFant", E::Texto, 2, 60, 0), "xFant ausente"},
      {"base64 length in octets", 8, Campo("hash", E::Texto, 20, 20, 0), "hash tamanho"},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.nome);
    // Starts from a fresh correct table, so no fault carries over to the next case.
    std::vector<TCampoVerificado> t = TabelaCerta();
    t[c.linha] = c.troca;
    // Comparing whole sets also fails when a fault brings up a second, unexpected difference.
    EXPECT_EQ(Tipos(Comparar(Esquema(), "t", t, "TGrupo")), std::set<std::string>{c.esperado});
  }
}

TEST_F(EsquemaDeTeste, OrdemTrocadaEAchadaNaLinhaForaDeLugar) {
  std::vector<TCampoVerificado> t = TabelaCerta();
  // The rows now run dEmi, pAliq, vProd. Once dEmi is reached, the two that precede it in the
  // schema are both behind, while tpOp after them is still in place.
  std::swap(t[4], t[6]);  // dEmi before vProd
  EXPECT_EQ(Tipos(Comparar(Esquema(), "t", t, "TGrupo")), (std::set<std::string>{"vProd ordem", "pAliq ordem"}));
  // The branches of a choice keep the schema's order too.
  std::vector<TCampoVerificado> ramos = {TabelaCerta()[2], TabelaCerta()[1]};
  EXPECT_EQ(Tipos(Comparar(Esquema(), "t", ramos, "TGrupo")), std::set<std::string>{"CNPJ ordem"});
}

// A layout of several forms: each row matches one element below the
// group, in any order, occurrences aside.
TEST_F(EsquemaDeTeste, FormasProcuramAbaixoDoGrupo) {
  using E = TEscrita;
  // qItem sits inside item, one level down, and comes before cod here; both are optional in the
  // table but required in the schema. None of that is reported in this mode, only the tag that
  // exists nowhere.
  const std::vector<TCampoVerificado> t = {Campo("qItem", E::Decimal, 1, 7, 0, 4), Campo("cod", E::Digitos, 2, 4, 0),
                                           Campo("xOutro", E::Texto, 1, 2, 0)};
  EXPECT_EQ(Tipos(Comparar(Esquema(), "t", t, "TGrupo", TModo::Formas)), std::set<std::string>{"xOutro ausente"});
}

// The CF-e packages write their types inline, with "\d" and "[.]{1}": the
// checker reads them as it reads the NF-e's named types. The rows are the
// CF-e layout's sizes for prod.
TEST(EsquemaCampos, LeOsEsquemasDoCFe) {
  using E = TEscrita;
  const std::string pasta = std::string(VERO_TESTDATA_DIR) + "/xsd-sat/PATCHED-for-libxml2/";
  const TEsquema& emissao = TEsquema::De(pasta + "emissao_cfe_0008.xsd");
  std::vector<TCampoVerificado> prod = {
      Campo("cProd", E::Texto, 1, 60, 1),          Campo("cEAN", E::Texto, 8, 14, 0),
      Campo("xProd", E::Texto, 1, 120, 1),         Campo("NCM", E::Texto, 2, 8, 0),
      Campo("CFOP", E::Digitos, 4, 4, 1),          Campo("uCom", E::Texto, 1, 6, 1),
      Campo("qCom", E::Decimal, 1, 15, 1, 4),      Campo("vUnCom", E::Decimal, 1, 14, 1, 2),
      Campo("indRegra", E::Texto, 1, 1, 1),        Campo("vDesc", E::Decimal, 1, 15, 0, 2),
      Campo("vOutro", E::Decimal, 1, 15, 0, 2),
  };
  std::vector<TDiferenca> d = Comparar(emissao, "prod", prod, "CFe/infCFe/det/prod");
  EXPECT_TRUE(d.empty()) << (d.empty() ? "" : Descrever(d.front()));
  // Index 6 is qCom. Dropping a decimal and a digit together keeps 11 digits before the point, so
  // only the decimals differ; vUnCom likewise keeps 12 as it goes from 14 with 2 to 16 with 4.
  prod[6].Decimais = 3;  // "[0-9]{4}" after the point
  prod[6].Max = 14;
  prod[7].Decimais = 4;  // "[0-9]{2,3}"
  prod[7].Max = 16;
  EXPECT_EQ(Tipos(Comparar(emissao, "prod", prod, "CFe/infCFe/det/prod")),
            (std::set<std::string>{"qCom decimais", "vUnCom decimais"}));
  // The groups of each package, by the path from its root element.
  EXPECT_NO_THROW(emissao.Grupo("CFe/infCFe/det/imposto/ICMS/ICMS00"));
  // Grupo throws when a path leads nowhere, so not throwing shows that each step exists from the
  // root down.
  EXPECT_NO_THROW(TEsquema::De(pasta + "emissao_cfe_0007.xsd").Grupo("CFe/infCFe/pgto/MP"));
  EXPECT_NO_THROW(TEsquema::De(pasta + "cancelamento_0008.xsd").Grupo("CFeCanc/infCFe/total"));
  EXPECT_NO_THROW(TEsquema::De(pasta + "cancelamento_0007.xsd").Grupo("CFeCanc/infCFe/dest"));
  EXPECT_NO_THROW(TEsquema::De(pasta + "CfeRecepcao_0007.xsd").Grupo("envCFe/LoteCFe/CFe/infCFe/emit/enderEmit"));
  EXPECT_NO_THROW(TEsquema::De(pasta + "CfeCancelamento_0007.xsd").Grupo("infCFe/total"));
}

// Covers a wrong step below a known type and a wrong first step. Both throw rather than return an
// empty list of differences, which would make a mistyped path look like a table that matches.
TEST_F(EsquemaDeTeste, CaminhoDesconhecidoFalha) {
  EXPECT_THROW(Comparar(Esquema(), "t", TabelaCerta(), "TGrupo/nada"), std::runtime_error);
  EXPECT_THROW(Comparar(Esquema(), "t", TabelaCerta(), "TNada"), std::runtime_error);
}

}  // namespace
}  // namespace vero::testsupport::esquema
