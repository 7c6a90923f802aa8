// The CT-e number-range voiding request: its identifier and alerts, the
// signed 3.00 request against its schema and xmlsec1, written again from
// what was read, and the return alone and inside a processed voiding.

#include <gtest/gtest.h>

#include "documents/cte/InutCTe.h"
#include "documents/tests/cte/ComponenteCTeTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::cte {
namespace {

using testes::ComponenteCTeAssinado;
using testes::kXsdCTe;
using testes::kXsdCTe300;

constexpr const char* cJustificativa = "Numeracao pulada por falha do sistema emissor";

void Preencher(TinutCTe& i) {
  i.tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  i.cUF = 35;
  i.ano = 2024;
  i.CNPJ = "06.157.250/0001-16";
  i.modelo = 57;
  i.serie = 1;
  i.nCTIni = 10;
  i.nCTFin = 20;
  i.xJust = cJustificativa;
  i.Versao = "3.00";
}

std::string Alertas(TinutCTe& i) { return i.Gerador().ListaDeAlertas().Text(); }

TEST(InutCTe, IdentificadorEAnoDeDoisDigitos) {
  TinutCTe i;
  Preencher(i);
  ASSERT_TRUE(i.GerarXML()) << Alertas(i);
  EXPECT_EQ(i.ID, "ID" "35" "06157250000116" "57" "001" "000000010" "000000020");
  EXPECT_EQ(i.ID.size(), 41u);
  EXPECT_EQ(i.ano, 24);
  const std::string& xml = i.Gerador().ArquivoFormatoXML();
  EXPECT_NE(xml.find("<inutCTe xmlns=\"http://www.portalfiscal.inf.br/cte\" versao=\"3.00\"><infInut Id=\"" + i.ID +
                     "\"><tpAmb>2</tpAmb><xServ>INUTILIZAR</xServ><cUF>35</cUF><ano>24</ano>"),
            std::string::npos)
      << xml;
  ASSERT_TRUE(i.GerarXML());
  EXPECT_EQ(i.ano, 24);
}

TEST(InutCTe, ProblemasViramAlertas) {
  const struct {
    const char* caso;
    void (*mudar)(TinutCTe&);
    const char* alerta;
  } casos[] = {
      {"range", [](TinutCTe& i) { i.nCTFin = 9; }, "O numero final não pode ser menor que o inicial"},
      {"UF", [](TinutCTe& i) { i.cUF = 99; }, "cUF"},
      {"CNPJ", [](TinutCTe& i) { i.CNPJ = "06157250000117"; }, "CNPJ"},
      {"short id", [](TinutCTe& i) { i.CNPJ = "0615725"; }, "ID de inutilização inválido"},
  };
  for (const auto& c : casos) {
    TinutCTe i;
    Preencher(i);
    c.mudar(i);
    EXPECT_FALSE(i.GerarXML()) << c.caso;
    EXPECT_NE(Alertas(i).find(c.alerta), std::string::npos) << c.caso << ": " << Alertas(i);
    // The XML is still built.
    EXPECT_NE(i.Gerador().ArquivoFormatoXML().find("</inutCTe>"), std::string::npos) << c.caso;
  }
}

class InutCTeAssinado : public ComponenteCTeAssinado {
 protected:
  std::string Assinado(const std::string& AVersao = "3.00") {
    TinutCTe i;
    Preencher(i);
    i.Versao = AVersao;
    EXPECT_TRUE(i.GerarXML()) << Alertas(i);
    return cte.SSL().Assinar(i.Gerador().ArquivoFormatoXML(), "inutCTe", "infInut");
  }
  std::string Retorno(int cStat) {
    return std::string("<retInutCTe versao=\"3.00\"><infInut><tpAmb>2</tpAmb><verAplic>SP-CTe-1</verAplic><cStat>") +
           std::to_string(cStat) + "</cStat><xMotivo>" + (cStat == 102 ? "Inutilizacao de numero homologado" : "Rejeicao") +
           "</xMotivo><cUF>35</cUF>" +
           (cStat == 102 ? "<ano>24</ano><CNPJ>06157250000116</CNPJ><mod>57</mod><serie>1</serie><nCTIni>10</nCTIni>"
                           "<nCTFin>20</nCTFin><dhRecbto>2024-05-17T10:20:30-03:00</dhRecbto>"
                           "<nProt>135240000000009</nProt>"
                         : "") +
           "</infInut></retInutCTe>";
  }
};

TEST_F(InutCTeAssinado, PedidoAssinadoPassaNoEsquemaENaAssinatura) {
  const std::string xml = Assinado();
  EXPECT_EQ(Xmllint(xml, kXsdCTe300 + "inutCTe_v3.00.xsd"), "");
  EXPECT_EQ(Xmlsec(xml, "infInut"), "");
  // The judge does refuse a range changed after signing.
  std::string mudado = xml;
  mudado.replace(mudado.find("<nCTFin>20<"), 11, "<nCTFin>21<");
  EXPECT_NE(Xmlsec(mudado, "infInut"), "");
}

TEST_F(InutCTeAssinado, PedidoAssinadoNoLeiaute400) {
  const std::string xml = Assinado("4.00");
  EXPECT_EQ(Xmllint(xml, kXsdCTe + "PL_CTe_400/inutCTe_v4.00.xsd"), "");
  EXPECT_EQ(Xmlsec(xml, "infInut"), "");
}

TEST_F(InutCTeAssinado, PedidoLidoEEscritoDeNovoContinuaAssinado) {
  TinutCTe lido;
  lido.LerXMLFromString(Assinado());
  EXPECT_EQ(lido.ID, "ID35061572500001165700100000001000000002" "0");
  EXPECT_EQ(lido.Versao, "3.00");
  EXPECT_EQ(lido.xJust, cJustificativa);
  EXPECT_EQ(lido.Signature.URI, "#" + lido.ID);
  EXPECT_FALSE(lido.Signature.SignatureValue.empty());
  ASSERT_TRUE(lido.GerarXML()) << Alertas(lido);
  const std::string deNovo = lido.Gerador().ArquivoFormatoXML();
  EXPECT_EQ(Xmllint(deNovo, kXsdCTe300 + "inutCTe_v3.00.xsd"), "");
  EXPECT_EQ(Xmlsec(deNovo, "infInut"), "");
}

TEST_F(InutCTeAssinado, InutilizacaoProcessadaEnchePedidoERetorno) {
  std::string pedido = vero::foundation::RemoverDeclaracaoXML(Assinado());
  const std::string proc = "<procInutCTe versao=\"3.00\" xmlns=\"http://www.portalfiscal.inf.br/cte\">" + pedido +
                           Retorno(102) + "</procInutCTe>";
  EXPECT_EQ(Xmllint(proc, kXsdCTe300 + "procInutCTe_v3.00.xsd"), "");
  TinutCTe i;
  ASSERT_TRUE(i.LerXMLFromString(proc));
  EXPECT_EQ(i.nCTIni, 10);
  EXPECT_EQ(i.nCTFin, 20);
  EXPECT_EQ(i.CNPJ, "06157250000116");
  const TRetInutCTe& r = i.RetInutCTe();
  EXPECT_EQ(r.cStat, 102);
  EXPECT_EQ(r.nProt, "135240000000009");
  EXPECT_EQ(r.verAplic, "SP-CTe-1");
  EXPECT_EQ(r.nCTFin, 20);
  EXPECT_EQ(r.modelo, 57);
  EXPECT_EQ(r.Id, i.ID);
  // The justification is the request's.
  EXPECT_EQ(r.xJust, cJustificativa);
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn:ss", r.dhRecbto), "2024-05-17 10:20:30");
}

TEST_F(InutCTeAssinado, RetornoRecusadoSoTemOsCamposGerais) {
  TRetInutCTe r;
  r.Leitor().SetArquivo(Retorno(241));
  ASSERT_TRUE(r.LerXml());
  EXPECT_EQ(r.versao, "3.00");
  EXPECT_EQ(r.cStat, 241);
  EXPECT_EQ(r.xMotivo, "Rejeicao");
  EXPECT_EQ(r.cUF, 35);
  EXPECT_EQ(r.nProt, "");
  EXPECT_EQ(r.nCTIni, 0);

  TinutCTe i;
  EXPECT_FALSE(i.LerXMLFromString("<retConsSitCTe/>"));
  EXPECT_EQ(i.ID, "");
}

}  // namespace
}  // namespace vero::documents::cte
