// Sending CT-e to the authority, querying them and registering their
// events, end to end against the stand-in; what is sent is judged with
// xmlsec1, xmllint and gunzip.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ComponenteCTeWS.h"
#include "documents/core/dfe/ChaveAcesso.h"
#include "documents/core/xml/VozuDFeException.h"

namespace vero::documents::cte::testes {
namespace {

using Recepcao = ComponenteCTeWS;
using VozuDFeConversao::TVozuTipoEvento;

// Follows one document through the whole send: DadosMsg is what leaves, MsgUnZip the signed text
// behind it, and XMLOriginal ends up as the processed document once the protocol is merged.
TEST_F(Recepcao, Layout400SendsOneDocumentCompressedAndMergesItsProtocol) {
  Conhecimento& c = Carregar("rodoviario.ini", Numero());
  // Asked as a lot, sent synchronously all the same.
  ASSERT_TRUE(cte.Enviar("7", false, false));
  TCTeRecepcao& envio = *servicos->Enviar;
  EXPECT_TRUE(envio.Sincrono);

  const auto pedidos = Pedidos("cterecepcaosincv4");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_TRUE(pedidos[0]["valido"].get<bool>()) << pedidos[0]["erro"];
  EXPECT_EQ(pedidos[0]["assinaturas"], nlohmann::json::array({true}));
  EXPECT_TRUE(pedidos[0]["cabecalho_ok"].get<bool>());
  bool acao = false;
  for (const auto& h : pedidos[0]["cabecalhos"])
    acao = acao || h.get<std::string>().find("CTeRecepcaoSincV4/cteRecepcao") != std::string::npos;
  EXPECT_TRUE(acao) << pedidos[0]["cabecalhos"];

  // What went out inflates to the signed document kept aside.
  pasta.Write("corpo.b64", envio.DadosMsg);
  // The body is base64 over gzip. Outside tools undo it, so the comparison does not lean on the
  // component's own compression; the signature is then checked on MsgUnZip, as a packed text has
  // no XML to verify.
  const auto inflado = pasta.Run("base64 -d corpo.b64 | gunzip");
  ASSERT_EQ(inflado.exitCode, 0);
  EXPECT_EQ(inflado.output, envio.MsgUnZip);
  EXPECT_EQ(Xmlsec(envio.MsgUnZip, "infCte"), "");

  EXPECT_EQ(c.CTe().procCTe.cStat, 100);
  EXPECT_FALSE(c.CTe().procCTe.nProt.empty());
  EXPECT_EQ(envio.Protocolo, c.CTe().procCTe.nProt);
  EXPECT_EQ(Xmllint(c.XMLOriginal(), kXsdCTe400 + "procCTe_v4.00.xsd"), "");
  EXPECT_TRUE(ExisteSalvo("7-env-lot.xml"));
  EXPECT_TRUE(ExisteSalvo("7-pro-lot.xml"));
  EXPECT_NE(Salvo(c.NumID() + "-cte.xml").find("<cteProc"), std::string::npos);

  // The same key again is the authority's duplicate, raised with its text.
  try {
    // Only the lot number changes, from 7 to 8. The loaded document and its key stay the same, and
    // the key is what the duplicate is judged by.
    cte.Enviar("8", false, true);
    ADD_FAILURE() << "no error";
  } catch (const EVozuDFeException& e) {
    EXPECT_NE(e.Message().find("Duplicidade de CT-e"), std::string::npos) << e.Message();
  }
}

TEST_F(Recepcao, ProtocolWithAnotherDigestIsRefused) {
  // The answer carries a digest other than the document's, so the send must stop before the
  // protocol is merged.
  servidor.DefinirFalhas({{"cterecepcaosincv4", {{"modo", "outroDigest"}}}});
  Conhecimento& c = Carregar("rodoviario.ini", Numero());
  try {
    cte.Enviar("12", false, true);
    ADD_FAILURE() << "no error";
  } catch (const EViriZIrException& e) {
    EXPECT_EQ(e.Message(), "DigestValue do documento " + c.NumID() + " não confere.");
  }
  // 0 means that nothing of the refused protocol reached the document. The status must also be
  // back to idle although the send was left through an exception.
  EXPECT_EQ(c.CTe().procCTe.cStat, 0);
  EXPECT_EQ(cte.Status(), TStatusCTe::stCTeOcioso);
}

TEST_F(Recepcao, AuthorisedOutOfTimeCountsAsProcessed) {
  servidor.DefinirFalhas({{"cterecepcaosincv4", {{"modo", "foraDePrazo"}}}});
  Conhecimento& c = Carregar("rodoviario.ini", Numero());
  ASSERT_TRUE(cte.Enviar("13", false, true));
  EXPECT_EQ(c.CTe().procCTe.cStat, 150);
  EXPECT_NE(c.XMLOriginal().find("<cteProc"), std::string::npos);
}

// The text stops before the count. Two documents are loaded, so the test appends 2 to get the full
// message.
struct Limite {
  TModeloCTe modelo;
  const char* texto;
};

class LimiteDeDocumentos : public ComponenteCTeWS, public ::testing::WithParamInterface<Limite> {};

TEST_P(LimiteDeDocumentos, TwoDocumentsAreRefusedBeforeSending) {
  Carregar("rodoviario.ini", 1);
  Carregar("rodoviario.ini", 2);
  // The same CT-e file is loaded in every case; only the configured model changes, and it alone
  // picks the wording of the refusal.
  cte.Configuracoes().Geral().SetModeloDF(GetParam().modelo);
  try {
    servicos->Envia("1", true);
    ADD_FAILURE() << "no error";
  } catch (const EVozuDFeException& e) {
    EXPECT_EQ(e.Message(), std::string(GetParam().texto) + "2");
  }
  EXPECT_TRUE(servidor.Pedidos().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Modelos, LimiteDeDocumentos,
    ::testing::Values(
        Limite{TModeloCTe::moCTe, "ERRO: Conjunto de CT-e transmitidos (máximo de 1 CT-e) excedido. Quantidade atual: "},
        Limite{TModeloCTe::moCTeOS,
               "ERRO: Conjunto de CT-e OS transmitidos (máximo de 1 CT-e OS) excedido. Quantidade atual: "},
        Limite{TModeloCTe::moGTVe,
               "ERRO: Conjunto de GTV-e transmitidos (máximo de 1 GTV-e) excedido. Quantidade atual: "},
        Limite{TModeloCTe::moCTeSimp, "ERRO: Conjunto de CT-e Simplificado transmitidos (máximo de 1 CT-e "
                                      "Simplificado) excedido. Quantidade atual: "}));

// The body is first measured with an empty lot number. Each added digit then costs one byte, so
// 512000 - base digits land exactly on the limit of 500 x 1024 bytes, and 512001 - base go one
// past it.
TEST_F(Recepcao, BodyOf512000BytesPassesAndOneMoreIsRefused) {
  Carregar("rodoviario.ini", 3);
  TCTeRecepcao& envio = *servicos->Enviar;
  // Turned off because the sum needs a plain body: in a compressed one a digit more would not mean
  // a byte more.
  envio.Sincrono = false;
  envio.SetLote("");
  envio.DefinirDadosMsg();
  const size_t base = envio.DadosMsg.size();
  envio.SetLote(std::string(512000 - base, '1'));
  envio.DefinirDadosMsg();
  EXPECT_EQ(envio.DadosMsg.size(), 512000u);
  envio.SetLote(std::string(512001 - base, '1'));
  try {
    envio.DefinirDadosMsg();
    ADD_FAILURE() << "no error";
  } catch (const EVozuDFeException& e) {
    // The size is shown in whole Kbytes: 512001 / 1024 is just over 500, so limit and current size
    // read the same.
    EXPECT_EQ(e.Message(), "Tamanho do XML de Dados superior a 500 Kbytes. Tamanho atual: 500 Kbytes");
  }
}

TEST_F(Recepcao, EnvironmentOfTheDocumentMustBeTheConfiguredOne) {
  Carregar("rodoviario.ini", 4);
  // Changed after loading, so only the document says production while the configuration keeps its
  // own environment. The mismatch is caught before a request is made.
  cte.Conhecimentos().Items(0).CTe().ide.tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  try {
    servicos->Envia("1", true);
    ADD_FAILURE() << "no error";
  } catch (const EViriZIrException& e) {
    EXPECT_EQ(e.Message(),
              "Ambiente do XML (tpAmb) é diferente do configurado no Componente (Configuracoes.WebServices.Ambiente)");
  }
  EXPECT_TRUE(servidor.Pedidos().empty());
}

// ---- query and events ----

void AdicionarCancelamento(TViriZIr& ACTe, const std::string& AChave) {
  // nProt is left unset. Tests that send the event without a loaded document fill it in
  // themselves; where the document was sent before, it is left to the component.
  TInfEventoCollectionItem* item = ACTe.EventoCTe().Evento.New();
  item->InfEvento.chCTe = AChave;
  item->InfEvento.CNPJ = vero::testsupport::cCNPJClienteSefaz;
  item->InfEvento.dhEvento = vero::rtl::Now();
  item->InfEvento.tpEvento = TVozuTipoEvento::teCancelamento;
  item->InfEvento.detEvento.xJust = "Cancelamento de teste do servico";
}

void AdicionarCorrecao(TViriZIr& ACTe, const std::string& AChave) {
  TInfEventoCollectionItem* item = ACTe.EventoCTe().Evento.New();
  item->InfEvento.chCTe = AChave;
  item->InfEvento.CNPJ = vero::testsupport::cCNPJClienteSefaz;
  item->InfEvento.dhEvento = vero::rtl::Now();
  item->InfEvento.tpEvento = TVozuTipoEvento::teCCe;
  for (const char* valor : {"RUA NOVA", "CENTRO"}) {
    auto* c = item->InfEvento.detEvento.infCorrecao.New();
    c->grupoAlterado = "rem";
    c->campoAlterado = "xLgr";
    c->valorAlterado = valor;
  }
}

// The steps build on each other: the send gives key and protocol, the first query sees an
// authorised document, the events then cancel it, and the later queries need both events
// registered. Reordering them breaks the expected codes 100, 135 and 101.
TEST_F(Recepcao, QueryEventsAndTheCancellationTakenFromThem) {
  Conhecimento& c = Carregar("rodoviario.ini", Numero());
  ASSERT_TRUE(cte.Enviar("9", false, true));
  // A copy, not a reference: the documents are cleared further down and c must not be used after
  // that.
  const std::string chave = c.NumID();
  const std::string protocolo = c.CTe().procCTe.nProt;

  ASSERT_TRUE(servicos->Consulta(chave, false)) << servicos->Msg();
  TCTeConsulta& consulta = *servicos->Consulta_;
  EXPECT_EQ(consulta.cStat, 100);
  EXPECT_EQ(consulta.Protocolo, protocolo);
  EXPECT_EQ(consulta.RetCTeDFe, "");
  EXPECT_EQ(c.CTe().procCTe.chCTe, chave);
  EXPECT_EQ(Xmllint(c.XMLOriginal(), kXsdCTe400 + "procCTe_v4.00.xsd"), "");
  EXPECT_TRUE(ExisteSalvo(chave + "-ped-sit.xml"));

  // A correction and a cancellation: each in a request of its own.
  AdicionarCorrecao(cte, chave);
  AdicionarCancelamento(cte, chave);
  ASSERT_TRUE(cte.EnviarEvento(5)) << servicos->Msg();
  const auto eventos = Pedidos("cterecepcaoeventov4");
  ASSERT_EQ(eventos.size(), 2u);
  for (const auto& p : eventos) {
    EXPECT_TRUE(p["valido"].get<bool>()) << p["erro"];
    EXPECT_TRUE(p["detalhe_valido"].get<bool>()) << p.value("erro_detalhe", "");
    EXPECT_EQ(p["assinaturas"], nlohmann::json::array({true}));
    const std::string corpo = p["corpo"];
    // First and last occurrence at the same place means that the body holds a single event.
    EXPECT_EQ(corpo.find("<eventoCTe"), corpo.rfind("<eventoCTe"));
  }
  // Requests follow the order in which the events were added: correction 110110 at index 0,
  // cancellation 110111 at index 1. The later uses of Items(1) depend on this.
  EXPECT_NE(eventos[0]["corpo"].get<std::string>().find("<tpEvento>110110</tpEvento>"), std::string::npos);
  EXPECT_NE(eventos[1]["corpo"].get<std::string>().find("<tpEvento>110111</tpEvento>"), std::string::npos);
  for (int i = 0; i < 2; ++i) {
    const TInfEventoCollectionItem& ev = *cte.EventoCTe().Evento.Items(i);
    EXPECT_EQ(ev.RetInfEvento.cStat, 135);
    EXPECT_FALSE(ev.RetInfEvento.nProt.empty());
    EXPECT_EQ(Xmllint(ev.RetInfEvento.XML, kXsdCTe400 + "procEventoCTe_v4.00.xsd"), "");
    EXPECT_EQ(Xmlsec(ev.RetInfEvento.XML, "infEvento"), "");
    EXPECT_TRUE(ExisteSalvo(vero::documents::ExtrairChaveAcesso(ev.InfEvento.Id) + "-procEventoCTe.xml"));
  }
  const std::string protCancelamento = cte.EventoCTe().Evento.Items(1)->RetInfEvento.nProt;

  // Now cancelled: the cancellation event is the protocol reported, the
  // document keeps its XML, the events are saved on request.
  ASSERT_TRUE(servicos->Consulta(chave, true)) << servicos->Msg();
  EXPECT_EQ(consulta.cStat, 101);
  EXPECT_EQ(consulta.Protocolo, protCancelamento);
  EXPECT_EQ(consulta.procEventoCTe().Count(), 2);
  EXPECT_EQ(c.CTe().procCTe.cStat, 100);
  EXPECT_NE(c.XMLOriginal().find("<cteProc"), std::string::npos);
  EXPECT_EQ(consulta.RetCTeDFe.rfind("<CTeDFe><procCTe versao=\"4.00\"><CTe ", 0), 0u) << consulta.RetCTeDFe;
  // procEventoCTe is both the wrapper in the CTeDFe and the root of the event inside it, hence the
  // two in a row.
  EXPECT_NE(consulta.RetCTeDFe.find("</procCTe><procEventoCTe versao=\"4.00\"><procEventoCTe"), std::string::npos);
  EXPECT_EQ(Salvo(chave + "-CTeDFe.xml").find("<CTeDFe>") != std::string::npos, true);

  // Without the document loaded only the events are saved.
  std::filesystem::remove_all(pasta.Path("salvos"));
  // The folder has just been emptied, so a file found below can only come from this query. The
  // events in EventoCTe are a separate collection and survive the clearing, which is why the Id
  // can still be read from there.
  cte.Conhecimentos().Clear();
  ASSERT_TRUE(servicos->Consulta(chave, true));
  EXPECT_FALSE(ExisteSalvo(chave + "-CTeDFe.xml"));
  const std::string idCancelamento = vero::documents::ExtrairChaveAcesso(cte.EventoCTe().Evento.Items(1)->InfEvento.Id);
  const std::string evento = Salvo(idCancelamento + "-procEventoCTe.xml");
  // The saved event must be free of the ds: prefix and still verify; the two checks belong
  // together, as a change to signed text can spoil the signature.
  EXPECT_EQ(evento.find("ds:"), std::string::npos);
  EXPECT_EQ(Xmlsec(evento, "infEvento"), "");
}

TEST_F(Recepcao, EventWithoutAnyAuthorisedKeyIsRegisteredUnlinked) {
  const std::string chave = "35261206157250000116570010000099991000099990";
  AdicionarCancelamento(cte, chave);
  cte.EventoCTe().Evento.Items(0)->InfEvento.detEvento.nProt = "135260000000001";
  ASSERT_TRUE(cte.EnviarEvento(6)) << servicos->Msg();
  // 136 instead of 135: registered, but tied to no document the server knows. The call still
  // counts as a success.
  EXPECT_EQ(cte.EventoCTe().Evento.Items(0)->RetInfEvento.cStat, 136);
  EXPECT_TRUE(ExisteSalvo("6-ped-eve.xml"));
  EXPECT_EQ(Xmlsec(Salvo("6-ped-eve.xml"), "infEvento"), "");
}

TEST_F(Recepcao, EventWhoseDetailFailsItsSchemaIsNotSent) {
  AdicionarCancelamento(cte, "35261206157250000116570010000099961000099960");
  cte.EventoCTe().Evento.Items(0)->InfEvento.detEvento.nProt = "135260000000001";
  // Five characters, too short for the schema. The check runs before sending, so the error names
  // xJust and no event request is recorded.
  cte.EventoCTe().Evento.Items(0)->InfEvento.detEvento.xJust = "curta";
  try {
    cte.EnviarEvento(7);
    ADD_FAILURE() << "no error";
  } catch (const EViriZIrException& e) {
    EXPECT_EQ(e.Message().rfind("Falha na validação dos dados do Evento: ", 0), 0u) << e.Message();
    EXPECT_NE(e.Message().find("xJust"), std::string::npos) << e.Message();
  }
  EXPECT_TRUE(Pedidos("cterecepcaoeventov4").empty());
}

TEST_F(Recepcao, SecondCancellationIsRejectedAndNothingIsProcessed) {
  Conhecimento& c = Carregar("rodoviario.ini", Numero());
  ASSERT_TRUE(cte.Enviar("14", false, true));
  AdicionarCancelamento(cte, c.NumID());
  ASSERT_TRUE(cte.EnviarEvento(8));
  // Without this the first cancellation would still be in the list, and Items(0) below would be
  // the registered event instead of the rejected one.
  cte.EventoCTe().Evento.Clear();
  AdicionarCancelamento(cte, c.NumID());
  EXPECT_THROW(cte.EnviarEvento(9), EVozuDFeException);
  // The service object keeps code and message after the exception, so both can be read here.
  EXPECT_EQ(servicos->EnvEvento_->cStat, 631);
  EXPECT_EQ(servicos->Msg(), "Rejeicao: Duplicidade de evento");
  EXPECT_EQ(cte.EventoCTe().Evento.Items(0)->RetInfEvento.XML, "");
}

TEST_F(Recepcao, EventTypeChoosesTheStateOrTheNationalService) {
  const std::string chave = "35261206157250000116570010000099981000099980";
  AdicionarCancelamento(cte, chave);
  TInfEventoCollectionItem* epec = cte.EventoCTe().Evento.New();
  epec->InfEvento.chCTe = chave;
  epec->InfEvento.tpEvento = TVozuTipoEvento::teEPEC;
  for (int i = 0; i < 2; ++i)
    cte.EventoCTe().Evento.Items(i)->InfEvento.tpAmb = VozuDFeConversao::TVozuTipoAmbiente::taHomologacao;
  TCTeEnvEvento& ev = *servicos->EnvEvento_;
  // Indice chooses the event that DefinirURL looks at. Key and environment are the same for both,
  // so the type explains the change from the state service to the national one.
  ev.Indice = 0;
  ev.DefinirURL();
  EXPECT_EQ(ev.Layout, TLayOutCTe::LayCTeEvento);
  ev.Indice = 1;
  ev.DefinirURL();
  EXPECT_EQ(ev.Layout, TLayOutCTe::LayCTeEventoAN);
}

TEST_F(Recepcao, QueryOfAnUnknownKeyIsFalseWithTheReason) {
  EXPECT_FALSE(servicos->Consulta("35261206157250000116570010000099971000099970", false));
  EXPECT_EQ(servicos->Consulta_->cStat, 217);
  EXPECT_EQ(servicos->Msg(), "Rejeicao: CT-e nao consta na base de dados da SEFAZ");
  // A malformed key is an error, raised instead of returned as false like the unknown key above.
  EXPECT_THROW(servicos->Consulta("123", false), EViriZIrException);
}

}  // namespace
}  // namespace vero::documents::cte::testes

namespace vero::documents::cte::testes {
namespace {

// The other three kinds go one at a time, compressed, to their own service,
// and come back as their own processed document.
struct Tipo {
  const char* ini;
  const char* servico;
  // Serves twice, as the expected message root and as the test's name, so it must be unique and
  // hold only letters, digits or underscores.
  const char* raiz;
  const char* assinado;
  const char* esquema;
};

class EnvioPorTipo : public ComponenteCTeWS, public ::testing::WithParamInterface<Tipo> {};

TEST_P(EnvioPorTipo, SentSynchronouslyAndProcessed) {
  Conhecimento& c = Carregar(GetParam().ini, Numero());
  ASSERT_TRUE(cte.Enviar("21", false, true)) << servicos->Msg();
  const auto pedidos = Pedidos(GetParam().servico);
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_TRUE(pedidos[0]["valido"].get<bool>()) << pedidos[0]["erro"];
  EXPECT_EQ(pedidos[0]["mensagem"], GetParam().raiz);
  EXPECT_EQ(pedidos[0]["assinaturas"], nlohmann::json::array({true}));
  EXPECT_EQ(Xmlsec(servicos->Enviar->MsgUnZip, GetParam().assinado), "");
  EXPECT_EQ(c.CTe().procCTe.cStat, 100) << c.CTe().procCTe.xMotivo;
  EXPECT_EQ(Xmllint(c.XMLOriginal(), kXsdCTe400 + GetParam().esquema), "");
}

INSTANTIATE_TEST_SUITE_P(Tipos, EnvioPorTipo,
                         ::testing::Values(Tipo{"cteos.ini", "cterecepcaoosv4", "CTeOS", "infCte", "procCTeOS_v4.00.xsd"},
                                           Tipo{"gtve.ini", "cterecepcaogtvev4", "GTVe", "infCte", "procGTVe_v4.00.xsd"},
                                           Tipo{"simplificado.ini", "cterecepcaosimpv4", "CTeSimp", "infCte",
                                                "procCTeSimp_v4.00.xsd"}),
                         [](const auto& info) { return std::string(info.param.raiz); });

}  // namespace
}  // namespace vero::documents::cte::testes

namespace vero::documents::cte::testes {
namespace {

// Which situations of an authorised key count as an answer.
struct Situacao {
  int cStat;
  bool resposta;
};

class SituacaoDaConsulta : public ComponenteCTeWS, public ::testing::WithParamInterface<Situacao> {};

// The key is sent once and shared by the cases through the static: whichever runs first sends it,
// and the others only query. If that send fails the string stays empty and the next case tries
// again.
TEST_P(SituacaoDaConsulta, AuthorisedAndCancelledCodesAreAnswers) {
  static std::string chave;
  if (chave.empty()) {
    Conhecimento& c = Carregar("rodoviario.ini", Numero());
    ASSERT_TRUE(cte.Enviar("31", false, true));
    chave = c.NumID();
    cte.Conhecimentos().Clear();
  }
  servidor.DefinirFalhas({{"cteconsultav4", {{"modo", "situacao"}, {"cStat", GetParam().cStat}, {"xMotivo", "M"}}}});
  EXPECT_EQ(servicos->Consulta(chave, false), GetParam().resposta);
  EXPECT_EQ(servicos->Consulta_->cStat, GetParam().cStat);
}

// 100 and 150 are authorisations and 101, 151 and 155 cancellations, all of them answers; 110 and
// 217 give false although the query itself went through.
INSTANTIATE_TEST_SUITE_P(Codigos, SituacaoDaConsulta,
                         ::testing::Values(Situacao{100, true}, Situacao{150, true}, Situacao{101, true},
                                           Situacao{151, true}, Situacao{155, true}, Situacao{110, false},
                                           Situacao{217, false}),
                         [](const auto& info) { return std::to_string(info.param.cStat); });

}  // namespace
}  // namespace vero::documents::cte::testes
