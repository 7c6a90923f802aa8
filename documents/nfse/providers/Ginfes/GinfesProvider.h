#pragma once
// The Ginfes system (ABRASF 1.00 with the "v03" schema set) and what it
// shares with the ISSFortaleza service: the schema base, the message
// namespaces and prefixes and the fixed header.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "documents/nfse/providers/VozuNFSeXProviderFamilias.h"

namespace vero::documents::nfse {

// The scheme and host every Ginfes schema namespace starts with.
inline constexpr std::string_view kBaseSchemaGinfes = "http://www.ginfes.com.br";
// The Ginfes service namespace of each environment.
inline constexpr std::string_view kNameSpaceGinfesProducao = "http://producao.ginfes.com.br";
inline constexpr std::string_view kNameSpaceGinfesHomologacao = "http://homologacao.ginfes.com.br";
// The "v03" set's schema files, the range query's after the cancellation's,
// then validation off; kSchemasV03: the batch's, the four queries' and the
// cancellation's alone.
inline constexpr TDescricaoCampo<TConfigSchemas> kArquivosSchemaV03[] = {
    provedor::Valor<TConfigSchemas>(TTipoIni::Texto, Membro<&TConfigSchemas::Recepcionar>(),
                                    "servico_enviar_lote_rps_envio_v03.xsd"),
    provedor::Valor<TConfigSchemas>(TTipoIni::Texto, Membro<&TConfigSchemas::ConsultarSituacao>(),
                                    "servico_consultar_situacao_lote_rps_envio_v03.xsd"),
    provedor::Valor<TConfigSchemas>(TTipoIni::Texto, Membro<&TConfigSchemas::ConsultarLote>(),
                                    "servico_consultar_lote_rps_envio_v03.xsd"),
    provedor::Valor<TConfigSchemas>(TTipoIni::Texto, Membro<&TConfigSchemas::ConsultarNFSeRps>(),
                                    "servico_consultar_nfse_rps_envio_v03.xsd"),
    provedor::Valor<TConfigSchemas>(TTipoIni::Texto, Membro<&TConfigSchemas::ConsultarNFSe>(),
                                    "servico_consultar_nfse_envio_v03.xsd"),
    provedor::Valor<TConfigSchemas>(TTipoIni::Texto, Membro<&TConfigSchemas::CancelarNFSe>(),
                                    "servico_cancelar_nfse_envio_v03.xsd"),
    provedor::Valor<TConfigSchemas>(TTipoIni::Texto, Membro<&TConfigSchemas::ConsultarNFSePorFaixa>(),
                                    "servico_consultar_nfse_envio_v03.xsd"),
    provedor::Valor<TConfigSchemas>(TTipoIni::Inteiro, Membro<&TConfigSchemas::Validar>(), "0"),
};
inline constexpr std::span<const TDescricaoCampo<TConfigSchemas>> kSchemasV03{kArquivosSchemaV03, 6};
// The header both systems send beside every message.
inline constexpr std::string_view kCabecalhoGinfes =
    "<ns2:cabecalho versao=\"3\" xmlns:ns2=\"http://www.ginfes.com.br/cabecalho_v03.xsd\">"
    "<versaoDados>3</versaoDados></ns2:cabecalho>";

// The rows both systems share: the prefixes, the header and the "v03"
// namespaces of the RPS, the batch and the four queries.
extern const TDefinicaoProvedor kDefinicaoGinfesV03;
using TVozuNFSeProviderGinfesV03 = TVozuNFSeProviderDefinido<TVozuNFSeProviderABRASFv1, kDefinicaoGinfesV03>;

extern const TDefinicaoProvedor kDefinicaoGinfes;
using TVozuNFSeProviderGinfesBase = TVozuNFSeProviderDefinido<TVozuNFSeProviderGinfesV03, kDefinicaoGinfes>;

// Its rows, and the steps no row says.
class TVozuNFSeProviderGinfes : public TVozuNFSeProviderGinfesBase {
 public:
  using TVozuNFSeProviderGinfesBase::TVozuNFSeProviderGinfesBase;

 protected:
  // Built without prefixes; the prefixes come back afterwards, also when
  // the request is refused.
  void PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) override;
  // Its own namespace set and a four-digit cancellation code.
  void GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta, TNFSeParamsResponse& AParams) override;
};

}  // namespace vero::documents::nfse
