#include "documents/nfse/providers/Horus/HorusProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using WS = TConfigWebServices;
using conv::TMetodo;

// The service domain after the alias: no published service description
// gives it.
#define VERO_DOMINIO_HORUS ""

constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "1.00"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "1.00"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::NomeAtributoVersao>(), "versao"),
};

// The escaped message in "xml" of an element named after the request;
// the action is the address, "#" and that name.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "ser", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgMensagem = "xml", .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::NameSpaceCardinal,
          .Resposta1 = "return", .Resposta2 = resposta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "EnviarLoteRpsEnvio", "EnviarLoteRpsResposta"),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRpsEnvio", "ConsultarLoteRpsResposta"),
    Op(TMetodo::tmConsultarSituacao, "ConsultarSituacaoLoteRpsEnvio", "ConsultarSituacaoLoteRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfseRpsEnvio", "ConsultarNfseRpsResposta"),
    Op(TMetodo::tmConsultarNFSe, "ConsultarNfseEnvio", "ConsultarNfseResposta"),
    Op(TMetodo::tmCancelarNFSe, "CancelarNfseEnvio", "CancelarNfseResposta"),
};
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverEspacosEntreTags},
    {TPassoLimpeza::RemoverDeclaracaoXML},
};
// The address: the city's alias ("teste" in homologation) as the host's
// first label; a city without the parameter gets an empty label.
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = "http://{Param.AliasCidade}." VERO_DOMINIO_HORUS "/service?wsdl",
    .NameSpaceHomologacao = "http://teste." VERO_DOMINIO_HORUS "/service?wsdl",
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
    .FonteNameSpace = TFonteNameSpace::Modelo,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoHorus{
    .WebServices = kWebServices,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpaceABRASFv2,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Horus",
    .Leitor = "TNFSeR_Horus",
};

}  // namespace vero::documents::nfse
