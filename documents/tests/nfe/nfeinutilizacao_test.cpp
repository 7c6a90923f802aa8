// Number voiding: the request, and the service end to end against the
// stand-in, with the processed voiding judged by xmllint and xmlsec1.

#include <gtest/gtest.h>

#include <atomic>
#include <string>

#include "ComponenteNFeTeste.h"
#include "documents/nfe/InutNFe.h"

namespace vero::documents::nfe::testes {
namespace {

// The request's file name takes the Id's digits only when nothing else
// follows them.
TEST(InutNFe, RequestFileNameOnlyFromAnIdOfDigits) {
  TinutNFe inut;
  inut.ID = "ID35240615725000011655001000000001000000002";
  EXPECT_EQ(inut.NomeArquivoPedido(), "35240615725000011655001000000001000000002-ped-inu.xml");
  for (const char* id : {"ID35/../../fora/x", "ID3524061572500001165500100000000100000000/x", "ID"}) {
    inut.ID = id;
    EXPECT_EQ(inut.NomeArquivoPedido(), "-ped-inu.xml") << id;
  }
}

TEST(InutNFe, IdAndYear) {
  // Model 55, series 1, numbers 1 to 2.
  const std::string cFaixa = "55001000000001000000002";
  struct Caso {
    int cUF, ano;
    const char* doc;
    std::string id;
    const char* emitente;
    int anoEscrito;
  };
  for (const Caso& c : {
           Caso{35, 24, "06.157.250/0001-16", "ID352406157250000116" + cFaixa, "<CNPJ>06157250000116</CNPJ>", 24},
           Caso{35, 2024, "06157250000116", "ID352406157250000116" + cFaixa, "<CNPJ>06157250000116</CNPJ>", 24},
           Caso{35, 2000, "06157250000116", "ID350006157250000116" + cFaixa, "<CNPJ>06157250000116</CNPJ>", 2000},
           Caso{51, 24, "123.456.789-09", "ID512400012345678909" + cFaixa, "<CPF>12345678909</CPF>", 24},
           Caso{35, 24, "12345678909", "ID352412345678909" + cFaixa, "<CNPJ>12345678909</CNPJ>", 24},
           Caso{35, 24, "12.ABC.345/01DE-35", "ID352412ABC34501DE35" + cFaixa, "<CNPJ>12ABC34501DE35</CNPJ>", 24},
       }) {
    TinutNFe p;
    p.cUF = c.cUF;
    p.ano = c.ano;
    p.CNPJ = c.doc;
    p.mod = 55;
    p.serie = 1;
    p.nNFIni = 1;
    p.nNFFin = 2;
    p.xJust = "Numeracao pulada por falha";
    p.Versao = "4.00";
    const std::string xml = p.GerarXML();
    EXPECT_EQ(p.ID, c.id) << c.doc;
    EXPECT_NE(xml.find(c.emitente), std::string::npos) << xml;
    EXPECT_NE(xml.find("<ano>" + std::to_string(c.anoEscrito) + "</ano>"), std::string::npos) << xml;
  }
}

class Inutilizacao : public ComponenteNFe {
 protected:
  void SetUp() override {
    ComponenteNFe::SetUp();
    nfe.Configuracoes().Arquivos().SetPathInu(pasta.Path("inu"));
  }
  // A range of its own for each call: the stand-in remembers voided ranges.
  int NovaFaixa() { return fFaixa += 10; }
  inline static std::atomic<int> fFaixa{1000};
};

TEST_F(Inutilizacao, VoidsARangeAndKeepsTheProcessedVoiding) {
  const int ini = NovaFaixa();
  nfe.WebServices().Inutiliza("06.157.250/0001-16", "  Numeracao pulada por falha  ", 26, 55, 1, ini, ini + 1);
  TNFeInutilizacao& s = nfe.WebServices().Inutilizacao();
  EXPECT_EQ(s.cStat, 102);
  EXPECT_EQ(s.xJust(), "Numeracao pulada por falha");
  EXPECT_FALSE(s.nProt.empty());
  const std::string id = s.Id.substr(2);
  EXPECT_EQ(s.NomeArquivo, pasta.Path("inu") + "/" + id + "-procInutNFe.xml");

  const auto pedidos = servidor.Pedidos();
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_TRUE(pedidos[0]["valido"].get<bool>()) << pedidos[0]["erro"];
  EXPECT_NE(Salvo("ped-inu.xml", id).find("<Signature"), std::string::npos);
  EXPECT_NE(Salvo("inu.xml", id).find("<cStat>102</cStat>"), std::string::npos);

  // The processed voiding against its schema, and its signature still holds.
  const std::string proc = vero::testsupport::ReadWholeFile(s.NomeArquivo);
  EXPECT_EQ(proc, s.ProcInutNFe);
  pasta.Write("proc.xml", proc);
  const auto esquema = pasta.Run("xmllint --noout --schema '" + vero::testsupport::PastaSchemasNFe() +
                                 "procInutNFe_v4.00.xsd' proc.xml 2>&1");
  EXPECT_EQ(esquema.exitCode, 0) << pasta.Read("tool-err.txt") << esquema.output;
  const auto assinatura = pasta.Run("xmlsec1 --verify --id-attr:Id infInut --trusted-pem '" +
                                    servidor.ArquivoClientes() + "' proc.xml");
  EXPECT_EQ(assinatura.exitCode, 0) << pasta.Read("tool-err.txt");

  // Read back: the request, its signature and the answer.
  TinutNFe lido;
  ASSERT_TRUE(lido.LerXML(proc));
  EXPECT_EQ(lido.ID, s.Id);
  EXPECT_EQ(lido.Versao, "4.00");
  EXPECT_EQ(lido.nNFIni, ini);
  EXPECT_FALSE(lido.Signature.DigestValue.empty());
  EXPECT_EQ(lido.RetInutNFe.cStat, 102);
  EXPECT_EQ(lido.RetInutNFe.nProt, s.nProt);
}

TEST_F(Inutilizacao, ARangeAlreadyVoidedRaisesButStillSavesTheDocument) {
  const int ini = NovaFaixa();
  nfe.WebServices().Inutiliza("06157250000116", "Numeracao pulada por falha", 26, 55, 1, ini, ini);
  try {
    nfe.WebServices().Inutiliza("06157250000116", "Numeracao pulada por falha", 26, 55, 1, ini, ini);
    ADD_FAILURE() << "no error";
  } catch (const EVozuDFeException& e) {
    EXPECT_EQ(e.Message(), "Rejeicao: Ja existe pedido de Inutilizacao com a mesma faixa de inutilizacao");
  }
  TNFeInutilizacao& s = nfe.WebServices().Inutilizacao();
  EXPECT_EQ(s.cStat, 563);
  EXPECT_NE(vero::testsupport::ReadWholeFile(s.NomeArquivo).find("<cStat>563</cStat>"), std::string::npos);
}

TEST_F(Inutilizacao, ChecksBeforeAnyRequest) {
  struct Caso {
    const char* cnpj;
    const char* just;
    const char* mensagem;
  };
  for (const Caso& c : {Caso{"06.157.250/0001-17", "Numeracao pulada por falha", "CNPJ: 06157250000117, inválido."},
                        Caso{"06157250000116", "   ", "Informar uma Justificativa para Inutilização de numeração da "
                                                      "Nota Fiscal Eletronica"},
                        Caso{"06157250000116", " 14 caracteres ", "A Justificativa para Inutilização de numeração "
                                                                  "da Nota Fiscal Eletronica deve ter no minimo 15 "
                                                                  "caracteres"}}) {
    try {
      nfe.WebServices().Inutiliza(c.cnpj, c.just, 26, 55, 1, 1, 1);
      ADD_FAILURE() << c.mensagem;
    } catch (const EVozuDFeException& e) {
      EXPECT_EQ(e.Message(), c.mensagem);
    }
  }
  EXPECT_TRUE(servidor.Pedidos().empty());
  // Fifteen characters are enough.
  nfe.WebServices().Inutilizacao().SetxJust("15 caracteres!!");
  EXPECT_EQ(nfe.WebServices().Inutilizacao().xJust(), "15 caracteres!!");
  nfe.WebServices().Inutilizacao().mod = 59;
  EXPECT_THROW(nfe.WebServices().Inutilizacao().Executar(), EVozuNFeException);
}

TEST_F(Inutilizacao, ASignatureThatDoesNotHoldGetsRejection297) {
  // The signed text is altered after signing.
  nfe.SetOnAntesDeAssinar([this](std::string& AXML, const std::string&, const std::string&, const std::string&,
                                 const std::string&, const std::string&) {
    TVozuNFe outra;
    Configurar(outra, servidor.TabelaServicos());
    std::string assinado = outra.SSL().Assinar(AXML, "inutNFe", "infInut");
    const size_t p = assinado.find("<nNFFin>");
    assinado.replace(p, 9, "<nNFFin>9");
    AXML = assinado;
  });
  const int ini = NovaFaixa();
  try {
    nfe.WebServices().Inutiliza("06157250000116", "Numeracao pulada por falha", 26, 55, 1, ini, ini);
    ADD_FAILURE() << "no error";
  } catch (const EVozuDFeException& e) {
    EXPECT_EQ(e.Message(), "Rejeicao: Assinatura difere do calculado");
  }
  EXPECT_EQ(nfe.WebServices().Inutilizacao().cStat, 297);
}

}  // namespace
}  // namespace vero::documents::nfe::testes
