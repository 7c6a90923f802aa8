#include "documents/nfse/providers/GovDigital/GovDigitalProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

using leitura::Elemento;

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::FaixaComNumeroFinal>(), "1"),
    // The reason is part of every cancellation request.
    pv::Valor<G>(TI::Inteiro, Membro<&G::CancelamentoComMotivo>(), "1"),
};
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.00"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.00"),
};

constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::LimparTextoRetorno},
    {TPassoLimpeza::RemoverPrefixosDesnecessarios},
    {TPassoLimpeza::RemoverDeclaracaoXML},
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceServicoABRASF,
    .NameSpaceHomologacao = kNameSpaceServicoABRASF,
    .Operacoes = kOperacoesPadraoABRASFv2,
    .Limpeza = kLimpeza,
};

constexpr TVersaoNFSe kVersoes200[] = {TVersaoNFSe::ve200};
constexpr TVersaoNFSe kVersoes201[] = {TVersaoNFSe::ve201};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoGovDigital200{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .Assinar = pv::kAssinaAteRpsSubstituto,
    .Versoes = kVersoes200,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_GovDigital200",
    .Leitor = "TNFSeR_ABRASFv2",
};

extern const TDefinicaoProvedor kDefinicaoGovDigital201{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .Assinar = pv::kAssinaAteRpsSubstituto,
    .Versoes = kVersoes201,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_GovDigital201",
    .Leitor = "TNFSeR_ABRASFv2",
};

template <const TDefinicaoProvedor& ADefinicao, bool AComCodigoCancelamento>
void TVozuNFSeProviderGovDigital<ADefinicao, AComCodigoCancelamento>::GerarMsgDadosCancelaNFSe(
    TNFSeCancelaNFSeResponse& AResposta, TNFSeParamsResponse& p) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  const std::string& P = p.Prefixo;
  const std::string& T = p.Prefixo2;
  const std::string municipio =
      inf.CodMunicipio > 0 ? std::to_string(inf.CodMunicipio) : this->GetConfigGeral().CodIBGE;
  std::string codigos;
  if (AComCodigoCancelamento) codigos = Elemento(T, "CodigoCancelamento", inf.CodCancelamento);
  codigos += Elemento(T, "CMotivo", inf.CodCancelamento) +
             Elemento(T, "XMotivo", vero::rtl::Trim(inf.MotCancelamento));
  AResposta.SetXmlEnvio("<" + P + p.TagEnvio + p.NameSpace + ">" + "<" + T + "Pedido>" + "<" + T +
                        "InfPedidoCancelamento" + p.IdAttr + p.NameSpace2 + ">" + "<" + T + "IdentificacaoNfse>" +
                        Elemento(T, "Numero", inf.NumeroNFSe) + p.Extra1 + "<" + T + "CpfCnpj>" +
                        this->GetCpfCnpj(this->CNPJEmitente(), T) + "</" + T + "CpfCnpj>" +
                        this->GetInscMunic(this->InscMunEmitente(), T) + Elemento(T, "CodigoMunicipio", municipio) +
                        p.Extra3 + "</" + T + "IdentificacaoNfse>" + codigos + "</" + T + "InfPedidoCancelamento>" +
                        "</" + T + "Pedido>" + "</" + P + p.TagEnvio + ">");
}

template class TVozuNFSeProviderGovDigital<kDefinicaoGovDigital200, false>;
template class TVozuNFSeProviderGovDigital<kDefinicaoGovDigital201, true>;

}  // namespace vero::documents::nfse
