// The shared request writers and the status answer reader.

#include <gtest/gtest.h>

#include <string>

#include "documents/core/dfe/ConsultasDFe.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents {
namespace {

using VozuDFeConversao::TVozuTipoAmbiente;

// The whole attribute text, name and quotes included, because the writers place it unchanged
// between the element name and versao. A bare address here would give a malformed root.
constexpr const char* cNS = "xmlns=\"http://www.portalfiscal.inf.br/nfe\"";

TEST(ConsStatServ, WritesTheChildrenInOrderAndTheStateOnlyWhenAsked) {
  // The third argument is appended to the root name and the fourth decides whether cUF is written.
  // Empty and true give consStatServ with the State; "MDFe" and false below give consStatServMDFe
  // without it.
  TConsStatServ c("4.00", cNS, "", true);
  c.tpAmb = TVozuTipoAmbiente::taHomologacao;
  c.cUF = 35;
  EXPECT_EQ(c.GerarXML(),
            "<consStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
            "<cUF>35</cUF><xServ>STATUS</xServ></consStatServ>");
  TConsStatServ m("3.00", "xmlns=\"http://www.portalfiscal.inf.br/mdfe\"", "MDFe", false);
  m.tpAmb = TVozuTipoAmbiente::taProducao;
  EXPECT_EQ(m.GerarXML(),
            "<consStatServMDFe xmlns=\"http://www.portalfiscal.inf.br/mdfe\" versao=\"3.00\"><tpAmb>1</tpAmb>"
            "<xServ>STATUS</xServ></consStatServMDFe>");
}

TEST(RetConsStatServ, ReadsTheWholeAnswer) {
  TRetConsStatServ r;
  r.XmlRetorno =
      "<retConsStatServ xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
      "<verAplic>SP_NFE</verAplic><cStat>107</cStat><xMotivo> Servico em Operacao </xMotivo><cUF>35</cUF>"
      "<dhRecbto>2026-12-27T10:11:12-03:00</dhRecbto><dhRetorno>2026-12-27T11:00:00-03:00</dhRetorno>"
      "<xObs>obs</xObs></retConsStatServ>";
  ASSERT_TRUE(r.LerXml());
  EXPECT_EQ(r.versao, "4.00");
  EXPECT_EQ(r.tpAmb, TVozuTipoAmbiente::taHomologacao);
  EXPECT_EQ(r.verAplic, "SP_NFE");
  EXPECT_EQ(r.cStat, 107);
  // The blanks around the reason in the answer are trimmed.
  EXPECT_EQ(r.xMotivo, "Servico em Operacao");
  EXPECT_EQ(r.cUF, 35);
  // The answer carries no tMed. A missing number reads as 0 and does not fail the read.
  EXPECT_EQ(r.tMed, 0);
  // The clock time is kept as written: the -03:00 offset does not move 10:11:12.
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn:ss", r.dhRecbto), "2026-12-27 10:11:12");
  EXPECT_NE(r.dhRetorno, 0);
  EXPECT_EQ(r.xObs, "obs");
}

TEST(RetConsStatServ, WithoutEnvironmentOnlyTheVersionIsRead) {
  TRetConsStatServ r;
  r.XmlRetorno = "<retConsStatServ versao=\"4.00\"><cStat>107</cStat></retConsStatServ>";
  // Without tpAmb the read stops after versao, so cStat stays 0 although the text holds 107. A
  // caller must look at the result before using the status.
  EXPECT_FALSE(r.LerXml());
  EXPECT_EQ(r.versao, "4.00");
  EXPECT_EQ(r.cStat, 0);
  // Empty text and a root that is cut off both return false and throw nothing.
  for (const char* texto : {"", "<retConsStatServ"}) {
    TRetConsStatServ vazio;
    vazio.XmlRetorno = texto;
    EXPECT_FALSE(vazio.LerXml()) << texto;
  }
}

TEST(ConsCad, CarriesOneIdentifierIEBeforeCNPJBeforeCPF) {
  struct Caso {
    const char *ie, *cnpj, *cpf, *esperado;
  };
  // The first filled identifier wins and the others are left out: the first row has IE and CNPJ
  // and writes IE, the second has CNPJ and CPF and writes CNPJ. With all three empty an empty CPF
  // element is still written, so the group keeps its shape.
  for (const Caso& c : {Caso{"123", "06157250000116", "", "<IE>123</IE>"},
                        Caso{"", "06157250000116", "1", "<CNPJ>06157250000116</CNPJ>"},
                        Caso{"", "", "", "<CPF></CPF>"}}) {
    TConsCad cad;
    cad.UF = "SP";
    cad.IE = c.ie;
    cad.CNPJ = c.cnpj;
    cad.CPF = c.cpf;
    cad.Versao = "2.00";
    EXPECT_EQ(cad.GerarXML(), std::string("<ConsCad xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"2.00\">"
                                          "<infCons><xServ>CONS-CAD</xServ><UF>SP</UF>") +
                                  c.esperado + "</infCons></ConsCad>");
  }
}

TEST(ConsReciDFe, AReceiptOfAnotherSizeStillWritesTheElementButFails) {
  TConsReciDFe ok("4.00", cNS, "NFe");
  ok.tpAmb = TVozuTipoAmbiente::taHomologacao;
  // A receipt number has 15 digits. The 14 digits given to curto below make GerarXML return false,
  // yet the element is in the text, so the result and not the XML tells whether the request may be
  // sent.
  ok.nRec = "351000000000001";
  EXPECT_TRUE(ok.GerarXML());
  EXPECT_EQ(ok.Gerador().ArquivoFormatoXML(),
            "<consReciNFe xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><tpAmb>2</tpAmb>"
            "<nRec>351000000000001</nRec></consReciNFe>");
  TConsReciDFe curto("4.00", cNS, "NFe");
  curto.nRec = "35100000000000";
  EXPECT_FALSE(curto.GerarXML());
  EXPECT_NE(curto.Gerador().ArquivoFormatoXML().find("<nRec>35100000000000</nRec>"), std::string::npos);
}

}  // namespace
}  // namespace vero::documents

#include "documents/core/dfe/RetConsCad.h"

namespace vero::documents {
namespace {

TEST(RetConsCad, ReadsHeaderAndEntriesAndPadsDocuments) {
  TRetConsCad r;
  r.XmlRetorno =
      "<retConsCad versao=\"2.00\"><infCons><verAplic>SP</verAplic><cStat>112</cStat><xMotivo>mais</xMotivo>"
      "<UF>SP</UF><CNPJ>6157250000116</CNPJ><dhCons>2026-12-27T10:00:00-03:00</dhCons><cUF>35</cUF>"
      "<infCad><IE>1</IE><CPF>1234567890</CPF><UF>SP</UF><cSit>1</cSit><xNome>A</xNome><dIniAtiv>2005-03-01"
      "</dIniAtiv><ender><xLgr>RUA A</xLgr><cMun>3550308</cMun></ender></infCad>"
      "<infCad><IE>2</IE><CNPJ>06157250000116</CNPJ><xNome>B</xNome></infCad></infCons></retConsCad>";
  ASSERT_TRUE(r.LerXml());
  EXPECT_EQ(r.versao, "2.00");
  EXPECT_EQ(r.cStat, 112);
  // The answer gives 13 digits, 6157250000116, and the reader restores the leading zero to reach
  // 14. The CPF of the first entry grows from 10 to 11 digits in the same way.
  EXPECT_EQ(r.CNPJ, "06157250000116");
  // The only CPF in the text sits inside an infCad. It must not leak into the header, and a
  // missing document stays empty instead of being padded to zeros.
  EXPECT_EQ(r.CPF, "");
  EXPECT_EQ(r.cUF, 35);
  ASSERT_EQ(r.InfCad.Count(), 2);
  EXPECT_EQ(r.InfCad.Items(0).CPF, "01234567890");
  EXPECT_EQ(r.InfCad.Items(0).xLgr, "RUA A");
  EXPECT_EQ(r.InfCad.Items(0).cMun, 3550308);
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd", r.InfCad.Items(0).dIniAtiv), "2005-03-01");
  // The second entry has no ender group, and the street of the first must not carry over to it.
  EXPECT_EQ(r.InfCad.Items(1).xLgr, "");
  EXPECT_EQ(r.InfCad.Items(1).CNPJ, "06157250000116");

  // The same reader is used again on purpose: a read empties the entries of the one before, so
  // Count goes from 2 to 0. An answer that refuses the query still counts as read, since LerXml
  // reports on the text and cStat on the outcome.
  r.XmlRetorno = "<retConsCad versao=\"2.00\"><infCons><cStat>259</cStat></infCons></retConsCad>";
  ASSERT_TRUE(r.LerXml());
  EXPECT_EQ(r.cStat, 259);
  EXPECT_EQ(r.InfCad.Count(), 0);
  r.XmlRetorno = "<retConsCad";
  EXPECT_FALSE(r.LerXml());
}

}  // namespace
}  // namespace vero::documents
