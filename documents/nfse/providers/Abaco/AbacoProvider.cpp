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
using S = TVozuNFSeXServicosDispobilizados;
using conv::TMetodo;

// ======== 1.00 and 1.01 ========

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
constexpr TVersaoNFSe kVersoes101[] = {TVersaoNFSe::ve101};

// ======== 2.04 ========

constexpr TDescricaoCampo<G> kGeral204[] = {
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "1"),  // meLoteAssincrono
    pv::Valor<G>(TI::Inteiro, Membro<&G::FaixaComNumeroFinal>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteSincrono>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarUnitario>(), "0"),
};
constexpr TDescricaoCampo<WS> kWebServices204[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.04"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "201001"),
};
constexpr TDescricaoCampo<MD> kMsgDados204[] = {
    // The batch names its provider in a "Prestador" element.
    pv::Valor<MD>(TI::Inteiro, Membro<&MD::LoteComPrestador>(), "1"),
};
constexpr TDescricaoCampo<AS> kAssinar204[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::Rps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::CancelarNFSe>(), "1"),
};
#define VERO_ACAO_ABACO204(caminho) VERO_NS_ABACO "action/AA24_" caminho
constexpr TOperacaoSoap kOperacoes204[] = {
    Op(TMetodo::tmRecepcionar, "A24_RecepcionarLoteRPS.Execute", VERO_ACAO_ABACO204("RECEPCIONARLOTERPS.Execute"),
       "EnviarLoteRpsResposta"),
    Op(TMetodo::tmConsultarLote, "A24_ConsultarLoteRps.Execute", VERO_ACAO_ABACO204("CONSULTARLOTERPS.Execute"),
       "ConsultarLoteRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "A24_ConsultarNfsePorRps.Execute",
       VERO_ACAO_ABACO204("CONSULTARNFSEPORRPS.Execute"), "ConsultarNfseRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorFaixa, "A24_ConsultarNfsePorFaixa.Execute",
       VERO_ACAO_ABACO204("CONSULTARNFSEPORFAIXA.Execute"), "ConsultarNfsePorFaixaResposta"),
    Op(TMetodo::tmConsultarNFSeServicoPrestado, "A24_ConsultarNfseServicoPrestado.Execute",
       VERO_ACAO_ABACO204("CONSULTARNFSESERVICOPRESTADO.Execute"), "ConsultarNfseServicoPrestadoResposta"),
    Op(TMetodo::tmConsultarNFSeServicoTomado, "A24_ConsultarNfseServicoTomado.Execute",
       VERO_ACAO_ABACO204("CONSULTARNFSESERVICOTOMADO.Execute"), "ConsultarNfseServicoTomadoResposta"),
    Op(TMetodo::tmCancelarNFSe, "A24_CancelarNfse.Execute", VERO_ACAO_ABACO204("CANCELARNFSE.Execute"),
       "CancelarNfseResposta"),
    Op(TMetodo::tmSubstituirNFSe, "A24_SubstituirNfse.Execute", VERO_ACAO_ABACO204("SUBSTITUIRNFSE.Execute"),
       "SubstituirNfseResposta"),
};
constexpr TLimpeza kLimpeza204[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::LimparTextoRetorno},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverEspacosEntreTags},
};
constexpr TDefinicaoClienteSoap kCliente204{
    .NameSpaceProducao = kNameSpaceAbaco,
    .NameSpaceHomologacao = kNameSpaceAbaco,
    .Operacoes = kOperacoes204,
    .Limpeza = kLimpeza204,
};

constexpr TVersaoNFSe kVersoes204[] = {TVersaoNFSe::ve204};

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

extern const TDefinicaoProvedor kDefinicaoAbaco101{
    // No namespace on any message.
    .DefinirNameSpace = true,
    .NameSpaceMensagens = "",
    .Versoes = kVersoes101,
};

extern const TDefinicaoProvedor kDefinicaoAbaco204{
    .Geral = kGeral204,
    .WebServices = kWebServices204,
    .MsgDados = kMsgDados204,
    .Assinar = kAssinar204,
    .Versoes = kVersoes204,
    .Operacoes = &kCliente204,
    .Escritor = "TNFSeW_Abaco204",
    .Leitor = "TNFSeR_Abaco204",
    .CabecalhoPadrao = true,
};

std::string TVozuNFSeProviderAbaco::DefinirIDLote(const std::string& ALote) {
  const std::string& nome = GetConfigGeral().NomeAtributoId;
  if (nome.empty()) return {};
  return " " + nome + "=\"L" + vero::foundation::EscaparTextoXml(ALote) + "\"";
}

}  // namespace vero::documents::nfse
