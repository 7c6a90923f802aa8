#include "documents/nfse/providers/Abaco/AbacoProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/VozuNFSeXWebserviceTabela.h"
#include "foundation/text/VozuEscapar.h"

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

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::NomeAtributoId>(), "id"),
};
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "V2010"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "201001"),
};
// The header in the Abaco namespace, which 1.01 keeps while its messages
// go without one.
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Texto, Membro<&MD::Cabecalho>(),
                  "<cabecalho versao=\"201001\" xmlns=\"" VERO_NS_ABACO "\"><versaoDados>V2010</versaoDados></cabecalho>"),
};
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
    // The signing steps name the Id attribute "ID".
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::AtributoIdDoProvedor>(), "0"),
};

// Header and message escaped in the "Execute" element; the action the
// namespace followed directly by its path.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view acao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "e", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgCabecalho = "e:Nfsecabecmsg", .ArgMensagem = "e:Nfsedadosmsg", .Forma = TFormaMensagem::Escapada,
          .Acao = TFormaAcao::Texto, .TextoAcao = acao, .Resposta1 = "Outputxml", .Resposta2 = resposta};
}
#define VERO_ACAO_ABACO(caminho) VERO_NS_ABACO "action/" caminho
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "RecepcionarLoteRPS.Execute", VERO_ACAO_ABACO("ARECEPCIONARLOTERPS.Execute"),
       "EnviarLoteRpsResposta"),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRps.Execute", VERO_ACAO_ABACO("ACONSULTARLOTERPS.Execute"),
       "ConsultarLoteRpsResposta"),
    Op(TMetodo::tmConsultarSituacao, "ConsultarSituacaoLoteRps.Execute",
       VERO_ACAO_ABACO("ACONSULTARSITUACAOLOTERPS.Execute"), "ConsultarSituacaoLoteRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps.Execute", VERO_ACAO_ABACO("ACONSULTARNFSEPORRPS.Execute"),
       "ConsultarNfseRpsResposta"),
    Op(TMetodo::tmConsultarNFSe, "ConsultarNfse.Execute", VERO_ACAO_ABACO("ACONSULTARNFSE.Execute"),
       "ConsultarNfseResposta"),
    Op(TMetodo::tmCancelarNFSe, "CancelarNfse.Execute", VERO_ACAO_ABACO("ACANCELARNFSE.Execute"),
       "CancelarNfseResposta"),
};
// The answer comes escaped inside "Outputxml": decoded before the path is
// walked.
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverEspacosEntreTags},
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceAbaco,
    .NameSpaceHomologacao = kNameSpaceAbaco,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoAbaco{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .MsgDados = kMsgDados,
    .Assinar = kAssinar,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpaceAbaco,
    .Schema = "nfse_v2010.xsd",
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Abaco",
    .Leitor = "TNFSeR_Abaco",
};

std::string TVozuNFSeProviderAbaco::DefinirIDLote(const std::string& ALote) {
  const std::string& nome = GetConfigGeral().NomeAtributoId;
  if (nome.empty()) return {};
  return " " + nome + "=\"L" + vero::foundation::EscaparTextoXml(ALote) + "\"";
}

}  // namespace vero::documents::nfse
