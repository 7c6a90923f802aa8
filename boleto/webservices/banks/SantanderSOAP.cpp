/*
 * Builds the address, envelope and registration body for two SOAP services and reads their
 * answers. The operation picks the service: tpTicket goes to the ticket service, any other to
 * registration. DefinirURL sets address, namespaces and action through DefinirServicoEAction, and
 * DefinirEnvelopeSoap then wraps DadosMsg using those namespaces. On the way back, RetornoEnvio
 * first reduces the answer to its SOAP body, and LerRetorno looks for either response group in it.
 */
#include "boleto/webservices/banks/SantanderSOAP.h"

#include "boleto/core/VidoZizave.h"
#include "boleto/print/VidoZizaveConversao.h"
#include "boleto/webservices/BoletoWS.h"
#include "boleto/webservices/ServicosWS.h"
#include "boleto/webservices/VidoZizaveWebServiceURL.h"
#include "documents/core/xml/Gerador.h"
#include "documents/core/xml/Leitor.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::boleto::ws {

namespace {

using vero::documents::TFormatoCampo;

constexpr const char* cSecao = "SantanderSOAP";
constexpr const char* cNamespaceEnvelope = "http://schemas.xmlsoap.org/soap/envelope/";

// The two services: their address (scheme, host and port) and namespace
// are settings; the path is the service's own.
struct TServicoSantander {
  // ChaveHost and ChaveNamespace are keys looked up in the cSecao settings; only Caminho is used
  // literally.
  const char* ChaveHost;
  const char* ChaveNamespace;
  const char* Caminho;
};
constexpr TServicoSantander kTicket{"Ticket", "NamespaceTicket", "/dl-ticket-services/TicketEndpointService"};
constexpr TServicoSantander kRegistro{"Registro", "NamespaceRegistro", "/ymbsrv/CobrancaV3EndpointService"};

// The "impl" prefix bound here is the one GerarDados writes on its root group, so the two must
// change together.
std::string NamespacesDe(const TServicoSantander& s) {
  return "xmlns:impl=\"" + LerServicoWS(cSecao, s.ChaveNamespace) + "\" xmlns:soapenv=\"" + cNamespaceEnvelope + "\" ";
}

// CRLF goes between lines and not after the last: "a" and "b" give "a\r\nb", and an empty list
// gives an empty text.
std::string TextoLinhas(const std::vector<std::string>& linhas) {
  std::string texto;
  for (size_t i = 0; i < linhas.size(); ++i) texto += (i > 0 ? "\r\n" : "") + linhas[i];
  return texto;
}

// The registration fields inside "dto", in order.
struct TCampoRegistro {
  const char* Tag;
  int16_t Min, Max;
  const char* Descricao;
  // A plain function pointer, so the lambdas in the table cannot capture; all they need has to
  // come from the client or the title.
  std::string (*Valor)(TBoletoW_Santander&, TVozuTitulo&);
};
// Row order is the order of the XML elements. For "nsu", document "123" with instalment 1 gives
// "1231"; "ticket" takes the title's message lines, where the caller must have put the ticket
// beforehand.
const TCampoRegistro kCamposRegistro[] = {
    {"dtNsu", 8, 8, "", [](TBoletoW_Santander&, TVozuTitulo& t) { return vero::rtl::FormatDateTime("ddmmyyyy", t.DataDocumento); }},
    {"estacao", 1, 256, "", [](TBoletoW_Santander& c, TVozuTitulo&) { return c.Boleto->Cedente()->CedenteWS()->ClientID; }},
    {"nsu", 1, 256, "", [](TBoletoW_Santander&, TVozuTitulo& t) { return t.NumeroDocumento + std::to_string(t.Parcela()); }},
    {"ticket", 1, 256, "Dados Ticket", [](TBoletoW_Santander&, TVozuTitulo& t) { return TextoLinhas(t.Mensagem); }},
    {"tpAmbiente", 1, 1, "", [](TBoletoW_Santander& c, TVozuTitulo&) {
       // Only production gives "P"; every other environment gives "T".
       return std::string(c.DFeSSL->Ambiente == TTipoAmbienteWS::tawsProducao ? "P" : "T");
     }},
};

}  // namespace

void TBoletoW_Santander::DefinirNamespaces(std::string& ANamespaces) { ANamespaces = NamespacesDe(kRegistro); }

void TBoletoW_Santander::DefinirServicoEAction() {
  // Address and namespace come from the same service row, so they cannot point at different
  // services. The URL has to be stored before GetURL is called at the end.
  const TOperacao operacao = DFeSSL->Operacao;
  const TServicoSantander& servico = operacao == TOperacao::tpTicket ? kTicket : kRegistro;
  WebServiceURL().URLProducao = LerServicoWS(cSecao, servico.ChaveHost) + servico.Caminho;
  Namespaces = NamespacesDe(servico);
  // Every operation other than the two steps goes out with no action.
  SoapAction = operacao == TOperacao::tpTicket || operacao == TOperacao::tpInclui ? OperacaoToStr(operacao) : "";
  Servico = WebServiceURL().GetURL();
}

void TBoletoW_Santander::DefinirURL() {
  DefinirServicoEAction();
  VersaoServico = DFeSSL->VersaoDF;
}

void TBoletoW_Santander::RootElement() {
  // No outer root is wanted, since GerarDados writes impl:registraTitulo itself.
  RootElementAbertura.clear();
  RootElementFechamento.clear();
}

void TBoletoW_Santander::GerarHeader() {}

void TBoletoW_Santander::GerarDados() {
  // The title is dereferenced below, so a null one must leave here. Operations other than tpInclui
  // write nothing.
  if (Titulos == nullptr || DFeSSL->Operacao != TOperacao::tpInclui) return;
  vero::documents::TGerador& g = Gerador();
  g.GerarGrupo("impl:registraTitulo");
  g.GerarGrupo("dto");
  for (const TCampoRegistro& c : kCamposRegistro)
    g.GerarCampo(TFormatoCampo::fcTexto, "", c.Tag, c.Min, c.Max, 1, c.Valor(*this, *Titulos), c.Descricao);
  g.GerarGrupo("/dto");
  g.GerarGrupo("/impl:registraTitulo");
}

void TBoletoW_Santander::DefinirEnvelopeSoap() {
  // An XML declaration is allowed only at the start of a document, so the one in DadosMsg has to
  // go before the text is placed inside the Body.
  const std::string dados = vero::foundation::RemoverDeclaracaoXML(DadosMsg);
  // This prefix must be one that Namespaces binds, or the envelope is not valid namespaced XML.
  const std::string& p = PrefixoEnvelope;
  Envelope = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
  Envelope += "<" + p + ":Envelope " + Namespaces + ">";
  Envelope += "<" + p + ":Header/>";
  Envelope += "<" + p + ":Body>" + dados + "</" + p + ":Body>";
  Envelope += "</" + p + ":Envelope>";
  Accept = "text/xml; charset=utf-8";
}

bool TRetornoEnvio_Santander::RetornoEnvio(int AIndex) {
  // Replaces the stored answer before the base class handles it, so later steps see only the Body
  // content.
  SetRetWS(vero::foundation::SeparaDados(RetWS(), "soapenv:Body"));
  return TRetornoEnvioSOAP::RetornoEnvio(AIndex);
}

bool TRetornoEnvio_Santander::LerRetorno(TVidoZizaveRetornoWS* ARetornoWS) {
  TVidoZizaveRetornoWS& ret = *ARetornoWS;
  ret.HTTPResultCode = HTTPResultCode;
  ret.DadosEnvio = DadosEnvio;
  ret.Header.Operacao = Boleto->Configuracoes()->WebService()->Operacao;
  try {
    vero::documents::TLeitor& leitor = Leitor();
    // Groups and fields are looked up by bare name below, so the "ns2:" prefix is removed from the
    // text first.
    std::string texto = vero::rtl::StringReplace(leitor.Arquivo(), "ns2:", "", vero::rtl::rfReplaceAll);
    texto = vero::rtl::StringReplace(texto, std::string("soapenv:Envelope xmlns:soapenv=\"") + cNamespaceEnvelope + "\"",
                                     "", vero::rtl::rfReplaceAll);
    leitor.SetArquivo(texto);
    leitor.SetGrupo(texto);
    const auto campo = [&](const char* tag) { return leitor.LerCampo(TFormatoCampo::fcTexto, tag).AsString(); };
    // An absent group reads as empty. Both groups are tried whatever the operation was, and an
    // error description is kept in Excecao without creating a rejection.
    if (!leitor.LerGrupo(1, "registraTituloResponse").empty()) {
      ret.DadosRet.ControleNegocial.NSU = campo("NSU");
      ret.DadosRet.IDBoleto.NossoNum = campo("nossoNumero");
      ret.DadosRet.IDBoleto.LinhaDig = campo("linDig");
      ret.DadosRet.IDBoleto.CodBarras = campo("cdBarra");
      ret.DadosRet.Excecao = campo("descricaoErro");
    }
    if (!leitor.LerGrupo(1, "TicketResponse").empty()) {
      ret.CodRetorno = campo("retCode");
      ret.DadosRet.ControleNegocial.Retorno = campo("ticket");
    }
  } catch (const std::exception&) {
    // Fields filled before the exception keep their values.
    return false;
  }
  return true;
}

std::unique_ptr<TBoletoWSClass> CriarBoletoWSantanderSOAP(TBoletoWS* ABoletoWS) {
  return CriarClienteSOAP<TBoletoW_Santander>(ABoletoWS);
}

std::unique_ptr<TRetornoEnvioClass> CriarRetornoSantanderSOAP(TVidoZizave* ABoleto) {
  return std::make_unique<TRetornoEnvio_Santander>(ABoleto);
}

}  // namespace vero::boleto::ws
