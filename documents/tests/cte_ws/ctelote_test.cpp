// The lot of layout 3.00 with its result fetched through repeats, the
// receipt query, the number voiding and the distribution, end to end
// against the stand-in; waits are recorded, never slept.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ComponenteCTeWS.h"
#include "documents/core/xml/VozuDFeException.h"

namespace vero::documents::cte::testes {
namespace {

// Fixture of the lot tests. Its SetUp swaps the wait callback of the receipt service for one that
// stores the asked time, so a test can check how many waits happened and in which order without
// any real time passing.
class Lote : public ComponenteCTeWS {
 protected:
  // The base SetUp goes first, so servicos is touched only after the base fixture has done its
  // part.
  void SetUp() override {
    ComponenteCTeWS::SetUp();
    servicos->Retorno->Aguardar = [this](uint32_t AMs) { esperas.push_back(AMs); };
  }
  // Version and schema folder are switched together: a 3.00 document checked against the folder of
  // another layout would be judged by the wrong rules.
  void Layout300() {
    cte.Configuracoes().Geral().SetVersaoDF(TVersaoCTe::ve300);
    cte.Configuracoes().Arquivos().SetPathSchemas(kXsdCTe300);
  }
  std::vector<uint32_t> esperas;
};

TEST_F(Lote, Layout300LotIsFollowedByItsResultAfterRepeats) {
  Layout300();
  auto& ws = cte.Configuracoes().WebServices();
  ws.SetAguardarConsultaRet(250);
  ws.SetIntervaloTentativas(1500);
  // Two answers of still processing, then the normal one. That gives three queries in all: the
  // first, plus one repeat for each busy answer.
  servidor.DefinirFalhas({{"cteretrecepcao", {{"modo", "processando"}, {"vezes", 2}}}});
  Conhecimento& c = Carregar("rodoviario.ini", Numero());
  c.CTe().infCte.versao = 3.00;
  std::vector<TStatusCTe> mudancas;
  cte.OnStatusChange = [&](vero::rtl::TComponent*) { mudancas.push_back(cte.Status()); };

  ASSERT_TRUE(cte.Enviar("11", false, false)) << servicos->Msg();

  const auto lote = Pedidos("cterecepcao");
  ASSERT_EQ(lote.size(), 1u);
  EXPECT_TRUE(lote[0]["valido"].get<bool>()) << lote[0]["erro"];
  EXPECT_TRUE(lote[0]["cabecalho_ok"].get<bool>()) << lote[0].value("cabecalho", nlohmann::json());
  EXPECT_EQ(lote[0]["assinaturas"], nlohmann::json::array({true}));
  const auto consultas = Pedidos("cteretrecepcao");
  ASSERT_EQ(consultas.size(), 3u);
  for (const auto& p : consultas) {
    EXPECT_TRUE(p["valido"].get<bool>()) << p["erro"];
    EXPECT_TRUE(p["cabecalho_ok"].get<bool>());
  }
  // One wait of 250 comes before the first query, then 1500 before each of the two repeats, hence
  // {250, 1500, 1500}.
  EXPECT_EQ(esperas, (std::vector<uint32_t>{250, 1500, 1500}));
  // The three queries share a single stCTeRetRecepcao: repeats stay inside one run of the service,
  // and idle is reported only between the services and at the end.
  EXPECT_EQ(mudancas, (std::vector<TStatusCTe>{TStatusCTe::stCTeRecepcao, TStatusCTe::stCTeOcioso,
                                                TStatusCTe::stCTeRetRecepcao, TStatusCTe::stCTeOcioso}));

  const std::string recibo = servicos->Enviar->Recibo();
  EXPECT_FALSE(recibo.empty());
  EXPECT_EQ(c.CTe().procCTe.cStat, 100);
  EXPECT_EQ(servicos->Retorno->ChaveCTe, c.NumID());
  EXPECT_EQ(servicos->Retorno->Protocolo, c.CTe().procCTe.nProt);
  // Xmllint and Xmlsec are compared with an empty string, so that their complaint shows up in the
  // failure output.
  EXPECT_EQ(Xmllint(c.XMLOriginal(), kXsdCTe300 + "procCTe_v3.00.xsd"), "");
  // Lot files are named after the lot number, 11, and query files after the receipt, so the
  // receipt has to be read first.
  for (const std::string& nome : {std::string("11-env-lot.xml"), std::string("11-rec.xml"), recibo + "-ped-rec.xml",
                                  recibo + "-pro-rec.xml"})
    EXPECT_TRUE(ExisteSalvo(nome)) << nome;
}

TEST_F(Lote, StillProcessingAfterTheLastRepeatIsFalse) {
  Layout300();
  // Tentativas counts the repeats, not the queries: 2 gives 1 + 2 = 3 requests. The waits are not
  // set here, so 0 and 1000 are what the configuration already holds.
  cte.Configuracoes().WebServices().SetTentativas(2);
  servidor.DefinirFalhas({{"cteretrecepcao", {{"modo", "processando"}, {"vezes", 99}}}});
  EXPECT_FALSE(servicos->RetornoLote("351000000000001"));
  EXPECT_EQ(Pedidos("cteretrecepcao").size(), 3u);
  EXPECT_EQ(esperas, (std::vector<uint32_t>{0, 1000, 1000}));
  EXPECT_EQ(servicos->Msg(), "Lote em processamento");
  EXPECT_EQ(cte.Status(), TStatusCTe::stCTeOcioso);
}

TEST_F(Lote, ReceiptQueryOfAnUnknownReceiptReportsTheAuthority) {
  Layout300();
  // Unlike a lot in process, status 106 is final: one request, no repeat, and false with the
  // reason in Msg.
  EXPECT_FALSE(servicos->Recibo("351000000000002"));
  EXPECT_EQ(servicos->Recibo_->cStat, 106);
  EXPECT_EQ(servicos->Msg(), "Lote nao localizado");
  const auto pedidos = Pedidos("cteretrecepcao");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_TRUE(pedidos[0]["valido"].get<bool>()) << pedidos[0]["erro"];
}

// ---- number voiding ----

using Inutilizacao = ComponenteCTeWS;

TEST_F(Inutilizacao, Layout300VoidsSignedAndSavesTheProcessedVoiding) {
  cte.Configuracoes().Geral().SetVersaoDF(TVersaoCTe::ve300);
  ASSERT_TRUE(servicos->Inutiliza("06.157.250/0001-16", "Numeracao pulada por falha do sistema", 26, 57, 1,
                                  Numero(), 999999));
  TCTeInutilizacao& inu = *servicos->Inutilizacao;
  EXPECT_EQ(inu.cStat, 102);
  EXPECT_FALSE(inu.Protocolo.empty());
  const auto pedidos = Pedidos("cteinutilizacao");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_TRUE(pedidos[0]["valido"].get<bool>()) << pedidos[0]["erro"];
  EXPECT_EQ(pedidos[0]["assinaturas"], nlohmann::json::array({true}));
  EXPECT_EQ(Xmlsec(inu.DadosMsg, "infInut"), "");
  EXPECT_EQ(Xmllint(inu.DadosMsg, kXsdCTe300 + "inutCTe_v3.00.xsd"), "");
  // The processed voiding keeps the root its readers expect, as written.
  EXPECT_EQ(inu.XML_ProcInutCTe.rfind(std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><ProcInutCTe versao=\"3.00\" "
                                                  "xmlns=\"") + cNS + "\"><inutCTe ",
                                      0),
            0u);
  EXPECT_NE(inu.XML_ProcInutCTe.find("<cStat>102</cStat>"), std::string::npos);
  EXPECT_EQ(vero::testsupport::ReadWholeFile(inu.NomeArquivo), inu.XML_ProcInutCTe);
}

// One refused voiding. With v4 true the fixture's own layout stays, otherwise the test switches to
// 3.00; texto is the whole message, compared exactly.
struct Recusa {
  const char* cnpj;
  const char* justificativa;
  bool v4;
  const char* texto;
};

class InutilizacaoRecusada : public ComponenteCTeWS, public ::testing::WithParamInterface<Recusa> {};

TEST_P(InutilizacaoRecusada, NothingIsSent) {
  if (!GetParam().v4) cte.Configuracoes().Geral().SetVersaoDF(TVersaoCTe::ve300);
  try {
    servicos->Inutiliza(GetParam().cnpj, GetParam().justificativa, 26, 57, 1, 5, 6);
    ADD_FAILURE() << "no error";
  } catch (const EVozuDFeException& e) {
    EXPECT_EQ(e.Message(), GetParam().texto);
  }
  EXPECT_TRUE(servidor.Pedidos().empty());
}

// In the first case the layout alone refuses. The second CNPJ differs from the accepted one in its
// last digit, 17 for 16, and is quoted without punctuation. Three blanks count as no
// justification. The last has 15 characters with its outer blanks but 13 without, so the length is
// taken after trimming.
INSTANTIATE_TEST_SUITE_P(
    Casos, InutilizacaoRecusada,
    ::testing::Values(
        Recusa{"06157250000116", "Justificativa valida", true,
               "A partir da versão 4.00 o serviço de Inutilizadação foi descontinuado."},
        Recusa{"06.157.250/0001-17", "Justificativa valida", false, "CNPJ: 06157250000117, inválido."},
        Recusa{"06157250000116", "   ", false,
               "Informar uma Justificativa para Inutilização de numeração do Conhecimento Eletronico"},
        Recusa{"06157250000116", " 14 caracteres ", false,
               "A Justificativa para Inutilização de numeração do Conhecimento Eletronico deve ter no minimo 15 "
               "caracteres"}));

TEST_F(Inutilizacao, JustificationOfFifteenCharactersIsKeptTrimmed) {
  TCTeInutilizacao& inu = *servicos->Inutilizacao;
  // 18 characters with the blanks, 15 once trimmed: just the minimum.
  inu.SetJustificativa("  justificativa15 ");
  EXPECT_EQ(inu.Justificativa(), "justificativa15");
  // Sixteen with the blanks, fourteen without.
  EXPECT_THROW(inu.SetJustificativa(" justificativa1 "), EVozuDFeException);
  // A refused value leaves the earlier one in place.
  EXPECT_EQ(inu.Justificativa(), "justificativa15");
}

// ---- distribution ----

using Distribuicao = ComponenteCTeWS;

TEST_F(Distribuicao, DocumentsAndEventsAreNamedListedAndSaved) {
  ASSERT_TRUE(servicos->DistribuicaoDFe(35, vero::testsupport::cCNPJClienteSefaz, "0", "", "")) << servicos->Msg();
  TDistribuicaoDFe& dist = *servicos->DistribuicaoDFe_;
  EXPECT_EQ(dist.retDistDFeInt->cStat, 138);
  const std::string chave = "35261206157250000116570010000000071000000070";
  // A document is named by its key, an event by its type, the key and 001, with 110111 standing
  // for a cancellation.
  EXPECT_EQ(dist.ListaArqs, (std::vector<std::string>{chave + "-cte.xml", "110111" + chave + "001-procEventoCTe.xml"}));
  EXPECT_NE(Salvo(chave + "-cte.xml").find("<cteProc"), std::string::npos);
  EXPECT_NE(Salvo("110111" + chave + "001-procEventoCTe.xml").find("<procEventoCTe"), std::string::npos);
  const auto pedidos = Pedidos("ctedistribuicaodfe");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_TRUE(pedidos[0]["valido"].get<bool>()) << pedidos[0]["erro"];
  EXPECT_EQ(pedidos[0]["elemento"], "cteDistDFeInteresse");
  EXPECT_EQ(pedidos[0]["embrulho"], "cteDadosMsg");
  EXPECT_TRUE(pedidos[0]["cabecalho_ok"].get<bool>());

  // Past the last NSU: nothing found is still an answer.
  ASSERT_TRUE(servicos->DistribuicaoDFe(35, vero::testsupport::cCNPJClienteSefaz, "3", "", ""));
  EXPECT_EQ(dist.retDistDFeInt->cStat, 137);
  // The same service object ran both queries, so the two names of the first one must be gone.
  EXPECT_TRUE(dist.ListaArqs.empty());
}

}  // namespace
}  // namespace vero::documents::cte::testes
