// The newer reader: an element's content read by format code, the
// implied-decimals flag, the read hook, CNPJ/CPF and a family reader.

#include <gtest/gtest.h>

#include <string>

#include "TesteXml.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::teste {
namespace {

using F = TFormatoCampo;
using vero::rtl::EncodeDate;
using vero::rtl::EncodeDateTime;
using vero::rtl::EncodeTime;

struct TCasoLeitura {
  F Tipo;
  const char* Conteudo;
  TVariant Esperado;
};


const TCasoLeitura kCasos[] = {
    {F::fcTexto, "  Ação & cia  ", "Ação & cia"},
    {F::fcEspecial, " 0123 ", "0123"},
    {F::fcTextoOriginal, " x ", "x"},
    {F::fcTextoNumerico, "007", "007"},
    {F::fcInteiro, " 12-3 ", 123},
    {F::fcInteiro, "abc", 0},
    {F::fcInteiro, "99999999999", 0},
    {F::fcInteiro64, "99999999999", int64_t{99999999999}},
    {F::fcData, "2024-03-05", TVariant::DataHora(EncodeDate(2024, 3, 5))},
    {F::fcDataHora, "2024-03-05T10:11:12", TVariant::DataHora(EncodeDateTime(2024, 3, 5, 10, 11, 12, 0))},
    {F::fcDataCompacta, "20240305", TVariant::DataHora(EncodeDate(2024, 3, 5))},
    {F::fcDataBr, "05/03/2024", TVariant::DataHora(EncodeDate(2024, 3, 5))},
    {F::fcDataEUA, "03/05/2024", TVariant::DataHora(EncodeDate(2024, 3, 5))},
    {F::fcDataBrCompacta, "05032024", TVariant::DataHora(EncodeDate(2024, 3, 5))},
    {F::fcDecimal2, "1250", 1250.0},
    {F::fcDecimal2, "12.50", 12.5},
    {F::fcDecimal3, "", 0.0},
    {F::fcHora, "07:05", TVariant::DataHora(EncodeTime(7, 5, 0, 0))},
    {F::fcHora, "07:05:09", TVariant::DataHora(EncodeTime(7, 5, 9, 0))},
    {F::fcHora, "07:05:xx", TVariant::DataHora(EncodeTime(7, 5, 0, 0))},
    {F::fcHoraCompacta, "070509", TVariant::DataHora(EncodeTime(7, 5, 9, 0))},
    {F::fcBooleano, "TRUE", true},
    {F::fcBooleano, "1", false},
    {F::fcLogico, "true", true},
    {F::fcLogico, "", false},
    {F::fcData, "", TVariant::DataHora(0)},
};

// Short and free of control characters: it becomes part of the test names.
void PrintTo(const TCasoLeitura& c, std::ostream* os) { *os << "code" << static_cast<int>(c.Tipo); }

class LerConteudoPorCodigo : public testing::TestWithParam<TCasoLeitura> {};

TEST_P(LerConteudoPorCodigo, ReadsTheContent) {
  const auto& c = GetParam();
  TVozuXmlDocument doc("v");
  doc.Root()->SetContent(c.Conteudo);
  EXPECT_EQ(LerConteudoTag(doc.Root(), c.Tipo), c.Esperado) << LerConteudoTag(doc.Root(), c.Tipo).AsString();
}

INSTANTIATE_TEST_SUITE_P(Codigos, LerConteudoPorCodigo, testing::ValuesIn(kCasos), [](const auto& i) {
  return "caso" + std::to_string(i.index) + "_code" + std::to_string(static_cast<int>(i.param.Tipo));
});

TEST(LerConteudoTag, WithoutNodeGivesTheEmptyValueOfTheCode) {
  EXPECT_EQ(LerConteudoTag(nullptr, F::fcTexto), TVariant(std::string()));
  EXPECT_EQ(LerConteudoTag(nullptr, F::fcInteiro), TVariant(0));
  EXPECT_EQ(LerConteudoTag(nullptr, F::fcInteiro64), TVariant(int64_t{0}));
  EXPECT_EQ(LerConteudoTag(nullptr, F::fcDecimal2), TVariant(0.0));
  EXPECT_EQ(LerConteudoTag(nullptr, F::fcDataHora), TVariant::DataHora(0));
  EXPECT_EQ(LerConteudoTag(nullptr, F::fcHora), TVariant::DataHora(0));
  EXPECT_EQ(LerConteudoTag(nullptr, F::fcBooleano), TVariant(false));
}

TEST(LerConteudoTag, ImpliedDecimals) {
  TVozuXmlDocument doc("v");
  doc.Root()->SetContent("1250");
  doc.Root()->SetFloatIsIntString(true);
  EXPECT_EQ(LerConteudoTag(doc.Root(), F::fcDecimal2), TVariant(12.5));
  EXPECT_EQ(LerConteudoTag(doc.Root(), F::fcDecimal1), TVariant(125.0));
  EXPECT_EQ(LerConteudoTag(doc.Root(), F::fcDecimal10).AsDouble(), 0.000000125);
}

TEST(LerConteudoTag, TimePartsThatAreNoNumbersRaise) {
  TVozuXmlDocument doc("v");
  doc.Root()->SetContent("7:5");
  EXPECT_THROW(LerConteudoTag(doc.Root(), F::fcHora), vero::rtl::EConvertError);
  TVozuXmlDocument d2("v");
  d2.Root()->SetContent("xx032024");
  EXPECT_THROW(LerConteudoTag(d2.Root(), F::fcDataBrCompacta), vero::rtl::EConvertError);
}

TEST(LerConteudoTag, HookRunsFirst) {
  TVozuXmlDocument doc("v");
  doc.Root()->SetContent(" 10 ");
  std::string visto;
  LerConteudoTagHook() = [&](const TVozuXmlNode*, F tipo, const std::string& conteudo, TVariant& r, bool& tratado) {
    visto = conteudo;
    if (tipo == F::fcInteiro) {
      r = TVariant(99);
      tratado = true;
    }
  };
  EXPECT_EQ(LerConteudoTag(doc.Root(), F::fcInteiro), TVariant(99));
  EXPECT_EQ(LerConteudoTag(doc.Root(), F::fcInteiro64), TVariant(int64_t{10}));
  EXPECT_EQ(visto, "10");
  LerConteudoTagHook() = nullptr;
  EXPECT_EQ(LerConteudoTag(doc.Root(), F::fcInteiro), TVariant(10));
}

TEST(LerConteudoTag, AttributeAndCNPJCPF) {
  TVozuXmlDocument doc;
  doc.LoadFromXml("<emit versao=\" 4.00 \"><CNPJ> </CNPJ><CPF>11144477735</CPF></emit>");
  EXPECT_EQ(LerConteudoAtributo(doc.Root()->Attributes().Find("versao")), "4.00");
  EXPECT_EQ(LerConteudoAtributo(nullptr), "");
  EXPECT_EQ(LerCNPJCPFNode(doc.Root()), "11144477735");
  doc.LoadFromXml("<emit><CNPJ>11222333000181</CNPJ><CPF>11144477735</CPF></emit>");
  EXPECT_EQ(LerCNPJCPFNode(doc.Root()), "11222333000181");
  doc.LoadFromXml("<emit><x:CNPJ xmlns:x=\"urn:x\">11222333000181</x:CNPJ></emit>");
  EXPECT_EQ(LerCNPJCPFNode(doc.Root()), "");  // by qualified name only
}

class TLeitorStatus : public TVozuXmlReader {
 public:
  int cStat = 0;
  std::string xMotivo;
  bool LerXml() override {
    Document().Clear();
    Document().LoadFromXml(Arquivo());
    const TVozuXmlNode* raiz = Document().Root();
    cStat = LerConteudo(raiz->ChildNodes().FindLocal("cStat"), F::fcInteiro).AsInteger();
    xMotivo = LerConteudo(raiz->ChildNodes().FindLocal("xMotivo"), F::fcTexto).AsString();
    return true;
  }
};

TEST(VozuXmlReader, FamilyReaderWalksTheDocument) {
  TLeitorStatus leitor;
  leitor.SetArquivo(
      "<ns2:retConsStatServ xmlns:ns2=\"http://www.portalfiscal.inf.br/nfe\"><ns2:cStat>107</ns2:cStat>"
      "<ns2:xMotivo>Servico em Operacao</ns2:xMotivo></ns2:retConsStatServ>");
  ASSERT_TRUE(leitor.LerXml());
  EXPECT_EQ(leitor.cStat, 107);
  EXPECT_EQ(leitor.xMotivo, "Servico em Operacao");
  EXPECT_EQ(leitor.LerCNPJCPF(leitor.Document().Root()), "");
}

}  // namespace
}  // namespace vero::documents::teste
