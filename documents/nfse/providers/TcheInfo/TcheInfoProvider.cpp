#include "documents/nfse/providers/TcheInfo/TcheInfoProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/VozuNFSeX.h"
#include "foundation/text/VozuEscapar.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using MD = TConfigMsgDados;
using AS = TConfigAssinar;
using A = TVozuNFSeXAutenticacao;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeralProprio[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::NomeAtributoId>(), ""),
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "0"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "3"),  // meUnitario
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarNFSeAposCancelar>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerLoginSenha>(), "1"),
};
constexpr auto kGeral = pv::Juntar<G>(kGeralProprio, pv::kServicosSoUnitario);
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.04"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.04"),
};
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Inteiro, Membro<&MD::LoteComPrestador>(), "1"),
};
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::CancelarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsGerarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::AtributoIdDoProvedor>(), "0"),
};

// Header and message escaped in "nfse:Nfsecabecmsg" and "nfse:Nfsedadosmsg";
// the action is the schema namespace with the operation's path glued on.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view acao,
                           std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "nfse", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgCabecalho = "nfse:Nfsecabecmsg", .ArgMensagem = "nfse:Nfsedadosmsg",
          .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::Modelo, .TextoAcao = acao,
          .Resposta1 = "Outputxml", .Resposta2 = resposta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmGerar, "NfseWebService.GERARNFSE", "{NameSpace}action/ANFSEWEBSERVICE.GERARNFSE",
       "GerarNfseResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "NfseWebService.CONSULTARNFSERPS",
       "{NameSpace}action/ANFSEWEBSERVICE.CONSULTARNFSERPS", "ConsultarNfseRpsResposta"),
    Op(TMetodo::tmCancelarNFSe, "NfseWebService.CANCELARNFSE", "{NameSpace}action/ANFSEWEBSERVICE.CANCELARNFSE",
       "CancelarNfseResposta"),
};
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::LimparTextoRetorno},
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceABRASFv2,
    .NameSpaceHomologacao = kNameSpaceABRASFv2,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
    // The password travels in the header.
    .SegredosNaMensagem = true,
};
constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve204};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoTcheInfo204{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .MsgDados = kMsgDados,
    .Assinar = kAssinar,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_TcheInfo204",
    .Leitor = "TNFSeR_TcheInfo204",
};

std::string CabecalhoTcheInfo(const std::string& ACodigoCidade, const std::string& AUsuario,
                              const std::string& ASenha) {
  using vero::foundation::EscaparTextoXml;
  return "<cabecalho versao=\"1.00\" xmlns=\"" + std::string(kNameSpaceABRASFv2) +
         "\"><versaoDados>2.04</versaoDados><CodigoIBGE>" + EscaparTextoXml(ACodigoCidade) + "</CodigoIBGE>" +
         "<CpfCnpj>" + EscaparTextoXml(AUsuario) + "</CpfCnpj>" + "<Token>" + EscaparTextoXml(ASenha) + "</Token>" +
         "</cabecalho>";
}

void TVozuNFSeProviderTcheInfo204::AjustarConfiguracao() {
  TVozuNFSeProviderTcheInfo204Base::AjustarConfiguracao();
  const auto& conf = Componente().Configuracoes();
  const TEmitenteConfNFSe& emitente = conf.Geral().Emitente();
  const std::string cidade =
      conf.WebServices().AmbienteCodigo() == 1 ? std::to_string(conf.Geral().CodigoMunicipio()) : "9999999";
  GetConfigMsgDados().Cabecalho = CabecalhoTcheInfo(cidade, emitente.WSUser, emitente.WSSenha);
}

}  // namespace vero::documents::nfse
