#include "documents/nfse/providers/DeISS/DeISSProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::FaixaComNumeroFinal>(), "1"),
};
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.03"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.03"),
};

// The standard wrapper in "tns", declared on the envelope with the city's
// namespace; the action is read at every call, so a change of environment
// needs no new provider.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Sufixo = "Request", .Prefixo = "tns",
          .NameSpace = TLocalNameSpace::NoEnvelope, .ArgCabecalho = "nfseCabecMsg", .ArgMensagem = "nfseDadosMsg",
          .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::SoapActionOperacao, .Resposta1 = "outputXML",
          .Resposta2 = resposta};
}
constexpr auto kOperacoes = OperacoesABRASFv2<Op>();
// Its answers come in ANSI with a declaration before the envelope.
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::ConverteANSItoUTF8},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverDeclaracaoXML},
};
constexpr TDefinicaoClienteSoap kCliente{
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
    .FonteNameSpace = TFonteNameSpace::NameSpaceCidade,
};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoDeISS203{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .Assinar = pv::kAssinaTudo,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_DeISS203",
    .Leitor = "TNFSeR_ABRASFv2",
    // The header again for the 2.03 versions.
    .CabecalhoPadrao = true,
};

}  // namespace vero::documents::nfse
