// The stand-in's authorisation, receipt and query, driven through the
// component's generic call with notes the component signs: the state the
// stand-in keeps (a query after an authorisation, a repeated key or
// number), its rejections and its faults.

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "ComponenteNFeTeste.h"
#include "documents/core/dfe/ProcDFe.h"
#include "documents/tests/nfe/NotaDeTeste.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::nfe::testes {
namespace {

constexpr const char* cWsdl = "http://www.portalfiscal.inf.br/nfe/wsdl/";
constexpr const char* cNS = "http://www.portalfiscal.inf.br/nfe";

class Autorizacao : public ComponenteNFe {
 protected:
  // A signed note with a number (and code) of its own; its key comes back.
  std::string NotaAssinada(std::string& AChave, int ANumero = 0, int ACodigo = 0) {
    TNFe nota;
    PreencherNota(nota, 55, 4.00);
    nota.ide.nNF = ANumero != 0 ? ANumero : ++fNumero;
    nota.ide.cNF = ACodigo != 0 ? ACodigo : 10000000 + nota.ide.nNF;
    TNFeXmlWriter escritor(nota);
    EXPECT_TRUE(GerarNota(escritor));
    AChave = escritor.ChaveNFe;
    return vero::foundation::RemoverDeclaracaoXML(nfe.SSL().Assinar(escritor.Document().SaveToXml(), "NFe", "infNFe"));
  }

  std::string Chamar(const std::string& AServico, const std::string& AXml) {
    TNFeEnvioWebService& e = nfe.WebServices().EnvioWebService();
    e.XMLEnvio = AXml;
    e.URLEnvio = servidor.URL(AServico);
    e.SoapAction = std::string(cWsdl) + AServico;
    EXPECT_TRUE(e.Executar());
    const auto pedidos = servidor.Pedidos();
    EXPECT_TRUE(!pedidos.empty() && pedidos.back()["valido"].get<bool>()) << pedidos.back()["erro"];
    return e.RetWS;
  }

  std::string Enviar(const std::string& ANota, bool ASincrono) {
    return Chamar("NFeAutorizacao4", std::string("<enviNFe xmlns=\"") + cNS + "\" versao=\"4.00\"><idLote>1</idLote>"
                                         "<indSinc>" + (ASincrono ? "1" : "0") + "</indSinc>" + ANota + "</enviNFe>");
  }
  std::string Consultar(const std::string& AChave) {
    return Chamar("NFeConsultaProtocolo4", std::string("<consSitNFe xmlns=\"") + cNS +
                                               "\" versao=\"4.00\"><tpAmb>2</tpAmb><xServ>CONSULTAR</xServ><chNFe>" +
                                               AChave + "</chNFe></consSitNFe>");
  }
  std::string Recibo(const std::string& ARecibo) {
    return Chamar("NFeRetAutorizacao4", std::string("<consReciNFe xmlns=\"") + cNS +
                                            "\" versao=\"4.00\"><tpAmb>2</tpAmb><nRec>" + ARecibo + "</nRec>"
                                            "</consReciNFe>");
  }
  static std::string Campo(const std::string& AXml, const std::string& ATag) {
    return TextoEntre(AXml, "<" + ATag + ">", "</" + ATag + ">");
  }

  inline static std::atomic<int> fNumero{500};
};

TEST_F(Autorizacao, SynchronousThenQueryThenRepeatedKeyAndNumber) {
  std::string chave;
  const std::string nota = NotaAssinada(chave);
  const std::string ret = Enviar(nota, true);
  EXPECT_EQ(Campo(ret, "cStat"), "104") << ret;
  const std::string prot = TextoEntre(ret, "<protNFe", "</protNFe>");
  EXPECT_EQ(Campo(prot, "cStat"), "100");
  EXPECT_EQ(Campo(prot, "chNFe"), chave);
  const std::string nProt = Campo(prot, "nProt");
  EXPECT_FALSE(nProt.empty());

  const std::string sit = Consultar(chave);
  EXPECT_EQ(Campo(sit, "cStat"), "100");
  EXPECT_EQ(Campo(TextoEntre(sit, "<protNFe", "</protNFe>"), "nProt"), nProt);

  EXPECT_EQ(Campo(TextoEntre(Enviar(nota, true), "<protNFe", "</protNFe>"), "cStat"), "204");
  std::string outraChave;
  const int numero = std::stoi(chave.substr(25, 9));
  const std::string mesmoNumero = NotaAssinada(outraChave, numero, 12345678);
  ASSERT_NE(outraChave, chave);
  EXPECT_EQ(Campo(TextoEntre(Enviar(mesmoNumero, true), "<protNFe", "</protNFe>"), "cStat"), "539");
  EXPECT_EQ(Campo(Consultar(outraChave), "cStat"), "217");
}

TEST_F(Autorizacao, AsynchronousReceiptAndItsFaults) {
  std::string chave;
  const std::string ret = Enviar(NotaAssinada(chave), false);
  EXPECT_EQ(Campo(ret, "cStat"), "103");
  const std::string nRec = Campo(ret, "nRec");
  ASSERT_EQ(nRec.size(), 15u);

  servidor.DefinirFalhas({{"nferetautorizacao4", {{"modo", "sempre105"}}}});
  EXPECT_EQ(Campo(Recibo(nRec), "cStat"), "105");
  servidor.DefinirFalhas(nlohmann::json::object());
  const std::string reci = Recibo(nRec);
  EXPECT_EQ(Campo(reci, "cStat"), "104");
  EXPECT_EQ(Campo(TextoEntre(reci, "<protNFe", "</protNFe>"), "chNFe"), chave);
  EXPECT_EQ(Campo(Recibo("351000000000000"), "cStat"), "106");
}

TEST_F(Autorizacao, ASignatureThatDoesNotHoldAndALateAuthorisation) {
  std::string chave;
  std::string nota = NotaAssinada(chave);
  const size_t p = nota.find("<xNome>");
  nota.insert(p + 7, "X");
  EXPECT_EQ(Campo(TextoEntre(Enviar(nota, true), "<protNFe", "</protNFe>"), "cStat"), "297");

  servidor.DefinirFalhas({{"nfeautorizacao4", {{"modo", "foraDePrazo"}}}});
  EXPECT_EQ(Campo(TextoEntre(Enviar(NotaAssinada(chave), true), "<protNFe", "</protNFe>"), "cStat"), "150");
}

}  // namespace
}  // namespace vero::documents::nfe::testes
