#include "documents/nfse/providers/ISSIntel/ISSIntelProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

namespace {

using leitura::Filho;
using leitura::Texto;

namespace pv = provedor;
using TI = TTipoIni;
using WS = TConfigWebServices;
using AS = TConfigAssinar;
using conv::TMetodo;

constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::NomeAtributoVersao>(), "versao"),
};
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::CancelarNFSe>(), "1"),
};

// The message itself in an operation element the envelope declares the
// city's namespace for; the action is the city's SoapAction + the name.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "urn", .NameSpace = TLocalNameSpace::NoEnvelope,
          .Forma = TFormaMensagem::Direta, .Acao = TFormaAcao::SoapActionOperacao, .Resposta1 = resposta};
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
    {TPassoLimpeza::RemoverEspacosEntreTags},
    {TPassoLimpeza::RemoverPrefixosDesnecessarios},
    {TPassoLimpeza::LimparTextoRetorno},
    {TPassoLimpeza::Substituir, "&", "&amp;"},
    // The server's error page (its text holds "center"): its first "h1".
    {TPassoLimpeza::PaginaParaMensagemDoElemento, "h1", {}, "center"},
};
constexpr TDefinicaoClienteSoap kCliente{
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
    .FonteNameSpace = TFonteNameSpace::NameSpaceCidade,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoISSIntel{
    .WebServices = kWebServices,
    .Assinar = kAssinar,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpaceABRASFv2,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_ISSIntel",
    .Leitor = "TNFSeR_ISSIntel",
};

void TVozuNFSeProviderISSIntel::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                       const std::string& ALista, const std::string& AMensagem) {
  TVozuNFSeProviderISSIntelBase::ProcessarMensagemErros(ARaiz, AResposta, ALista, AMensagem);
  TVozuXmlNode* lista = Filho(ARaiz, ALista);
  if (lista == nullptr) return;
  for (TVozuXmlNode* item : lista->ChildNodes().FindAllLocal(AMensagem)) {
    const std::string mensagem = Texto(item, "mensagem");
    if (mensagem.empty()) continue;
    TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
    e.Codigo = Texto(item, "codigo");
    e.Descricao = mensagem;
    e.Correcao = Texto(item, "correcao");
  }
}

}  // namespace vero::documents::nfse
