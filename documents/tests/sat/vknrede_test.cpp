#include "documents/sat/vknRede.h"

#include <gtest/gtest.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "documents/sat/vknRedeW.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::sat {
namespace {

const std::string kPasta = std::string(VERO_TESTDATA_DIR) +
                           "/sat-cfe/base4sistemas+satcfe/tests/data/configurarinterfacederede/";

// The element names of a document, in order.
std::vector<std::string> Elementos(const std::string& xml) {
  std::vector<std::string> nomes;
  const std::regex abre("<([A-Za-z_][A-Za-z0-9_]*)[ >/]");
  for (auto it = std::sregex_iterator(xml.begin(), xml.end(), abre); it != std::sregex_iterator(); ++it)
    nomes.push_back((*it)[1]);
  return nomes;
}

// Both files through xmllint --c14n, then compared node by node (names,
// attributes, texts), blank text between elements ignored; the script
// prints the first difference.
constexpr const char* kComparar = R"PY(
import sys, subprocess
import xml.etree.ElementTree as ET
def arvore(arquivo):
    c14n = subprocess.run(['xmllint', '--c14n', arquivo], check=True, capture_output=True).stdout
    return ET.fromstring(c14n)
def texto(t):
    return (t or '').strip()
def compara(a, b, caminho):
    if a.tag != b.tag or a.attrib != b.attrib or texto(a.text) != texto(b.text):
        print(caminho, a.tag, a.attrib, repr(a.text), '!=', b.tag, b.attrib, repr(b.text)); sys.exit(1)
    fa, fb = list(a), list(b)
    if len(fa) != len(fb):
        print(caminho + '/' + a.tag, [f.tag for f in fa], '!=', [f.tag for f in fb]); sys.exit(1)
    for x, y in zip(fa, fb):
        compara(x, y, caminho + '/' + a.tag)
compara(arvore(sys.argv[1]), arvore(sys.argv[2]), '')
print('iguais')
)PY";

TEST(RedeEscrita, IgualAoDocumentoMinimoNoANoAposC14n) {
  TRede rede;  // cable, DHCP, no proxy
  vero::testsupport::TToolSandbox pasta("vero-rede");
  pasta.Write("nosso.xml", rede.GetXMLString());
  pasta.Write("comparar.py", kComparar);
  const auto r = pasta.Run("python3 comparar.py nosso.xml '" + kPasta + "conf-rede-min.xml'");
  EXPECT_EQ(r.exitCode, 0) << r.output << rede.GetXMLString();
}

TEST(RedeEscrita, DeclaracaoEIndentacao) {
  TRede rede;
  const std::string xml = rede.GetXMLString();
  EXPECT_EQ(xml.rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<config>", 0), 0u) << xml;
  EXPECT_NE(xml.find("\r\n   <tipoInter>ETHE</tipoInter>"), std::string::npos) << xml;
}

struct CasoEscrita {
  const char* nome;
  std::function<void(TRede&)> preparar;
  std::vector<std::string> elementos;
};

class RedeElementos : public ::testing::TestWithParam<CasoEscrita> {};

TEST_P(RedeElementos, SoOsDoCasoNaOrdem) {
  TRede rede;
  GetParam().preparar(rede);
  EXPECT_EQ(Elementos(rede.GetXMLString()), GetParam().elementos) << rede.GetXMLString();
}

void TudoPreenchido(TRede& r) {
  r.SSID = "Loja";
  r.seg = TSegSemFio::segWPA2;
  r.codigo = "frase";
  r.lanIP = "10.0.0.2";
  r.lanMask = "255.0.0.0";
  r.lanGW = "10.0.0.1";
  r.lanDNS1 = "8.8.8.8";
  r.lanDNS2 = "1.1.1.1";
  r.usuario = "u";
  r.senha = "s";
  r.proxy_ip = "10.0.0.9";
  r.proxy_porta = 3128;
  r.proxy_user = "pu";
  r.proxy_senha = "ps";
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RedeElementos,
    ::testing::Values(
        CasoEscrita{"CaboIgnoraSemFio", [](TRede& r) { TudoPreenchido(r); },
                    {"config", "tipoInter", "tipoLan", "proxy"}},
        CasoEscrita{"SemFioSemSeguranca",
                    [](TRede& r) {
                      r.tipoInter = TTipoInterface::infWIFI;
                      r.SSID = "Loja";
                      r.codigo = "x";
                    },
                    {"config", "tipoInter", "SSID", "codigo", "tipoLan", "proxy"}},
        CasoEscrita{"SemFioComSeguranca",
                    [](TRede& r) {
                      TudoPreenchido(r);
                      r.tipoInter = TTipoInterface::infWIFI;
                    },
                    {"config", "tipoInter", "SSID", "seg", "codigo", "tipoLan", "proxy"}},
        CasoEscrita{"PPPoEAntesDoProxy",
                    [](TRede& r) {
                      TudoPreenchido(r);
                      r.tipoLan = TTipoLan::lanPPPoE;
                    },
                    {"config", "tipoInter", "tipoLan", "usuario", "senha", "proxy"}},
        CasoEscrita{"IPFixo",
                    [](TRede& r) {
                      TudoPreenchido(r);
                      r.tipoLan = TTipoLan::lanIPFIX;
                    },
                    {"config", "tipoInter", "tipoLan", "lanIP", "lanMask", "lanGW", "lanDNS1", "lanDNS2", "proxy"}},
        CasoEscrita{"ProxyComConfiguracao",
                    [](TRede& r) {
                      TudoPreenchido(r);
                      r.proxy = 1;
                    },
                    {"config", "tipoInter", "tipoLan", "proxy", "proxy_ip", "proxy_porta", "proxy_user",
                     "proxy_senha"}}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(RedeEscrita, ValoresEscritosComSeusCodigos) {
  TRede rede;
  rede.tipoInter = TTipoInterface::infWIFI;
  rede.SSID = "Loja";
  rede.seg = TSegSemFio::segWPA_ENTERPRISE;
  rede.tipoLan = TTipoLan::lanPPPoE;
  rede.proxy = 2;
  rede.proxy_porta = 8080;
  const std::string xml = rede.GetXMLString();
  for (const char* trecho : {"<tipoInter>WIFI</tipoInter>", "<seg>WPAENTERPRISE</seg>", "<tipoLan>PPPoE</tipoLan>",
                             "<proxy>2</proxy>", "<proxy_porta>8080</proxy_porta>"})
    EXPECT_NE(xml.find(trecho), std::string::npos) << trecho << "\n" << xml;
}

TEST(RedeEscrita, SSIDLongoDaAlertaSemFalhar) {
  TRede rede;
  rede.tipoInter = TTipoInterface::infWIFI;
  rede.SSID = std::string(33, 'x');
  TRedeW escritor(rede);
  EXPECT_FALSE(escritor.GerarXml());
  EXPECT_EQ(escritor.Gerador().ListaDeAlertas().Count(), 1);
  rede.SSID = std::string(32, 'x');
  TRedeW outro(rede);
  EXPECT_TRUE(outro.GerarXml());
}

TEST(RedeLeitura, DocumentoCompleto) {
  TRede rede;
  rede.SetXMLString(vero::testsupport::ReadWholeFile(kPasta + "conf-rede.xml"));
  EXPECT_EQ(rede.tipoInter, TTipoInterface::infWIFI);
  EXPECT_EQ(rede.SSID, "Principal");
  // The file spells it with a hyphen; it must not read as no security.
  EXPECT_EQ(rede.seg, TSegSemFio::segWPA_ENTERPRISE);
  EXPECT_EQ(rede.codigo, "s3cr370");
  EXPECT_EQ(rede.tipoLan, TTipoLan::lanDHCP);
  EXPECT_EQ(rede.lanIP, "192.168.5.101");
  EXPECT_EQ(rede.lanMask, "255.255.255.0");
  EXPECT_EQ(rede.lanGW, "192.168.5.1");
  EXPECT_EQ(rede.lanDNS1, "192.168.5.201");
  EXPECT_EQ(rede.lanDNS2, "192.168.5.202");
  EXPECT_EQ(rede.usuario, "john");
  EXPECT_EQ(rede.senha, "c0nn0r");
  EXPECT_EQ(rede.proxy, 1);
  EXPECT_EQ(rede.proxy_ip, "192.168.5.101");
  EXPECT_EQ(rede.proxy_porta, 8080);
  EXPECT_EQ(rede.proxy_user, "anderson");
  EXPECT_EQ(rede.proxy_senha, "7h0m45");
}

TEST(RedeLeitura, SemConfigFicaLimpo) {
  TRede rede;
  rede.SSID = "antes";
  rede.proxy = 2;
  rede.SetXMLString("<outro><SSID>x</SSID></outro>");
  EXPECT_EQ(rede.SSID, "");
  EXPECT_EQ(rede.proxy, 0);
}

TEST(RedeLeitura, IdaEVoltaDevolveOsCamposEscritos) {
  TRede rede;
  TudoPreenchido(rede);
  rede.tipoInter = TTipoInterface::infWIFI;
  rede.tipoLan = TTipoLan::lanIPFIX;
  rede.proxy = 1;
  TRede lida;
  lida.SetXMLString(rede.GetXMLString());
  EXPECT_EQ(lida.tipoInter, rede.tipoInter);
  EXPECT_EQ(lida.SSID, rede.SSID);
  EXPECT_EQ(lida.seg, rede.seg);
  EXPECT_EQ(lida.codigo, rede.codigo);
  EXPECT_EQ(lida.tipoLan, rede.tipoLan);
  EXPECT_EQ(lida.lanIP, rede.lanIP);
  EXPECT_EQ(lida.lanDNS2, rede.lanDNS2);
  EXPECT_EQ(lida.proxy_porta, rede.proxy_porta);
  EXPECT_EQ(lida.proxy_senha, rede.proxy_senha);
  // Left out by the writer (PPPoE fields on a fixed address): back empty.
  EXPECT_EQ(lida.usuario, "");
  EXPECT_EQ(lida.senha, "");
}

struct CasoSeg {
  const char* texto;
  TSegSemFio valor;
  bool achado;
};

class RedeConversorSeg : public ::testing::TestWithParam<CasoSeg> {};

TEST_P(RedeConversorSeg, LeCodigo) {
  bool ok = !GetParam().achado;
  EXPECT_EQ(StrToSegSemFio(ok, GetParam().texto), GetParam().valor);
  EXPECT_EQ(ok, GetParam().achado);
}

INSTANTIATE_TEST_SUITE_P(Casos, RedeConversorSeg,
                         ::testing::Values(CasoSeg{"", TSegSemFio::segNONE, true},
                                           CasoSeg{"WEP", TSegSemFio::segWEP, true},
                                           CasoSeg{"WPA", TSegSemFio::segWPA, true},
                                           CasoSeg{"WPA2", TSegSemFio::segWPA2, true},
                                           CasoSeg{"WPAPERSONAL", TSegSemFio::segWPA_PERSONAL, true},
                                           CasoSeg{"WPAENTERPRISE", TSegSemFio::segWPA_ENTERPRISE, true},
                                           CasoSeg{"WPA-ENTERPRISE", TSegSemFio::segWPA_ENTERPRISE, true},
                                           CasoSeg{"WPA_PERSONAL", TSegSemFio::segNONE, false}));

TEST(RedeConversores, CodigosEscritos) {
  EXPECT_EQ(SegSemFioToStr(TSegSemFio::segNONE), "");
  EXPECT_EQ(SegSemFioToStr(TSegSemFio::segWPA_ENTERPRISE), "WPAENTERPRISE");
  EXPECT_EQ(SegSemFioToStr(TSegSemFio::segWPA_PERSONAL), "WPAPERSONAL");
  EXPECT_EQ(TipoInterfaceToStr(TTipoInterface::infWIFI), "WIFI");
  EXPECT_EQ(TipoLanToStr(TTipoLan::lanIPFIX), "IPFIX");
  bool ok = true;
  EXPECT_EQ(StrToTipoLan(ok, "PPPoE"), TTipoLan::lanPPPoE);
  EXPECT_TRUE(ok);
  EXPECT_EQ(StrToTipoLan(ok, "STATIC"), TTipoLan::lanDHCP);
  EXPECT_FALSE(ok);
  EXPECT_EQ(StrToTipoInterface(ok, "WIFI"), TTipoInterface::infWIFI);
  EXPECT_TRUE(ok);
}

}  // namespace
}  // namespace vero::documents::sat
