#include "documents/nfse/providers/ISSCuritiba/ISSCuritibaProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using AS = TConfigAssinar;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::NomeAtributoId>(), "id"),
};
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
};

// "<<op> xmlns=S>message</<op>>", action S + the operation.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .NameSpace = TLocalNameSpace::PadraoNoElemento, .Forma = TFormaMensagem::Direta,
          .Acao = TFormaAcao::Modelo, .TextoAcao = "{NameSpace}{Operacao}", .Resposta1 = resposta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "RecepcionarLoteRps", "RecepcionarLoteRpsResult"),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResult"),
    Op(TMetodo::tmConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResult"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "ConsultarNfsePorRpsResult"),
    Op(TMetodo::tmConsultarNFSe, "ConsultarNfse", "ConsultarNfseResult"),
    Op(TMetodo::tmCancelarNFSe, "CancelarNfse", "CancelarNfseResult"),
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceISSCuritibaProducao,
    .NameSpaceHomologacao = kNameSpaceISSCuritibaHomologacao,
    .Operacoes = kOperacoes,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoISSCuritiba{
    .Geral = kGeral,
    .Assinar = kAssinar,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpaceMensagensISSCuritiba,
    .Versoes = kVersoes,
    .Cliente = TTipoClienteNFSe::Soap12,
    .MimeType = "application/soap+xml",
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_ISSCuritiba",
    .Leitor = "TNFSeR_ISSCuritiba",
};

}  // namespace vero::documents::nfse
