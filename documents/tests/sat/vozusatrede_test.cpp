// The component's side of the network settings: what it sends to the
// device, and the fields a status answer brings.

#include <gtest/gtest.h>

#include <string>

#include "SATFalsoTeste.h"
#include "documents/sat/VozuSAT.h"

namespace vero::documents::sat {
namespace {

using RedeDoComponente = teste::ComponenteSAT;

TEST_F(RedeDoComponente, SemTextoEnviaODocumentoDaRede) {
  sat.Inicializar();
  sat.Rede().tipoLan = TTipoLan::lanIPFIX;
  sat.Rede().lanIP = "10.0.0.5";
  const std::string xml = sat.Rede().GetXMLString();
  const std::string r = sat.ConfigurarInterfaceDeRede();
  const std::string n = std::to_string(sat.numeroSessao());
  EXPECT_EQ(r, n + "|12000|Rede Configurada com Sucesso||");
  EXPECT_EQ(falso.UltimaChamada(), "ConfigurarInterfaceDeRede|" + n + "|12345678|" + xml);
  EXPECT_TRUE(Logou("NumeroSessao: " + n + " - Comando: ConfigurarInterfaceDeRede( " + xml + " )"));
}

TEST_F(RedeDoComponente, TextoDadoVaiComoEstaEFicaNaRede) {
  sat.Inicializar();
  const std::string dado =
      "<config><tipoInter>WIFI</tipoInter><SSID>Loja</SSID><seg>WPA-ENTERPRISE</seg><tipoLan>DHCP</tipoLan>"
      "<proxy>0</proxy></config>";
  sat.ConfigurarInterfaceDeRede(dado);
  EXPECT_EQ(falso.UltimaChamada(), "ConfigurarInterfaceDeRede|" + std::to_string(sat.numeroSessao()) + "|12345678|" + dado);
  EXPECT_EQ(sat.Rede().tipoInter, TTipoInterface::infWIFI);
  EXPECT_EQ(sat.Rede().SSID, "Loja");
  EXPECT_EQ(sat.Rede().seg, TSegSemFio::segWPA_ENTERPRISE);
}

TEST_F(RedeDoComponente, StatusPreencheOsCamposDaLanEGuardaOsOutros) {
  sat.Inicializar();
  sat.Rede().SSID = "fica";
  sat.Rede().proxy = 2;
  sat.ConsultarStatusOperacional();
  const TRede& r = sat.Rede();
  EXPECT_EQ(r.tipoLan, TTipoLan::lanDHCP);
  EXPECT_EQ(r.lanIP, "010.000.000.108");
  EXPECT_EQ(r.lanMask, "255.255.255.000");
  EXPECT_EQ(r.lanGW, "010.000.000.001");
  EXPECT_EQ(r.lanDNS1, "010.000.000.001");
  EXPECT_EQ(r.lanDNS2, "010.000.000.001");
  EXPECT_EQ(r.SSID, "fica");
  EXPECT_EQ(r.proxy, 2);
  // Another code changes nothing.
  sat.Rede().lanIP = "antes";
  codigo = "errado";
  sat.ConsultarStatusOperacional();
  EXPECT_EQ(sat.Resposta().codigoDeRetorno, 10001);
  EXPECT_EQ(sat.Rede().lanIP, "antes");
}

TEST_F(RedeDoComponente, DesInicializarLimpaARede) {
  sat.Inicializar();
  sat.Rede().lanIP = "10.0.0.5";
  sat.DesInicializar();
  EXPECT_EQ(sat.Rede().lanIP, "");
}

}  // namespace
}  // namespace vero::documents::sat
