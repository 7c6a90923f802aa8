// Santander's SOAP client against the banks' stand-in: the envelopes as
// received (endpoint, SOAPAction, namespaces, registration fields) and the
// answers of the ticket and registration services.

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "boleto/core/VidoZizave.h"
#include "boleto/tests/webservices/ClienteWSTeste.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSClass.h"
#include "boleto/webservices/ServicosWS.h"
#include "boleto/webservices/banks/SantanderSOAP.h"
#include "foundation/runtime/DateTime.h"
#include "RecursoServicosTeste.h"
#include "testsupport/ServidorBancos.h"

namespace {

using nlohmann::json;
using namespace vero::boleto;
using namespace vero::boleto::ws;
using vero::testsupport::TServidorBancos;

const char* const cNsTicket = "urn:teste:ticket";
const char* const cNsRegistro = "urn:teste:registro";

class SantanderSOAP : public ::testing::Test {
 protected:
  void SetUp() override {
    Servidor().Reiniciar();
    const std::string base = Servidor().Base() + "/bancos/soap";
    // Ticket and Registro get the same base address, so only the path after /bancos/soap tells the
    // two services apart in a recorded request. No homologation address is given, which the last
    // test relies on. The resource must exist before a client is created, and clients are created
    // later, inside each test.
    recurso = std::make_unique<vero::testsupport::TRecursoServicosTeste>(
        "[SantanderSOAP]\nTicket=" + base + "\nRegistro=" + base + "\nNamespaceTicket=" + cNsTicket +
        "\nNamespaceRegistro=" + cNsRegistro + "\n");
    boleto.Banco()->SetTipoCobranca(TVozuTipoCobranca::cobSantander);
    TVozuWebService* ws = boleto.Configuracoes()->WebService();
    ws->Ambiente = TTipoAmbienteWS::tawsProducao;
    ws->VersaoDF = "V2";
    ws->SetArquivoCA(Servidor().ArquivoAC());
    ws->SetUseCertificateHTTP(false);
    // Comes out as the estacao member of the registration body.
    boleto.Cedente()->CedenteWS()->ClientID = "ESTACAO1";
  }
  static TServidorBancos& Servidor() { return TServidorBancos::Instancia(); }
  static json Ultimo() { return Servidor().Pedidos().back(); }

  // The values reappear in the registration envelope: document 123 followed by parcel 2 gives nsu
  // 1232, 5 March 2024 gives dtNsu 05032024, and the first message line is sent as the ticket. The
  // title stays in boleto's list, where tests find it again at index 0.
  TVozuTitulo* Titulo() {
    TVozuTitulo* t = boleto.CriarTituloNaLista();
    t->NumeroDocumento = "123";
    t->SetParcela(2);
    t->DataDocumento = vero::rtl::EncodeDate(2024, 3, 5);
    t->Mensagem = {"TICKET-ABC"};
    return t;
  }

  // The dispatcher dies on return, so a test reads the outcome from the title's RetornoWeb() and
  // not from the sender.
  bool Enviar() {
    TBoletoWS ws(&boleto);
    return ws.Enviar();
  }
  std::string Recusa() {
    TBoletoWS ws(&boleto);
    return vero::testsupport::RecusaEnvio(ws);
  }

  std::unique_ptr<vero::testsupport::TRecursoServicosTeste> recurso;
  TVidoZizave boleto;
};

// The stand-in refuses an envelope whose body has no element: the ticket
// request is judged on what it recorded, its answer read from a fixture.
TEST_F(SantanderSOAP, TicketTemCorpoVazioNoServicoDeTicket) {
  Servidor().DefinirCenario(
      {{"soap", {{"/bancos/soap/dl-ticket-services/TicketEndpointService", {{"acao", "GERA_TICKET"}}}}}});
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpTicket;
  Titulo();
  // The fault the reader does not read refuses the send.
  vero::testsupport::ConferirRecusa(Recusa(), "A resposta não é de sucesso nem traz rejeição do banco (HTTP 500)");
  const json p = Ultimo();
  EXPECT_EQ(p["caminho"], "/bancos/soap/dl-ticket-services/TicketEndpointService");
  // The quotes belong to the header value: SOAPAction is sent as a quoted string.
  EXPECT_EQ(p["acao"], "\"GERA_TICKET\"");
  EXPECT_EQ(p["namespace_envelope"], "http://schemas.xmlsoap.org/soap/envelope/");
  EXPECT_EQ(p["erro"], "Body sem elemento");
  // The whole envelope is compared, so the order of the namespace declarations and even the space
  // before the closing bracket count. The impl namespace is the one configured in the resource.
  EXPECT_EQ(p["corpo"], std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?><soapenv:Envelope xmlns:impl=\"") +
                            cNsTicket +
                            "\" xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\" ><soapenv:Header/>"
                            "<soapenv:Body></soapenv:Body></soapenv:Envelope>");
}

// No request is made here: the reader is built directly on boleto and given the status and the
// text that a send would have left in it. The argument 0 is the index of the title to fill. The
// answer's namespace, urn:x, differs from the configured one, so the elements must be found
// without relying on it.
TEST_F(SantanderSOAP, RespostaDoTicketComPrefixoNs2) {
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpTicket;
  Titulo();
  TRetornoEnvio_Santander leitor(&boleto);
  leitor.HTTPResultCode = 200;
  leitor.SetRetWS("<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                  "<soapenv:Body><ns2:TicketResponse xmlns:ns2=\"urn:x\"><retCode>0</retCode>"
                  "<ticket>TK-77</ticket></ns2:TicketResponse></soapenv:Body></soapenv:Envelope>");
  EXPECT_TRUE(leitor.RetornoEnvio(0));
  TVidoZizaveRetornoWS* r = boleto.ListadeBoletos()->GetObject(0)->RetornoWeb();
  EXPECT_EQ(r->CodRetorno, "0");
  EXPECT_EQ(r->DadosRet.ControleNegocial.Retorno, "TK-77");
  EXPECT_EQ(r->HTTPResultCode, 200);
  EXPECT_EQ(r->Header.Operacao, TOperacao::tpTicket);
}

TEST_F(SantanderSOAP, InclusaoLevaOsCincoCamposDoTitulo) {
  Servidor().DefinirCenario(
      {{"soap", {{"/bancos/soap/ymbsrv/CobrancaV3EndpointService", {{"acao", "INCLUI_BOLETO"}, {"namespace", cNsRegistro}}}}},
       {"respostas", json::array({{{"caminho", "/bancos/soap/ymbsrv"},
                                   {"corpo", "<soapenv:Envelope xmlns:soapenv=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                                             "<soapenv:Body><ns2:registraTituloResponse><return><NSU>1232</NSU>"
                                             "<nossoNumero>0000000123</nossoNumero><linDig>03399.1</linDig>"
                                             "<cdBarra>0339</cdBarra><descricaoErro></descricaoErro></return>"
                                             "</ns2:registraTituloResponse></soapenv:Body></soapenv:Envelope>"}}})}});
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpInclui;
  Titulo();
  EXPECT_TRUE(Enviar());
  const json p = Ultimo();
  EXPECT_EQ(p["caminho"], "/bancos/soap/ymbsrv/CobrancaV3EndpointService");
  EXPECT_EQ(p["acao"], "\"INCLUI_BOLETO\"");
  EXPECT_TRUE(p["conferido"].get<bool>()) << p.dump();
  const std::string corpo = p["corpo"];
  const std::string dados = "<impl:registraTitulo><dto><dtNsu>05032024</dtNsu><estacao>ESTACAO1</estacao>"
                            "<nsu>1232</nsu><ticket>TICKET-ABC</ticket><tpAmbiente>P</tpAmbiente></dto>"
                            "</impl:registraTitulo>";
  // Searching with the Body tags around the block proves that nothing else stands in the body and
  // that the members keep this order.
  EXPECT_NE(corpo.find("<soapenv:Body>" + dados + "</soapenv:Body>"), std::string::npos) << corpo;
  TVidoZizaveRetornoWS* r = boleto.ListadeBoletos()->GetObject(0)->RetornoWeb();
  EXPECT_EQ(r->DadosRet.ControleNegocial.NSU, "1232");
  EXPECT_EQ(r->DadosRet.IDBoleto.NossoNum, "0000000123");
  EXPECT_EQ(r->DadosRet.IDBoleto.LinhaDig, "03399.1");
  EXPECT_EQ(r->DadosRet.IDBoleto.CodBarras, "0339");
  // An empty descricaoErro in the answer is no error: the exception text stays empty.
  EXPECT_EQ(r->DadosRet.Excecao, "");
}

TEST_F(SantanderSOAP, OutrasOperacoesVaoSemCorpoESemAcao) {
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpAltera;
  Titulo();
  vero::testsupport::ConferirRecusa(Recusa(), "A resposta não é de sucesso nem traz rejeição do banco (HTTP 500)");
  const json p = Ultimo();
  EXPECT_EQ(p["caminho"], "/bancos/soap/ymbsrv/CobrancaV3EndpointService");
  // An empty action goes out as no SOAPAction header at all.
  EXPECT_TRUE(p["acao"].is_null()) << p.dump();
  EXPECT_NE(p["corpo"].get<std::string>().find("<soapenv:Body></soapenv:Body>"), std::string::npos);
}

TEST_F(SantanderSOAP, ErroDeRegistroSoPreencheExcecao) {
  Servidor().DefinirCenario({{"respostas", json::array({{{"caminho", "/bancos/soap/ymbsrv"},
                                                          {"corpo", "<soapenv:Envelope><soapenv:Body><registraTituloResponse>"
                                                                    "<return><descricaoErro>00001-TICKET INVALIDO"
                                                                    "</descricaoErro></return></registraTituloResponse>"
                                                                    "</soapenv:Body></soapenv:Envelope>"}}})}});
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpInclui;
  Titulo();
  // The result of the send is left unchecked; what matters is that the bank's error text lands in
  // Excecao while the number stays blank, since Titulo() never sets one.
  Enviar();
  TVidoZizaveRetornoWS* r = boleto.ListadeBoletos()->GetObject(0)->RetornoWeb();
  EXPECT_EQ(r->DadosRet.Excecao, "00001-TICKET INVALIDO");
  EXPECT_EQ(r->DadosRet.IDBoleto.NossoNum, "");
}

TEST_F(SantanderSOAP, VersaoUmNaoEscolheOSOAPEHomologacaoNaoTemEndereco) {
  // The V is optional and its case is ignored: V1, v1 and 1 all lead away from the SOAP client,
  // while an empty version, V2 and 3 lead to it.
  struct Caso {
    const char* versao;
    bool soap;
  } casos[] = {{"", true}, {"V2", true}, {"3", true}, {"V1", false}, {"v1", false}, {"1", false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.versao);
    boleto.Configuracoes()->WebService()->VersaoDF = c.versao;
    TBoletoWS ws(&boleto);
    // Only builds the client for the bank and sends nothing, so the empty record checked at the
    // end also covers this loop.
    ws.CriarClasses(TVozuTipoCobranca::cobSantander);
    EXPECT_EQ(ws.ClienteWS()->ClassName() == "TBoletoW_Santander", c.soap);
  }
  // The loop left version 1 behind, so V2 is set again to get the SOAP client before the missing
  // homologation address is tried.
  boleto.Configuracoes()->WebService()->VersaoDF = "V2";
  boleto.Configuracoes()->WebService()->Ambiente = TTipoAmbienteWS::tawsHomologacao;
  boleto.Configuracoes()->WebService()->Operacao = TOperacao::tpInclui;
  Titulo();
  try {
    Enviar();
    FAIL() << "sent without an address";
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "A URL Homologação não foi definida para o metodo");
  }
  EXPECT_TRUE(Servidor().Pedidos().empty());
}

}  // namespace
