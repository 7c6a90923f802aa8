#include "documents/nfse/providers/DBSeller/DBSellerProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using AS = TConfigAssinar;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    // No Id attribute on the batch nor on the cancellation.
    pv::Valor<G>(TI::Texto, Membro<&G::NomeAtributoId>(), ""),
};
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
    // The signer looks for "ID".
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::AtributoIdDoProvedor>(), "0"),
};

constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "e", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgMensagem = "xml", .Forma = TFormaMensagem::CDATA, .Resposta1 = "return", .Resposta2 = resposta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"),
    Op(TMetodo::tmConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"),
    Op(TMetodo::tmConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"),
    Op(TMetodo::tmCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"),
};
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::RemoverPrefixosDesnecessarios},
};
// The address's base without its own final "/": the path added begins
// with one.
constexpr std::string_view kNameSpace = "{EnderecoBase}/webservice/index/{NomeAmbiente}";
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpace,
    .NameSpaceHomologacao = kNameSpace,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
    .FonteNameSpace = TFonteNameSpace::ModeloTexto,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoDBSeller{
    .Geral = kGeral,
    .Assinar = kAssinar,
    .Versoes = kVersoes,
    .Cliente = TTipoClienteNFSe::Soap11,
    .MetodoHTTP = "POST",
    .MimeType = "text/xml",
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_DBSeller",
    .Leitor = "TNFSeR_DBSeller",
};

void TVozuNFSeProviderDBSeller::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                       const std::string& ALista, const std::string& AMensagem) {
  if (ARaiz == nullptr) return;
  if (ARaiz->ChildNodes().FindLocal(ALista) != nullptr)
    return TVozuNFSeProviderDBSellerBase::ProcessarMensagemErros(ARaiz, AResposta, ALista, AMensagem);
  const TVozuXmlNode* erro = ARaiz->ChildNodes().FindLocal("ErroWebServiceResposta");
  if (erro == nullptr) return;
  const TVozuXmlNode* mensagem = erro->ChildNodes().FindLocal("MensagemErro");
  const std::string texto = mensagem == nullptr ? std::string() : vero::rtl::Trim(mensagem->Content());
  if (texto.empty()) return;
  const TVozuXmlNode* codigo = erro->ChildNodes().FindLocal("CodigoErro");
  TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
  e.Codigo = codigo == nullptr ? std::string() : vero::rtl::Trim(codigo->Content());
  e.Descricao = texto;
}

}  // namespace vero::documents::nfse
