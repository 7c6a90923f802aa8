// The Thema provider through the factory for a Thema city, against the
// stand-in's WSDL-driven rows of its three services (São Leopoldo's
// descriptions; every message judged by the ABRASF 1.00 schema, the "id"
// signatures by xmlsec1): the batch sent to the limited operation or the
// full one by the number of notes, its own synchronous batch and the notes
// returned for it, queries and cancellation, the cancellation part of a
// returned note and the operation-nature texts.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/Thema/ThemaProvider.h"
#include "documents/tests/nfse/ComponenteNFSeTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/SysUtils.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::nfse::testes {
namespace {

// The path ends in a slash because SetUp appends the schema file names to it directly.
const std::string kABRASF =
    std::string(VERO_TESTDATA_DIR) + "/xsd-nfse-municipal/akretion+nfselib/schemas/NFSe/ABRASF/";

// Gives each test a component configured for the Thema city, with its own services file, schemas
// and notes folder, and a cleared server log. Notas fills the batch, the provider sends it, and
// Pedidos reads what the server recorded about it.
class ProvedorThema : public ::testing::Test {
 protected:
  void SetUp() override {
    // The server is one instance shared by all tests, so its state is reset and its request log
    // deleted. Without that, the request counts and positions checked below would include earlier
    // tests.
    servidor.Reiniciar();
    pastaServidor = servidor.Pasta().string();
    for (const char* arq : {"nfse_wsdl.jsonl", "nfse_wsdl_falhas.json"})
      std::filesystem::remove(pastaServidor + "/" + arq);
    // São Leopoldo, its three services at the stand-in's rows.
    std::ofstream ini(pasta.Path("servicos.ini"));
    // The section named by the city code ties the city to its provider and addresses. Only the
    // reception address depends on eco; queries and cancellation keep their usual routes.
    ini << "[Thema]\nVersao=1.00\n\n[4318705]\nNome=Sao Leopoldo\nUF=RS\nProvedor=Thema\n"
        << "ProRecepcionar=" << servidor.URLNFSe(eco ? "servico" : "wsdl/thema_remessa") << "\n";
    for (const char* s : {"ConsultarSituacao", "ConsultarLote", "ConsultarNFSeRps", "ConsultarNFSe"})
      ini << "Pro" << s << "=" << servidor.URLNFSe("wsdl/thema_consulta") << "\n";
    ini << "ProCancelarNFSe=" << servidor.URLNFSe("wsdl/thema_cancelamento") << "\n";
    // Closing flushes the text to disk before the component is given the file.
    ini.close();
    PrepararComponenteNFSe(nfse, pasta.Path("servicos.ini"), pasta.Path("notas"), servidor.ArquivoAC(), false);
    // The provider's own check before sending: its "nfse.xsd" is the
    // ABRASF 1.00 schema.
    const std::string xsd = pasta.Path("Schemas/Thema/1.00");
    std::filesystem::create_directories(xsd);
    for (const char* f : {"nfse.xsd", "xmldsig-core-schema20020212.xsd"})
      std::filesystem::copy_file(kABRASF + f, xsd + "/" + f);
    nfse.Configuracoes().Arquivos().SetPathSchemas(pasta.Path("Schemas") + "/");
    // The city code selects the provider, so it is set after the services file is in place and
    // before Provider() is asked for.
    nfse.Configuracoes().Geral().SetCodigoMunicipio(4318705);
    // The cast gives null if the city resolves to some other provider class. The fatal assertion
    // then keeps the test body from running with a null pointer.
    provedor = dynamic_cast<TVozuNFSeProviderThema*>(nfse.Provider());
    ASSERT_NE(provedor, nullptr);
  }
  // Replaces the whole batch rather than adding to it, so the count is exact even when called in a
  // loop. RPS numbers start at 101: Notas(4) gives 101 to 104.
  void Notas(int quantas) {
    nfse.NotasFiscais().Clear();
    for (int i = 0; i < quantas; ++i) {
      TNFSe& n = nfse.NotasFiscais().New().NFSe();
      PreencherRpsComponente(n, std::to_string(101 + i));
      // The schema takes Thema's codes of the nature.
      n.NaturezaOperacao = TnfseNaturezaOperacao::no50;
    }
  }
  // Parses the server's log, one JSON object per line, in the order in which requests arrived. It
  // reads the file anew at each call, and a log that does not exist yet gives an empty list, which
  // is how a test sees that nothing was sent.
  std::vector<nlohmann::json> Pedidos() const {
    std::vector<nlohmann::json> r;
    std::ifstream f(pastaServidor + "/nfse_wsdl.jsonl");
    for (std::string linha; std::getline(f, linha);)
      if (!linha.empty()) r.push_back(nlohmann::json::parse(linha));
    return r;
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-nfse-thema"};
  std::string pastaServidor;
  // Declared after pasta, so it is destroyed before the sandbox whose paths it was given.
  TVozuNFSeX nfse;
  // Borrowed from nfse, which hands it out; the fixture must not delete it.
  TVozuNFSeProviderThema* provedor = nullptr;
  bool eco = false;
};

// The emission at the stand-in's echo route, which answers what the test
// sets.
class ProvedorThemaEco : public ProvedorThema {
 protected:
  // Set in the constructor because googletest runs SetUp after construction, and SetUp is where
  // the flag chooses the reception address.
  ProvedorThemaEco() { eco = true; }
};

// Runs the life of a batch in order: send, ask its status, fetch it, query a note by RPS and by
// number, then cancel it. The log is then checked against those six calls.
TEST_F(ProvedorThema, EmiteConsultaECancelaPelosServicosDaCidade) {
  // Four notes are one more than the limited operation takes, so the batch must go to
  // recepcionarLoteRps.
  Notas(4);
  TWebServices& ws = nfse.WebService();
  ws.Emite.Lote = "15";
  provedor->Emite();
  ASSERT_TRUE(ws.Emite.Sucesso) << ErrosDaRespostaNFSe(ws.Emite);
  // The test sets no mode, so this shows that the provider settles on the asynchronous batch by
  // itself.
  EXPECT_EQ(ws.Emite.ModoEnvio, TmodoEnvio::meLoteAssincrono);
  EXPECT_EQ(ws.Emite.Protocolo, "TN202612290001");

  // The protocol from the sending is what ties both batch queries to it.
  ws.ConsultaSituacao.Protocolo = ws.Emite.Protocolo;
  provedor->ConsultaSituacao();
  ASSERT_TRUE(ws.ConsultaSituacao.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaSituacao);
  EXPECT_EQ(ws.ConsultaSituacao.Situacao, "4");

  ws.ConsultaLoteRps.Protocolo = ws.Emite.Protocolo;
  provedor->ConsultaLoteRps();
  ASSERT_TRUE(ws.ConsultaLoteRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaLoteRps);
  // The reply carries two notes although four were sent; the second belongs to RPS 102.
  ASSERT_EQ(ws.ConsultaLoteRps.Resumos().Count(), 2);
  EXPECT_EQ(ws.ConsultaLoteRps.Resumos()[1]->NumeroRps, "102");

  // A returned note with Thema's cancellation part.
  ws.ConsultaNFSeporRps.NumRPS = "101";
  ws.ConsultaNFSeporRps.Serie = "A1";
  provedor->ConsultaNFSeporRps();
  ASSERT_TRUE(ws.ConsultaNFSeporRps.Sucesso) << ErrosDaRespostaNFSe(ws.ConsultaNFSeporRps);
  EXPECT_EQ(ws.ConsultaNFSeporRps.DescSituacao, "Nota Cancelada");
  EXPECT_TRUE(ws.ConsultaNFSeporRps.SucessoCanc);
  // In this mask "mm" is the month and "nn" the minutes.
  EXPECT_EQ(vero::rtl::FormatDateTime("yyyy-mm-dd hh:nn", ws.ConsultaNFSeporRps.DataCanc), "2026-12-30 11:00");

  TNFSeConsultaNFSeResponse& q = ws.ConsultaNFSe;
  // Clearing has to come before the filter is filled, or it would wipe the query it prepares.
  q.Clear();
  q.InfConsultaNFSe().tpConsulta = TtpConsulta::tcPorNumero;
  q.InfConsultaNFSe().NumeroIniNFSe = "401";
  provedor->ConsultaNFSe();
  ASSERT_TRUE(q.Sucesso) << ErrosDaRespostaNFSe(q);
  EXPECT_EQ(q.NumeroNota, "401");
  EXPECT_EQ(q.DescSituacao, "Nota Cancelada");

  ws.CancelaNFSe.InfCancelamento().NumeroNFSe = "401";
  ws.CancelaNFSe.InfCancelamento().CodCancelamento = "1";
  provedor->CancelaNFSe();
  ASSERT_TRUE(ws.CancelaNFSe.Sucesso) << ErrosDaRespostaNFSe(ws.CancelaNFSe);
  EXPECT_TRUE(ws.CancelaNFSe.SucessoCanc);
  EXPECT_EQ(ws.CancelaNFSe.DescSituacao, "Nota Cancelada");

  // Read once after all the calls, so that entry i belongs to operacoes[i]. The size is asserted
  // first because the loop uses the index on both arrays.
  const auto pedidos = Pedidos();
  ASSERT_EQ(pedidos.size(), 6u);
  const char* operacoes[] = {"recepcionarLoteRps", "consultarSituacaoLoteRps", "consultarLoteRps",
                             "consultarNfsePorRps", "consultarNfse", "cancelarNfse"};
  for (size_t i = 0; i < pedidos.size(); ++i) {
    SCOPED_TRACE(operacoes[i]);
    const auto& p = pedidos[i];
    EXPECT_EQ(p["recusa"], "");
    EXPECT_EQ(p["operacao"], operacoes[i]);
    EXPECT_EQ(p["soapaction"], std::string("urn:") + operacoes[i]);
    // The element is recorded with its namespace in braces, so this checks Thema's namespace as
    // well as the operation's name.
    EXPECT_EQ(p["elemento"], "{" + std::string(kNameSpaceThema) + "}" + operacoes[i]);
    ASSERT_EQ(p["partes"].size(), 1u);
    EXPECT_EQ(p["partes"][0]["nome"], "xml");
    EXPECT_EQ(p["partes"][0]["valido"], true) << p["partes"][0]["erro_xsd"];
    // No header travels.
    EXPECT_EQ(p["corpo"].get<std::string>().find("cabecalho"), std::string::npos);
  }
  // The batch (with each RPS) and the cancellation are signed, and verify.
  EXPECT_EQ(pedidos[0]["partes"][0]["assinado"], true) << pedidos[0]["partes"][0]["erro_assinatura"];
  EXPECT_EQ(pedidos[5]["partes"][0]["assinado"], true) << pedidos[5]["partes"][0]["erro_assinatura"];
  const std::string lote = pedidos[0]["partes"][0]["xml"];
  // Counts closing tags to get one signature for each of the four RPS plus one for the batch, five
  // in all.
  size_t assinaturas = 0;
  for (size_t k = lote.find("</Signature>"); k != std::string::npos; k = lote.find("</Signature>", k + 1))
    ++assinaturas;
  EXPECT_EQ(assinaturas, 5u) << lote;
}

// Three notes or fewer go to the limited operation, more to the full one,
// in both batch modes.
TEST_F(ProvedorThema, OperacaoLimitadaAteTresNotas) {
  // The protocol shows independently which operation answered: the limited one replies with a "TL"
  // number, the full one with a "TN" number.
  struct TCaso {
    int notas;
    TmodoEnvio modo;
    const char* operacao;
    const char* protocolo;
  };
  // Three and four notes are the two sides of the limit, and both are tried in each mode; a single
  // note covers the low end.
  const TCaso casos[] = {
      {1, TmodoEnvio::meLoteAssincrono, "recepcionarLoteRpsLimitado", "TL202612290001"},
      {3, TmodoEnvio::meLoteAssincrono, "recepcionarLoteRpsLimitado", "TL202612290001"},
      {4, TmodoEnvio::meLoteAssincrono, "recepcionarLoteRps", "TN202612290001"},
      {3, TmodoEnvio::meLoteSincrono, "recepcionarLoteRpsLimitado", "TL202612290001"},
      {4, TmodoEnvio::meLoteSincrono, "recepcionarLoteRps", "TN202612290001"},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(std::to_string(c.notas) + " " + c.operacao);
    Notas(c.notas);
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.ModoEnvio = c.modo;
    e.Lote = "15";
    provedor->Emite();
    EXPECT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
    EXPECT_EQ(e.Protocolo, c.protocolo);
    // The newest log entry belongs to the batch just sent. It is copied out, so it stays valid
    // after the temporary list is gone.
    const auto p = Pedidos().back();
    EXPECT_EQ(p["recusa"], "");
    EXPECT_EQ(p["operacao"], c.operacao);
    EXPECT_EQ(p["soapaction"], std::string("urn:") + c.operacao);
  }
}

// The synchronous batch: Thema's own, without version attribute, its id
// attribute, each RPS signed inside; the returned notes land in theirs.
TEST_F(ProvedorThema, LoteSincronoProprioEAsNotasDevolvidas) {
  Notas(2);
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  e.ModoEnvio = TmodoEnvio::meLoteSincrono;
  e.Lote = "15";
  provedor->Emite();
  ASSERT_TRUE(e.Sucesso) << ErrosDaRespostaNFSe(e);
  const auto p = Pedidos().back();
  ASSERT_EQ(p["recusa"], "") << p["recusa"];
  const std::string lote = p["partes"][0]["xml"];
  // Searching backwards from position 0 can only match at the start, so the comparison with 0 is a
  // prefix test. The long literal also fixes the order of the elements and shows that no version
  // attribute stands among them.
  EXPECT_EQ(lote.rfind("<EnviarLoteRpsEnvio xmlns=\"" + std::string(kNameSpaceABRASFv1) +
                           "\"><LoteRps id=\"Lote_15\"><NumeroLote>15</NumeroLote><Cnpj>11222333000181</Cnpj>"
                           "<InscricaoMunicipal>12345</InscricaoMunicipal><QuantidadeRps>2</QuantidadeRps>"
                           "<ListaRps><Rps>",
                       0),
            0u)
      << lote;
  EXPECT_EQ(p["partes"][0]["assinado"], true) << p["partes"][0]["erro_assinatura"];
  EXPECT_EQ(e.Protocolo, "TL202612290001");
  // Notes are matched by position: the first takes the returned number 401, the second 402.
  // Confirmada and the stored XML show that the reply reached each note, not only the batch
  // response.
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    TNotaFiscal& n = nfse.NotasFiscais().Items(i);
    EXPECT_TRUE(n.Confirmada);
    EXPECT_NE(n.XmlNfse.find("<Numero>" + std::to_string(401 + i) + "</Numero>"), std::string::npos) << n.XmlNfse;
  }
}

// Three batches that must be stopped before anything is sent: one without a number, one without
// notes and one above the maximum.
TEST_F(ProvedorThema, LoteSincronoSemNumeroSemNotasOuAlemDoMaximo) {
  TNFSeEmiteResponse& e = nfse.WebService().Emite;
  Notas(1);
  e.ModoEnvio = TmodoEnvio::meLoteSincrono;
  e.Lote = "";
  provedor->Emite();
  // No "X111": the batch is built, and only the schema refuses its empty
  // number before anything is sent.
  const std::string erros = ErrosDaRespostaNFSe(e);
  EXPECT_EQ(erros.rfind("X800 Erro de Validação: ", 0), 0u) << erros;
  EXPECT_NE(erros.find("NumeroLote': '' is not a valid value"), std::string::npos) << erros;
  EXPECT_NE(e.XmlEnvio().find("<LoteRps id=\"Lote_\"><NumeroLote></NumeroLote>"), std::string::npos) << e.XmlEnvio();
  // Keeps the count of requests so that the last line can show that the two later attempts sent
  // nothing either.
  const size_t enviados = Pedidos().size();
  EXPECT_EQ(enviados, 0u);

  nfse.NotasFiscais().Clear();
  e.ModoEnvio = TmodoEnvio::meLoteSincrono;
  provedor->Emite();
  // The exact match also shows that the schema error of the previous attempt is no longer in the
  // response.
  EXPECT_EQ(ErrosDaRespostaNFSe(e), "X002 Nenhum RPS adicionado ao componente.\n");

  // One above the limit of 50, the smallest batch that is refused for its size.
  Notas(51);
  e.ModoEnvio = TmodoEnvio::meLoteSincrono;
  provedor->Emite();
  EXPECT_EQ(ErrosDaRespostaNFSe(e),
            "X003 Conjunto de RPS transmitidos (máximo de 50 RPS) excedido. Quantidade atual: 51\n");
  EXPECT_EQ(Pedidos().size(), enviados);
}

// The synchronous replies the own reading meets.
TEST_F(ProvedorThemaEco, RespostasDoLoteSincrono) {
  const std::string ns = " xmlns=\"" + std::string(kNameSpaceABRASFv1) + "\"";
  // The correction text is filled in, yet the expected errors show only code and message.
  const std::string erro = "<MensagemRetorno><Codigo>E10</Codigo><Mensagem>RPS ja informado</Mensagem>"
                           "<Correcao>Outro</Correcao></MensagemRetorno>";
  struct TCaso {
    const char* nome;
    std::string resposta;
    std::string erros;
  };
  // Message lists do not end the reading: the check for the list of notes still adds its own error
  // after them. X202 stands for a missing ListaNfse, X203 for one that is present but empty. A
  // message found in both lists is kept twice.
  const TCaso casos[] = {
      {"empty list", "<EnviarLoteRpsResposta" + ns + "><Protocolo>1</Protocolo><ListaNfse/></EnviarLoteRpsResposta>",
       "X203 Não foi retornado nenhuma NFSe.\n"},
      {"no list", "<EnviarLoteRpsResposta" + ns + "><Protocolo>1</Protocolo></EnviarLoteRpsResposta>",
       "X202 Lista de NFSe não encontrada! (ListaNfse)\n"},
      // The batch's list alone is read once.
      {"batch messages", "<EnviarLoteRpsResposta" + ns + "><ListaMensagemRetornoLote>" + erro +
                             "</ListaMensagemRetornoLote></EnviarLoteRpsResposta>",
       "E10 RPS ja informado\nX202 Lista de NFSe não encontrada! (ListaNfse)\n"},
      {"both lists", "<EnviarLoteRpsResposta" + ns + "><ListaMensagemRetorno>" + erro +
                         "</ListaMensagemRetorno><ListaMensagemRetornoLote>" + erro +
                         "</ListaMensagemRetornoLote><ListaNfse/></EnviarLoteRpsResposta>",
       "E10 RPS ja informado\nE10 RPS ja informado\nX203 Não foi retornado nenhuma NFSe.\n"},
  };
  for (const TCaso& c : casos) {
    SCOPED_TRACE(c.nome);
    // The reply travels as escaped text inside the return element, so its angle brackets become
    // entities. Ampersands need no replacing, as the replies above contain none. The wrapper names
    // the limited operation because a single note is sent.
    servidor.DefinirRespostaNFSe(200,
                                 "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>"
                                 "<r:recepcionarLoteRpsLimitadoResponse xmlns:r=\"" +
                                     std::string(kNameSpaceThema) + "\"><r:return>" +
                                     vero::rtl::StringReplace(vero::rtl::StringReplace(c.resposta, "<", "&lt;", vero::rtl::rfReplaceAll), ">",
                                                              "&gt;", vero::rtl::rfReplaceAll) +
                                     "</r:return></r:recepcionarLoteRpsLimitadoResponse></soap:Body></soap:Envelope>");
    Notas(1);
    TNFSeEmiteResponse& e = nfse.WebService().Emite;
    e.ModoEnvio = TmodoEnvio::meLoteSincrono;
    e.Lote = "15";
    provedor->Emite();
    EXPECT_EQ(ErrosDaRespostaNFSe(e), c.erros);
    EXPECT_FALSE(e.Sucesso);
  }
}

// A code with no wording of its own still gets its number and dash, as in "5.9 - ", with the
// trailing space kept.
TEST_F(ProvedorThema, DescricoesDaNaturezaDaOperacao) {
  using N = TnfseNaturezaOperacao;
  EXPECT_EQ(provedor->NaturezaOperacaoDescricao(N::no59), "5.9 - ");
  EXPECT_EQ(provedor->NaturezaOperacaoDescricao(N::no66), "6.6 - Imune");
  EXPECT_EQ(provedor->NaturezaOperacaoDescricao(N::no78), "7.8 - ");
  EXPECT_EQ(provedor->NaturezaOperacaoDescricao(N::no54),
            "5.4 - Imposto devido ao municipio, com obrigação de retenção na fonte, tributado de acordo com o "
            "Regime único Arrec.");
  // The values without a Thema text keep the base's.
  TVozuNFSeX outro;
  // Built on the general ABRASF v1 class with Thema's definition, so the two providers differ in
  // class but share their settings. The component is declared first and therefore outlives the
  // provider made for it.
  auto base = TVozuNFSeXProvider::Criar<TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv1, kDefinicaoThema>>(&outro);
  // Comparing with the base, rather than with fixed texts, keeps this check valid if the shared
  // wording changes.
  for (N n : {N::no1, N::no81, N::no101})
    EXPECT_EQ(provedor->NaturezaOperacaoDescricao(n), base->NaturezaOperacaoDescricao(n)) << static_cast<int>(n);
}

}  // namespace
}  // namespace vero::documents::nfse::testes
