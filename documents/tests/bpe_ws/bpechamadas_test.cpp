// The BP-e reception, consultation, event and generic calls against the
// stand-in of the authorities: a signed ticket sent compressed and
// authorised, the action of the States that publish it, events sent one by
// one and stopping at the first refusal, the consultation bringing the
// ticket's protocol and its events, and the generic sender's answer body.

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "documents/bpe/webservices/VozuBPeWebServices.h"
#include "documents/core/dfe/VozuDFe.h"
#include "documents/core/ssl/VozuDFeSSL.h"
#include "documents/tests/bpe_ws/ComponenteBPeTeste.h"
#include "foundation/runtime/DateTime.h"
#include "foundation/runtime/FileUtils.h"
#include "foundation/runtime/SysUtils.h"
#include "testsupport/ServidorSefaz.h"
#include "testsupport/ToolSandbox.h"

namespace vero::documents::bpe {
namespace {

using VozuDFeConversao::TVozuTipoEvento;

// Drives complete exchanges: a ticket is authorised first, and events and consultations then refer
// to its key. This works because the server keeps authorised keys, which is also why each test
// needs keys of its own.
class ChamadasBPe : public ::testing::Test {
 protected:
  void SetUp() override {
    servidor.Reiniciar();
    auto& conf = bpe.ConfiguracoesBPe();
    conf.Geral().SetSSLLib(TSSLLib::libOpenSSL);
    conf.Certificados().SetArquivoPFX(vero::testsupport::CertificadoClienteSefaz());
    conf.Certificados().SetSenha(vero::testsupport::cSenhaClienteSefaz);
    conf.WebServices().SetUF("SP");
    conf.WebServices().SetAmbiente(TVozuTipoAmbiente::taHomologacao);
    conf.WebServices().SetTimeOut(60000);
    // Saving is turned off for everything but events, so the processed-event files are the ones
    // expected in the sandbox.
    conf.WebServices().SetSalvar(false);
    conf.Geral().SetSalvar(false);
    conf.Arquivos().SetSalvar(false);
    conf.Arquivos().SetSalvarEvento(true);
    conf.Arquivos().SetPathEvento(pasta.Path("eventos"));
    conf.Arquivos().SetPathSchemas(std::string(VERO_TESTDATA_DIR) +
                                   "/xsd-bpe/nfephp-org+sped-bpe/schemes/PL_BPe_100b");
    const std::string base = "https://127.0.0.1:" + std::to_string(servidor.Porta()) + "/ws/";
    // The second section gives no addresses of its own; its Usar entry names the first section.
    conf.Arquivos().SetIniServicos(pasta.Write(
        "enderecos.ini", "[BPe_SP_H]\nBPeStatusServico_1.00=" + base + "BPeStatusServico.asmx\nBPeRecepcao_1.00=" +
                             base + "BPeRecepcao.asmx\nBPeConsultaProtocolo_1.00=" + base +
                             "BPeConsulta.asmx\nBPeRecepcaoEvento_1.00=" + base +
                             "BPeRecepcaoEvento.asmx\n\n[BPeTM_SP_H]\nUsar=BPe_SP_H\n"));
    bpe.SSL().SetArquivoCA(servidor.ArquivoAC());
  }

  // A signed ticket of the key in the list.
  TBilheteTeste& Novo(const std::string& AChave) {
    auto b = std::make_unique<TBilheteTeste>();
    b->modelo.infBPe.versao = 1.0;
    b->modelo.infBPe.Id = "BPe" + AChave;
    b->modelo.ide.cUF = 35;
    b->modelo.ide.tpAmb = TVozuTipoAmbiente::taHomologacao;
    b->xml = bpe.SSL().Assinar(Bilhete(AChave), "BPe", "infBPe");
    // 13 is the length of "<DigestValue>", so d points at the first character of the digest. This
    // has to follow the signing, which is what puts the element there, and it keeps the model's
    // digest equal to the one in the XML.
    const size_t d = b->xml.find("<DigestValue>") + 13;
    b->modelo.signature.DigestValue = b->xml.substr(d, b->xml.find("</DigestValue>") - d);
    bilhetes.itens.push_back(std::move(b));
    return *bilhetes.itens.back();
  }

  // Returns copies of the log entries in the order the server lists them. The event test relies on
  // that order when it pairs request i with event i.
  std::vector<nlohmann::json> Pedidos(const std::string& AServico) const {
    std::vector<nlohmann::json> r;
    for (const auto& p : servidor.Pedidos())
      if (p.value("servico", "") == AServico) r.push_back(p);
    return r;
  }

  // The closing quote is part of the search, so an action ending in BPeRecepcao does not match one
  // that goes on with /bpeRecepcao. The request must have a "cabecalhos" entry, because [] on a
  // const json object does not create a missing one.
  static bool TemAcao(const nlohmann::json& APedido, const std::string& AAcao) {
    for (const auto& h : APedido["cabecalhos"])
      if (h.get<std::string>().find("action=\"" + AAcao + "\"") != std::string::npos) return true;
    return false;
  }

  // Fills the justification and the seat whatever the type, so one helper serves the three event
  // types used here. The protocol number is fixed and is not the one the reception returned.
  void Evento(const std::string& AChave, TVozuTipoEvento ATipo, int ASeq) {
    TInfEvento& e = eventos.Evento.New()->InfEvento;
    e.tpAmb = TVozuTipoAmbiente::taHomologacao;
    e.CNPJ = "12345678000195";
    e.chBPe = AChave;
    e.dhEvento = vero::rtl::Now();
    e.tpEvento = ATipo;
    e.nSeqEvento = ASeq;
    e.detEvento.nProt = "143260000000101";
    e.detEvento.xJust = "Viagem cancelada pelo passageiro";
    e.detEvento.poltrona = 12;
  }

  vero::testsupport::TServidorSefaz& servidor = vero::testsupport::TServidorSefaz::Instancia();
  vero::testsupport::TToolSandbox pasta{"vero-bpe-chamadas"};
  TComponenteBPe bpe;
  TBilhetesTeste bilhetes;
  TEventoBPe eventos;
  // Holds the calls under test and is built from the three members above, so it must stay declared
  // after them.
  TWebServices ws{bpe, bilhetes, eventos};
  // The stand-in keeps what it authorised for the run: each test its own
  // numbers.
  static std::string Chave(int AOutra) {
    static int n = 0;
    // The counter part is even, from 0 to 98, and AOutra adds 0 or 1, so the sum stays below 100
    // and never carries into the seconds. With a seconds part of 1234567, the first fixture gets
    // 123456702 for cChave and 123456705 for cChaveOutra.
    const long numero = (std::time(nullptr) % 10000000L) * 100 + (++n % 50) * 2 + AOutra;
    char texto[16];
    std::snprintf(texto, sizeof texto, "%09ld", numero % 1000000000L);
    return ComDigito(std::string("35260712345678000195630010") + texto + "12345678");
  }
  // Instance members, not static ones: GoogleTest builds a new fixture object for each test, and
  // so each test gets a new pair of keys.
  const std::string cChave = Chave(0);
  const std::string cChaveOutra = Chave(1);
};


TEST_F(ChamadasBPe, ReceptionSendsTheSignedTicketCompressedAndAttachesTheProtocol) {
  TBilheteTeste& b = Novo(cChave);
  ws.Enviar->Lote = " 7 ";
  ASSERT_TRUE(ws.Enviar->Executar()) << ws.Enviar->Msg;
  EXPECT_EQ(ws.Enviar->cStat, 100);
  EXPECT_EQ(ws.Enviar->xMotivo, "Autorizado o uso do BP-e");
  EXPECT_FALSE(ws.Enviar->Protocolo.empty());
  EXPECT_EQ(b.modelo.procBPe.nProt, ws.Enviar->Protocolo);
  EXPECT_EQ(b.modelo.procBPe.chDFe, cChave);
  // After success the ticket's XML is the processed document, with the protocol joined to the
  // signed ticket. XMLEnviado below still starts with the bare BPe.
  EXPECT_EQ(b.xml.find("<bpeProc"), 0u) << b.xml.substr(0, 200);
  EXPECT_NE(b.xml.find("<protBPe"), std::string::npos);
  EXPECT_EQ(ws.Enviar->XMLEnviado.rfind("<BPe xmlns=\"http://www.portalfiscal.inf.br/bpe\">", 0), 0u);
  // UF 35: the action is the bare service.
  EXPECT_EQ(ws.Enviar->SoapAction, "http://www.portalfiscal.inf.br/bpe/wsdl/BPeRecepcao");

  const auto pedidos = Pedidos("bperecepcao");
  ASSERT_EQ(pedidos.size(), 1u);
  const auto& p = pedidos[0];
  // The default given to value() is the wrong answer in each of these checks, so an entry missing
  // from the log fails the test instead of passing unnoticed.
  EXPECT_FALSE(p.value("cabecalho", true));
  EXPECT_EQ(p.value("elemento", ""), "bpeDadosMsg");
  EXPECT_EQ(p.value("namespace", ""), "http://www.portalfiscal.inf.br/bpe/wsdl/BPeRecepcao");
  EXPECT_TRUE(p.value("valido", false)) << p.value("erro", "");
  EXPECT_TRUE(p.value("assinado", false)) << p.value("erro_assinatura", "");
  // The document as the server read it equals the text the call reports as sent, so nothing is
  // lost in transport.
  EXPECT_EQ(p.value("documento", ""), ws.Enviar->XMLEnviado);
  EXPECT_TRUE(TemAcao(p, "http://www.portalfiscal.inf.br/bpe/wsdl/BPeRecepcao")) << p["cabecalhos"].dump();

  // Sent again: the authority's refusal leaves the ticket as it was.
  const std::string antes = b.xml;
  // The ticket has to be signed anew because its XML now holds the processed document. The key
  // stays the same, so the server, which remembers it, answers 204.
  b.xml = bpe.SSL().Assinar(Bilhete(cChave), "BPe", "infBPe");
  EXPECT_FALSE(ws.Enviar->Executar());
  EXPECT_EQ(ws.Enviar->cStat, 204);
  EXPECT_EQ(b.xml.find("<bpeProc"), std::string::npos);
}

// One row of the table: the state and document model to configure, and the SOAP action that must
// come out.
struct CasoAcao {
  const char* uf;
  TModeloBPe modelo;
  const char* acao;
};

// For MG and GO the action ends with the operation name, for SP it stops at the service. The other
// model changes the service and operation names but follows the same split by state.
TEST_F(ChamadasBPe, ReceptionActionByStateAndModel) {
  const CasoAcao casos[] = {
      {"MG", TModeloBPe::moBPe, "http://www.portalfiscal.inf.br/bpe/wsdl/BPeRecepcao/bpeRecepcao"},
      {"GO", TModeloBPe::moBPe, "http://www.portalfiscal.inf.br/bpe/wsdl/BPeRecepcao/bpeRecepcao"},
      {"SP", TModeloBPe::moBPe, "http://www.portalfiscal.inf.br/bpe/wsdl/BPeRecepcao"},
      {"MG", TModeloBPe::moBPeTM, "http://www.portalfiscal.inf.br/bpe/wsdl/BPeRecepcaoTM/bpeRecepcaoTM"},
      {"SP", TModeloBPe::moBPeTM, "http://www.portalfiscal.inf.br/bpe/wsdl/BPeRecepcaoTM"},
  };
  for (const auto& c : casos) {
    bpe.ConfiguracoesBPe().WebServices().SetUF(c.uf);
    bpe.ConfiguracoesBPe().Geral().SetModeloDF(c.modelo);
    // Called directly, so the action is worked out from the configuration alone, with no ticket
    // and no request.
    ws.Enviar->DefinirServicoEAction();
    EXPECT_EQ(ws.Enviar->SoapAction, c.acao) << c.uf;
  }
}

TEST_F(ChamadasBPe, MoreThanOneTicketIsRefusedBeforeSending) {
  Novo(cChave);
  Novo(cChaveOutra);
  try {
    ws.Enviar->Executar();
    // Reached only if Executar returns normally; without it, a call that raises nothing would pass
    // the test.
    ADD_FAILURE() << "nothing raised";
  } catch (const std::exception& e) {
    EXPECT_NE(std::string(e.what()).find(
                  "Conjunto de BP-e transmitidos (máximo de 1 BP-e) excedido. Quantidade atual: 2"),
              std::string::npos)
        << e.what();
  }
  // The limit is checked before anything is transmitted, so not even the first ticket goes out.
  EXPECT_TRUE(Pedidos("bperecepcao").empty());
}

TEST_F(ChamadasBPe, EventsGoOneByOneAndTheConsultationBringsThem) {
  Novo(cChave);
  ASSERT_TRUE(ws.Enviar->Executar()) << ws.Enviar->Msg;
  // The events and the consultation below find the document by its key, so they must succeed with
  // an empty ticket list.
  bilhetes.itens.clear();
  Evento(cChave, TVozuTipoEvento::teNaoEmbarque, 1);
  // Sequence 1 again is no duplicate: the event's Id also contains the type code, so 110115 and
  // 110116 give different Ids for the same key and sequence.
  Evento(cChave, TVozuTipoEvento::teAlteracaoPoltrona, 1);
  Evento(cChave, TVozuTipoEvento::teCancelamento, 1);
  ws.EnvEvento->idLote = 5;
  ASSERT_TRUE(ws.EnvEvento->Executar()) << ws.EnvEvento->Msg;
  EXPECT_EQ(ws.EnvEvento->cStat, 135);

  const auto pedidos = Pedidos("bperecepcaoevento");
  // Three events make three requests. A stop here is needed because the loop below indexes the
  // list up to 2.
  ASSERT_EQ(pedidos.size(), 3u);
  const char* codigos[] = {"110115", "110116", "110111"};
  std::vector<std::string> protocolos;
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(pedidos[i].value("tpEvento", ""), codigos[i]);
    EXPECT_TRUE(pedidos[i].value("valido", false)) << pedidos[i].value("erro", "");
    EXPECT_TRUE(pedidos[i].value("detalhe_valido", false)) << pedidos[i].value("erro_detalhe", "");
    EXPECT_TRUE(pedidos[i].value("assinado", false)) << pedidos[i].value("erro_assinatura", "");
    EXPECT_TRUE(pedidos[i].value("resposta_valida", false)) << pedidos[i].value("erro_resposta", "");
    EXPECT_TRUE(TemAcao(pedidos[i], "http://www.portalfiscal.inf.br/bpe/wsdl/BPeRecepcaoEvento/bpeRecepcaoEvento"));
    const auto& item = *eventos.Evento.Items(static_cast<int>(i));
    // "ID", the type code, the key and the sequence in two digits; sequence 1 becomes "01".
    EXPECT_EQ(item.InfEvento.Id, std::string("ID") + codigos[i] + cChave + "01");
    EXPECT_EQ(item.RetInfEvento.cStat, 135);
    EXPECT_EQ(item.RetInfEvento.xMotivo, "Evento registrado e vinculado a BP-e");
    EXPECT_EQ(item.RetInfEvento.XML.rfind("<procEventoBPe versao=\"1.00\" xmlns=\"http://www.portalfiscal.inf.br/bpe\">", 0), 0u);
    EXPECT_NE(item.RetInfEvento.XML.find(std::string("<tpEvento>") + codigos[i] + "</tpEvento>"), std::string::npos);
    const std::string arquivo = item.RetInfEvento.NomeArquivo;
    EXPECT_NE(arquivo.find(std::string(codigos[i]) + cChave + "01-procEventoBPe.xml"), std::string::npos) << arquivo;
    EXPECT_TRUE(vero::rtl::FileExists(arquivo)) << arquivo;
    protocolos.push_back(item.RetInfEvento.nProt);
  }
  EXPECT_NE(protocolos[0], protocolos[1]);
  EXPECT_NE(protocolos[1], protocolos[2]);

  // The prefix is accepted and dropped, so a ticket's Id can be passed as it is.
  ws.Consulta->SetBPeChave("BPe" + cChave);
  EXPECT_EQ(ws.Consulta->BPeChave(), cChave);
  ASSERT_TRUE(ws.Consulta->Executar()) << ws.Consulta->Msg;
  EXPECT_EQ(ws.Consulta->cStat, 100);
  EXPECT_EQ(ws.Consulta->protBPe->chDFe, cChave);
  EXPECT_FALSE(ws.Consulta->Protocolo.empty());
  // The consultation returns the three events registered above in the order they were sent, with
  // the cancellation last.
  ASSERT_EQ(ws.Consulta->procEventoBPe->Count(), 3);
  EXPECT_EQ(ws.Consulta->procEventoBPe->Items(2)->RetEventoBPe.RetInfEvento.tpEvento, TVozuTipoEvento::teCancelamento);
  EXPECT_EQ(ws.Consulta->procEventoBPe->Items(0)->RetEventoBPe.RetInfEvento.cStat, 135);
  const auto consultas = Pedidos("bpeconsulta");
  ASSERT_EQ(consultas.size(), 1u);
  EXPECT_TRUE(consultas[0].value("valido", false)) << consultas[0].value("erro", "");
  EXPECT_NE(consultas[0].value("corpo", "").find("<consSitBPe xmlns=\"http://www.portalfiscal.inf.br/bpe\" versao=\"1.00\">"
                                                 "<tpAmb>2</tpAmb><xServ>CONSULTAR</xServ><chBPe>" + cChave +
                                                 "</chBPe></consSitBPe>"),
            std::string::npos);
  // Here the action carries the operation name even for SP, unlike the reception action for the
  // same state.
  EXPECT_TRUE(TemAcao(consultas[0], "http://www.portalfiscal.inf.br/bpe/wsdl/BPeConsulta/bpeConsultaBP"));
}

TEST_F(ChamadasBPe, EachEventsReturnIsTheWholeAnswerRecord) {
  Novo(cChave);
  ASSERT_TRUE(ws.Enviar->Executar()) << ws.Enviar->Msg;
  bilhetes.itens.clear();
  // Sequence 2 on the first event shows that the number is taken from the event's data and not
  // from its position or a default.
  Evento(cChave, TVozuTipoEvento::teNaoEmbarque, 2);
  Evento(cChave, TVozuTipoEvento::teCancelamento, 1);
  ASSERT_TRUE(ws.EnvEvento->Executar()) << ws.EnvEvento->Msg;
  struct Caso {
    TVozuTipoEvento tipo;
    int seq;
  } casos[] = {{TVozuTipoEvento::teNaoEmbarque, 2}, {TVozuTipoEvento::teCancelamento, 1}};
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const auto& r = eventos.Evento.Items(i)->RetInfEvento;
    EXPECT_EQ(r.tpEvento, casos[i].tipo);
    EXPECT_EQ(r.nSeqEvento, casos[i].seq);
    EXPECT_EQ(r.chBPe, cChave);
    EXPECT_EQ(r.cOrgao, 35);
    EXPECT_EQ(r.verAplic, "RS20240801BPe");
    EXPECT_EQ(r.xEvento, "Evento");
    EXPECT_EQ(r.tpAmb, TVozuTipoAmbiente::taHomologacao);
    EXPECT_EQ(r.cStat, 135);
    // Checked first, since an empty protocol would let an Id of just "ID" pass the next line.
    ASSERT_EQ(r.nProt.size(), 15u);
    EXPECT_EQ(r.Id, "ID" + r.nProt);
    EXPECT_GT(r.dhRegEvento, 0.0);
    EXPECT_NE(r.NomeArquivo.find("-procEventoBPe.xml"), std::string::npos) << r.NomeArquivo;
  }
}

TEST_F(ChamadasBPe, TheFirstRefusedEventStopsTheSending) {
  Novo(cChave);
  ASSERT_TRUE(ws.Enviar->Executar()) << ws.Enviar->Msg;
  Evento(cChave, TVozuTipoEvento::teNaoEmbarque, 1);
  // This key was never authorised, so the server refuses the second event with 217. The
  // cancellation after it would be acceptable on its own, which shows that the stop is due to the
  // refusal before it.
  Evento(cChaveOutra, TVozuTipoEvento::teNaoEmbarque, 1);
  Evento(cChave, TVozuTipoEvento::teCancelamento, 1);
  EXPECT_FALSE(ws.EnvEvento->Executar());
  EXPECT_EQ(ws.EnvEvento->cStat, 217);
  EXPECT_EQ(ws.EnvEvento->Msg, "Rejeicao: BP-e nao consta na base de dados da SEFAZ");
  // Two requests for three events: the accepted one and the refused one.
  EXPECT_EQ(Pedidos("bperecepcaoevento").size(), 2u);
  EXPECT_EQ(eventos.Evento.Items(0)->RetInfEvento.cStat, 135);
  // The refusal is reported by the call's cStat and Msg; the refused event's own return group
  // stays at zero, just like that of the event never sent.
  EXPECT_EQ(eventos.Evento.Items(1)->RetInfEvento.cStat, 0);
  EXPECT_EQ(eventos.Evento.Items(2)->RetInfEvento.cStat, 0);
  EXPECT_TRUE(eventos.Evento.Items(2)->RetInfEvento.XML.empty());
}

TEST_F(ChamadasBPe, ConsultationKeyIsChecked) {
  ws.Consulta->SetBPeChave(cChave);
  try {
    // Only the check digit, at index 43, is changed. Adding 1 modulo 10 always gives another
    // digit: 7 becomes 8, and 9 becomes 0.
    ws.Consulta->SetBPeChave(cChave.substr(0, 43) + std::to_string((cChave[43] - '0' + 1) % 10));
    ADD_FAILURE() << "nothing raised";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()),
              "Chave \"" + cChave.substr(0, 43) + std::to_string((cChave[43] - '0' + 1) % 10) + "\" inválida.");
  }
  // A rejected key does not overwrite the valid one set before it.
  EXPECT_EQ(ws.Consulta->BPeChave(), cChave);
  // The key is well formed but was not authorised in this test, so the refusal is the server's:
  // Executar returns false with 217 and raises nothing.
  EXPECT_FALSE(ws.Consulta->Executar());
  EXPECT_EQ(ws.Consulta->cStat, 217);
}

TEST_F(ChamadasBPe, GenericSenderKeepsTheAnswerBody) {
  auto& g = *ws.EnvioWebService;
  g.URLEnvio = "https://127.0.0.1:" + std::to_string(servidor.Porta()) + "/ws/BPeStatusServico.asmx";
  g.SoapAction = "http://www.portalfiscal.inf.br/bpe/wsdl/BPeStatusServico";
  g.XMLEnvio = "<consStatServBPe xmlns=\"http://www.portalfiscal.inf.br/bpe\" versao=\"1.00\"><tpAmb>2</tpAmb>"
               "<xServ>STATUS</xServ></consStatServBPe>";
  ASSERT_TRUE(g.Executar()) << g.Msg;
  // The generic call has no service name of its own and reports the action it was given.
  EXPECT_EQ(g.Servico, g.SoapAction);
  EXPECT_NE(g.RetWS.find("<cStat>107</cStat>"), std::string::npos) << g.RetWS;
  // The complete sequence of states for one call: 8 while it runs, then 0 when the component is
  // idle again.
  EXPECT_EQ(bpe.Estados, (std::vector<uint8_t>{8, 0}));
  const auto pedidos = Pedidos("bpestatusservico");
  ASSERT_EQ(pedidos.size(), 1u);
  EXPECT_TRUE(pedidos[0].value("valido", false));
  EXPECT_FALSE(pedidos[0].value("cabecalho", true));
}

}  // namespace
}  // namespace vero::documents::bpe
