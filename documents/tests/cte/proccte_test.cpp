// The processed CT-e: the signed document and its protocol inside the
// wrapper of its model, judged by xmllint and xmlsec1; the protocol taken
// from a receipt answer, a situation answer or the fields; and the
// situation query request.

#include <gtest/gtest.h>

#include "documents/cte/ConsSitCTe.h"
#include "documents/cte/ProcCTe.h"
#include "documents/cte/ViriZIrConhecimentos.h"
#include "documents/tests/cte/ComponenteCTeTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::cte {
namespace {

using testes::ComponenteCTeAssinado;
using testes::kIniCTe;
using testes::kXsdCTe;
using vero::testsupport::ReadWholeFile;

std::string Prot(const std::string& AChave, const std::string& AProt) {
  return "<protCTe versao=\"4.00\"><infProt Id=\"CTe" + AProt + "\"><tpAmb>2</tpAmb><verAplic>SP-CTe</verAplic><chCTe>" +
         AChave + "</chCTe><dhRecbto>2024-01-15T10:31:00-03:00</dhRecbto><nProt>" + AProt +
         "</nProt><digVal>3BuKvNro5+e0HCk3dQrvSmvI2Wk=</digVal><cStat>100</cStat><xMotivo>Autorizado o uso do CT-e"
         "</xMotivo></infProt></protCTe>";
}

class ProcessadoCTe : public ComponenteCTeAssinado {
 protected:
  // The fixture's document signed, without its declaration.
  std::string Assinado(const char* AArquivo, std::string* AChave = nullptr) {
    cte.Conhecimentos().Clear();
    cte.Conhecimentos().LoadFromIni(ReadWholeFile(kIniCTe + AArquivo));
    Conhecimento& c = cte.Conhecimentos().Items(0);
    c.CTe().emit.CNPJ = "06157250000116";
    c.Assinar();
    if (AChave != nullptr) *AChave = c.NumID();
    return vero::foundation::RemoverDeclaracaoXML(c.XMLAssinado());
  }
};

TEST_F(ProcessadoCTe, CadaModeloNoSeuInvolucro) {
  const struct {
    const char* arquivo;
    const char* proc;
    const char* esquema;
  } casos[] = {
      {"rodoviario.ini", "cteProc", "procCTe_v4.00.xsd"},
      {"gtve.ini", "GTVeProc", "procGTVe_v4.00.xsd"},
      {"cteos.ini", "cteOSProc", "procCTeOS_v4.00.xsd"},
      {"simplificado.ini", "cteSimpProc", "procCTeSimp_v4.00.xsd"},
  };
  for (const auto& caso : casos) {
    std::string chave;
    TProcCTe proc;
    proc.Versao = "4.00";
    proc.XMLCTe = Assinado(caso.arquivo, &chave);
    proc.XMLProt = Prot(chave, "135240000000001");
    ASSERT_TRUE(proc.GerarXML()) << caso.arquivo;
    const std::string xml = proc.Gerador().ArquivoFormatoXML();
    EXPECT_EQ(xml.rfind(std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><") + caso.proc +
                            " versao=\"4.00\" xmlns=\"http://www.portalfiscal.inf.br/cte\">",
                        0),
              0u)
        << caso.arquivo;
    EXPECT_EQ(Xmllint(xml, kXsdCTe + "PL_CTe_400_RTC/" + caso.esquema), "") << caso.arquivo;
    EXPECT_EQ(Xmlsec(xml, "infCte"), "") << caso.arquivo;
  }
}

TEST_F(ProcessadoCTe, ProtocoloDaRespostaDoRecibo) {
  std::string chave;
  const std::string xml = Assinado("rodoviario.ini", &chave);
  const std::string outra = "35240106157250000116570010000009991000000990";
  pasta.Write("doc.xml", xml);
  pasta.Write("recibo.xml", "<retConsReciCTe versao=\"4.00\"><cStat>104</cStat>" + Prot(outra, "135240000000007") +
                                Prot(chave, "135240000000008") + Prot(outra, "135240000000009") + "</retConsReciCTe>");
  TProcCTe proc;
  proc.Versao = "4.00";
  proc.PathCTe = pasta.Path("doc.xml");
  proc.PathRetConsReciCTe = pasta.Path("recibo.xml");
  ASSERT_TRUE(proc.GerarXML()) << proc.Gerador().ListaDeAlertas().Text();
  EXPECT_EQ(proc.nProt, "135240000000008");
  EXPECT_EQ(proc.XMLProt, Prot(chave, "135240000000008"));
  EXPECT_EQ(Xmllint(proc.Gerador().ArquivoFormatoXML(), kXsdCTe + "PL_CTe_400_RTC/procCTe_v4.00.xsd"), "");
}

TEST_F(ProcessadoCTe, ProtocoloDaSituacaoCanceladaOuSemMensagem) {
  std::string chave;
  pasta.Write("doc.xml", Assinado("rodoviario.ini", &chave));
  const std::string autorizado = Prot(chave, "135240000000001");
  pasta.Write("cancelado.xml",
              "<retConsSitCTe versao=\"4.00\"><tpAmb>2</tpAmb><cStat>101</cStat><xMotivo>Cancelado</xMotivo>" +
                  autorizado +
                  "<infCanc Id=\"ID135240000000002\"><tpAmb>2</tpAmb><verAplic>SP</verAplic><chCTe>" + chave +
                  "</chCTe><dhRecbto>2024-01-16T08:00:00-03:00</dhRecbto><nProt>135240000000002</nProt>"
                  "<cStat>101</cStat><xMotivo>Cancelamento homologado</xMotivo></infCanc></retConsSitCTe>");
  TProcCTe proc;
  proc.Versao = "4.00";
  proc.PathCTe = pasta.Path("doc.xml");
  proc.PathRetConsSitCTe = pasta.Path("cancelado.xml");
  ASSERT_TRUE(proc.GerarXML());
  EXPECT_EQ(proc.XMLProt, "<protCTe versao=\"4.00\"><infProt Id=\"ID135240000000002\"><tpAmb>2</tpAmb>"
                          "<verAplic>SP</verAplic><chCTe>" + chave +
                              "</chCTe><dhRecbto>2024-01-16T08:00:00-03:00</dhRecbto><nProt>135240000000002</nProt>"
                              "<digVal></digVal><cStat>101</cStat><xMotivo>Cancelamento homologado</xMotivo>"
                              "</infProt></protCTe>");

  pasta.Write("autorizado.xml", "<retConsSitCTe versao=\"4.00\"><cStat>100</cStat>" + autorizado + "</retConsSitCTe>");
  TProcCTe outro;
  outro.Versao = "4.00";
  outro.PathCTe = pasta.Path("doc.xml");
  outro.PathRetConsSitCTe = pasta.Path("autorizado.xml");
  ASSERT_TRUE(outro.GerarXML());
  EXPECT_EQ(outro.XMLProt.find("infFisco"), std::string::npos);
  EXPECT_EQ(Xmllint(outro.Gerador().ArquivoFormatoXML(), kXsdCTe + "PL_CTe_400_RTC/procCTe_v4.00.xsd"), "");
}

TEST_F(ProcessadoCTe, ProtocoloDosCampos) {
  std::string chave;
  pasta.Write("doc.xml", Assinado("rodoviario.ini", &chave));
  TProcCTe proc;
  proc.Versao = "4.00";
  proc.PathCTe = pasta.Path("doc.xml");
  proc.tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  proc.verAplic = "SP";
  proc.dhRecbto = vero::rtl::EncodeDateTime(2024, 1, 15, 10, 31, 0, 0);
  proc.cStat = 100;
  proc.xMotivo = "Autorizado";
  ASSERT_TRUE(proc.GerarXML());
  EXPECT_EQ(proc.XMLProt, "<protCTe versao=\"4.00\"><infProt><tpAmb>2</tpAmb><verAplic>SP</verAplic><chCTe>" + chave +
                              "</chCTe><dhRecbto>2024-01-15T10:31:00</dhRecbto><nProt></nProt><digVal></digVal>"
                              "<cStat>100</cStat><xMotivo>Autorizado</xMotivo></infProt></protCTe>");
  proc.XMLCTe.clear();
  proc.XMLProt.clear();
  proc.Id = "ID1";
  proc.xMsg = "Aviso";
  ASSERT_TRUE(proc.GerarXML());
  EXPECT_NE(proc.XMLProt.find("<infProt Id=\"ID1\">"), std::string::npos);
  EXPECT_NE(proc.XMLProt.find("<infFisco><cMsg>0</cMsg><xMsg>Aviso</xMsg></infFisco>"), std::string::npos);
}

TEST(ProcCTe, FaltasViramAlertas) {
  TProcCTe proc;
  proc.PathCTe = "/nao/existe.xml";
  EXPECT_FALSE(proc.GerarXML());
  const std::string alertas = proc.Gerador().ListaDeAlertas().Text();
  EXPECT_NE(alertas.find("Arquivo não encontrado"), std::string::npos) << alertas;
  EXPECT_NE(alertas.find("Numero da chave do CTe"), std::string::npos) << alertas;
  EXPECT_EQ(proc.Gerador().ArquivoFormatoXML(), "");
}

TEST(ConsSitCTe, PedidoDeSituacao) {
  TConsSitCTe c;
  c.tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  c.chCTe = "35240106157250000116570010000001231123456781";
  c.Versao = "4.00";
  EXPECT_EQ(c.GerarXML(), "<consSitCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"4.00\"><tpAmb>2</tpAmb>"
                          "<xServ>CONSULTAR</xServ><chCTe>35240106157250000116570010000001231123456781</chCTe>"
                          "</consSitCTe>");
  vero::testsupport::TToolSandbox pasta{"vero-cte-conssit"};
  pasta.Write("c.xml", c.GerarXML());
  const auto r = pasta.Run("xmllint --nonet --noout --schema '" + kXsdCTe + "PL_CTe_400/consSitCTe_v4.00.xsd' c.xml 2>&1");
  EXPECT_EQ(r.exitCode, 0) << r.output;
}

}  // namespace
}  // namespace vero::documents::cte
