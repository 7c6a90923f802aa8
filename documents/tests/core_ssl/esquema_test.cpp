// Schema validation by the libxml2 back-end against the official packages,
// judged by xmllint's verdict and last message.

#include <gtest/gtest.h>

#include <string>

#include "documents/core/xml/VozuDFeException.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "SSLTestSupport.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents {
namespace {

using testes::Aspas;
using testes::DadosTeste;
using testes::Executar;
using testes::GravarArquivo;
using testes::LerArquivo;
using testes::TPastaTemp;

const std::string cNFeProc = "dfe-samples/akretion+nfelib/nfelib/nfe/samples/v4_0/leiauteNFe/"
                             "26180875335849000115550010000016871192213331-nfe.xml";
const std::string cNFeProcSemProtocolo = "dfe-samples/akretion+nfelib/nfelib/nfe/samples/v4_0/leiauteNFe/"
                                         "NFe35200159594315000157550010000000012062777161.xml";
const std::string cDPS = "dfe-samples/nfse-nacional+nfse-php/references/dps_example.xml";

std::string ReplaceAll(const std::string& s, const std::string& de, const std::string& para) {
  return vero::rtl::StringReplace(s, de, para, vero::rtl::rfReplaceAll);
}

// The NF-e alone, as the families validate it before sending.
std::string NFeSemProtocolo() {
  return vero::foundation::SeparaDados(LerArquivo(DadosTeste(cNFeProc)), "NFe", true);
}

// The national DPS example brought to layout 1.01.
std::string DPSv101() {
  return ReplaceAll(ReplaceAll(LerArquivo(DadosTeste(cDPS)), "</xDescServ>", "</xDescServ><cNBS>123456789</cNBS>"),
                    "versao=\"1.00\"", "versao=\"1.01\"");
}

struct TCasoEsquema {
  const char* Nome;
  std::string (*Documento)();
  const char* Pasta;    // of the package, under the test data
  const char* Esquema;  // as the families name it
  const char* Arquivo;  // as the package names it
  bool Valido;
};

const TCasoEsquema cCasos[] = {
    {"NFe_PL009", NFeSemProtocolo, "xsd-nfe/nfephp-org+sped-nfe/schemes/PL_009_V4", "Nfe_v4.00.xsd", "nfe_v4.00.xsd", true},
    {"NFe_PL010", NFeSemProtocolo, "xsd-nfe/nfephp-org+sped-nfe/schemes/PL_010_V1.30", "Nfe_v4.00.xsd", "nfe_v4.00.xsd", true},
    {"NFe_PL010e", NFeSemProtocolo, "xsd-nfe/wmixvideo+nfe/src/main/resources/schemas/PL_010e_NT2025.002_v1.01",
     "Nfe_v4.00.xsd", "nfe_v4.00.xsd", true},
    {"ProcNFe", [] { return LerArquivo(DadosTeste(cNFeProc)); }, "xsd-nfe/nfephp-org+sped-nfe/schemes/PL_009_V4",
     "ProcNFe_v4.00.xsd", "procNFe_v4.00.xsd", true},
    {"ProcNFeSemProtocolo", [] { return LerArquivo(DadosTeste(cNFeProcSemProtocolo)); },
     "xsd-nfe/nfephp-org+sped-nfe/schemes/PL_009_V4", "procNFe_v4.00.xsd", "procNFe_v4.00.xsd", false},
    {"MDFeNaoEnc",
     [] {
       return LerArquivo(
           DadosTeste("dfe-samples/akretion+nfelib/nfelib/mdfe/samples/v3_0/01010101010-ped-cons-mdfe-naoenc.xml"));
     },
     "xsd-mdfe/wmixvideo+nfe/src/main/resources/schemas/PL_MDFe_300b_NT012025_1.03", "consMDFeNaoEnc_v3.00.xsd",
     "consMDFeNaoEnc_v3.00.xsd", true},
    {"DPSv100",
     [] { return LerArquivo(DadosTeste("dfe-samples/akretion+nfelib/nfelib/nfse/samples/v1_0/dps-simples.xml")); },
     "xsd-nfse/akretion+nfelib/nfelib/nfse/schemas/v1_0", "dps_v1.00.xsd", "DPS_v1.00.xsd", true},
    {"DPSv101", DPSv101, "xsd-nfse/PATCHED-for-libxml2", "DPS_v1.01.xsd", "DPS_v1.01.xsd", true},
    {"DPSv101SemNBS", [] { return LerArquivo(DadosTeste(cDPS)); }, "xsd-nfse/PATCHED-for-libxml2", "DPS_v1.01.xsd",
     "DPS_v1.01.xsd", false},
};

class Esquema : public ::testing::TestWithParam<TCasoEsquema> {
 protected:
  void SetUp() override { ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2); }
  TDFeSSL ssl;
  TPastaTemp pasta;
};

// xmllint's last complaint, as libxml2 words it.
std::string UltimaMensagemXmllint(const std::string& AEsquema, const std::string& ADocumento) {
  const auto r = Executar("xmllint --noout --schema " + Aspas(AEsquema) + " " + Aspas(ADocumento));
  const std::string marca = "Schemas validity error : ";
  const size_t p = r.Saida.rfind(marca);
  if (p == std::string::npos) return {};
  const size_t fim = r.Saida.find('\n', p);
  return r.Saida.substr(p + marca.size(), fim - p - marca.size() + 1);
}

TEST_P(Esquema, AnswersAsXmllintDoes) {
  const TCasoEsquema& caso = GetParam();
  const std::string documento = caso.Documento();
  const std::string arquivoEsquema = DadosTeste(caso.Pasta) + "/" + caso.Esquema;
  std::string msg = "antes";
  const bool valido = ssl.Validar(documento, arquivoEsquema, msg);
  EXPECT_EQ(valido, caso.Valido) << msg;

  const std::string arquivoDocumento = pasta.Arquivo("documento.xml");
  GravarArquivo(arquivoDocumento, documento);
  const std::string esquemaReal = DadosTeste(caso.Pasta) + "/" + caso.Arquivo;
  const auto xmllint = Executar("xmllint --noout --schema " + Aspas(esquemaReal) + " " + Aspas(arquivoDocumento));
  EXPECT_EQ(xmllint.Codigo == 0, caso.Valido) << xmllint.Saida;
  if (caso.Valido) {
    EXPECT_EQ(msg, "");
  } else {
    const std::string ultima = UltimaMensagemXmllint(esquemaReal, arquivoDocumento);
    ASSERT_FALSE(ultima.empty());
    EXPECT_EQ(msg.rfind(" --> ", 0), 0u) << msg;
    EXPECT_EQ(msg.substr(msg.find(" - ") + 3), ultima);
  }
}

INSTANTIATE_TEST_SUITE_P(Pacotes, Esquema, ::testing::ValuesIn(cCasos),
                         [](const auto& info) { return std::string(info.param.Nome); });

TEST(EsquemaMensagens, MissingElementOfTheProtocolIsWordedByLibxml2) {
  TDFeSSL ssl;
  ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
  std::string msg;
  EXPECT_FALSE(ssl.Validar(LerArquivo(DadosTeste(cNFeProcSemProtocolo)),
                           DadosTeste("xsd-nfe/nfephp-org+sped-nfe/schemes/PL_009_V4") + "/procNFe_v4.00.xsd", msg));
  EXPECT_EQ(msg,
            " --> 1871 - Element '{http://www.portalfiscal.inf.br/nfe}nfeProc': Missing child element(s). Expected is "
            "( {http://www.portalfiscal.inf.br/nfe}protNFe ).\n");
}

TEST(EsquemaMensagens, FailuresBeforeValidating) {
  TDFeSSL ssl;
  ssl.SetSSLXmlSignLib(TSSLXmlSignLib::xsLibXml2);
  TPastaTemp pasta;
  const std::string nfe = NFeSemProtocolo();
  std::string msg;

  // The official 1.01 package holds a pattern libxml2 cannot compile.
  EXPECT_FALSE(ssl.Validar(DPSv101(), DadosTeste("xsd-nfse/nfse-nacional+nfse-php/references/schemas/DPS_v1.01.xsd"),
                           msg));
  EXPECT_EQ(msg.rfind("Erro: Schema inválido --> ", 0), 0u) << msg;

  const std::string quebrado = pasta.Arquivo("quebrado.xsd");
  GravarArquivo(quebrado, "<xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\">");
  EXPECT_FALSE(ssl.Validar(nfe, quebrado, msg));
  EXPECT_EQ(msg.rfind("Erro: Schema inválido --> ", 0), 0u) << msg;

  EXPECT_FALSE(ssl.Validar("<NFe><infNFe>", DadosTeste("xsd-nfe/nfephp-org+sped-nfe/schemes/PL_009_V4") +
                                                "/nfe_v4.00.xsd", msg));
  EXPECT_EQ(msg.rfind("Erro: Falha ao interpretar o XML \"xmlParseDoc\" --> ", 0), 0u) << msg;

  try {
    ssl.Validar(nfe, "", msg);
    ADD_FAILURE() << "no exception";
  } catch (const EVozuDFeException& e) {
    EXPECT_EQ(e.Message(), "Arquivo de Schema não especificado");
  }
  const std::string ausente = pasta.Arquivo("nfe_v9.99.xsd");
  try {
    ssl.Validar(nfe, ausente, msg);
    ADD_FAILURE() << "no exception";
  } catch (const EVozuDFeException& e) {
    EXPECT_EQ(e.Message(), "Arquivo \r\n" + ausente + "\r\nNão encontrado");
  }
}

TEST(EsquemaMensagens, WithoutTheLibxml2BackEndValidationIsRefused) {
  TDFeSSL ssl;
  std::string msg;
  try {
    ssl.Validar("<a/>", DadosTeste("xsd-nfe/nfephp-org+sped-nfe/schemes/PL_009_V4") + "/nfe_v4.00.xsd", msg);
    FAIL() << "no exception";
  } catch (const EVozuDFeException& e) {
    EXPECT_EQ(e.Message(), "\"Validar\" não suportado em: TDFeSSLXmlSignClass");
  }
}

}  // namespace
}  // namespace vero::documents
