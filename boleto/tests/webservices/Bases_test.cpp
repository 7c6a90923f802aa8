/*
 * Checks the parts that the bank clients are built on: the refusals of the base builders and
 * readers, the trimming of a raw answer, the choice of a URL by environment, the masking of
 * credentials and the lookup of service data. The first four tests start from a local TVidoZizave
 * and hand its address to the objects under test, so it is declared first and is destroyed last.
 * Mensagem turns an expected exception into plain text, which lets a refusal be checked with one
 * comparison. The masking and service tests call free functions and need no component.
 */
#include <gtest/gtest.h>

#include "boleto/core/VidoZizave.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/BoletoWSClass.h"
#include "boleto/webservices/BoletoWSExcecoes.h"
#include "boleto/webservices/BoletoWSREST.h"
#include "boleto/webservices/BoletoWSSOAP.h"
#include "boleto/webservices/MascarasWS.h"
#include "boleto/webservices/ServicosWS.h"
#include "boleto/webservices/VidoZizaveWebServiceURL.h"

using namespace vero::boleto;
using namespace vero::boleto::ws;

namespace {

// Runs f and returns the text of the exception it throws, or "(nada)" when it returns normally, so
// a refusal that does not happen shows up as a text mismatch. An exception that is not an E passes
// through and fails the test, which is how the SOAP checks pin the exception type as well as its
// message.
template <typename E = EVidoZizaveWSException, typename F>
std::string Mensagem(F&& f) {
  try {
    f();
  } catch (const E& e) {
    return e.what();
  }
  return "(nada)";
}

TEST(BasesWS, OperacoesDaBaseRecusamComONomeDaClasse) {
  TVidoZizave boleto;
  TBoletoWS ws(&boleto);
  TBoletoWSClass base(&ws);
  // The whole text is compared: the class name, the message right after it and the blank at the
  // end.
  EXPECT_EQ(Mensagem([&] { base.GerarRemessa(); }), "TBoletoWSClassMetodo Gerar Remessa nao Implementado ");
  EXPECT_EQ(Mensagem([&] { base.Enviar(); }), "TBoletoWSClassMetodo Enviar nao Implementado ");
  // Both variables start with values other than the defaults, so a base that cleared them while
  // answering false would be noticed.
  std::string token = "antes";
  vero::rtl::TDateTime validade = 7;
  EXPECT_FALSE(base.ObterTokenAutenticacao(token, validade, false));
  EXPECT_EQ(token, "antes");
  EXPECT_EQ(validade, 7);
  EXPECT_EQ(base.FormatoDados, "xml");

  TRetornoEnvioClass leitor(&boleto);
  EXPECT_EQ(Mensagem([&] { leitor.LerRetorno(nullptr); }), "TRetornoEnvioClassMetodo LerRetorno nao Implementado ");
  EXPECT_EQ(Mensagem([&] { leitor.LerListaRetorno(); }), "TRetornoEnvioClassMetodo LerListaRetorno nao Implementado ");
  // The reader needs a title at index 0 here: RetornoEnvio selects the title before it refuses,
  // and the selection stays in Titulo after the exception.
  boleto.CriarTituloNaLista();
  EXPECT_EQ(Mensagem([&] { leitor.RetornoEnvio(0); }), "TRetornoEnvioClassMetodo Retorno Envio nao Implementado ");
  EXPECT_EQ(leitor.Titulo, boleto.ListadeBoletos()->GetObject(0));
}

TEST(BasesWS, BasesRESTESOAPRecusamSeusPassos) {
  TVidoZizave boleto;
  TBoletoWS ws(&boleto);
  TBoletoWSREST rest(&ws);
  EXPECT_EQ(rest.FormatoDados, "json");
  EXPECT_EQ(rest.MetodoHTTP, ws::TMetodoHTTP::htPOST);
  // The refusal names GerarHeader because GerarRemessa of the REST base gets as far as that step,
  // which a derived client has to supply.
  EXPECT_EQ(Mensagem([&] { rest.GerarRemessa(); }), "TBoletoWSRESTMetodo GerarHeader nao Implementado ");
  EXPECT_EQ(Mensagem([&] { rest.Authorization(); }), "TBoletoWSRESTMetodo Authorization nao Implementado ");
  EXPECT_EQ(Mensagem([&] { rest.DefinirURL(); }), "TBoletoWSRESTMetodo DefinirURL nao Implementado ");
  rest.DefinirContentType();
  EXPECT_EQ(rest.ContentType, "text/xml; charset=utf-8");

  // A SOAP client that does not give its namespaces cannot be made.
  EXPECT_EQ(Mensagem<EVidoZizaveWSSOAPException>([&] { CriarClienteSOAP<TBoletoWSSOAP>(&ws); }),
            "TBoletoWSSOAPMetodo DefinirNamespaces nao Implementado ");
  // Built directly, without CriarClienteSOAP and its namespace step, so the defaults can be read.
  TBoletoWSSOAP soap(&ws);
  EXPECT_EQ(soap.PrefixoEnvelope, "soapenv");
  EXPECT_EQ(soap.SoapAction, "INCLUI_BOLETO");
  EXPECT_EQ(soap.Accept, "text/xml");
  EXPECT_EQ(Mensagem<EVidoZizaveWSSOAPException>([&] { soap.GerarRemessa(); }),
            "TBoletoWSSOAPMetodo RootElement nao Implementado ");
  std::string token;
  vero::rtl::TDateTime validade = 0;
  EXPECT_FALSE(soap.ObterTokenAutenticacao(token, validade, false));
}

TEST(BasesWS, RetWSSemControlesNasPontas) {
  TVidoZizave boleto;
  TRetornoEnvioClass leitor(&boleto);
  // Blanks, line breaks and the control character go from both ends, while the blank inside "b c"
  // stays.
  leitor.SetRetWS("\r\n\t {\"a\": \"b c\"}  \x01\r\n ");
  EXPECT_EQ(leitor.RetWS(), "{\"a\": \"b c\"}");
  leitor.DadosEnvio = "x";
  leitor.CodigoErro = 5;
  leitor.LimparRetorno();
  EXPECT_EQ(leitor.RetWS(), "");
  EXPECT_EQ(leitor.DadosEnvio, "");
  EXPECT_EQ(leitor.CodigoErro, 0);
}

TEST(TabelaURLWS, BaseDoAmbienteMaisCaminho) {
  TVidoZizave boleto;
  TVozuWebService* ws = boleto.Configuracoes()->WebService();
  TVidoZizaveWebServiceURL url(ws);
  url.URLProducao = "https://prod.example/";
  url.SetPathURI("/boletos?x=1 2");
  ws->Ambiente = TTipoAmbienteWS::tawsProducao;
  EXPECT_EQ(url.GetURL(), "https://prod.example//boletos?x=1 2");

  struct Caso {
    TTipoAmbienteWS ambiente;
    const char* mensagem;
  } casos[] = {
      {TTipoAmbienteWS::tawsHomologacao, "A URL Homologação não foi definida para o metodo"},
      {TTipoAmbienteWS::tawsSandBox, "A URL SandBox não foi definida para o metodo"},
  };
  // Only the production URL is set at this point, so these rows show that the other environments
  // do not fall back to it.
  for (const Caso& c : casos) {
    ws->Ambiente = c.ambiente;
    EXPECT_EQ(Mensagem([&] { url.GetURL(); }), c.mensagem);
  }
  // A URL made of blanks counts as undefined.
  url.URLSandBox = " \t ";
  EXPECT_EQ(Mensagem([&] { url.GetURL(); }), "A URL SandBox não foi definida para o metodo");
  url.URLSandBox = "http://sb";
  EXPECT_EQ(url.GetURL(), "http://sb/boletos?x=1 2");

  // Production and sandbox hold URLs by now, so the loop below fails if Limpar leaves either of
  // them.
  url.Limpar();
  for (TTipoAmbienteWS a : {TTipoAmbienteWS::tawsProducao, TTipoAmbienteWS::tawsHomologacao, TTipoAmbienteWS::tawsSandBox}) {
    ws->Ambiente = a;
    EXPECT_THROW(url.GetURL(), EVidoZizaveWSException);
  }
  ws->Ambiente = TTipoAmbienteWS::tawsProducao;
  EXPECT_EQ(Mensagem([&] { url.GetURL(); }), "A URL Produção não foi definida para o metodo");
}

TEST(MascarasWS, CredenciaisNuncaEmClaro) {
  // Outputs are compared whole, so separators, line ends and the order of fields must survive the
  // masking. In the token answer the escaped quote inside "seg\"redo" must not end the value
  // early. In the row with K9, the correlation header that repeats the key's value is masked too,
  // while K99, which merely begins with it, is kept.
  struct Caso {
    std::string (*f)(std::string_view);
    const char* entrada;
    const char* esperado;
  } casos[] = {
      {MascararCabecalhos, "Accept: application/json\r\nAuthorization: Bearer abc.def\r\nx-api-key: K1\r\n",
       "Accept: application/json\r\nAuthorization: ********\r\nx-api-key: ********\r\n"},
      {MascararCabecalhos, "X-Application-Key: k\nx-itau-apikey: k2\ntoken: t\nX-Correlation-ID: 42",
       "X-Application-Key: ********\nx-itau-apikey: ********\ntoken: ********\nX-Correlation-ID: 42"},
      {MascararParametros, "grant_type=client_credentials&client_secret=S3&scope=a",
       "grant_type=client_credentials&client_secret=********&scope=a"},
      {MascararParametros, "grant_type=password&username=u&password=p&assertion=eyJ",
       "grant_type=password&username=u&password=********&assertion=********"},
      {MascararTokenResposta, "{\"access_token\" : \"seg\\\"redo\",\"expires_in\":3600}",
       "{\"access_token\" : \"********\",\"expires_in\":3600}"},
      {MascararEnvelope, "<soap:Body><urn:Chave>abc</urn:Chave><urn:Nome>N</urn:Nome><ClientSecret>s</ClientSecret></soap:Body>",
       "<soap:Body><urn:Chave>********</urn:Chave><urn:Nome>N</urn:Nome><ClientSecret>********</ClientSecret></soap:Body>"},
      {MascararURL, "https://api.example/boletos?gw-dev-app-key=ABC123&numero=1",
       "https://api.example/boletos?gw-dev-app-key=********&numero=1"},
      {MascararCabecalhos, "x-itau-apikey: K9\r\nx-itau-correlationID: K9\r\nx-outro: K99\r\n",
       "x-itau-apikey: ********\r\nx-itau-correlationID: ********\r\nx-outro: K99\r\n"},
      {MascararParametros, "grant_type=client_credentials&client_id=K9&client_secret=S",
       "grant_type=client_credentials&client_id=********&client_secret=********"},
  };
  for (const Caso& c : casos) EXPECT_EQ(c.f(c.entrada), c.esperado) << c.entrada;
}

TEST(ServicosWS, RecursoEmbutidoComUsuarioDaCaixa) {
  EXPECT_EQ(LerServicoWS("Caixa", "UsuarioPadrao"), "GAHSL67L");
  // For an unknown bank the third argument comes back as the default.
  EXPECT_EQ(LerServicoWS("Nenhum", "Producao", "x"), "x");
}

}  // namespace
