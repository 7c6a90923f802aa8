#include "documents/nfse/providers/SSInformatica/SSInformaticaProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/providers/GestaoISS/GestaoISSProvider.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using AS = TConfigAssinar;
using A = TVozuNFSeXAutenticacao;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerLoginSenha>(), "1"),
};
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.03"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.03"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::NomeAtributoVersao>(), "versao"),
};
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::Rps>(), "1"),
};

constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resposta) {
  TOperacaoSoap r{.Metodo = m, .Operacao = operacao, .Sufixo = "Request", .Prefixo = "nfse",
                  .NameSpace = TLocalNameSpace::NoEnvelope, .ArgCabecalho = "nfseCabecMsg",
                  .ArgMensagem = "nfseDadosMsg", .Forma = TFormaMensagem::Escapada,
                  .Acao = TFormaAcao::NameSpaceOperacao, .Resposta1 = "outputXML", .Resposta2 = resposta,
                  .SoapHeader = TCabecalhoSoap::UsernameToken};
  // The unit emission's answer one level deeper.
  if (m == TMetodo::tmGerar) {
    r.Resposta2 = "nfseDadosMsg";
    r.Resposta3 = resposta;
  }
  return r;
}
constexpr auto kOperacoes = OperacoesABRASFv2<Op>();
// The digest only names the token; the password is the CNPJ in Base64.
constexpr TUsernameToken kToken{.Id = "UsernameToken-", .Senha = TSenhaToken::CNPJBase64, .Nonce = true};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceServicoABRASF,
    .NameSpaceHomologacao = kNameSpaceServicoABRASF,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaTextoSemPrefixos,
    .UsernameToken = &kToken,
};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoSSInformatica203{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .Assinar = kAssinar,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_SSInformatica203",
    .Leitor = "TNFSeR_ABRASFv2",
    .CabecalhoPadrao = true,
};

}  // namespace vero::documents::nfse
