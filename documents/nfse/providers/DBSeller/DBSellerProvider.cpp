#include "documents/nfse/providers/DBSeller/DBSellerProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using WS = TConfigWebServices;
using MD = TConfigMsgDados;
using AS = TConfigAssinar;
using SC = TConfigSchemas;
using conv::TMetodo;

constexpr TDescricaoCampo<G> kGeral[] = {
    // No Id attribute on the batch nor on the cancellation.
    pv::Valor<G>(TI::Texto, Membro<&G::NomeAtributoId>(), ""),
};
constexpr TDescricaoCampo<AS> kAssinar[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
    // The signer looks for "ID".
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::AtributoIdDoProvedor>(), "0"),
};

// The address's base without its own final "/": the path added begins
// with one.
constexpr std::string_view kNameSpace = "{EnderecoBase}/webservice/index/{NomeAmbiente}";
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpace,
    .NameSpaceHomologacao = kNameSpace,
    .Operacoes = kOperacoesDBSeller,
    .Limpeza = kLimpezaPadraoSemPrefixos,
    .FonteNameSpace = TFonteNameSpace::ModeloTexto,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100};

// ======== 2.04 ========

constexpr TDescricaoCampo<G> kGeral204[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::NomeAtributoId>(), ""),
    pv::Valor<G>(TI::Inteiro, Membro<&G::FaixaComNumeroFinal>(), "1"),
    pv::Valor<G>(TI::Inteiro, pv::Ordinal<&G::ModoEnvio>(), "1"),  // meLoteAssincrono
};
constexpr TDescricaoCampo<WS> kWebServices204[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.04"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.04"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::NomeAtributoVersao>(), "versao"),
};
constexpr TDescricaoCampo<MD> kMsgDados204[] = {
    pv::Valor<MD>(TI::Inteiro, Membro<&MD::LoteComPrestador>(), "1"),
};
constexpr TDescricaoCampo<AS> kAssinar204[] = {
    pv::Valor<AS>(TI::Inteiro, Membro<&AS::LoteRps>(), "1"),
};
constexpr TDescricaoCampo<SC> kSchemas204[] = {
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

// As 1.00's, with the message escaped; the synchronous batch and the unit
// emission are not offered (the base's answer).
constexpr TOperacaoSoap Op204(TMetodo m, std::string_view operacao, std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "e", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgMensagem = "xml", .Forma = TFormaMensagem::Escapada, .Resposta1 = "return", .Resposta2 = resposta};
}
constexpr TOperacaoSoap kOperacoes204[] = {
    Op204(TMetodo::tmRecepcionar, "RecepcionarLoteRps", "EnviarLoteRpsResposta"),
    Op204(TMetodo::tmConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsResposta"),
    Op204(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "ConsultarNfseRpsResposta"),
    Op204(TMetodo::tmConsultarNFSePorFaixa, "ConsultarNfsePorFaixa", ""),
    Op204(TMetodo::tmConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
          "ConsultarNfseServicoPrestadoResposta"),
    Op204(TMetodo::tmConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado", ""),
    Op204(TMetodo::tmCancelarNFSe, "CancelarNfse", "CancelarNfseResposta"),
    Op204(TMetodo::tmSubstituirNFSe, "SubstituirNfse", ""),
};
constexpr TDefinicaoClienteSoap kCliente204{
    .Operacoes = kOperacoes204,
    .Limpeza = kLimpezaPadraoSemPrefixos,
    .FonteNameSpace = TFonteNameSpace::NameSpaceCidade,
};

// DBSeller's deduction codes; the partner professional has none.
using DR = TtpDedRed;
constexpr std::string_view kCodigosDeducao[] = {"1", "2", "3", "4", "5", "6", "7", "8", "99"};
constexpr int kValoresDeducao[] = {
    static_cast<int>(DR::drMateriais),         static_cast<int>(DR::drSubEmpreitada),
    static_cast<int>(DR::drServicos),          static_cast<int>(DR::drProducaoExt),
    static_cast<int>(DR::drAlimentacao),       static_cast<int>(DR::drReembolso),
    static_cast<int>(DR::drRepasseConsorciado), static_cast<int>(DR::drRepassePlanoSaude),
    static_cast<int>(DR::drOutrasDeducoes)};
constexpr TTabelaDaConversao kTabelas204[] = {{TConversaoNFSe::tpDedRed, {kCodigosDeducao, kValoresDeducao}}};

constexpr TVersaoNFSe kVersoes204[] = {TVersaoNFSe::ve204};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoDBSeller{
    .Geral = kGeral,
    .Assinar = kAssinar,
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_DBSeller",
    .Leitor = "TNFSeR_DBSeller",
};

extern const TDefinicaoProvedor kDefinicaoDBSeller204{
    .Geral = kGeral204,
    .WebServices = kWebServices204,
    .MsgDados = kMsgDados204,
    .Assinar = kAssinar204,
    .Schemas = kSchemas204,
    .Versoes = kVersoes204,
    .Operacoes = &kCliente204,
    .Escritor = "TNFSeW_DBSeller204",
    // Its replies are the shared layout's.
    .Leitor = "TNFSeR_ABRASFv2",
    .Tabelas = kTabelas204,
};

void TVozuNFSeProviderDBSeller::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                       const std::string& ALista, const std::string& AMensagem) {
  if (ARaiz == nullptr) return;
  if (ARaiz->ChildNodes().FindLocal(ALista) != nullptr)
    return TVozuNFSeProviderDBSellerBase::ProcessarMensagemErros(ARaiz, AResposta, ALista, AMensagem);
  LerErroWebServiceDBSeller(ARaiz, AResposta);
}

void LerErroWebServiceDBSeller(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta) {
  if (ARaiz == nullptr) return;
  const TVozuXmlNode* erro = ARaiz->ChildNodes().FindLocal("ErroWebServiceResposta");
  if (erro == nullptr) return;
  const TVozuXmlNode* mensagem = erro->ChildNodes().FindLocal("MensagemErro");
  const std::string texto = mensagem == nullptr ? std::string() : vero::rtl::Trim(mensagem->Content());
  if (texto.empty()) return;
  const TVozuXmlNode* codigo = erro->ChildNodes().FindLocal("CodigoErro");
  TNFSeEventoCollectionItem& e = *AResposta.Erros().New();
  e.Codigo = codigo == nullptr ? std::string() : vero::rtl::Trim(codigo->Content());
  e.Descricao = texto;
}

void TVozuNFSeProviderDBSeller204::ProcessarMensagemErros(TVozuXmlNode* ARaiz, TNFSeWebserviceResponse& AResposta,
                                                          const std::string& ALista, const std::string& AMensagem) {
  if (ARaiz == nullptr) return;
  if (ARaiz->ChildNodes().FindLocal(ALista) != nullptr)
    return TVozuNFSeProviderDBSeller204Base::ProcessarMensagemErros(ARaiz, AResposta, ALista, AMensagem);
  LerErroWebServiceDBSeller(ARaiz, AResposta);
}

void TVozuNFSeProviderDBSeller204::GerarMsgDadosConsultaNFSeServicoPrestado(TNFSeConsultaNFSeResponse& AResposta,
                                                                            TNFSeParamsResponse& p) {
  const std::string& P = p.Prefixo;
  const std::string& T = p.Prefixo2;
  AResposta.SetXmlEnvio("<" + P + "ConsultarNfseServicoPrestadoEnvio" + p.NameSpace + ">" + "<ConsultarNfseEnvio>" +
                        "<" + P + "Prestador>" + "<" + T + "CpfCnpj>" + GetCpfCnpj(CNPJEmitente(), T) + "</" + T +
                        "CpfCnpj>" + GetInscMunic(InscMunEmitente(), T) + "</" + P + "Prestador>" + p.Xml +
                        "</ConsultarNfseEnvio>" + "</" + P + "ConsultarNfseServicoPrestadoEnvio>");
}

}  // namespace vero::documents::nfse
