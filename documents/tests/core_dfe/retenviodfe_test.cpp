// The dispatch answer and the receipt-query answer.

#include <gtest/gtest.h>

#include <string>

#include "documents/core/dfe/RetEnvioDFe.h"

namespace vero::documents {
namespace {

TEST(RetEnvDFe, ReadsTheReceiptAndRefusesAnUnknownEnvironment) {
  TretEnvDFe r;
  // No text was given yet, and reading then returns false instead of throwing.
  EXPECT_FALSE(r.LerXml());
  r.XmlRetorno = "<retEnviNFe versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>SP</verAplic><cStat>103</cStat><xMotivo>Lote "
                 "recebido com sucesso</xMotivo><cUF>35</cUF><infRec><nRec>351000000000017</nRec><tMed>1</tMed>"
                 "</infRec></retEnviNFe>";
  ASSERT_TRUE(r.LerXml());
  EXPECT_EQ(r.cStat, 103);
  EXPECT_EQ(r.infRec.nRec, "351000000000017");
  EXPECT_EQ(r.infRec.tMed, 1);
  // The 7 is no known environment, so the read fails although cStat is present and readable.
  TretEnvDFe s;
  s.XmlRetorno = "<retEnviNFe versao=\"4.00\"><tpAmb>7</tpAmb><cStat>103</cStat></retEnviNFe>";
  EXPECT_FALSE(s.LerXml());
  // A rejected lot has no infRec. The read succeeds and the receipt stays empty, so cStat has to
  // be checked before nRec is used.
  TretEnvDFe t;
  t.XmlRetorno = "<retEnviNFe versao=\"4.00\"><tpAmb>1</tpAmb><cStat>225</cStat></retEnviNFe>";
  ASSERT_TRUE(t.LerXml());
  EXPECT_EQ(t.infRec.nRec, "");
}

// ATag goes into the element names and AChave into four values with different prefixes: A1 gives
// IDA1, A1, PA1 and mA1. A value read from the wrong element or the wrong protocol therefore shows
// up.
std::string Prot(const std::string& ATag, const std::string& AChave, int AStat) {
  return "<prot" + ATag + " versao=\"4.00\"><infProt Id=\"ID" + AChave + "\"><tpAmb>2</tpAmb><ch" + ATag + ">" +
         AChave + "</ch" + ATag + "><nProt>P" + AChave + "</nProt><cStat>" + std::to_string(AStat) +
         "</cStat><xMotivo>m" + AChave + "</xMotivo></infProt></prot" + ATag + ">";
}

TEST(RetConsReciDFe, ProtocolsInOrderOnlyWhenProcessed) {
  TRetConsReciDFe r("NFe");
  r.Leitor.SetArquivo("<retConsReciNFe versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>SP</verAplic><nRec>351</nRec>"
                      "<cStat>104</cStat><xMotivo>Lote processado</xMotivo><cUF>35</cUF>" +
                      Prot("NFe", "A1", 100) + Prot("NFe", "B2", 302) + Prot("NFe", "C3", 100) +
                      "</retConsReciNFe>");
  ASSERT_TRUE(r.LerXml());
  EXPECT_EQ(r.versao, "4.00");
  EXPECT_EQ(r.nRec, "351");
  ASSERT_EQ(r.ProtDFe.Count(), 3);
  // The refused document, 302, stays in its place between the two accepted ones.
  EXPECT_EQ(r.ProtDFe.Items(1).chDFe, "B2");
  EXPECT_EQ(r.ProtDFe.Items(1).cStat, 302);
  EXPECT_EQ(r.ProtDFe.Items(1).Id, "IDB2");
  // XMLprotDFe is the group's text character for character, not one written anew.
  EXPECT_EQ(r.ProtDFe.Items(2).XMLprotDFe, Prot("NFe", "C3", 100));
  // A second read appends.
  ASSERT_TRUE(r.LerXml());
  EXPECT_EQ(r.ProtDFe.Count(), 6);

  TRetConsReciDFe andamento("NFe");
  // A protocol is put into the text although 105 says the lot is still being processed. The read
  // succeeds and ignores it.
  andamento.Leitor.SetArquivo("<retConsReciNFe versao=\"4.00\"><tpAmb>2</tpAmb><cStat>105</cStat>" +
                              Prot("NFe", "A1", 100) + "</retConsReciNFe>");
  ASSERT_TRUE(andamento.LerXml());
  EXPECT_EQ(andamento.ProtDFe.Count(), 0);

  TRetConsReciDFe mdfe("MDFe");
  // The same text that was read above fails here, because the reader for MDFe does not accept a
  // root that ends in NFe.
  mdfe.Leitor.SetArquivo(r.Leitor.Arquivo());
  EXPECT_FALSE(mdfe.LerXml());
}

}  // namespace
}  // namespace vero::documents
