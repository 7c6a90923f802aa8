#include "documents/nfse/providers/MegaSoft/MegaSoftProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using AS = TConfigAssinar;
using SC = TConfigSchemas;
using S = TVozuNFSeXServicosDispobilizados;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeralProprio[] = {
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "3"),  // meUnitario
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarNFSeAposCancelar>(), "0"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::ImprimirOptanteSN>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::CancelarNfse>(), "0"),
};
constexpr auto kGeral = pv::Juntar<G>(kGeralProprio, pv::kServicosSoUnitario);
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "1.00"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "1.00"),
};
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsGerarNFSe>(), "1"),
};
// Every other message is not offered.
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Texto, Membro<&SC::GerarNFSe>(), "nfse_v01.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarNFSeRps>(), "nfse_v01.xsd"),
};

constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, TFormaMensagem forma, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Sufixo = "Request", .Prefixo = "ws",
          .NameSpace = TLocalNameSpace::NoEnvelope, .ArgCabecalho = "nfseCabecMsg", .ArgMensagem = "nfseDadosMsg",
          .Forma = forma, .Acao = TFormaAcao::NameSpaceOperacao, .Resposta1 = "outputXML", .Resposta2 = resposta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    // The emission's header and message as CDATA; the query's escaped.
    Op(TMetodo::tmGerar, "GerarNfse", TFormaMensagem::CDATA, "GerarNfseResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", TFormaMensagem::Escapada, "ConsultarNfseRpsResposta"),
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceServicoMegaSoft,
    .NameSpaceHomologacao = kNameSpaceServicoMegaSoft,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaLimpaCompacta,
};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoMegaSoft200{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .Assinar = kAssinar,
    .Schemas = kSchemas,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpaceMegaSoft,
    .Schema = kSchemaNaoImplementado,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_MegaSoft200",
    .Leitor = "TNFSeR_ABRASFv2",
    // The header again for version 1.00 in its namespace.
    .CabecalhoPadrao = true,
};

std::string ConsultaRpsSemSerieMegaSoft(const std::string& AMensagem) {
  const size_t serie = AMensagem.find("<Serie>");
  const size_t fim = AMensagem.find("</IdentificacaoRps>");
  if (serie == std::string::npos || fim == std::string::npos || fim < serie) return AMensagem;
  return AMensagem.substr(0, serie) + AMensagem.substr(fim);
}

void TVozuNFSeProviderMegaSoft200::ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) {
  if (AMetodo == TMetodo::tmConsultarNFSePorRps)
    AResposta.SetXmlEnvio(ConsultaRpsSemSerieMegaSoft(AResposta.XmlEnvio()));
  TVozuNFSeProviderMegaSoft200Base::ValidarSchema(AResposta, AMetodo);
}

}  // namespace vero::documents::nfse
