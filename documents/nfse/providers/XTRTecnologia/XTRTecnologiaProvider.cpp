#include "documents/nfse/providers/XTRTecnologia/XTRTecnologiaProvider.h"

#include <array>
#include <span>
#include <string>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/VozuNFSeX.h"
#include "foundation/json/VozuJSON.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using A = TVozuNFSeXAutenticacao;
using S = TVozuNFSeXServicosDispobilizados;
using P = TVozuNFSeXParticularidades;
using vero::foundation::TVozuJSONObject;

// Where it differs from the Bauhaus rows: the access key instead of the
// authorization key, no query, cancellation or substitution among the
// services it lists, the service's details and further services.
constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::DetalharServico>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerChaveAutorizacao>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerChaveAcesso>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarRps>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarNfse>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::CancelarNfse>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::SubstituirNfse>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &P::PermiteMaisDeUmServico>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &P::PermiteTagOutrasInformacoes>(), "1"),
};

constexpr TDefinicaoClienteSoap kCliente{
    .Limpeza = kLimpezaBauhaus,
    // Every operation of the service but the substitution.
    .OperacoesRest = std::span(kOperacoesRestBauhaus).first(std::size(kOperacoesRestBauhaus) - 1),
    .Cabecalhos = kCabecalhosBauhaus,
    // The RPS carries the issuer's access key.
    .SegredosNaMensagem = true,
};

using TT = TTipoTributacaoRPS;
constexpr std::array<std::string_view, 4> kCodigosTipoTributacaoRPS{"1", "2", "3", "4"};
constexpr std::array<int, 4> kValoresTipoTributacaoRPS{
    static_cast<int>(TT::ttTribnoMun), static_cast<int>(TT::ttTribforaMun), static_cast<int>(TT::ttTribnoMunIsento),
    static_cast<int>(TT::ttTribforaMunIsento)};
constexpr TTabelaDaConversao kTabelas[] = {
    {TConversaoNFSe::TipoTributacaoRPS, {kCodigosTipoTributacaoRPS, kValoresTipoTributacaoRPS}},
};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoXTRTecnologia{
    .Geral = kGeral,
    .Cliente = TTipoClienteNFSe::Rest,
    .MimeType = "application/json",
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_XTRTecnologia",
    .Leitor = "TNFSeR_XTRTecnologia",
    .Tabelas = kTabelas,
};

bool TVozuNFSeProviderXTRTecnologia::LerErroJson(TVozuJSONObject& AJson, TNFSeWebserviceResponse& AResposta) {
  if (AJson.IsJSONObject("DadosNfse")) return false;
  TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
  e.Codigo = vero::rtl::Trim(AJson.GetAsString("message"));
  e.Descricao = vero::rtl::Trim(AJson.GetAsString("dados"));
  e.Correcao.clear();
  return true;
}

}  // namespace vero::documents::nfse
