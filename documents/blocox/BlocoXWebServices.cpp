/*
 * Runs each Bloco X operation as a SOAP call described by one row of a constant table. DefinirURL,
 * DefinirServicoEAction and DefinirDadosMsg fill BodyElement, Servico and DadosMsg, and
 * DefinirEnvelopeSoap joins them, so it has to come after those three. DefinirURL also comes
 * before DefinirDadosMsg, because the zipped request takes its entry name from BodyElement.
 * TratarResposta then passes the returned text to the row's answer reader and has the operation
 * copy the values into its own fields.
 */
#include "documents/blocox/BlocoXWebServices.h"

#include "documents/core/dfe/VozuDFe.h"
#include "documents/core/dfe/VozuDFeConfiguracoes.h"
#include "foundation/compress/ViveZorizize.h"
#include "foundation/runtime/Exceptions.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuBase64.h"
#include "foundation/text/VozuUtilStrings.h"
#include "foundation/xmlhtml/VozuUtilXMLHTML.h"

namespace vero::documents::blocox {

namespace {

// One instance per answer type gives a plain function pointer, which a constexpr table can hold.
template <typename TRet>
std::unique_ptr<TRetBlocoX> Nova() {
  return std::make_unique<TRet>();
}

using P = TParametroBlocoX;

// The answer type in a row must be the one the class names as its TRet, since Resposta() casts to
// it with static_cast and nothing checks the match. TListarArquivosBlocoX, for example, has
// TRetListarBlocoX in both places. The order of the rows is free, as they are found by name.
constexpr TOperacaoBlocoX cOperacoesBlocoX[] = {
    {"TTransmitirArquivoBlocoX", "TransmitirArquivo", P::XmlCompactado, "", Nova<TRetTransmitirBlocoX>},
    {"TConsultarProcessamentoArquivoBlocoX", "ConsultarProcessamentoArquivo", P::Xml, "",
     Nova<TRetConsultaArquivoBlocoX>},
    {"TConsultarHistoricoArquivoBlocoX", "ConsultarHistoricoArquivo", P::Xml, "", Nova<TRetConsHistBlocoX>},
    {"TListarArquivosBlocoX", "ListarArquivos", P::Xml, "", Nova<TRetListarBlocoX>},
    {"TDownloadArquivoBlocoX", "DownloadArquivo", P::Xml, "", Nova<TRetDownloadBlocoX>},
    {"TCancelarArquivoBlocoX", "CancelarArquivo", P::Xml, "", Nova<TRetCancelarBlocoX>},
    {"TReprocessarArquivoBlocoX", "ReprocessarArquivo", P::Xml, "", Nova<TRetReprocessarBlocoX>},
    {"TConsultarPendenciasContribuinteBlocoX", "ConsultarPendenciasContribuinte", P::Xml, "",
     Nova<TRetConsPendContribuinteBlocoX>},
    {"TConsultarPendenciasDesenvolvedorPafEcfBlocoX", "ConsultarPendenciasDesenvolvedorPafEcf", P::Xml, "blx-cdv",
     Nova<TRetConsPendDesenvolvedorPafEcfBlocoX>},
};

}  // namespace

// Compares the names exactly, letter case included. The reference points into the static table and
// stays valid, which lets each operation keep it as a pointer.
const TOperacaoBlocoX& OperacaoBlocoX(const std::string& AClasse) {
  for (const TOperacaoBlocoX& o : cOperacoesBlocoX)
    if (AClasse == o.Classe) return o;
  throw vero::rtl::Exception("Operação Bloco X desconhecida: " + AClasse);
}

// ---- the common part ----

TWebServiceBlocoX::TWebServiceBlocoX(IComponenteBlocoXWS& AComponente, const char* AClasse)
    : TDFeWebService(&AComponente.DFe()),
      fComponente(AComponente),
      fOperacao(&OperacaoBlocoX(AClasse)),
      fResposta(fOperacao->NovaResposta()) {
  // No SOAP header; the body element is named during a call.
  HeaderElement.clear();
  BodyElement.clear();
  ArqEnv = fOperacao->ArqEnv;
}

TWebServiceBlocoX::~TWebServiceBlocoX() = default;

// Readies the object for another call but keeps the request XML and UsarCData. The answer object
// is replaced, not emptied, because its lists only grow through New; a reference taken earlier
// from Resposta() dangles after this.
void TWebServiceBlocoX::Clear() {
  TDFeWebService::Clear();
  LimparResultados();
  fResposta = fOperacao->NovaResposta();
  // Set after the base Clear, so the row's file name holds whatever the base leaves there.
  ArqEnv = fOperacao->ArqEnv;
}

// Asks the component for the addresses on each run, so a changed setting counts from the next
// call. An address ending in "BlocoX.asmx" becomes "BlocoX.asmx?op=ListarArquivos" for the file
// list.
void TWebServiceBlocoX::DefinirURL() {
  const TEnderecosBlocoX enderecos = fComponente.EnderecosBlocoX();
  const bool producao =
      Conf().WebServices().Ambiente() == VozuDFeConversao::TVozuTipoAmbiente::taProducao;
  // Any environment other than taProducao takes the homologation address.
  const std::string& base = producao ? enderecos.URLProducao : enderecos.URLHomologacao;
  // Without an address the base names the operation in its error.
  URL = base.empty() ? std::string() : base + "?op=" + fOperacao->Operacao;
  BodyElement = fOperacao->Operacao;
}

void TWebServiceBlocoX::DefinirServicoEAction() {
  Servico = fComponente.EnderecosBlocoX().NameSpace;
  // Joined without a separator, so the namespace must end in "/": "/wsDfeSiv/" gives
  // "/wsDfeSiv/ListarArquivos". Without a namespace the action stays empty instead of being the
  // bare operation name.
  SoapAction = Servico.empty() ? std::string() : Servico + fOperacao->Operacao;
}

std::string TWebServiceBlocoX::GerarVersaoDadosSoap() { return {}; }

// Nothing is escaped in either form. Without CDATA the request becomes child elements of pXml, so
// it must be well formed and have no XML declaration of its own.
std::string TWebServiceBlocoX::Parametro() {
  if (UsarCData) return "<pXml><![CDATA[" + fXML + "]]></pXml>";
  return "<pXml>" + fXML + "</pXml>";
}

void TWebServiceBlocoX::DefinirDadosMsg() { DadosMsg = Parametro(); }

// The request is the operation's parameter, not the body: it goes as it
// stands, a declaration inside its CDATA section included.
void TWebServiceBlocoX::DefinirEnvelopeSoap() {
  // SoapVersion serves as the element prefix, which SoapEnvelopeAttributes has to declare. Servico
  // is the default namespace of the body element, so the unprefixed parameter element inside
  // belongs to it too.
  const std::string& p = SoapVersion;
  EnvelopeSoap = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><" + p + ":Envelope " + SoapEnvelopeAttributes + "><" +
                 p + ":Body><" + BodyElement + " xmlns=\"" + Servico + "\">" + DadosMsg + "</" + BodyElement + "></" +
                 p + ":Body></" + p + ":Envelope>";
}

// The result tells only whether the service returned text, not whether it accepted the operation;
// that is read from the copied situation fields.
bool TWebServiceBlocoX::TratarResposta() {
  const std::string resultado = vero::foundation::SeparaDadosArray(ElementosResposta(), RetornoWS);
  RetWS = vero::rtl::Trim(vero::foundation::ParseText(resultado, true, true));
  // The reader gets a converted copy, while RetWS keeps the text as it was before the conversion.
  fResposta->Leitor().SetArquivo(vero::foundation::UTF8ToNativeString(RetWS));
  // A root the reader does not find leaves its initial values to copy.
  fResposta->LerXml();
  CopiarResposta();
  return !RetWS.empty();
}

// ---- transmission ----

TTransmitirArquivoBlocoX::TTransmitirArquivoBlocoX(IComponenteBlocoXWS& AComponente)
    : TOperacaoComResposta(AComponente, "TTransmitirArquivoBlocoX") {}

// The comparison must precede the assignment, or a changed text would look equal and the old zip
// would be sent. Setting the same text again keeps the zip, even one given through SetXMLZipado.
void TTransmitirArquivoBlocoX::SetXML(const std::string& AValue) {
  if (AValue != XML()) fXMLZipado.clear();
  TWebServiceBlocoX::SetXML(AValue);
}

// A zip already present wins over XML, and with both empty the result is empty.
const std::string& TTransmitirArquivoBlocoX::XMLZipado() {
  if (fXMLZipado.empty() && !XML().empty()) {
    const std::string zip = vero::foundation::ZipFileCompress(XML(), BodyElement + ".xml");
    if (zip.empty())
      throw vero::rtl::Exception(
          "O seu compilador não tem suporte nativo a ZipFile.\r\nInforme o XML já Zipado + Base64 em \"XMLZipado\"");
    // Stored only once zipping has worked, so a failed attempt is made again on the next call.
    fXMLZipado = vero::foundation::EncodeBase64(zip);
  }
  return fXMLZipado;
}

// UsarCData has no effect here: Base64 text contains no markup characters.
std::string TTransmitirArquivoBlocoX::Parametro() { return "<pXmlCompactado>" + XMLZipado() + "</pXmlCompactado>"; }

void TTransmitirArquivoBlocoX::CopiarResposta() {
  TRetTransmitirBlocoX& r = Resposta();
  Recibo = r.Recibo;
  SituacaoProcCod = r.SituacaoProcCod;
  SituacaoProcStr = r.SituacaoProcStr;
  Mensagem = r.Mensagem;
}

// Must reset each field that CopiarResposta fills, or a value from the previous call would outlive
// Clear. The zipped request is not a result and stays.
void TTransmitirArquivoBlocoX::LimparResultados() {
  Recibo.clear();
  SituacaoProcCod = 0;
  SituacaoProcStr.clear();
  Mensagem.clear();
}

// ---- processing query ----

TConsultarProcessamentoArquivoBlocoX::TConsultarProcessamentoArquivoBlocoX(IComponenteBlocoXWS& AComponente)
    : TOperacaoSobreArquivo(AComponente, "TConsultarProcessamentoArquivoBlocoX") {}

// ---- history ----

TConsultarHistoricoArquivoBlocoX::TConsultarHistoricoArquivoBlocoX(IComponenteBlocoXWS& AComponente)
    : TOperacaoComSituacao(AComponente, "TConsultarHistoricoArquivoBlocoX") {}

// ---- file list ----

TListarArquivosBlocoX::TListarArquivosBlocoX(IComponenteBlocoXWS& AComponente)
    : TOperacaoSobreContribuinte(AComponente, "TListarArquivosBlocoX") {}

// ---- download ----

TDownloadArquivoBlocoX::TDownloadArquivoBlocoX(IComponenteBlocoXWS& AComponente)
    : TOperacaoComSituacao(AComponente, "TDownloadArquivoBlocoX") {}

// ---- cancellation ----

TCancelarArquivoBlocoX::TCancelarArquivoBlocoX(IComponenteBlocoXWS& AComponente)
    : TOperacaoSobreArquivo(AComponente, "TCancelarArquivoBlocoX") {}

// ---- reprocessing ----

TReprocessarArquivoBlocoX::TReprocessarArquivoBlocoX(IComponenteBlocoXWS& AComponente)
    : TOperacaoSobreArquivo(AComponente, "TReprocessarArquivoBlocoX") {}

// ---- taxpayer pendencies ----

TConsultarPendenciasContribuinteBlocoX::TConsultarPendenciasContribuinteBlocoX(IComponenteBlocoXWS& AComponente)
    : TOperacaoSobreContribuinte(AComponente, "TConsultarPendenciasContribuinteBlocoX") {}

// ---- developer pendencies ----

TConsultarPendenciasDesenvolvedorPafEcfBlocoX::TConsultarPendenciasDesenvolvedorPafEcfBlocoX(
    IComponenteBlocoXWS& AComponente)
    : TOperacaoComSituacao(AComponente, "TConsultarPendenciasDesenvolvedorPafEcfBlocoX") {}

// ---- the container ----

TRivaVivudE_WebServices::TRivaVivudE_WebServices(IComponenteBlocoXWS& AComponente)
    : fTransmitirArquivo(std::make_unique<TTransmitirArquivoBlocoX>(AComponente)),
      fConsultarProcessamentoArquivo(std::make_unique<TConsultarProcessamentoArquivoBlocoX>(AComponente)),
      fConsultarHistoricoArquivo(std::make_unique<TConsultarHistoricoArquivoBlocoX>(AComponente)),
      fListarArquivos(std::make_unique<TListarArquivosBlocoX>(AComponente)),
      fDownloadArquivo(std::make_unique<TDownloadArquivoBlocoX>(AComponente)),
      fCancelarArquivo(std::make_unique<TCancelarArquivoBlocoX>(AComponente)),
      fReprocessarArquivo(std::make_unique<TReprocessarArquivoBlocoX>(AComponente)),
      fConsultarPendenciasContribuinte(std::make_unique<TConsultarPendenciasContribuinteBlocoX>(AComponente)),
      fConsultarPendenciasDesenvolvedorPafEcf(
          std::make_unique<TConsultarPendenciasDesenvolvedorPafEcfBlocoX>(AComponente)) {}

// The explicit resets set the order; left to themselves, members would be destroyed in reverse
// order of declaration.
TRivaVivudE_WebServices::~TRivaVivudE_WebServices() {
  fTransmitirArquivo.reset();
  fConsultarProcessamentoArquivo.reset();
  fConsultarHistoricoArquivo.reset();
  fListarArquivos.reset();
  fDownloadArquivo.reset();
  fCancelarArquivo.reset();
  fReprocessarArquivo.reset();
  fConsultarPendenciasContribuinte.reset();
  fConsultarPendenciasDesenvolvedorPafEcf.reset();
}

}  // namespace vero::documents::blocox
