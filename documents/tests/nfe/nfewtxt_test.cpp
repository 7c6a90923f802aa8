// The note written in the TXT layout reads back, through the TXT reader,
// into the same note: the published 4.00 sample and the kinds of note the
// XML writer's tests build, compared as canonical XML.

#include "documents/nfe/NFeWTXT.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "documents/nfe/NFeRTXT.h"
#include "documents/nfe/NFeXmlWriter.h"
#include "documents/tests/nfe/EscritaTeste.h"
#include "documents/tests/nfe/NotaDeTeste.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfe {
namespace {

const std::string kAmostra =
    std::string(VERO_TESTDATA_DIR) + "/dfe-samples/nfephp-org+sped-nfe/examples/fixtures/NFe_55_400_1.txt";

std::string LerArquivo(const std::string& caminho) {
  std::ifstream f(caminho, std::ios::binary);
  EXPECT_TRUE(f.good()) << "falta " << caminho;
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// The XML of the note the TXT text describes.
std::string XMLDoTXT(const std::string& txt) {
  TNFe nfe;
  TNFeRTXT leitor(nfe);
  leitor.ConteudoArquivo().SetText(txt);
  EXPECT_TRUE(leitor.LerTxt()) << txt;
  TNFeXmlWriter escritor(nfe);
  escritor.GerarXml();
  return escritor.Document().SaveToXml();
}

std::string C14N(vero::testsupport::TToolSandbox& caixa, const std::string& xml) {
  caixa.Write("nota.xml", xml);
  const auto r = caixa.Run("xmllint --nonet --c14n nota.xml");
  EXPECT_EQ(r.exitCode, 0) << xml;
  return r.output;
}

TEST(NFeWTXT, PublishedSampleReadsBackToTheSameNote) {
  testes::FusoDoEstado fuso;
  vero::testsupport::TToolSandbox caixa("nfe-wtxt");
  const std::string xml = XMLDoTXT(LerArquivo(kAmostra));
  const std::string txt = GerarTXTDaNFe(xml);
  // Records the sample has, as the layout lines lay them out.
  EXPECT_TRUE(txt.starts_with("A|4.00|NFe35150271780456000160550010000000021800700082|\r\nB|35|80070008|VENDA|55|1|2|"))
      << txt;
  for (const char* registro :
       {"\r\nBA02|35150271780456000160550010000253101000253101|\r\n", "\r\nBA14|00431733813|\r\n",
        "\r\nC02|71780456000160|\r\n", "\r\nH|1|infomacoes adionais do produto|\r\n", "\r\nI05a|AB0001|\r\n",
        "\r\nN|\r\nN02|0|00|3|424.20|18.0000|76.36|", "\r\nQ|\r\nQ02|01|424.20|0.6500|2.76|\r\n",
        "\r\nY07|1234-4|2017-11-02|124.20|\r\n", "\r\nZ04|email|roberto@plastfoam.com.br|\r\n", "\r\nZC04|2|100.0000000000|"})
    EXPECT_NE(txt.find(registro), std::string::npos) << registro << "\n" << txt;
  EXPECT_EQ(C14N(caixa, XMLDoTXT("NOTA FISCAL|1\r\n" + txt)), C14N(caixa, xml)) << txt;
}

class NFeWTXTTipos : public ::testing::TestWithParam<testes::TipoDeNota> {};

// The 4.00 layout holds these whole. Left out: layout 3.10 notes (written
// as 4.00), the IBS/CBS groups, a bare CT-e reference, the fuel's newer
// biodiesel and origin fields, and weapons (whose serials the reader keeps
// as digits only).
std::vector<testes::TipoDeNota> TiposDoLeiaute() {
  std::vector<testes::TipoDeNota> r;
  for (const testes::TipoDeNota& t : testes::kTipos) {
    const std::string nome = t.nome;
    if (t.versao == 4.00 && nome != "NFeReformaTributaria" && nome != "NFeComReferencias" &&
        nome != "NFeCombustivel" && nome != "NFeArma")
      r.push_back(t);
  }
  return r;
}

// The NFC-e's QR code and address are not in the layout: making the note
// from the TXT builds them again.
std::string SemInfNFeSupl(std::string xml) {
  const size_t i = xml.find("<infNFeSupl>");
  const size_t f = xml.find("</infNFeSupl>");
  if (i != std::string::npos && f != std::string::npos) xml.erase(i, f + 13 - i);
  return xml;
}

TEST_P(NFeWTXTTipos, NoteReadsBackToTheSameXML) {
  testes::FusoDoEstado fuso;
  vero::testsupport::TToolSandbox caixa("nfe-wtxt");
  TNFe nfe;
  testes::PreencherNota(nfe, GetParam().modelo, GetParam().versao);
  GetParam().montar(nfe);
  // Texts that the layout's separator and line breaks must not cut.
  nfe.dest.xNome = "A&B | <Filial>";
  nfe.infAdic.infCpl = "linha 1\nlinha 2";
  TNFeXmlWriter escritor(nfe);
  ASSERT_TRUE(testes::GerarNota(escritor)) << testes::Alertas(escritor);
  const std::string xml = escritor.Document().SaveToXml();
  const std::string txt = GerarTXTDaNFe(xml);
  EXPECT_EQ(txt.find("linha 1\n"), std::string::npos) << txt;
  EXPECT_EQ(txt.find("A&B |"), std::string::npos) << txt;
  EXPECT_EQ(C14N(caixa, XMLDoTXT("NOTA FISCAL|1\r\n" + txt)), C14N(caixa, SemInfNFeSupl(xml))) << txt;
}

INSTANTIATE_TEST_SUITE_P(Tipos, NFeWTXTTipos, ::testing::ValuesIn(TiposDoLeiaute()),
                         [](const auto& i) { return std::string(i.param.nome); });

TEST(NFeWTXT, TextWithoutANoteGivesNothing) {
  EXPECT_EQ(GerarTXTDaNFe(""), "");
  EXPECT_EQ(GerarTXTDaNFe("<evento><infEvento Id=\"x\"/></evento>"), "");
}

}  // namespace
}  // namespace vero::documents::nfe
