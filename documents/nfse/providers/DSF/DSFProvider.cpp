#include "documents/nfse/providers/DSF/DSFProvider.h"

#include <string>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/providers/GestaoISS/GestaoISSProvider.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using MD = TConfigMsgDados;
using AS = TConfigAssinar;
using conv::TMetodo;

// ======== 1.00 ========

constexpr TDescricaoCampo<WS> kWebServicesDSF[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::NomeAtributoVersao>(), "versao"),
};
constexpr TDescricaoCampo<MD> kMsgDadosDSF[] = {
    pv::Valor<MD>(TI::Texto, Membro<&MD::Cabecalho>(), kCabecalhoDSF),
};
constexpr TDescricaoCampo<AS> kAssinarDSF[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::CancelarNFSe>(), "1"),
};

// Header and message as CDATA in arg0 and arg1 of the "V3" operation, the
// prefix declared on the envelope, no SOAP action.
constexpr TOperacaoSoap OpV3(TMetodo m, std::string_view operacao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "nfse", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgCabecalho = "arg0", .ArgMensagem = "arg1", .Forma = TFormaMensagem::CDATA,
          .Acao = TFormaAcao::Nenhuma, .Resposta1 = "return", .Resposta2 = resposta};
}
constexpr TOperacaoSoap kOperacoesDSF[] = {
    OpV3(TMetodo::tmRecepcionar, "RecepcionarLoteRpsV3", "EnviarLoteRpsResposta"),
    OpV3(TMetodo::tmConsultarLote, "ConsultarLoteRpsV3", "ConsultarLoteRpsResposta"),
    OpV3(TMetodo::tmConsultarSituacao, "ConsultarSituacaoLoteRpsV3", "ConsultarSituacaoLoteRpsResposta"),
    OpV3(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRpsV3", "ConsultarNfseRpsResposta"),
    OpV3(TMetodo::tmConsultarNFSe, "ConsultarNfseV3", "ConsultarNfseResposta"),
    OpV3(TMetodo::tmCancelarNFSe, "CancelarNfseV3", "CancelarNfseResposta"),
};
constexpr TLimpeza kLimpezaDSF[] = {
    {TPassoLimpeza::ConverteANSItoUTF8},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
};
// The message speaks the schema namespace in the service's one-slash form.
constexpr TTrocaTexto kTrocasDSF[] = {{kNameSpaceABRASFv2, kNameSpaceDSFBarraUnica}};
constexpr TDefinicaoClienteSoap kClienteDSF{
    .NameSpaceProducao = kNameSpaceABRASFv2,
    .NameSpaceHomologacao = kNameSpaceABRASFv2,
    .Operacoes = kOperacoesDSF,
    .Limpeza = kLimpezaDSF,
    .TrocasMensagem = kTrocasDSF,
};
constexpr TVersaoNFSe kVersoesDSF[] = {TVersaoNFSe::ve100};

// ======== 2.00 and 2.03 ========

constexpr TDescricaoCampo<G> kGeralDSF200[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "&#xD;&#xA;"),
};
constexpr TDescricaoCampo<AS> kAssinarDSF200[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::Rps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
};

// The bare message inside the operation element; no header, no action.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "nfse", .NameSpace = TLocalNameSpace::NoEnvelope,
          .Forma = TFormaMensagem::Inline, .Acao = TFormaAcao::Nenhuma, .Resposta1 = resposta};
}
constexpr TOperacaoSoap kOperacoesDSF200[] = {
    Op(TMetodo::tmRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"),
    Op(TMetodo::tmRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"),
    Op(TMetodo::tmGerar, "GerarNfse", "GerarNfseResposta"),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorFaixa, "ConsultarNfseFaixa", "ConsultarNfseFaixaResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"),
    Op(TMetodo::tmConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado", "ConsultarNfseServicoPrestadoResposta"),
    Op(TMetodo::tmConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado", "ConsultarNfseServicoTomadoResposta"),
    Op(TMetodo::tmCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"),
    Op(TMetodo::tmSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"),
};
// The decoded reply's bare "&" escaped again, so that it parses.
#define VERO_LIMPEZA_DSF200                                                         \
  {TPassoLimpeza::Base}, {TPassoLimpeza::ParseText}, {TPassoLimpeza::Substituir, "&", "&amp;"}, \
      {TPassoLimpeza::RemoverEspacosEntreTags}, {                                   \
    TPassoLimpeza::LimparTextoRetorno                                               \
  }
constexpr TLimpeza kLimpezaDSF200[] = {VERO_LIMPEZA_DSF200};
constexpr TLimpeza kLimpezaDSF203[] = {
    {TPassoLimpeza::ConverteANSItoUTF8}, {TPassoLimpeza::RemoverDeclaracaoXML}, VERO_LIMPEZA_DSF200};
#undef VERO_LIMPEZA_DSF200
constexpr TDefinicaoClienteSoap kClienteDSF200{
    .NameSpaceProducao = kNameSpaceServicoABRASF,
    .NameSpaceHomologacao = kNameSpaceServicoABRASF,
    .Operacoes = kOperacoesDSF200,
    .Limpeza = kLimpezaDSF200,
};
constexpr TDefinicaoClienteSoap kClienteDSF203{
    .NameSpaceProducao = kNameSpaceServicoABRASF,
    .NameSpaceHomologacao = kNameSpaceServicoABRASF,
    .Operacoes = kOperacoesDSF200,
    .Limpeza = kLimpezaDSF203,
};
constexpr TVersaoNFSe kVersoesDSF200[] = {TVersaoNFSe::ve200};

constexpr TDescricaoCampo<G> kGeralDSF203[] = {
    // Backslash, s, backslash, n.
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "\\s\\n"),
};
constexpr TDescricaoCampo<WS> kWebServicesDSF203[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.03"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.03"),
};
constexpr TDescricaoCampo<AS> kAssinarDSF203[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarLote>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarNFSeRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarNFSePorFaixa>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarNFSeServicoPrestado>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::ConsultarNFSeServicoTomado>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::CancelarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsGerarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsSubstituirNFSe>(), "1"),
};
constexpr TVersaoNFSe kVersoesDSF203[] = {TVersaoNFSe::ve203};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoDSF{
    .WebServices = kWebServicesDSF,
    .MsgDados = kMsgDadosDSF,
    .Assinar = kAssinarDSF,
    // The 2.0x schema namespace on the 1.00 layout.
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpaceABRASFv2,
    .Versoes = kVersoesDSF,
    .Operacoes = &kClienteDSF,
    .Escritor = "TNFSeW_DSF",
    .Leitor = "TNFSeR_ABRASFv1",
};

extern const TDefinicaoProvedor kDefinicaoDSF200{
    .Geral = kGeralDSF200,
    .Assinar = kAssinarDSF200,
    .Versoes = kVersoesDSF200,
    .Operacoes = &kClienteDSF200,
    .Escritor = "TNFSeW_DSF200",
    .Leitor = "TNFSeR_ABRASFv2",
};

extern const TDefinicaoProvedor kDefinicaoDSF203{
    .Geral = kGeralDSF203,
    .WebServices = kWebServicesDSF203,
    .Assinar = kAssinarDSF203,
    // No message carries a namespace.
    .DefinirNameSpace = true,
    .NameSpaceMensagens = "",
    .Versoes = kVersoesDSF203,
    .Operacoes = &kClienteDSF203,
};

void TVozuNFSeProviderDSF200::ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) {
  TVozuNFSeProviderDSF200Base::ValidarSchema(AResposta, AMetodo);
  const std::string declaracao = " xmlns=\"" + std::string(kNameSpaceABRASFv2) + "\"";
  std::string xml = AResposta.XmlEnvio();
  if (const size_t p = xml.find(declaracao); p != std::string::npos) {
    xml.erase(p, declaracao.size());
    AResposta.SetXmlEnvio(xml);
  }
}

}  // namespace vero::documents::nfse
