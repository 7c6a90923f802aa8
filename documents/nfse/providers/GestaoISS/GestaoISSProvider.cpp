#include "documents/nfse/providers/GestaoISS/GestaoISSProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Reader.h"
#include "documents/nfse/layouts/ABRASFv2/ABRASFv2Writer.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using WS = TConfigWebServices;
using AS = TConfigAssinar;
using conv::TMetodo;

constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.02"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.02"),
};
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::Rps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::CancelarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsGerarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsSubstituirNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::SubstituirNFSe>(), "1"),
};

// The standard ABRASF 2 request wrapper.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Sufixo = "Request", .Prefixo = "nfse",
          .NameSpace = TLocalNameSpace::NoEnvelope, .ArgCabecalho = "nfseCabecMsg", .ArgMensagem = "nfseDadosMsg",
          .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::NameSpaceOperacao, .Resposta1 = "outputXML",
          .Resposta2 = resposta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"),
    Op(TMetodo::tmRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "EnviarLoteRpsSincronoResposta"),
    Op(TMetodo::tmGerar, "GerarNfse", "GerarNfseResposta"),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", "ConsultarNfseFaixaResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"),
    Op(TMetodo::tmConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado", "ConsultarNfseServicoPrestadoResposta"),
    Op(TMetodo::tmConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado", "ConsultarNfseServicoTomadoResposta"),
    Op(TMetodo::tmCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"),
    Op(TMetodo::tmSubstituirNFSe, "SubstituirNfse", "SubstituirNfseResposta"),
};
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::RemoverEspacosEntreTags},
    {TPassoLimpeza::LimparTextoRetorno},
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceServicoABRASF,
    .NameSpaceHomologacao = kNameSpaceServicoABRASF,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve202};

constexpr TDefinicaoProvedor kDefinicao{
    .WebServices = kWebServices,
    .Assinar = kAssinar,
    .Versoes = kVersoes,
    .Cliente = TTipoClienteNFSe::Soap11,
    .MetodoHTTP = "POST",
    .MimeType = "text/xml",
    .Operacoes = &kCliente,
};

}  // namespace

void TVozuNFSeProviderGestaoISS202::Definicoes(std::vector<const TDefinicaoProvedor*>& ALista) const {
  TVozuNFSeProviderABRASFv2::Definicoes(ALista);
  ALista.push_back(&kDefinicao);
}

void TVozuNFSeProviderGestaoISS202::AjustarConfiguracao() {
  TVozuNFSeProviderABRASFv2::AjustarConfiguracao();
  GetConfigMsgDados().Cabecalho = GerarCabecalho("");
}

std::unique_ptr<TNFSeWClass> TVozuNFSeProviderGestaoISS202::CriarGeradorXml(TNFSe& ANFSe) {
  std::unique_ptr<TNFSeWClass> w = CriarEscritorABRASFv2(*this, "TNFSeW_GestaoISS202");
  w->NFSe = &ANFSe;
  return w;
}

std::unique_ptr<TNFSeRClass> TVozuNFSeProviderGestaoISS202::CriarLeitorXml(TNFSe& ANFSe) {
  auto r = TNFSeRClass::Criar<TNFSeR_ABRASFv2>(*this);
  r->NFSe = &ANFSe;
  return r;
}

}  // namespace vero::documents::nfse
