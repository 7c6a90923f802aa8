// XML signatures made and checked by the libxml2 back-end, judged by
// xmlsec1 and by the signed samples of the test data.

#include <gtest/gtest.h>

#include <string>

#include "documents/core/xml/VozuDFeException.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "SSLTestSupport.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents {
namespace {

using testes::Aspas;
using testes::Executar;
using testes::GravarArquivo;
using testes::LerArquivo;
using testes::TPastaTemp;
using vero::foundation::SeparaDados;

constexpr const char* cDSig = "http://www.w3.org/2000/09/xmldsig#";

// A cancellation event as the families write it, before signing; the
// justification holds a line break.
const std::string cEvento =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<envEvento xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"1.00\"><idLote>1</idLote>"
    "<evento versao=\"1.00\"><infEvento Id=\"ID1101113515030082260200012455001000992346109923465601\">"
    "<cOrgao>35</cOrgao><tpAmb>2</tpAmb><CNPJ>93623057000128</CNPJ><tpEvento>110111</tpEvento>"
    "<detEvento versao=\"1.00\"><descEvento>Cancelamento</descEvento><xJust>Preenchimento\r\nincorreto "
    "dos dados</xJust></detEvento></infEvento></evento></envEvento>";

// Declarations on the way down to the signed element that it does not
// use: the canonical form of the element still carries those in scope.
const std::string cLoteComNamespaces =
    "<lote xmlns=\"urn:vero:lote\" xmlns:a=\"urn:vero:a\"><grupo xmlns:x=\"urn:vero:x\" xml:lang=\"pt\">"
    "<documento><inf Id=\"D1\" a:marca=\"1\"><valor>10.00</valor><x:obs>teste</x:obs></inf></documento>"
    "</grupo></lote>";

class Assinatura : public ::testing::Test {
 protected:
  void SetUp() override {
    ssl.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
    ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
    ssl.SetArquivoPFX(testes::Certificados("test_certificate.pfx"));
    ssl.SetSenha(testes::cSenhaSped);
  }

  // xmlsec1's verdict on a signed text.
  bool XmlSecVerifica(const std::string& AXML, const std::string& AElemento) {
    const std::string arquivo = pasta.Arquivo("assinado.xml");
    GravarArquivo(arquivo, AXML);
    return Executar("xmlsec1 --verify --insecure --id-attr:Id " + AElemento + " " + Aspas(arquivo)).Codigo == 0;
  }

  TDFeSSL ssl;
  TPastaTemp pasta;
};

TEST_F(Assinatura, ReSigningTheSignedSamplesReproducesTheirValues) {
  for (const char* nome : {"exemplo_xml_sefazCancela.xml", "exemplo_xml_request_sefazManifesta.xml"}) {
    SCOPED_TRACE(nome);
    const std::string original = LerArquivo(testes::AmostraXML(nome));
    const std::string assinado = ssl.Assinar(original, "evento", "infEvento");
    EXPECT_EQ(SeparaDados(assinado, "DigestValue"), SeparaDados(original, "DigestValue"));
    EXPECT_EQ(SeparaDados(assinado, "SignatureValue"), SeparaDados(original, "SignatureValue"));
    EXPECT_EQ(SeparaDados(assinado, "X509Certificate"), SeparaDados(original, "X509Certificate"));
    // The old signature was replaced, not joined by a second one.
    EXPECT_EQ(vero::foundation::ContarOcorrencias(assinado, "<Signature "), 1);
    EXPECT_TRUE(XmlSecVerifica(assinado, "infEvento"));
  }
}

TEST_F(Assinatura, TheSignedSamplesVerify) {
  for (const char* nome : {"exemplo_xml_sefazCancela.xml", "exemplo_xml_request_sefazManifesta.xml"}) {
    SCOPED_TRACE(nome);
    std::string msg = "antes";
    EXPECT_TRUE(ssl.ValidarAssinatura(LerArquivo(testes::AmostraXML(nome)), msg, "infEvento"));
    EXPECT_EQ(msg, "");
    // The embedded certificate was only borrowed for the check.
    EXPECT_FALSE(ssl.CertificadoLido());
  }
}

// The serials below are what `openssl x509 -serial` prints for the
// certificate inside each PKCS#12; both files open with "minhasenha".
constexpr const char* cPFXCNPJ = "novo_cert_cnpj_06157250000116_senha_minhasenha.pfx";
constexpr const char* cSerieCNPJ = "1082E117E4D7811FCA45E4EDA0D757DD498C3F85";
constexpr const char* cPFXCPF = "novo_cert_cpf_90483926086_minhasenha.pfx";
constexpr const char* cSerieCPF = "1E08CBB1DB8CF169478AF794911A0A8A967593E7";

// A check unloads the signer's certificate; the next signing loads it from
// its source again. The sample's own values prove the reloaded key is the
// same one, and xmlsec1 judges each result.
TEST_F(Assinatura, SigningAfterACheckReloadsTheSameKey) {
  const std::string original = LerArquivo(testes::AmostraXML("exemplo_xml_sefazCancela.xml"));
  std::string msg;
  for (int volta = 0; volta < 3; ++volta) {
    SCOPED_TRACE(volta);
    const std::string assinado = ssl.Assinar(original, "evento", "infEvento");
    EXPECT_TRUE(ssl.CertificadoLido());
    EXPECT_EQ(SeparaDados(assinado, "SignatureValue"), SeparaDados(original, "SignatureValue"));
    EXPECT_TRUE(XmlSecVerifica(assinado, "infEvento"));
    EXPECT_TRUE(ssl.ValidarAssinatura(assinado, msg, "infEvento")) << msg;
    EXPECT_FALSE(ssl.CertificadoLido());
  }
}

// After a check the certificate file named again is read again: gone, it
// gives the error of a file never there; replaced by another certificate
// under the same password, that one signs.
TEST_F(Assinatura, AFileNamedAgainAfterACheckIsReadAgain) {
  const std::string pfx = pasta.Arquivo("proprio.pfx");
  GravarArquivo(pfx, LerArquivo(testes::Certificados(cPFXCNPJ)));
  ssl.SetArquivoPFX(pfx);
  ssl.SetSenha("minhasenha");
  std::string msg;
  const std::string primeira = ssl.Assinar(cEvento, "evento", "infEvento");
  EXPECT_EQ(ssl.CertNumeroSerie(), cSerieCNPJ);
  ASSERT_TRUE(ssl.ValidarAssinatura(primeira, msg, "infEvento")) << msg;

  GravarArquivo(pfx, LerArquivo(testes::Certificados(cPFXCPF)));
  ssl.SetArquivoPFX(pfx);
  const std::string segunda = ssl.Assinar(cEvento, "evento", "infEvento");
  EXPECT_EQ(ssl.CertNumeroSerie(), cSerieCPF);
  // Both files hold the same RSA key (openssl prints one modulus): the
  // certificate tells them apart.
  EXPECT_NE(SeparaDados(segunda, "X509Certificate"), SeparaDados(primeira, "X509Certificate"));
  EXPECT_TRUE(XmlSecVerifica(segunda, "infEvento"));
  ASSERT_TRUE(ssl.ValidarAssinatura(segunda, msg, "infEvento")) << msg;

  // Back to the first file: its own key again, the same signature.
  GravarArquivo(pfx, LerArquivo(testes::Certificados(cPFXCNPJ)));
  ssl.SetArquivoPFX(pfx);
  EXPECT_EQ(ssl.Assinar(cEvento, "evento", "infEvento"), primeira);
  ASSERT_TRUE(ssl.ValidarAssinatura(primeira, msg, "infEvento")) << msg;

  // Of the same size but one byte changed: no longer a PKCS#12 that opens.
  std::string corrompido = LerArquivo(testes::Certificados(cPFXCNPJ));
  corrompido[corrompido.size() - 30] ^= 0x01;
  GravarArquivo(pfx, corrompido);
  ssl.SetArquivoPFX(pfx);
  try {
    ssl.Assinar(cEvento, "evento", "infEvento");
    ADD_FAILURE() << "no exception";
  } catch (const EVozuDFeException& e) {
    EXPECT_EQ(e.Message().rfind("Erro ao ler informações do Certificado.\r\n", 0), 0u) << e.Message();
  }
  EXPECT_FALSE(ssl.CertificadoLido());

  ASSERT_TRUE(vero::rtl::DeleteFile(pfx));
  ssl.SetArquivoPFX(pfx);
  testes::EsperarErro([&] { ssl.Assinar(cEvento, "evento", "infEvento"); },
                      "Arquivo: " + pfx + " não encontrado");
  EXPECT_FALSE(ssl.CertificadoLido());
}

// Bytes opened before with one password do not open with another.
TEST_F(Assinatura, AWrongPasswordAfterACheckStillFails) {
  std::string msg;
  const std::string assinado = ssl.Assinar(cEvento, "evento", "infEvento");
  ASSERT_TRUE(ssl.ValidarAssinatura(assinado, msg, "infEvento")) << msg;
  for (const char* senha : {"errada", "", "nfephp "}) {
    SCOPED_TRACE(senha);
    ssl.SetSenha(senha);
    try {
      ssl.Assinar(cEvento, "evento", "infEvento");
      ADD_FAILURE() << "no exception";
    } catch (const EVozuDFeException& e) {
      const std::string inicio = "Erro ao ler informações do Certificado.\r\nProvavelmente a senha está errada\r\n";
      EXPECT_EQ(e.Message().rfind(inicio, 0), 0u) << e.Message();
    }
    EXPECT_FALSE(ssl.CertificadoLido());
  }
  ssl.SetSenha(testes::cSenhaSped);
  EXPECT_EQ(ssl.Assinar(cEvento, "evento", "infEvento"), assinado);
}

// The schema check and the signature check of one text share its reading;
// each text is still judged on its own, and a tree a schema went over is
// not offered to another schema (its identifiers are marked by then).
TEST_F(Assinatura, TheChecksOfOneTextAgreeWithChecksOfFreshTexts) {
  const std::string esquemaA = pasta.Arquivo("a.xsd");
  const std::string esquemaB = pasta.Arquivo("b.xsd");
  const auto esquema = [](const char* AId) {
    return std::string("<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">"
                       "<xs:element name=\"raiz\"><xs:complexType><xs:sequence>"
                       "<xs:element name=\"inf\"><xs:complexType><xs:sequence>"
                       "<xs:element name=\"a\" type=\"xs:int\"/></xs:sequence>"
                       "<xs:attribute name=\"Id\" type=\"xs:") + (AId[0] == 'I' ? "ID" : "string") +
           "\"/><xs:attribute name=\"Ref\" type=\"xs:" + (AId[0] == 'R' ? "ID" : "string") +
           "\"/></xs:complexType></xs:element>"
           "<xs:any processContents=\"skip\" namespace=\"##other\" minOccurs=\"0\"/>"
           "</xs:sequence></xs:complexType></xs:element></xs:schema>";
  };
  GravarArquivo(esquemaA, esquema("Id"));
  GravarArquivo(esquemaB, esquema("Ref"));
  const std::string assinado = ssl.Assinar("<raiz><inf Id=\"R1\" Ref=\"R1\"><a>1</a></inf></raiz>", "raiz", "inf");
  const std::string alterado =
      vero::rtl::StringReplace(assinado, "<a>1</a>", "<a>2</a>", vero::rtl::ReplaceFlag{});
  const std::string invalido =
      vero::rtl::StringReplace(assinado, "<a>1</a>", "<a>x</a>", vero::rtl::ReplaceFlag{});
  ASSERT_NE(alterado, assinado);
  ASSERT_NE(invalido, assinado);
  std::string msg;
  for (int volta = 0; volta < 2; ++volta) {
    SCOPED_TRACE(volta);
    EXPECT_TRUE(ssl.Validar(assinado, esquemaA, msg)) << msg;
    EXPECT_TRUE(ssl.ValidarAssinatura(assinado, msg, "inf")) << msg;
    // The same value as an identifier of another attribute, under the
    // other schema: the tree the first schema marked would refuse it.
    EXPECT_TRUE(ssl.Validar(assinado, esquemaB, msg)) << msg;
    EXPECT_TRUE(ssl.ValidarAssinatura(assinado, msg, "inf")) << msg;

    EXPECT_TRUE(ssl.Validar(alterado, esquemaA, msg)) << msg;
    EXPECT_FALSE(ssl.ValidarAssinatura(alterado, msg, "inf"));
    EXPECT_EQ(msg, "DigestValue não confere. Conteúdo de \"inf\" foi alterado");
    EXPECT_FALSE(ssl.Validar(invalido, esquemaA, msg));
    EXPECT_NE(msg.find("'x' is not a valid value"), std::string::npos) << msg;
    EXPECT_TRUE(ssl.ValidarAssinatura(assinado, msg, "inf")) << msg;
  }
  // xmllint agrees with both schemas on the signed text.
  GravarArquivo(pasta.Arquivo("assinado.xml"), assinado);
  for (const std::string& e : {esquemaA, esquemaB})
    EXPECT_EQ(Executar("xmllint --noout --nonet --schema " + Aspas(e) + " " + Aspas(pasta.Arquivo("assinado.xml")))
                  .Codigo,
              0);
}

struct TCasoAssinatura {
  TSSLDgst Digest;
  TSSLC14NMode Modo;
  const char* MetodoAssinatura;
  const char* MetodoDigest;
  const char* Canonizacao;
};

class AssinaturaPorAlgoritmo : public Assinatura, public ::testing::WithParamInterface<TCasoAssinatura> {};

TEST_P(AssinaturaPorAlgoritmo, VerifiesWithXmlSecAndAChangedFieldFails) {
  const TCasoAssinatura& caso = GetParam();
  ssl.SetSSLDgst(caso.Digest);
  ssl.SetSSLC14NMode(caso.Modo);

  const std::string assinado = ssl.Assinar(cEvento, "evento", "infEvento");
  EXPECT_NE(assinado.find(std::string("<SignatureMethod Algorithm=\"") + caso.MetodoAssinatura + "\">"),
            std::string::npos);
  EXPECT_NE(assinado.find(std::string("<DigestMethod Algorithm=\"") + caso.MetodoDigest + "\">"),
            std::string::npos);
  EXPECT_NE(assinado.find(std::string("<CanonicalizationMethod Algorithm=\"") + caso.Canonizacao + "\">"),
            std::string::npos);
  // The line break of the justification went before signing.
  EXPECT_EQ(assinado.find_first_of("\r\n"), std::string::npos);
  EXPECT_NE(assinado.find("<xJust>Preenchimentoincorreto dos dados</xJust>"), std::string::npos);
  EXPECT_TRUE(XmlSecVerifica(assinado, "infEvento"));
  std::string msg;
  EXPECT_TRUE(ssl.ValidarAssinatura(assinado, msg, "infEvento")) << msg;

  const std::string alterado = vero::rtl::StringReplace(assinado, "<tpAmb>2</tpAmb>", "<tpAmb>1</tpAmb>",
                                                        vero::rtl::ReplaceFlag{});
  ASSERT_NE(alterado, assinado);
  EXPECT_FALSE(XmlSecVerifica(alterado, "infEvento"));
  EXPECT_FALSE(ssl.ValidarAssinatura(alterado, msg, "infEvento"));
  EXPECT_EQ(msg, "DigestValue não confere. Conteúdo de \"infEvento\" foi alterado");

  // Namespaces and xml: attributes in scope of the signed element.
  const std::string lote = ssl.Assinar(cLoteComNamespaces, "documento", "inf");
  EXPECT_TRUE(XmlSecVerifica(lote, "inf"));
  EXPECT_TRUE(ssl.ValidarAssinatura(lote, msg, "inf")) << msg;

  // With no identifier the whole document is signed, Reference URI="".
  const std::string semId = ssl.Assinar("<raiz><a>1</a></raiz>", "", "");
  EXPECT_NE(semId.find("<Reference URI=\"\">"), std::string::npos);
  EXPECT_TRUE(XmlSecVerifica(semId, "raiz"));
  EXPECT_TRUE(ssl.ValidarAssinatura(semId, msg, "")) << msg;
}

INSTANTIATE_TEST_SUITE_P(
    Algoritmos, AssinaturaPorAlgoritmo,
    ::testing::Values(TCasoAssinatura{TSSLDgst::dgstSHA1, TSSLC14NMode::cmC14N_1_0,
                                      "http://www.w3.org/2000/09/xmldsig#rsa-sha1",
                                      "http://www.w3.org/2000/09/xmldsig#sha1",
                                      "http://www.w3.org/TR/2001/REC-xml-c14n-20010315"},
                      TCasoAssinatura{TSSLDgst::dgstSHA256, TSSLC14NMode::cmC14N_1_0,
                                      "http://www.w3.org/2001/04/xmldsig-more#rsa-sha256",
                                      "http://www.w3.org/2001/04/xmlenc#sha256",
                                      "http://www.w3.org/TR/2001/REC-xml-c14n-20010315"},
                      TCasoAssinatura{TSSLDgst::dgstSHA1, TSSLC14NMode::cmC14N_EXCLUSIVE,
                                      "http://www.w3.org/2000/09/xmldsig#rsa-sha1",
                                      "http://www.w3.org/2000/09/xmldsig#sha1",
                                      "http://www.w3.org/2001/10/xml-exc-c14n#"},
                      TCasoAssinatura{TSSLDgst::dgstSHA256, TSSLC14NMode::cmC14N_EXCLUSIVE,
                                      "http://www.w3.org/2001/04/xmldsig-more#rsa-sha256",
                                      "http://www.w3.org/2001/04/xmlenc#sha256",
                                      "http://www.w3.org/2001/10/xml-exc-c14n#"}));

struct TCasoDeclaracao {
  const char* Entrada;
  const char* Inicio;
};

TEST_F(Assinatura, TheDeclarationComesBackAsGiven) {
  const TCasoDeclaracao casos[] = {
      {"<raiz><inf Id=\"R1\"><a>1</a></inf></raiz>", "<raiz>"},
      {"<?xml version=\"1.0\" encoding=\"utf-8\"?><raiz><inf Id=\"R1\"><a>1</a></inf></raiz>",
       "<?xml version=\"1.0\" encoding=\"utf-8\"?><raiz>"},
      {"<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n<raiz><inf Id=\"R1\"><a>1</a></inf></raiz>",
       "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?><raiz>"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.Entrada);
    const std::string assinado = ssl.Assinar(caso.Entrada, "raiz", "inf");
    EXPECT_EQ(assinado.rfind(caso.Inicio, 0), 0u) << assinado.substr(0, 80);
    EXPECT_EQ(vero::foundation::ContarOcorrencias(assinado, "<?xml"), caso.Inicio[1] == '?' ? 1 : 0);
    EXPECT_TRUE(XmlSecVerifica(assinado, "inf"));
  }
}

// The reference names its element by the Id: that element is digested,
// also when the Id stands on another element than the one named to sign
// (an RPS whose Id is on the inner Rps, not on its declaration), in both
// canonical forms.
TEST_F(Assinatura, TheElementTheReferenceNamesIsTheOneDigested) {
  const std::string rps =
      "<Rps xmlns=\"urn:vero:rps\"><InfDeclaracaoPrestacaoServico><Rps Id=\"Rps_9A1\"><Numero>9</Numero></Rps>"
      "<Servico><Valor>10.00</Valor></Servico></InfDeclaracaoPrestacaoServico></Rps>";
  for (TSSLC14NMode modo : {TSSLC14NMode::cmC14N_1_0, TSSLC14NMode::cmC14N_EXCLUSIVE}) {
    SCOPED_TRACE(static_cast<int>(modo));
    ssl.SetSSLC14NMode(modo);
    const std::string assinado = ssl.Assinar(rps, "Rps", "InfDeclaracaoPrestacaoServico");
    EXPECT_NE(assinado.find("<Reference URI=\"#Rps_9A1\">"), std::string::npos) << assinado;
    EXPECT_TRUE(XmlSecVerifica(assinado, "Rps")) << assinado;
  }
}

TEST_F(Assinatura, FilesNamedByTheDocumentAreNeverRead) {
  const std::string segredo = pasta.Arquivo("segredo.txt");
  GravarArquivo(segredo, "SEGREDO-DO-ARQUIVO");
  const std::string xml = "<!DOCTYPE raiz [<!ENTITY x SYSTEM \"file://" + segredo +
                          "\">]><raiz><inf Id=\"R1\"><a>&x;</a></inf></raiz>";
  try {
    ssl.Assinar(xml, "raiz", "inf");
    FAIL() << "signed a document with an outside entity";
  } catch (const EVozuDFeException& e) {
    EXPECT_EQ(e.Message().rfind("Erro: Falha ao interpretar o XML \"xmlParseDoc\" --> ", 0), 0u) << e.Message();
    EXPECT_EQ(e.Message().find("SEGREDO"), std::string::npos);
  }
  // Entities written in the document itself are replaced.
  const std::string interna = ssl.Assinar(
      "<!DOCTYPE raiz [<!ENTITY x \"valor\">]><raiz><inf Id=\"R1\"><a>&x;</a></inf></raiz>", "raiz", "inf");
  EXPECT_NE(interna.find("<a>valor</a>"), std::string::npos) << interna;
  std::string msg;
  EXPECT_TRUE(ssl.ValidarAssinatura(interna, msg, "inf")) << msg;
}

TEST_F(Assinatura, AnAlreadySignedDocumentKeepsOneSignature) {
  const std::string uma = ssl.Assinar(cEvento, "evento", "infEvento");
  const std::string duas = ssl.Assinar(uma, "evento", "infEvento");
  EXPECT_EQ(vero::foundation::ContarOcorrencias(duas, "<Signature "), 1);
  EXPECT_TRUE(XmlSecVerifica(duas, "infEvento"));
}

TEST_F(Assinatura, SigningFailuresHaveTheirTexts) {
  struct TCaso {
    const char* XML;
    const char* DocElement;
    const char* Mensagem;  // the message, or its beginning when it ends in "-->"
  } casos[] = {
      {"<raiz><inf Id=\"R1\">1</inf></raiz>", "lote", "Nenhum elemento encontrado"},
      {"<raiz><inf Id='R1'>1</inf></raiz>", "raiz", "Não encontrei inicio do URI: aspas inicial"},
      {"<raiz><inf Id=\"R1>1</inf></raiz>", "raiz", "Não encontrei inicio do URI: aspas final"},
      {"<raiz><inf Id=\"R1\">1</inf>", "raiz", "Erro: Falha ao interpretar o XML \"xmlParseDoc\" -->"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.XML);
    try {
      ssl.Assinar(caso.XML, caso.DocElement, "inf");
      ADD_FAILURE() << "no exception";
    } catch (const EVozuDFeException& e) {
      const std::string esperado = caso.Mensagem;
      if (esperado.size() > 3 && esperado.compare(esperado.size() - 3, 3, "-->") == 0)
        EXPECT_EQ(e.Message().rfind(esperado, 0), 0u) << e.Message();
      else
        EXPECT_EQ(e.Message(), esperado);
    }
  }
}

TEST_F(Assinatura, WithoutACertificateSourceNothingIsSigned) {
  TDFeSSL vazio;
  vazio.SetSSLCryptLib(TSSLCryptLib::cryOpenSSL);
  vazio.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
  try {
    vazio.Assinar(cEvento, "evento", "infEvento");
    FAIL() << "no exception";
  } catch (const EVozuDFeException& e) {
    EXPECT_EQ(e.Message(), "DadosPFX, ArquivoPFX, URLPFX ou NumeroSerie não especificados !");
  }
}

TEST_F(Assinatura, TheHandlerBeforeSigningMaySignInstead) {
  std::string recebido;
  ssl.AntesDeAssinar = [&](std::string& xml, const std::string& doc, const std::string& inf, const std::string&,
                           const std::string&, const std::string&) {
    recebido = doc + "/" + inf;
    if (inf == "infEvento") xml = "<assinado-por-fora/>";
  };
  EXPECT_EQ(ssl.Assinar(cEvento, "evento", "infEvento"), "<assinado-por-fora/>");
  EXPECT_EQ(recebido, "evento/infEvento");
  // A handler that leaves the text alone lets the back-end sign.
  EXPECT_TRUE(XmlSecVerifica(ssl.Assinar(cLoteComNamespaces, "documento", "inf"), "inf"));
}

TEST_F(Assinatura, CheckingFailuresAnswerFalseWithTheirTexts) {
  const std::string assinado = ssl.Assinar(cEvento, "evento", "infEvento");
  // The signature of another element placed beside the one asked about.
  const std::string assinaturaB = SeparaDados(
      ssl.Assinar("<lote><evento><inf Id=\"B\"><v>2</v></inf></evento></lote>", "evento", "inf"), "Signature", true);
  struct TCaso {
    std::string XML;
    const char* InfElement;
    const char* Mensagem;
  } casos[] = {
      {"<raiz>", "inf", "Erro: Falha ao interpretar o XML \"xmlParseDoc\" -->"},
      {cEvento, "infEvento", "Erro: Falha ao localizar o nó de Assinatura"},
      {vero::rtl::StringReplace(assinado, "Id=\"ID110111", "Id=\"ID999999", vero::rtl::ReplaceFlag{}), "infEvento",
       "Nenhum elemento encontrado"},
      {"<lote><evento><inf Id=\"A\"><v>1</v></inf>" + assinaturaB +
           "</evento><evento><inf Id=\"B\"><v>2</v></inf></evento></lote>",
       "inf", "Nenhum elemento encontrado"},
  };
  for (const auto& caso : casos) {
    SCOPED_TRACE(caso.XML.substr(0, 60));
    std::string msg;
    EXPECT_FALSE(ssl.ValidarAssinatura(caso.XML, msg, caso.InfElement));
    const std::string esperado = caso.Mensagem;
    if (esperado.compare(esperado.size() - 3, 3, "-->") == 0)
      EXPECT_EQ(msg.rfind(esperado, 0), 0u) << msg;
    else
      EXPECT_EQ(msg, esperado);
    EXPECT_FALSE(ssl.CertificadoLido());
  }
}

}  // namespace
}  // namespace vero::documents
