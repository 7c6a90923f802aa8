#include "documents/nfse/providers/Betha/BethaProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/VozuNFSeXWebserviceTabela.h"
#include "documents/nfse/providers/Betha/BethaCodigos.h"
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
using SC = TConfigSchemas;
using D = TDocElement;
using PT = TVozuNFSeXParticularidades;
using conv::TMetodo;

// ======== 1.00 ========

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::DetalharServico>(), "1"),
    pv::Valor<G>(TI::Inteiro, Aninhado<&G::Particularidades, &PT::PermiteTagOutrasInformacoes>(), "1"),
};
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::ConsultarNFSeRps, &D::ElementoDoc>(), "ConsultarNfsePorRpsEnvio"),
    // The RPS carries no namespace: its elements are the batch's
    // unqualified ones.
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::XmlRps, &D::NameSpace>(), ""),
};
// The prefixed form's schemas; sub-version 1 puts one in place of all
// (CarregarURL).
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Texto, Membro<&SC::Recepcionar>(), "servico_enviar_lote_rps_envio_v01.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarSituacao>(), "servico_consultar_situacao_lote_rps_envio_v01.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarLote>(), "servico_consultar_lote_rps_envio_v01.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarNFSeRps>(), "servico_consultar_nfse_rps_envio_v01.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::ConsultarNFSe>(), "servico_consultar_nfse_envio_v01.xsd"),
    pv::Valor<SC>(TI::Texto, Membro<&SC::CancelarNFSe>(), "servico_cancelar_nfse_envio_v01.xsd"),
};

// The message is the body itself, sent without action.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view resposta1, std::string_view resposta2 = {}) {
  return {.Metodo = m, .NameSpace = TLocalNameSpace::Nenhum, .Forma = TFormaMensagem::Direta,
          .Resposta1 = resposta1, .Resposta2 = resposta2};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "EnviarLoteRpsResposta"),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRpsResposta"),
    Op(TMetodo::tmConsultarSituacao, "ConsultarSituacaoLoteRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfseRpsResposta"),
    Op(TMetodo::tmConsultarNFSe, "ConsultarNfseResposta"),
    Op(TMetodo::tmCancelarNFSe, "CancelarNfseResposta"),
};
// Sub-version 1 answers three queries under "return".
constexpr TOperacaoSoap kOperacoesSubVersao1[] = {
    Op(TMetodo::tmConsultarLote, "return", "ConsultarLoteRpsResposta"),
    Op(TMetodo::tmConsultarSituacao, "return", "ConsultarSituacaoLoteRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "return", "ConsultarNfseRpsResposta"),
};
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::Base},
    // A backslash, "s", a backslash and "n".
    {TPassoLimpeza::Substituir, "&amp;", "\\s\\n"},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverPrefixosDesnecessarios},
    {TPassoLimpeza::LimparTextoRetorno},
    // The cancellation answer as some servers spell it.
    {TPassoLimpeza::SubstituirSeTiver, "CancelarNfseReposta", "CancelarNfseResposta", "CancelarNfseReposta"},
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceBetha,
    .NameSpaceHomologacao = kNameSpaceBetha,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
    .ParametroOperacoes = "SubVersao",
    .ValorParametroOperacoes = 1,
    .OperacoesDoParametro = kOperacoesSubVersao1,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100};

// ======== 2.02 ========

constexpr TDescricaoCampo<G> kGeral202[] = {
    pv::Valor<G>(TI::Inteiro, Membro<&G::UseCertificateHTTP>(), "0"),
};
constexpr TDescricaoCampo<WS> kWebServices202[] = {
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoDados>(), "2.02"),
    pv::Valor<WS>(TI::Texto, Membro<&WS::VersaoAtributo>(), "2.02"),
};

// Header and message escaped in a "tns:" wrapper; the action a plain name.
constexpr TOperacaoSoap Op202(TMetodo m, std::string_view operacao, std::string_view acao,
                              std::string_view resposta) {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "tns", .NameSpace = TLocalNameSpace::NoEnvelope,
          .ArgCabecalho = "nfseCabecMsg", .ArgMensagem = "nfseDadosMsg", .Forma = TFormaMensagem::Escapada,
          .Acao = TFormaAcao::Texto, .TextoAcao = acao, .Resposta1 = "return", .Resposta2 = resposta};
}
constexpr TOperacaoSoap kOperacoes202[] = {
    Op202(TMetodo::tmRecepcionar, "RecepcionarLoteRps", "RecepcionarLoteRpsEnvio", "EnviarLoteRpsResposta"),
    Op202(TMetodo::tmRecepcionarSincrono, "RecepcionarLoteRpsSincrono", "RecepcionarLoteRpsSincronoEnvio",
          "EnviarLoteRpsSincronoResposta"),
    Op202(TMetodo::tmGerar, "GerarNfse", "GerarNfseEnvio", "GerarNfseResposta"),
    Op202(TMetodo::tmConsultarLote, "ConsultarLoteRps", "ConsultarLoteRpsEnvio", "ConsultarLoteRpsResposta"),
    Op202(TMetodo::tmConsultarNFSePorFaixa, "ConsultarNfseFaixa", "ConsultarNfseFaixaEnvio",
          "ConsultarNfseFaixaResposta"),
    Op202(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRps", "ConsultarNfseRpsEnvio", "ConsultarNfseRpsResposta"),
    Op202(TMetodo::tmConsultarNFSeServicoPrestado, "ConsultarNfseServicoPrestado",
          "ConsultarNfseServicoPrestadoEnvio", "ConsultarNfseServicoPrestadoResposta"),
    Op202(TMetodo::tmConsultarNFSeServicoTomado, "ConsultarNfseServicoTomado", "ConsultarNfseServicoTomadoEnvio",
          "ConsultarNfseServicoTomadoResposta"),
    Op202(TMetodo::tmCancelarNFSe, "CancelarNfse", "CancelarNfseEnvio", "CancelarNfseResposta"),
    // The answer's name as the system spells it.
    Op202(TMetodo::tmSubstituirNFSe, "SubstituirNfse", "SubstituirNfseEnvio", "SubstutuirNfseResposta"),
};
constexpr TLimpeza kLimpeza202[] = {
    {TPassoLimpeza::Base},
    {TPassoLimpeza::Substituir, "&amp;", "\\s\\n"},
    {TPassoLimpeza::LimparTextoRetorno},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::RemoverEspacosEntreTags},
};
constexpr TDefinicaoClienteSoap kCliente202{
    .NameSpaceProducao = kNameSpaceBetha,
    .NameSpaceHomologacao = kNameSpaceBetha,
    .Operacoes = kOperacoes202,
    .Limpeza = kLimpeza202,
};

constexpr TVersaoNFSe kVersoes202[] = {TVersaoNFSe::ve202};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoBetha{
    .Geral = kGeral,
    .MsgDados = kMsgDados,
    .Assinar = pv::kAssinaRpsLoteCancelamento,
    .Schemas = kSchemas,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpaceBetha,
    .Schema = "***",
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_Betha",
    .Leitor = "TNFSeR_Betha",
    .Tabelas = betha::kTabelas,
};

extern const TDefinicaoProvedor kDefinicaoBetha202{
    .Geral = kGeral202,
    .WebServices = kWebServices202,
    .Assinar = pv::kAssinaAteGerar,
    .DefinirNameSpace = true,
    .NameSpaceMensagens = kNameSpaceBetha,
    .Schema = "nfse_v202.xsd",
    .Versoes = kVersoes202,
    .Operacoes = &kCliente202,
    .Escritor = "TNFSeW_Betha202",
    .Leitor = "TNFSeR_Betha202",
    .CabecalhoPadrao = true,
};

// ======== 1.00 steps ========

// Read from the provider's own parameters: the component may not hold
// this provider yet while it is configured.
int TVozuNFSeProviderBetha::GetSubVersao() {
  return vero::rtl::StrToIntDef(GetConfigGeral().Params.ValorParametro("SubVersao"), 0);
}

void TVozuNFSeProviderBetha::CarregarURL() {
  TVozuNFSeProviderBethaBase::CarregarURL();
  if (GetSubVersao() == 1) SetSchema("nfse_betha_v01.xsd");
}

void TVozuNFSeProviderBetha::Reembrulhar(TNFSeWebserviceResponse& AResposta, std::string_view AMarcador,
                                         std::string_view ARaizV1, std::string_view ARaiz) {
  const std::string ns(kNameSpaceBetha);
  const std::string marcador(AMarcador);
  const std::string dentro = vero::foundation::RetornarConteudoEntre(
      AResposta.XmlEnvio(), "<" + marcador + " xmlns=\"" + ns + "\">", "</" + marcador + ">", false);
  if (GetSubVersao() == 1) {
    const std::string raiz(ARaizV1);
    AResposta.SetXmlEnvio("<" + raiz + " xmlns=\"" + ns + "\">" + dentro + "</" + raiz + ">");
    return;
  }
  if (ARaiz.empty()) {
    AResposta.SetXmlEnvio(dentro);
  } else {
    const std::string raiz(ARaiz);
    AResposta.SetXmlEnvio("<ns3:" + raiz + " xmlns:ns3=\"" + ns + "\">" + dentro + "</ns3:" + raiz + ">");
  }
  GetConfigMsgDados().Prefixo = "ns3";
}

void TVozuNFSeProviderBetha::PrepararEmitir(TNFSeEmiteResponse& AResposta) {
  GetConfigMsgDados().Prefixo.clear();
  // The family's step, but for the RPS: in the prefixed form it ends up
  // in no namespace, under a root that declares "ns3"; it is signed with
  // that declaration alone, so its signature holds inside the batch.
  if (AResposta.ModoEnvio == TmodoEnvio::meLoteSincrono || AResposta.ModoEnvio == TmodoEnvio::meUnitario ||
      AResposta.ModoEnvio == TmodoEnvio::meTeste) {
    AdicionarErro(AResposta, kCodigoNaoImplementado, kMsgNaoImplementado);
    return;
  }
  if (!VerificarLote(AResposta, true)) return;
  TNFSeParamsResponse p;
  const TDocElement& el = GetConfigMsgDados().LoteRps;
  DeclararNameSpace(el, p);
  p.Xml = ListaRps(AResposta, GetConfigAssinar().Rps, -1,
                   GetSubVersao() == 1 ? p.NameSpace : " xmlns:ns3=\"" + std::string(kNameSpaceBetha) + "\"");
  if (AResposta.Erros().Count() > 0) return;
  p.TagEnvio = el.ElementoDoc;
  if (GetConfigMsgDados().NameSpaceRpsNoLote) p.NameSpace2 = p.NameSpace;
  p.IdAttr = DefinirIDLote(AResposta.Lote);
  p.Versao = AtributoVersao();
  GerarMsgDadosEmitir(AResposta, p);
  Reembrulhar(AResposta, "EnviarLoteRpsEnvio", "EnviarLoteRpsEnvio", "EnviarLoteRpsEnvio");
}

void TVozuNFSeProviderBetha::PrepararConsultaSituacao(TNFSeConsultaSituacaoResponse& AResposta) {
  GetConfigMsgDados().Prefixo.clear();
  TVozuNFSeProviderBethaBase::PrepararConsultaSituacao(AResposta);
  Reembrulhar(AResposta, "ConsultarSituacaoLoteRpsEnvio", "ConsultarSituacaoLoteRpsEnvio",
              "ConsultarSituacaoLoteRpsEnvio");
}

void TVozuNFSeProviderBetha::PrepararConsultaLoteRps(TNFSeConsultaLoteRpsResponse& AResposta) {
  GetConfigMsgDados().Prefixo.clear();
  TVozuNFSeProviderBethaBase::PrepararConsultaLoteRps(AResposta);
  Reembrulhar(AResposta, "ConsultarLoteRpsEnvio", "ConsultarLoteRpsEnvio", "ConsultarLoteRpsEnvio");
}

void TVozuNFSeProviderBetha::PrepararConsultaNFSeporRps(TNFSeConsultaNFSeporRpsResponse& AResposta) {
  GetConfigMsgDados().Prefixo.clear();
  TVozuNFSeProviderBethaBase::PrepararConsultaNFSeporRps(AResposta);
  Reembrulhar(AResposta, "ConsultarNfsePorRpsEnvio", "ConsultarNfseRpsEnvio", "ConsultarNfsePorRpsEnvio");
}

void TVozuNFSeProviderBetha::PrepararConsultaNFSe(TNFSeConsultaNFSeResponse& AResposta) {
  GetConfigMsgDados().Prefixo.clear();
  TVozuNFSeProviderBethaBase::PrepararConsultaNFSe(AResposta);
  Reembrulhar(AResposta, "ConsultarNfseEnvio", "ConsultarNfseEnvio", "ConsultarNfseEnvio");
}

void TVozuNFSeProviderBetha::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  GetConfigMsgDados().Prefixo.clear();
  TVozuNFSeProviderBethaBase::PrepararCancelaNFSe(AResposta);
  Reembrulhar(AResposta, "CancelarNfseEnvio", "CancelarNfseEnvio", "");
}

void TVozuNFSeProviderBetha::Assinar(TServicoNFSe AServico, TNFSeWebserviceResponse& AResposta) {
  if (AServico != TServicoNFSe::CancelaNFSe) return TVozuNFSeProviderBethaBase::Assinar(AServico, AResposta);
  // The request is wrapped first and its signature refers to the
  // cancellation's Id: it holds in the message as it is sent.
  if (GetSubVersao() != 1)
    AResposta.SetXmlEnvio("<ns3:CancelarNfseEnvio xmlns:ns3=\"" + std::string(kNameSpaceBetha) + "\">" +
                          AResposta.XmlEnvio() + "</ns3:CancelarNfseEnvio>");
  if (!GetConfigAssinar().CancelarNFSe) return;
  try {
    AResposta.SetXmlEnvio(
        Componente().SSL().Assinar(AResposta.XmlEnvio(), "Pedido", "InfPedidoCancelamento", "", "", "", "Id"));
  } catch (const std::exception& e) {
    AdicionarErro(AResposta, "X801", std::string("Erro ao Assinar: ") + e.what());
  }
}

// ======== 2.02 steps ========

std::string TVozuNFSeProviderBetha202::DefinirIDLote(const std::string& ALote) {
  const std::string& nome = GetConfigGeral().NomeAtributoId;
  if (nome.empty()) return {};
  return " " + nome + "=\"lote" + vero::foundation::EscaparTextoXml(ALote) + "\"";
}

}  // namespace vero::documents::nfse
