// The processed documents: nfeProc of a signed note judged by its schema
// and by xmlsec1, and the protocol sources of both builders.

#include <gtest/gtest.h>

#include <string>

#include "documents/core/dfe/ProcDFe.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/nfe/ProcNFe.h"
#include "documents/tests/nfe/NotaDeTeste.h"
#include "foundation/runtime/DateTime.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfe {
namespace {

using vero::testsupport::TToolSandbox;

// Handed to TProcDFe as the root's namespace and used again in the expected start of its output,
// so both sides stay the same text.
constexpr const char* cNS = "xmlns=\"http://www.portalfiscal.inf.br/nfe\"";

// Gives each test its own freshly signed note, in memory as assinada and on disk as arquivoNota,
// with its access key in chave. Both builders, TProcNFe and TProcDFe, are run against that same
// note.
class Processados : public ::testing::Test {
 protected:
  void SetUp() override {
    TNFe nfe;
    testes::PreencherNota(nfe, 55, 4.00);
    TNFeXmlWriter escritor(nfe);
    // The key is read from the writer only after generation succeeds. A fatal failure here also
    // keeps the test body from running.
    ASSERT_TRUE(testes::GerarNota(escritor));
    chave = escritor.ChaveNFe;
    TDFeSSL ssl;
    ssl.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
    ssl.SetArquivoPFX(testes::Certificado());
    ssl.SetSenha("nfephp");
    assinada = ssl.Assinar(escritor.Document().SaveToXml(), "NFe", "infNFe");
    arquivoNota = caixa.Write("nota.xml", assinada);
  }

  // Leaves out the Id unless asked, so a test that finds "ID222" knows the builder made it from
  // nProt. The fixed "IDX" matches no number and shows when a given text was passed through.
  std::string Protocolo(const std::string& AChave, const std::string& ANProt, bool AComId = false) {
    return std::string("<protNFe versao=\"4.00\"><infProt") + (AComId ? " Id=\"IDX\"" : "") +
           "><tpAmb>2</tpAmb><verAplic>SP</verAplic><chNFe>" + AChave +
           "</chNFe><dhRecbto>2026-12-27T10:00:00-03:00</dhRecbto><nProt>" + ANProt +
           "</nProt><digVal>x</digVal><cStat>100</cStat><xMotivo>Autorizado o uso da NF-e</xMotivo></infProt>"
           "</protNFe>";
  }

  TToolSandbox caixa{"vero-nfe-proc"};
  std::string chave, assinada, arquivoNota;
};

TEST_F(Processados, NFeProcFromOwnFieldsValidatesAndKeepsTheSignature) {
  TProcNFe proc;
  proc.PathNFe = arquivoNota;
  proc.Versao = "4.00";
  proc.tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  proc.verAplic = "SP_NFE_PL009_V4";
  // The last two arguments are seconds and milliseconds, so this is 10:00:05 with no offset of its
  // own; the expected -03:00 is added by the builder.
  proc.dhRecbto = vero::rtl::EncodeDateTime(2026, 12, 27, 10, 0, 5, 0);
  proc.nProt = "135260000000001";
  proc.digVal = "ZGlnZXN0ZGlnZXN0ZGlnZXN0ZGk=";
  proc.cStat = 100;
  proc.xMotivo = "Autorizado o uso da NF-e";
  ASSERT_TRUE(proc.GerarXML());
  // The test never sets chNFe, so a match means the builder took the key from the note's file.
  EXPECT_EQ(proc.chNFe, chave);
  const std::string texto = proc.Gerador().ArquivoFormatoXML();
  EXPECT_NE(texto.find("<infProt Id=\"ID135260000000001\">"), std::string::npos);
  EXPECT_NE(texto.find("<dhRecbto>2026-12-27T10:00:05-03:00</dhRecbto>"), std::string::npos) << texto;
  // No empty message of the authority, which the schema refuses.
  EXPECT_EQ(texto.find("<xMsg>"), std::string::npos);

  caixa.Write("proc.xml", texto);
  // The file is read only to see that it has content. If the read gives nothing, the path stays
  // empty and the xmllint check below cannot pass by accident.
  const std::string esquema = vero::testsupport::ReadWholeFile(std::string(VERO_TESTDATA_DIR) +
                                                               "/xsd-nfe/nfephp-org+sped-nfe/schemes/PL_010_V1.30/"
                                                               "procNFe_v4.00.xsd")
                                  .empty()
                                  ? ""
                                  : std::string(VERO_TESTDATA_DIR) +
                                        "/xsd-nfe/nfephp-org+sped-nfe/schemes/PL_010_V1.30/procNFe_v4.00.xsd";
  // With --nonet the schema's includes must resolve from local files. Standard error is merged so
  // that a failure prints the validator's messages.
  const auto valida = caixa.Run("xmllint --nonet --noout --schema '" + esquema + "' proc.xml 2>&1");
  EXPECT_EQ(valida.exitCode, 0) << valida.output;
  // Without a DTD, xmlsec1 must be told that Id on infNFe is an ID attribute, or the signature's
  // reference finds no target. --insecure leaves out certificate checking, so this proves only
  // that the signed content survived the wrapping.
  const auto assinatura = caixa.Run("xmlsec1 --verify --insecure --id-attr:Id infNFe proc.xml 2>&1");
  EXPECT_EQ(assinatura.exitCode, 0) << assinatura.output;
}

TEST_F(Processados, NFeProcOffsetByVersionAndIdNotDoubled) {
  TProcNFe proc;
  proc.PathNFe = arquivoNota;
  // Under 2.00 the same moment is written without an offset, where 4.00 gives 10:00:05-03:00.
  proc.Versao = "2.00";
  proc.verAplic = "SP";
  // The number already starts with "ID", so the expected Id is "ID135" and not "IDID135".
  proc.nProt = "ID135";
  proc.dhRecbto = vero::rtl::EncodeDateTime(2026, 12, 27, 10, 0, 5, 0);
  ASSERT_TRUE(proc.GerarXML());
  EXPECT_NE(proc.XML_Prot.find("<infProt Id=\"ID135\">"), std::string::npos);
  EXPECT_NE(proc.XML_Prot.find("<dhRecbto>2026-12-27T10:00:05</dhRecbto>"), std::string::npos) << proc.XML_Prot;
}

TEST_F(Processados, ReceiptAnswerGivesTheMatchingProtocol) {
  // The note's protocol stands between two foreign ones, so a builder that simply took the first
  // or the last would give 111 or 333 and fail.
  const std::string resposta = "<retConsReciNFe versao=\"4.00\">" + Protocolo("1", "111") + Protocolo(chave, "222") +
                               Protocolo("3", "333") + "</retConsReciNFe>";
  TProcNFe proc;
  proc.PathNFe = arquivoNota;
  proc.PathRetConsReciNFe = caixa.Write("reci.xml", resposta);
  proc.Versao = "4.00";
  ASSERT_TRUE(proc.GerarXML());
  EXPECT_EQ(proc.nProt, "222");
  EXPECT_NE(proc.XML_Prot.find("<infProt Id=\"ID222\">"), std::string::npos);

  TProcDFe dfe("4.00", cNS, "nfeProc", "NFe");
  dfe.PathDFe = arquivoNota;
  dfe.PathRetConsReciDFe = proc.PathRetConsReciNFe;
  std::string xml;
  dfe.GerarXML(xml);
  EXPECT_EQ(dfe.nProt, "222");
  // Searching backwards from position 0 can only match at the start, so this is a prefix test:
  // nothing may come before nfeProc, and the note must follow it directly.
  EXPECT_EQ(xml.rfind("<nfeProc " + std::string(cNS) + " versao=\"4.00\"><NFe xmlns", 0), 0u);

  // None matches: an alert per protocol, or the error.
  const std::string outra = "<retConsReciNFe>" + Protocolo("1", "111") + Protocolo("2", "") + "</retConsReciNFe>";
  TProcNFe sem;
  sem.PathNFe = arquivoNota;
  sem.PathRetConsReciNFe = caixa.Write("outra.xml", outra);
  EXPECT_FALSE(sem.GerarXML());
  // Two protocols were refused, "1" and "2", and the second counts although its nProt is empty.
  EXPECT_EQ(sem.Gerador().ListaDeAlertas().Count(), 2);
  TProcDFe dfe2("4.00", cNS, "nfeProc", "NFe");
  dfe2.PathDFe = arquivoNota;
  dfe2.PathRetConsReciDFe = sem.PathRetConsReciNFe;
  // Caught by hand because the message is compared too; the ADD_FAILURE marks a call that returns
  // normally.
  try {
    dfe2.GerarXML(xml);
    ADD_FAILURE() << "no error";
  } catch (const vero::rtl::Exception& e) {
    EXPECT_EQ(e.Message(), "Nenhum valor informado");
  }
}

TEST_F(Processados, SituationAnswerAndTheShortPaths) {
  // The protocol and the cancellation carry different dates and numbers, A with 1 and B with 2, so
  // the result shows which of them each field came from.
  const std::string situacao =
      "<retConsSitNFe versao=\"4.00\"><tpAmb>2</tpAmb><verAplic>SP</verAplic><cStat>101</cStat><xMotivo>Cancelada"
      "</xMotivo><chNFe>" + chave + "</chNFe><protNFe><infProt><dhRecbto>A</dhRecbto><nProt>1</nProt><digVal>d"
      "</digVal></infProt></protNFe><retCancNFe><infCanc><dhRecbto>B</dhRecbto><nProt>2</nProt></infCanc>"
      "</retCancNFe></retConsSitNFe>";
  TProcDFe dfe("4.00", cNS, "nfeProc", "NFe");
  dfe.PathDFe = arquivoNota;
  dfe.PathRetConsSitDFe = caixa.Write("sit.xml", situacao);
  std::string xml;
  dfe.GerarXML(xml);
  // Date B and number 2 come from the cancellation and digest d from the protocol, while status
  // 101 and its reason come from the answer's outer level. The Id follows the chosen number,
  // giving "ID2".
  EXPECT_EQ(dfe.XML_Prot, "<protNFe versao=\"4.00\"><infProt Id=\"ID2\"><tpAmb>2</tpAmb><verAplic>SP</verAplic><chNFe>" +
                              chave + "</chNFe><dhRecbto>B</dhRecbto><nProt>2</nProt><digVal>d</digVal><cStat>101"
                                      "</cStat><xMotivo>Cancelada</xMotivo></infProt></protNFe>");

  // Both texts given: no file is read.
  TProcDFe dados("4.00", cNS, "nfeProc", "NFe");
  // A missing note file raises an exception, as the last check shows, so any attempt to read this
  // path would fail the test.
  dados.PathDFe = "/nao/existe.xml";
  dados.XML_DFe = assinada;
  dados.XML_Prot = Protocolo(chave, "9", true);
  dados.GerarXML(xml);
  EXPECT_NE(xml.find("<infProt Id=\"IDX\">"), std::string::npos);
  // Only one given, or both answers named: nothing.
  dados.XML_Prot.clear();
  // xml still holds the previous result, so the call must empty it. The missing path is still set,
  // yet no exception is expected.
  dados.GerarXML(xml);
  EXPECT_EQ(xml, "");
  TProcDFe ambos("4.00", cNS, "nfeProc", "NFe");
  ambos.PathDFe = arquivoNota;
  // The file named twice is the one that worked above, so the empty result comes from naming both
  // answers and not from bad content.
  ambos.PathRetConsReciDFe = ambos.PathRetConsSitDFe = dfe.PathRetConsSitDFe;
  ambos.GerarXML(xml);
  EXPECT_EQ(xml, "");
  TProcDFe falta("4.00", cNS, "nfeProc", "NFe");
  falta.PathDFe = "/nao/existe.xml";
  // Here a missing note is an exception, unlike the two cases above, which return empty text.
  EXPECT_THROW(falta.GerarXML(xml), vero::rtl::Exception);
}

}  // namespace
}  // namespace vero::documents::nfe
