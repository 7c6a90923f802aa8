#include "documents/nfse/providers/Ginfes/GinfesProvider.h"

#include <array>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/VozuNFSeX.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using MD = TConfigMsgDados;
using D = TDocElement;
using conv::TMetodo;

#define VERO_NS_GINFES(arquivo) "http://www.ginfes.com.br/" arquivo

constexpr TDescricaoCampo<G> kGeral[] = {
    // A backslash and the letter n.
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "\\n"),
};
constexpr TDescricaoCampo<MD> kMsgDadosV03[] = {
    pv::Valor<MD>(TI::Texto, Membro<&MD::Prefixo>(), "ns3"),
    pv::Valor<MD>(TI::Texto, Membro<&MD::PrefixoTipos>(), "ns4"),
    pv::Valor<MD>(TI::Texto, Membro<&MD::Cabecalho>(), kCabecalhoGinfes),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::XmlRps, &D::NameSpace>(), VERO_NS_GINFES("tipos_v03.xsd")),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::LoteRps, &D::NameSpace>(),
                  VERO_NS_GINFES("servico_enviar_lote_rps_envio_v03.xsd")),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarSituacao, &D::NameSpace>(),
                  VERO_NS_GINFES("servico_consultar_situacao_lote_rps_envio_v03.xsd")),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarLote, &D::NameSpace>(),
                  VERO_NS_GINFES("servico_consultar_lote_rps_envio_v03.xsd")),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarNFSeRps, &D::NameSpace>(),
                  VERO_NS_GINFES("servico_consultar_nfse_rps_envio_v03.xsd")),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarNFSe, &D::NameSpace>(),
                  VERO_NS_GINFES("servico_consultar_nfse_envio_v03.xsd")),
};
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarNFSePorFaixa, &D::NameSpace>(),
                  VERO_NS_GINFES("servico_consultar_nfse_envio_v03.xsd")),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarNFSePorFaixa, &D::ElementoDoc>(), "ConsultarNfseEnvio"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::CancelarNFSe, &D::NameSpace>(),
                  VERO_NS_GINFES("servico_cancelar_nfse_envio_v03.xsd")),
};

// Header and message escaped in arg0 and arg1 of a versioned operation.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resposta,
                           TLocalNameSpace ns = TLocalNameSpace::NoElemento) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "ns1", .NameSpace = ns, .ArgCabecalho = "arg0",
          .ArgMensagem = "arg1", .Resposta1 = "return", .Resposta2 = resposta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "RecepcionarLoteRpsV3", "EnviarLoteRpsResposta"),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRpsV3", "ConsultarLoteRpsResposta"),
    Op(TMetodo::tmConsultarSituacao, "ConsultarSituacaoLoteRpsV3", "ConsultarSituacaoLoteRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRpsV3", "ConsultarNfseRpsResposta"),
    Op(TMetodo::tmConsultarNFSe, "ConsultarNfseV3", "ConsultarNfseResposta"),
    // The cancellation's prefix is declared on the envelope.
    Op(TMetodo::tmCancelarNFSe, "CancelarNfseV3", "CancelarNfseResposta", TLocalNameSpace::NoEnvelope),
};
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::LimparTextoRetorno},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    // The query by RPS answers under the plain query's name.
    {TPassoLimpeza::SubstituirSeTiver, "ns3:ConsultarNfseResposta", "ns3:ConsultarNfseRpsResposta",
     "ns1:ConsultarNfsePorRpsV3Response"},
    {TPassoLimpeza::RemoverPrefixosDesnecessarios},
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceGinfesProducao,
    .NameSpaceHomologacao = kNameSpaceGinfesHomologacao,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100};

// "1" yes; "2", "0" and "" no; another text is no code of the table.
using SN = TnfseSimNao;
constexpr std::array<std::string_view, 4> kCodigosSimNao{"1", "0", "", "2"};
constexpr std::array<int, 4> kValoresSimNao{static_cast<int>(SN::snSim), static_cast<int>(SN::snNao),
                                            static_cast<int>(SN::snNao), static_cast<int>(SN::snNao)};
constexpr TTabelaDaConversao kTabelas[] = {{TConversaoNFSe::SimNao, {kCodigosSimNao, kValoresSimNao}}};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoGinfesV03{.MsgDados = kMsgDadosV03};

extern const TDefinicaoProvedor kDefinicaoGinfes{
    .Geral = kGeral,
    .MsgDados = kMsgDados,
    .Assinar = pv::kAssinaLoteConsultasFaixaCancelamento,
    .Schemas = kArquivosSchemaV03,
    .Schema = "***",
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Ginfes",
    .Leitor = "TNFSeR_Ginfes",
    .Tabelas = kTabelas,
    // The cancellation request carries no Id.
    .CancelamentoSemId = true,
};

void TVozuNFSeProviderGinfes::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  TConfigMsgDados& md = GetConfigMsgDados();
  md.Prefixo.clear();
  md.PrefixoTipos.clear();
  try {
    TVozuNFSeProviderGinfesBase::PrepararCancelaNFSe(AResposta);
  } catch (...) {
    md.Prefixo = "ns3";
    md.PrefixoTipos = "ns4";
    throw;
  }
  md.Prefixo = "ns3";
  md.PrefixoTipos = "ns4";
}

void TVozuNFSeProviderGinfes::GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta, TNFSeParamsResponse& p) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  const int codigo = vero::rtl::StrToIntDef(inf.CodCancelamento, 1);
  std::string codigo4 = std::to_string(codigo);
  if (codigo4.size() < 4) codigo4.insert(0, 4 - codigo4.size(), '0');
  const std::string base(kBaseSchemaGinfes);
  p.NameSpace = " xmlns=\"" + base + "/servico_cancelar_nfse_envio_v03.xsd\"" +
                " xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"" +
                " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"";
  AResposta.SetXmlEnvio("<CancelarNfseEnvio" + p.NameSpace + ">" + "<Pedido xmlns=\"\">" +
                        "<InfPedidoCancelamento xmlns=\"" + base + "/tipos_v03.xsd\">" + "<IdentificacaoNfse>" +
                        "<Numero>" + vero::foundation::EscaparTextoXml(inf.NumeroNFSe) + "</Numero>" + "<Cnpj>" +
                        vero::foundation::OnlyNumber(CNPJEmitente()) + "</Cnpj>" +
                        GetInscMunic(InscMunEmitente(), p.Prefixo2) + "<CodigoMunicipio>" +
                        vero::foundation::EscaparTextoXml(GetConfigGeral().CodIBGE) +
                        "</CodigoMunicipio>" + "</IdentificacaoNfse>" + "<CodigoCancelamento>" + codigo4 +
                        "</CodigoCancelamento>" + p.Extra1 + "</InfPedidoCancelamento>" + "</Pedido>" +
                        "</CancelarNfseEnvio>");
}

}  // namespace vero::documents::nfse
