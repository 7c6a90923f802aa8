#include "documents/sat/vknCFeCanc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComparaXML.h"
#include "foundation/runtime/DateTime.h"

namespace vero::documents::sat {
namespace {

using teste::DiferencasXML;
using teste::LerAmostra;
using Strings = std::vector<std::string>;

TEST(CFeCanc, PedidoConfereComAAmostraNoANo) {
  TCFeCanc c;
  c.infCFe.chCanc = "CFe35150908723218000186599000040190000360539948";
  c.ide.CNPJ = "16716114000172";
  c.ide.signAC = "SGR-SAT SISTEMA DE GESTAO E RETAGUARDA DO SAT";
  c.ide.numeroCaixa = 2;
  const std::string xml = c.GerarXML(true);
  // Without observations the request has no infAdic group at all.
  EXPECT_EQ(DiferencasXML(LerAmostra("cancelarultimavenda/cfecanc.xml"), xml),
            Strings{"amostra: /CFeCanc/infCFe/infAdic"})
      << xml;
  EXPECT_EQ(c.AsXMLString(), xml);
}

TEST(CFeCanc, CancelamentoAutorizadoDaAmostra) {
  TCFeCanc c;
  const std::string amostra = LerAmostra("cancelarultimavenda/cfecanc-autorizado.xml");
  c.SetAsXMLString(amostra);
  EXPECT_EQ(c.AsXMLString(), amostra);
  EXPECT_EQ(c.infCFe.ID, "35150908723218000186599000040190000378585470");
  EXPECT_EQ(c.infCFe.chCanc, "CFe35150908723218000186599000040190000360539948");
  EXPECT_DOUBLE_EQ(c.infCFe.versao, 0.06);
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyymmddhhnnss", c.infCFe.DataHora), "20150911175840");
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyymmddhhnnss", c.ide.DataHora), "20150911175921");
  EXPECT_EQ(c.ide.cUF, 35);
  EXPECT_EQ(c.ide.cNF, 858547);
  EXPECT_EQ(c.ide.mod, 59);
  EXPECT_EQ(c.ide.nserieSAT, 900004019);
  EXPECT_EQ(c.ide.nCFe, 37);
  EXPECT_EQ(c.ide.cDV, 0);
  EXPECT_EQ(c.ide.CNPJ, "16716114000172");
  EXPECT_EQ(c.ide.numeroCaixa, 2);
  EXPECT_EQ(c.ide.assinaturaQRCODE.substr(0, 12), "UKJ77VyQ0tc+");
  EXPECT_EQ(c.Emit.CNPJ, "08723218000186");
  EXPECT_EQ(c.Emit.xNome, "TANCA INFORMATICA EIRELI");
  EXPECT_EQ(c.Emit.enderEmit.xMun, "SAO PAULO");
  EXPECT_EQ(c.Emit.enderEmit.CEP, 4362060);
  EXPECT_EQ(c.Emit.IE, "149626224113");
  EXPECT_EQ(c.Emit.IM, "123123");
  EXPECT_EQ(c.Total.vCFe, Money::FromDouble(2));
  ASSERT_EQ(c.InfAdic.obsFisco.Count(), 1);
  EXPECT_EQ(c.InfAdic.obsFisco.Item(0).xCampo, "xCampo1");
  EXPECT_EQ(c.Signature.URI, "#CFe35150908723218000186599000040190000378585470");
  EXPECT_EQ(c.Signature.DigestValue, "cKjiw47QNwzsTllPL2AqZa2q53472inwU8Uavl3sBQg=");
}

TEST(CFeCanc, CancelamentoRelidoEReescritoConfereComAAmostra) {
  TCFeCanc c;
  const std::string amostra = LerAmostra("cancelarultimavenda/cfecanc-autorizado.xml");
  c.SetAsXMLString(amostra);
  c.XMLOriginal.clear();
  const std::string xml = c.AsXMLString();
  // The street number is required in a cancellation; the sample has none.
  EXPECT_EQ(DiferencasXML(amostra, xml), Strings{"gerado: /CFeCanc/infCFe/emit/enderEmit/nro"}) << xml;
}

TEST(CFeCanc, CompradorNoPedidoSoAntesDe007) {
  for (const double versao : {0.06, 0.07}) {
    TCFeCanc c;
    c.infCFe.versao = versao;
    c.Dest.CNPJCPF = "12345678909";
    const std::string xml = c.GerarXML(true);
    EXPECT_EQ(xml.find("<dest><CPF>12345678909</CPF></dest>") != std::string::npos, versao < 0.07) << xml;
    EXPECT_EQ(xml.find("<dest></dest>") != std::string::npos, versao >= 0.07) << xml;
  }
}

TEST(CFeCanc, ObservacoesNoPedidoDaoGrupoVazio) {
  TCFeCanc c;
  auto& o = c.InfAdic.obsFisco.New();
  o.xCampo = "c";
  o.xTexto = "t";
  EXPECT_NE(c.GerarXML(true).find("<infAdic></infAdic>"), std::string::npos);
  EXPECT_NE(c.GerarXML(false).find("<infAdic><obsFisco xCampo=\"c\"><xTexto>t</xTexto></obsFisco></infAdic>"),
            std::string::npos);
}

TEST(CFeCanc, NumeroDaRuaCompletadoATresDigitos) {
  for (const auto& [nro, escrito] : {std::pair{"7", "<nro>007</nro>"}, std::pair{"12A", "<nro>12A</nro>"}}) {
    TCFeCanc c;
    c.Emit.enderEmit.nro = nro;
    EXPECT_NE(c.GerarXML(false).find(escrito), std::string::npos) << nro;
  }
}

TEST(CFeCanc, ClearEsvaziaOTextoEASessao) {
  TCFeCanc c;
  c.SetAsXMLString(LerAmostra("cancelarultimavenda/cfecanc-autorizado.xml"));
  c.Clear();
  EXPECT_EQ(c.XMLOriginal, "");
  EXPECT_EQ(c.infCFe.ID, "");
  EXPECT_EQ(c.ide.nCFe, 0);
  EXPECT_EQ(c.Signature.DigestValue, "");
  EXPECT_EQ(c.InfAdic.obsFisco.Count(), 0);
}

}  // namespace
}  // namespace vero::documents::sat
