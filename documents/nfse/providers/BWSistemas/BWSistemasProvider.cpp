#include "documents/nfse/providers/BWSistemas/BWSistemasProvider.h"

#include <array>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/LeituraNos.h"
#include "foundation/text/VozuEscapar.h"

namespace vero::documents::nfse {

using leitura::Elemento;

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using S = TVozuNFSeXServicosDispobilizados;
using WS = TConfigWebServices;
using SC = TConfigSchemas;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteAssincrono>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteSincrono>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarUnitario>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarRps>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarFaixaNfse>(), "1"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "3"),  // meUnitario
    pv::Valor<G>(TI::Inteiro, Membro<&G::ConsultarLoteAposEnvio>(), "0"),
};
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.00"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.00"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::NomeAtributoVersao>(), "versao"),
};
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

#define VERO_BW_CREDENCIAIS \
  "<Credenciais><UserName>{Usuario}</UserName><Password>{Senha}</Password></Credenciais>"

// The message as XML in the body, no operation element; the blocks around
// it carry the credentials and the wrapper the system expects.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view acao, std::string_view resposta, std::string_view antes = {},
                           std::string_view depois = {}) {
  return {.Metodo = m, .NameSpace = TLocalNameSpace::Nenhum, .Forma = TFormaMensagem::Inline,
          .Acao = TFormaAcao::Texto, .TextoAcao = acao, .Resposta1 = resposta, .Antes = antes, .Depois = depois};
}
constexpr TOperacaoSoap kOperacoes[] = {
    // The emission message already holds the credentials.
    Op(TMetodo::tmGerar, "/GerarNfse", "GerarNfseResposta"),
    Op(TMetodo::tmConsultarNFSePorFaixa, "/ConsultarNfseFaixa", "ConsultarNfseFaixaResposta", VERO_BW_CREDENCIAIS),
    Op(TMetodo::tmConsultarNFSePorRps, "/ConsultarNfsePorRps", "ConsultarNfseRpsResposta",
       VERO_BW_CREDENCIAIS "<ConsultarNfseRpsEnvio>", "</ConsultarNfseRpsEnvio>"),
    Op(TMetodo::tmCancelarNFSe, "/CancelarNfse", "CancelarNfseResposta", "<CancelarNfseEnvio>" VERO_BW_CREDENCIAIS,
       "</CancelarNfseEnvio>"),
    Op(TMetodo::tmSubstituirNFSe, "/SubstituirNfse", "SubstituirNfseResposta",
       "<SubstituirNfseEnvio>" VERO_BW_CREDENCIAIS, "</SubstituirNfseEnvio>"),
};
#undef VERO_BW_CREDENCIAIS
// The ABRASF service namespace on the envelope.
constexpr std::string_view kDeclaracoes[] = {"xmlns:nfse=\"http://nfse.abrasf.org.br\""};
constexpr TDefinicaoClienteSoap kCliente{
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaTexto,
    .Declaracoes = kDeclaracoes,
    // The emission carries the password in the message.
    .SegredosNaMensagem = true,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve200};

using R = TnfseRegimeEspecialTributacao;
constexpr std::array<std::string_view, 7> kCodigosRegime{"0", "1", "2", "3", "4", "5", "6"};
constexpr std::array<int, 7> kValoresRegime{
    static_cast<int>(R::retNenhum),          static_cast<int>(R::retMicroempresaMunicipal),
    static_cast<int>(R::retEstimativa),      static_cast<int>(R::retSociedadeProfissionais),
    static_cast<int>(R::retCooperativa),     static_cast<int>(R::retMicroempresarioIndividual),
    static_cast<int>(R::retMicroempresarioEmpresaPP)};
constexpr TTabelaDaConversao kTabelas[] = {
    {TConversaoNFSe::RegimeEspecialTributacao, {kCodigosRegime, kValoresRegime}}};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoBWSistemas200{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .Schemas = kSchemas,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_BWSistemas200",
    .Leitor = "TNFSeR_ABRASFv2",
    .Tabelas = kTabelas,
};

void TVozuNFSeProviderBWSistemas200::GerarMsgDadosEmitir(TNFSeEmiteResponse& AResposta, TNFSeParamsResponse& p) {
  const auto& e = Componente().Configuracoes().Geral().Emitente();
  const std::string raiz = p.Prefixo + p.TagEnvio;
  AResposta.SetXmlEnvio("<" + raiz + ">" + "<Credenciais>" + Elemento("", "UserName", e.WSUser) +
                        Elemento("", "Password", e.WSSenha) + "</Credenciais>" + p.Xml + "</" + raiz + ">");
}

void TVozuNFSeProviderBWSistemas200::GerarMsgDadosCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta,
                                                              TNFSeParamsResponse& p) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  const std::string& T = p.Prefixo2;
  AResposta.SetXmlEnvio("<" + T + "Pedido>" + "<" + T + "InfPedidoCancelamento" + p.IdAttr + p.NameSpace2 + ">" +
                        "<" + T + "IdentificacaoNfse>" + Elemento(T, "Numero", inf.NumeroNFSe) + p.Extra1 + "<" + T +
                        "CpfCnpj>" + GetCpfCnpj(CNPJEmitente(), T) + "</" + T + "CpfCnpj>" +
                        GetInscMunic(InscMunEmitente(), T) + "<" + T + "CodigoMunicipio>" +
                        std::to_string(inf.CodMunicipio) + "</" + T + "CodigoMunicipio>" + p.Extra3 + "</" + T +
                        "IdentificacaoNfse>" + Elemento(T, "CodigoCancelamento", inf.CodCancelamento) + p.Extra2 +
                        "</" + T + "InfPedidoCancelamento>" + "</" + T + "Pedido>");
}

}  // namespace vero::documents::nfse
