#include <cstdlib>

#include "Monitor.h"
#include "foundation/system/VozuUtilFilesIO.h"
#include "foundation/text/VozuUtilMath.h"
#include "services/tests/comum/ServidorHttp.h"

namespace vero::monitor::caixapreta {
namespace {

using GTIN = CaixaPreta;

// The GTIN family reaches the program's look-up. A home without the
// schema files stops the consultation before any request, naming the
// family's schema folder.
TEST_F(GTIN, ReachesTheLookUpOverTCP) {
  const int porta = IniTCP();
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c);
  ASSERT_TRUE(c->Resposta());
  c->Comando("GTIN.Consultar(7891000100103)");
  EXPECT_EQ(c->Resposta(), "ERRO: Nenhum arquivo de Schema encontrado na pasta: \r\n" + Home() + "Schemas/GTIN/\x03");
  c->Comando("GTIN.Outro");
  const auto r = c->Resposta();
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->starts_with("ERRO: ")) << *r;
}

const char* kCaminhoGTIN = "/ws/ccgConsGTIN/ccgConsGTIN.asmx";

// The address file beside the program sends the look-up to a TLS stand-in
// that asks for a client certificate: the certificate of the section
// "Certificado" is presented and the authority's answer comes back as the
// command's answer.
TEST_F(GTIN, ConsultsTheAddressOfTheServiceFile) {
  const std::string pfx = std::string(VERO_TESTDATA_DIR) +
                          "/test-certs/nfephp-org+sped-nfe/tests/fixtures/certs/"
                          "novo_cert_cnpj_06157250000116_senha_minhasenha.pfx";
  const std::string tls = Home() + "tls/";
  std::filesystem::create_directories(tls);
  const std::string ec = "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";
  const std::string gerar =
      "cd '" + tls + "' && printf 'subjectAltName=IP:127.0.0.1\\n' > ext.txt && openssl req -x509 " + ec +
      " -keyout ac.key -out ac.crt -subj '/CN=AC Teste GTIN' -days 2 && openssl req " + ec +
      " -keyout srv.key -out srv.csr -subj '/CN=127.0.0.1' && openssl x509 -req -in srv.csr -CA ac.crt -CAkey ac.key"
      " -CAcreateserial -out srv.crt -days 2 -extfile ext.txt && openssl pkcs12 -in '" + pfx +
      "' -passin pass:minhasenha -nokeys -clcerts -out clientes.pem";
  ASSERT_EQ(std::system((gerar + " >/dev/null 2>&1").c_str()), 0);
  vero::services::teste::ServidorHttp servidor(home_, {tls + "srv.crt", tls + "srv.key", tls + "clientes.pem"});
  ASSERT_GT(servidor.Porta(), 0);
  servidor.Responder({{"POST", kCaminhoGTIN, 200,
                       "<?xml version=\"1.0\" encoding=\"utf-8\"?><soap:Envelope "
                       "xmlns:soap=\"http://www.w3.org/2003/05/soap-envelope\"><soap:Body><ccgConsGTINResponse "
                       "xmlns=\"http://www.portalfiscal.inf.br/nfe/wsdl/ccgConsGtin\"><nfeResultMsg>"
                       "<retConsGTIN versao=\"1.00\" xmlns=\"http://www.portalfiscal.inf.br/nfe\"><verAplic>SVRS2024"
                       "</verAplic><cStat>9490</cStat><xMotivo>Consulta realizada com sucesso</xMotivo>"
                       "<dhResp>2024-05-06T10:11:12-03:00</dhResp><GTIN>7891000100103</GTIN><tpGTIN>13</tpGTIN>"
                       "<xProd>AGUA MINERAL</xProd><NCM>2201100</NCM><CEST>0300100</CEST></retConsGTIN>"
                       "</nfeResultMsg></ccgConsGTINResponse></soap:Body></soap:Envelope>",
                       "application/soap+xml; charset=utf-8"}});
  GravarArquivo(Home() + "VozuGTINServicos.ini", "[GTIN_SP_H]\r\nUsar=GTIN_SVRS_H\r\n\r\n[GTIN_SVRS_H]\r\n"
                                                 "GTINConsulta_1.00=" + servidor.Base() + kCaminhoGTIN + "\r\n");
  std::filesystem::create_directories(Home() + "esquemas");
  std::filesystem::create_directory_symlink(
      std::string(VERO_TESTDATA_DIR) + "/xsd-nfe/nfephp-org+sped-nfe/schemes/PL_009_V4", Home() + "esquemas/GTIN");

  const std::string chave = "chave-do-teste";
  Programa().Ambiente("VERO_CONFIG_KEY", chave);
  Programa().Ambiente("SSL_CERT_FILE", tls + "ac.crt");
  const std::string senha = vero::foundation::AsciiToHex(vero::foundation::StrCrypt("minhasenha", chave));
  const int porta = IniTCP("[Certificado]\r\nSSLLib=1\r\nCryptLib=1\r\nHttpLib=3\r\nXmlSignLib=4\r\nArquivoPFX=" + pfx +
                           "\r\nSenha=" + senha + "\r\n[Arquivos]\r\nPathSchemasDFe=" + Home() +
                           "esquemas\r\n[WebService]\r\nUF=SP\r\nAmbiente=1\r\n");
  Programa().Iniciar();
  auto c = Programa().Conectar(porta);
  ASSERT_TRUE(c && c->Resposta());
  c->Comando("GTIN.Consultar(7891000100103)");
  EXPECT_EQ(c->Resposta(std::chrono::milliseconds(30000)),
            "OK: \r\n[Consulta]\r\nCEST=0300100\r\nNCM=02201100\r\ncStat=9490\r\ndhResp=06/05/2024 10:11:12\r\n"
            "tpGTIN=13\r\nxMotivo=Consulta realizada com sucesso\r\nxProd=AGUA MINERAL\r\n\x03");
  const auto pedidos = servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_EQ(pedidos[0]["caminho"], kCaminhoGTIN);
  EXPECT_NE(pedidos[0]["certificado_cliente"].get<std::string>().find("commonName=06.157.250/0001-16"),
            std::string::npos)
      << pedidos[0].dump();
  EXPECT_NE(pedidos[0]["corpo"].get<std::string>().find("<GTIN>7891000100103</GTIN>"), std::string::npos)
      << pedidos[0].dump();
}

}  // namespace
}  // namespace vero::monitor::caixapreta
