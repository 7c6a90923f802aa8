#include "documents/nfse/providers/Saatri/SaatriProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/providers/GestaoISS/GestaoISSProvider.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using A = TVozuNFSeXAutenticacao;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    // The token, not a certificate, tells who calls.
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerLoginSenha>(), "1"),
};
constexpr TDescricaoCampo<WS> kWebServices201[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.01"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.01"),
};
constexpr TDescricaoCampo<WS> kWebServices203[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.03"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.03"),
};

constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resposta) {
  // Two answers are named otherwise than in the standard wrapper.
  if (m == TMetodo::tmRecepcionarSincrono) resposta = "EnviarLoteRpsResposta";
  if (m == TMetodo::tmConsultarNFSePorFaixa) resposta = "ConsultarNfsePorFaixaResposta";
  return {.Metodo = m, .Operacao = operacao, .Sufixo = "Request", .Prefixo = "nfse",
          .NameSpace = TLocalNameSpace::NoEnvelope, .ArgCabecalho = "nfseCabecMsg", .ArgMensagem = "nfseDadosMsg",
          .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::Modelo, .TextoAcao = "{NameSpace}/Infse/{Operacao}",
          .Resposta1 = "outputXML", .Resposta2 = resposta, .SoapHeader = TCabecalhoSoap::UsernameToken};
}
constexpr auto kOperacoes = OperacoesABRASFv2<Op>();
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::LimparTextoRetorno},
    {TPassoLimpeza::ParseText},
};
constexpr TUsernameToken kToken{.Id = "TvoxoklgLwhpf-69"};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceServicoABRASF,
    .NameSpaceHomologacao = kNameSpaceServicoABRASF,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
    .UsernameToken = &kToken,
};
constexpr TVersaoNFSe kVersoes201[] = {TVersaoNFSe::ve201};
constexpr TVersaoNFSe kVersoes203[] = {TVersaoNFSe::ve203};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoSaatri201{
    .Geral = kGeral,
    .WebServices = kWebServices201,
    .Assinar = pv::kAssinaAteRpsSubstituto,
    .Versoes = kVersoes201,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Saatri201",
    .Leitor = "TNFSeR_ABRASFv2",
    .CabecalhoPadrao = true,
};

// The same client, the 2.03 versions.
extern const TDefinicaoProvedor kDefinicaoSaatri203{
    .Geral = kGeral,
    .WebServices = kWebServices203,
    .Assinar = pv::kAssinaAteRpsSubstituto,
    .Versoes = kVersoes203,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Saatri203",
    .Leitor = "TNFSeR_ABRASFv2",
    .CabecalhoPadrao = true,
};

}  // namespace vero::documents::nfse
