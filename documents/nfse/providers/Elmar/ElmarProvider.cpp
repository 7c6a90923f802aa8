/*
 * Sets up the Elmar provider from constant tables and overrides the steps of an emission.
 * PrepararEmitir checks the notes, builds the batch and leaves Path, Method and MimeType in the
 * provider; CriarServiceClient copies the last two onto the client it creates. Preparation
 * therefore has to come before the client, which otherwise carries whatever the two members held
 * until then. TratarRetornoEmitir takes only the messages out of the reply.
 */
#include "documents/nfse/providers/Elmar/ElmarProvider.h"

#include <string>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/VozuNFSeX.h"
#include "foundation/text/VozuEscapar.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using WS = TConfigWebServices;
using SC = TConfigSchemas;
using conv::TMetodo;

// Values are written as text whatever the field's type; the TI tag tells how the text is to be
// read, so the two must agree.
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.02"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.02"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::NomeAtributoVersao>(), "versao"),
};
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

// The standard ABRASF 2 request wrapper. The transport has no envelope to
// carry the prefix's declaration: it goes on the element.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resposta) {
  // Only the method, the operation and the answer element vary. For tmCancelarNFSe the operation
  // is "CancelarNfse", the suffix "Request" and the second answer element "CancelarNfseResposta";
  // "outputXML" is the first one for every operation.
  return {.Metodo = m, .Operacao = operacao, .Sufixo = "Request", .Prefixo = "nfse",
          .NameSpace = TLocalNameSpace::NoElemento, .ArgCabecalho = "nfseCabecMsg", .ArgMensagem = "nfseDadosMsg",
          .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::NameSpaceOperacao, .Resposta1 = "outputXML",
          .Resposta2 = resposta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "ConsultarNfseFaixaResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"),
    Op(TMetodo::tmConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado", "ConsultarNfseServicoPrestadoResposta"),
    Op(TMetodo::tmConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado", "ConsultarNfseServicoTomadoResposta"),
    Op(TMetodo::tmCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"),
    Op(TMetodo::tmSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"),
};
// The batch as it is, at the provider's path.
constexpr TOperacaoRest kOperacoesRest[] = {
    {.Metodo = TMetodo::tmRecepcionar, .Path = "{Path}"},
    {.Metodo = TMetodo::tmGerar, .Path = "{Path}"},
};
// Both transports share this definition. No method stands in both tables: tmRecepcionar and
// tmGerar are REST, the synchronous batch, the queries, cancellation and substitution are wrapped
// operations.
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceServicoABRASF,
    .NameSpaceHomologacao = kNameSpaceServicoABRASF,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaTexto,
    .OperacoesRest = kOperacoesRest,
    .Autenticacao = TAutenticacaoHttp::Bearer,
};
constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve202};

}  // namespace

// The header names this object as a template argument of the base class, so it needs external
// linkage. It refers to the tables above, which live as long as the program.
extern const TDefinicaoProvedor kDefinicaoElmar202{
    .WebServices = kWebServices,
    .Schemas = kSchemas,
    .Versoes = kVersoes,
    .Cliente = TTipoClienteNFSe::Rest,
    // Method and content type are the provider's, empty until an emission.
    .MetodoHTTP = "",
    .MimeType = "",
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Elmar202",
    .Leitor = "TNFSeR_ABRASFv2",
};

std::unique_ptr<TVozuNFSeXWebservice> TVozuNFSeProviderElmar202::CriarServiceClient(TMetodo AMetodo) {
  std::unique_ptr<TVozuNFSeXWebservice> ws = TVozuNFSeProviderElmar202Base::CriarServiceClient(AMetodo);
  // Read once, at creation: a change to the members afterwards does not reach this client.
  ws->MetodoHTTP = Method;
  ws->MimeType = MimeType;
  return ws;
}

void TVozuNFSeProviderElmar202::PrepararEmitir(TNFSeEmiteResponse& AResposta) {
  const int n = Componente().NotasFiscais().Count();
  if (n == 0) AdicionarErro(AResposta, "X002", "Nenhum RPS adicionado ao componente.");
  // The limit itself is allowed: with MaxRps 50, 50 notes pass and 51 add X003.
  if (n > AResposta.MaxRps)
    AdicionarErro(AResposta, "X003",
         "Conjunto de RPS transmitidos (máximo de " + std::to_string(AResposta.MaxRps) + " RPS)" +
             " excedido. Quantidade atual: " + std::to_string(n));
  // Counts every error in the response, so one added before this method also stops the emission.
  if (AResposta.Erros().Count() > 0) return;
  const TConfigAssinar& as = GetConfigAssinar();
  const bool lote =
      AResposta.ModoEnvio == TmodoEnvio::meLoteAssincrono || AResposta.ModoEnvio == TmodoEnvio::meLoteSincrono;
  // Each mode has its own switch: the batch modes look at Rps, the unitary one at RpsGerarNFSe.
  // With only Rps on, a unitary emission goes unsigned, and so does a mode that is none of the
  // three.
  const bool assinar = (as.Rps && lote) || (as.RpsGerarNFSe && AResposta.ModoEnvio == TmodoEnvio::meUnitario);
  std::string lista = ListaRps(AResposta, assinar);
  // Stops before XmlEnvio, Path, Method and MimeType are touched, so they keep their earlier
  // values.
  if (AResposta.Erros().Count() > 0) return;
  // The service takes the batch on one line; the writers break only
  // between elements, outside what a signature covers.
  std::erase_if(lista, [](char c) { return c == '\r' || c == '\n'; });
  AResposta.SetXmlEnvio("<LoteRps>" + lista + "</LoteRps>");
  const TEmitenteConfNFSe& emitente = Componente().Configuracoes().Geral().Emitente();
  // Caller values in a path: each URL-encoded.
  Path = "/" + vero::foundation::EncodeURLElement(emitente.WSUser) + "/api/Rps/Xml/" +
         vero::foundation::EncodeURLElement(emitente.CNPJ);
  Method = "POST";
  MimeType = "application/xml";
}

void TVozuNFSeProviderElmar202::TratarRetornoEmitir(TNFSeEmiteResponse& AResposta) {
  // An empty reply adds no error here.
  if (AResposta.XmlRetorno().empty()) return;
  TVozuXmlDocument doc;
  doc.LoadFromXml(AResposta.XmlRetorno());
  if (doc.Root() != nullptr) ProcessarMensagemErros(doc.Root(), AResposta);
}

}  // namespace vero::documents::nfse
