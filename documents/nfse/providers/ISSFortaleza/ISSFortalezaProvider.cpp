#include "documents/nfse/providers/ISSFortaleza/ISSFortalezaProvider.h"

#include "documents/core/xml/DescricaoCampoIni.h"
#include "documents/core/xml/VozuXmlDocument.h"
#include "documents/core/xml/VozuXmlReader.h"
#include "documents/nfse/VozuNFSeX.h"
#include "documents/nfse/providers/Ginfes/GinfesProvider.h"
#include "foundation/runtime/SysUtils.h"
#include "foundation/text/VozuEscapar.h"
#include "foundation/text/VozuUtilStrings.h"

namespace vero::documents::nfse {

namespace {

namespace pv = provedor;
using TI = TTipoIni;
using G = TConfigGeral;
using MD = TConfigMsgDados;
using SC = TConfigSchemas;
using D = TDocElement;
using conv::TMetodo;

#define VERO_NS_GINFES(arquivo) "http://www.ginfes.com.br/" arquivo

constexpr TDescricaoCampo<G> kGeral[] = {
    pv::Valor<G>(TI::Texto, Membro<&G::QuebradeLinha>(), ";"),
};
constexpr TDescricaoCampo<MD> kMsgDados[] = {
    // No version suffix and no ".xsd".
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::CancelarNFSe, &D::NameSpace>(), VERO_NS_GINFES("servico_cancelar_nfse_envio")),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::CancelarNFSe, &D::ElementoInf>(), "Prestador"),
    pv::Valor<MD>(TI::Texto, Aninhado<&MD::CancelarNFSe, &D::ElementoDoc>(), "CancelarNfseEnvio"),
};
constexpr TDescricaoCampo<SC> kSchemas[] = {
    pv::Valor<SC>(TI::Inteiro, Membro<&SC::Validar>(), "0"),
};

// Header and message escaped in elements named after their part.
constexpr TOperacaoSoap Op(TMetodo m, std::string_view operacao, std::string_view argumento,
                           std::string_view resposta, std::string_view cabecalho = "Cabecalho") {
  return {.Metodo = m, .Operacao = operacao, .Prefixo = "ns1", .NameSpace = TLocalNameSpace::NoElemento,
          .ArgCabecalho = cabecalho, .ArgMensagem = argumento, .Resposta1 = resposta, .Resposta2 = resposta};
}
constexpr TOperacaoSoap kOperacoes[] = {
    Op(TMetodo::tmRecepcionar, "RecepcionarLoteRpsV4", "EnviarLoteRpsEnvio", "EnviarLoteRpsResposta"),
    Op(TMetodo::tmConsultarLote, "ConsultarLoteRpsV4", "ConsultarLoteRpsEnvio", "ConsultarLoteRpsResposta"),
    // Version 3, not 4.
    Op(TMetodo::tmConsultarSituacao, "ConsultarSituacaoLoteRpsV3", "ConsultarSituacaoLoteRpsEnvio",
       "ConsultarSituacaoLoteRpsResposta"),
    Op(TMetodo::tmConsultarNFSePorRps, "ConsultarNfsePorRpsV4", "ConsultarNfseRpsEnvio", "ConsultarNfseRpsResposta"),
    Op(TMetodo::tmConsultarNFSe, "ConsultarNfseV4", "ConsultarNfseEnvio", "ConsultarNfseResposta"),
    // No header.
    Op(TMetodo::tmCancelarNFSe, "CancelarNfse", "CancelarNfseEnvio", "CancelarNfseResposta", ""),
};
constexpr TLimpeza kLimpeza[] = {
    {TPassoLimpeza::ConverteANSItoUTF8},
    {TPassoLimpeza::Base},
    // A tag escaped twice keeps its name between square brackets.
    {TPassoLimpeza::Substituir, "&amp;lt;", "["},
    {TPassoLimpeza::Substituir, "&amp;gt;", "]"},
    {TPassoLimpeza::ParseText},
    {TPassoLimpeza::RemoverDeclaracaoXML},
    {TPassoLimpeza::RemoverEspacosEntreTags},
    {TPassoLimpeza::LimparTextoRetorno},
    {TPassoLimpeza::RemoverPrefixosDesnecessarios},
};
constexpr TDefinicaoClienteSoap kCliente{
    .NameSpaceProducao = kNameSpaceISSFortaleza,
    .NameSpaceHomologacao = kNameSpaceISSFortaleza,
    .Operacoes = kOperacoes,
    .Limpeza = kLimpeza,
};

constexpr TVersaoNFSe kVersoes[] = {TVersaoNFSe::ve100};

std::string SemSufixoV03(std::string texto) {
  const std::string sufixo = "_v03.xsd";
  for (size_t p = texto.find(sufixo); p != std::string::npos; p = texto.find(sufixo, p)) texto.erase(p, sufixo.size());
  return texto;
}

// Its cancellation reply is read from the root's own children.
constexpr TRetornoEsperado kRetornos[] = {{TServicoNFSe::CancelaNFSe, "Sucesso"}};

}  // namespace

extern const TDefinicaoProvedor kDefinicaoISSFortaleza{
    .Geral = kGeral,
    .MsgDados = kMsgDados,
    .Assinar = pv::kAssinaLoteConsultasCancelamento,
    .Schemas = kSchemas,
    .Schema = "nfse.xsd",
    .Versoes = kVersoes,
    .Operacoes = &kCliente,
    .Escritor = "TNFSeW_ISSFortaleza",
    .Leitor = "TNFSeR_ISSFortaleza",
    .Retornos = kRetornos,
};

void TVozuNFSeProviderISSFortaleza::PrepararCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  const TInfCancelamento& inf = AResposta.InfCancelamento();
  if (inf.NumeroNFSe.empty()) {
    AdicionarErro(AResposta, "X108", "Número da NFSe não informado.");
    return;
  }
  const TConfigMsgDados& md = GetConfigMsgDados();
  const std::string& nsCanc = md.CancelarNFSe.NameSpace;
  std::string P, T, ns;
  if (!nsCanc.empty()) {
    if (!md.Prefixo.empty()) {
      ns = " xmlns:" + md.Prefixo + "=\"" + nsCanc + "\"";
      P = md.Prefixo + ":";
    } else {
      ns = " xmlns=\"" + nsCanc + "\"";
    }
  }
  if (!md.XmlRps.NameSpace.empty()) {
    if (md.XmlRps.NameSpace != nsCanc) {
      if (!md.PrefixoTipos.empty()) {
        ns += " xmlns:" + md.PrefixoTipos + "=\"" + md.XmlRps.NameSpace + "\"";
        T = md.PrefixoTipos + ":";
      } else {
        ns += " xmlns=\"" + md.XmlRps.NameSpace + "\"";
      }
    } else if (!md.PrefixoTipos.empty()) {
      T = md.PrefixoTipos + ":";
    }
  }
  ns = SemSufixoV03(ns);
  AResposta.SetXmlEnvio("<" + P + "CancelarNfseEnvio" + ns + ">" + "<" + P + "Prestador>" + "<" + T + "Cnpj>" +
                        vero::foundation::OnlyNumber(CNPJEmitente()) + "</" + T + "Cnpj>" +
                        GetInscMunic(InscMunEmitente(), T) + "</" + P + "Prestador>" + "<" + P + "NumeroNfse>" +
                        vero::foundation::EscaparTextoXml(inf.NumeroNFSe) + "</" + P + "NumeroNfse>" + "</" + P +
                        "CancelarNfseEnvio>");
}

void TVozuNFSeProviderISSFortaleza::TratarRetornoCancelaNFSe(TNFSeCancelaNFSeResponse& AResposta) {
  TVozuXmlDocument doc;
  TVozuXmlNode* raiz = CarregarRetorno(AResposta, doc);
  if (raiz == nullptr) return;
  ProcessarMensagemErros(raiz, AResposta, "ListaMensagemRetorno", "MensagemRetorno");
  AResposta.Sucesso = AResposta.Erros().Count() == 0;
  TRetCancelamento& ret = AResposta.RetCancelamento();
  const TVozuXmlNode* sucesso = raiz->ChildNodes().FindLocal("Sucesso");
  ret.Sucesso = sucesso != nullptr && vero::rtl::LowerCase(vero::rtl::Trim(sucesso->Content())) == "true" ? "true"
                                                                                                           : "false";
  const TVozuXmlNode* data = raiz->ChildNodes().FindLocal("DataHora");
  if (data != nullptr) ret.DataHora = LerConteudoTag(data, TFormatoCampo::fcDataHora).AsDateTime();
}

}  // namespace vero::documents::nfse
