#include "documents/nfse/providers/WebISS/WebISSProvider.h"

#include <array>

#include "documents/core/xml/DescricaoCampoIni.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using AS = TConfigAssinar;
using SC = TConfigSchemas;
using conv::TMetodo;

// ---- 1.00 ----
// Header and message escaped in "cabec" and "msg" of the operation element
// in the service's default namespace; the answer under "<op>Result".
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view acao, std::string_view resultado,
                           std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .NameSpace = TLocalNameSpace::PadraoNoElemento, .ArgCabecalho = "cabec",
          .ArgMensagem = "msg", .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::Modelo, .TextoAcao = acao,
          .Resposta1 = resultado, .Resposta2 = resposta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "RecepcionarLoteRps", "{NameSpace}INfseServices/RecepcionarLoteRps",
       "RecepcionarLoteRpsResult", "EnviarLoteRpsResposta"),
    Op(TMetodo::tmConsultarSituacao, "ConsultarSituacaoLoteRps", "{NameSpace}INfseServices/ConsultarSituacaoLoteRps",
       "ConsultarSituacaoLoteRpsResult", "ConsultarSituacaoLoteRpsResposta"),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRps", "{NameSpace}INfseServices/ConsultarLoteRps",
       "ConsultarLoteRpsResult", "ConsultarLoteRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "{NameSpace}INfseServices/ConsultarNfsePorRps",
       "ConsultarNfsePorRpsResult", "ConsultarNfseRpsResposta"),
    Op(TMetodo::tmConsultarNFSe, "ConsultarNfse", "{NameSpace}INfseServices/ConsultarNfse", "ConsultarNfseResult",
       "ConsultarNfseResposta"),
    Op(TMetodo::tmCancelarNFSe, "CancelarNfse", "{NameSpace}INfseServices/CancelarNfse", "CancelarNfseResult",
       "CancelarNfseResposta"),
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceWebISS,
    .NameSpaceHomologacao = kNameSpaceWebISS,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaCompacta,
};

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::MaxRpsUnitario>(), "3"),
};
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsGerarNFSe>(), "1"),
};
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Texto, Membro<&SC::Recepcionar>(), "servico_enviar_lote_rps_envio.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarSituacao>(), "servico_consultar_situacao_lote_rps_envio.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarLote>(), "servico_consultar_lote_rps_envio.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarNFSeRps>(), "servico_consultar_nfse_rps_envio.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarNFSe>(), "servico_consultar_nfse_envio.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::CancelarNFSe>(), "servico_cancelar_nfse_envio.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::GerarNFSe>(), "servico_gerar_nfse_envio.xsd"),
};
constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100};

// ---- 2.02 ----
// The standard wrapper; the three sending operations in CDATA.
constexpr auto kOperacoes202 = [] {
  auto r = kOperacoesPadraoABRASFv2;
  for (TOperacaoSoap& op : r)
    if (op.Metodo == TMetodo::tmRecepcionar || op.Metodo == TMetodo::tmRecepcionarSincrono ||
        op.Metodo == TMetodo::tmGerar)
      op.Forma = TFormaMensagem::CDATA;
  return r;
}();
constexpr TDefinicaoClienteSoap kCliente202{
    .NameSpaceProducao = "http://nfse.abrasf.org.br",
    .NameSpaceHomologacao = "http://nfse.abrasf.org.br",
    .Operacoes = kOperacoes202,
    .Limpeza = kLimpezaCompacta,
};
constexpr TDescricaoCampo<WS> kWebServices202[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.02"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.02"),
};
constexpr TVersaoNFSe kVersoes202[] = {TVersaoNFSe::ve202};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoWebISS{
    .Geral = kGeral,
    .Assinar = kAssinar,
    .Schemas = kSchemas,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpaceMensagensWebISS,
    // Every other message is not offered.
    .Schema = "***",
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_WebISS",
    .Leitor = "TNFSeR_WebISS",
    // The header of the messages' namespace and the 1.00 versions.
    .CabecalhoPadrao = true,
};

extern const TDefinicaoProvedor kDefinicaoWebISS202{
    .WebServices = kWebServices202,
    .Assinar = pv::kAssinaTudo,
    .Versoes = kVersoes202,
    .Operacoes = &kCliente202,
    .Escritor = "TNFSeW_WebISS202",
    .Leitor = "TNFSeR_WebISS202",
    .CabecalhoPadrao = true,
};

}  // namespace vero::documents::nfse
