#include "documents/nfse/providers/Tiplan/TiplanProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/providers/PadraoNacional/PadraoNacionalInterno.h"
#include "documents/nfse/providers/SpeedGov/SpeedGovAPIPropriaProvider.h"
#include "foundation/text/VozuEscapar.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using AS = TConfigAssinar;
using conv::TMetodo;

// ---- 1.00 ----
// "<operation>Request" in the system's default namespace, the message
// escaped in "inputXML", the action the namespace and the operation.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Sufixo = "Request", .NameSpace = TLocalNameSpace::PadraoNoElemento,
          .ArgMensagem = "inputXML", .Forma = TFormaMensagem::Escapada, .Acao = TFormaAcao::Modelo,
          .TextoAcao = "{NameSpace}{Operacao}", .Resposta1 = "outputXML", .Resposta2 = resposta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"),
    Op(TMetodo::tmConsultarSituacao, "ConsultarSituacaoLoteRps", "ConsultarSituacaoLoteRpsResposta"),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"),
    Op(TMetodo::tmConsultarNFSe, "ConsultarNfse", "ConsultarNfseResposta"),
    Op(TMetodo::tmCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"),
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceTiplan,
    .NameSpaceHomologacao = kNameSpaceTiplan,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpezaTexto,
};
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::AtributoIdDoProvedor>(), "0"),
};
constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100};

// ---- 2.03 ----
// The standard wrapper; the namespace ends in "/", so the action is it and
// the operation.
constexpr auto kOperacoes203 = [] {
  auto r = kOperacoesPadraoABRASFv2;
  for (TOperacaoSoap& op : r) {
    op.Acao = TFormaAcao::Modelo;
    op.TextoAcao = "{NameSpace}{Operacao}";
  }
  return r;
}();
constexpr TLimpeza kLimpeza203[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::LimparTextoRetorno},
    {TPassoLimpeza::ParseText},
};
constexpr TDefinicaoClienteSoap kCliente203{
    .NameSpaceProducao = kNameSpaceTiplan203,
    .NameSpaceHomologacao = kNameSpaceTiplan203,
    .Operacoes = kOperacoes203,
    .Limpeza = kLimpeza203,
};
constexpr TDescricaoCampo<G> kGeral203[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::MaxRpsUnitario>(), "3"),
    // A backslash, "s", a backslash and "n".
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), "\\s\\n"),
};
constexpr TDescricaoCampo<WS> kWebServices203[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.03"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.03"),
};
constexpr TDescricaoCampo<AS> kAssinar203[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::CancelarNFSe>(), "1"),
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::RpsGerarNFSe>(), "1"),
};
constexpr TVersaoNFSe kVersoes203[] = {TVersaoNFSe::ve203};

// ---- own API ----
// The DPS and the event packed in their members, by POST to the
// operation's address itself.
using TP = TPassoAjuste;
constexpr TAjusteMensagem kAjustes[] = {
    {TMetodo::tmGerar, TP::RemoverQuebras},
    {TMetodo::tmGerar, TP::GZipBase64},
    {TMetodo::tmGerar, TP::MembroJSON, "dpsXmlGZipB64"},
    {TMetodo::tmGerar, TP::DefinirPath, ""},
    {TMetodo::tmGerar, TP::DefinirMetodo, "POST"},
    {TMetodo::tmEnviarEvento, TP::RemoverQuebras},
    {TMetodo::tmEnviarEvento, TP::GZipBase64},
    {TMetodo::tmEnviarEvento, TP::MembroJSON, "pedidoRegistroEventoXmlGZipB64"},
    {TMetodo::tmEnviarEvento, TP::DefinirPath, ""},
    {TMetodo::tmEnviarEvento, TP::DefinirMetodo, "POST"},
};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoTiplan{
    .Assinar = kAssinar,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Tiplan",
    .Leitor = "TNFSeR_Tiplan",
};

extern const TDefinicaoProvedor kDefinicaoTiplan203{
    .Geral = kGeral203,
    .WebServices = kWebServices203,
    .Assinar = kAssinar203,
    .Versoes = kVersoes203,
    .Operacoes = &kCliente203,
    .Escritor = "TNFSeW_Tiplan203",
    .Leitor = "TNFSeR_Tiplan203",
    .CabecalhoPadrao = true,
};

extern const TDefinicaoProvedor kDefinicaoTiplanAPIPropria{
    .Escritor = "TNFSeW_TiplanAPIPropria",
    .Leitor = "TNFSeR_TiplanAPIPropria",
    .Ajustes = kAjustes,
};

std::unique_ptr<TVozuNFSeXWebservice> TVozuNFSeProviderTiplanAPIPropria::CriarServiceClient(TMetodo AMetodo) {
  const std::string url = GetWebServiceURL(AMetodo);
  if (url.empty()) return TVozuNFSeXProvider::CriarServiceClient(AMetodo);  // raises the missing-URL error
  return std::make_unique<TVozuNFSeXWebserviceTiplanAPIPropria>(&Componente(), AMetodo, url + Path,
                                                                Method.empty() ? "POST" : Method, "application/json");
}

void TVozuNFSeProviderTiplanAPIPropria::PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  // The number is a path element: nothing that climbs or adds a query.
  if (AResposta.NumRPS.empty() || !padraonacional_interno::TextoSeguroEmCaminho(AResposta.NumRPS)) {
    AdicionarErro(AResposta, "X102", "Número do RPS/DPS não informado.");
    return;
  }
  Path = "/" + vero::foundation::EncodeURLElement(AResposta.NumRPS);
  AResposta.SetXmlEnvio(Path);
  Method = "GET";
}

std::string TVozuNFSeXWebserviceTiplanAPIPropria::TratarXmlRetornado(const std::string& aXML) {
  return TratarMensagemSpeedGov(TVozuNFSeXWebservicePadraoNacional::TratarXmlRetornado(aXML));
}

}  // namespace vero::documents::nfse
