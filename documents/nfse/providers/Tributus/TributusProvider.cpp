#include "documents/nfse/providers/Tributus/TributusProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using MD = TConfigMsgDados;
using A = TVozuNFSeXAutenticacao;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::NomeAtributoId>(), "id"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerChaveAutorizacao>(), "1"),
};
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.04"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.04"),
};
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Inteiro, Membro<&MD::LoteComPrestador>(), "1"),
};

// The queries, the cancellation and the substitution declare the
// signature's prefix too.
constexpr std::string_view kDeclaracaoXd[] = {"xmlns:xd=\"http://www.w3.org/2000/09/xmldsig#\""};

// The standard ABRASF 2 request wrapper in "api", the arguments as CDATA;
// the action is the namespace followed by the operation's name.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resposta) {
  const bool emissao =
      m == TMetodo::tmRecepcionar || m == TMetodo::tmRecepcionarSincrono || m == TMetodo::tmGerar;
  TOperacaoSoap op{.Metodo = m, .Operacao = operacao, .Sufixo = "Request", .Prefixo = "api",
                   .NameSpace = TLocalNameSpace::NoEnvelope, .ArgCabecalho = "nfseCabecMsg",
                   .ArgMensagem = "nfseDadosMsg", .Forma = TFormaMensagem::CDATA, .Acao = TFormaAcao::Modelo,
                   .TextoAcao = "{NameSpace}{Operacao}", .Resposta1 = "outputXML", .Resposta2 = resposta};
  if (!emissao) op.Declaracoes = kDeclaracaoXd;
  return op;
}
constexpr auto kOperacoes = OperacoesABRASFv2<Op>();
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceTributus,
    .NameSpaceHomologacao = kNameSpaceTributus,
    .Operacoes = kOperacoes,
};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoTributus204{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .MsgDados = kMsgDados,
    .Assinar = pv::kAssinaAteRpsSubstituto,
    // Whatever the version the city names.
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Tributus204",
    .Leitor = "TNFSeR_ABRASFv2",
    .CabecalhoPadrao = true,
    // The key goes trimmed, whatever it holds; an empty one still leaves
    // the parameter.
    .SufixoURL = "?tokenAuth={ChaveAutoriz|aparado}",
};

}  // namespace vero::documents::nfse
