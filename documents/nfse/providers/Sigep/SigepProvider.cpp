#include "documents/nfse/providers/Sigep/SigepProvider.h"

#include <array>
#include <string>

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/VozuNFSeX.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/runtime/SysUtils.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using SC = TConfigSchemas;
using S = TVozuNFSeXServicosDispobilizados;
using A = TVozuNFSeXAutenticacao;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::NomeAtributoId>(), ""),
    pv::Valor<G>(TI::Inteiro, Membro<&G::CancelamentoComMotivo>(), "1"),
    pv::Valor<G>(TI::Inteiro, Membro<&G::CancelamentoComCodVerificacao>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerLoginSenha>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Autenticacao, &A::RequerChaveAcesso>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::EnviarLoteAssincrono>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarFaixaNfse>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarServicoPrestado>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::ConsultarServicoTomado>(), "0"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::ServicosDisponibilizados, &S::SubstituirNfse>(), "0"),
};
constexpr TDescricaoCampo<WS> kWebServices[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "1.01"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "1.01"),
};
// The services it does not offer answer "X001".
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarNFSePorFaixa>(), "***"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarNFSeServicoPrestado>(), "***"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarNFSeServicoTomado>(), "***"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::SubstituirNFSe>(), "***"),
};

// The escaped message inside a copy of its root, under the operation.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view raiz, std::string_view resposta1,
                           std::string_view resposta2) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "ws", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgMensagem = raiz, .Forma = TFormaMensagem::Escapada, .Resposta1 = resposta1, .Resposta2 = resposta2};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionarSincrono, "enviarLoteRpsSincrono", "EnviarLoteRpsSincronoEnvio",
       "EnviarLoteRpsSincronoResposta", "EnviarLoteRpsSincronoResposta"),
    Op(TMetodo::tmGerar, "gerarNfse", "GerarNfseEnvio", "GerarNfseRetorno", "GerarNfseResposta"),
    Op(TMetodo::tmConsultarLote, "consultarLoteRps", "ConsultarLoteRpsEnvio", "ConsultarLoteRpsResposta",
       "EnviarLoteRpsSincronoResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "consultarNfseRps", "ConsultarNfseRpsEnvio", "ConsultarNfseRpsResposta",
       "ConsultarNfseRpsResposta"),
    Op(TMetodo::tmCancelarNFSe, "cancelarNfse", "CancelarNfseEnvio", "CancelarNfseResposta", "CancelarNfseResposta"),
};
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::Substituir, "&lt;", "<"},
    {TPassoLimpeza::Substituir, "&gt;", ">"},
    {TPassoLimpeza::Substituir, "&quot;", "\""},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::RemoverEspacosEntreTags},
    {TPassoLimpeza::LimparTextoRetorno},
    {TPassoLimpeza::RemoverPrefixosDesnecessarios},
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceSigep,
    .NameSpaceHomologacao = kNameSpaceSigep,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
    // The password and the private key travel in every message.
    .SegredosNaMensagem = true,
};

// Its RPS types and statuses.
using TR = TTipoRPS;
constexpr std::array<std::string_view, 4> kCodigosTipoRPS{"R1", "R2", "R3", ""};
constexpr std::array<int, 4> kValoresTipoRPS{static_cast<int>(TR::trRPS), static_cast<int>(TR::trNFConjugada),
                                             static_cast<int>(TR::trCupom), static_cast<int>(TR::trNenhum)};
constexpr std::array<std::string_view, 2> kCodigosStatusRPS{"CO", "CA"};
constexpr std::array<int, 2> kValoresStatusRPS{static_cast<int>(TStatusRPS::srNormal),
                                               static_cast<int>(TStatusRPS::srCancelado)};
constexpr TTabelaDaConversao kTabelas[] = {
    {TConversaoNFSe::TipoRPS, {kCodigosTipoRPS, kValoresTipoRPS}},
    {TConversaoNFSe::StatusRPS, {kCodigosStatusRPS, kValoresStatusRPS}},
};

constexpr auto Erro = &TVozuNFSeXProvider::AdicionarErro;

std::string_view RaizDe(TMetodo m) {
  switch (m) {
    case TMetodo::tmRecepcionarSincrono: return "EnviarLoteRpsSincronoEnvio";
    case TMetodo::tmGerar: return "GerarNfseEnvio";
    case TMetodo::tmConsultarLote: return "ConsultarLoteRpsEnvio";
    case TMetodo::tmConsultarNFSePorRps: return "ConsultarNfseRpsEnvio";
    case TMetodo::tmCancelarNFSe: return "CancelarNfseEnvio";
    default: return {};
  }
}

// The text from the first ADe up to, not including, the first AAte after
// it taken out; without both, the text as it is.
std::string RemoverEntre(const std::string& t, std::string_view ADe, std::string_view AAte) {
  const size_t de = t.find(ADe);
  if (de == std::string::npos) return t;
  const size_t ate = t.find(AAte, de);
  if (ate == std::string::npos) return t;
  return t.substr(0, de) + t.substr(ate);
}

}  // namespace

extern const TDefinicaoProvedor kDefinicaoSigep200{
    .Geral = kGeral,
    .WebServices = kWebServices,
    .Assinar = pv::kAssinaAteGerar,
    .Schemas = kSchemas,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Sigep200",
    .Leitor = "TNFSeR_ABRASFv2",
    .Tabelas = kTabelas,
};

void TVozuNFSeProviderSigep200::ValidarSchema(TNFSeWebserviceResponse& AResposta, TMetodo AMetodo) {
  const auto& e = Componente().Configuracoes().Geral().Emitente();
  if (e.WSUser.empty()) {
    Erro(AResposta, "X119", "Emitente.WSUser não informado.");
    return;
  }
  if (e.WSSenha.empty()) {
    Erro(AResposta, "X120", "Emitente.WSSenha não informada.");
    return;
  }
  using vero::foundation::EscaparTextoXml;
  // The caller's values as text of the message.
  const std::string credenciais = "<credenciais><usuario>" + EscaparTextoXml(e.WSUser) + "</usuario><senha>" +
                                  EscaparTextoXml(e.WSSenha) + "</senha><chavePrivada>" +
                                  EscaparTextoXml(e.WSChaveAcesso) + "</chavePrivada></credenciais>";
  std::string xml = AResposta.XmlEnvio();
  const std::string raiz(RaizDe(AMetodo));
  if (!raiz.empty()) {
    const std::string abre = "<" + raiz + " xmlns=\"" + std::string(kNameSpaceABRASFv2) + "\">";
    const std::string fecha = "</" + raiz + ">";
    const size_t ini = xml.find(abre);
    const size_t fim = ini == std::string::npos ? std::string::npos : xml.rfind(fecha);
    if (fim != std::string::npos && fim >= ini + abre.size())
      xml = abre + credenciais + xml.substr(ini + abre.size(), fim - ini - abre.size()) + fecha;
  }
  if (AMetodo == TMetodo::tmConsultarNFSePorRps) xml = RemoverEntre(xml, "<Serie>", "<Tipo>");
  if (AMetodo == TMetodo::tmCancelarNFSe) {
    xml = vero::rtl::StringReplace(xml, "MotivoCancelamento", "DescricaoCancelamento", vero::rtl::rfReplaceAll);
    xml = RemoverEntre(xml, "<CodigoMunicipio>", "<CodigoVerificacao>");
  }
  AResposta.SetXmlEnvio(xml);
  TVozuNFSeProviderSigep200Base::ValidarSchema(AResposta, AMetodo);
}

}  // namespace vero::documents::nfse
